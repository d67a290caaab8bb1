#pragma once
// Tick marks round the arc of a round scale: one small mark shape repeated at every division point
// of the layer (major ticks) or between them (minor ticks), and a variant with its own division
// count and, on request, its own arc.
#include <memory>

#include "draw/mark_painters.h"
#include "draw/shape.h"
#include "model/appearance.h"
#include "model/v3_update.h"

namespace GGauge {

// The tick colour presets shared by the round and the linear tick marks: the major-tick table when
// ticks.minorTicks is 0, else the minor-tick one. Every preset sets the border width to 0.1;
// major preset 4 also sets the style majorPreset4Style. Numbers outside 0-7 change nothing.
void ApplyTickPreset(IV3Update& look, const TickHelper& ticks, int preset, int majorPreset4Style);

class GMemberScalesRound : public IMbV3Update {
 public:
  GMemberScalesRound();
  GMemberScalesRound(const GMemberScalesRound& other) = default;
  ~GMemberScalesRound() override = default;

  GMemberScalesRound* Clone() const override { return new GMemberScalesRound(*this); }
  // The appearance-member record, the tick record, width, length, radius, placement, showFirst,
  // showLast.
  void Serialize(ByteStream& stream) override;
  void Draw(Gdiplus::Graphics& graphics) override;
  int GetColorPresetCount() override { return 8; }
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 15; }

  // The mark shape of a style, width x length units at (0, 0); null without a parent layer.
  std::unique_ptr<Draw3::GShape> CreateTickShape(int shapeStyle);
  // The circular mark painter with the tick angles; null without a parent layer.
  virtual std::unique_ptr<Draw3::GPaintCircular> CreateTickPainter();

  double width = 3.5;   // percent units
  double length = 9.0;  // radial extent, percent units
  double radius = 50.0;
  int32_t placement = 0;  // 0 inside the circle, 1 centred on it, 2 outside
  TickHelper ticks;       // count (not drawn), minorTicks (draw the minor ticks), minorCount
  int32_t showFirst = 1;
  int32_t showLast = 1;

 protected:
  // The painter over the circle of radius units about the layer's centre with the values.
  std::unique_ptr<Draw3::GPaintCircular> PainterWith(std::vector<double> values);
  // The pixels of the marks' arc for the sweep that the canvas can show (0 without a layer).
  double ArcPixels(double sweep) const;
};

// Major ticks only, with a division count of its own and optionally its own arc.
class GMbAdvTickMarks : public GMemberScalesRound {
 public:
  GMbAdvTickMarks();
  GMbAdvTickMarks(const GMbAdvTickMarks& other) = default;

  GMbAdvTickMarks* Clone() const override { return new GMbAdvTickMarks(*this); }
  // The round tick record, then divisions, useCustomAngle, arcStart, arcSweep.
  void Serialize(ByteStream& stream) override;
  std::unique_ptr<Draw3::GPaintCircular> CreateTickPainter() override;

  int32_t divisions = 6;  // values below 1 count as 1
  int32_t useCustomAngle = 0;
  double arcStart = 0.0;
  double arcSweep = 360.0;
};

}  // namespace GGauge
