#include "draw/shape_paint.h"

#include <cmath>

namespace Draw3 {
namespace {

// A picture side in whole pixels; sizes that are not numbers or too large for a bitmap give 0
// (no picture) instead of an undefined conversion.
int PictureSide(float v) {
  if (!(v >= 0) || v > 32767.0f) return 0;
  return int(v);
}

void Paint(Gdiplus::Graphics& graphics, const GShape& shape, const GFill* fill, const GBorder* border, bool byBounds) {
  const std::unique_ptr<Gdiplus::GraphicsPath> path(shape.CreatePath());
  if (!path) return;
  if (fill != nullptr) {
    Gdiplus::RectF rect(shape.X, shape.Y, shape.Width, shape.Height);
    if (byBounds) {
      path->GetBounds(&rect);
      rect.Inflate(1, 1);
    }
    fill->Fill(graphics, path.get(), rect);
  }
  if (border != nullptr) {
    const std::unique_ptr<Gdiplus::Pen> pen = border->CreatePen();
    if (pen) graphics.DrawPath(pen.get(), path.get());
  }
}

}  // namespace

void PaintShape(Gdiplus::Graphics& graphics, const GShape& shape, const GFill* fill, const GBorder* border) {
  Paint(graphics, shape, fill, border, false);
}

void PaintShapeByBounds(Gdiplus::Graphics& graphics, const GShape& shape, const GFill* fill, const GBorder* border) {
  Paint(graphics, shape, fill, border, true);
}

std::unique_ptr<ImageHolder> RenderMarkPicture(const GShape& shape, const GBorder* border, const GFill* fill,
                                               Gdiplus::RectF* pictureRect) {
  const std::unique_ptr<GShape> clone(shape.Clone());
  const float t = border != nullptr ? float(std::ceil(border->width)) : 0.0f;
  const Gdiplus::RectF rect(clone->X - t - 2, clone->Y - t - 2, clone->Width + 2 * t + 4, clone->Height + 2 * t + 4);
  auto picture = std::make_unique<ImageHolder>();
  ImageHolder::CreateBitmap(nullptr, *picture, PictureSide(rect.Width), PictureSide(rect.Height));
  if (std::unique_ptr<Gdiplus::Graphics> g = ImageHolder::CreateGraphics(*picture, Gdiplus::SmoothingModeHighQuality)) {
    clone->X = t + 2;
    clone->Y = t + 2;
    PaintShape(*g, *clone, fill, border);
  }
  if (pictureRect != nullptr) *pictureRect = rect;
  return picture;
}

}  // namespace Draw3
