/*
 * Builds four round dials, two linear scales and a numeric read-out, and adds them to the template
 * list. The helpers at the top each add one layer or one element to the Recipe, and the Build
 * methods call them in drawing order, front to back. An element lands in the layer added last, so
 * the place of each AddLayer call decides both the geometry and the scale that the following
 * elements use. Pointers and read-outs therefore come first, and faces and outer rings last.
 */
#include "templates/radial_linear_numeric.h"

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/picture_element.h"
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

// A layer line: rect, then angles and range where given (span 0 = not written), then divisions.
struct Line {
  // In the dials, equal margins centre the rect on 50: 7.5 with a size of 85 leaves 7.5 on the far
  // side. This struct and the RoundTicks, Caption and Frame helpers below are separate from their
  // namesakes in recipe_blocks.h, which take border and fill as grouped structs.
  float x, y, w, h;
  double start = 0, sweep = 0, minimum = 0, span = 0;
  int divisions = 11;
  // Zero is a real orientation, so a negative number has to mark the unset case.
  int orientation = -1;  // not written
};

// A short line such as {3, 3, 94, 94} writes only the rect and the divisions, and the layer keeps
// its own angles, range and orientation.
void AddLayer(Recipe& r, const Line& s) {
  r.Layer([&](GGroupLayer& l) {
    Rect(l, s.x, s.y, s.w, s.h);
    // Sweep decides for both angles: a start given with a sweep of 0 is dropped. Span does the
    // same for the minimum below.
    if (s.sweep != 0) {
      l.startAngle = s.start;
      l.sweepAngle = s.sweep;
    }
    if (s.span != 0) {
      l.minimum = s.minimum;
      l.span = s.span;
    }
    // Written even when the caller gives no number, so a layer made here gets 11 and not its own
    // default.
    l.divisions = s.divisions;
    if (s.orientation >= 0) l.orientation = s.orientation;
  });
}

// Style runs first because it calls a model operation, whose place in the sequence matters; the
// explicit border and fill then follow it. The other helpers keep the same order.
void Cap(Recipe& r, double radius, int borderType, float borderWidth, Gdiplus::ARGB borderColor, int fillType,
         Gdiplus::ARGB c1, Gdiplus::ARGB c2) {
  r.Add<GMemberCap>([=](GMemberCap& e) {
    Style(e, 0);
    e.radius = radius;
    Border(e, borderType, borderWidth, borderColor);
    Fill(e, fillType, c1, c2);
  });
}

// Length and radius are separate settings: the speed dials pass 28 for both, while the plain dial
// passes 47 and 40.
void Needle(Recipe& r, int style, double width, double length, double radius, int borderType,
            Gdiplus::ARGB borderColor, int fillType, Gdiplus::ARGB c1, Gdiplus::ARGB c2) {
  r.Add<GMemberNeedleRound>([=](GMemberNeedleRound& e) {
    Style(e, style);
    WLR(e, width, length, radius);
    Border(e, borderType, 0.1f, borderColor);
    Fill(e, fillType, c1, c2);
  });
}

// Without bold the shorter Font call is used, which leaves the weight at the label's own setting
// and does not write a zero.
void Caption(Recipe& r, const wchar_t* text, double x, double y, Gdiplus::ARGB color, double size, bool bold = false) {
  r.Add<GMemberLabel>([=](GMemberLabel& e) {
    e.text = text;
    At(e, x, y);
    if (bold)
      Font(e, color, size, 1);
    else
      Font(e, color, size);
  });
}

// Round ticks: minorCount 0 = major ticks; showLast written only when false is asked.
void RoundTicks(Recipe& r, int style, double width, double length, double radius, int placement, int minorCount,
                Gdiplus::ARGB borderColor, int fillType, Gdiplus::ARGB c1, Gdiplus::ARGB c2, bool hideLast = false) {
  r.Add<GMemberScalesRound>([=](GMemberScalesRound& e) {
    Style(e, style);
    WLR(e, width, length, radius);
    e.placement = placement;
    // Zero cannot mean "no ticks" here, as it selects the major ones; a positive number is the
    // count of minor ticks per division.
    if (minorCount)
      MinorTicks(e, minorCount);
    else
      MajorTicks(e);
    // For a scale that meets another one at its end angle, so that the shared position is drawn
    // once, by the other layer.
    if (hideLast) e.showLast = 0;
    Border(e, 5, 0.1f, borderColor);
    Fill(e, fillType, c1, c2);
  });
}

// When two scales meet, hideLast must be given here as well as for the ticks, or a label would
// remain without its mark.
void RoundLabels(Recipe& r, double radius, int placement, int textStyle, Gdiplus::ARGB color, double size,
                 bool hideLast = false) {
  r.Add<GMemberScalesTextRound>([=](GMemberScalesTextRound& e) {
    e.radius = radius;
    e.placement = placement;
    e.textStyle = textStyle;
    if (hideLast) e.showLast = 0;
    Font(e, color, size);
  });
}

void Frame(Recipe& r, int style, int borderType, float borderWidth, Gdiplus::ARGB borderColor, int fillType,
           Gdiplus::ARGB f1, Gdiplus::ARGB f2, int rimType, Gdiplus::ARGB r1, Gdiplus::ARGB r2, double rimWidth) {
  r.Add<GMemberFrameRound>([=](GMemberFrameRound& e) {
    Style(e, style);
    Border(e, borderType, borderWidth, borderColor);
    Fill(e, fillType, f1, f2);
    Rim(e, rimType, r1, r2);
    RimWidth(e, rimWidth);
  });
}

// A ring frame that writes no rim colours.
void Ring(Recipe& r, int fillType, Gdiplus::ARGB f1, Gdiplus::ARGB f2) {
  r.Add<GMemberFrameRound>([=](GMemberFrameRound& e) {
    Style(e, 0);
    Border(e, 5, 0.1f, 0xFFFFFFFF);
    Fill(e, fillType, f1, f2);
    RimWidth(e, 0.6);
  });
}

// Opens its own layer, so elements added afterwards would land in that layer. Callers use it as
// their last step: at 3 to 97 it is larger than the rings at 5 to 95, lies behind them and shows
// only as an outer edge.
void DarkOuterRing(Recipe& r, Gdiplus::ARGB borderColor) {
  AddLayer(r, {3, 3, 94, 94});
  Frame(r, 0, 4, 0.1f, borderColor, 5, 0xFF2D2D2D, 0xFF000000, 5, 0xFF3796D2, 0xFF2387B4, 0.1);
}

}  // namespace

// Variant 0 is the light dial; every other variant the dark one.
std::unique_ptr<GDataRoot> CLibRadialGauge_1::Build(int width, int height, int variant) {
  Recipe r(width, height);
  if (variant == 0) {
    // The scale runs from 60 to 60 + 240 = 300 degrees. Values 0 to 10 with the default 11
    // divisions give one mark per unit, 24 degrees apart.
    AddLayer(r, {7.5, 7.5, 85, 85, 60, 240, 0, 10});
    Cap(r, 5.5, 5, 0.1f, 0x41000000, 5, 0xFF2D2D2D, 0xFF000000);
    Needle(r, 2, 5, 28, 28, 5, 0x5A000000, 1, 0xFF505050, 0xFF000000);
    Caption(r, L"km/h", 50, 85, 0xFF000000, 6.5);
    Caption(r, L"Wind Speed", 50, 78, 0xFF468CDC, 6.5);
    // Added after the needle and the hub, so this larger disc of radius 19 lies behind both.
    Cap(r, 19, 5, 0.1f, 0x41000000, 3, 0xA0BEBEBE, 0x8CFFFFFF);
    RoundTicks(r, 0, 0.6, 11, 46, 0, 0, 0xFF7A7A7A, 0, 0xFF000000, 0xFF3C3C3C);
    RoundTicks(r, 0, 0.5, 5, 45.5, 0, 3, 0xB47A7A7A, 0, 0xFF464646, 0xFFF3F3F3);
    RoundLabels(r, 30, 0, 1, 0xFF000000, 7);
    Frame(r, 0, 4, 0.1f, 0xFFFFFFFF, 6, 0xFFE1E1E1, 0xFFFFFFFF, 5, 0xFFFFFFFF, 0xFF828282, 0.6);
    AddLayer(r, {5, 5, 90, 90});
    Ring(r, 5, 0xFF3796D2, 0xFF2387B4);
    DarkOuterRing(r, 0xFF464646);
    return r.Finish();
  }
  // The dark dial splits its scale over two layers with the same rect. The needle sits in this
  // first layer, which spans the whole 0 to 10, so it can sweep across both parts and stays in
  // front of them.
  AddLayer(r, {7.5, 7.5, 85, 85, 60, 240, 0, 10});
  Cap(r, 5.5, 4, 0.1f, 0xFF1487FF, 6, 0xFF0087FF, 0xFF1EBEFF);
  Needle(r, 5, 4, 28, 28, 5, 0x5A000000, 1, 0xFF0078FF, 0xFF00A5FF);
  // This white part ends at 60 + 168 = 228 degrees, just where the blue part starts. Its last tick
  // and label are hidden so that they do not double the blue ones there.
  AddLayer(r, {7.5, 7.5, 85, 85, 60, 168, 0, 8, 7});
  RoundTicks(r, 0, 0.6, 11, 46, 0, 0, 0xFF7A7A7A, 0, 0xFFFFFFFF, 0xFF3C3C3C, true);
  RoundTicks(r, 0, 0.5, 5, 45.5, 0, 3, 0xB47A7A7A, 0, 0xFFA5A5A5, 0xFFF3F3F3);
  RoundLabels(r, 30, 0, 1, 0xFFFFFFFF, 7, true);
  // Continues the needle's scale of 24 degrees per unit: value 7 falls at 60 + 7 * 24 = 228, and
  // value 10 at 228 + 72 = 300. A change to the needle's angles or range must be carried over
  // here.
  AddLayer(r, {7.5, 7.5, 85, 85, 228, 72, 7, 3, 4});
  RoundTicks(r, 0, 0.6, 11, 46, 0, 0, 0xFF7A7A7A, 0, 0xFF00B4FF, 0xFF3C3C3C);
  RoundTicks(r, 0, 0.5, 5, 45.5, 0, 3, 0xB47A7A7A, 0, 0xFF00B4FF, 0xFFF3F3F3);
  RoundLabels(r, 30, 0, 1, 0xFF00B4FF, 7);
  // Repeats the first layer's line because captions and face must lie behind the ticks, while the
  // needle lies in front of them.
  AddLayer(r, {7.5, 7.5, 85, 85, 60, 240, 0, 10});
  Caption(r, L"km/h", 50, 87, 0xFFBEBEBE, 8);
  Caption(r, L"Wind Speed", 50, 78, 0xFF00A0FF, 8);
  Cap(r, 23, 5, 0.1f, 0x41000000, 6, 0x50000000, 0x8C1E1E1E);
  Frame(r, 0, 4, 0.1f, 0xBE000000, 6, 0xFF000000, 0xFF232323, 5, 0xFFFFFFFF, 0xFF828282, 0.6);
  AddLayer(r, {5, 5, 90, 90});
  Frame(r, 0, 4, 0.5f, 0xA8373737, 5, 0xFF969696, 0xFF232323, 5, 0xFF696969, 0xFFA0A0A0, 3);
  AddLayer(r, {3, 3, 94, 94});
  Frame(r, 0, 5, 0.1f, 0xFF464646, 5, 0xFF8C8C8C, 0xFF555555, 5, 0xFFDCDCDC, 0xFF383838, 0.1);
  return r.Finish();
}

// Values 0 to 100 over 300 degrees put the marks 10 units and 30 degrees apart, so 50 points to 30
// + 150 = 180 degrees.
std::unique_ptr<GDataRoot> CLibRadialGauge_2::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  AddLayer(r, {5.5, 5.5, 89, 89, 30, 300, 0, 100});
  Cap(r, 3, 5, 0.1f, 0x41000000, 5, 0xFF696969, 0xFF282828);
  Needle(r, 3, 1, 47, 40, 5, 0x5A000000, 0, 0xFF000000, 0xFF000000);
  Cap(r, 19, 5, 0.1f, 0x41000000, 3, 0xA0BEBEBE, 0x8CFFFFFF);
  RoundTicks(r, 0, 0.6, 8, 46, 0, 0, 0xFF7A7A7A, 0, 0xFF000000, 0xFF3C3C3C);
  RoundLabels(r, 36, 2, 0, 0xFF000000, 4.5);
  Frame(r, 0, 4, 0.1f, 0xFFFFFFFF, 6, 0xFFE1E1E1, 0xFFFFFFFF, 5, 0xFF000000, 0xFF828282, 0.6);
  AddLayer(r, {4, 4, 92, 92});
  Ring(r, 5, 0xFF3796D2, 0xFF2387B4);
  DarkOuterRing(r, 0xFF464646);
  return r.Finish();
}

// Variant 0 shows wind speed (fan, blue ring); every other variant temperature (thermometer, red).
std::unique_ptr<GDataRoot> CLibRadialGauge_3::Build(int width, int height, int variant) {
  const bool wind = variant == 0;
  Recipe r(width, height);
  // The digits come first and so stay in front of the needle. Their rect is centred, as 37 + 26 /
  // 2 = 50.
  AddLayer(r, {37, 67, 26, 10, 60, 240, 0, 10});
  r.Add<GMbNumericalLed>([](GMbNumericalLed& e) {
    e.style = 10;
    e.digits = 4;
    e.decimals = 0;
    e.digitColor = 0xFFA5A5A5;
  });
  AddLayer(r, {7.5, 7.5, 85, 85, 60, 240, 0, 100});
  Needle(r, 3, 1.2, 36, 31.5, 5, 0x5A000000, 0, 0xFFFFFFFF, 0xFF000000);
  // Same rect as the digits, added again after the needle: the window's frame lies behind the
  // needle. Move both lines together.
  AddLayer(r, {37, 67, 26, 10, 60, 240, 0, 10});
  Frame(r, 7, 4, 1, 0xFFC3C3C3, 0, 0x00000000, 0xFFFFFFFF, 5, 0xFFFFFFFF, 0xFF828282, 0.6);
  AddLayer(r, {44, 30, 12, 12, 60, 60, 0, 100});
  // 188 is even, so setting the lowest bit gives 189. Picture, caption and ring colour all follow
  // the same flag and have to agree.
  const int picture = wind ? 188 : (188 | 1);
  r.Add<GMbImage>([=](GMbImage& e) { Picture(e, picture); });
  AddLayer(r, {7.5, 7.5, 85, 85, 60, 240, 0, 100});
  Caption(r, wind ? L"Wind Speed" : L"Temperature", 50, 89, 0xFFAFAFAF, 7, true);
  RoundTicks(r, 9, 2, 11, 40, 1, 0, 0xFF7A7A7A, 0, 0xFFDEDEDE, 0xFF3C3C3C);
  RoundTicks(r, 9, 1.5, 5, 40, 1, 1, 0xB47A7A7A, 0, 0xFFFFFFFF, 0xFFF3F3F3);
  RoundLabels(r, 35, 2, 1, 0xFFDCDCDC, 6);
  Frame(r, 1, 5, 0.1f, 0xFFFFFFFF, 5, 0xFF505050, 0xFF000000, 3, 0xFFCDCDCD, 0xFF000000, 2);
  AddLayer(r, {5, 5, 90, 90});
  if (wind)
    Ring(r, 5, 0xFF3796D2, 0xFF2387B4);
  else
    Ring(r, 5, 0xFFF0465A, 0xFF8C373C);
  DarkOuterRing(r, 0xFF787878);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibRadialGauge_4::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // On this full circle a value sits at its angle less 180, so 0 is at 180 degrees. Thirteen
  // positions make 12 steps of 30, and the last position falls on the first.
  AddLayer(r, {3, 3, 94, 94, 0, 360, -180, 360, 13});
  Cap(r, 5.5, 4, 0.3f, 0xFFD2D2D2, 5, 0xFFB9B9B9, 0xFF000000);
  Needle(r, 2, 6, 40, 40, 4, 0x5A000000, 0, 0xFFE68200, 0xFF000000);
  struct Marker {
    int style;
    double size;
    Gdiplus::ARGB border, c1, c2;
  };
  // The markers share radius 50 and become elements 3 to 5 of the layer, after cap and needle.
  // Showcase setters address elements by such numbers, so a changed order moves the values too.
  for (const Marker& m : {Marker{3, 6, 0xFF000000, 0xFFFFFFFF, 0xFF07DB00}, Marker{9, 5, 0x40000000, 0xFF418CF0, 0xFFFFFFFF},
                          Marker{9, 5, 0xB4000000, 0xFFFF0000, 0xFFFFFFFF}}) {
    r.Add<GMemberMarkerRound>([&](GMemberMarkerRound& e) {
      Style(e, m.style);
      WLR(e, m.size, m.size, 50);
      Border(e, 4, 0.1f, m.border);
      Fill(e, 1, m.c1, m.c2);
    });
  }
  Caption(r, L"AWA", 50, 33, 0xFFB4B4B4, 10, true);
  r.Add<GMbAdvTickLabels>([](GMbAdvTickLabels& e) {
    // Twelve texts for the twelve distinct positions. They count down to 0 and up again, so both
    // sides read as positive angles although the scale runs from -180 to 180.
    e.labels = L"180,150,120,90,60,30,0,30,60,90,120,150,";
    e.style = 0;
    e.radius = 40;
    e.placement = 1;
    Font(e, 0xFFFFFFFF, 9, 1);
  });
  RoundTicks(r, 7, 2, 5, 48, 0, 0, 0xFF7A7A7A, 3, 0xFF000000, 0xFF3C3C3C);
  RoundTicks(r, 7, 1.5, 3, 47, 0, 3, 0xB47A7A7A, 0, 0xFFD7D7D7, 0xFFF3F3F3);
  // The two sectors meet at value 0: 50 percent of the circle is 180 degrees, and 33.4 + 16.6 =
  // 50. Each covers 16.6 percent, or about 60 degrees, on its side.
  for (const auto& [start, color] : {std::pair{50.0, 0xFF0DBC08u}, std::pair{33.4, 0xFFE90B14u}}) {
    r.Add<GMbRangeCircularAdom>([&](GMbRangeCircularAdom& e) {
      e.radius = 45;
      Widths(e, 4, 4);
      e.rangeMode = 1;
      Percent(e, start, 16.6);
      e.placement = 0;
      Border(e, 5, 0.1f, 0x80000000);
      Fill(e, 0, color, 0xFF07CEF8);
    });
  }
  // The white band has no start or span of its own and is added after the coloured sectors, so it
  // lies behind them.
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    e.radius = 48;
    Widths(e, 3, 3);
    e.placement = 0;
    Border(e, 5, 0.1f, 0xFFA1B8D6);
    Fill(e, 0, 0xFFFFFFFF, 0xFFF0F0F0);
  });
  Frame(r, 17, 5, 0.1f, 0xFF464646, 5, 0xFF4B4B4B, 0xFF000000, 5, 0xFFC8C8C8, 0xFF383838, 1.5);
  return r.Finish();
}

namespace {

struct LinearGauge1Form {
  // The table rows are filled by position, so a field moved here must move in both rows. The layer
  // lines give sweep and span as 0, which leaves angles and range to the layer, and end with the
  // orientation, 0 for horizontal and 2 for upright.
  Line scale;
  int pointerStyle;
  double pointerOffset;
  int pointerPlacement;
  double labelOffset, tickOffset;
  int tickPlacement;
  Line tubeLayer;
  double tubeWidth, tubeOffset;
  int tubePlacement;
  Line panel;
};

// Horizontal (variant 0) and upright (every other variant).
const LinearGauge1Form kLinearGauge1[2] = {
    {{10, 35.9, 80, 28.2, 0, 0, 0, 0, 11, 0}, 2, -10, 0, 7, 22, 0, {5, 11, 90, 90, 0, 0, 0, 0, 11, 0}, 5, 0, 1,
     {3, 39, 94, 22, 0, 0, 0, 0, 11, 0}},
    {{35.9, 10, 28.2, 80, 0, 0, 0, 0, 11, 2}, 3, 7, 2, -7, 6, 2, {-1, 5, 90, 90, 0, 0, 0, 0, 11, 2}, 9, 2, 0,
     {39, 3, 22, 94, 0, 0, 0, 0, 11, 2}},
};

}  // namespace

std::unique_ptr<GDataRoot> CLibLinearGauge_1::Build(int width, int height, int variant) {
  // Any variant but 0, even a negative one, maps to row 1, so the index stays within the two rows.
  const LinearGauge1Form& f = kLinearGauge1[variant == 0 ? 0 : 1];
  Recipe r(width, height);
  AddLayer(r, f.scale);
  r.Add<GMemberNeedleMarkerLine>([&](GMemberNeedleMarkerLine& e) {
    Style(e, f.pointerStyle);
    e.width = 14;
    e.length = 14;
    e.offset = f.pointerOffset;
    e.placement = f.pointerPlacement;
    Border(e, 5, 1, 0xFFFF0000);
    Fill(e, 0, 0xFF101010, 0xFFACACAC);
  });
  r.Add<GMemberScalesTextLine>([&](GMemberScalesTextLine& e) {
    e.offset = f.labelOffset;
    e.placement = 0;
    Font(e, 0xFF000000, 14);
  });
  r.Add<GMemberScalesLine>([&](GMemberScalesLine& e) {
    Style(e, 0);
    e.width = 1;
    e.length = 8;
    e.offset = f.tickOffset;
    e.placement = f.tickPlacement;
    MajorTicks(e);
    Border(e, 5, 0.1f, 0xFF696969);
    Fill(e, 0, 0xFF000000, 0xAA000000);
  });
  // The tube gets its own layer because its rect differs from the scale's, and comes after
  // pointer, labels and ticks to lie behind them.
  AddLayer(r, f.tubeLayer);
  r.Add<GMemberRangeLinearRect>([&](GMemberRangeLinearRect& e) {
    e.offset = f.tubeOffset;
    e.startWidth = f.tubeWidth;
    e.placement = f.tubePlacement;
    Border(e, 5, 0.1f, 0xFF696969);
    Fill(e, 7, 0x28FFFFFF, 0x32505050);
  });
  AddLayer(r, f.panel);
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    Style(e, 18);
    Border(e, 5, 0.1f, 0xFF000000);
    Fill(e, 5, 0xFFFFFFFF, 0xFFC8C8C8);
    Rim(e, 0, 0xFF000000, 0xFF28A0FA);
    RimWidth(e, 10);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibLinearGauge_2::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // Six divisions over 0 to 100 put the marks 20 apart.
  AddLayer(r, {11, 14, 78, 80, 30, 300, 0, 100, 6, 0});
  r.Add<GMemberNeedleMarkerLine>([](GMemberNeedleMarkerLine& e) {
    Style(e, 3);
    e.width = 7;
    e.length = 14;
    e.offset = 11.5;
    e.placement = 1;
    Border(e, 4, 0.1f, 0xFF232323);
    Fill(e, 5, 0xFFF0F0F0, 0xFF2D2D2D);
  });
  // Draws a thin rail as a range element of small width. It goes into the current layer at the
  // point of the call, so the two calls below take different places in the drawing order.
  auto line = [&r](double offset, double width) {
    r.Add<GMemberRangeLinearRect>([=](GMemberRangeLinearRect& e) {
      e.offset = offset;
      e.startWidth = width;
      e.placement = 1;
      Border(e, 5, 0.1f, 0xFF696969);
      Fill(e, 0, 0xFF000000, 0x32505050);
    });
  };
  line(8.2, 0.3);
  struct Band {
    double start, span;
    int fillType;
    Gdiplus::ARGB c1, c2;
  };
  // Listed front to back. The blends over 0 to 20 and 75 to 100 percent lie on top of the plain
  // bands over 10 to 35 and 65 to 90, which run on beneath them so that no gap opens at the joins.
  // With the plain bands first, 10 to 20 and 75 to 90 would be covered.
  for (const Band& b : {Band{0, 20, 1, 0xFFFF0000, 0xFFFFFF00}, Band{35, 30, 1, 0xFFFFFF00, 0xFF00FF00},
                        Band{75, 25, 1, 0xFF00FF00, 0xFFFF0000}, Band{10, 25, 0, 0xFFFFFF00, 0xFFFFFF00},
                        Band{65, 25, 0, 0xFF00FF00, 0xFFFFFF00}}) {
    r.Add<GMemberRangeLinearAdom>([&](GMemberRangeLinearAdom& e) {
      Style(e, 4);
      e.offset = 0;
      e.startWidth = 8;
      e.rangeMode = 1;
      Percent(e, b.start, b.span);
      e.placement = 2;
      Border(e, 5, 0.2f, 0xFF00FF00);
      Fill(e, b.fillType, b.c1, b.c2);
    });
  }
  // The first pair gives the long major ticks, as a count of 0 selects them; the second gives
  // shorter minor ticks, 4 per division.
  for (const auto& [length, minorCount] : {std::pair{4.6, 0}, std::pair{2.0, 4}}) {
    r.Add<GMemberScalesLine>([&](GMemberScalesLine& e) {
      Style(e, 0);
      e.width = 0.5;
      e.length = length;
      e.offset = 0;
      e.placement = 0;
      if (minorCount)
        MinorTicks(e, minorCount);
      else
        MajorTicks(e);
      Border(e, 5, 0.1f, 0xFF696969);
      Fill(e, 0, 0xFF000000, 0xAA000000);
    });
  }
  r.Add<GMemberScalesTextLine>([](GMemberScalesTextLine& e) {
    e.offset = -6;
    e.placement = 0;
    Font(e, 0xFF000000, 7);
  });
  line(-1, 0.4);
  // Bypasses AddLayer, so the divisions are not written and stay at the layer's default.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 32, 94, 36);
    l.orientation = 0;
  });
  Frame(r, 4, 4, 0.6f, 0xFF000000, 5, 0xFFEBEBEB, 0x00FFFFFF, 0, 0xFFFF5000, 0xFFFDD0A5, 0.6);
  Frame(r, 5, 5, 0.1f, 0xFF000000, 9, 0xFF000000, 0xFFDCDCDC, 0, 0xFF808080, 0xFFFDD0A5, 1);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibNumGauge_1::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  AddLayer(r, {13, 35, 56, 30, 0, 0, 0, 0, 11, 0});
  r.Add<GMbNumericalLed>([](GMbNumericalLed& e) {
    e.style = 14;
    e.digits = 4;
    e.decimals = 2;
    e.digitColor = 0xFFFFFFFF;
    e.decimalsColor = 0xFFFFFFFF;
  });
  AddLayer(r, {7, 32, 86, 36, 0, 0, 0, 0, 11, 0});
  // Belongs to the panel's layer, not the digits' layer, so its position is measured in the wider
  // rect. The digits end at 13 + 56 = 69, which leaves the right side for the unit.
  Caption(r, L"KM/H", 130, 64, 0xFFFFFFFF, 22, true);
  // Adds to whichever layer is current, so the AddLayer between the two calls is what makes the
  // second panel larger: 5 to 95 around 7 to 93, a margin of 2 on each side. The rim colours swap
  // places between the two.
  auto panel = [&r](int style, Gdiplus::ARGB rim1, Gdiplus::ARGB rim2) {
    r.Add<GMemberFrameRect>([=](GMemberFrameRect& e) {
      Style(e, style);
      Border(e, 5, 0.1f, 0xFF000000);
      Fill(e, 0, 0xFF000000, 0xFFC8C8C8);
      Rim(e, 3, rim1, rim2);
      RimWidth(e, 5);
    });
  };
  panel(5, 0xFF35A0E6, 0xFF28467D);
  AddLayer(r, {5, 30, 90, 40, 0, 0, 0, 0, 11, 0});
  panel(4, 0xFF28467D, 0xFF35A0E6);
  return r.Finish();
}

namespace Templates {

// The number beside each caption matches the looks its Build can give: 2 where it tells variant 0
// from the rest, 1 where it ignores the variant. Adding a look means raising it here too.
void AddRadialLinearNumeric(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLibRadialGauge_1", L"Circular Gauge", 2, Make<CLibRadialGauge_1>},
      {"CLibRadialGauge_2", L"Circular Gauge", 1, Make<CLibRadialGauge_2>},
      {"CLibRadialGauge_3", L"Combo Gauge", 2, Make<CLibRadialGauge_3>},
      {"CLibRadialGauge_4", L"Circular Gauge", 1, Make<CLibRadialGauge_4>},
      {"CLibLinearGauge_1", L"Linear Gauge", 2, Make<CLibLinearGauge_1>},
      {"CLibLinearGauge_2", L"Linear Gauge", 1, Make<CLibLinearGauge_2>},
      {"CLibNumGauge_1", L"Numeric Gauge", 1, Make<CLibNumGauge_1>},
  });
}

}  // namespace Templates
