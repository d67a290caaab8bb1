/*
 * Makes one pass over the rows of a cairo image surface, testing only the alpha byte and widening
 * four inclusive edges as it goes.
 */
#include "canvas/image_ink.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "platform/gdiplus/surface_keep.h"

Gdiplus::Rect InkBounds(const Gdiplus::Image& image) {
  cairo_surface_t* surface = image.Surface();
  if (surface == nullptr || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return {};
  Gdiplus::detail::FlushPicture(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // An image in another format than ARGB32 counts as inked all over.
  if (data == nullptr || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    return data == nullptr ? Gdiplus::Rect() : Gdiplus::Rect(0, 0, w, h);
  }
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    int first = 0;
    while (first < w && (row[first] >> 24) == 0) ++first;
    if (first == w) continue;
    // The row has ink at first, so this backward scan stops there at the latest and needs no
    // bound.
    int last = w - 1;
    while ((row[last] >> 24) == 0) --last;
    if (top == h) top = y;
    bottom = y;
    if (first < left) left = first;
    if (last > right) right = last;
  }
  if (bottom < 0) return {};
  // Both edges are inclusive: ink in columns 3 to 5 gives 5 - 3 + 1 = 3.
  return Gdiplus::Rect(left, top, right - left + 1, bottom - top + 1);
}
