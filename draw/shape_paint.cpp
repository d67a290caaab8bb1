#include "draw/shape_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gdiplus/image_header.h"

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
  int w = PictureSide(rect.Width), h = PictureSide(rect.Height);
  // A mark larger than the largest picture a user may choose is larger than any screen shows:
  // no picture, rather than one of gigabytes.
  if (std::uint64_t(w) * std::uint64_t(h) > Gdiplus::kMaxImagePixels) w = h = 0;
  ImageHolder::CreateBitmap(nullptr, *picture, w, h);
  if (std::unique_ptr<Gdiplus::Graphics> g = ImageHolder::CreateGraphics(*picture, Gdiplus::SmoothingModeHighQuality)) {
    clone->X = t + 2;
    clone->Y = t + 2;
    PaintShape(*g, *clone, fill, border);
  }
  if (pictureRect != nullptr) *pictureRect = rect;
  return picture;
}

bool MarkPictureCache::Key::SameSettings(const Key& o) const {
  return x == o.x && y == o.y && width == o.width && height == o.height && fillMode == o.fillMode &&
         hasFill == o.hasFill && fillType == o.fillType && color1 == o.color1 && color2 == o.color2 &&
         hasBorder == o.hasBorder && borderType == o.borderType && borderWidth == o.borderWidth &&
         borderColor == o.borderColor;
}

void MarkPictureCache::Clear() {
  picture_.reset();
  key_ = Key();
}

const ImageHolder& MarkPictureCache::Picture(const GShape& shape, const GBorder* border, const GFill* fill) {
  if (fill != nullptr && fill->type >= FillPictureFit) {
    picture_ = RenderMarkPicture(shape, border, fill, nullptr);
    key_ = Key();
    return *picture_;
  }
  Key key;
  key.x = shape.X;
  key.y = shape.Y;
  key.width = shape.Width;
  key.height = shape.Height;
  // Asked for on every frame with the same shape: the outline goes into memory kept from the last
  // call, and into the key only when it differs.
  outline_.Reset();
  shape.AddToPath(&outline_);
  key.fillMode = int(outline_.GetFillMode());
  if (fill != nullptr) {
    key.hasFill = true;
    key.fillType = fill->type;
    key.color1 = fill->color1;
    key.color2 = fill->color2;
  }
  if (border != nullptr) {
    key.hasBorder = true;
    key.borderType = border->type;
    key.borderWidth = border->width;
    key.borderColor = border->color;
  }
  const auto same = [](const Gdiplus::PointF& a, const Gdiplus::PointF& b) { return a.X == b.X && a.Y == b.Y; };
  const std::vector<Gdiplus::PointF>& points = outline_.Points();
  if (!picture_ || !key.SameSettings(key_) || outline_.Types() != key_.types ||
      !std::equal(points.begin(), points.end(), key_.points.begin(), key_.points.end(), same)) {
    picture_ = RenderMarkPicture(shape, border, fill, nullptr);
    key.points = points;
    key.types = outline_.Types();
    key_ = std::move(key);
  }
  return *picture_;
}

}  // namespace Draw3
