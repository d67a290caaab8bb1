#pragma once
// The state indicator: a signal lamp with a list of states, each with a lamp style and two
// colours; the value is the index of the state shown.
#include <vector>

#include "draw/position.h"
#include "model/member.h"
#include "platform/gdiplus/types.h"

namespace GGauge {

class GMbIndicatorState : public GMember {
 public:
  GMbIndicatorState();
  GMbIndicatorState(const GMbIndicatorState& other) = default;
  ~GMbIndicatorState() override = default;

  GMbIndicatorState* Clone() const override { return new GMbIndicatorState(*this); }
  // The member record, rect, the state count and (style, colour 1, colour 2) of each state,
  // state, fitLayer. Reading replaces the lists.
  void Serialize(ByteStream& stream) override;
  // The lamp of the current state; nothing when the state is outside the lists.
  void Draw(Gdiplus::Graphics& graphics) override;
  // The state, truncated toward zero.
  void SetValue(double x) override;
  double GetValue() override { return double(state); }
  void SetState(int index) override { state = index; }
  int GetState() override { return state; }
  // 0, the last index (0 without states), the state.
  void GetStateRange(int* first, int* last, int* current) override;
  int GetColorPresetCount() override { return 16; }
  // Presets 0-15 rebuild the lists (lamp style preset / 4; green, red or yellow with grey, or
  // grey alone); any other preset leaves them empty. The state index stays.
  void ApplyColorPreset(int preset) override;
  // Against the state indexes instead of the layer's range.
  int InRange(double x, double* nearest) override;
  // Jumps to the target state.
  int StepToward(double target, double* applied) override;

  int StateCount() const { return int(lampStyles.size()); }

  Draw3::Position rect;  // logical box of the lamp when fitLayer is 0
  std::vector<int32_t> lampStyles;
  std::vector<Gdiplus::ARGB> colors1;
  std::vector<Gdiplus::ARGB> colors2;
  int32_t state = 0;
  int32_t fitLayer = 1;  // nonzero: the lamp fills the layer's rectangle
};

}  // namespace GGauge
