#pragma once
// The chart renderer of plot layers: background, plot area with grid, X and Y axes with ticks and
// labels, legend, and one curve per channel. The real-time plot scrolls its X axis so that the
// newest sample stays at the right edge; the XY plot (xyMode 1) keeps its axes fixed.
#include <vector>

#include "draw/plot_settings.h"
#include "draw/position.h"
#include "platform/gdiplus/graphics.h"

namespace Draw3 {

class GPlotControl {
 public:
  GPlotControl();
  GPlotControl(const GPlotControl&) = default;
  GPlotControl& operator=(const GPlotControl&) = default;
  virtual ~GPlotControl() = default;

  // Fills the layout state for one draw; nothing without X-axis or Y-axis settings. The renderer
  // borrows the axis settings until ClearCaches.
  void Layout(const GGauge::PlotAxisSettings* xAxis, const GGauge::PlotAxisSettings* yAxis,
              GGauge::PlotChannelList* channels, float x, float y, float width, float height);
  void DrawBackground(Gdiplus::Graphics& graphics);
  void DrawGrid(Gdiplus::Graphics& graphics);
  void DrawAxisX(Gdiplus::Graphics& graphics);
  void DrawAxisY(Gdiplus::Graphics& graphics);
  void DrawLegend(Gdiplus::Graphics& graphics, const GGauge::PlotLegendSettings& legend,
                  const GGauge::PlotChannelList* channels);
  // Real-time mode drops the samples of each channel that have scrolled out of view.
  void DrawChannels(Gdiplus::Graphics& graphics, GGauge::PlotChannelList* channels);
  // The polyline or step line through pixel points in the channel's colour and width. The points
  // are taken by value: the renderer hands over the list it has just built.
  void DrawChannelLine(Gdiplus::Graphics& graphics, std::vector<Gdiplus::PointF> points,
                       const GGauge::PlotChannelSettings& channel);
  void ClearCaches();

  Gdiplus::PointF ValueToPixel(double vx, double vy) const;
  // A stored sample as axis values: as stored, or read as percent of each axis span.
  double SampleX(const GGauge::PlotPoint& p) const;
  double SampleY(const GGauge::PlotPoint& p) const;
  Gdiplus::PointF SampleToPixel(const GGauge::PlotPoint& p) const { return ValueToPixel(SampleX(p), SampleY(p)); }
  static GGauge::PlotPoint GetChannelPoint(const GGauge::PlotChannelSettings& channel, size_t k);
  static GGauge::PlotPoint GetChannelPointAt(const GGauge::PlotChannelList& channels, size_t i, size_t k);

  // Settings, stored by the plot layer.
  Gdiplus::ARGB backColor1 = 0xFF000000;
  int mirrorX = 0;
  int xyMode = 0;
  Position plotArea;
  Gdiplus::ARGB areaColor1 = 0xFF000000;
  int gridStyle = 4;
  Gdiplus::ARGB gridColor = 0xFF008000;
  double gridWidth = 0.1;
  int backFillType = 0;
  Gdiplus::ARGB backColor2 = 0xFF000000;
  int areaFillType = 0;
  Gdiplus::ARGB areaColor2 = 0xFFFFFFBE;
  // 1: every sample (px, py) stands for px x span / 100 + minimum of the X axis and the same of the
  // Y axis. Not part of the layer's stored record, whose fields end with areaColor2.
  int percentData = 0;

  // Layout state, meaningful between Layout and ClearCaches.
  const GGauge::PlotAxisSettings* xAxisSettings = nullptr;
  const GGauge::PlotAxisSettings* yAxisSettings = nullptr;
  Position layerRect;
  Position plotRect;
  float unit = 0;
  float centerX = 0, centerY = 0;
  std::vector<double> xGridPositions, yGridPositions;
  std::vector<int> xMajorFlags, yMajorFlags;
  std::vector<int> xLineIndexes, yLineIndexes;
  int gridAligned = 1;

 private:
  enum class AxisOrientation { Horizontal, Vertical };
  void DrawAxis(Gdiplus::Graphics& graphics, AxisOrientation orientation);
  void LayoutXY();
  void LayoutYGrid();
  float MirrorX(float x) const;
  void DrawRealTimeChannel(Gdiplus::Graphics& graphics, GGauge::PlotChannelSettings& channel);
};

}  // namespace Draw3
