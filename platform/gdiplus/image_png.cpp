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

namespace {

// Reads the header of a whole PNG; false (image freed) when there is none.
bool BeginPng(std::span<const unsigned char> bytes, png_image& image) {
  if (!PngLooksWhole(bytes)) return false;
  image = png_image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return true;
  png_image_free(&image);
  return false;
}

// Decodes the pixels as premultiplied native ARGB32 words into rows of `stride` bytes; frees the
// image either way.
bool FinishPng(png_image& image, unsigned char* data, int stride) {
  // Native 32-bit words, 0xAARRGGBB, as Cairo keeps them.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  if (!png_image_finish_read(&image, nullptr, data, stride, nullptr)) {
    png_image_free(&image);
    return false;
  }
  for (png_uint_32 y = 0; y < image.height; ++y)
    PremultiplyInPlace(data + std::ptrdiff_t(y) * stride, std::size_t(image.width), false);
  return true;
}

}  // namespace

cairo_surface_t* DecodePngSurface(std::span<const unsigned char> bytes, Status* status) {
  png_image image;
  if (!BeginPng(bytes, image)) {
    *status = InvalidParameter;
    return nullptr;
  }
  if (!WithinImageLimits(ImageHeader{image.width, image.height})) {
    png_image_free(&image);
    *status = ValueOverflow;
    return nullptr;
  }
  // Not cleared: the decoder writes every pixel.
  cairo_surface_t* s = NewUnclearedImageSurface(int(image.width), int(image.height), CAIRO_FORMAT_ARGB32);
  if (!s) {
    png_image_free(&image);
    *status = OutOfMemory;
    return nullptr;
  }
  if (!FinishPng(image, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s))) {
    cairo_surface_destroy(s);
    *status = InvalidParameter;
    return nullptr;
  }
  cairo_surface_mark_dirty(s);
  *status = Ok;
  return s;
}

bool DecodePngPixels(std::span<const unsigned char> bytes, unsigned char* data, int stride, int width, int height) {
  png_image image;
  if (!BeginPng(bytes, image)) return false;
  if (image.width != png_uint_32(width) || image.height != png_uint_32(height)) {
    png_image_free(&image);
    return false;
  }
  return FinishPng(image, data, stride);
}

}  // namespace Gdiplus::detail
