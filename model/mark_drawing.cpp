/*
 * Sizes mark shapes in pixels and passes them, with a fill and perhaps an outline, to a circular
 * painter that sets them at their angles. Styled marks take both from LookOf, whether drawn alone
 * or together with their shadow, so the two ways look alike.
 */
#include "model/mark_drawing.h"

#include "model/element_frame.h"
#include "model/mark_shapes.h"

namespace GGauge {

void PlaceMarkShape(Draw3::GShape& shape, double width, double height) {
  shape.X = 0;
  shape.Y = 0;
  shape.SetSize(width, height);
}

std::unique_ptr<Draw3::GShape> CreateLayerMarkShape(const GMember& element, int style, double width, double length) {
  LayerFrame f;
  if (!GetLayerFrame(element, f)) return nullptr;
  std::unique_ptr<Draw3::GShape> shape = MakeMarkShape(style);
  // With a unit of 2 pixels, a mark of 10 x 50 becomes 20 x 100 pixels.
  PlaceMarkShape(*shape, width * f.unit, length * f.unit);
  return shape;
}

namespace {

// The fill and the outline a styled mark is drawn with.
struct MarkLook {
  std::unique_ptr<Draw3::GBorder> pen;
  std::unique_ptr<Draw3::GFill> paint;
  // Borrowed from pen, or null for no outline. It stays valid when the struct is moved, since the
  // border itself does not move.
  const Draw3::GBorder* outline = nullptr;
};

MarkLook LookOf(IV3Update& look, double unit) {
  MarkLook m;
  m.pen = CreateGBorder(look.border, unit);
  m.paint = CreateGFill(look.fill);
  const int kind = look.StyleKind(look.style);
  // Kinds 1 and 2 are pictures, which carry their own edges.
  m.outline = kind == 1 || kind == 2 ? nullptr : m.pen.get();
  return m;
}

}  // namespace

void DrawStyledMarks(Gdiplus::Graphics& graphics, IV3Update& look, double unit, const Draw3::GShape& shape,
                     Draw3::GPaintCircular& painter) {
  const MarkLook m = LookOf(look, unit);
  painter.DrawMarks(graphics, shape, m.paint.get(), m.outline);
}

bool DrawShadowUnderStyledMark(Gdiplus::Graphics& graphics, const ShadowHelper& shadow,
                               Draw3::GPaintCircular& shadowPainter, IV3Update& look, double unit,
                               const Draw3::GShape& shape, Draw3::GPaintCircular& painter) {
  const std::unique_ptr<Draw3::GFill> shadowPaint = shadow.CreateFill();
  const MarkLook m = LookOf(look, unit);
  RotatedPicture lower, upper;
  // These may own the images behind lower and upper, so they must live until the pair is drawn.
  std::unique_ptr<ImageHolder> ownedLower, ownedUpper;
  // Both marks are prepared before anything is painted, so on false the caller can still draw the
  // shadow and the mark separately without doubling either.
  if (!shadowPainter.SingleMark(shape, shadowPaint.get(), nullptr, lower, ownedLower) ||
      !painter.SingleMark(shape, m.paint.get(), m.outline, upper, ownedUpper))
    return false;
  // The shadow goes in as the lower picture, the mark as the upper.
  DrawImagesRotated(graphics, lower, upper);
  return true;
}

void DrawShadowMarks(Gdiplus::Graphics& graphics, const ShadowHelper& shadow, const Draw3::GShape* shape,
                     Draw3::GPaintCircular* painter) {
  if (!shape || !painter) return;
  const std::unique_ptr<Draw3::GFill> paint = shadow.CreateFill();
  painter->DrawMarks(graphics, *shape, paint.get(), nullptr);
}

std::unique_ptr<Gdiplus::GraphicsPath> MarksHitPath(const Draw3::GShape* shape, Draw3::GPaintCircular* painter) {
  if (!shape || !painter) return nullptr;
  // The painter places the shape, which by itself sits at the origin.
  return painter->GetHitPath(*shape);
}

}  // namespace GGauge
