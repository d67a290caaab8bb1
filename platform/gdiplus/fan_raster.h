#pragma once
// Exact raster of a path gradient: a fan of triangles from one centre point, each coloured by the
// barycentric weights of its three corners, written straight into an ARGB32 image.
#include <cairo.h>

#include <vector>

#include "platform/gdiplus/types.h"

namespace Gdiplus::detail {

struct FanTriangle {
  double ax, ay, bx, by;  // the boundary segment, in target pixel coordinates
  Color a, b;             // its colours (not premultiplied)
};

// How wedges that tile find their run on each row: by limits stepped in fixed point from row to
// row (quick), or worked out afresh in floating point (what the quick way is tested against).
enum class FanRows { Stepped, Computed };

// Renders the fan over the pixels [x0, x0 + w) x [y0, y0 + h) of the target, whose pixel centres
// lie on integer coordinates. Later triangles cover earlier ones. Pixels whose centres lie within
// one pixel outside a triangle's boundary segment take the nearest boundary colour, so that an
// anti-aliased boundary clip finds colour in its edge pixels. Returns nullptr on failure.
cairo_surface_t* RasterizeFan(double cx, double cy, Color centre, const std::vector<FanTriangle>& fan, int x0, int y0,
                              int w, int h, FanRows rows = FanRows::Stepped);

}  // namespace Gdiplus::detail
