#pragma once
// A small picture turned onto the device grid ahead of compositing: Cairo composites a turned
// picture one row of its outline at a time, which costs more than the pixels for the small
// pictures a gauge turns on every frame (needles, marks, knob faces).
#include <cairo.h>

namespace Gdiplus::detail {

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// The whole-pixel device box that holds every pixel the picture (width x height at the image
// origin) can touch under imageToDevice with bilinear sampling.
PixelBox TurnedPictureBox(const cairo_matrix_t& imageToDevice, int width, int height);

// A new ARGB picture of the box's size holding the source sampled bilinearly at each box pixel's
// centre through the inverse of imageToDevice, transparent outside the source: drawn at the
// box's corner with plain OVER it gives what a bilinear draw of the turned source gives. Null
// when the source is not an ARGB32 or RGB24 image or the matrix cannot be inverted.
cairo_surface_t* TurnPicture(cairo_surface_t* source, const cairo_matrix_t& imageToDevice, const PixelBox& box);

}  // namespace Gdiplus::detail
