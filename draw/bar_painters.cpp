/*
 * Lays one bar along a scale and either paints it or returns its outline. Painting and hit paths
 * both go through the virtual PlaceBar, which turns scale degrees into pixels and works on a copy,
 * so the caller's shape keeps its own rectangle. The vertical class overrides only DrawShape and
 * PlaceBar; the inherited Draw and hit-path methods reach those overrides by virtual dispatch.
 */
#include "draw/bar_painters.h"

#include "draw/render_state.h"
#include "draw/shape_paint.h"
#include "draw/shapes_basic.h"

using Gdiplus::REAL;

namespace Draw3 {
namespace {

// Anchor of the bar by placement (rows) and direction; -1 for a placement outside 0-2.
int BarAnchor(const int (&table)[3][2], int placement, int reversed) {
  if (placement < 0 || placement > 2) return -1;
  return table[placement][reversed != 0 ? 1 : 0];
}

// The anchor is the point of the bar that sits on the scale line at its start. Reversing swaps the
// anchored end, so the bar grows the other way from the same point.
constexpr int kHorizontalAnchors[3][2] = {{AnchorTopLeft, AnchorTopRight},
                                          {AnchorMiddleLeft, AnchorMiddleRight},
                                          {AnchorBottomLeft, AnchorBottomRight}};
constexpr int kVerticalAnchors[3][2] = {{AnchorBottomLeft, AnchorTopLeft},
                                        {AnchorBottomCenter, AnchorTopCenter},
                                        {AnchorBottomRight, AnchorTopRight}};

}  // namespace

GPaintLinearBarH::GPaintLinearBarH() : values{0.0}, rect(Gdiplus::RectF(0, 0, 100, 100)) {}

void GPaintLinearBarH::Draw(Gdiplus::Graphics& graphics, const GFill* fill, const GBorder* border) {
  DrawShape(graphics, GShapeRect(), fill, border);
}

void GPaintLinearBarH::DrawShape(Gdiplus::Graphics& graphics, const GShape& shape, const GFill* fill,
                                 const GBorder* border) {
  if (values.empty()) return;
  const std::unique_ptr<GShape> bar = PlaceBar(shape, values.front());
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  PaintShape(graphics, *bar, fill, border);
}

std::unique_ptr<Gdiplus::GraphicsPath> GPaintLinearBarH::GetHitPath() { return GetShapeHitPath(GShapeRect()); }

std::unique_ptr<Gdiplus::GraphicsPath> GPaintLinearBarH::GetShapeHitPath(const GShape& shape) {
  const std::unique_ptr<GShape> bar = PlaceBar(shape, 360);
  return std::unique_ptr<Gdiplus::GraphicsPath>(bar->CreatePath());
}

// With a width of 200, start 90 and value 180, the bar is 100 long and begins 50 pixels from the
// left edge.
std::unique_ptr<GShape> GPaintLinearBarH::PlaceBar(const GShape& shape, double value) {
  const double length = rect.Width * value / 360;
  const double x0 = rect.X + rect.Width * start / 360;
  const double cy = rect.Y + rect.Height / 2;
  Position bar;
  const int anchor = BarAnchor(kHorizontalAnchors, placement, reversed);
  if (anchor >= 0) bar.Set(anchor, REAL(x0), REAL(cy), REAL(length), REAL(thickness));
  bar.Y -= offset;
  std::unique_ptr<GShape> placed(shape.Clone());
  // Only the rectangle part of the clone is overwritten; whatever else the shape holds stays as
  // cloned.
  static_cast<Gdiplus::RectF&>(*placed) = bar;
  return placed;
}

void GPaintLinearBarV::DrawShape(Gdiplus::Graphics& graphics, const GShape& shape, const GFill* fill,
                                 const GBorder* border) {
  if (values.empty()) return;
  const std::unique_ptr<GShape> bar = PlaceBar(shape, values.front());
  // The fill turns with the shape so that its gradient still runs along the bar; a null fill stays
  // null.
  const std::unique_ptr<GFill> turned = fill != nullptr ? fill->CloneRotated() : nullptr;
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  PaintShape(graphics, *bar, turned.get(), border);
}

std::unique_ptr<GShape> GPaintLinearBarV::PlaceBar(const GShape& shape, double value) {
  const double length = rect.Height * value / 360;
  const double cx = rect.X + rect.Width / 2;
  // Screen y grows downward, so the start is subtracted from the bottom edge: height 200 and start
  // 90 give a point 50 pixels above it.
  const double y0 = rect.Y + rect.Height - rect.Height * start / 360;
  Position bar;
  const int anchor = BarAnchor(kVerticalAnchors, placement, reversed);
  if (anchor >= 0) bar.Set(anchor, REAL(cx), REAL(y0), REAL(thickness), REAL(length));
  bar.X -= offset;
  // Turned first, so that the bar keeps the rectangle placed here.
  std::unique_ptr<GShape> placed(shape.CloneRotated());
  static_cast<Gdiplus::RectF&>(*placed) = bar;
  return placed;
}

}  // namespace Draw3
