#pragma once
// Ring segments along the arc of a round gauge: a coloured zone of the scale, or the whole scale
// arc. The band lies on a circle about the layer's centre, its width may grow from start to end,
// and a range mode chooses where it starts and ends.
#include <memory>

#include "draw/shapes_gauge.h"
#include "model/appearance.h"
#include "model/member.h"
#include "model/v3_update.h"

namespace GGauge {

// Where a band lies: start and end dial angles from the layer's arc (A, B), its range (m, s) and
// the band's settings, by range mode (0 the whole arc, 1 percent of the sweep, 2 own angles,
// 3 a value stretch; value stretches are held to one turn). False when nothing can be placed: an
// unknown mode gives 0 to 0, but a zero span or non-finite angles give no band at all.
bool RangeBandArc(int mode, double A, double B, double m, double s, const IRangeType& range, float& a0, float& a1);

// The band shape on the circle of radius units about the layer's centre; null without a parent
// layer or when the arc cannot be placed.
std::unique_ptr<Draw3::GShapeRange> BuildRangeBandShape(const GMember& element, double radius, double startWidth,
                                                        double endWidth, int placement, int mode,
                                                        const IRangeType& range);

class GMbRangeCircularAdom : public GMember, public IRangeType {
 public:
  GMbRangeCircularAdom();
  GMbRangeCircularAdom(const GMbRangeCircularAdom& other) = default;
  ~GMbRangeCircularAdom() override = default;

  GMbRangeCircularAdom* Clone() const override { return new GMbRangeCircularAdom(*this); }
  // The member record, the range record (read only when the loaded version is not 1), border,
  // fill, startWidth, radius, endWidth, placement.
  void Serialize(ByteStream& stream) override;
  // The band, anti-aliased, its gradient over the band's own bounds.
  void Draw(Gdiplus::Graphics& graphics) override;
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  int GetColorPresetCount() override { return 8; }
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 0; }

  std::unique_ptr<Draw3::GShapeRange> BuildRangeShape() const;

  double startWidth = 8.0;  // percent units
  double endWidth = 10.0;
  double radius = 50.0;
  int32_t placement = 0;  // 1 centred on the circle, 2 outside, other inside
  BorderHelper border;
  FillHelper fill;
};

// The scale-appearance band: the same band covering the whole arc by default.
class GMemberRangeRound : public GMbRangeCircularAdom {
 public:
  GMemberRangeRound();
  GMemberRangeRound(const GMemberRangeRound& other) = default;

  GMemberRangeRound* Clone() const override { return new GMemberRangeRound(*this); }
  int GetColorPresetCount() override { return 6; }
  void ApplyColorPreset(int preset) override;
};

// A range bar with its own range fields (0 whole arc, 1 own angles, 2 value stretch).
class GMemberRangeRoundAdom : public GMember, public V3FillBorderHelper {
 public:
  GMemberRangeRoundAdom();
  GMemberRangeRoundAdom(const GMemberRangeRoundAdom& other) = default;
  ~GMemberRangeRoundAdom() override = default;

  GMemberRangeRoundAdom* Clone() const override { return new GMemberRangeRoundAdom(*this); }
  // Member record, border, fill, startWidth, radius, rangeMode, arcStart, arcSweep, valueStart,
  // valueLength, endWidth, placement.
  void Serialize(ByteStream& stream) override;
  void Draw(Gdiplus::Graphics& graphics) override;
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  int GetColorPresetCount() override { return 8; }
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 0; }

  std::unique_ptr<Draw3::GShapeRange> BuildRangeShape() const;

  double startWidth = 8.0;
  double endWidth = 10.0;
  double radius = 50.0;
  int32_t rangeMode = 0;
  double arcStart = 30.0;
  double arcSweep = 300.0;
  double valueStart = 0.0;
  double valueLength = 100.0;
  int32_t placement = 0;
};

}  // namespace GGauge
