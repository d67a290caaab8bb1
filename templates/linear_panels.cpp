/*
 * Builds straight-scale gauges and a battery as trees of layers and elements. Each Build makes a
 * Recipe for the asked size, opens a layer and adds elements to it; an element goes into the layer
 * opened last, and Finish returns the tree. What is added first lies in front, so markers and
 * labels come before bands, and the panel comes last. Small helpers turn a few numbers into layers
 * and elements. SetDemoValues finds an element by its one-based layer and position, so it depends
 * on the order used in Build.
 */
#include "templates/linear_panels.h"

#include <array>
#include <optional>

#include "model/element_columns.h"
#include "model/element_pointers_linear.h"
#include "model/picture_element.h"
#include "model/range_bands_linear.h"
#include "model/tick_marks_linear.h"
#include "templates/recipe_blocks.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

// Tick marks and strips of these gauges draw no outline.
constexpr Line kNoOutline{5, 0.1f, 0xFF696969};

// Opens the layer that takes the elements added next, until another layer is opened. The value
// range is not written here, so the layer keeps the one it was constructed with.
void ScaleLayer(Recipe& r, float x, float y, float w, float h, int divisions) {
  r.Layer([=](GGroupLayer& l) {
    Rect(l, x, y, w, h);
    l.divisions = divisions;
  });
}

// Marker, style n: placement; width, length, offset; border; fill; shadow.enabled 0.
void Marker(Recipe& r, int style, int placement, double width, double length, double offset, Line border,
            Paint fill) {
  // The lambda holds border and fill by reference, so it has to run before Marker returns; stored
  // for later, it would read dead parameters.
  r.Add<GMemberNeedleMarkerLine>([&](GMemberNeedleMarkerLine& e) {
    Style(e, style);
    e.placement = placement;
    e.width = width;
    e.length = length;
    e.offset = offset;
    Write(e, border);
    Write(e, fill);
    e.shadow.enabled = 0;
  });
}

// Value labels: offset, placement; font.color, font.size.
void Labels(Recipe& r, double offset, int placement, Gdiplus::ARGB color, double size) {
  r.Add<GMemberScalesTextLine>([=](GMemberScalesTextLine& e) {
    e.offset = offset;
    e.placement = placement;
    Font(e, color, size);
  });
}

// Tick marks: fill; width, length, offset, placement; minorCount per division, or kMajor. The major
// ticks are written with style 0, the minor ticks keep the constructor's.
void Ticks(Recipe& r, Paint fill, double width, double length, double offset, int placement, int minorCount) {
  // One parameter decides both the style and the kind of tick: kMajor selects the major ticks,
  // while another value is passed on as the minor count, such as the 8 and 7 that KwhScale uses.
  r.Add<GMemberScalesLine>([&](GMemberScalesLine& e) {
    if (minorCount == kMajor) Style(e, 0);
    Write(e, kNoOutline);
    Write(e, fill);
    e.width = width;
    e.length = length;
    e.offset = offset;
    e.placement = placement;
    if (minorCount == kMajor)
      MajorTicks(e);
    else
      MinorTicks(e, minorCount);
  });
}

// Band, style 4 and rangeMode 1: startPercent, spanPercent; [border]; fill; startWidth, offset,
// placement.
void Band(Recipe& r, double startPercent, double spanPercent, std::optional<Line> border, Paint fill,
          double startWidth, double offset, int placement) {
  r.Add<GMemberRangeLinearAdom>([&](GMemberRangeLinearAdom& e) {
    Style(e, 4);
    e.rangeMode = 1;
    // The second number is a length, not an end: 80 and 20 cover 80 to 100 percent of the scale.
    Percent(e, startPercent, spanPercent);
    if (border) Write(e, *border);
    Write(e, fill);
    e.startWidth = startWidth;
    e.offset = offset;
    e.placement = placement;
  });
}

// Scale line or strip: fill; startWidth, [offset,] placement.
void Strip(Recipe& r, Paint fill, double startWidth, std::optional<double> offset, int placement) {
  r.Add<GMemberRangeLinearRect>([&](GMemberRangeLinearRect& e) {
    Write(e, kNoOutline);
    Write(e, fill);
    e.startWidth = startWidth;
    // nullopt is not the same as 0 here: it leaves the offset that the element already has.
    if (offset) e.offset = *offset;
    e.placement = placement;
  });
}

// Bar: width 16, placement 1; fill 0 / colour / 0xAA000000, or no fill outside a variant table.
void Bar(Recipe& r, const Gdiplus::ARGB* color) {
  r.Add<GMemberNeedleBarLine>([=](GMemberNeedleBarLine& e) {
    e.width = 16;
    e.placement = 1;
    // The pointer is read inside the lambda, so the colour must still exist when it runs. Callers
    // pass a local constant or an entry of a constexpr table.
    if (color) Fill(e, 0, *color, 0xAA000000);
  });
}

// Adds the frame to the layer opened last, so the caller first opens a layer with the panel's
// rectangle.
void Panel(Recipe& r, int style, Paint fill, Paint rim, double rimWidth) {
  Frame<GMemberFrameRect>(r, style, {5, 0.1f, 0xFF000000}, fill, rim, rimWidth);
}

// The dark panel behind the KWh bar gauges.
void DarkPanel(Recipe& r) { Panel(r, 18, {5, 0xFF6E6E6E, 0xFF0A0A0A}, {5, 0xFF9B9B9B, 0xFF000000}, 3); }

// The labels and the two tick rows of a KWh bar gauge: wide black ticks and narrower white ones.
void KwhScale(Recipe& r, double labelOffset, double blackOffset, double whiteOffset, int placement) {
  // Adds five elements, a number that the demo value of CLib101105_Linear5 counts on. For the
  // mirrored side the caller negates the offsets and swaps placement 2 for 0: 25, -8, 11 becomes
  // -25, 8, -11.
  Labels(r, labelOffset, placement, 0xFFFFFFFF, 16);
  Ticks(r, {0, 0xFF000000, 0xFF808080}, 2, 16, blackOffset, placement, 8);
  Ticks(r, {0, 0xFF000000, 0xAA000000}, 2, 16, blackOffset, placement, kMajor);
  Ticks(r, {0, 0xFFFFFFFF, 0xFF808080}, 1, 6, whiteOffset, placement, 7);
  Ticks(r, {0, 0xFFFFFFFF, 0xAA000000}, 2, 11, whiteOffset, placement, kMajor);
}

// The scale starts at 0 and span is its length, so 200 gives 0 to 200 and 50 gives 0 to 50.
void KwhLayer(Recipe& r, float x, double span) {
  r.Layer([=](GGroupLayer& l) {
    Rect(l, x, 20, 28, 70);
    Range(l, 0, span);
    l.divisions = 5;
  });
}

}  // namespace

std::unique_ptr<GDataRoot> CLib101105_Linear::Build(int width, int height, int /*variant*/) {
  struct Gauge {
    float scaleX, panelX;
    double bandOffset;
  };
  Recipe r(width, height);
  // Each gauge takes two layers, a scale layer 76 wide and a panel layer 30 wide, and both x
  // values are left edges. For the middle gauge the centres coincide: 12 + 38 and 35 + 15 are both
  // 50. The outer pairs are centred at 22 and 19, and at 80 and 81.
  for (const Gauge& g : {Gauge{-16, 4, 15}, Gauge{12, 35, 0}, Gauge{42, 66, -12}}) {
    ScaleLayer(r, g.scaleX, 12, 76, 76, 6);
    Marker(r, 4, 0, 5, 13, 0, {4, 0.1f, 0x71000000}, {1, 0xFFFFFFFF, 0xFFACACAC});
    Labels(r, 6, 2, 0xFFFFFFFF, 5);
    Ticks(r, {0, 0xFFFFFFFF, 0xFF808080}, 1, 6, 0, 1, 3);
    Ticks(r, {0, 0xFFFFFFFF, 0xFF808080}, 1.6, 8, 0, 1, kMajor);
    Strip(r, {8, 0xFF6495ED, 0xFFFFFFFF}, 2.2, std::nullopt, 1);
    // The three bands meet without a gap: yellow from 0 to 60, orange from 60 to 80, red from 80
    // to 100.
    Band(r, 80, 20, std::nullopt, {0, 0xFFFF0000, 0xFF000000}, 7, g.bandOffset, 1);
    Band(r, 60, 20, std::nullopt, {0, 0xFFFF9600, 0xFF000000}, 7, g.bandOffset, 1);
    Band(r, 0, 60, std::nullopt, {0, 0xFFFFFF00, 0xFF000000}, 7, g.bandOffset, 1);
    ScaleLayer(r, g.panelX, 3, 30, 94, 6);
    Panel(r, 9, {5, 0xFF056492, 0xFF1A3B69}, {5, 0xFFE6E6E6, 0xFF808080}, 3);
  }
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101105_Linear2::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 10, 19, 80, 76);
    l.divisions = 11;
    // The other scales here leave the orientation alone; 0 lays this one out horizontally.
    l.orientation = 0;
  });
  Marker(r, 2, 2, 4, 7, -1.8, {4, 1, 0xFFFF0000}, {11, 0xFFFFFFFF, 0xFFACACAC});
  Labels(r, 8, 2, 0xFF4B4B4B, 5);
  Ticks(r, {0, 0xFF555555, 0xFF808080}, 0.2, 2, 4, 2, 3);
  Ticks(r, {3, 0xFF969696, 0xAA000000}, 0.5, 3.6, 4, 2, kMajor);
  // Each band starts 0.1 before the one below it ends, so no gap shows at the joints: 0 to 30,
  // 29.9 to 60, 59.9 to 90 and 89.9 to 100. From the low end, the first three gradients also join
  // up, green to yellow, yellow to red, then plain red.
  Band(r, 89.9, 10.1, kNoOutline, {1, 0xFFFF0000, 0xFF00FFFF}, 1.5, 1, 2);
  Band(r, 59.9, 30.1, kNoOutline, {1, 0xFFFF0000, 0xFFFF0000}, 1.5, 1, 2);
  Band(r, 29.9, 30.1, kNoOutline, {1, 0xFFFFFF00, 0xFFFF0000}, 1.5, 1, 2);
  Band(r, 0, 30, kNoOutline, {1, 0xFF006400, 0xFFFFFF00}, 1.5, 1, 2);
  Strip(r, {1, 0xFF5A5A5A, 0xFF0F0F0F}, 2.4, std::nullopt, 0);
  ScaleLayer(r, 3, 40, 94, 22, 6);
  Caption(r, L"Dravimont Software", {0xFF323232, 18, 0}, 50, 18);
  Panel(r, 20, {5, 0xFFFFFFFF, 0xFF646464}, {1, 0xFFEBEBEB, 0xFF3C3C3C}, 4);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101105_Linear3::Build(int width, int height, int /*variant*/) {
  constexpr Gdiplus::ARGB kRed = 0xFFFF0000, kGreen = 0xFF81FE04;
  const Text caption{0xFFFFFFFF, 20, 1};
  Recipe r(width, height);
  KwhLayer(r, 30, 200);
  Caption(r, L"KWh", caption, 50, -100);
  KwhScale(r, 25, -8, 11, 2);
  Bar(r, &kRed);
  // The dark strip has a layer of its own after the bar's, which puts it behind the bar and the
  // ticks. The second strip mirrors its offset, 35.5 against -35.5.
  ScaleLayer(r, 20, 18, 28, 73, 11);
  Strip(r, {0, 0xFF000000, 0xFF0F0F0F}, 18, -35.5, 1);
  KwhLayer(r, 42, 50);  // the mirrored scale
  Caption(r, L"%", caption, 50, -100);
  KwhScale(r, -25, 8, -11, 0);
  Bar(r, &kGreen);
  ScaleLayer(r, 52, 18, 28, 73, 11);
  Strip(r, {0, 0xFF000000, 0xFF0F0F0F}, 18, 35.5, 1);
  PlainLayer(r, 25, 3, 50, 94);
  DarkPanel(r);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101105_Linear4::Build(int width, int height, int variant) {
  Recipe r(width, height);
  ScaleLayer(r, 15, 12, 76, 76, 7);
  Caption(r, L"Dravimont Software", {0xFF000000, 6, 0}, 58, 50, [](GMemberLabel& e) { e.angle = 270; });
  Marker(r, 0, 2, 0.8, 21, -16, {5, 1, 0xFFFF0000}, {0, 0xFFFF0000, 0xFFACACAC});
  Labels(r, 12, 2, 0xFF000000, 8);
  Ticks(r, {0, 0xFF000000, 0xFF808080}, 0.3, 10, -4, 2, 7);
  Ticks(r, {0, 0xFF000000, 0xAA000000}, 0.3, 14, -4, 2, kMajor);
  // Only variant 0 has the band, over the upper half from 50 to 100; another value builds the same
  // gauge without it.
  if (variant == 0) Band(r, 50, 50, kNoOutline, {1, 0xFFFFFFFF, 0xFFC80000}, 10, -4, 2);
  ScaleLayer(r, 39, 5.4f, 28, 89, 11);
  Strip(r, {1, 0xFF141414, 0xFFAAAAAA}, 10, -35.5, 0);
  ScaleLayer(r, 32, 3, 36, 94, 11);
  Panel(r, 18, {0, 0xFFFFFFFF, 0xFF141414}, {5, 0xFFDCDCDC, 0xFF141414}, 8);
  return r.Finish();
}

namespace {

// Red, green, blue, yellow, white.
constexpr std::array<Gdiplus::ARGB, 5> kLinear5Bars{0xFFFF0000, 0xFF81FE04, 0xFF2CA6FB, 0xFFFCFC00, 0xFFFFFFFF};

}  // namespace

// The scale layer has to stay first and the bar has to stay its eighth element, or SetDemoValues
// would address something else. A variant outside the colour table gives Bar a null pointer.
std::unique_ptr<GDataRoot> CLib101105_Linear5::Build(int width, int height, int variant) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 40, 18, 28, 70);
    Range(l, 0, 200);
    l.divisions = 5;
  });
  Caption(r, L"KWh", {0xFFFFFFFF, 20, 1}, 36, -100);
  Caption(r, L"Dravimont", {0xFFB4B4B4, 11, 0}, 60, 192);
  KwhScale(r, 25, -8, 11, 2);
  Bar(r, Row(kLinear5Bars, variant));
  ScaleLayer(r, 40, 16, 28, 73, 11);
  Strip(r, {0, 0xFF000000, 0xFF0F0F0F}, 18, 0, 1);
  PlainLayer(r, 35, 3, 30, 94);
  DarkPanel(r);
  return r.Finish();
}

// Position 8 is the bar: two captions, then the five elements of KwhScale, then Bar. The value 166
// lies within the layer's 0 to 200.
void CLib101105_Linear5::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 8, 166); }

std::unique_ptr<GDataRoot> CLib101105_Linear6::Build(int width, int height, int /*variant*/) {
  const Paint minor{0, 0xFF000000, 0xFF808080};
  const Paint major{0, 0xFF000000, 0xAA000000};
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 15, 7, 70, 86);
    // Start and length again: -50 and 100 give a scale from -50 to 50 with zero in the middle.
    Range(l, -50, 100);
    l.divisions = 11;
  });
  Marker(r, 0, 1, 0.4, 48, 0, {5, 1, 0xFFFF0000}, {0, 0xFFFF0000, 0xFFACACAC});
  Labels(r, 0, 1, 0xFF000000, 8);
  // Two tick sets face each other across the scale, with offset -23 and placement 2 against 23 and
  // placement 0. The marker's length of 48 is a little more than the 46 between those offsets.
  Ticks(r, minor, 0.3, 6, -23, 2, 5);
  Ticks(r, major, 0.3, 9, -23, 2, kMajor);
  Ticks(r, minor, 0.3, 6, 23, 0, 5);
  Ticks(r, major, 0.3, 9, 23, 0, kMajor);
  ScaleLayer(r, 32, 3, 36, 94, 11);
  Panel(r, 18, {8, 0xFF7D7D7D, 0xFFFFFFFF}, {0, 0xFF000000, 0xFFFFFFFF}, 4);
  return r.Finish();
}

namespace {

struct Charge {
  Gdiplus::ARGB color1, color2;
};

// Green, red, yellow, each a horizontal gradient.
constexpr std::array<Charge, 3> kBatteryCharges{{
    {0xFF005A00, 0xFF00FF00},
    {0xFF5A0000, 0xFFFF0000},
    {0xFF5A5A00, 0xFFFFFF00},
}};

// The body and both pictures share these angles and differ in rectangle and span. The body's span
// of 100 lets its value be read as a percentage.
void BatteryLayer(Recipe& r, float x, float y, float w, float h, double span) {
  r.Layer([=](GGroupLayer& l) {
    Rect(l, x, y, w, h);
    Angles(l, 180, 360);
    Range(l, 0, span);
    l.divisions = 11;
  });
}

}  // namespace

std::unique_ptr<GDataRoot> CLib110821_Battery::Build(int width, int height, int variant) {
  // Outside the table the charge keeps the constructor's fill.
  const Charge* charge = Row(kBatteryCharges, variant);
  Recipe r(width, height);
  BatteryLayer(r, 35, 16.5f, 29.5f, 70.5f, 100);
  r.Add<GMbNeedleLabware>([&](GMbNeedleLabware& e) {  // the body
    e.shapeStyle = 2;
    e.w1 = 100;
    e.h1 = 100;
    e.h2 = 0;
    e.w2 = 0;
    Border(e, 5, 0.1f, 0xFF3C3C3C);
    if (charge) Fill(e, 1, charge->color1, charge->color2);
    Background(e, 1, 0xFFD2D2D2, 0xFFFFFFFF);
  });
  // The cap covers 0 to 25 and the base 77 to 102, while the body covers 16.5 to 87. Both pictures
  // therefore overlap the body, and no gap opens at its ends.
  BatteryLayer(r, 34.8f, 0, 30, 25, 360);
  r.Add<GMbImage>([](GMbImage& e) { Picture(e, 186); });  // the top cap with its terminal
  BatteryLayer(r, 34.8f, 77, 30, 25, 360);
  r.Add<GMbImage>([](GMbImage& e) { Picture(e, 187); });  // the base
  return r.Finish();
}

// The body is the only element of layer 1, and 65 on its range of 0 to 100 shows a charge of about
// two thirds.
void CLib110821_Battery::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 1, 65); }

namespace Templates {

// Appends to the list and leaves earlier entries in place. The number in each row is the variant
// count and must follow the code: 5 for the colours in kLinear5Bars, 3 for kBatteryCharges, and 2
// for the gauge with and without its band.
void AddLinearPanels(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLib101105_Linear", L"Linear Gauge", 1, Make<CLib101105_Linear>},
      {"CLib101105_Linear2", L"Linear Gauge", 1, Make<CLib101105_Linear2>},
      {"CLib101105_Linear3", L"Linear Gauge", 1, Make<CLib101105_Linear3>},
      {"CLib101105_Linear4", L"Linear Gauge", 2, Make<CLib101105_Linear4>},
      {"CLib101105_Linear5", L"Linear Gauge", 5, Make<CLib101105_Linear5>},
      {"CLib101105_Linear6", L"Linear Gauge", 1, Make<CLib101105_Linear6>},
      {"CLib110821_Battery", L"Linear Gauge", 3, Make<CLib110821_Battery>},
  });
}

}  // namespace Templates
