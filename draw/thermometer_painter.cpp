/*
 * Draws the body and its column with the same kind of outline, built by MakeShape at two lengths.
 * Both share the tube width, bulb and lower edge, so the column lines up with the body and differs
 * only in how high it reaches.
 */
#include "draw/thermometer_painter.h"

#include "draw/render_state.h"
#include "draw/shape_paint.h"

using Gdiplus::REAL;

namespace Draw3 {

GPaintThermometerT::GPaintThermometerT() : rect(Gdiplus::RectF(0, 0, 100, 100)) {}

std::unique_ptr<GShapeThermometerEx> GPaintThermometerT::MakeShape(double length) const {
  const double cx = rect.X + rect.Width / 2;
  const double bottom = rect.Y + rect.Height;
  double x = cx - tubeWidth / 2;
  if (placement == 0) x += tubeWidth / 2;
  if (placement == 2) x -= tubeWidth / 2;
  x -= offset;
  auto shape = std::make_unique<GShapeThermometerEx>();
  shape->X = REAL(x);
  shape->Y = REAL(bottom - length);
  shape->Width = REAL(tubeWidth);
  // Y moves up by length while the height grows by it, so the lower edge stays at bottom +
  // bulbDepth.
  shape->Height = REAL(length + bulbDepth);
  // A tube without width has no bulb ratio; it draws nothing either way.
  shape->bulbPercent = tubeWidth != 0 ? REAL(bulbDiameter / tubeWidth * 100) : 0.0f;
  return shape;
}

void GPaintThermometerT::Draw(Gdiplus::Graphics& graphics, const GFill* bodyFill, const GFill* columnFill,
                              const GBorder* border) {
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  const std::unique_ptr<GShapeThermometerEx> body = MakeShape(rect.Height + topExtension);
  PaintShapeByBounds(graphics, *body, bodyFill, nullptr);
  // A value of 180 on a rectangle 100 high gives a length of 50; topExtension applies to the body
  // alone.
  PaintShapeByBounds(graphics, *MakeShape(rect.Height * value / 360), columnFill, nullptr);
  // The outline goes on last, over the column.
  PaintShapeByBounds(graphics, *body, nullptr, border);
}

std::unique_ptr<Gdiplus::GraphicsPath> GPaintThermometerT::GetHitPath() {
  return std::unique_ptr<Gdiplus::GraphicsPath>(MakeShape(rect.Height + topExtension)->CreatePath());
}

}  // namespace Draw3
