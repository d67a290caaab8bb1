/*
 * Copies a preset row into an element's outline and fill; the outline's width comes from the
 * caller.
 */
#include "model/color_preset.h"

namespace GGauge {

void ApplyPresetColors(const ColorPreset& p, BorderHelper& border, FillHelper& fill, float borderWidth) {
  border.type = p.borderType;
  border.width = borderWidth;
  border.color = p.borderColor;
  fill.type = p.fillType;
  fill.color1 = p.color1;
  fill.color2 = p.color2;
}

}  // namespace GGauge
