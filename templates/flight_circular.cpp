/*
 * Builds three round dials with fixed settings, each put together through a Recipe. A Build opens
 * a layer that sets area, angles and value range, adds elements to it, opens further layers where
 * other settings are needed, and returns the result of Finish. Elements go in front to back: caps,
 * needles and pointers come first and the bezel last, so moving a call changes what hides what.
 * The helpers hold the ticks, labels and bezel that more than one dial uses, and AddFlightCircular
 * puts the dials on the template list.
 */
#include "templates/flight_circular.h"

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/rotate_layer.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

// Opens a layer whose round scale makes one full turn, for values from minimum to minimum + span.
// The divisions count the marks including both ends: 13 over -180 to 180 gives steps of 30, and 7
// over -60 to 60 gives steps of 20. Zero leaves the layer's default in place.
template <typename L = GGroupLayer>
void FullTurnLayer(Recipe& r, float x, float y, float w, float h, double start, double minimum, double span,
                   int divisions) {
  r.Layer<L>([=](L& l) {
    Rect(l, x, y, w, h);
    l.startAngle = start;
    l.sweepAngle = 360;
    l.minimum = minimum;
    l.span = span;
    if (divisions) l.divisions = divisions;
  });
}

// Minor ticks of the grey dials: style 7, light, in thirds, at radius 47.
void LightMinorTicks(Recipe& r) {
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 7);
    Border(e, 5, 0.1f, 0xB47A7A7A);
    Fill(e, 0, 0xFFD7D7D7, 0xFFF3F3F3);
    WLR(e, 1.5, 3, 47);
    e.placement = 0;
    MinorTicks(e, 3);
  });
}

// Major ticks at radius 48; the -180 position of the flight scales is hidden.
void MajorTicksAt48(Recipe& r, int fillType, Gdiplus::ARGB c1, Gdiplus::ARGB c2, bool hideFirst) {
  r.Add<GMemberScalesRound>([=](GMemberScalesRound& e) {
    Style(e, 7);
    Border(e, 5, 0.1f, 0xFF7A7A7A);
    Fill(e, fillType, c1, c2);
    WLR(e, 2, 5, 48);
    e.placement = 0;
    MajorTicks(e);
    // On a full turn the first and last marks, -180 and 180, fall on the same spot, so one of them
    // is left out. Without the flag showFirst keeps its default.
    if (hideFirst) e.showFirst = 0;
  });
}

// The labels round the flight scales: bold white, -180 hidden.
void FlightLabels(Recipe& r, double size) {
  r.Add<GMemberScalesTextRound>([=](GMemberScalesTextRound& e) {
    e.radius = 42;
    e.placement = 1;
    e.textStyle = 0;
    Font(e, 0xFFFFFFFF, size, 1);
    e.showFirst = 0;
  });
}

void GreyBezel(Recipe& r) {
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 17);
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 5, 0xFF646464, 0xFF4B4B4B);
    Rim(e, 5, 0xFFDCDCDC, 0xFF383838);
    RimWidth(e, 1.5);
  });
}

}  // namespace

std::unique_ptr<GDataRoot> CLib101112_Circular::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    // Eleven marks make ten steps of 10 percent, so the zone border at 50 meets a major tick and
    // the one at 75 lies midway between two.
    l.divisions = 11;
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 0);
    Border(e, 4, 0.1f, 0x41000000);
    Fill(e, 5, 0xFF646464, 0xFFFFFFFF);
    e.radius = 6.5;
    e.shadow.enabled = 0;
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 0);
    Border(e, 4, 0.1f, 0x5A000000);
    Fill(e, 0, 0xFF0698C8, 0xFF910000);
    WLR(e, 10, 46, 46);
    e.shadow.enabled = 0;
    e.shadow.color = 0x50000000;
    e.shadow.dx = 0.4f;
    e.shadow.dy = 0.4f;
  });
  r.Add<GMemberLabel>([](GMemberLabel& e) {
    e.text = L"Dravimont";
    At(e, 50, 32);
    Font(e, 0xFFFFFFFF, 7, 0);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 40;
    e.placement = 1;
    e.textStyle = 0;
    Font(e, 0xFFFFFFFF, 6.5, 0);
  });
  LightMinorTicks(r);
  MajorTicksAt48(r, 3, 0xFF000000, 0xFF3C3C3C, false);
  // Green, yellow, red: the green band lies on top where they meet.
  struct Zone {
    double start, span;
    Gdiplus::ARGB color;
  };
  // Start and span are percentages of the scale: 0 to 50, 50 to 75 and 75 to 100, with no gap. The
  // lambda holds z by reference, so it relies on Add running it before the loop moves on.
  for (const Zone& z : {Zone{75, 25, 0xFF0DBB08}, Zone{50, 25, 0xFFFFE210}, Zone{0, 50, 0xFFE80B14}}) {
    r.Add<GMbRangeCircularAdom>([&](GMbRangeCircularAdom& e) {
      e.rangeMode = 1;
      Percent(e, z.start, z.span);
      Widths(e, 2.5, 2.5);
      // The band added next has radius 48 and width 5, so its inner edge is at 48 - 5 = 43, where
      // the zones begin.
      e.radius = 43;
      e.placement = 0;
      Border(e, 5, 0.1f, 0x80000000);
      Fill(e, 0, z.color, 0xFF0D844D);
    });
  }
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Widths(e, 5, 5);
    e.radius = 48;
    e.placement = 0;
    Border(e, 5, 0.1f, 0xFFA1B8D6);
    Fill(e, 0, 0xFFFFFFFF, 0xFFF0F0F0);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 17);
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 5, 0xFF4B4B4B, 0xFF000000);
    Rim(e, 5, 0xFFDCDCDC, 0xFF383838);
    RimWidth(e, 1.5);
  });
  return r.Finish();
}

// The face carries a straight scale from -60 to 60 and a round one from -180 to 180. Each scale's
// layer is opened twice with equal numbers, once for the pointer and once for the marks, which
// keeps both pointers in front of both scales. If the two calls of a pair differ, the pointer no
// longer matches its scale.
std::unique_ptr<GDataRoot> CLib110323_Fly_Circular::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  FullTurnLayer(r, 3, 30, 94, 40, 0, -60, 120, 7);
  r.Add<GMemberNeedleMarkerLine>([](GMemberNeedleMarkerLine& e) {
    Style(e, 10);
    Border(e, 4, 0.1f, 0x5A000000);
    Fill(e, 0, 0xFFDC190F, 0xFFACACAC);
    e.width = 8;
    e.length = 44;
    e.offset = 0;
    e.placement = 1;
    e.shadow.enabled = 0;
  });
  FullTurnLayer(r, 3, 3, 94, 94, 0, -180, 360, 13);
  r.Add<GMemberMarkerRound>([](GMemberMarkerRound& e) {
    Style(e, 3);
    Border(e, 4, 0.1f, 0x5A000000);
    Fill(e, 0, 0xFFDC190F, 0xFFACACAC);
    WLR(e, 5, 6.5, 48);
  });
  FullTurnLayer(r, 3, 30, 94, 40, 0, -60, 120, 7);
  // The ticks below are 50 long and centred, so they reach 25 to each side and the labels at 30
  // and -30 stand clear of them. Capturing the structured bindings in the lambda needs C++20.
  for (const auto& [offset, placement] : {std::pair{30.0, 2}, std::pair{-30.0, 0}}) {
    r.Add<GMemberScalesTextLine>([&](GMemberScalesTextLine& e) {
      e.offset = offset;
      e.placement = placement;
      Font(e, 0xFFFFFFFF, 16);
    });
  }
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 0, 0xFFFFFFFF, 0xFF8CA6D6);
    e.width = 0.6;
    e.length = 50;
    e.offset = 0;
    e.placement = 1;
    MajorTicks(e);
  });
  FullTurnLayer(r, 3, 3, 94, 94, 0, -180, 360, 13);
  FlightLabels(r, 6.7);
  LightMinorTicks(r);
  MajorTicksAt48(r, 3, 0xFFD7D7D7, 0xFFF3F3F3, true);
  r.Layer([](GGroupLayer& l) {
    // The face runs from 4.5 to 95.5 and the bezel behind it from 3 to 97, which leaves a ring of
    // 1.5 in view.
    Rect(l, 4.5, 4.5, 91, 91);
    l.divisions = 11;
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {  // the sky face keeps its rim width
    Style(e, 34);
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 5, 0xFF64C8FF, 0xFF0032FF);
    Rim(e, 5, 0xFFDCDCDC, 0xFF383838);
  });
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    l.divisions = 11;
  });
  GreyBezel(r);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib110323_Fly_Circular2::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  FullTurnLayer<GRotateLayer>(r, 3, 3, 94, 94, -90, -180, 360, 0);
  // The aircraft: two long blue wings at 90 and 270 degrees, a short red tail at 0.
  for (double arcStart : {90.0, 270.0}) {
    r.Add<GMbAdvTickMarks>([=](GMbAdvTickMarks& e) {
      Style(e, 2);
      Border(e, 5, 0.1f, 0x78000000);
      Fill(e, 0, 0xFF069CC8, 0xFFFFFFFF);
      WLR(e, 5, 50, 17);
      e.placement = 0;
      e.showLast = 0;
      // Two divisions with the last one hidden leave a single mark at arcStart, so one tick
      // element draws one wing.
      e.divisions = 2;
      e.useCustomAngle = 1;
      e.arcStart = arcStart;
    });
  }
  r.Add<GMbAdvTickMarks>([](GMbAdvTickMarks& e) {
    Style(e, 0);
    Border(e, 5, 0.1f, 0x78000000);
    Fill(e, 0, 0xFFDC190F, 0xFFFFFFFF);
    WLR(e, 2, 22, 0);
    e.placement = 2;
    e.showLast = 0;
    e.divisions = 2;
    e.useCustomAngle = 1;
    e.arcStart = 0;
  });
  // With the start at -90 the value 0 lies at -90 + 180 = 90 degrees; on the other flight dial it
  // lies at 180.
  FullTurnLayer(r, 3, 3, 94, 94, -90, -180, 360, 13);
  FlightLabels(r, 7);
  LightMinorTicks(r);
  MajorTicksAt48(r, 3, 0xFFD7D7D7, 0xFFF3F3F3, true);
  GreyBezel(r);
  return r.Finish();
}

namespace Templates {

void AddFlightCircular(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLib101112_Circular", L"Circular Gauge", 1, Make<CLib101112_Circular>},
      {"CLib110323_Fly_Circular", L"Circular Gauge", 1, Make<CLib110323_Fly_Circular>},
      {"CLib110323_Fly_Circular2", L"Circular Gauge", 1, Make<CLib110323_Fly_Circular2>},
  });
}

}  // namespace Templates
