#pragma once
// The decoders behind image_codec.h. Each is handed a block whose header already passed the
// limits of image_header.h and decodes it straight into one ARGB32 surface (premultiplied), so a
// picture is never held twice at its full size. nullptr on failure, with *status set.
#include <cairo.h>

#include <span>

#include "platform/gdiplus/image_header.h"
#include "platform/gdiplus/types.h"

namespace Gdiplus::detail {

cairo_surface_t* DecodePngSurface(std::span<const unsigned char> bytes, Status* status);
// Decodes a PNG of exactly width x height into rows of `stride` bytes at data (premultiplied
// ARGB32); false when it is not such a PNG or does not decode.
bool DecodePngPixels(std::span<const unsigned char> bytes, unsigned char* data, int stride, int width, int height);
cairo_surface_t* DecodeTiffSurface(std::span<const unsigned char> bytes, Status* status);
cairo_surface_t* DecodeJpegSurface(std::span<const unsigned char> bytes, Status* status);
// BMP and GIF through gdk-pixbuf.
cairo_surface_t* DecodePixbufSurface(std::span<const unsigned char> bytes, ImageFormat format, Status* status);

// Premultiplies n pixels in place: `in` bytes hold R, G, B, A in memory order when rgbaOrder is
// true, or are already native ARGB32 words (non-premultiplied) otherwise.
void PremultiplyInPlace(unsigned char* pixels, std::size_t n, bool rgbaOrder);

}  // namespace Gdiplus::detail
