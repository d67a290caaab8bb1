/*
 * Turns the inherited linear marker into a row of ticks by giving its painter many positions
 * instead of one. Colours come from the preset tables of the round ticks, with style 0 for major
 * preset 4.
 */
#include "model/tick_marks_linear.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "draw/scale_text.h"
#include "model/frame_painters.h"
#include "model/layer.h"
#include "model/tick_marks_circular.h"

namespace GGauge {

// These fields belong to the base class, so their defaults are set here and not beside the
// declarations.
GMemberScalesLine::GMemberScalesLine() {
  typeId = kTypeGMemberScalesLine;
  typeName = L"Linear Tick Marks";
  style = 0;
  width = 5.0;
  length = 8.0;
  offset = 0.0;
  placement = 1;
}

void GMemberScalesLine::Serialize(ByteStream& stream) {
  GMemberNeedleMarkerLine::Serialize(stream);
  ticks.Serialize(stream);
  stream.Serialize(showFirst);
  stream.Serialize(showLast);
}

std::unique_ptr<Draw3::GPaintCircular> GMemberScalesLine::CreateMarkPainter(bool forShadow) {
  FrameGeometry g;
  if (!GetFrameGeometry(*this, g)) return nullptr;
  auto painter = MakeLinearPainter<Draw3::GPaintLinearH, Draw3::GPaintLinearV, Draw3::GPaintCircular>(*parent);
  int n = std::max(parent->divisions, 1);
  int m = ticks.minorCount;
  // The longer side of the layer stands for the line's length, whichever way the scale runs.
  Draw3::HoldScaleCounts(n, m, g.ScalePixels(std::max(Draw3::PixelsOf(g.layer.Width), Draw3::PixelsOf(g.layer.Height))));
  std::vector<double> majors, minors;
  // Positions use 0 to 360 for the whole line, so four divisions put the major points 90 apart.
  Draw3::BuildScaleValues(n, majors, m, minors, showFirst, showLast, 0, 360);
  painter->values = ticks.minorTicks ? std::move(minors) : std::move(majors);
  // Works on a copy, so the shadow pass shifts the marks without touching the layer's geometry.
  Gdiplus::RectF rect = g.layer;
  if (forShadow) {
    rect.X += g.unit * shadow.dx;
    rect.Y += g.unit * shadow.dy;
  }
  static_cast<Gdiplus::RectF&>(painter->rect) = rect;
  painter->offset = float(g.unit * offset);
  painter->placement = placement;
  return painter;
}

void GMemberScalesLine::ApplyColorPreset(int preset) { ApplyTickPreset(*this, ticks, preset, 0); }

}  // namespace GGauge
