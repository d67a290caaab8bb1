/*
 * Builds circular gauges in their own colours; the Build inherited from the colour-mode base runs
 * BuildPlain and then recolours the finished tree. Short helpers add one dial piece to the layer
 * opened last, and BlueScale stacks them from cap to scale line. A layer's rectangle fixes the
 * circle its elements lie on, so a scale and a bezel with different centres need separate layers.
 * Angles run clockwise with 180 at the top.
 */
#include "templates/color_mode_circular.h"

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/color_mode_pieces.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

constexpr Gdiplus::ARGB kPaleBlue = 0xFFCADAFF;    // tick shade of the main scales
constexpr Gdiplus::ARGB kBlueLine = 0xFF6495ED;    // main scale line
constexpr Gdiplus::ARGB kPaleYellow = 0xFFFFEFC8;  // tick shade of the second scale
constexpr Gdiplus::ARGB kYellowLine = 0xFFFFEF00;  // second scale line

void LayerAt(Recipe& r, float x, float y, float w, float h) {
  r.Layer([=](GGroupLayer& l) { Rect(l, x, y, w, h); });
}
void LayerAt(Recipe& r, float x, float y, float w, float h, double start, double sweep, int divisions = 0) {
  r.Layer([=](GGroupLayer& l) {
    Rect(l, x, y, w, h);
    l.startAngle = start;
    l.sweepAngle = sweep;
    // Zero means the caller named no count, so the layer keeps its own.
    if (divisions) l.divisions = divisions;
  });
}

// The recurring dial pieces; radius overrides (the quarter dial's 41.5) are written after them.
GMemberCap& C(Recipe& r, double radius) {
  return r.Add<GMemberCap>([=](GMemberCap& e) {
    e.radius = radius;
    Preset(e, 0);
    // Follows Preset so that these two greys stand whatever the preset wrote.
    Fill(e, 5, 0xFFC4C4C4, 0xFF7F7F7F);
  });
}
void P(Recipe& r, double width, double length, double radius) {
  r.Add<GMemberNeedleRound>([=](GMemberNeedleRound& e) {
    e.width = width;
    e.length = length;
    e.radius = radius;
  });
}
void L(Recipe& r, int divisions) {
  r.Add<GMemberScalesTextRound>([=](GMemberScalesTextRound& e) {
    e.radius = 37;
    e.placement = 1;
    e.divisions = divisions;
    Font(e, 0xFFC8C8C8, 7);
  });
}
// Minor ticks, at the same radius of 40 as M and S so that ticks and scale line meet. The returned
// element lets a caller move them, but then the other two must move as well.
GMemberScalesRound& m(Recipe& r, Gdiplus::ARGB shade) {
  return r.Add<GMemberScalesRound>([=](GMemberScalesRound& e) {
    e.width = 1.5;
    e.length = 4;
    e.radius = 40;
    e.placement = 1;
    MinorTicks(e, 3);
    Fill(e, 5, 0xFFFFFFFF, shade);
  });
}
GMemberScalesRound& M(Recipe& r, Gdiplus::ARGB shade) {
  return r.Add<GMemberScalesRound>([=](GMemberScalesRound& e) {
    e.width = 3;
    e.length = 6;
    e.radius = 40;
    e.placement = 1;
    MajorTicks(e);
    Fill(e, 5, 0xFFFFFFFF, shade);
  });
}
// Equal widths at both ends and no border turn the range band into a thin, even line.
GMemberRangeRound& S(Recipe& r, Gdiplus::ARGB line) {
  return r.Add<GMemberRangeRound>([=](GMemberRangeRound& e) {
    Widths(e, 2, 2);
    e.radius = 40;
    e.border.width = 0;
    e.fill.type = 0;
    e.fill.color1 = line;
  });
}
// Serves the round and the semicircular frame alike. It writes colours and the rim width but no
// fill or rim type.
template <typename Frame>
void BezelFields(Frame& e) {
  e.fill.color1 = 0xFF101010;
  e.fill.color2 = 0xFF545454;
  e.rim.color1 = 0xFF666666;
  e.rim.color2 = 0xFFE2E2E2;
  RimWidth(e, 3);
}
void B(Recipe& r, int style) {
  r.Add<GMemberFrameRound>([=](GMemberFrameRound& e) {
    Style(e, style);
    BezelFields(e);
  });
}

// Cap, pointer, labels, ticks and scale line of a blue scale: the common stack of these dials.
void BlueScale(Recipe& r, int labelDivisions) {
  C(r, 6);
  P(r, 6, 40, 40);
  L(r, labelDivisions);
  m(r, kPaleBlue);
  M(r, kPaleBlue);
  S(r, kBlueLine);
}

}  // namespace

std::unique_ptr<GDataRoot> CLibraryCircular_Circular::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  LayerAt(r, 3, 3, 94, 94);
  r.Add<GMemberCap>([](GMemberCap& e) {
    e.radius = 6;
    Preset(e, 0);
  });
  P(r, 7, 38, 37);
  // Covers the last 30 percent of the scale, from 70 to 100, and widens from 5 to 10 along the
  // way.
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Widths(e, 5, 10);
    Percent(e, 70, 30);
    e.radius = 25;
    Border(e, 5, 0.1f, 0xA07D7D7D);
    Fill(e, 3, 0xFFFFFFFF, 0xFF32FF32);
  });
  WhiteDialScale(r);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibraryCircular_Circular2::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // The scale circle is centred at (50, 75), since -20 + 140 / 2 = 50 and 5 + 140 / 2 = 75, while
  // the bezel is centred at (50, 50). The arc from 155 to 205 is therefore a flat bow around the
  // top.
  LayerAt(r, -20, 5, 140, 140, 155, 50, 3);
  BlueScale(r, 2);
  LayerAt(r, 3, 3, 94, 94, 90, 180);
  B(r, 2);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibraryCircular_CircularDoubleScales::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // Both pointers go in before either scale, so the two dials, which share the centre (50, 50),
  // are opened twice instead of being built one after the other.
  LayerAt(r, 18, 18, 64, 64);
  C(r, 8);
  P(r, 8, 40, 40);
  LayerAt(r, 3, 3, 94, 94);
  C(r, 8);
  P(r, 8, 40, 40);
  LayerAt(r, 18, 18, 64, 64);
  m(r, kPaleYellow);
  M(r, kPaleYellow);
  S(r, kYellowLine);
  LayerAt(r, 3, 3, 94, 94);
  L(r, 10);
  m(r, kPaleBlue);
  M(r, kPaleBlue);
  S(r, kBlueLine);
  B(r, 2);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibraryCircular_CircularDoubleScales2::BuildPlain(int width, int height,
                                                                             int /*variant*/) {
  Recipe r(width, height);
  // The smaller dial sweeps from 350 to 440, which is 80 again: the quarter left open by the main
  // scale from 80 to 350.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 12, 32, 60, 60);
    l.startAngle = 350;
    l.sweepAngle = 90;
    l.minimum = 0;
    l.span = 30;
  });
  C(r, 8);
  P(r, 8, 40, 40);
  LayerAt(r, 3, 3, 94, 94, 80, 270);
  C(r, 8);
  P(r, 8, 40, 40);
  // Repeats the angles and the 0 to 30 range of the first layer; if the two differed, the pointer
  // would no longer match its ticks.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 12, 32, 60, 60);
    l.startAngle = 350;
    l.sweepAngle = 90;
    l.divisions = 4;
    l.minimum = 0;
    l.span = 30;
  });
  L(r, 3);
  m(r, kPaleYellow);
  M(r, kPaleYellow);
  S(r, kYellowLine);
  LayerAt(r, 3, 3, 94, 94, 80, 270);
  L(r, 10);
  m(r, kPaleBlue);
  M(r, kPaleBlue);
  S(r, kBlueLine);
  B(r, 2);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibraryCircular_CircularDoubleScales3::BuildPlain(int width, int height,
                                                                             int /*variant*/) {
  Recipe r(width, height);
  // Two complete gauges, the small one first. Its scale is centred at (10.5, 65.5), left of its
  // bezel's centre at (24.1, 65.5), and bows to the right; the large scale is centred at (58, 72),
  // below its bezel's centre at (58, 48), and bows upwards.
  LayerAt(r, -22, 33, 65, 65, 245, 50, 3);
  BlueScale(r, 2);
  LayerAt(r, 1.6, 43, 45, 45, 90, 180);
  B(r, 2);
  LayerAt(r, -2, 12, 120, 120, 155, 50, 3);
  BlueScale(r, 2);
  LayerAt(r, 18, 8, 80, 80, 90, 180);
  B(r, 2);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibraryCircular_CircularDoubleScales5::BuildPlain(int width, int height,
                                                                             int /*variant*/) {
  Recipe r(width, height);
  LayerAt(r, 3, 3, 94, 94, 170, 150, 6);
  BlueScale(r, 2);
  // The two arcs sweep 150 degrees each on one circle, 170 to 320 and 350 to 140, with 30 degrees
  // between them at both ends. A marker takes the place of cap and pointer here.
  LayerAt(r, 3, 3, 94, 94, 350, 150, 6);
  r.Add<GMemberMarkerRound>([](GMemberMarkerRound& e) {
    e.radius = 40;
    e.length = 6;
    e.width = 6;
    Style(e, 2);
  });
  L(r, 2);
  m(r, kPaleBlue);
  M(r, kPaleBlue);
  S(r, kYellowLine);
  B(r, 9);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibraryCircular_QuarterCircular::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // Centred at (22.5, 77.5), the quarter from 180 to 270 runs from the top to the right-hand side.
  LayerAt(r, -50, 5, 145, 145, 180, 90, 5);
  C(r, 4.5);
  r.Add<GMemberMarkerRound>([](GMemberMarkerRound& e) {
    e.radius = 43.5;
    e.length = 4;
    e.width = 3;
    Style(e, 0);
  });
  P(r, 6, 37, 37);
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 36.5;
    e.placement = 0;
    e.textStyle = 0;
    e.divisions = 5;
    Font(e, 0xFFC8C8C8, 7);
  });
  // Ticks and line move out from 40 to 41.5 together, after the helpers have written 40, or they
  // would come apart.
  m(r, kPaleBlue).radius = 41.5;
  M(r, kPaleBlue).radius = 41.5;
  S(r, kBlueLine).radius = 41.5;
  LayerAt(r, 3, 3, 94, 94, 90, 180);
  B(r, 9);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibCircular_Semi::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // Frame and scale share this layer, so both take the half circle from 90 to 270 centred at (50,
  // 68).
  LayerAt(r, 3, 21, 94, 94, 90, 180, 6);
  BlueScale(r, 5);
  r.Add<GMemberFrameSemiCircular>([](GMemberFrameSemiCircular& e) {
    BezelFields(e);
    Style(e, 2);
  });
  return r.Finish();
}

namespace Templates {

void AddColorModeCircular(std::vector<TemplateInfo>& list) {
  // The two entries with 14 derive from CLibBaseTAddOne, where variant 0 keeps the plain colours
  // and the 13 modes move up by one; the others have one variant for each of 13 modes.
  list.insert(list.end(), {
      {"CLibraryCircular_Circular", L"Circular Gauge", 13, Make<CLibraryCircular_Circular>},
      {"CLibraryCircular_Circular2", L"Circular Gauge", 13, Make<CLibraryCircular_Circular2>},
      {"CLibraryCircular_CircularDoubleScales", L"Circular Gauge", 14, Make<CLibraryCircular_CircularDoubleScales>},
      {"CLibraryCircular_CircularDoubleScales2", L"Circular Gauge", 14,
       Make<CLibraryCircular_CircularDoubleScales2>},
      {"CLibraryCircular_CircularDoubleScales3", L"Circular Gauge", 13,
       Make<CLibraryCircular_CircularDoubleScales3>},
      {"CLibraryCircular_CircularDoubleScales5", L"Circular Gauge", 13,
       Make<CLibraryCircular_CircularDoubleScales5>},
      {"CLibraryCircular_QuarterCircular", L"Circular Gauge", 13, Make<CLibraryCircular_QuarterCircular>},
      {"CLibCircular_Semi", L"Circular Gauge", 13, Make<CLibCircular_Semi>},
  });
}

}  // namespace Templates
