/*
 * Builds linear gauges from one or two scale layers and a frame layer. Six of them supply
 * BuildPlain, whose tree the colour-mode base recolours afterwards; the last two write Build
 * themselves and keep the colours given here. The helpers add one element to the layer opened
 * last, so pointers, labels and ticks must come after their own layer is opened and before the
 * frame's.
 */
#include "templates/color_mode_linear.h"

#include "model/element_columns.h"
#include "model/element_pointers_linear.h"
#include "model/frame_styles.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_linear.h"
#include "templates/color_mode_pieces.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

// Leaves the shadow colour as the element has it, so a colour set earlier survives.
template <typename E>
void ShadowNoColor(E& e, float dx, float dy) {
  e.shadow.enabled = 1;
  e.shadow.dx = dx;
  e.shadow.dy = dy;
}

// bar B(w)
GMemberNeedleBarLine& B(Recipe& r, double width) {
  // Returns the bar so that CLibLinear_MultiBarPointer can shift its three copies.
  return r.Add<GMemberNeedleBarLine>([=](GMemberNeedleBarLine& e) {
    e.width = width;
    ShadowNoColor(e, 0.6f, 0.6f);
  });
}

// marker K
void K(Recipe& r) {
  r.Add<GMemberNeedleMarkerLine>([](GMemberNeedleMarkerLine& e) {
    e.placement = 0;
    Style(e, 2);
    e.width = 9;
    e.length = 9;
    ShadowNoColor(e, 0.6f, 0.6f);
    e.offset = -1;
  });
}

void Labels(Recipe& r, double offset, int placement, Gdiplus::ARGB color, double size) {
  r.Add<GMemberScalesTextLine>([=](GMemberScalesTextLine& e) {
    e.offset = offset;
    e.placement = placement;
    Font(e, color, size);
  });
}

// Ticks: major when minorCount is 0. Placement is written only where the recipe names it (>= 0).
void Ticks(Recipe& r, double width, double length, int minorCount, double offset, int placement = -1) {
  r.Add<GMemberScalesLine>([=](GMemberScalesLine& e) {
    e.width = width;
    e.length = length;
    if (minorCount)
      MinorTicks(e, minorCount);
    else
      MajorTicks(e);
    e.offset = offset;
    // -1 stands for not given, because 0 is a real placement; the element then keeps its own
    // value.
    if (placement >= 0) e.placement = placement;
  });
}

void Track(Recipe& r, double startWidth) {
  r.Add<GMemberRangeLinearRect>([=](GMemberRangeLinearRect& e) { e.startWidth = startWidth; });
}

}  // namespace

std::unique_ptr<GDataRoot> CLibLinear_BarPointer::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // The scale area and the frame share the centre (50, 50), as 12 + 76 / 2 and 26 + 48 / 2 both
  // give 50. The frame is narrower but taller, so it needs its own layer.
  ModeLayer(r, 12, 12, 76, 76, 6);
  B(r, 7);
  Labels(r, 8, 2, 0xFFC8C8C8, 10);
  Ticks(r, 2, 8, 0, 0);
  Ticks(r, 1.2, 6, 3, 0);
  ModeLayer(r, 26, 3, 48, 94, 6);
  Bezel(r, 9, 6.5);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibLinear_BarTwoScales::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  ModeLayer(r, 12, 12, 76, 76, 6);
  B(r, 8);
  Labels(r, 13, 2, 0xFFC8C8C8, 7);
  Track(r, 10);
  // Half the track width of 10 is 5, so the ticks start at the edge of the track. The second scale
  // mirrors this with -5 and placement 0.
  Ticks(r, 1.5, 6, 0, 5, 2);
  Ticks(r, 1.2, 4, 3, 5, 2);
  // The second scale lies on the same rectangle and so runs the same length, but counts 0 to 300:
  // six marks stand 60 apart. The bar belongs to the first layer and is measured by that layer's
  // range.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 12, 12, 76, 76);
    l.startAngle = 30;
    l.sweepAngle = 300;
    l.divisions = 6;
    l.orientation = 2;
    l.minimum = 0;
    l.span = 300;
  });
  Labels(r, -13, 0, 0xFFC8C8C8, 7);
  Ticks(r, 1.5, 6, 0, -5, 0);
  Ticks(r, 1.2, 4, 2, -5, 0);
  ModeLayer(r, 26, 3, 48, 94, 6);
  Bezel(r, 9, 6.5);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibLinear_MultiBarPointer::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  ModeLayer(r, 12, 12, 76, 76, 6);
  // The bars are 23 apart and 7 wide, which leaves 16 between neighbours. They sit in one layer
  // and so share its range and its single set of ticks.
  for (double offset : {5.0, -18.0, -41.0}) {
    GMemberNeedleBarLine& bar = B(r, 7);
    bar.placement = 2;
    bar.offset = offset;
  }
  Labels(r, 36, 2, 0xFFC8C8C8, 9.5);
  Ticks(r, 2, 7, 0, 26, 2);
  Ticks(r, 1.2, 5, 3, 26, 2);
  ModeLayer(r, 3, 3, 94, 94, 6);
  Bezel(r, 9, 3);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibraryLinear_Linear::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  ModeLayer(r, 12, 12, 76, 76, 6);
  K(r);
  Labels(r, 6, 2, 0xC8000000, 9);
  Ticks(r, 2.5, 8, 0, 0);
  Ticks(r, 1.5, 5.5, 3, 0);
  Track(r, 2);
  ModeLayer(r, 26, 3, 48, 94, 6);
  Bezel(r, 9, 6.5);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibraryLinear_LinearHorizontal::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // The last argument, 0, lays the scale out horizontally, and the frame is 94 wide and 36 high to
  // match.
  ModeLayer(r, 12, 12, 76, 76, 6, 0);
  K(r);
  Labels(r, 9, 1, 0xC8000000, 9);
  Ticks(r, 2.5, 8, 0, 0);
  Ticks(r, 1.5, 5.5, 3, 0);
  Track(r, 2);
  ModeLayer(r, 3, 32, 94, 36, 6);
  Bezel(r, 9, 6.5);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibLinear_Thermometer::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // The scale area ends at 18 + 58 = 76 while the frame runs from 3 to 97, which leaves 21 units
  // below it and 15 above.
  ModeLayer(r, 12, 18, 76, 58, 6);
  r.Add<GMemberScalesTextLine>([](GMemberScalesTextLine& e) {
    e.placement = 2;
    e.offset = 10;
    Font(e, 0xC8000000, 12);
  });
  Ticks(r, 2, 8, 0, 0);
  Ticks(r, 1.2, 8, 3, 0);
  // Unlike the pointers of the other gauges here, this one is added after its labels and ticks.
  r.Add<GMbNeedleThermometer>([](GMbNeedleThermometer& e) {
    e.w1 = 10;
    e.w2 = 20;
    e.h1 = 10;
    e.h2 = 5;
    Border(e, 4, 0.1f, 0xFF262626);
    Fill(e, 5, 0xFFFF0000, 0xFF820000);
    Background(e, 3, 0xFFAEAEAE, 0xFF9F9F9F);
  });
  ModeLayer(r, 26, 3, 48, 94, 6);
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    Style(e, 5);
    RimWidth(e, 3);
    Border(e, 5, 0.1f, 0xFF262626);
    Rim(e, 8, 0xFFFFA603, 0xFFFFE4B5);
    Fill(e, 3, 0xFFB95D00, 0xFF874400);
  });
  return r.Finish();
}

// Overrides Build itself, so no recolouring follows and the colours written here are final.
std::unique_ptr<GDataRoot> CLibPrismdeck::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 11, 36, 78, 34);
    l.divisions = 6;
    l.orientation = 0;
  });
  r.Add<GMemberNeedleMarkerLine>([](GMemberNeedleMarkerLine& e) {
    e.placement = 1;
    Style(e, 3);
    e.width = 10;
    e.length = 10;
    e.offset = 26;
    Border(e, 5, 0.2f, 0xC82F2F2F);
    Fill(e, 0, 0xFF585858, 0xDC6896CD);
    Shadow(e, 1.0f, 1.0f, 0xB4808080);
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.length = 6;
    MajorTicks(e);
    e.placement = 0;
    e.width = 0.5;
    e.offset = 0;
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 0, 0xFF262626, 0xA08CA6D6);
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.length = 3;
    e.placement = 0;
    MinorTicks(e, 4);
    e.width = 0.5;
    e.offset = 0;
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 0, 0xFF262626, 0xFF8CA6D6);
  });
  r.Add<GMemberRangeLinearRect>([](GMemberRangeLinearRect& e) {
    e.startWidth = 1;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 0, 0xFF262626, 0xFF0055C6);
  });
  // Three tall zones: red over the last 15 percent, amber before it, olive green from the start.
  struct Zone {
    double start, span;
    Gdiplus::ARGB c1, c2;
  };
  // The zones join without gap or overlap: 0 to 60, 60 to 85 and 85 to 100. Moving a boundary
  // means changing the start of one zone and the span of the one below it.
  for (const Zone& z : {Zone{85, 15, 0xFFFFAFAF, 0xFFFF4B4B}, Zone{60, 25, 0xFFFFE1A5, 0xFFC89B1E},
                        Zone{0, 60, 0xFFD7D791, 0xFF7D9B00}}) {
    r.Add<GMemberRangeLinearAdom>([&](GMemberRangeLinearAdom& e) {
      e.startWidth = 25;
      Style(e, 4);
      e.rangeMode = 1;
      Percent(e, z.start, z.span);
      e.placement = 2;
      e.offset = 3;
      Border(e, 5, 0.2f, 0xFF00FF00);
      Fill(e, 3, z.c1, z.c2);
    });
  }
  Labels(r, -8, 0, 0xFF213C6B, 13);
  // The frame has the same top edge as the scale layer but is 28 high instead of 34, so its centre
  // lies at y = 50 and not 53.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 36, 94, 28);
    l.orientation = 0;
  });
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    Style(e, 4);
    RimWidth(e, 2);
    Border(e, 4, 0.1f, 0xFF505050);
    Rim(e, 8, 0xFF84B6FF, 0xFF0055C6);
    Fill(e, 3, 0xFFFFFFFF, 0xFFDCDCDC);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibLinear_3ColorRange::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  ModeLayer(r, 12, 12, 76, 76, 6);
  r.Add<GMemberNeedleMarkerLine>([](GMemberNeedleMarkerLine& e) {
    e.placement = 0;
    Style(e, 2);
    e.width = 8;
    e.length = 8;
    Preset(e, 7);
    // Comes after Preset so that these shadow offsets stand whatever the preset wrote.
    ShadowNoColor(e, 0.6f, 0.6f);
  });
  r.Add<GMemberScalesTextLine>([](GMemberScalesTextLine& e) {
    e.font.size = 9;
    e.offset = 8;
    e.placement = 2;
    Preset(e, 0);
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.length = 8;
    e.width = 2;
    e.offset = 0;
    MajorTicks(e);
    Preset(e, 7);
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.length = 6;
    e.width = 1.2;
    e.offset = 0;
    MinorTicks(e, 3);
    Preset(e, 7);
  });
  r.Add<GMemberRangeLinearRect>([](GMemberRangeLinearRect& e) {
    e.startWidth = 2.2;
    Preset(e, 5);
  });
  // The list needs one element type, so the first two numbers are doubles throughout: 0 in place
  // of 0.0 would make a different tuple and fail to compile. The bands meet at 60 and 80 and end
  // at 100.
  for (const auto& [start, span, color] : {std::tuple{80.0, 20.0, 0xFFFF0000u}, std::tuple{60.0, 20.0, 0xFFFFFF00u},
                                           std::tuple{0.0, 60.0, 0xFF008000u}}) {
    // Capturing structured bindings in a lambda needs C++20.
    r.Add<GMemberRangeLinearAdom>([&](GMemberRangeLinearAdom& e) {
      e.startWidth = 10;
      Style(e, 4);
      Percent(e, start, span);
      e.fill.type = 0;
      e.fill.color1 = color;
    });
  }
  ModeLayer(r, 26, 3, 48, 94, 6);
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    RimWidth(e, 6.5);
    Preset(e, 11);
  });
  return r.Finish();
}

namespace Templates {

void AddColorModeLinear(std::vector<TemplateInfo>& list) {
  // The six templates with a BuildPlain have 13 variants, one for each colour mode; the last two
  // ignore the variant and have 1.
  list.insert(list.end(), {
      {"CLibLinear_BarPointer", L"Linear Gauge", 13, Make<CLibLinear_BarPointer>},
      {"CLibLinear_BarTwoScales", L"Linear Gauge", 13, Make<CLibLinear_BarTwoScales>},
      {"CLibLinear_MultiBarPointer", L"Linear Gauge", 13, Make<CLibLinear_MultiBarPointer>},
      {"CLibraryLinear_Linear", L"Linear Gauge", 13, Make<CLibraryLinear_Linear>},
      {"CLibraryLinear_LinearHorizontal", L"Linear Gauge", 13, Make<CLibraryLinear_LinearHorizontal>},
      {"CLibLinear_Thermometer", L"Thermometer", 13, Make<CLibLinear_Thermometer>},
      {"CLibPrismdeck", L"Linear Gauge", 1, Make<CLibPrismdeck>},
      {"CLibLinear_3ColorRange", L"Linear Gauge", 1, Make<CLibLinear_3ColorRange>},
  });
}

}  // namespace Templates
