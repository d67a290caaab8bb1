#pragma once
// Pieces the colour-mode templates share: the layer line and the dark rectangular bezel R(s, w)
// of the linear and read-out gauges, and the white 0-100 dial of the plain circular gauge and the
// circular combination.
#include "model/frame_styles.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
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

// Labels, minor and major ticks and a thin dark scale line at radius 37, on a white face with a
// translucent blue rim.
inline void WhiteDialScale(Recipe& r) {
  using namespace GGauge;
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 33;
    e.placement = 1;
    e.divisions = 10;
    e.font.size = 7;
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    e.width = 1;
    e.length = 4;
    e.radius = 37;
    e.placement = 1;
    MinorTicks(e, 3);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    e.width = 3;
    e.length = 6;
    e.radius = 37;
    e.placement = 1;
    MajorTicks(e);
  });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Widths(e, 2, 2);
    e.radius = 37;
    e.border.width = 0;
    e.fill.type = 0;
    e.fill.color1 = 0x2D000000;
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    RimWidth(e, 6.5);
    e.fill.color1 = 0xFFFFFFFF;
    e.fill.color2 = 0xFFFFFFFF;
    e.rim.color1 = 0x6483B8FF;
    e.rim.color2 = 0x640051BE;
    Style(e, 3);
  });
}

}  // namespace Templates
