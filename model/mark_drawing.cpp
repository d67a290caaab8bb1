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
  PlaceMarkShape(*shape, width * f.unit, length * f.unit);
  return shape;
}

void DrawStyledMarks(Gdiplus::Graphics& graphics, IV3Update& look, double unit, const Draw3::GShape& shape,
                     Draw3::GPaintCircular& painter) {
  const std::unique_ptr<Draw3::GBorder> pen = CreateGBorder(look.border, unit);
  const std::unique_ptr<Draw3::GFill> paint = CreateGFill(look.fill);
  const int kind = look.StyleKind(look.style);
  painter.DrawMarks(graphics, shape, paint.get(), kind == 1 || kind == 2 ? nullptr : pen.get());
}

void DrawShadowMarks(Gdiplus::Graphics& graphics, const ShadowHelper& shadow, const Draw3::GShape* shape,
                     Draw3::GPaintCircular* painter) {
  if (!shape || !painter) return;
  const std::unique_ptr<Draw3::GFill> paint = shadow.CreateFill();
  painter->DrawMarks(graphics, *shape, paint.get(), nullptr);
}

std::unique_ptr<Gdiplus::GraphicsPath> MarksHitPath(const Draw3::GShape* shape, Draw3::GPaintCircular* painter) {
  if (!shape || !painter) return nullptr;
  return painter->GetHitPath(*shape);
}

}  // namespace GGauge
