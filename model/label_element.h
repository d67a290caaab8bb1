#pragma once
// The label element: one line of text anchored at a point of its layer's logical box, in a chosen
// font, colour, size and angle.
#include <string>

#include "model/appearance.h"
#include "model/member.h"

namespace GGauge {

class GMemberLabel : public GMember {
 public:
  GMemberLabel();
  GMemberLabel(const GMemberLabel& other) = default;
  ~GMemberLabel() override = default;

  GMemberLabel* Clone() const override { return new GMemberLabel(*this); }
  // The member record, the font record, text, x, y, angle (read only from version 2 on).
  void Serialize(ByteStream& stream) override;
  // The text centred on (x, y) of the layer's logical box (a plot's plot area), turned by angle
  // about that point.
  void Draw(Gdiplus::Graphics& graphics) override;
  int GetColorPresetCount() override { return 1; }
  void ApplyColorPreset(int /*preset*/) override {}
  int GetStyleCount() override { return 1; }

  std::wstring text = L"Label";
  double x = 50;  // anchor in the 100 x 100 logical box
  double y = 50;
  FontHelper font;
  double angle = 0;  // degrees, clockwise on screen
};

}  // namespace GGauge
