#pragma once
// The pixels of a drawing's target, for the few draws that write them directly instead of going
// through Cairo's compositor: its per-call setup costs more than the pixels of the small pictures
// a live gauge draws on every frame.
#include <cairo.h>

namespace Gdiplus::detail {

struct DirectTarget {
  cairo_surface_t* surface = nullptr;
  unsigned char* data = nullptr;
  int stride = 0;
  // The pixels a draw may write: the surface within the clip, [x0, x1) x [y0, y1); may be empty.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// For a draw in progress on cr with its clip applied (hasClip: whether any clip was set): the
// target's pixels when it is a plain ARGB32 image surface without device offset or scale, the
// operator is OVER and the clip is none or one rectangle of whole pixels. Flushes the surface;
// whoever writes marks what it wrote dirty. False otherwise (the draw then goes through Cairo).
bool DirectTargetOf(cairo_t* cr, bool hasClip, DirectTarget& out);

// Marks the written device rectangle dirty.
void MarkWritten(const DirectTarget& target, int x, int y, int width, int height);

}  // namespace Gdiplus::detail
