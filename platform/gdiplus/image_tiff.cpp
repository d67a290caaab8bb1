#include <tiffio.h>

#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "platform/gdiplus/cairo_util.h"
#include "platform/gdiplus/image_decoders.h"

namespace Gdiplus::detail {

namespace {

struct MemoryFile {
  std::span<const unsigned char> bytes;
  toff_t pos = 0;
};

tmsize_t ReadProc(thandle_t h, void* buffer, tmsize_t size) {
  auto* f = static_cast<MemoryFile*>(h);
  if (size < 0 || f->pos > f->bytes.size()) return -1;
  const std::size_t n = std::min<std::size_t>(std::size_t(size), f->bytes.size() - f->pos);
  std::memcpy(buffer, f->bytes.data() + f->pos, n);
  f->pos += n;
  return tmsize_t(n);
}

tmsize_t WriteProc(thandle_t, void*, tmsize_t) { return -1; }

toff_t SeekProc(thandle_t h, toff_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(h);
  const toff_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->bytes.size() : 0;
  if (offset > UINT64_MAX - base) return toff_t(-1);
  f->pos = base + offset;
  return f->pos;
}

int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t h) { return static_cast<MemoryFile*>(h)->bytes.size(); }
// The block is the file's "mapping", so uncompressed data is read where it is instead of copied.
int MapProc(thandle_t h, void** base, toff_t* size) {
  auto* f = static_cast<MemoryFile*>(h);
  *base = const_cast<unsigned char*>(f->bytes.data());
  *size = f->bytes.size();
  return 1;
}
void UnmapProc(thandle_t, void*, toff_t) {}

// A bad picture is reported by the status; the library's messages would only clutter stderr.
int Quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

cairo_surface_t* Fail(Status* status, Status s) {
  *status = s;
  return nullptr;
}

}  // namespace

cairo_surface_t* DecodeTiffSurface(std::span<const unsigned char> bytes, Status* status) {
  MemoryFile file{bytes};
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return Fail(status, OutOfMemory);
  TIFFOpenOptionsSetErrorHandlerExtR(options, Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, Quiet, nullptr);
  // No single buffer of the library beyond what a picture at the limits needs.
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(kMaxImagePixels * 8));
  TIFF* tiff = TIFFClientOpenExt("picture", "r", &file, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc,
                                 MapProc, UnmapProc, options);
  TIFFOpenOptionsFree(options);
  if (!tiff) return Fail(status, InvalidParameter);
  std::uint32_t w = 0, h = 0;
  cairo_surface_t* s = nullptr;
  if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &h)) {
    *status = InvalidParameter;
  } else if (!WithinImageLimits(ImageHeader{w, h})) {
    *status = ValueOverflow;
  } else if (!(s = NewImageSurface(int(w), int(h)))) {
    *status = OutOfMemory;
  } else {
    // The library fills whole 32-bit words, R in the low byte, alpha premultiplied, rows packed.
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    if (cairo_image_surface_get_stride(s) != int(4 * w) ||
        !TIFFReadRGBAImageOriented(tiff, w, h, data, ORIENTATION_TOPLEFT, 1)) {
      cairo_surface_destroy(s);
      s = nullptr;
      *status = InvalidParameter;
    } else {
      for (std::size_t i = 0, n = std::size_t(w) * h; i < n; ++i) {
        const std::uint32_t v = data[i];
        data[i] = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
      }
      cairo_surface_mark_dirty(s);
      *status = Ok;
    }
  }
  TIFFClose(tiff);
  return s;
}

}  // namespace Gdiplus::detail
