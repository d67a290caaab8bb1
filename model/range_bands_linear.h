#pragma once
// Strips along the scale of a linear gauge: a zone of the scale or the whole scale background,
// placed by the bar painter along the layer (horizontal or vertical by its orientation).
#include <memory>

#include "draw/bar_painters.h"
#include "draw/shape.h"
#include "model/appearance.h"
#include "model/member.h"
#include "model/v3_update.h"

namespace GGauge {

class GMemberRangeLinearAdom : public GMember, public IRangeType, public IV3Update {
 public:
  GMemberRangeLinearAdom();
  GMemberRangeLinearAdom(const GMemberRangeLinearAdom& other) = default;
  ~GMemberRangeLinearAdom() override = default;

  GMemberRangeLinearAdom* Clone() const override { return new GMemberRangeLinearAdom(*this); }
  // Member record, range record, appearance record, startWidth, offset, endWidth, placement.
  void Serialize(ByteStream& stream) override;
  void Draw(Gdiplus::Graphics& graphics) override;
  // The painter's hit path for the band shape: from the start over the full scale length,
  // whatever the band's length.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  int GetColorPresetCount() override { return 8; }
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 5; }

  // The unsized band shape of a style (cut corner 0, 2, 6, 8, or 4 for the full rectangle).
  virtual std::unique_ptr<Draw3::GShape> CreateBandShape(int shapeStyle);
  // A bar painter over the layer set up for this band; null without a parent layer.
  virtual std::unique_ptr<Draw3::GPaintLinearBarH> CreateBandPainter();

  double startWidth = 8.0;  // thickness, percent units
  double endWidth = 10.0;   // kept and written; the drawing does not use it
  double offset = 0.0;      // up (horizontal) or left (vertical), percent units
  int32_t placement = 1;    // 0 below / right of the line, 1 on it, 2 above / left of it
};

// The scale-appearance strip: the full rectangle over the whole scale by default.
class GMemberRangeLinearRect : public GMemberRangeLinearAdom {
 public:
  GMemberRangeLinearRect();
  GMemberRangeLinearRect(const GMemberRangeLinearRect& other) = default;

  GMemberRangeLinearRect* Clone() const override { return new GMemberRangeLinearRect(*this); }
  int GetColorPresetCount() override { return 6; }
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 1; }
  // Always the full rectangle.
  std::unique_ptr<Draw3::GShape> CreateBandShape(int shapeStyle) override;
};

}  // namespace GGauge
