#pragma once
// Plot layers: a layer that owns the chart renderer and holds the chart's parts (X axis, Y axis,
// legend, channels) as its elements, next to ordinary elements such as labels. The layer keeps and
// writes the renderer's own settings; at draw time it hands the renderer its parts' settings.
#include <memory>

#include "draw/plot_renderer.h"
#include "draw/plot_settings.h"
#include "model/layer.h"

namespace GGauge {

class DMMbPlotAxesX;
class DMMbPlotAxesY;
class DMMbPlotLegend;

class DMPlotLayer : public GGroupLayer {
 public:
  DMPlotLayer();
  // Children cloned and given the copy as their layer (so its links name its own parts), a new
  // renderer with the source renderer's settings, and the three settings copies.
  DMPlotLayer(const DMPlotLayer& other);
  ~DMPlotLayer() override;

  DMPlotLayer* Clone() const override;
  // The identity part, then the renderer settings: backColor1, mirrorX, xyMode, plotArea (four
  // float32), areaColor1, gridStyle, gridColor, gridWidth (double), backFillType, backColor2,
  // areaFillType, areaColor2. The children are written by the document writer.
  void Serialize(ByteStream& stream) override;
  // Background, grid, axes, legend, the other elements (last to first), then the curves.
  void Draw(Gdiplus::Graphics& graphics) override;
  // The whole canvas of the root: a plot covers the drawing surface.
  Gdiplus::RectF* GetLayoutRect(Gdiplus::RectF* out) override;

  // One of the two passes of the render cache: the background alone, or everything else.
  void DrawPass(Gdiplus::Graphics& graphics, bool backgroundOnly);
  // The settings of the channel elements, in child order.
  void GetChannels(PlotChannelList& out);

  // The linked parts, or null when the layer has none. A link whose part has left the layer
  // (removed, moved, deleted) counts as none and is dropped.
  DMMbPlotAxesX* GetXAxis();
  DMMbPlotAxesY* GetYAxis();
  DMMbPlotLegend* GetLegend();

  std::unique_ptr<Draw3::GPlotControl> control;
  // Back links set by the parts' SetParent; not owned, not stored. Read them through the getters.
  DMMbPlotAxesX* xAxis = nullptr;
  DMMbPlotAxesY* yAxis = nullptr;
  DMMbPlotLegend* legend = nullptr;
  // Settings for drawing one part alone (the design page's element preview fills them).
  PlotAxisSettings xAxisCopy;
  PlotAxisSettings yAxisCopy;  // X defaults on purpose: the preview fills it
  PlotLegendSettings legendCopy;

 protected:
  // The copy's own links: none until its children are given the copy as their layer.
  void AdoptCopiedChildren();

 private:
  // Layout for a full draw; false when the layer lacks an axis (then no chart part is drawn).
  bool LayoutChart(PlotChannelList& channels);
  void DrawChart(Gdiplus::Graphics& graphics, PlotChannelList& channels, bool withBackground);
  // Every child but the four part types, from the last to the first.
  void DrawOtherElements(Gdiplus::Graphics& graphics);
  // Links are checked against the children by identity, never followed blindly.
  bool HoldsChild(const GDataSystem* object) const;

};

// The same layer with the renderer in XY mode.
class DMXYPlotLayer : public DMPlotLayer {
 public:
  DMXYPlotLayer();
  DMXYPlotLayer(const DMXYPlotLayer& other) = default;
  ~DMXYPlotLayer() override = default;

  DMXYPlotLayer* Clone() const override;
};

// The layer as a plot layer, or null.
DMPlotLayer* AsPlotLayer(GGroupLayer* layer);

}  // namespace GGauge
