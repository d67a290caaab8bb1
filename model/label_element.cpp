/*
 * Stores a line of text and draws it at a point given in percent of its layer's box, or of the
 * plot area when the layer is a plot with a control.
 */
#include "model/label_element.h"

#include <algorithm>

#include "draw/position.h"
#include "model/layer.h"
#include "model/plot_layer.h"

namespace GGauge {

GMemberLabel::GMemberLabel() {
  typeId = kTypeGMemberLabel;
  typeName = L"Label";
  version.current = 2;
}

void GMemberLabel::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  font.Serialize(stream);
  stream.Serialize(text);
  stream.Serialize(x);
  stream.Serialize(y);
  // Records of version 1 carry no angle, so the present one stays.
  if (stream.IsStoring() || version.loaded >= 2) stream.Serialize(angle);
}

void GMemberLabel::Draw(Gdiplus::Graphics& graphics) {
  if (!parent) return;
  Gdiplus::RectF r;
  parent->GetLayoutRect(&r);
  // On a plot the box is the chart's plot area; the XY plot keeps the layer's rectangle.
  if (parent->typeId == kTypeDMPlotLayer) {
    auto* plot = dynamic_cast<DMPlotLayer*>(parent);
    if (plot && plot->control) {
      // Copied because r is also the output of the mapping.
      const Gdiplus::RectF layout = r;
      Draw3::MapPercentRect(layout, plot->control->plotArea, r);
    }
  }
  const Draw3::Position box(r);
  // Scaling by the smaller side keeps the text in proportion: a 400 x 200 box gives 2 pixels per
  // unit.
  const double u = std::min(r.Width, r.Height) / 100.0f;
  const Gdiplus::PointF p = box.MapPoint(Gdiplus::PointF(float(x), float(y)));
  std::unique_ptr<Draw3::GFont> gfont = font.CreateGFont(u);
  gfont->DrawStringOnce(text, graphics, p.X, p.Y, angle);
}

}  // namespace GGauge
