/*
 * Draws the grey guides that option pictures show with their samples, and tells whether an
 * element's scale runs upright; an element without a parent counts as not upright.
 */
#include "pages/sample_options.h"

#include "model/range_bands_circular.h"
#include "platform/gdiplus/pen.h"

bool HasUprightParent(const GGauge::GMember& element) {
  return element.parent && element.parent->orientation != 0 && element.parent->orientation != 1;
}

void DrawGuideLine(Gdiplus::Graphics& g, Gdiplus::PointF a, Gdiplus::PointF b) {
  const Gdiplus::Pen pen{Gdiplus::Color(kGuideColor), 2.0f};
  g.DrawLine(&pen, a, b);
}

void DrawGuideAlongLayer(Gdiplus::Graphics& g, const GGauge::GGroupLayerEx& layer) {
  const Gdiplus::RectF& r = layer.explicitRect;
  if (layer.IsVertical()) {
    DrawGuideLine(g, {r.X + r.Width / 2, r.Y}, {r.X + r.Width / 2, r.Y + r.Height});
  } else {
    DrawGuideLine(g, {r.X, r.Y + r.Height / 2}, {r.X + r.Width, r.Y + r.Height / 2});
  }
}

void DrawGuideRing(Gdiplus::Graphics& g, GGauge::GGroupLayer& layer, double radius) {
  // The ring is itself a temporary range element on the layer, so its radius is measured as a
  // sample band's is. With no fill, only its border shows.
  GGauge::GMemberRangeRound ring;
  ring.SetParent(&layer);
  ring.startWidth = 1;
  ring.endWidth = 1;
  ring.radius = radius;
  ring.border.type = Draw3::BorderSolid;
  ring.border.width = 1.0f;
  ring.border.color = kGuideColor;
  ring.fill.type = Draw3::FillNone;
  ring.Draw(g);
}
