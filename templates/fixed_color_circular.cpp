/*
 * Builds four circular gauges whose colours are written straight into the code; the variant is
 * ignored, so just the size varies. Each Build fills a Recipe from front to back, needles first
 * and the frame that carries the face last, and elements join the layer opened most recently.
 * Where a small dial has to lie between the main needle and the main scale, the main layer is
 * opened twice with the same rect and angles. Elements of one dial share a radius so that needle,
 * ticks and bands meet on the same circle.
 */
#include "templates/fixed_color_circular.h"

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

// shadow e / c / dx / dy; the overload without a colour is the recipes' dash (colour not written).
template <typename E>
void ShadowFields(E& e, int enabled, Gdiplus::ARGB color, float dx, float dy) {
  // Works for any element with a shadow member of this shape; here caps and needles use it.
  e.shadow.enabled = enabled;
  e.shadow.color = color;
  e.shadow.dx = dx;
  e.shadow.dy = dy;
}
template <typename E>
void ShadowFields(E& e, int enabled, float dx, float dy) {
  // Chosen by its four arguments. The shadow keeps whatever colour the element already had, so
  // passing a colour switches to the other overload.
  e.shadow.enabled = enabled;
  e.shadow.dx = dx;
  e.shadow.dy = dy;
}

// The second number is a sweep from the start, not an end angle: 80 with 270 ends at 350.
void Angles(GGroupLayer& l, double start, double sweep) {
  l.startAngle = start;
  l.sweepAngle = sweep;
}

// Takes a span, not a maximum: -10 with 20 runs up to 10, and passing 10 as the last argument
// would end the scale at 0.
void Range(GGroupLayer& l, double minimum, double span) {
  l.minimum = minimum;
  l.span = span;
}

// Element 5 of CLibraryCircular_Circular3 and the two zones made "as element 5".
void Circular3Zone(Recipe& r, double startPercent, double spanPercent, Gdiplus::ARGB color) {
  // Shares radius 40 and placement 1 with the gauge's ticks, and its width of 5 equals the major
  // ticks' length, so the ticks lie across the coloured ring. The zero border width keeps outlines
  // from showing at the joints. The captured parameters are references, so the setter has to run
  // inside this call.
  r.Add<GMbRangeCircularAdom>([&](GMbRangeCircularAdom& e) {
    Widths(e, 5, 5);
    Percent(e, startPercent, spanPercent);
    e.placement = 1;
    e.radius = 40;
    e.border.width = 0;
    Fill(e, 0, color, 0xFFFFFFFF);
  });
}

// The small centre-zero dial of CLibraryCircular_Circular3Scales at layer rect x, 60, 30, 30.
void CentreZeroDial(Recipe& r, float x) {
  // The sweep runs from 20 to 340 degrees and the range from -10 to 10, so zero falls at 20 + 160
  // = 180, the top. Just x differs between the two dials, and with a width of 30 the callers' 20
  // and 50 place them edge to edge.
  r.Layer([x](GGroupLayer& l) {
    Rect(l, x, 60, 30, 30);
    Angles(l, 20, 320);
    l.divisions = 10;
    Range(l, -10, 20);
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    e.radius = 5;
    Fill(e, 6, 0xFFFF3C3C, 0xFFFFB4B4);
    e.border.type = 5;
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 3);
    // The needle, the ticks and the thin arc below all use radius 36. Change the three together,
    // or the needle no longer ends on the scale line.
    e.radius = 36;
    e.length = 36;
    e.width = 6;
    Fill(e, 7, 0xFFFF3C3C, 0xFFFFB4B4);
    Border(e, 5, 0.7f, 0xFFFF0000);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 42;
    e.placement = 0;
    e.textStyle = 2;
    e.divisions = 2;
    Font(e, 0xFF000000, 7.5);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    MajorTicks(e);
    e.placement = 2;
    Style(e, 2);
    e.width = 1.5;
    e.length = 4;
    e.radius = 36;
    e.border.type = 5;
    Fill(e, 0, 0xC81E1E1E, 0xC81E1E1E);
  });
  // An even band 1.5 wide that serves as the base line under the ticks, with the same radius,
  // placement and colour.
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Widths(e, 1.5, 1.5);
    e.radius = 36;
    e.placement = 2;
    e.border.type = 5;
    // Type and first colour are written directly, which leaves the second colour untouched,
    // whereas the Fill calls set both.
    e.fill.type = 0;
    e.fill.color1 = 0xC81E1E1E;
  });
}

}  // namespace

std::unique_ptr<GDataRoot> CLibraryCircular_Circular3::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // No angles or range are written, so the needle, the scale and the zones all follow the layer's
  // defaults. Setting them here moves everything together.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    l.divisions = 10;
  });
  // Radius 40 is where the ticks and the zones sit as well.
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    e.radius = 40;
    e.length = 40;
    e.width = 7;
    e.border.width = 0;
    Fill(e, 0, 0xFFFF0000, 0xFFFFFFFF);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 37;
    e.placement = 0;
    e.divisions = 2;
    Font(e, 0xFF000000, 8.5);
  });
  // The minor ticks are 0.8 wide and 4 long against 1.6 and 5 for the major ones; both sets start
  // from the same radius and placement, so the major ones stand out by length.
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    MinorTicks(e, 3);
    Style(e, 2);
    e.width = 0.8;
    e.placement = 1;
    e.length = 4;
    e.radius = 40;
    e.border.color = 0x96000000;
    Fill(e, 0, 0xFFFFFFFF, 0xFFCADAFF);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    MajorTicks(e);
    e.placement = 1;
    Style(e, 2);
    e.width = 1.6;
    e.length = 5;
    e.radius = 40;
    e.border.color = 0x96000000;
    Fill(e, 0, 0xFFFFFFFF, 0xFFCADAFF);
  });
  // The zones tile the sweep: 0 to 65, 65 to 80 and 80 to 100 percent. They are added after the
  // ticks so that they lie behind them, and before the frame, whose white face would otherwise
  // cover them.
  Circular3Zone(r, 80, 20, 0xFFFF0001);  // red is 0xFFFF0001, as the recipe has it
  Circular3Zone(r, 65, 15, 0xFFF7D505);
  Circular3Zone(r, 0, 65, 0xFF1A95FC);
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 1);
    RimWidth(e, 2);
    Rim(e, 0, 0xFF666666, 0xFFE2E2E2);
    Fill(e, 0, 0xFFFFFFFF, 0xFF545454);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibRadialGauge::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // Holds just the hub and the needle. The scale they belong to comes in the last layer, so that
  // the small dial can lie between the two.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    Angles(l, 80, 270);
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    e.radius = 5;
    Style(e, 2);
    Border(e, 4, 0.1f, 0x40000000);
    Fill(e, 1, 0xFFE6E6E6, 0xFF232323);
    ShadowFields(e, 1, 0xAA282828, 0.5f, 0.5f);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    e.radius = 42;
    e.length = 42;
    e.width = 2;
    Style(e, 1);
    Fill(e, 1, 0xFFFF0000, 0xFFFFFFFF);
    ShadowFields(e, 1, 0xAA282828, 0.6f, 0.6f);
  });
  // The small dial takes a rect alone and keeps the default angles and range. Its centre is at
  // 35.5, 71.5, to the lower left of the main centre.
  r.Layer([](GGroupLayer& l) { Rect(l, 20.5, 56.5, 30, 30); });
  r.Add<GMemberCap>([](GMemberCap& e) {
    e.radius = 8;
    Style(e, 2);
    Border(e, 4, 0.1f, 0x40000000);
    Fill(e, 1, 0xFFC4C4C4, 0xFF565656);
    // Uses the overload without a colour, so this shadow keeps the element's own, unlike the main
    // hub's.
    ShadowFields(e, 1, 1.5f, 1.5f);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    e.radius = 40;
    e.length = 40;
    e.width = 4;
    Style(e, 1);
    Fill(e, 1, 0xFFFF0000, 0xFFFFFFFF);
    ShadowFields(e, 1, 1.5f, 1.5f);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 35;
    e.placement = 0;
    e.textStyle = 0;
    Font(e, 0xFF000000, 12);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    e.width = 3;
    e.length = 4;
    MinorTicks(e, 2);
    e.placement = 1;
    e.radius = 40;
    Style(e, 9);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 0, 0x64000000, 0xFF000000);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    e.width = 4;
    e.length = 7;
    e.radius = 40;
    MajorTicks(e);
    e.placement = 1;
    Style(e, 5);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 7, 0xBE000000, 0xFF000000);
  });
  // Closes the small dial with a face of opaque colours, which hides the part of the main scale
  // and plate lying behind it.
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 1);
    RimWidth(e, 2);
    Border(e, 5, 0.1f, 0xFF777777);
    Rim(e, 8, 0xFFDCDCDC, 0xFFFFFFFF);
    Fill(e, 3, 0xFF828282, 0xFFFFFFFF);
  });
  // Repeats the rect and angles of the first layer exactly. The needle there and the scale here
  // agree only through these numbers, so a change to one layer has to be made in both. Neither
  // writes a range, so both keep the default.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    Angles(l, 80, 270);
  });
  // One decimal is shown here, whereas the small dial leaves the setting alone.
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 38;
    e.placement = 0;
    e.textStyle = 0;
    e.decimals = 1;
    Font(e, 0xFFFFFFFF, 7);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    e.width = 1.6;
    e.length = 4;
    MinorTicks(e, 4);
    e.placement = 1;
    e.radius = 42;
    Style(e, 9);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 0, 0xFFFFFFFF, 0xFFFFFFFF);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    e.width = 2;
    e.length = 6.5;
    e.radius = 42;
    MajorTicks(e);
    e.placement = 1;
    Style(e, 3);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 7, 0xFFFFFFFF, 0xFFFFFFFF);
  });
  // Last in the list, so it forms the plate behind everything else.
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 17);
    RimWidth(e, 3);
    Border(e, 5, 0.1f, 0xFF777777);
    Rim(e, 5, 0xFF000000, 0xFF2D2D2D);
    Fill(e, 5, 0xFF555555, 0xFF6E6E6E);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibRadialGauge2::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // The sweep runs from 230 through the bottom to 490, the same direction as 130. That leaves a
  // gap of 100 degrees centred on the top, which is where the small dial goes.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    Angles(l, 230, 260);
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    e.radius = 3;
    Style(e, 2);
    Border(e, 4, 0.1f, 0x40000000);
    Fill(e, 1, 0xFFFFFFFF, 0xFFA0A0A0);
    ShadowFields(e, 1, 0xAA282828, 0.5f, 0.5f);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    e.radius = 42;
    e.length = 48;
    e.width = 2;
    Style(e, 1);
    Border(e, 5, 0.1f, 0xFF0A4D97);
    Fill(e, 0, 0xFFFFFFFF, 0xFFFFFFFF);
    ShadowFields(e, 1, 0xAA282828, 0.6f, 0.6f);
  });
  // Centred at 50, 23, inside the gap of the main scale. The range 0 to 10 covers a full turn from
  // the top with 11 positions, so each step is 36 degrees and 10 comes to lie on 0.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 33, 6, 34, 34);
    Angles(l, 180, 360);
    Range(l, 0, 10);
    l.divisions = 11;
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    e.radius = 4;
    Style(e, 2);
    Border(e, 5, 0.1f, 0x40000000);
    Fill(e, 1, 0xFFC4C4C4, 0xFF565656);
    ShadowFields(e, 1, 1.5f, 1.5f);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    e.radius = 40;
    e.length = 40;
    e.width = 4;
    Style(e, 1);
    Border(e, 5, 0.1f, 0xFF0A4D97);
    Fill(e, 1, 0xFFFFFFFF, 0xFFA0A0A0);
    // The shadow is switched off here although its offsets are written, so setting the first
    // number to 1 is enough to turn it on.
    ShadowFields(e, 0, 1.5f, 1.5f);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 35;
    e.placement = 0;
    e.textStyle = 0;
    // Hides the 10, which would otherwise be printed over the 0 at the top.
    e.showLast = 0;
    Font(e, 0xFFFFFFFF, 12);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    e.width = 3;
    e.length = 4;
    MinorTicks(e, 2);
    e.placement = 1;
    e.radius = 40;
    Style(e, 9);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 0, 0xFFFFFFFF, 0xFF000000);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    e.width = 4;
    e.length = 7;
    MajorTicks(e);
    // The same reason as for the numbers: the last major tick falls on the first one.
    e.showLast = 0;
    e.radius = 40;
    e.placement = 1;
    Style(e, 5);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 0, 0xBEFFFFFF, 0xFF000000);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 1);
    RimWidth(e, 2);
    Border(e, 5, 0.1f, 0xFF777777);
    Rim(e, 8, 0xFFDCDCDC, 0xFFFFFFFF);
    Fill(e, 0, 0xFF191919, 0xFFFFFFFF);
  });
  // Has to match the first layer's rect and angles, because the main needle was placed there and
  // its scale is drawn here.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    Angles(l, 230, 260);
  });
  // Printed below the centre, clear of the small dial in the upper part.
  r.Add<GMemberLabel>([](GMemberLabel& e) {
    e.text = L"RPM";
    At(e, 50, 67);
    Font(e, 0xFFFFFFFF, 10, 1);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 38;
    e.placement = 0;
    e.textStyle = 0;
    e.decimals = 0;
    Font(e, 0xFFFFFFFF, 7);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    e.width = 1.6;
    e.length = 4;
    MinorTicks(e, 4);
    e.placement = 1;
    e.radius = 42;
    Style(e, 9);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 0, 0xFFFFFFFF, 0xFFFFFFFF);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    e.width = 2;
    e.length = 6.5;
    e.radius = 42;
    MajorTicks(e);
    e.placement = 1;
    Style(e, 3);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 7, 0xFFFFFFFF, 0xFFFFFFFF);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 2);
    RimWidth(e, 3);
    Border(e, 5, 0.1f, 0xFF777777);
    Rim(e, 5, 0xFF5A5A5A, 0xFF000000);
    Fill(e, 5, 0xFF0F0F0F, 0xFF4B4B4B);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibraryCircular_Circular3Scales::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // Both small dials go in first, which puts them in front of the whole main dial, its needle
  // included.
  CentreZeroDial(r, 20);
  CentreZeroDial(r, 50);
  // The main sweep runs from 70 to 290 degrees, evenly about the top, and leaves the lower 140
  // degrees free for the two small dials, whose rects cover y 60 to 90.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    Angles(l, 70, 220);
    l.divisions = 10;
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    e.radius = 1;
    Fill(e, 0, 0xA0000000, 0xFF000000);
    e.border.type = 5;
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    e.radius = 36;
    e.length = 50;
    e.width = 5;
    Border(e, 4, 0.7f, 0xFFFF0000);
    Fill(e, 7, 0xFFFF3C3C, 0xFFFFB4B4);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 40;
    e.placement = 1;
    e.textStyle = 2;
    e.divisions = 2;
    Font(e, 0xFF000000, 6.5);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    MinorTicks(e, 3);
    Style(e, 2);
    e.width = 0.8;
    e.placement = 2;
    e.length = 2.5;
    e.radius = 36;
    e.border.type = 5;
    Fill(e, 0, 0xC81E1E1E, 0xC81E1E1E);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    MajorTicks(e);
    e.placement = 2;
    Style(e, 2);
    e.width = 0.8;
    e.length = 4;
    e.radius = 36;
    e.border.type = 5;
    Fill(e, 0, 0xC81E1E1E, 0xC81E1E1E);
  });
  // A thin arc on the ticks' radius and in their colour, joining them into one scale line. It is
  // listed after the ticks and so lies behind them.
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Widths(e, 0.6, 0.6);
    e.radius = 36;
    e.placement = 2;
    e.border.type = 5;
    e.fill.type = 0;
    e.fill.color1 = 0xC81E1E1E;
  });
  // Two wedges of 15 percent, 70 to 85 and 85 to 100, which is 224 to 257 and 257 to 290 degrees.
  // The width equals the radius, so they reach in to the centre, and the low alpha of 0x2D lets
  // the face show through as a tint. Both pairs must deduce the same type for the braced list to
  // compile, so keep the decimal point and the u suffix when adding one.
  for (const auto& [start, color] : {std::pair{70.0, 0x2DFFFF00u}, std::pair{85.0, 0x2DFF0000u}}) {
    r.Add<GMbRangeCircularAdom>([&](GMbRangeCircularAdom& e) {
      Widths(e, 48, 48);
      e.placement = 0;
      Percent(e, start, 15);
      e.radius = 48;
      e.border.type = 5;
      Fill(e, 0, color, 0xFFFFFFFF);
    });
  }
  // The white face has to come after the wedges: they are see-through and take their pale look
  // from it, and listed earlier it would cover them.
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 1);
    RimWidth(e, 2);
    Rim(e, 0, 0xFFCACACA, 0xFFE2E2E2);
    Fill(e, 0, 0xFFFFFFFF, 0xFF545454);
  });
  return r.Finish();
}

namespace Templates {

// Appends the four gauges to the caller's list. The count is 1 throughout because no Build here
// reads its variant.
void AddFixedColorCircular(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLibraryCircular_Circular3", L"Circular Gauge", 1, Make<CLibraryCircular_Circular3>},
      {"CLibRadialGauge", L"Circular Gauge", 1, Make<CLibRadialGauge>},
      {"CLibRadialGauge2", L"Circular Gauge", 1, Make<CLibRadialGauge2>},
      {"CLibraryCircular_Circular3Scales", L"Combo Gauge", 1, Make<CLibraryCircular_Circular3Scales>},
  });
}

}  // namespace Templates
