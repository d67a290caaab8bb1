/*
 * Builds five thermometer gauges as layers of drawing elements. Each Build opens a Recipe, adds a
 * layer with its rectangle and scale, then adds the elements that belong to it, so an element has
 * to follow its own layer and precede the next. Small helpers cover the repeated captions, label
 * rows and tick rows. Two scales on one gauge are two layers laid over the same column. Callbacks
 * passed to the Recipe often capture locals by reference and so have to run before the call
 * returns.
 */
#include "templates/thermometers.h"

#include "model/element_cap.h"
#include "model/element_columns.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

// Filled by position in the braces at the call: rectangle, minimum, span, divisions, orientation.
// The span is a length and not the upper end, so -40 and 160 reach 120.
struct LayerSpec {
  float x, y, w, h;
  double minimum, span;
  int divisions, orientation;
};

// Sets no angles; the layers that need startAngle and sweepAngle call r.Layer themselves.
void AddLayer(Recipe& r, const LayerSpec& s) {
  r.Layer([&](GGroupLayer& l) {
    Rect(l, s.x, s.y, s.w, s.h);
    l.minimum = s.minimum;
    l.span = s.span;
    l.divisions = s.divisions;
    l.orientation = s.orientation;
  });
}

// Position is relative to the current layer; a negative y puts the text above it.
void Caption(Recipe& r, const wchar_t* text, double x, double y, Gdiplus::ARGB color, double size, int bold) {
  r.Add<GMemberLabel>([=](GMemberLabel& e) {
    e.text = text;
    At(e, x, y);
    Font(e, color, size, bold);
  });
}

void LineLabels(Recipe& r, double offset, int placement, Gdiplus::ARGB color, double size) {
  r.Add<GMemberScalesTextLine>([=](GMemberScalesTextLine& e) {
    e.offset = offset;
    e.placement = placement;
    Font(e, color, size);
  });
}

// A linear tick element: border and fill, then width, length, offset, placement and the tick kind
// (minorCount 0 draws the major ticks).
void LineTicks(Recipe& r, Gdiplus::ARGB borderColor, Gdiplus::ARGB fill1, Gdiplus::ARGB fill2, double width,
               double length, double offset, int placement, int minorCount) {
  r.Add<GMemberScalesLine>([=](GMemberScalesLine& e) {
    Border(e, 5, 0.1f, borderColor);
    Fill(e, 0, fill1, fill2);
    e.width = width;
    e.length = length;
    e.offset = offset;
    e.placement = placement;
    // One element draws one kind of tick, so a full scale takes two calls, one with 0 and one with
    // a minor count.
    if (minorCount)
      MinorTicks(e, minorCount);
    else
      MajorTicks(e);
  });
}

}  // namespace

std::unique_ptr<GDataRoot> CLibThermometer_110722::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // Both scale layers end at y = 82 (23 + 59 and 22 + 60), and -40 is the same temperature in both
  // units. The Celsius layer runs to 50, which is 122 Fahrenheit, so it starts 1 higher than this
  // one, which stops at 120. Changing one rectangle or range alone makes the scales disagree.
  AddLayer(r, {11, 23, 78, 59, -40, 160, 9, 2});  // Fahrenheit
  LineLabels(r, 20, 2, 0xFF000000, 8);
  LineTicks(r, 0xFFFFFFFF, 0xFF000000, 0xFF8ED343, 0.3, 10, 5, 2, 0);
  LineTicks(r, 0xFFFFFFFF, 0xFF000000, 0xFF8ED343, 0.3, 5, 5, 2, 4);
  AddLayer(r, {11, 22, 78, 60, -40, 90, 10, 2});  // Celsius and the column
  r.Add<GMbNeedleThermometer>([](GMbNeedleThermometer& e) {
    e.w1 = 6;
    e.h1 = 10;
    e.h2 = 3;
    e.w2 = 12;
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 5, 0xFFFFFFFF, 0xFFFF0000);
    Background(e, 0, 0xFFFFF0F0, 0xFF9F9F9F);
  });
  Caption(r, L"\u00B0F", 35, -15, 0xFF000000, 12, 0);
  Caption(r, L"\u00B0C", 65, -15, 0xFF000000, 12, 0);
  // Offset and placement mirror the Fahrenheit row, 20 with 2 against -20 with 0, which keeps the
  // two scales on opposite sides of the column.
  LineLabels(r, -20, 0, 0xFF000000, 8);
  LineTicks(r, 0xFFFFFFFF, 0xFF000000, 0xFF8ED343, 0.3, 10, -5, 0, 0);
  LineTicks(r, 0xFFFFFFFF, 0xFF000000, 0xFF8ED343, 0.3, 5, -5, 0, 4);
  struct Band {
    double start, span;
    Gdiplus::ARGB c1, c2;
  };
  // The first band starts at 44.5 percent, which on the -40 to 50 scale is 0.05 degrees, just
  // about freezing. The second ends at 50 percent, so the two overlap in between and their order
  // decides which colour shows there.
  for (const Band& b : {Band{44.5, 57, 0xFFFFE6E6, 0xFFFF6E6E}, Band{0, 50, 0xFF64B4F0, 0xFFE6E6FF}}) {
    r.Add<GMemberRangeLinearAdom>([&](GMemberRangeLinearAdom& e) {
      Style(e, 4);
      e.rangeMode = 1;
      Percent(e, b.start, b.span);
      e.startWidth = 34;
      e.offset = 0;
      e.placement = 1;
      Border(e, 5, 0.1f, 0xFF262626);
      Fill(e, 1, b.c1, b.c2);
    });
  }
  // The case has opaque fills and covers the whole scale area, so its place as the last layer
  // matters: moving it changes what covers what.
  r.Layer([](GGroupLayer& l) {  // the case
    Rect(l, 25, 3, 50, 94);
    l.startAngle = 30;
    l.sweepAngle = 300;
    l.divisions = 6;
    l.orientation = 2;
  });
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    Style(e, 5);
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 0, 0xFFD7D7D7, 0xFF874400);
    Rim(e, 0, 0xFFD2C8B9, 0xFFFFE4B5);
    RimWidth(e, 1.5);
  });
  return r.Finish();
}

// The thumbnail shows the column at 40.
void CLibThermometer_110722::SetDemoValues(GDataRoot* root) { SetValueAt(root, 2, 1, 40); }

std::unique_ptr<GDataRoot> CLib101029_Thermometer::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // Minimum and span are not set here, so this scale keeps the values a new layer starts with,
  // unlike the layers below.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 12, 12, 76, 76);
    l.divisions = 6;
    l.orientation = 0;
  });
  r.Add<GMemberNeedleBarLine>([](GMemberNeedleBarLine& e) {
    e.width = 3;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 7, 0xFF780000, 0xFFFF0000);
  });
  // Both captions sit at x = 107.7, past the layer's right edge, one for each label row.
  Caption(r, L"F", 107.7, 55, 0xFFFFFFFF, 7, 0);
  Caption(r, L"C", 107.7, 45, 0xFFFFFFFF, 7, 0);
  LineLabels(r, 6, 1, 0xFFFFFFFF, 6);
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 0, 0xFFFFFFFF, 0xFF8CA6D6);
    e.width = 0.2;
    e.length = 3;
    e.offset = 0;
    MinorTicks(e, 3);
  });
  LineTicks(r, 0xFF262626, 0xFFFFFFFF, 0xFF8CA6D6, 0.4, 5, 0, 1, 0);
  // Lies on exactly the same rectangle as the first layer, so its labels line up with the same bar
  // while counting from -20 to 40.
  AddLayer(r, {12, 12, 76, 76, -20, 60, 13, 0});  // second label row
  LineLabels(r, -6, 1, 0xFFFFFFFF, 4.6);
  // The bulb and the tube get layers of their own because their shapes need other rectangles than
  // the scale. The bulb spans x 1 to 27, the tube 32 to 98.
  AddLayer(r, {1, 36, 26, 26, -20, 60, 13, 0});  // bulb
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 2);
    Border(e, 5, 0.1f, 0xFF929CA1);
    Fill(e, 5, 0x3CFFFFFF, 0x00000000);
    e.radius = 50;
    e.shadow.enabled = 0;
  });
  AddLayer(r, {32, 41.5, 66, 17, -20, 60, 13, 0});  // tube
  // Two round frames of one style on the same rectangle, one with translucent fill colours and one
  // opaque. The u suffixes are needed: without them 0x78000000 would be an int and 0xFF000000
  // unsigned, the two tuples would differ in type and the list would not compile.
  for (const auto& [type, c1, c2] : {std::tuple{9, 0x28C8C8C8u, 0x78000000u}, std::tuple{3, 0xFF808080u, 0xFF000000u}}) {
    r.Add<GMemberFrameRound>([&](GMemberFrameRound& e) {
      Style(e, 31);
      Border(e, 5, 0.1f, 0xFF000000);
      Fill(e, type, c1, c2);
      Rim(e, 0, 0xFF808080, 0xFFFDD0A5);
      RimWidth(e, 1);
    });
  }
  return r.Finish();
}

namespace {

// The table rows below are filled by position, so a field added or moved here has to be matched in
// both rows.
struct Thermometer2Look {
  Gdiplus::ARGB labelColor;
  double labelSize;
  Gdiplus::ARGB tickColor;
  Gdiplus::ARGB column1, column2;
  Gdiplus::ARGB background1;
  int tubeType;
  Gdiplus::ARGB tube1, tube2;
};

// Variant 0, then every other variant.
constexpr std::array<Thermometer2Look, 2> kThermometer2Looks{{
    {0xFF323232, 6, 0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFFAED2FD, 0, 0xFFFFFFFF, 0xFF000000},
    {0xFFFFFFFF, 8, 0xFF323232, 0xFF28FF28, 0xFF238200, 0xFFF0F03C, 5, 0xFF505050, 0xFF191919},
}};

}  // namespace

std::unique_ptr<GDataRoot> CLib101029_Thermometer2::Build(int width, int height, int variant) {
  // Any variant but 0, negative ones included, takes row 1, so the index cannot leave the table.
  const Thermometer2Look& look = kThermometer2Looks[variant == 0 ? 0 : 1];
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 25, 15.5, 50, 62);
    l.divisions = 6;
  });
  r.Add<GMemberLabel>([](GMemberLabel& e) {
    e.text = L"www.dravimont.example";
    At(e, 20, 45);
    // Turned by 270 degrees, the text runs along the upright column instead of across it.
    e.angle = 270;
    Font(e, 0xFF555555, 15, 0);
  });
  LineLabels(r, 3.5, 2, look.labelColor, look.labelSize);
  LineTicks(r, 0xFF262626, look.tickColor, 0xFF8CA6D6, 0.2, 7, 2, 0, 3);
  LineTicks(r, 0xFF262626, look.tickColor, 0xFF8CA6D6, 0.4, 9, 2, 0, 0);
  r.Add<GMbNeedleThermometer>([&](GMbNeedleThermometer& e) {
    e.w1 = 10;
    e.h1 = 10;
    e.h2 = 5;
    e.w2 = 22;
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 5, look.column1, look.column2);
    Background(e, 0, look.background1, 0xFF9F9F9F);
  });
  // 15.8 wide from 42 puts the tube's centre at 49.9, over the middle of the scale layer at 50.
  AddLayer(r, {42, 2, 15.8, 73, -20, 60, 13, 0});  // tube
  r.Add<GMemberFrameRound>([&](GMemberFrameRound& e) {
    Style(e, 30);
    Border(e, 4, 0.1f, 0xFF787878);
    Fill(e, look.tubeType, look.tube1, look.tube2);
    Rim(e, 0, 0xFF808080, 0xFFFDD0A5);
    RimWidth(e, 1);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibThermometer_110723_1::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  AddLayer(r, {13, 19, 74, 58, 20, 60, 7, 2});
  r.Add<GMbNeedleThermometer>([](GMbNeedleThermometer& e) {
    e.w1 = 10;
    e.h1 = 5;
    e.h2 = 5;
    e.w2 = 18;
    Border(e, 4, 2, 0xFFFFFFFF);
    Fill(e, 0, 0xFF1E8750, 0xFFFF0000);
    Background(e, 0, 0xFFE1D21E, 0xFF9F9F9F);
  });
  Caption(r, L"Dravimont", 50, -15, 0xFFFFFFFF, 10, 0);
  // Labels, major and minor ticks on the right, then the same on the left.
  for (const auto& [side, placement] : {std::pair{1.0, 2}, std::pair{-1.0, 0}}) {
    // The sign of side mirrors the offsets: labels sit at 24 and -24, ticks at 10 and -10. The
    // placement changes along with it, so both values of a pair belong together.
    r.Add<GMemberScalesTextLine>([&](GMemberScalesTextLine& e) {
      e.offset = 24 * side;
      e.placement = placement;
      Font(e, 0xFFFFFFFF, 8, 1);
    });
    LineTicks(r, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF8ED343, 1, 10, 10 * side, placement, 0);
    LineTicks(r, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF8ED343, 0.4, 5, 10 * side, placement, 6);
  }
  r.Layer([](GGroupLayer& l) {  // the case
    Rect(l, 26, 3, 48, 94);
    l.startAngle = 30;
    l.sweepAngle = 300;
    l.divisions = 6;
    l.orientation = 2;
  });
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    Style(e, 18);
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 3, 0xFF5A5A5A, 0xFF1E1E1E);
    Rim(e, 8, 0xFF1E8750, 0xFFFFFFFF);
    RimWidth(e, 4);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib110208_Ovra_1::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 17.5, 25, 65, 65);
    // The scale goes once round the full circle from 180 degrees, so its start and end are the
    // same spot.
    l.startAngle = 180;
    l.sweepAngle = 360;
    l.divisions = 8;
    l.orientation = 2;
  });
  r.Add<GMemberMarkerRound>([](GMemberMarkerRound& e) {
    Style(e, 4);
    Border(e, 5, 0.1f, 0xFF686868);
    Fill(e, 0, 0xC8000000, 0xFFFFFFFF);
    WLR(e, 6, 10, 48);
  });
  Caption(r, L"Temperatur \u2103", 50, -25, 0xFF000000, 16, 0);
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 9);
    Border(e, 5, 0.1f, 0xB47A7A7A);
    Fill(e, 0, 0xFF000000, 0xFFF3F3F3);
    WLR(e, 5, 5, 50);
    e.placement = 1;
    MajorTicks(e);
    // After 360 degrees the last mark falls on the first, so it is left out rather than drawn
    // twice.
    e.showLast = 0;
  });
  r.Add<GMbAdvTickLabels>([](GMbAdvTickLabels& e) {
    // Seven texts for 8 divisions: an eighth would land on the spot of "Kalt". The steps are
    // uneven (70 is followed by 95), which is why the texts are listed and not computed from a
    // scale.
    e.labels = L"Kalt,30\u00B0,40\u00B0,50\u00B0,60\u00B0,70\u00B0,95\u00B0,";
    e.radius = 51;
    e.placement = 0;
    e.style = 2;
    Font(e, 0xFF000000, 15);
  });
  struct Zone {
    double start, span, startWidth, endWidth;
    int fillType;
    Gdiplus::ARGB c1, c2;
  };
  // The zones join without gaps: 28.5 + 14 = 42.5, + 14.5 = 57, + 43 = 100. Widths join too, as
  // each zone starts as wide as the one before it ends (10 to 6, 6 to 3, 3 to 3, 3 to 10), and the
  // final 10 meets the first across the closed circle. Change a span or width together with its
  // neighbour.
  for (const Zone& z : {Zone{0, 28.5, 10, 6, 3, 0xFF2604F8, 0xFF07CEF8}, Zone{28.5, 14, 6, 3, 0, 0xFFD3F904, 0xFF07CEF8},
                        Zone{42.5, 14.5, 3, 3, 0, 0xFFF99F01, 0xFF07CEF8},
                        Zone{57, 43, 3, 10, 3, 0xFFFF0000, 0xFFF45D02}}) {
    r.Add<GMbRangeCircularAdom>([&](GMbRangeCircularAdom& e) {
      e.rangeMode = 1;
      Percent(e, z.start, z.span);
      Widths(e, z.startWidth, z.endWidth);
      e.radius = 50;
      e.placement = 0;
      Border(e, 5, 0.1f, 0x80000000);
      Fill(e, z.fillType, z.c1, z.c2);
    });
  }
  return r.Finish();
}

namespace Templates {

// The counts follow the Build methods: only CLib101029_Thermometer2 reads its variant, and it has
// two looks.
void AddThermometers(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLibThermometer_110722", L"Thermometer", 1, Make<CLibThermometer_110722>},
      {"CLib101029_Thermometer", L"Thermometer", 1, Make<CLib101029_Thermometer>},
      {"CLib101029_Thermometer2", L"Thermometer", 2, Make<CLib101029_Thermometer2>},
      {"CLibThermometer_110723_1", L"Thermometer", 1, Make<CLibThermometer_110723_1>},
      {"CLib110208_Ovra_1", L"Thermometer", 1, Make<CLib110208_Ovra_1>},
  });
}

}  // namespace Templates
