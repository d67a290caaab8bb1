// JPEG through libjpeg-turbo. The library reports a fault by calling its error handler, which must
// not return; ours jumps back to the decoder, which then frees what it made and refuses the
// picture. No frame the jump leaves holds an object with a destructor.
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/gdiplus/cairo_util.h"
#include "platform/gdiplus/image_decoders.h"

namespace Gdiplus::detail {

namespace {

struct JpegJob {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf fault;
  Status failure = InvalidParameter;
  cairo_surface_t* surface = nullptr;
};

JpegJob& JobOf(j_common_ptr info) { return *static_cast<JpegJob*>(info->client_data); }

[[noreturn]] void OnError(j_common_ptr info) {
  JpegJob& job = JobOf(info);
  if (info->err->msg_code == JERR_OUT_OF_MEMORY) job.failure = OutOfMemory;
  std::longjmp(job.fault, 1);
}

// Warnings are silent, except that data running out is a fault: the library would fill the rest
// of the picture with grey and carry on.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) std::longjmp(JobOf(info).fault, 1);
}

void Silent(j_common_ptr) {}

// CMYK as Adobe writes it (inverted) or plain, into premultiplied (opaque) ARGB32 words.
void CmykRow(const JSAMPLE* in, std::uint32_t* out, JDIMENSION width, bool inverted) {
  for (JDIMENSION x = 0; x < width; ++x, in += 4) {
    std::uint32_t c = in[0], m = in[1], y = in[2], k = in[3];
    if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    out[x] = 0xFF000000u | ((c * k + 127) / 255) << 16 | ((m * k + 127) / 255) << 8 | (y * k + 127) / 255;
  }
}

// Decodes into job.surface; returns through the jump on any fault.
void Run(JpegJob& job, std::span<const unsigned char> bytes) {
  jpeg_decompress_struct& info = job.info;
  // A progressive picture keeps every coefficient until its last scan: 2 bytes a sample, so 8 a
  // pixel for CMYK at full resolution. More than that (more components, larger) is refused.
  info.mem->max_memory_to_use = long(kMaxImagePixels * 8 + (std::uint64_t(16) << 20));
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) std::longjmp(job.fault, 1);
  if (!WithinImageLimits(ImageHeader{info.image_width, info.image_height})) {
    job.failure = ValueOverflow;
    std::longjmp(job.fault, 1);
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  // Cairo's words in memory order: B, G, R, A on a little-endian machine; the library sets A to 255.
  info.out_color_space = cmyk ? JCS_CMYK : std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
  jpeg_start_decompress(&info);
  if (info.output_width != info.image_width || info.output_height != info.image_height) std::longjmp(job.fault, 1);
  // Not cleared: every row is written below.
  job.surface = NewUnclearedImageSurface(int(info.output_width), int(info.output_height), CAIRO_FORMAT_ARGB32);
  if (!job.surface) {
    job.failure = OutOfMemory;
    std::longjmp(job.fault, 1);
  }
  unsigned char* data = cairo_image_surface_get_data(job.surface);
  const int stride = cairo_image_surface_get_stride(job.surface);
  // CMYK rows go through one row of the library's own, freed with it.
  JSAMPARRAY cmykRow = cmyk ? info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                     info.output_width * 4, 1)
                            : nullptr;
  while (info.output_scanline < info.output_height) {
    unsigned char* row = data + std::ptrdiff_t(info.output_scanline) * stride;
    JSAMPROW target = cmyk ? cmykRow[0] : row;
    if (jpeg_read_scanlines(&info, &target, 1) != 1) std::longjmp(job.fault, 1);
    if (cmyk) CmykRow(cmykRow[0], reinterpret_cast<std::uint32_t*>(row), info.output_width, info.saw_Adobe_marker);
  }
  jpeg_finish_decompress(&info);
}

// Runs the decoder with the jump target set here, so that no frame holding objects of ours is
// left by the jump; false after a fault.
bool Guarded(JpegJob& job, std::span<const unsigned char> bytes) {
  if (setjmp(job.fault) != 0) return false;
  jpeg_create_decompress(&job.info);
  job.info.client_data = &job;
  Run(job, bytes);
  return true;
}

}  // namespace

cairo_surface_t* DecodeJpegSurface(std::span<const unsigned char> bytes, Status* status) {
  JpegJob job;
  job.info.err = jpeg_std_error(&job.errors);
  job.errors.error_exit = OnError;
  job.errors.emit_message = OnMessage;
  job.errors.output_message = Silent;
  job.info.client_data = &job;
  const bool decoded = Guarded(job, bytes);
  jpeg_destroy_decompress(&job.info);
  if (!decoded) {
    if (job.surface) cairo_surface_destroy(job.surface);
    *status = job.failure;
    return nullptr;
  }
  cairo_surface_mark_dirty(job.surface);
  *status = Ok;
  return job.surface;
}

}  // namespace Gdiplus::detail
