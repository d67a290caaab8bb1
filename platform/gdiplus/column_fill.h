#pragma once
// A solid colour filled through boxes that stand side by side, such as the column bands of a dense
// curve: each pixel column is one vertical run, so the fill needs no general path rasterizer.
#include <cstddef>
#include <cstdint>

#include "platform/gdiplus/direct_target.h"

namespace Gdiplus::detail {

// In the target's device space, pixel i covering i..i+1. Boxes must not overlap.
struct ColumnBox {
  double x0, x1, y0, y1;
};

// Blends the premultiplied colour over the target's writable pixels through each pixel's area
// covered by the boxes, with the corners rounded to 24.8 fixed point and the area to eight bits
// as Cairo rounds them, and the blend rounded as pixman rounds it.
void FillColumnBoxes(const DirectTarget& target, std::uint32_t premultiplied, const ColumnBox* boxes, size_t count);

}  // namespace Gdiplus::detail
