#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <cstdlib>

#include "platform/gdiplus/cairo_util.h"
#include "platform/gdiplus/image_decoders.h"

namespace Gdiplus::detail {

namespace {

cairo_surface_t* Fail(Status* status, Status s) {
  *status = s;
  return nullptr;
}

std::uint32_t Le(std::span<const unsigned char> b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | b[at + std::size_t(i)];
  return v;
}

// gdk-pixbuf hands out a partly grey picture for some cut-off files instead of failing, and
// allocates what a header claims: an uncompressed BMP must hold all its rows, and any BMP the
// colour table it claims.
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
    if (b.size() < 50) return false;
    width = std::uint64_t(std::abs(std::int64_t(std::int32_t(Le(b, 18, 4)))));
    height = std::uint64_t(std::abs(std::int64_t(std::int32_t(Le(b, 22, 4)))));
    bpp = Le(b, 28, 2);
    compression = Le(b, 30, 4);
    // The decoder allocates the colour table it claims before reading it: it must fit the file.
    const std::uint64_t colours = Le(b, 46, 4);
    if (colours > (b.size() - 14) / 4) return false;
  } else {
    return false;
  }
  if (compression != 0 && compression != 3 && compression != 6) return true;  // run-length data: the decoder decides
  const std::uint64_t rowBytes = (width * bpp + 31) / 32 * 4;
  const std::uint64_t offset = Le(b, 10, 4);
  if (offset > b.size()) return false;
  return height == 0 || rowBytes <= (b.size() - offset) / height;  // rows * height fit, without overflow
}

const cairo_user_data_key_t kPixbufKey{};

// An RGBA pixbuf becomes the surface in place: its pixels are premultiplied where they are and the
// surface keeps the pixbuf alive. Other pixbufs are copied.
cairo_surface_t* SurfaceFromPixbuf(GdkPixbuf* pixbuf) {
  if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB)
    return nullptr;
  const int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
  if (channels != (alpha ? 4 : 3)) return nullptr;
  const int srcStride = gdk_pixbuf_get_rowstride(pixbuf);
  if (alpha && srcStride == cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w)) {
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < h; ++y) PremultiplyInPlace(pixels + std::ptrdiff_t(y) * srcStride, std::size_t(w), true);
    cairo_surface_t* s = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, w, h, srcStride);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s, &kPixbufKey, g_object_ref(pixbuf), g_object_unref) !=
            CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return nullptr;
    }
    return s;
  }
  cairo_surface_t* s = NewImageSurface(w, h);
  if (!s) return nullptr;
  cairo_surface_flush(s);
  const guchar* src = gdk_pixbuf_read_pixels(pixbuf);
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

}  // namespace

cairo_surface_t* DecodePixbufSurface(std::span<const unsigned char> bytes, ImageFormat format, Status* status) {
  if (format == ImageFormat::Bmp && !BmpLooksWhole(bytes)) return Fail(status, InvalidParameter);
  const char* type = format == ImageFormat::Gif ? "gif" : "bmp";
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
  *status = Ok;
  return surface;
}

}  // namespace Gdiplus::detail
