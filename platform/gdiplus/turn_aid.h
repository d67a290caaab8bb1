#pragma once
// What a picture's pixels tell every turned draw of it: where its ink lies and whether it is
// mostly of one colour inside. A live gauge turns the same needle picture on every frame, so the
// aid is kept with the picture's surface, as Cairo MIME data. Cairo drops that on any drawing
// into the surface and on every flush, which must come before the surface's pixels are written
// directly; so a kept aid always describes the pixels as they are.
#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/gdiplus/ink_outline.h"

namespace Gdiplus::detail {

struct TurnAid {
  // The ink's outline (see InkOutline), allowing for this much slack.
  std::vector<OutlinePoint> outline;
  double slack = 0;
  // Whether any pixel of the picture's outermost ring is inked.
  bool inkOnEdge = false;
  // See MostlySolid.
  bool mostlySolid = false;
};

// The slack a turned draw's row of this many box pixels needs: the fixed-point steps stray from
// the exact positions by less than a 2^17th of a pixel a step.
inline double TurnSlack(int boxWidth) { return (boxWidth + 2) * 0x1p-17 + 0x1p-20; }

// The aid of an ARGB32 image surface for a draw needing at least the given slack: the one kept
// with the surface when it allows for as much, else one made now (the surface flushed first),
// kept with the surface when Cairo takes it; null when the surface has no pixels to read. It
// describes the pixels until the surface is next flushed or drawn into.
std::shared_ptr<const TurnAid> TurnAidOf(cairo_surface_t* source, double slack);

// Whether the picture is mostly one colour inside, judged from two rows (a column would cost a
// cache line a pixel): at least half of the inked pixels there equal the next one. Looking for
// one colour in every step only pays off for such pictures (a shadow, a flat fill); gradients
// rarely give it.
bool MostlySolid(const unsigned char* data, int stride, int w, int h);

}  // namespace Gdiplus::detail
