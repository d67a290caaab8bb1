// PNG through libpng. A fault makes the library call our error handler, which jumps back to the
// decoder; no frame the jump leaves holds an object with a destructor.
#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstring>

#include "platform/gdiplus/cairo_util.h"
#include "platform/gdiplus/image_decoders.h"

namespace Gdiplus::detail {

void PremultiplyInPlace(unsigned char* pixels, std::size_t n, bool rgbaOrder) {
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char* p = pixels + 4 * i;
    std::uint32_t a, r, g, b;
    if (rgbaOrder) {
      r = p[0], g = p[1], b = p[2], a = p[3];
    } else {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      a = v >> 24, r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
      // Most pixels of a picture are opaque or clear: the first stay as they are, the second
      // become 0, as the sums below would make them.
      if (a == 255) continue;
      if (a == 0) {
        std::memset(p, 0, 4);
        continue;
      }
    }
    auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    const std::uint32_t v = (a << 24) | (pre(r) << 16) | (pre(g) << 8) | pre(b);
    std::memcpy(p, &v, 4);
  }
}

namespace {

// The most one chunk may make the library allocate (a compressed text or colour profile
// unpacked, an unknown chunk kept): far more than any colour profile needs.
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t(4) << 20;

struct PngJob {
  std::span<const unsigned char> bytes;
  std::size_t read = 0;
  std::jmp_buf fault;
  png_structp png = nullptr;
  png_infop info = nullptr;
  // The surface made here (DecodePngSurface), or rows given by the caller (DecodePngPixels).
  cairo_surface_t* surface = nullptr;
  unsigned char* data = nullptr;
  int stride = 0;
  int width = 0, height = 0;  // what the caller expects; 0 for any size within the limits
  Status failure = InvalidParameter;
};

PngJob& JobOf(png_structp png) { return *static_cast<PngJob*>(png_get_error_ptr(png)); }

[[noreturn]] void OnError(png_structp png, png_const_charp) { std::longjmp(JobOf(png).fault, 1); }
void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, png_size_t n) {
  PngJob& job = *static_cast<PngJob*>(png_get_io_ptr(png));
  if (n > job.bytes.size() - job.read) png_error(png, "cut short");
  std::memcpy(out, job.bytes.data() + job.read, n);
  job.read += n;
}

[[noreturn]] void Refuse(PngJob& job, Status why) {
  job.failure = why;
  std::longjmp(job.fault, 1);
}

// Reads the header, checks the size and asks for native premultiplied ARGB32 words, 0xAARRGGBB.
void ReadHeader(PngJob& job) {
  png_structp png = job.png;
  png_set_read_fn(png, &job, ReadBytes);
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  // Only the chunks that make the pixels are read: texts, colour spaces, times and the like are
  // skipped unread, so no length they claim is ever allocated. tRNS is kept (it is never skipped).
  // The pixels are taken as stored, as Cairo and gdk-pixbuf take them.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  // Rows handed in by the caller are the columns of the program's own strips: the checksum of
  // their compressed data is not worked out again on every decode.
  if (!job.surface && job.data) png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, job.info);
  const png_uint_32 w = png_get_image_width(png, job.info), h = png_get_image_height(png, job.info);
  if (!WithinImageLimits(ImageHeader{w, h})) Refuse(job, ValueOverflow);
  if (job.width && (w != png_uint_32(job.width) || h != png_uint_32(job.height))) Refuse(job, InvalidParameter);
  job.width = int(w), job.height = int(h);
  const int type = png_get_color_type(png, job.info);
  png_set_expand(png);  // palette and grey to 8 bits, tRNS to alpha
  png_set_scale_16(png);
  if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  // In memory: B, G, R, A on a little-endian machine, else A, R, G, B.
  if constexpr (std::endian::native == std::endian::little) {
    png_set_bgr(png);
  } else {
    png_set_swap_alpha(png);
  }
}

// Decodes every row into job.data (made here when job.surface is wanted); leaves through the jump
// on any fault.
void Run(PngJob& job, bool makeSurface) {
  ReadHeader(job);
  const int passes = png_set_interlace_handling(job.png);
  png_read_update_info(job.png, job.info);
  if (png_get_rowbytes(job.png, job.info) != png_size_t(job.width) * 4) Refuse(job, InvalidParameter);
  if (makeSurface) {
    // Not cleared: every row is written below.
    job.surface = NewUnclearedImageSurface(job.width, job.height, CAIRO_FORMAT_ARGB32);
    if (!job.surface) Refuse(job, OutOfMemory);
    job.data = cairo_image_surface_get_data(job.surface);
    job.stride = cairo_image_surface_get_stride(job.surface);
  }
  // A row is premultiplied as soon as it is final (after the last pass), while it is still in the
  // cache.
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < job.height; ++y) {
      unsigned char* row = job.data + std::ptrdiff_t(y) * job.stride;
      png_read_row(job.png, row, nullptr);
      if (pass == passes - 1) PremultiplyInPlace(row, std::size_t(job.width), false);
    }
  }
  png_read_end(job.png, nullptr);  // a block cut off after its pixels fails here
}

// Runs the decoder with the jump target set here; false after a fault.
bool Guarded(PngJob& job, bool makeSurface) {
  if (setjmp(job.fault) != 0) return false;
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, OnError, OnWarning);
  if (!job.png || !(job.info = png_create_info_struct(job.png))) Refuse(job, OutOfMemory);
  Run(job, makeSurface);
  return true;
}

bool Decode(PngJob& job, bool makeSurface) {
  const bool decoded = Guarded(job, makeSurface);
  png_destroy_read_struct(job.png ? &job.png : nullptr, job.info ? &job.info : nullptr, nullptr);
  if (!decoded && job.surface) {
    cairo_surface_destroy(job.surface);
    job.surface = nullptr;
  }
  return decoded;
}

}  // namespace

cairo_surface_t* DecodePngSurface(std::span<const unsigned char> bytes, Status* status) {
  PngJob job;
  job.bytes = bytes;
  if (!Decode(job, true)) {
    *status = job.failure;
    return nullptr;
  }
  cairo_surface_mark_dirty(job.surface);
  *status = Ok;
  return job.surface;
}

bool DecodePngPixels(std::span<const unsigned char> bytes, unsigned char* data, int stride, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  PngJob job;
  job.bytes = bytes;
  job.data = data;
  job.stride = stride;
  job.width = width;
  job.height = height;
  return Decode(job, false);
}

}  // namespace Gdiplus::detail
