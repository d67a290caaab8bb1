/*
 * Builds five gauges whose scales cover part of a circle, by filling a Recipe with layers and
 * elements from front to back, so needles precede ticks and bands, and bodies or frames come last.
 * AddLayer opens a layer from one line of numbers, and Ticks, AddBand and the hub and frame
 * helpers then add to whichever layer is open. Angles grow clockwise with 180 at the top, so a
 * sweep of 90 to 270 is the upper half. Bands are placed in percent of the sweep, not in scale
 * values. CLibFanGauge_4 alone looks at the variant, which picks its colour scheme.
 */
#include "templates/fan_gauges.h"

#include <array>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/element_readouts.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/recipe.h"
#include "templates/recipe_blocks.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

using Gdiplus::ARGB;

// A layer line: rect and angles, then the range where given (span 0 = not written), then the
// divisions where given (0 = not written).
struct LayerLine {
  // Filled by position, so the order of these fields is part of each call. To give divisions
  // without a range, pass 0, 0 before them, as in {3, 22, 94, 94, 90, 180, 0, 0, 11}.
  float x, y, w, h;
  double start, sweep;
  double minimum = 0, span = 0;
  int divisions = 0;
};

// The lambda holds a reference to a line that is usually a temporary of the caller, so it relies
// on r.Layer running it before returning.
void AddLayer(Recipe& r, const LayerLine& s) {
  r.Layer([&](GGroupLayer& l) {
    Rect(l, s.x, s.y, s.w, s.h);
    l.startAngle = s.start;
    l.sweepAngle = s.sweep;
    // The span decides for both values: a minimum given with a span of 0 is dropped and the layer
    // keeps its own range.
    if (s.span != 0) {
      l.minimum = s.minimum;
      l.span = s.span;
    }
    if (s.divisions) l.divisions = s.divisions;
  });
}

// Round ticks of style 0 with a light border on a solid fill: minorCount 0 = major ticks.
void Ticks(Recipe& r, double width, double length, double radius, int placement, int minorCount, ARGB borderColor,
           ARGB c1, ARGB c2) {
  RoundTicks(r, 0, {5, 0.1f, borderColor}, {0, c1, c2}, width, length, radius, placement, minorCount);
}

// A band of even width over a share of the sweep.
struct Band {
  // Start and span are percentages of the layer's sweep. For fill type 0, a solid fill, c1 is the
  // colour seen, though c2 is still written.
  double start, span;
  int fillType;
  ARGB c1, c2;
};

// The same width is written for both ends, which keeps the band from tapering. The reference
// captures need the setter to run within this call.
void AddBand(Recipe& r, double radius, double width, int placement, int borderType, ARGB borderColor, const Band& b) {
  r.Add<GMbRangeCircularAdom>([&](GMbRangeCircularAdom& e) {
    e.radius = radius;
    Widths(e, width, width);
    e.rangeMode = 1;
    Percent(e, b.start, b.span);
    e.placement = placement;
    Border(e, borderType, 0.1f, borderColor);
    Fill(e, b.fillType, b.c1, b.c2);
  });
}

// The hub of the half-circle gauges, cut off in the design space; its shadow stays off.
void MaskedHub(Recipe& r, double radius, int fillType, ARGB c1, float maskHeight) {
  // The mask is measured in design units, not in the layer's. A layer at 22 with height 94 has its
  // centre at y 69, so a mask height of 77.6 keeps the hub down to 8.6 below its centre. Moving
  // the layer means moving the mask height too.
  r.Add<GMemberCap>([=](GMemberCap& e) {
    Style(e, 0);
    e.radius = radius;
    Border(e, 4, 0.1f, 0x3C000000);
    Fill(e, fillType, c1, 0xFF000000);
    Mask(e, 0, 0, 100, maskHeight);
    // Just the offsets are written here; the switch that enables the shadow is left as it was.
    e.shadow.dx = 0.6f;
    e.shadow.dy = 0.6f;
  });
}

void SemiCircularFrame(Recipe& r, int fillType, ARGB f1, ARGB f2, ARGB r1, ARGB r2, double rimWidth) {
  Frame<GMemberFrameSemiCircular>(r, 2, {5, 0.1f, 0xFF777777}, {fillType, f1, f2}, {5, r1, r2}, rimWidth);
}

}  // namespace

std::unique_ptr<GDataRoot> CLibFanGauge_1::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // The circle's centre is at 50, 135, below the design space, which is why a 48-degree sweep
  // gives a shallow arc. It runs from 156 to 204, evenly about the top, and seven positions over 0
  // to 60 put a label at every 10.
  AddLayer(r, {-30, 55, 160, 160, 156, 48, 0, 60, 7});
  r.Add<GMemberMarkerRound>([](GMemberMarkerRound& e) {
    Style(e, 10);
    WLR(e, 4, 9, 58);
    Border(e, 4, 0.1f, 0x40000000);
    Fill(e, 5, 0xFFFFFFFF, 0xFF2873FF);
  });
  // Two entries span the sweep: an empty one at the start and MAX at the end. The number scale
  // below hides its last label, so MAX stands where 60 would be.
  r.Add<GMbAdvTickLabels>([](GMbAdvTickLabels& e) {
    e.labels = L",MAX";
    e.style = 2;
    e.radius = 63;
    e.placement = 2;
    Font(e, 0xFFFF0000, 2.2, 1);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 62.3;
    e.placement = 2;
    e.textStyle = 2;
    e.showLast = 0;
    Font(e, 0xFF000000, 3, 1);
  });
  Ticks(r, 0.1, 2, 58, 2, 8, 0xB47A7A7A, 0xFF000000, 0xFFF3F3F3);
  Ticks(r, 0.1, 4, 58, 2, 0, 0xFF7A7A7A, 0xFF000000, 0xFF7DA8DC);
  // Marks the top of the range: 83 percent of 60 is 49.8, so the band begins at about 50 and runs
  // to the end.
  AddBand(r, 58, 2, 2, 5, 0xFF2D2D2D, {83, 17, 0, 0xFFFF9E9E, 0xFFD7D7D7});
  Ticks(r, 0.1, 2.6, 46, 2, 0, 0xFF7A7A7A, 0xFF000000, 0xFF7DA8DC);
  // The fan-shaped body: five bands over the whole arc.
  AddLayer(r, {-30, 60, 160, 160, 155, 50});
  AddBand(r, 54.2, 4, 2, 5, 0x82000000, {0, 100, 7, 0xFF8C8C8C, 0xFFD7D7D7});
  AddBand(r, 57, 2, 2, 4, 0xFF2D2D2D, {0, 100, 0, 0xFF696969, 0xFFD7D7D7});
  AddBand(r, 53.8, 2, 2, 5, 0xFF2D2D2D, {0, 100, 0, 0xFF919191, 0xFFD7D7D7});
  AddBand(r, 49, 4, 2, 5, 0xFF2D2D2D, {0, 100, 0, 0xFFAAAAAA, 0xFFD7D7D7});
  AddBand(r, 49, 20, 2, 4, 0xFF8C8C8C, {0, 100, 0, 0xFFCDCDCD, 0xFFD7D7D7});
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibFanGauge_2::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  AddLayer(r, {3, 22, 94, 88, 90, 180, 0, 0, 6});
  Caption(r, L"SPORT", {0xFFFFFFFF, 7}, 50, 52);
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 0);
    e.radius = 13;
    Border(e, 4, 0.1f, 0xFF969696);
    Fill(e, 0, 0xFF000000, 0xFFAAADAE);
    Shadow(e, 0.6f, 0.6f);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 0);
    WLR(e, 8, 35, 35);
    Border(e, 5, 0.1f, 0xFF0A4D97);
    Fill(e, 1, 0xFFED5300, 0xFFFF2B00);
    Shadow(e, 0.5f, 0.5f);
  });
  RoundTickLabels(r, {0xFF000000, 5}, 34, 0, 0);
  Ticks(r, 0.3, 5, 44, 0, 3, 0xFF848484, 0xFF000000, 0xFFF3F3F3);
  Ticks(r, 0.5, 10, 45, 0, 0, 0xFF848484, 0xFF000000, 0xFF7DA8DC);
  Ticks(r, 1, 3, 48, 0, 0, 0xFF848484, 0xFFFFFFFF, 0xFF7DA8DC);
  // The three bands meet at 30 and 60 percent and end at 100. The solid yellow in the middle is
  // also the first colour of both neighbours. When one limit moves, the next band's start has to
  // move with it.
  for (const Band& b : {Band{0, 30, 3, 0xFFFFFF00, 0xFF00FF00}, Band{30, 30, 0, 0xFFFFFF00, 0xFF00FF00},
                        Band{60, 40, 3, 0xFFFFFF00, 0xFFFF0000}})
    AddBand(r, 45, 3, 0, 5, 0xA07D7D7D, b);
  Frame(r, 24, {4, 0.1f, 0xFF777777}, {3, 0xFFFFFFFF, 0xFFC3C3C3}, {8, 0xFF5F5F5F, 0xFF000000}, 5);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibFanGauge_3::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  AddLayer(r, {3, 22, 94, 94, 90, 180, 0, 0, 11});
  // Has to come straight after the half-circle layer, because the mask height 77.6 is worked out
  // for that layer's centre.
  MaskedHub(r, 18, 3, 0xFF282828, 77.6f);
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    WLR(e, 5, 42, 42);
    Border(e, 4, 0.1f, 0x40000000);
    Fill(e, 1, 0xFF3C3C3C, 0xFF000000);
    Shadow(e, 1, 1, 0x3C000000);
  });
  RoundTickLabels(r, {0xFFFFFFFF, 4}, 40, 0, 0);
  Ticks(r, 0.3, 2, 47, 0, 3, 0xFF848484, 0xFFFFFFFF, 0xFFF3F3F3);
  Ticks(r, 0.3, 3, 47, 0, 0, 0xFF848484, 0xFFFFFFFF, 0xFF7DA8DC);
  for (const Band& b : {Band{0, 30, 0, 0xFF538418, 0xFF00FF00}, Band{30, 30, 0, 0xFFB6A150, 0xFF00FF00},
                        Band{60, 40, 0, 0xFF960D11, 0xFFFF0000}})
    AddBand(r, 47, 8, 0, 5, 0xA07D7D7D, b);
  SemiCircularFrame(r, 3, 0xFF141414, 0xFF737373, 0xFF000000, 0xFF373737, 3);
  return r.Finish();
}

namespace {

// The colours of a CLibFanGauge_4 scheme; variant 1 shares variant 0's but for the bands.
struct Fan4Scheme {
  // The ink colours the numbers and both sets of ticks. The array has room for three bands and
  // bandCount says how many are real; a scheme with two leaves the third zeroed, and the count
  // keeps it from being drawn.
  int capFillType;
  ARGB cap, needle, ink;
  std::array<Band, 3> bands;
  size_t bandCount;
  ARGB face1, face2, rim1, rim2;
};

constexpr std::array<Fan4Scheme, 2> kFan4 = {{
    {0, 0xFF32465F, 0xFFFF6400, 0xFF32465F,
     {{{0, 30, 3, 0x00FFFFFF, 0xFFFF8C14}, {30, 30, 1, 0x00FFFFFF, 0xFF14DCFF}, {60, 40, 0, 0xFF14DCFF, 0xFFB6A150}}},
     3, 0xFFFFFFFF, 0xFFE6F0FF, 0xFFD2DCF5, 0xFF324655},
    {0, 0xFF32465F, 0xFFFF6400, 0xFF32465F,
     {{{0, 50, 3, 0xFFFFFFFF, 0xFF005A00}, {50, 50, 3, 0xFFFFFFFF, 0xFF8A0000}}},
     2, 0xFFFFFFFF, 0xFFE6F0FF, 0xFFD2DCF5, 0xFF324655},
}};

// Variant 2 and every variant outside the table.
constexpr Fan4Scheme kFan4Dark = {
    3, 0xFF282828, 0xFF000000, 0xFFFFFFFF,
    {{{0, 30, 3, 0xFFB6A150, 0xFF538418}, {30, 30, 1, 0xFFB6A150, 0xFF960D11}, {60, 40, 0, 0xFF960D11, 0xFFB6A150}}},
    3, 0xFF141414, 0xFF737373, 0xFF000000, 0xFF373737};

}  // namespace

std::unique_ptr<GDataRoot> CLibFanGauge_4::Build(int width, int height, int variant) {
  // Row gives null for an index outside the table, and the dark scheme then steps in, so s refers
  // to a complete scheme for any variant. Adding a third row to kFan4 would take variant 2 away
  // from the dark one.
  const Fan4Scheme* row = Row(kFan4, variant);
  const Fan4Scheme& s = row ? *row : kFan4Dark;
  Recipe r(width, height);
  AddLayer(r, {3, 22, 94, 94, 90, 180, 0, 0, 6});
  MaskedHub(r, 18, s.capFillType, s.cap, 78.5f);
  r.Add<GMemberNeedleRound>([&](GMemberNeedleRound& e) {
    Style(e, 0);
    WLR(e, 8, 45, 45);
    Border(e, 4, 0.1f, 0x40000000);
    Fill(e, 0, s.needle, 0xFF000000);
    Shadow(e, 1, 1, 0x3C000000);
  });
  RoundTickLabels(r, {s.ink, 5}, 33, 0, 0);
  Ticks(r, 0.3, 5, 47, 0, 4, 0xFF848484, s.ink, 0xFFF3F3F3);
  Ticks(r, 0.3, 10, 47, 0, 0, 0xFF848484, s.ink, 0xFF7DA8DC);
  for (size_t i = 0; i < s.bandCount; ++i) AddBand(r, 47, 5, 0, 5, 0xA07D7D7D, s.bands[i]);
  SemiCircularFrame(r, 3, s.face1, s.face2, s.rim1, s.rim2, 2);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibFanGauge_5::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  AddLayer(r, {9, 30, 9, 17, 90, 180, 0, 0, 11});
  r.Add<GMbImage>([](GMbImage& e) { Picture(e, 190); });
  // A small layer for the read-out and its unit. Label positions are relative to the layer, so the
  // caption's x of 125 lies past the right edge, at 37 + 1.25 * 16 = 57 in design units.
  AddLayer(r, {37, 44, 16, 15, 90, 180, 0, 0, 11});
  r.Add<GMbNumericalLed>([](GMbNumericalLed& e) {
    e.style = 22;
    e.digits = 2;
    e.decimals = 0;
    e.digitColor = 0xFFFFFFFF;
  });
  Caption(r, L"%", {0xFFFFFFFF, 68, 1}, 125, 50);
  // The dial itself runs from 120 to 240 degrees, evenly about the top. Six positions over 0 to
  // 100 put a major tick at every 20.
  AddLayer(r, {15, 31.7f, 70, 70, 120, 120, 0, 100, 6});
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 0);
    e.radius = 6;
    Border(e, 4, 0.1f, 0x3C000000);
    Fill(e, 0, 0xFFF07800, 0xFF000000);
    e.shadow.dx = 0.6f;
    e.shadow.dy = 0.6f;
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 0);
    WLR(e, 4, 50, 50);
    Border(e, 4, 0.1f, 0x40000000);
    Fill(e, 0, 0xFFF07800, 0xFF000000);
    Shadow(e, 0.2f, 1, 0x80808080);
  });
  Ticks(r, 1, 2, 44, 2, 3, 0xFF848484, 0xFFFFFFFF, 0xFFF3F3F3);
  Ticks(r, 1, 5, 44, 2, 0, 0xFF848484, 0xFFFFFFFF, 0xFF7DA8DC);
  // Listed out of order, but 0 to 20, 20 to 60 and 60 to 100 percent cover the sweep without gap
  // or overlap. The joints fall on major ticks, at 144 and 192 degrees.
  for (const Band& b : {Band{0, 20, 0, 0xFF960D11, 0xFFFF0000}, Band{60, 40, 0, 0xFF000073, 0xFF00FF00},
                        Band{20, 40, 0, 0xFFFFFFFF, 0xFF00FF00}})
    AddBand(r, 40, 4, 1, 5, 0xA07D7D7D, b);
  // The frame gets a layer of its own because its rect is wide and flat, 96 by 50, while the dial
  // needs a square one; the angles match the dial's.
  AddLayer(r, {2, 25, 96, 50, 120, 120, 0, 100, 6});
  Frame(r, 8, {4, 0.1f, 0xB4000000}, {0, 0xFF2D2D2D, 0xFF000000}, {7, 0xFF000000, 0xFFD2D2D2}, 2);
  return r.Finish();
}

namespace Templates {

// The 3 for CLibFanGauge_4 is the two rows of kFan4 plus the dark scheme. A new scheme needs this
// count raised as well.
void AddFanGauges(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLibFanGauge_1", L"Circular Gauge", 1, Make<CLibFanGauge_1>},
      {"CLibFanGauge_2", L"Circular Gauge", 1, Make<CLibFanGauge_2>},
      {"CLibFanGauge_3", L"Circular Gauge", 1, Make<CLibFanGauge_3>},
      {"CLibFanGauge_4", L"Circular Gauge", 3, Make<CLibFanGauge_4>},
      {"CLibFanGauge_5", L"Circular Gauge", 1, Make<CLibFanGauge_5>},
  });
}

}  // namespace Templates
