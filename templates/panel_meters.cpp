/*
 * Builds the gallery's needle-type panel meters: each Build fills a Recipe with layers and
 * elements and returns the tree that Finish yields. A layer call sets the rectangle, and for a
 * scale also the arc and range, that the elements added after it use, so the order of calls
 * decides where a piece lands. Layers, and the elements inside a layer, run from front to back:
 * hoods and window frames come first, the opaque face last. The small helpers at the top each wrap
 * one layer or element so that a recipe reads as rows of numbers. AddPanelMeters appends the
 * classes and their factories to the gallery list.
 */
#include "templates/panel_meters.h"

#include <array>
#include <optional>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/panel_meter_pieces.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;
using Gdiplus::ARGB;

namespace {

// clip x, y, w, h
struct Clip {
  float x, y, w, h;
};

// A layer with an arc; a division count of 0 is not written.
void Arc(Recipe& r, float x, float y, float w, float h, double start, double sweep, int divisions) {
  // Minimum and span stay as the layer's constructor set them, so a scale that needs a range of
  // its own takes the longer overload.
  r.Layer([=](GGroupLayer& l) {
    Rect(l, x, y, w, h);
    l.startAngle = start;
    l.sweepAngle = sweep;
    if (divisions != 0) l.divisions = divisions;
  });
}

// Writes the range too, and the division count even when it is 0, unlike the shorter overload. The
// counts in the recipes fit marks with both ends included, not gaps: 0 to 50 with 6 gives steps of
// 50 / 5 = 10.
void Arc(Recipe& r, float x, float y, float w, float h, double start, double sweep, double minimum, double span,
         int divisions) {
  r.Layer([=](GGroupLayer& l) {
    Rect(l, x, y, w, h);
    l.startAngle = start;
    l.sweepAngle = sweep;
    l.minimum = minimum;
    l.span = span;
    l.divisions = divisions;
  });
}

// A template because caps, needles, ticks and bands are different element types that are given
// their border and fill in the same way.
template <typename E>
void Look(E& e, const Bd& b, const Fl& f) {
  Border(e, b.type, b.width, b.color);
  Fill(e, f.type, f.c1, f.c2);
}

// Without a clip Mask is not called, so the cap keeps whatever mask its constructor gave it.
void Cap(Recipe& r, int style, Bd b, Fl f, double radius, std::optional<Clip> clip = {}) {
  r.Add<GMemberCap>([&](GMemberCap& e) {
    Style(e, style);
    Look(e, b, f);
    if (clip) Mask(e, clip->x, clip->y, clip->w, clip->h);
    e.radius = radius;
  });
}

// The recipes' numbers fit a radius that marks the tip, with the length running back towards the
// centre: length 52 at radius 55 begins at 3, close to the pivot, while length 5 at radius 49
// leaves a short pointer out by the ticks.
void Needle(Recipe& r, int style, Bd b, Fl f, double width, double length, double radius,
            std::optional<Clip> clip = {}) {
  r.Add<GMemberNeedleRound>([&](GMemberNeedleRound& e) {
    Style(e, style);
    Look(e, b, f);
    if (clip) Mask(e, clip->x, clip->y, clip->w, clip->h);
    WLR(e, width, length, radius);
  });
}

// The numbers shown come from the range of the layer this is added to, so call it after the
// matching Arc. Decimals must suit the step: 0 to 3 in steps of 0.5 needs 1. As in Label, a bold
// that is false is not written.
void Texts(Recipe& r, ARGB color, double size, bool bold, double radius, int placement, int textStyle, int decimals) {
  r.Add<GMemberScalesTextRound>([&](GMemberScalesTextRound& e) {
    if (bold)
      Font(e, color, size, 1);
    else
      Font(e, color, size);
    e.radius = radius;
    e.placement = placement;
    e.textStyle = textStyle;
    e.decimals = decimals;
  });
}

// minor ticks n, or major ticks for n = 0.
void Ticks(Recipe& r, int style, Bd b, Fl f, double width, double length, double radius, int placement, int minor) {
  r.Add<GMemberScalesRound>([&](GMemberScalesRound& e) {
    Style(e, style);
    Look(e, b, f);
    WLR(e, width, length, radius);
    e.placement = placement;
    // One call gives one row, so a full scale takes two: one with the minor count and one with 0.
    // A negative count also gives major ticks.
    if (minor > 0)
      MinorTicks(e, minor);
    else
      MajorTicks(e);
  });
}

// Every band here is placed in percent of the layer's sweep.
void Band(Recipe& r, Bd b, Fl f, double start, double span, double w1, double w2, double radius, int placement) {
  r.Add<GMbRangeCircularAdom>([&](GMbRangeCircularAdom& e) {
    Look(e, b, f);
    // Mode 1 goes with Percent: start and span are shares of the sweep and not scale values, so a
    // band stays put when the layer's minimum or span changes. For example, 70 and 30 on a sweep
    // of 74 degrees from 143 cover 143 + 51.8 = 194.8 to 217.
    e.rangeMode = 1;
    Percent(e, start, span);
    Widths(e, w1, w2);
    e.radius = radius;
    e.placement = placement;
  });
}

// The pieces most meters repeat.
constexpr Bd kNoNeedleBorder{5, 0.1f, 0x40000000};
// The tick and band borders are shared by many recipes below, so a change here shows on several
// meters at once.
constexpr Bd kTickBorder{5, 0.1f, 0xB47A7A7A};
constexpr Bd kBandBorder{5, 0.1f, 0x80000000};
constexpr Fl kBlackTicks{0, 0xFF000000, 0xFFF3F3F3};
constexpr Fl kBeigeRim{0, 0xFF808080, 0xFFFDD0A5};

}  // namespace

// The first layer and the scale layer have the same rectangle, so the front cap, the needle and
// the ticks share the centre 5 + 90 / 2 = 50, 29.5 + 84 / 2 = 71.5. Move both layers together, or
// the needle no longer turns under its cap.
std::unique_ptr<GDataRoot> CLib101102_DianQi_1::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  Plain(r, 5, 29.5f, 90, 84);
  Cap(r, 13, {4, 0.1f, 0x41000000}, {5, 0xFF353535, 0xFF0E0E0E}, 10);
  Plain(r, 3, 63, 94, 25);
  Frame(r, 4, {4, 1.6f, 0xFF000000}, {0, 0xFF000000, 0x50FFFFFF}, kBeigeRim, 1);
  Plain(r, 5.4f, 15.6f, 88.8f, 50);
  // The window frame lies in front of the scale, so its fill has to let the scale show through;
  // the first fill colour has alpha 0.
  Frame(r, 4, {4, 4.5f, 0x2B000000}, {0, 0x00000000, 0x50FFFFFF}, kBeigeRim, 1);
  // 130 + 100 / 2 = 180, the direction straight up, since the window lies above the pivot. The
  // other upright scales keep the same sum, so when the sweep changes, the start must change by
  // half as much the other way or the scale tilts.
  Arc(r, 5, 29.5f, 90, 84, 130, 100, 6);
  Cap(r, 0, {4, 0.1f, 0x41000000}, {0, 0xFF000000, 0xFF0E0E0E}, 15);
  Needle(r, 1, kNoNeedleBorder, {0, 0xFFFF0000, 0xFFFF0000}, 0.6, 52, 55);
  Label(r, L"Dravimont", 0xFF696969, 6, true, 88, 36);
  Label(r, L"M%", 0xFF3A3A3A, 13, true, 50, 15);
  Texts(r, 0xFF000000, 7.6, false, 55, 0, 2, 0);
  Ticks(r, 0, kTickBorder, {0, 0xFF000000, 0xFFF3F3F3}, 0.3, 3.8, 50, 2, 6);
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.4, 6, 50, 2, 0);
  Band(r, kBandBorder, {0, 0xFF000000, 0xFF0D844D}, 0, 100, 0.5, 0.5, 50, 1);  // base arc
  Cap(r, 0, {5, 0.1f, 0x80000000}, {0, 0xFF969696, 0xFF787878}, 26, Clip{-0.2f, -0.2f, 100, 80});  // pivot hood
  // This fill is opaque, so the layer must stay last; placed earlier it would cover the scale.
  Plain(r, 3, 13, 94, 74);  // the face
  Frame(r, 4, {4, 0.1f, 0xFF000000}, {5, 0xFFFFFFFF, 0xFFD7D7D7}, kBeigeRim, 0.1);
  return r.Finish();
}

namespace {

// The light (variant 0) and dark (any other) circular voltmeter.
struct DianQi2Colors {
  ARGB s;            // screws
  ARGB b1, f1;       // inner cap
  ARGB b2, f2, f3;   // outer cap
  ARGB n;            // needle
  ARGB t1, t2, t3;   // texts
  ARGB k;            // ticks
  // Width of the minor ticks; the major ticks have the same width in both variants.
  double w;
  ARGB rb;           // ring band
  // Used for both end widths of the ring band, so the ring is equally wide all along the sweep.
  double rw;
  ARGB d;            // face
  ARGB e1, e2;       // face rim
};
// Rows are positional and nearly all colours, so a value put in the wrong column still compiles.
// Row 0 is the light look and row 1 the dark one.
constexpr std::array<DianQi2Colors, 2> kDianQi2 = {{
    {0xFF848484, 0xFF878787, 0xFFFFFFFF, 0x21FFFFFF, 0x3C000000, 0xA0000000, 0xFF000000, 0xFF7D7D7D, 0xFF323232,
     0xFF191919, 0xFF000000, 0.2, 0x3C283857, 3.8, 0xFFFFFFFF, 0xFF808080, 0xFF1E1E1E},
    {0xFFEBEBEB, 0xB4FFFFFF, 0xFF0A0A0A, 0x32FFFFFF, 0x5AFFFFFF, 0xDCC3C3C3, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFCDCDCD,
     0xFFF0F0F0, 0xFFFFFFFF, 0.6, 0x41C8C8C8, 2, 0xFF373737, 0xFFEBEBEB, 0xFF000000},
}};

}  // namespace

std::unique_ptr<GDataRoot> CLib101102_DianQi_2::Build(int width, int height, int variant) {
  // Any variant but 0, negative ones included, picks row 1, so the index cannot leave the table.
  const DianQi2Colors& c = kDianQi2[variant == 0 ? 0 : 1];
  Recipe r(width, height);
  // Only the first entry names std::pair; the element type of the list is deduced from it, and the
  // other braces convert to that type. Each screw is 6 wide and sits 9 from its nearest edges: 85
  // + 6 = 91, which leaves 9.
  for (auto [x, y] : {std::pair{9.f, 9.f}, {85.f, 9.f}, {9.f, 85.f}, {85.f, 85.f}}) {  // the screws
    Plain(r, x, y, 6, 6);
    Cap(r, 8, {5, 0.1f, 0x41000000}, {3, c.s, 0xFF000000}, 50);
  }
  Arc(r, 5, 5, 90, 90, 60, 240, 6);  // the scale
  // The smaller cap comes first so that it lies in front of the wider one; in the reverse order
  // the wider one would be drawn over it.
  Cap(r, 0, {4, 1, c.b1}, {0, c.f1, 0xFF000000}, 9);
  Cap(r, 0, {4, 4, c.b2}, {3, c.f2, c.f3}, 18);
  Needle(r, 0, kNoNeedleBorder, {0, c.n, 0xFFFF0000}, 8, 38, 40);
  Label(r, L"Dravimont", c.t1, 7, false, 50, 87);
  Label(r, L"V", c.t2, 14, true, 50, 75);
  Texts(r, c.t3, 9, true, 37.4, 0, 0, 0);
  Ticks(r, 0, kTickBorder, {0, c.k, 0xFFF3F3F3}, c.w, 3.8, 45.5, 0, 8);
  Ticks(r, 3, kTickBorder, {0, c.k, 0xFFF3F3F3}, 3.2, 5.5, 45.5, 0, 0);
  Band(r, kBandBorder, {0, c.rb, 0xFF0D844D}, 0, 100, c.rw, c.rw, 45.5, 0);
  // The face has no layer of its own here: it takes the scale's rectangle, 5 to 95, and comes last
  // in that layer so that it lies behind the ticks, the texts and the ring.
  Frame(r, 17, {5, 0.1f, 0xFF000000}, {0, c.d, 0xFFD7D7D7}, {5, c.e1, c.e2}, 3.5);  // the face
  // A larger rectangle, 3 to 97, lets the plate show 2 beyond the face on each side.
  Arc(r, 3, 3, 94, 94, 60, 240, 6);  // the plate
  Frame(r, 19, {5, 0.1f, 0xFF000000}, {0, 0xFF000000, 0xFFD7D7D7}, {5, 0xFFA8A8A8, 0xFF464646}, 1);
  return r.Finish();
}

namespace {

// The black housing pieces of the cream voltmeter share one look.
void HousingFrame(Recipe& r, int style) {
  Frame(r, style, {5, 0.1f, 0xFF000000}, {0, 0xFF000000, 0xFFD7D7D7}, {5, 0xFFA8A8A8, 0xFF464646}, 1);
}

}  // namespace

std::unique_ptr<GDataRoot> CLib101102_DianQi_3::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // The lamps, the pivot housing and the two bars come before the scale so that they lie in front
  // of it. The scale's centre is at height 24 + 84 / 2 = 66, inside the housing's 53.5 to 87.2, so
  // the housing hides the pivot and the needle's root.
  Plain(r, 78, 50, 6, 6);
  Lamp(r, 9);  // red
  Plain(r, 16, 50, 6, 6);
  Lamp(r, 8);  // green
  Plain(r, 37.2f, 53.5f, 25.2f, 33.7f);  // the pivot housing
  Cap(r, 13, {5, 0.1f, 0x41000000}, {5, 0x46FFFFFF, 0xFF000000}, 22);
  HousingFrame(r, 10);
  Plain(r, 10, 75.3f, 80, 10);
  HousingFrame(r, 4);
  Plain(r, 10, 77, 80, 18.9f);
  HousingFrame(r, 10);
  Arc(r, 4.7f, 24, 90, 84, 143, 74, 6);  // the scale
  Cap(r, 0, {5, 0.1f, 0x41000000}, {0, 0x96969696, 0xFF000000}, 25);
  Needle(r, 1, kNoNeedleBorder, {0, 0xFF000000, 0xFFFF0000}, 0.6, 50, 58);
  Label(r, L"Dravimont", 0xFF696969, 4, true, 15, 58);
  Label(r, L"V", 0xFF3A3A3A, 13, true, 50, 13);
  Texts(r, 0xFF000000, 6, false, 61, 0, 2, 0);
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.3, 3.8, 55, 2, 5);
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.4, 6, 55, 2, 0);
  // Runs from 70 percent to the end of the sweep. It follows the ticks, so they stay visible in
  // front of it, and its alpha of 0x96 lets the face show through.
  Band(r, kBandBorder, {0, 0x96FF0000, 0xFF0D844D}, 70, 30, 3.8, 3.8, 55, 2);  // red zone
  Plain(r, 10, 5, 80, 90);  // the face
  Frame(r, 7, {4, 4, 0xFF000000}, {6, 0xFFFCF4A1, 0xFFFFFFE2}, {5, 0xFFA8A8A8, 0xFF464646}, 1);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101102_DianQi_4::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  Arc(r, 11, 11, 78, 78, 60, 240, 6);  // the scale
  Cap(r, 0, {5, 0.1f, 0x41000000}, {0, 0xFF000000, 0xFF000000}, 4);
  // Written out because the Cap helper has no shadow argument. It is added after the small black
  // cap, so that one shows on top as the centre of this one.
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 0);
    Look(e, {4, 0.1f, 0xFF888888}, {3, 0xFFF0F0F0, 0xFFFFFFFF});
    e.radius = 12;
    Shadow(e, 0.6f, 0.6f, 0x80A0A0A0);
  });
  // Also written out for its shadow, which has the same offset and colour as the cap's, so both
  // seem lit from one side.
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    Look(e, kNoNeedleBorder, {0, 0xFF000000, 0xFFFF0000});
    WLR(e, 1.6, 38, 43);
    Shadow(e, 0.6f, 0.6f, 0x80A0A0A0);
  });
  Label(r, L"Dravimont", 0xFF535353, 6, false, 89, 98);
  Label(r, L"91C18", 0xFF7D7D7D, 6, false, 8, 98);
  Label(r, L"rpm", 0xFF323232, 12, true, 50, 80);
  Texts(r, 0xFF232323, 8, true, 37.4, 0, 0, 0);
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.2, 3.8, 45.5, 0, 10);
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.2, 5.5, 45.5, 0, 0);
  // A second row of major ticks, further in at radius 42. It lines up with the row at 45.5 because
  // both take their angles from this layer's divisions.
  Ticks(r, 0, {4, 0.1f, 0x50000000}, kBlackTicks, 1, 4, 42, 0, 0);
  Plain(r, 61, 58, 3, 3);  // the screw
  Cap(r, 0, {5, 0.1f, 0xFF888888}, {5, 0xFFDADADA, 0xFF9B9B9B}, 50);
  Plain(r, 6, 6, 88, 88);  // the face
  Frame(r, 6, {4, 3, 0xFF000000}, {1, 0xFFFFFFFF, 0xFFE8E8E8}, {1, 0xFFF7F7F7, 0xFFA5A5A5}, 5);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101102_DianQi_5::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  Plain(r, 7.5f, 78.4f, 85, 5);
  Frame(r, 4, {5, 0.1f, 0xFF000000}, {0, 0x78000000, 0x50FFFFFF}, kBeigeRim, 1);
  Plain(r, 5, 25, 90, 84);
  // Same rectangle as the scale layer below, which keeps this front cap centred on the needle's
  // pivot.
  Cap(r, 5, {5, 0.1f, 0x41000000}, {5, 0xFF737373, 0xFF1B1B1B}, 6);
  Plain(r, 5, 60, 90, 25);
  Frame(r, 4, {5, 0.1f, 0xFF000000}, {0, 0x80000000, 0x50FFFFFF}, kBeigeRim, 1);
  Plain(r, 6, 14, 88, 45);
  Frame(r, 4, {4, 4.5f, 0x80000000}, {0, 0x00000000, 0x50FFFFFF}, kBeigeRim, 1);
  Arc(r, 5, 25, 90, 84, 125, 110, 6);  // the scale
  Needle(r, 1, kNoNeedleBorder, {0, 0xFFFF0000, 0xFFFF0000}, 0.3, 47, 47);
  Label(r, L"CLASS 1.5", 0xFF000000, 4, false, 92, 36);
  Label(r, L"Dravimont Software", 0xFF354662, 5, true, 50, -9);
  Label(r, L"Hz", 0xFF3A3A3A, 10, true, 50, 18);
  Texts(r, 0xFF0F0F0F, 5.5, false, 48, 0, 2, 0);
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.3, 2.6, 45, 2, 5);
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.4, 3.6, 45, 2, 0);
  Band(r, kBandBorder, {0, 0xFF464646, 0xFF0D844D}, 0, 100, 0.5, 0.5, 45, 1);  // base arc
  struct Zone {
    double start, span;
    ARGB color;
  };
  // Zones start every 20 percent, matching the five steps between six marks. The first four span
  // 19, which leaves a gap of 1 percent, or 1.1 degrees of the 110, before the next one; the last
  // spans 20 so that it reaches the end of the scale.
  for (const Zone& z : {Zone{0, 19, 0xFF4B75CB}, Zone{20, 19, 0xFF29ADED}, Zone{40, 19, 0xFF007A00},
                        Zone{60, 19, 0xFFEEEE00}, Zone{80, 20, 0xFFCF0000}})
    Band(r, kBandBorder, {0, z.color, 0xFF0D844D}, z.start, z.span, 3, 3, 44, 0);
  // Added after the needle, so this cap lies behind it, while the cap in the second layer lies in
  // front of both.
  Cap(r, 0, {5, 0.1f, 0x80000000}, {0, 0xFFB4B4B4, 0xFF787878}, 13);
  Plain(r, 5, 13, 90, 72);  // the face
  Frame(r, 4, {5, 0.1f, 0xFF000000}, {5, 0xFFFFFFFF, 0xFFD7D7D7}, kBeigeRim, 0.1);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101102_DianQi_6::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  Plain(r, 5, 29.5f, 90, 84);
  Cap(r, 4, {4, 0.1f, 0x41000000}, {5, 0xFF353535, 0xFF0E0E0E}, 5);
  Plain(r, 3, 63, 94, 25);
  Frame(r, 4, {5, 0.1f, 0xFF000000}, {0, 0xFF464646, 0x50FFFFFF}, kBeigeRim, 1);
  Plain(r, 6.5f, 15.3f, 87, 46.5f);
  Frame(r, 4, {4, 1, 0x2D000000}, {0, 0x00000000, 0x50FFFFFF}, kBeigeRim, 1);
  // Red and black are two layers with the same rectangle, start and sweep but separate ranges, so
  // each needle follows its own scale. This one runs from 0 to 5 in steps of 1, and its labels sit
  // inside the ticks at radius 49.
  Arc(r, 5, 29.5f, 90, 84, 130, 100, 0, 5, 6);  // red scale
  Needle(r, 1, kNoNeedleBorder, {0, 0xFFC80000, 0xFFFF0000}, 0.3, 50, 50);
  Texts(r, 0xFFA00000, 6, false, 49, 0, 0, 0);
  // Minimum and span are not written here, so the black scale has the constructor's range.
  Arc(r, 5, 29.5f, 90, 84, 130, 100, 6);  // black scale
  Needle(r, 1, kNoNeedleBorder, {0, 0xFF000000, 0xFFFF0000}, 0.3, 50, 50);
  Label(r, L"KVAC", 0xFF3A3A3A, 10, false, 50, 15);
  Label(r, L"Dravimont", 0xFF696969, 6, true, 50, 35);
  Texts(r, 0xFF000000, 6, false, 56.5, 0, 2, 0);
  // These ticks serve the red labels as well. That works because both layers have the same arc and
  // 6 divisions; change the count in one and the red labels no longer meet the ticks.
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.3, 3, 53, 1, 6);
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.4, 6, 53, 1, 0);
  Plain(r, 4.5f, 13, 91, 75.5f);  // the face
  Frame(r, 4, {4, 2, 0xFF000000}, {5, 0xFFFFFFFF, 0xFFD7D7D7}, kBeigeRim, 0.1);
  return r.Finish();
}

void CLib101102_DianQi_6::SetDemoValues(GDataRoot* root) {
  // Counted from one, layers 4 and 5 of Build are the red and the black scale, and element 1 of
  // each is its needle. A layer inserted before them, or an element added ahead of a needle, means
  // changing these numbers. On the red range of 0 to 5, 3.6 is 72 percent of the sweep.
  SetValueAt(root, 4, 1, 3.6);
  SetValueAt(root, 5, 1, 3);
}

std::unique_ptr<GDataRoot> CLib101102_DianQi_7::Build(int width, int height, int variant) {
  struct Hood {
    int style;
    double radius;
  };
  // One row for each of the three variants that AddPanelMeters lists for this class; keep the two
  // in step.
  static constexpr std::array<Hood, 3> kHoods = {{{14, 39}, {16, 34}, {0, 34}}};
  // Null when the variant has no row, which is why the cap below tests it before reading the style
  // and radius.
  const Hood* hood = Row(kHoods, variant);
  Recipe r(width, height);
  Plain(r, 17, 17, 130, 130);
  Cap(r, 4, {4, 0.1f, 0x41000000}, {5, 0xFF252525, 0xFF1B1B1B}, 3);
  Plain(r, 45, 45, 100, 100);  // the hood; other variants keep the constructor's style and radius
  r.Add<GMemberCap>([hood](GMemberCap& e) {
    if (hood) {
      Style(e, hood->style);
      e.radius = hood->radius;
    }
    Look(e, {5, 0.1f, 0x41000000}, {0, 0xFF000000, 0xFF1B1B1B});
    // The hood's centre, 45 + 100 / 2 = 95, lies beyond the face, whose far edge is 6 + 88 = 94.
    // The mask ends at 93.4 so that the hood stops just inside that edge.
    Mask(e, 0, 0, 93.4f, 93.4f);
  });
  // A quarter dial: the centre is 17 + 130 / 2 = 82 both across and down, near the lower right
  // corner, and the sweep from 90 to 180 runs from pointing left to pointing up. The first layer
  // shares this rectangle to keep its cap on the pivot.
  Arc(r, 17, 17, 130, 130, 90, 90, 6);  // the scale
  Needle(r, 7, kNoNeedleBorder, {0, 0xFF000000, 0xFFFF0000}, 2, 42, 42);
  Label(r, L"Dravimont", 0xFF3C3C3C, 2.8, false, 20, 54);
  Label(r, L"CLASS 1.5", 0xFF000000, 4, false, 92, 36);
  Label(r, L"A", 0xFF191919, 15, false, 4, 4);
  Texts(r, 0xFF000000, 5.5, false, 44, 0, 2, 0);
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.3, 2.6, 40, 2, 5);
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.4, 3.6, 40, 2, 0);
  // The two widths differ, so the zone grows from 1 at its start to 3 at its end.
  Band(r, kBandBorder, {4, 0xFFFF0000, 0xFFFFFFFF}, 60, 40.5, 1, 3, 40, 0);  // red zone
  // Comes after the scale and before the face, so the plate lies between them. Its centre is 18.5
  // + 142 / 2 = 89.5, not the scale's 82. No ticks or texts use this layer, so the division count
  // is left alone.
  Arc(r, 18.5f, 18.5f, 142, 142, 90, 90, 0);  // the white scale plate
  Band(r, kBandBorder, {0, 0xFFFFFFFF, 0xFF0D844D}, 0, 100, 32, 32, 55, 0);
  Plain(r, 8.2f, 8.2f, 83.6f, 83.6f);
  Frame(r, 4, {4, 0.1f, 0x80000000}, {0, 0x00000000, 0xFFD7D7D7}, kBeigeRim, 0.1);
  Plain(r, 6, 6, 88, 88);  // the face
  Frame(r, 4, {4, 2, 0xFF000000}, {5, 0xFFF0F0F0, 0xFFD2D2D2}, kBeigeRim, 0.1);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101102_DianQi_8::Build(int width, int height, int variant) {
  struct Colors {
    ARGB n1, n2;  // both needles
    ARGB z1, z2;  // the small dial's zone
  };
  static constexpr std::array<Colors, 2> kColors = {{{0xFFC80000, 0xFF000000, 0xFFF0F0F0, 0xFFCDCDCD},
                                                     {0xFF000000, 0xFFC80000, 0xFFFFFFFF, 0x82FF0000}}};
  // As in CLib101102_DianQi_2, every variant but 0 takes the second row.
  const Colors& c = kColors[variant == 0 ? 0 : 1];
  Recipe r(width, height);
  Plain(r, -26, -26, 90, 90);  // pivot of the small dial
  Cap(r, 5, {4, 0.1f, 0x41000000}, {5, 0xFFFFFFFF, 0xFFD8D8D8}, 4.5);
  Plain(r, 17, 17, 130, 130);  // main pivot
  Cap(r, 5, {4, 0.1f, 0x41000000}, {5, 0xFFFFFFFF, 0xFFA0A0A0}, 3.2);
  Plain(r, 45, 45, 100, 100);  // the hood
  Cap(r, 17, {4, 0.1f, 0x41000000}, {6, 0xFFEBEBEB, 0xFFA7A7A7}, 20, Clip{0, 0, 93.4f, 93.4f});
  // Same rectangle as the main pivot layer, so the two must move together. The range is the
  // constructor's; only the small dial below sets its own.
  Arc(r, 17, 17, 130, 130, 90, 90, 6);  // main scale
  Needle(r, 7, kNoNeedleBorder, {0, c.n1, c.n2}, 0.8, 50, 52);
  Label(r, L"Dravimont", 0xFF3C3C3C, 2.8, false, 38, 55);
  Label(r, L"CLASS 1.6", 0xFF000000, 2.4, false, -1, 55);
  Label(r, L"A", 0xFF191919, 9, false, 2, 10);
  Texts(r, 0xFF000000, 5.8, false, 48, 0, 0, 0);
  Ticks(r, 3, kTickBorder, kBlackTicks, 0.3, 3, 53, 0, 5);
  Ticks(r, 3, kTickBorder, kBlackTicks, 0.4, 5, 53, 0, 0);
  // The small dial is centred at -17 + 90 / 2 = 28 across and down, in the upper left. Its sweep
  // from 280 to 350 opens towards the lower right, opposite to the main scale, and 0 to 50 with 6
  // marks gives steps of 10.
  Arc(r, -17, -17, 90, 90, 280, 70, 0, 50, 6);  // small dial
  Needle(r, 7, kNoNeedleBorder, {0, c.n1, c.n2}, 1.4, 5, 49);
  Texts(r, 0xFF000000, 6, false, 58, 0, 2, 0);
  Ticks(r, 3, kTickBorder, kBlackTicks, 0.4, 4, 50, 2, 4);
  Ticks(r, 3, kTickBorder, kBlackTicks, 0.5, 7, 50, 2, 0);
  Band(r, kBandBorder, {4, c.z1, c.z2}, 0, 100, 7, 7, 50, 0);
  Plain(r, 8.2f, 8.2f, 83.6f, 83.6f);
  Frame(r, 5, {5, 0.1f, 0x80000000}, {0, 0xFFFFFFFF, 0xFFD2D2D2}, {5, 0xFFEAEAEA, 0xFF6E6E6E}, 0.5);
  Plain(r, 6, 6, 88, 88);  // the face
  Frame(r, 4, {4, 2, 0xFF000000}, {5, 0xFFFFFFFF, 0xFFD2D2D2}, kBeigeRim, 0.1);
  return r.Finish();
}

namespace {

// The multi-range meter's layers share one rectangle and arc.
void MultiRange(Recipe& r, double minimum, double span, int divisions) {
  // Layers that differ only in range let several scales be read with one needle. The needle's own
  // layer in Build repeats these rectangle and arc numbers, so a change here must be made there
  // too.
  Arc(r, -10, 27, 120, 120, 145, 70, minimum, span, divisions);
}

// Labels, minor and major ticks and a thin base arc of one of its scales.
void RangeScale(Recipe& r, ARGB textColor, ARGB color, int textStyle, int decimals, double textRadius, double radius,
                int placement, int minor) {
  // Adds to the current layer, so call it right after the MultiRange that sets the range. Minor
  // must be above 0, because Ticks would turn a 0 into a second row of major ticks.
  Texts(r, textColor, 3, false, textRadius, 2, textStyle, decimals);
  Ticks(r, 0, kTickBorder, {0, color, 0xFFF3F3F3}, 0.1, 1, radius, placement, minor);
  Ticks(r, 0, kTickBorder, {0, color, 0xFFF3F3F3}, 0.2, 1.8, radius, placement, 0);
  Band(r, kBandBorder, {0, color, 0xFFCDCDCD}, 0, 100, 0.1, 0.1, radius, 1);  // base arc
}

}  // namespace

std::unique_ptr<GDataRoot> CLib101102_DianQi_11::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // The needle has a layer of its own, in front of all the scales, with the constructor's range
  // and not that of any printed scale. Its position is a share of the common sweep, so it crosses
  // every scale at the same share.
  Arc(r, -10, 27, 120, 120, 145, 70, 0);  // the needle
  Needle(r, 7, kNoNeedleBorder, {0, 0xFF000000, 0xFF000000}, 0.4, 52, 52, Clip{0, 0, 100, 77});
  MultiRange(r, 0, 150, 7);  // black
  RangeScale(r, 0xFF414141, 0xFF000000, 2, 0, 38, 36, 2, 5);
  struct Zone {
    double start, span, width, radius;
    ARGB color;
  };
  // Two rings of coloured zones, at radius 35.5 and 32.5. They are added to the 0 to 150 layer but
  // placed in percent: 40 to 70 percent is 60 to 105 on that scale.
  for (const Zone& z : {Zone{0, 33, 2.4, 35.5, 0xFF006400}, Zone{33, 67, 2.4, 35.5, 0xFFC80000},
                        Zone{0, 40, 1.6, 32.5, 0xFFC80000}, Zone{40, 30, 1.6, 32.5, 0xFF006400}})
    Band(r, kBandBorder, {0, z.color, 0xFFCDCDCD}, z.start, z.span, z.width, z.width, z.radius, 0);
  // Needs no ticks of its own: with 7 marks, like the 0 to 150 layer, its steps of 300 / 6 = 50
  // fall on that layer's steps of 25.
  MultiRange(r, 0, 300, 7);  // red labels only
  Texts(r, 0xFFC80000, 3, false, 40.7, 2, 2, 0);
  // The step is 3 / 6 = 0.5, so these labels are the ones on this meter that need a decimal.
  MultiRange(r, 0, 3, 7);  // blue
  RangeScale(r, 0xFF006ECD, 0xFF006ECD, 2, 1, 46.6, 45, 2, 5);
  MultiRange(r, 0, 10, 11);  // black
  RangeScale(r, 0xFF414141, 0xFF000000, 2, 0, 53, 51, 2, 6);
  // The innermost scale; its labels sit inside the ticks, at 28 against 30, whereas those of the
  // black and blue scales sit outside.
  MultiRange(r, 0, 5, 6);  // green
  RangeScale(r, 0xFF006400, 0xFF006400, 0, 0, 28, 30, 0, 1);
  Plain(r, 3, 15, 94, 58);  // captions and face
  Label(r, L"VOLT - MILLIAMMETER", 0xFF5F5F5F, 5, false, 50, 92);
  Label(r, L"Dravimont", 0xFF424242, 8, false, 50, 83);
  Label(r, L"CLASS 2.0", 0xFF000000, 5, false, 117, 93);
  // 325 is -35 degrees, the same as the scale's start of 145 measured from 180, so the unit
  // captions tilt with the left end of the scales.
  Label(r, L"mA", 0xFF000000, 6, false, -17, 40, 325);
  Label(r, L"A", 0xFF006ECD, 6, false, -8, 50, 325);
  Label(r, L"VAC", 0xFF000000, 6, false, 0, 66, 325);
  Label(r, L"ACAMP", 0xFF006400, 6, false, 8, 81, 325);
  Frame(r, 6, {4, 0.1f, 0xFF1C1C1C}, {5, 0xFFFFFFFF, 0xFFD7D7D7}, {3, 0xFF646464, 0xFF000000}, 3.6);
  // Mirrored pair: 6 from the left, and 84 + 10 = 94, which leaves 6 on the right. The screws
  // start at 74.5, below the face's lower edge of 15 + 58 = 73, and come before the base so that
  // they lie on top of it.
  for (float x : {84.f, 6.f}) {  // screws
    Plain(r, x, 74.5f, 10, 10);
    Cap(r, 5, {4, 0.1f, 0x41000000}, {5, 0xFF7D7D7D, 0xFF000000}, 50);
  }
  Plain(r, 3, 57, 94, 30);  // the base
  Frame(r, 7, {4, 0.1f, 0xFF1C1C1C}, {0, 0xFF000000, 0xFFD7D7D7}, {3, 0xFF646464, 0xFF000000}, 3.6);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101102_DianQi_12::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // 0 to 80 with 5 marks gives steps of 20, so the labels need no decimals.
  Arc(r, -10, 26, 120, 120, 135, 90, 0, 80, 5);  // the scale
  // The cap and the needle are clipped at nearly the same height, 71.3 and 71, short of the face's
  // lower edge at 28 + 46 = 74, so neither reaches over the frame.
  Cap(r, 0, {4, 0.1f, 0x41000000}, {0, 0xFFFFFFFF, 0xFF000000}, 18, Clip{0, 0, 100, 71.3f});
  Needle(r, 7, kNoNeedleBorder, {0, 0xFFFF0000, 0xFF000000}, 0.8, 32, 36.5, Clip{0, 0, 100, 71});
  // The 0 is written to the element as an angle, because Label tests whether an angle was given
  // and not its value.
  Label(r, L"M\u03A9", 0xFF6E6E6E, 7, true, 50, 25, 0);
  Texts(r, 0xFF232323, 4, false, 38.5, 2, 2, 0);
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.2, 1, 36, 2, 9);
  Ticks(r, 0, kTickBorder, kBlackTicks, 0.5, 1.8, 36, 2, 0);
  // Three bands form one widening strip. Each begins with the width and colour the previous one
  // ended with, 1.6 green and then 2.6 yellow, and starts 0.1 percent early so that no seam shows:
  // 19.9 + 30.1 = 50, and the last starts at 49.9 and ends at 100.
  Band(r, kBandBorder, {0, 0xFF006400, 0xFFCDCDCD}, 0, 20, 0.8, 1.6, 36, 0);
  Band(r, kBandBorder, {1, 0xFF006400, 0xFFFFFF00}, 19.9, 30.1, 1.6, 2.6, 36, 0);
  Band(r, kBandBorder, {1, 0xFFFFFF00, 0xFFFF0000}, 49.9, 50.1, 2.6, 3.6, 36, 0);
  Plain(r, 3, 28, 94, 46);  // captions and face
  Label(r, L"Dravimont", 0xFF000000, 6, false, -30, 91);
  Label(r, L"CLASS 2.0", 0xFF000000, 6, false, 132, 91);
  Frame(r, 18, {5, 0.1f, 0xFF1C1C1C}, {0, 0xFFFFFFFF, 0xFFD7D7D7}, {3, 0xFFAAAAAA, 0xFF414141}, 6);
  return r.Finish();
}

namespace Templates {

// In the gallery's display order.
void AddPanelMeters(std::vector<TemplateInfo>& list) {
  // Appends, so entries already in the list keep their places. The number in each row matches the
  // variants its Build tells apart: 3 for the hood table of CLib101102_DianQi_7, 2 for the
  // two-colour meters and 1 where the variant is ignored. Adding a variant means changing both
  // places.
  list.insert(list.end(), {
      {"CLib101102_DianQi_11", L"Circular Gauge", 1, Make<CLib101102_DianQi_11>},
      {"CLib101102_DianQi_2", L"Circular Gauge", 2, Make<CLib101102_DianQi_2>},
      {"CLib101102_DianQi_3", L"Circular Gauge", 1, Make<CLib101102_DianQi_3>},
      {"CLib101102_DianQi_1", L"Circular Gauge", 1, Make<CLib101102_DianQi_1>},
      {"CLib101102_DianQi_5", L"Circular Gauge", 1, Make<CLib101102_DianQi_5>},
      {"CLib101102_DianQi_4", L"Circular Gauge", 1, Make<CLib101102_DianQi_4>},
      {"CLib101102_DianQi_12", L"Circular Gauge", 1, Make<CLib101102_DianQi_12>},
      {"CLib101102_DianQi_8", L"Circular Gauge", 2, Make<CLib101102_DianQi_8>},
      {"CLib101102_DianQi_7", L"Circular Gauge", 3, Make<CLib101102_DianQi_7>},
      {"CLib101102_DianQi_6", L"Circular Gauge", 1, Make<CLib101102_DianQi_6>},
  });
}

}  // namespace Templates
