#pragma once
// Pieces the analogue and digital panel meters share, in their recipes' notation: plain layers,
// captions, frames and signal lamps.
#include <optional>

#include "model/element_state_lamp.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "templates/recipe.h"

namespace Templates {

struct Bd {  // border t / w / c
  int type;
  float width;
  Gdiplus::ARGB color;
};
struct Fl {  // fill or rim t / c1 / c2
  int type;
  Gdiplus::ARGB c1, c2;
};

// A layer with only its rectangle.
inline void Plain(Recipe& r, float x, float y, float w, float h) {
  r.Layer([=](GGauge::GGroupLayer& l) { Rect(l, x, y, w, h); });
}

// A caption; a bold that is false is not written, an angle only where the recipe names one.
inline void Label(Recipe& r, const wchar_t* text, Gdiplus::ARGB color, double size, bool bold, double x, double y,
                  std::optional<double> angle = {}) {
  r.Add<GGauge::GMemberLabel>([&](GGauge::GMemberLabel& e) {
    e.text = text;
    if (bold)
      Font(e, color, size, 1);
    else
      Font(e, color, size);
    At(e, x, y);
    if (angle) e.angle = *angle;
  });
}

// A face or window frame; a null fill is not written and keeps the constructor's.
inline void Frame(Recipe& r, int style, Bd border, const Fl* fill, Fl rim, double rimWidth) {
  r.Add<GGauge::GMemberFrameRound>([&](GGauge::GMemberFrameRound& e) {
    Style(e, style);
    Border(e, border.type, border.width, border.color);
    if (fill) Fill(e, fill->type, fill->c1, fill->c2);
    Rim(e, rim.type, rim.c1, rim.c2);
    RimWidth(e, rimWidth);
  });
}
inline void Frame(Recipe& r, int style, Bd border, Fl fill, Fl rim, double rimWidth) {
  Frame(r, style, border, &fill, rim, rimWidth);
}

// preset 9 a red signal lamp, preset 8 a green one.
inline void Lamp(Recipe& r, int preset) {
  r.Add<GGauge::GMbIndicatorState>([=](GGauge::GMbIndicatorState& e) { Preset(e, preset); });
}

}  // namespace Templates
