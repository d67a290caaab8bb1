#pragma once
// The shape-painting helpers every painter rests on: fill and outline a shape, and render a shape
// once into a small off-screen picture that painters then copy to each place it stands.
#include <memory>
#include <vector>

#include "canvas/image_holder.h"
#include "draw/border.h"
#include "draw/fill.h"
#include "draw/shape.h"
#include "platform/gdiplus/graphics.h"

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

// The last mark picture of one element, kept while its inputs stay the same: a needle is drawn on
// every live frame at a new angle with an unchanged picture. An element is drawn by one thread at
// a time (each preview draws its own copy of the tree), so the cache has no lock.
class MarkPictureCache {
 public:
  MarkPictureCache() = default;
  // A copy starts empty: the picture belongs to the element that drew it.
  MarkPictureCache(const MarkPictureCache&) {}
  MarkPictureCache& operator=(const MarkPictureCache&) {
    Clear();
    return *this;
  }

  // The picture RenderMarkPicture makes of these inputs, made again only when the shape's outline
  // and rectangle, the fill or the border differ from the last call. Picture fills are made every
  // time (their cells follow the fill's value).
  const ImageHolder& Picture(const GShape& shape, const GBorder* border, const GFill* fill);
  void Clear();

 private:
  struct Key {
    float x = 0, y = 0, width = 0, height = 0;
    std::vector<Gdiplus::PointF> points;
    std::vector<Gdiplus::BYTE> types;
    int fillMode = 0;
    bool hasFill = false;
    int fillType = 0;
    Gdiplus::ARGB color1 = 0, color2 = 0;
    bool hasBorder = false;
    int borderType = 0;
    float borderWidth = 0;
    Gdiplus::ARGB borderColor = 0;
    // Everything but the outline's points and types.
    bool SameSettings(const Key& other) const;
  };

  Key key_;
  std::unique_ptr<ImageHolder> picture_;
  Gdiplus::GraphicsPath outline_;  // the outline of the last call's shape
};

}  // namespace Draw3
