/*
 * Implements the chart parts that live as elements in a plot layer. In a full chart draw the layer
 * reads their settings and does not call their Draw; the Draw methods here show one part alone,
 * using the layer's preview copies. They share the layer's renderer, so each lays it out afresh,
 * paints the background and its part, and clears the caches. SetParent of the axes and the legend
 * is what makes a part known to its layer.
 */
#include "model/plot_parts.h"

#include <iterator>
#include <utility>

#include "model/plot_layer.h"

namespace GGauge {

namespace {

// The layer's renderer laid out over its rectangle with the axis settings copy as both axes.
Draw3::GPlotControl* LayoutAlone(DMPlotLayer& layer, const PlotAxisSettings& axis, PlotChannelList* channels) {
  // The returned renderer stays owned by the layer. Its layout is now that of the preview, so a
  // chart draw has to lay it out again, and the caller clears the caches when finished.
  if (!layer.control) return nullptr;
  Gdiplus::RectF r;
  layer.GetLayoutRect(&r);
  layer.control->Layout(&axis, &axis, channels, r.X, r.Y, r.Width, r.Height);
  return layer.control.get();
}

}  // namespace

DMMbPlotAxesX::DMMbPlotAxesX() {
  typeId = kTypeDMMbPlotAxesX;
  typeName = L"X-Axis";
}

void DMMbPlotAxesX::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  settings.Serialize(stream);
}

void DMMbPlotAxesX::Draw(Gdiplus::Graphics& graphics) {
  DMPlotLayer* layer = AsPlotLayer(parent);
  if (!layer) return;
  // Draws from the layer's xAxisCopy, not from this element's settings, so the copy has to be
  // filled first.
  if (Draw3::GPlotControl* c = LayoutAlone(*layer, layer->xAxisCopy, nullptr)) {
    c->DrawBackground(graphics);
    c->DrawAxisX(graphics);
    c->ClearCaches();
  }
}

// The last X axis adopted wins the link. The former layer is not told; its getter drops the link
// once this element is no longer among its children.
void DMMbPlotAxesX::SetParent(GGroupLayer* layer) {
  parent = layer;
  if (DMPlotLayer* plot = AsPlotLayer(layer)) plot->xAxis = this;
}

DMMbPlotAxesY::DMMbPlotAxesY() {
  typeId = kTypeDMMbPlotAxesY;
  typeName = L"Y-Axis";
  settings.position = 2;
  // Only the sign of the default offsets changes, so a new default in the settings type carries
  // over to this axis, mirrored.
  settings.axisOffset = -settings.axisOffset;
  settings.labelOffset = -settings.labelOffset;
}

void DMMbPlotAxesY::Draw(Gdiplus::Graphics& graphics) {
  DMPlotLayer* layer = AsPlotLayer(parent);
  if (!layer) return;
  if (Draw3::GPlotControl* c = LayoutAlone(*layer, layer->yAxisCopy, nullptr)) {
    c->DrawBackground(graphics);
    c->DrawAxisY(graphics);
    c->ClearCaches();
  }
}

void DMMbPlotAxesY::SetParent(GGroupLayer* layer) {
  parent = layer;
  if (DMPlotLayer* plot = AsPlotLayer(layer)) plot->yAxis = this;
}

DMMbPlotLegend::DMMbPlotLegend() {
  typeId = kTypeDMMbPlotLegend;
  typeName = L"Legends";
}

void DMMbPlotLegend::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  settings.Serialize(stream);
}

void DMMbPlotLegend::Draw(Gdiplus::Graphics& graphics) {
  DMPlotLayer* layer = AsPlotLayer(parent);
  if (!layer) return;
  PlotChannelList channels;
  // Taken by reference so that the list points at the stored preview channels; a loop copy would
  // leave dangling pointers.
  for (auto& channel : previewChannels) channels.push_back(&channel);
  if (Draw3::GPlotControl* c = LayoutAlone(*layer, layer->xAxisCopy, &channels)) {
    c->DrawBackground(graphics);
    c->DrawLegend(graphics, layer->legendCopy, &channels);
    c->ClearCaches();
  }
}

void DMMbPlotLegend::SetParent(GGroupLayer* layer) {
  parent = layer;
  if (DMPlotLayer* plot = AsPlotLayer(layer)) plot->legend = this;
}

DMMbPlotChannel::DMMbPlotChannel() {
  typeId = kTypeDMMbPlotChannel;
  typeName = L"Channel";
}

void DMMbPlotChannel::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  settings.Serialize(stream);
}

void DMMbPlotChannel::Draw(Gdiplus::Graphics& graphics) {
  DMPlotLayer* layer = AsPlotLayer(parent);
  if (!layer) return;
  // Unlike the axis and legend previews, this one uses the element's own settings; only the axes
  // come from the layer's copy.
  PlotChannelList channels{&settings};
  if (Draw3::GPlotControl* c = LayoutAlone(*layer, layer->xAxisCopy, &channels)) {
    c->DrawBackground(graphics);
    c->DrawChannels(graphics, &channels);
    c->ClearCaches();
  }
}

// Only the last point is compared. Adding (1, 5) and then (1, 7) leaves one point, (1, 7), while
// returning to x = 1 after x = 2 appends a new one. Values that round to the same float also
// merge: 16777217 is stored as 16777216 and replaces a last point there.
void DMMbPlotChannel::AddPoint(double x, double y) {
  const PlotPoint point{float(x), float(y)};
  // Compared as stored: a double x that a float cannot hold exactly (0.1, a time stamp) still
  // meets the x it was stored as.
  if (!settings.points.empty() && settings.points.back().x == point.x) {
    settings.points.back() = point;
    return;
  }
  settings.points.push_back(point);
}

// Replaces all existing points. The line style chooses the group of tables first, so type 2 has a
// table of its own only for style 0; with another style it falls to kPulse, like any type but 1.
void DMMbPlotChannel::FillSampleData(int type) {
  static constexpr PlotPoint kRising[] = {{0, 0}, {10, 10}, {20, 20}, {30, 20}, {40, 30}, {50, 20}, {60, 60}, {70, 80}};
  static constexpr PlotPoint kFalling[] = {{0, 0}, {10, 20}, {20, 10}, {30, 30}, {40, 50}, {50, 20}, {60, 10}, {80, 0}};
  static constexpr PlotPoint kNoisy[] = {{0, 30},  {7, 30},  {14, 35}, {21, 32}, {28, 25},
                                         {35, 75}, {42, 20}, {49, 32}, {56, 30}, {63, 28},
                                         {70, 40}, {77, 28}, {84, 35}, {91, 30}, {98, 30}};
  static constexpr PlotPoint kSquare[] = {{0, 35},  {10, 65}, {20, 35}, {30, 65}, {40, 35},
                                          {50, 65}, {60, 35}, {70, 65}, {80, 35}, {90, 35}};
  static constexpr PlotPoint kPulse[] = {{0, 80},  {6, 88},  {12, 80}, {18, 88}, {24, 80}, {30, 88},
                                         {36, 80}, {42, 88}, {48, 80}, {54, 88}, {60, 80}, {66, 88},
                                         {72, 80}, {78, 88}, {84, 80}, {90, 80}};
  // Generic because the tables differ in length, from 8 to 16 points; taking the array by
  // reference keeps its size for std::end.
  auto use = [this](const auto& data) { settings.points.assign(std::begin(data), std::end(data)); };
  if (settings.lineStyle == 0) {
    if (type == 1) {
      use(kRising);
    } else if (type == 2) {
      use(kFalling);
    } else {
      use(kNoisy);
    }
  } else if (type == 1) {
    use(kSquare);
  } else {
    use(kPulse);
  }
}

}  // namespace GGauge
