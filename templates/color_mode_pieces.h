#pragma once
// Pieces the colour-mode linear and read-out templates share: their layer line and the dark
// rectangular bezel R(s, w).
#include "model/frame_styles.h"
#include "templates/recipe.h"

namespace Templates {

// These builders write the default angles, and orientation 2 unless the recipe names another.
inline void ModeLayer(Recipe& r, float x, float y, float w, float h, int divisions, int orientation = 2) {
  r.Layer([=](GGauge::GGroupLayer& l) {
    Rect(l, x, y, w, h);
    l.startAngle = 30;
    l.sweepAngle = 300;
    l.divisions = divisions;
    l.orientation = orientation;
  });
}

// bezel R(s, w): style, rim width, then the rim and fill colours the colour modes replace.
inline void Bezel(Recipe& r, int style, double rimWidth) {
  r.Add<GGauge::GMemberFrameRect>([=](GGauge::GMemberFrameRect& e) {
    Style(e, style);
    RimWidth(e, rimWidth);
    e.rim.color1 = 0xFF666666;
    e.rim.color2 = 0xFFE2E2E2;
    e.fill.color1 = 0xFF101010;
    e.fill.color2 = 0xFF545454;
  });
}

}  // namespace Templates
