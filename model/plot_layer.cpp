/*
 * Draws a chart from parts that are children of the layer. A draw collects the channel settings,
 * lays out the one shared renderer with the settings of the linked axes, paints in a fixed order
 * and then clears the renderer's caches. The axis and legend links are set by the parts themselves
 * and checked against the children on each read. Layout must succeed before any chart part is
 * drawn.
 */
#include "model/plot_layer.h"

#include "model/data_root.h"
#include "model/plot_parts.h"

namespace GGauge {

DMPlotLayer::DMPlotLayer() : control(std::make_unique<Draw3::GPlotControl>()) {
  typeId = kTypeDMPlotLayer;
  typeName = L"Plot";
  version.current = 1;
}

DMPlotLayer::DMPlotLayer(const DMPlotLayer& other)
    : GGroupLayer(other),
      control(std::make_unique<Draw3::GPlotControl>(*other.control)),
      xAxisCopy(other.xAxisCopy),
      yAxisCopy(other.yAxisCopy),
      legendCopy(other.legendCopy) {
  // The source's borrowed axis pointers are its own business.
  control->xAxisSettings = nullptr;
  control->yAxisSettings = nullptr;
}

DMPlotLayer::~DMPlotLayer() = default;

void DMPlotLayer::AdoptCopiedChildren() {
  parent = nullptr;
  xAxis = nullptr;
  yAxis = nullptr;
  legend = nullptr;
  // Run once the copy is complete: the parts register with the layer as they are adopted.
  AdoptChildren();
}

// Adoption waits until the constructor is done: during the base class's construction a
// dynamic_cast to DMPlotLayer fails, and the link initializers would afterwards reset whatever the
// parts had registered.
DMPlotLayer* DMPlotLayer::Clone() const {
  auto* copy = new DMPlotLayer(*this);
  copy->AdoptCopiedChildren();
  return copy;
}

// The same sequence reads and writes, so reordering a field breaks stored records. It calls
// GDataSystem's part directly and passes over GGroupLayer's.
void DMPlotLayer::Serialize(ByteStream& stream) {
  GDataSystem::Serialize(stream);
  Draw3::GPlotControl& c = *control;
  stream.Serialize(c.backColor1);
  stream.Serialize(c.mirrorX);
  stream.Serialize(c.xyMode);
  c.plotArea.Serialize(stream);
  stream.Serialize(c.areaColor1);
  stream.Serialize(c.gridStyle);
  stream.Serialize(c.gridColor);
  stream.Serialize(c.gridWidth);
  stream.Serialize(c.backFillType);
  stream.Serialize(c.backColor2);
  stream.Serialize(c.areaFillType);
  stream.Serialize(c.areaColor2);
}

Gdiplus::RectF* DMPlotLayer::GetLayoutRect(Gdiplus::RectF* out) {
  if (!out) return out;
  *out = parent ? parent->canvas : Gdiplus::RectF();
  return out;
}

// Compares addresses only and never dereferences the argument, because a link may still name a
// part that has been deleted.
bool DMPlotLayer::HoldsChild(const GDataSystem* object) const {
  if (!object) return false;
  for (const auto& child : children) {
    if (child.get() == object) return true;
  }
  return false;
}

DMMbPlotAxesX* DMPlotLayer::GetXAxis() {
  if (!HoldsChild(xAxis)) xAxis = nullptr;
  return xAxis;
}

DMMbPlotAxesY* DMPlotLayer::GetYAxis() {
  if (!HoldsChild(yAxis)) yAxis = nullptr;
  return yAxis;
}

DMMbPlotLegend* DMPlotLayer::GetLegend() {
  if (!HoldsChild(legend)) legend = nullptr;
  return legend;
}

// The list borrows pointers into the channel elements, so it must not outlive them or a change to
// the children.
void DMPlotLayer::GetChannels(PlotChannelList& out) {
  for (auto& child : children) {
    if (child && child->typeId == kTypeDMMbPlotChannel) {
      if (auto* channel = dynamic_cast<DMMbPlotChannel*>(child.get())) out.push_back(&channel->settings);
    }
  }
}

bool DMPlotLayer::LayoutChart(PlotChannelList& channels) {
  DMMbPlotAxesX* x = GetXAxis();
  DMMbPlotAxesY* y = GetYAxis();
  if (!control || !x || !y) return false;
  Gdiplus::RectF r;
  GetLayoutRect(&r);
  control->Layout(&x->settings, &y->settings, &channels, r.X, r.Y, r.Width, r.Height);
  return true;
}

void DMPlotLayer::DrawOtherElements(Gdiplus::Graphics& graphics) {
  // Testing before decrementing keeps the unsigned index from wrapping: three children give 2, 1,
  // 0, and an empty list gives none.
  for (size_t i = children.size(); i-- > 0;) {
    GDataSystem* child = children[i].get();
    // This range test needs the four part type ids to stay contiguous, from X axis to channel. The
    // parts must be skipped because their own Draw lays out the same renderer again and clears its
    // caches in the middle of the chart.
    if (!child || (child->typeId >= kTypeDMMbPlotAxesX && child->typeId <= kTypeDMMbPlotChannel)) continue;
    child->Draw(graphics);
  }
}

void DMPlotLayer::DrawChart(Gdiplus::Graphics& graphics, PlotChannelList& channels, bool withBackground) {
  Draw3::GPlotControl& c = *control;
  if (withBackground) c.DrawBackground(graphics);
  c.DrawGrid(graphics);
  c.DrawAxisX(graphics);
  c.DrawAxisY(graphics);
  if (DMMbPlotLegend* l = GetLegend()) c.DrawLegend(graphics, l->settings, &channels);
  // The other elements lie over the chart and under the curves.
  DrawOtherElements(graphics);
  c.DrawChannels(graphics, &channels);
}

void DMPlotLayer::Draw(Gdiplus::Graphics& graphics) {
  PlotChannelList channels;
  GetChannels(channels);
  if (!LayoutChart(channels)) {
    // Without both axes there is no chart to draw; the plain elements still show.
    DrawOtherElements(graphics);
    return;
  }
  DrawChart(graphics, channels, true);
  control->ClearCaches();
}

void DMPlotLayer::DrawPass(Gdiplus::Graphics& graphics, bool backgroundOnly) {
  PlotChannelList channels;
  GetChannels(channels);
  const bool laidOut = LayoutChart(channels);
  // Without both axes the background pass paints nothing and the other pass shows the plain
  // elements, so running both passes draws those elements once. Each pass does its own layout,
  // since the caches are cleared at the end.
  if (backgroundOnly) {
    if (laidOut) control->DrawBackground(graphics);
  } else if (laidOut) {
    DrawChart(graphics, channels, false);
  } else {
    DrawOtherElements(graphics);
  }
  if (laidOut) control->ClearCaches();
}

DMXYPlotLayer::DMXYPlotLayer() {
  typeId = kTypeDMXYPlotLayer;
  typeName = L"XY Plot";
  control->xyMode = 1;
}

// Needed although it reads like the base version: the inherited Clone would create a plain
// DMPlotLayer.
DMXYPlotLayer* DMXYPlotLayer::Clone() const {
  auto* copy = new DMXYPlotLayer(*this);
  copy->AdoptCopiedChildren();
  return copy;
}

DMPlotLayer* AsPlotLayer(GGroupLayer* layer) {
  // The type id must match exactly, so a further subclass with its own id gives null until it is
  // listed here.
  if (!layer || (layer->typeId != kTypeDMPlotLayer && layer->typeId != kTypeDMXYPlotLayer)) return nullptr;
  return dynamic_cast<DMPlotLayer*>(layer);
}

}  // namespace GGauge
