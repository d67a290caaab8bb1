#include "platform/gdiplus/image_codec.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/gdiplus/cairo_util.h"
#include "platform/gdiplus/text_context.h"

namespace Gdiplus {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::unique_ptr<Bitmap> Fail(Status* status, Status s) {
  if (status) *status = s;
  return nullptr;
}

std::unique_ptr<Bitmap> Succeed(Status* status, cairo_surface_t* surface) {
  if (status) *status = Ok;
  return std::make_unique<Bitmap>(surface);
}

bool StartsWith(std::span<const unsigned char> bytes, std::string_view magic) {
  return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

// The gdk-pixbuf loader for the block's contents, or nullptr for a format we do not read.
const char* PixbufType(std::span<const unsigned char> bytes) {
  if (StartsWith(bytes, "BM")) return "bmp";
  if (StartsWith(bytes, "\xFF\xD8\xFF")) return "jpeg";
  if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) return "gif";
  if (StartsWith(bytes, std::string_view("II*\0", 4)) || StartsWith(bytes, std::string_view("MM\0*", 4)))
    return "tiff";
  return nullptr;
}

std::uint32_t Le(std::span<const unsigned char> b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | b[at + std::size_t(i)];
  return v;
}

// gdk-pixbuf hands out a partly grey picture for some cut-off files instead of failing; these
// checks catch the cut before decoding. A JPEG must end its last scan with an end-of-image
// marker (neither marker can occur inside entropy-coded data).
bool JpegLooksWhole(std::span<const unsigned char> b) {
  std::size_t lastScan = b.size();
  for (std::size_t i = 0; i + 1 < b.size(); ++i)
    if (b[i] == 0xFF && b[i + 1] == 0xDA) lastScan = i;
  if (lastScan == b.size()) return false;
  for (std::size_t i = lastScan + 2; i + 1 < b.size(); ++i)
    if (b[i] == 0xFF && b[i + 1] == 0xD9) return true;
  return false;
}

// An uncompressed BMP must hold all its rows.
bool BmpLooksWhole(std::span<const unsigned char> b) {
  if (b.size() < 18) return false;
  const std::uint32_t header = Le(b, 14, 4);
  std::uint64_t width, height, bpp, compression;
  if (header == 12) {
    if (b.size() < 26) return false;
    width = Le(b, 18, 2);
    height = Le(b, 20, 2);
    bpp = Le(b, 24, 2);
    compression = 0;
  } else if (header >= 40) {
    if (b.size() < 34) return false;
    width = std::uint64_t(std::abs(std::int64_t(std::int32_t(Le(b, 18, 4)))));
    height = std::uint64_t(std::abs(std::int64_t(std::int32_t(Le(b, 22, 4)))));
    bpp = Le(b, 28, 2);
    compression = Le(b, 30, 4);
  } else {
    return false;
  }
  if (compression != 0 && compression != 3 && compression != 6) return true;  // run-length data: the decoder decides
  const std::uint64_t rowBytes = (width * bpp + 31) / 32 * 4;
  const std::uint64_t offset = Le(b, 10, 4);
  if (offset > b.size()) return false;
  return height == 0 || rowBytes <= (b.size() - offset) / height;  // rows * height fit, without overflow
}

struct ReadCursor {
  std::span<const unsigned char> bytes;
  std::size_t pos = 0;
};

cairo_status_t ReadBounded(void* closure, unsigned char* data, unsigned int length) {
  auto* c = static_cast<ReadCursor*>(closure);
  if (length > c->bytes.size() - c->pos) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, c->bytes.data() + c->pos, length);
  c->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::vector<unsigned char>*>(closure)->insert(
      static_cast<std::vector<unsigned char>*>(closure)->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Premultiplied ARGB32 pixels from an 8-bit RGB(A) pixbuf.
cairo_surface_t* SurfaceFromPixbuf(GdkPixbuf* pixbuf) {
  if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB)
    return nullptr;
  const int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
  if (channels != (alpha ? 4 : 3)) return nullptr;
  cairo_surface_t* s = detail::NewImageSurface(w, h);
  if (!s) return nullptr;
  cairo_surface_flush(s);
  const guchar* src = gdk_pixbuf_read_pixels(pixbuf);
  const int srcStride = gdk_pixbuf_get_rowstride(pixbuf);
  unsigned char* dst = cairo_image_surface_get_data(s);
  const int dstStride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    const guchar* p = src + std::ptrdiff_t(y) * srcStride;
    auto* q = reinterpret_cast<std::uint32_t*>(dst + std::ptrdiff_t(y) * dstStride);
    for (int x = 0; x < w; ++x, p += channels) {
      const std::uint32_t a = alpha ? p[3] : 255;
      auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      q[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

std::unique_ptr<Bitmap> DecodeWithPixbuf(std::span<const unsigned char> bytes, const char* type, Status* status) {
  GError* error = nullptr;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, &error);
  if (!loader) {
    g_clear_error(&error);
    return Fail(status, UnknownImageFormat);
  }
  const bool written = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), &error);
  g_clear_error(&error);
  // Closing is required either way; an incomplete image makes it fail.
  const bool closed = gdk_pixbuf_loader_close(loader, &error);
  g_clear_error(&error);
  GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  cairo_surface_t* surface = pixbuf ? SurfaceFromPixbuf(pixbuf) : nullptr;
  g_object_unref(loader);
  if (!surface) return Fail(status, pixbuf ? OutOfMemory : InvalidParameter);
  return Succeed(status, surface);
}

}  // namespace

std::unique_ptr<Bitmap> DecodePng(std::span<const unsigned char> bytes, Status* status) {
  if (!StartsWith(bytes, std::string_view(reinterpret_cast<const char*>(kPngSignature), 8)))
    return Fail(status, UnknownImageFormat);
  ReadCursor cursor{bytes};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadBounded, &cursor);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    const bool memory = cairo_surface_status(s) == CAIRO_STATUS_NO_MEMORY;
    cairo_surface_destroy(s);
    return Fail(status, memory ? OutOfMemory : InvalidParameter);
  }
  if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) return Succeed(status, s);
  // Opaque, grey or palette PNGs come back in other formats: images are always ARGB32.
  cairo_surface_t* argb =
      detail::CopySurface(s, 0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
  cairo_surface_destroy(s);
  if (!argb) return Fail(status, OutOfMemory);
  return Succeed(status, argb);
}

std::unique_ptr<Bitmap> DecodeImage(std::span<const unsigned char> bytes, Status* status) {
  if (StartsWith(bytes, std::string_view(reinterpret_cast<const char*>(kPngSignature), 8)))
    return DecodePng(bytes, status);
  const char* type = PixbufType(bytes);
  if (!type) return Fail(status, UnknownImageFormat);
  if ((type == std::string_view("jpeg") && !JpegLooksWhole(bytes)) ||
      (type == std::string_view("bmp") && !BmpLooksWhole(bytes)))
    return Fail(status, InvalidParameter);
  return DecodeWithPixbuf(bytes, type, status);
}

std::unique_ptr<Bitmap> LoadImageFile(const std::wstring& path, Status* status) {
  std::ifstream in(detail::WideToUtf8(path), std::ios::binary);
  if (!in) return Fail(status, FileNotFound);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Fail(status, Win32Error);
  return DecodeImage(bytes, status);
}

bool EncodePng(const Image& image, std::vector<unsigned char>* out) {
  cairo_surface_t* s = image.Surface();
  if (!s || !out || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return false;
  if (cairo_image_surface_get_width(s) <= 0 || cairo_image_surface_get_height(s) <= 0) return false;
  std::vector<unsigned char> bytes;
  cairo_surface_flush(s);
  if (cairo_surface_write_to_png_stream(s, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS) return false;
  *out = std::move(bytes);
  return true;
}

}  // namespace Gdiplus
