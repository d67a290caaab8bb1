#pragma once
// A small picture turned by sampling it on the device grid, straight into the target's pixels
// (or into a picture of its own where the target cannot be written directly): Cairo composites
// a turned picture one row of its outline at a time, which costs more than the pixels for the
// small pictures a gauge turns on every frame (needles, marks, knob faces).
#include <cairo.h>

namespace Gdiplus::detail {

// The most pixels a picture turned this way may have; larger ones are left to Cairo.
inline constexpr long long kMaxTurnedSourcePixels = 1LL << 20;

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// The whole-pixel device box that holds every pixel the picture (width x height at the image
// origin) can touch under imageToDevice with bilinear sampling.
PixelBox TurnedPictureBox(const cairo_matrix_t& imageToDevice, int width, int height);

// Where turned pixels go: ARGB32 rows whose first pixel lies at device (originX, originY), of
// which only [x0, x1) x [y0, y1) is written. With blend, each pixel is drawn OVER what is there
// (what Cairo's compositor gives); without, pixels are stored and clear ones left alone.
struct TurnTarget {
  unsigned char* data = nullptr;
  int stride = 0;
  int originX = 0, originY = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool blend = false;
};

// The source sampled bilinearly at each box pixel's centre through the inverse of imageToDevice,
// transparent outside the source, written to the target: blended there it gives what a bilinear
// draw of the turned source gives. False (nothing written) when the source is not an ARGB32 or
// RGB24 image, the matrix cannot be inverted or the box is too large.
bool TurnPictureInto(cairo_surface_t* source, const cairo_matrix_t& imageToDevice, const PixelBox& box,
                     const TurnTarget& target);

// Two pictures turned into the target, the lower one first and the upper one over it, as two
// TurnPictureInto calls with blend would write them, in one pass over the rows both reach: the
// lower one is not sampled where eight upper pixels in a row are opaque. False (nothing written)
// where either call would refuse, the target does not blend or the upper picture is narrower
// than 48 pixels (too narrow to pay).
bool TurnPicturePairInto(cairo_surface_t* lower, const cairo_matrix_t& lowerToDevice, const PixelBox& lowerBox,
                         cairo_surface_t* upper, const cairo_matrix_t& upperToDevice, const PixelBox& upperBox,
                         const TurnTarget& target);

// Whether TurnPicturePairInto takes this upper picture: false for one too narrow to pay.
bool TurnedPairPays(cairo_surface_t* upper);

// The same into a new ARGB picture of the box's size; null where TurnPictureInto refuses.
cairo_surface_t* TurnPicture(cairo_surface_t* source, const cairo_matrix_t& imageToDevice, const PixelBox& box);

// Whether the vector kernel's steps look for four neighbours of one colour all round first: only
// for pictures mostly of one colour inside (the default), always, or never.
enum class SolidSteps { Judged, Always, Never };

// Tests compare the vector kernel with the plain one, a picture's own memory with its copy inside
// a clear margin, rows kept to the ink's outline with whole rows, and the solid-step choices.
// Defaults: wide where the processor has it, no copy for a clear ring, outlined, judged.
void SetTurnKernelForTests(bool wide, bool alwaysPadded, bool outlined = true, SolidSteps solid = SolidSteps::Judged);

}  // namespace Gdiplus::detail
