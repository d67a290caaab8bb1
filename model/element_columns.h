#pragma once
// Liquid columns that rise from the bottom edge of their layer's rectangle (the minimum) to its
// top edge (the maximum), whatever the layer's orientation: a thermometer with a bulb, and a
// piece of laboratory glassware partly filled.
#include <memory>

#include "model/appearance.h"
#include "model/member.h"

namespace GGauge {

class GMbNeedleThermometer : public GMember {
 public:
  GMbNeedleThermometer();
  GMbNeedleThermometer(const GMbNeedleThermometer& other) = default;
  ~GMbNeedleThermometer() override = default;

  GMbNeedleThermometer* Clone() const override { return new GMbNeedleThermometer(*this); }
  // The member record, border, fill, background, then w1, offset, h1, h2, placement, w2.
  void Serialize(ByteStream& stream) override;
  // Body in the background fill, column in the fill, outline in the border.
  void Draw(Gdiplus::Graphics& graphics) override;
  // The whole thermometer.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  int GetColorPresetCount() override { return 8; }
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 1; }

  double w1 = 10.0;  // tube width, percent units
  double h1 = 10.0;  // how far the tube reaches above the scale's top edge
  double h2 = 5.0;   // how far the bulb reaches below the scale's bottom edge
  double w2 = 16.0;  // bulb diameter
  double offset = 0;  // moves the drawing to the left
  BorderHelper border;
  FillHelper fill;        // the liquid
  FillHelper background;  // the glass
  int32_t placement = 1;  // 0 right of the centre line, 1 centred, 2 left of it
};

class GMbNeedleLabware : public GMember {
 public:
  GMbNeedleLabware();
  GMbNeedleLabware(const GMbNeedleLabware& other) = default;
  ~GMbNeedleLabware() override = default;

  GMbNeedleLabware* Clone() const override { return new GMbNeedleLabware(*this); }
  // The member record, border, fill, background, then w1, h1, h2, w2, offset, shapeStyle.
  void Serialize(ByteStream& stream) override;
  // The empty vessel, the liquid up to the level, then the outline.
  void Draw(Gdiplus::Graphics& graphics) override;
  // The vessel's outline.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  int GetColorPresetCount() override { return 8; }
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 1; }

  double w1 = 10.0;  // neck width, percent units
  double h1 = 60.0;  // body width
  double h2 = 10.0;  // how far the vessel reaches above the scale's top edge
  double w2 = 0;     // how far it reaches below the scale's bottom edge
  double offset = 0;  // moves the vessel to the left
  BorderHelper border;
  FillHelper fill;        // the liquid
  FillHelper background;  // the empty vessel
  int32_t shapeStyle = 0;  // glassware outline 0-27
};

// The colour presets both columns share: the glass first (for any preset), then border and fills
// of presets 0-7.
void ApplyColumnPreset(int preset, BorderHelper& border, FillHelper& fill, FillHelper& background);

}  // namespace GGauge
