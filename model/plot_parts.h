#pragma once
// The chart parts of a plot layer: X axis, Y axis, legend and data channels. Each keeps its
// settings record and writes it after its member record; the layer hands the records to the
// renderer. Drawn alone (the design page's element preview) a part draws itself through its
// layer's renderer with the layer's settings copies.
#include <vector>

#include "draw/plot_settings.h"
#include "model/member.h"

namespace GGauge {

class DMPlotLayer;

class DMMbPlotAxesX : public GMember {
 public:
  DMMbPlotAxesX();
  DMMbPlotAxesX(const DMMbPlotAxesX& other) = default;
  ~DMMbPlotAxesX() override = default;

  DMMbPlotAxesX* Clone() const override { return new DMMbPlotAxesX(*this); }
  // The member record, then the 21 axis settings.
  void Serialize(ByteStream& stream) override;
  // The background and the X axis of the layer's X settings copy.
  void Draw(Gdiplus::Graphics& graphics) override;
  // Becomes the X axis of a plot layer.
  void SetParent(GGroupLayer* layer) override;
  void ApplyColorPreset(int /*preset*/) override {}
  int GetStyleCount() override { return 0; }

  PlotAxisSettings settings;
};

class DMMbPlotAxesY : public DMMbPlotAxesX {
 public:
  // The X axis defaults with position 2 and both offsets negated.
  DMMbPlotAxesY();
  DMMbPlotAxesY(const DMMbPlotAxesY& other) = default;
  ~DMMbPlotAxesY() override = default;

  DMMbPlotAxesY* Clone() const override { return new DMMbPlotAxesY(*this); }
  // The background and the Y axis of the layer's Y settings copy.
  void Draw(Gdiplus::Graphics& graphics) override;
  // Becomes the Y axis of a plot layer.
  void SetParent(GGroupLayer* layer) override;
};

class DMMbPlotLegend : public GMember {
 public:
  DMMbPlotLegend();
  DMMbPlotLegend(const DMMbPlotLegend& other) = default;
  ~DMMbPlotLegend() override = default;

  // Settings and the preview channels.
  DMMbPlotLegend* Clone() const override { return new DMMbPlotLegend(*this); }
  // The member record, then the 9 legend settings.
  void Serialize(ByteStream& stream) override;
  // The background and the legend of the layer's legend copy over the preview channels.
  void Draw(Gdiplus::Graphics& graphics) override;
  // Becomes the legend of a plot layer.
  void SetParent(GGroupLayer* layer) override;
  void ApplyColorPreset(int /*preset*/) override {}
  int GetStyleCount() override { return 0; }

  PlotLegendSettings settings;
  // Filled only by the element preview of the design page; never stored.
  std::vector<PlotChannelSettings> previewChannels;
};

class DMMbPlotChannel : public GMember {
 public:
  DMMbPlotChannel();
  DMMbPlotChannel(const DMMbPlotChannel& other) = default;
  ~DMMbPlotChannel() override = default;

  // Settings with all points.
  DMMbPlotChannel* Clone() const override { return new DMMbPlotChannel(*this); }
  // The member record, colour, lineWidth, name, lineStyle, the point count and the points.
  // Reading appends the points read.
  void Serialize(ByteStream& stream) override;
  // The background and this channel's curve.
  void Draw(Gdiplus::Graphics& graphics) override;
  int GetColorPresetCount() override { return 2; }
  void ApplyColorPreset(int /*preset*/) override {}
  int GetStyleCount() override { return 0; }

  // Appends the point (kept in single precision); a point whose x is the same as the last point's
  // in that precision replaces it.
  void AddPoint(double x, double y);
  // Replaces the points by a built-in data set chosen by lineStyle and type.
  void FillSampleData(int type);

  PlotChannelSettings settings;
};

}  // namespace GGauge
