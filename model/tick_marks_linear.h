#pragma once
// Tick marks of a straight scale: the linear marker turned into a row of marks at the division
// points of its layer (or between them), left to right or bottom to top by the layer's orientation.
#include <memory>

#include "draw/mark_painters.h"
#include "model/appearance.h"
#include "model/element_pointers_linear.h"

namespace GGauge {

class GMemberScalesLine : public GMemberNeedleMarkerLine {
 public:
  GMemberScalesLine();
  GMemberScalesLine(const GMemberScalesLine& other) = default;
  ~GMemberScalesLine() override = default;

  GMemberScalesLine* Clone() const override { return new GMemberScalesLine(*this); }
  // The linear marker's record, the tick record, showFirst, showLast.
  void Serialize(ByteStream& stream) override;
  // Ticks are not hit.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override { return nullptr; }
  int GetColorPresetCount() override { return 8; }
  // The tick tables; major preset 4 sets style 0.
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 15; }
  // The linear mark painter at every tick position (0 at the start of the line, 360 at its end);
  // the shadow pass moves the rectangle by the shadow offset. Null without a parent layer.
  std::unique_ptr<Draw3::GPaintCircular> CreateMarkPainter(bool forShadow) override;

  TickHelper ticks;
  int32_t showFirst = 1;
  int32_t showLast = 1;
};

}  // namespace GGauge
