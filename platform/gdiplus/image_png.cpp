#include <png.h>

#include <cstdint>
#include <bit>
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
    }
    auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    const std::uint32_t v = (a << 24) | (pre(r) << 16) | (pre(g) << 8) | pre(b);
    std::memcpy(p, &v, 4);
  }
}

namespace {

// The decoder accepts a block cut off after its pixel data; a whole one ends with this chunk.
bool PngLooksWhole(std::span<const unsigned char> bytes) {
  static constexpr unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  return bytes.size() >= 12 && std::memcmp(bytes.data() + bytes.size() - 12, kEnd, 12) == 0;
}

}  // namespace

cairo_surface_t* DecodePngSurface(std::span<const unsigned char> bytes, Status* status) {
  if (!PngLooksWhole(bytes)) {
    *status = InvalidParameter;
    return nullptr;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    png_image_free(&image);
    *status = InvalidParameter;
    return nullptr;
  }
  if (!WithinImageLimits(ImageHeader{image.width, image.height})) {
    png_image_free(&image);
    *status = ValueOverflow;
    return nullptr;
  }
  // Native 32-bit words, 0xAARRGGBB, as Cairo keeps them.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  cairo_surface_t* s = NewImageSurface(int(image.width), int(image.height));
  if (!s) {
    png_image_free(&image);
    *status = OutOfMemory;
    return nullptr;
  }
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  if (!png_image_finish_read(&image, nullptr, data, stride, nullptr)) {
    png_image_free(&image);
    cairo_surface_destroy(s);
    *status = InvalidParameter;
    return nullptr;
  }
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
    PremultiplyInPlace(data + std::ptrdiff_t(y) * stride, std::size_t(cairo_image_surface_get_width(s)), false);
  cairo_surface_mark_dirty(s);
  *status = Ok;
  return s;
}

}  // namespace Gdiplus::detail
