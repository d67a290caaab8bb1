#pragma once
// The outline and fill an element's colour preset sets: the preset tables of needles, pointers,
// caps, columns, tick marks and range bands hold their rows in this form.
#include <cstdint>

#include "model/appearance.h"

namespace GGauge {

struct ColorPreset {
  int32_t borderType;
  Gdiplus::ARGB borderColor;
  int32_t fillType;
  Gdiplus::ARGB color1, color2;
};

// The thin outline most presets give.
inline constexpr float kPresetBorderWidth = 0.1f;

// Sets the outline's type, width and colour and the fill's type and both colours.
void ApplyPresetColors(const ColorPreset& p, BorderHelper& border, FillHelper& fill,
                       float borderWidth = kPresetBorderWidth);

}  // namespace GGauge
