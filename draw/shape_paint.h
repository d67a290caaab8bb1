#pragma once
// The shape-painting helpers every painter rests on: fill and outline a shape, and render a shape
// once into a small off-screen picture that painters then copy to each place it stands.
#include <memory>

#include "draw/border.h"
#include "draw/fill.h"
#include "draw/shape.h"
#include "platform/gdiplus/graphics.h"
#include "shell/canvas/image_holder.h"

namespace Draw3 {

// Fills the shape's path over the shape's own rectangle (when a fill is given), then strokes it
// (when a border gives a pen). The stroke's status becomes the graphics' last status.
void PaintShape(Gdiplus::Graphics& graphics, const GShape& shape, const GFill* fill, const GBorder* border);
// The same, but the fill spans the path's bounds grown by one pixel on every side.
void PaintShapeByBounds(Gdiplus::Graphics& graphics, const GShape& shape, const GFill* fill, const GBorder* border);

// A new picture of the shape painted with a margin of 2 pixels plus the border width (rounded up)
// on every side. pictureRect, when given, receives where the picture lies relative to the shape.
std::unique_ptr<ImageHolder> RenderMarkPicture(const GShape& shape, const GBorder* border, const GFill* fill,
                                               Gdiplus::RectF* pictureRect);

}  // namespace Draw3
