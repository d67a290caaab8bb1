/*
 * Builds five gauges that combine several scales or readouts on one face: two engine dials with
 * facing scales, a fan-shaped meter, a double-scaled dial with a digital display, and a panel with
 * a bar gauge over a meter. Each Build fills a Recipe layer by layer, and elements go to the layer
 * opened last. Scales often sit on circles far larger than the face, so only a shallow arc of them
 * shows. Earlier additions cover later ones, so the backgrounds and frames come at the end.
 */
#include "templates/clib101029_combos.h"

#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/tick_marks_linear.h"
#include "templates/recipe_blocks.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

const Line kFaintTicks{5, 0.1f, 0xB47A7A7A};
const Line kMajorTicks{5, 0.1f, 0xFF7A7A7A};

// Returns a setter for a caption's angle; the angle is captured by copy because the setter runs
// after this function has returned.
auto Turned(double angle) {
  return [angle](GMemberLabel& e) { e.angle = angle; };
}

// The highlight, "x100", "Dravimont" and the two bevelled round frames of the engine faces.
struct EngineFace {
  // One size serves as both width and height, which keeps the highlight's layer square.
  float highlightX, highlightY, highlightSize;
  Paint highlight;
  double highlightRadius;
  Gdiplus::ARGB unitColor;
  double unitX, unitY;
  double nameSize, nameX, nameY;
  // The inner frame's rim paint varies by face, while the outer rim's colours are fixed in
  // BuildEngineFace.
  Paint innerFill, innerRim;
  double innerRimWidth;
  Paint outerFill;
  double outerRimWidth;
};

// Call this after both scales are complete: it opens three new layers, so a tick or label added
// later would land on the outer frame's layer and beneath the face. The inner frame (inset 6)
// comes before the outer one (inset 2) and therefore lies on top of it, leaving the outer one
// visible as a ring.
void BuildEngineFace(Recipe& r, const EngineFace& f) {
  PlainLayer(r, f.highlightX, f.highlightY, f.highlightSize, f.highlightSize);
  RoundCap(r, 0, {5, 0.1f, 0xFF929CA1}, f.highlight, f.highlightRadius, kNoShadow);  // the highlight
  PlainLayer(r, 6, 6, 88, 88);
  Caption(r, L"\u00D7100", {f.unitColor, 7, 1}, f.unitX, f.unitY);
  Caption(r, L"Dravimont", {0x96FFFFFF, f.nameSize, 1}, f.nameX, f.nameY);
  Frame(r, 17, {5, 0.1f, 0xFF262626}, f.innerFill, f.innerRim, f.innerRimWidth);
  PlainLayer(r, 2, 2, 96, 96);
  Frame(r, 17, {5, 0.1f, 0xFF262626}, f.outerFill, {5, 0xFF000000, 0xFF424242}, f.outerRimWidth);
}

}  // namespace

std::unique_ptr<GDataRoot> CLib101029_2Scales::Build(int width, int height, int /*variant*/) {
  // Adds to whichever layer is open, so it is called once right after each scale's layer to give
  // both the same needle.
  const auto needle = [](Recipe& r) {
    RoundNeedle(r, 0, {5, 0.1f, 0xFF0A4D97}, {0, 0xFF910000, 0xFFFFFFFF}, 1.8, 16, 50,
                [](GMemberNeedleRound& e) { Shadow(e, 0.4f, 0.4f, 0x50000000); });
  };
  const Text white{0xFFFFFFFF, 3.6, 1};
  const Paint ink{0, 0xFFFFFFFF, 0xFFF3F3F3};
  const Paint inkMajor{0, 0xFFFFFFFF, 0xFF7DA8DC};
  Recipe r(width, height);
  // The circle's centre is at -136 + 90 = -46, left of the face, and its right edge at 44. The arc
  // 255 to 285 is centred on 270, so only that edge is used. Values fall as the angle grows, and
  // the angle runs downwards on this side, so the higher readings are at the top.
  r.Layer([](GGroupLayer& l) { Rect(l, -136, -38, 180, 180); Angles(l, 255, 30); Range(l, 15, -15); l.divisions = 6; });
  needle(r);
  Caption(r, L"EGT", white, 96, 34.5, Turned(345));
  Caption(r, L"\u00B0F", white, 96, 66);
  // The last mark is the lower end of this scale. The other scale starts at its lower end and
  // drops the first label instead, so both leave the same place blank.
  RoundTickLabels(r, {0xFFE6E6E6, 3, 1}, 45.5, 0, 0, [](GMemberScalesTextRound& e) { e.showLast = 0; });
  RoundTicks(r, 0, kFaintTicks, ink, 0.4, 1.8, 50, 0, 3);
  RoundTicks(r, 0, kMajorTicks, inkMajor, 0.7, 3.6, 50, 0, kMajor);
  // The mirror image: the centre is at 56 + 90 = 146 and the left edge at 56. The two arcs bow
  // towards each other, 12 units apart around the middle of the face. This side rises from 75 to
  // 105 degrees, so its values grow upwards without a reversed range.
  r.Layer([](GGroupLayer& l) { Rect(l, 56, -38, 180, 180); Angles(l, 75, 30); Range(l, 0, 8); l.divisions = 5; });
  needle(r);
  Caption(r, L"CHT", white, 4, 34.5, Turned(15));
  Caption(r, L"\u00B0F", white, 4, 66);
  RoundTickLabels(r, {0xFFE6E6E6, 3.2, 1}, 44.5, 0, 0, [](GMemberScalesTextRound& e) { e.showFirst = 0; });
  RoundTicks(r, 0, kFaintTicks, ink, 0.5, 2, 50, 0, 3);
  RoundTicks(r, 0, kMajorTicks, inkMajor, 0.7, 3.8, 50, 0, kMajor);
  // The values are matched to EngineFace by position, so the order of its fields must not change
  // without changing both callers. Here the highlight's square is at 16, 12 with side 40, the unit
  // caption at 50, 90 and the name, size 7.6, at 50, 10.
  BuildEngineFace(r, {16, 12, 40, {6, 0x00000000, 0x32DCDCDC}, 70, 0xFFFFFFFF, 50, 90, 7.6, 50, 10,
                      {1, 0xFF373737, 0xFF696969}, {5, 0xFF232323, 0xFF424242}, 2.1, {8, 0xFF1E1E1E, 0xFF424242}, 2});
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101029_2Scales_2::Build(int width, int height, int /*variant*/) {
  const auto needle = [](Recipe& r) {
    RoundNeedle(r, 0, {4, 0.1f, 0x502D2D2D}, {3, 0xFFFF0000, 0xFFFFFFFF}, 2.5, 33, 50,
                [](GMemberNeedleRound& e) { Shadow(e, 0.4f, 0.4f, 0x50000000); });
  };
  // Elements 3 to 5 of both scales.
  const auto scale = [](Recipe& r) {
    RoundTickLabels(r, {0xFFE6E6E6, 3.2, 1}, 46, 0, 0);
    RoundTicks(r, 0, kFaintTicks, {0, 0xFFFFFFFF, 0xFFF3F3F3}, 0.6, 1.6, 50, 0, 1);
    RoundTicks(r, 0, kMajorTicks, {0, 0xFFFFFFFF, 0xFF7DA8DC}, 0.8, 3.2, 50, 0, kMajor);
  };
  const Text caption{0x96FFFFFF, 3.8, 1};
  Recipe r(width, height);
  // Here the circles overlap: this one has its right edge at -104 + 180 = 76, and the other its
  // left edge at 24. The arcs therefore lie near the outer sides and bow outwards, with the
  // needles coming from the middle. The sweep is 36 degrees against 30 for the other scale.
  r.Layer([](GGroupLayer& l) { Rect(l, -104, -40, 180, 180); Angles(l, 252, 36); Range(l, 15, -15); l.divisions = 6; });
  needle(r);
  Caption(r, L"EGT", caption, 105, 50, Turned(90));
  scale(r);
  r.Layer([](GGroupLayer& l) { Rect(l, 24, -40, 180, 180); Angles(l, 75, 30); Range(l, 0, 8); l.divisions = 5; });
  needle(r);
  Caption(r, L"CHT", caption, -5, 50, Turned(270));
  scale(r);
  BuildEngineFace(r, {30, 8, 40, {5, 0x00000000, 0x1EB4B4B4}, 40, 0x96FFFFFF, 45, 86, 7, 45, 15,
                      {5, 0xFF191919, 0xFF696969}, {5, 0xFF141414, 0xFF424242}, 4, {8, 0xFF323232, 0xFF1E1E1E}, 3});
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101029_Fan::Build(int width, int height, int variant) {
  // Every variant but 0 takes variant 1's colours and widths; only variant 1 gets the second frame.
  const bool dark = variant == 0;
  const Paint tickFill{0, dark ? 0xFFADC7E8u : 0xFFFFFFFFu, 0xFFF3F3F3};
  Recipe r(width, height);
  // The centre, at 50 and 55 + 80 = 135, lies below the face, and 160 to 200 degrees is a shallow
  // arc around the top. Seven divisions over 60 are steps of 10.
  r.Layer([](GGroupLayer& l) { Rect(l, -30, 55, 160, 160); Angles(l, 160, 40); Range(l, 0, 60); l.divisions = 7; });
  if (dark)
    RoundNeedle(r, 1, {5, 0.1f, 0x40000000}, {0, 0xFFFF5000, 0xFFFFFFFF}, 0.4, 9.2, 59, kShadow);
  else
    RoundNeedle(r, 1, {5, 0.1f, 0x40000000}, {0, 0xFFFF0000, 0xFFFFFFFF}, 0.3, 9.2, 59, kShadow);
  RoundTickLabels(r, {0xB4000000, 4.6}, 56, 0, 0);
  RoundTicks(r, 0, kFaintTicks, tickFill, 0.6, 2, 62, 0, 4);
  RoundTicks(r, 0, kMajorTicks, {0, tickFill.color1, 0xFF7DA8DC}, 0.6, 5.2, 62, 0, kMajor);
  // Same circle, but 5 degrees longer at each end than the scale, so the coloured strip extends
  // beyond the first and last tick.
  r.Layer([](GGroupLayer& l) { Rect(l, -30, 55, 160, 160); Angles(l, 155, 50); });
  // The two upper bands cover 1 to 99 percent and the one underneath the full length and a little
  // more width, so it shows as an edge around them: 1 percent of 50 degrees is half a degree at
  // each end.
  RoundBand(r, {4, 0.1f, 0x82000000}, {11, 0xFFADC7E8, 0x64FFFFFF}, 1, 98, 13, 13, 49.5, 2);
  RoundBand(r, {5, 0.1f, 0xFFFF5000}, {4, 0xFF101215, 0x00000000}, 1, 98, 5, 5, 57.5, 2);
  RoundBand(r, {5, 0.1f, 0x807F7B78}, {0, dark ? 0xFFADC7E8u : 0xFFFFFFFFu, 0x64FFFFFF}, 0, 100, 14, 14, 49, 2);
  PlainLayer(r, 3, 27, 94, 44);
  const Paint rim{0, 0xFFFF5000, 0xFFFDD0A5};
  if (dark)
    Frame(r, 26, {5, 0.1f, 0xFFFF5000}, {7, 0xFF101215, 0xFF5A5A5A}, rim, 1);
  else
    Frame(r, 26, {4, 0.1f, 0x80000000}, {5, 0xAAFFFFFF, 0xA0000000}, rim, 1);
  // It lies under the frame above, whose fill colours are translucent (alpha 0xAA and 0xA0), so
  // this opaque black and white fill shows through.
  if (variant == 1) Frame(r, 26, {5, 0.1f, 0xFFFF5000}, {9, 0xFF000000, 0xFFFFFFFF}, rim, 1);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101029_CircularCombo::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // The needle's layer has the same rectangle and arc, 45 to 315 degrees, as the two scale layers
  // below; a change to one must be made to all three, or the needle no longer lines up with the
  // ticks.
  r.Layer([](GGroupLayer& l) { Rect(l, 10, 10, 80, 80); Angles(l, 45, 270); l.divisions = 6; });
  RoundCap(r, 13, {4, 0.1f, 0x40000000}, {5, 0xFFE6E6E6, 0xFF5A5A5A}, 7, kShadow);
  RoundNeedle(r, 2, {4, 0.1f, 0x40000000}, {1, 0xFFFF0000, 0xFFFFFFFF}, 6, 44, 47, kShadow);
  PlainLayer(r, 37.5, 64, 26, 12);
  r.Add<GMbNumericalLed>([](GMbNumericalLed& e) {
    e.digits = 3;
    e.decimals = 0;
    e.digitColor = 0xFFE45F66;
    e.italic = 0;  // ledOption
    Style(e, 1);
  });
  // Two scales share the arc: 0 to 80 in steps of 10 near radius 36, and the one starting at 100
  // near radius 50. The single needle thus points at both.
  r.Layer([](GGroupLayer& l) { Rect(l, 10, 10, 80, 80); Angles(l, 45, 270); Range(l, 0, 80); l.divisions = 9; });
  RoundTickLabels(r, {0xE6000000, 7}, 36, 0, 2);
  RoundTicks(r, 0, kFaintTicks, {0, 0xFF787878, 0xFFF3F3F3}, 0.4, 2.5, 36, 0, 1);
  RoundTicks(r, 0, kMajorTicks, {0, 0xFF787878, 0xFF7DA8DC}, 0.6, 3.6, 36, 0, kMajor);
  r.Layer([](GGroupLayer& l) { Rect(l, 10, 10, 80, 80); Angles(l, 45, 270); Range(l, 100, 400); l.divisions = 11; });
  Caption(r, L"Dravimont", {0xB42D2D2D, 9}, 50, 35);
  RoundTickLabels(r, {0xE6000000, 8}, 51, 0, 2);
  RoundTicks(r, 0, kFaintTicks, {4, 0xFFA39C95, 0xFFF3F3F3}, 0.3, 3, 50, 0, 3);
  RoundTicks(r, 0, {4, 0.1f, 0x7A7A7A7A}, {4, 0xFFA39C95, 0xFF7DA8DC}, 1.2, 6, 50.5, 0, kMajor);
  const Line edge{4, 0.1f, 0x807F7B78};
  // The green part covers the first 12 percent of a full band of equal width and radius. It has to
  // come first, or the full band would hide it.
  RoundBand(r, edge, {0, 0xFF74C361, 0x64FFFFFF}, 0, 12, 9, 9, 45, 0);
  RoundBand(r, edge, {0, 0xFFE1DFE4, 0x64FFFFFF}, 0, 100, 9, 9, 45, 0);
  RoundBand(r, edge, {0, 0xFF7C8183, 0x64FFFFFF}, 0, 100, 3, 3, 50, 0);  // the rim
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101029_CircularCombo2::Build(int width, int height, int /*variant*/) {
  // The bar gauge's layers: at x and width, with their division count.
  const auto barLayer = [](Recipe& r, float x, float w, int divisions) {
    // Top and height are fixed, so the layers of the bar gauge stay on one strip. The narrower
    // ones are inset by 2 on each side: 38.6 + 28 and 40.6 + 26 both give the centre 66.6.
    r.Layer([=](GGroupLayer& l) {
      Rect(l, x, 18.3f, w, 13.5f);
      Angles(l, 45, 270);
      Range(l, 0, 100);
      l.divisions = divisions;
      l.orientation = 0;
    });
  };
  // The meter's hub and needle are clipped just above the lower edge of the white face.
  const auto clipped = [](float height) {
    // Generic, since it serves both a cap and a needle; the height is copied because the outer
    // call has ended when the setter runs.
    return [height](auto& e) {
      Mask(e, -0.2f, -0.2f, 100, height);
      e.shadow.enabled = 0;
    };
  };
  Recipe r(width, height);
  Lamp(r, 30, 26.5, 4.5, 1);
  Lamp(r, 14, 26.5, 4.5, 0);
  barLayer(r, 38.6f, 56, 11);
  // This frame goes in front of the bar gauge and begins with a fully transparent colour, so the
  // scale stays visible; the matching opaque one, added last on the same rectangle, is the
  // background.
  Frame(r, 7, {4, 0.1f, 0xFF646464}, {0, 0x00000000, 0xFFFFFFFF}, {0, 0xFF646464, 0xFFFDD0A5}, 1);
  barLayer(r, 40.6f, 52, 11);
  r.Add<GMemberScalesTextLine>([](GMemberScalesTextLine& e) {
    Font(e, 0xFF282828, 18);
    e.offset = -30;
    e.placement = 1;
  });
  // 21 divisions against 11 for the labels: marks every 5 units, with a number at every second
  // one.
  barLayer(r, 40.6f, 52, 21);
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {  // no style call
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 3, 0xFFFFFFFF, 0xFF787878);
    e.width = 8;
    e.length = 98;
    e.offset = 0;
    e.placement = 1;
    MajorTicks(e);
  });
  // Added after the tick lines, so the bar moves behind them and they stay readable.
  r.Add<GMemberNeedleBarLine>([](GMemberNeedleBarLine& e) {
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 3, 0xFFFFE1E1, 0xFFFF0000);
    e.width = 40;
    e.offset = 8;
    e.placement = 1;
  });
  barLayer(r, 38.6f, 56, 11);
  Frame(r, 7, {5, 0.1f, 0xFF646464}, {3, 0xFFFFFFFF, 0xFF787878}, {0, 0xFF646464, 0xFFFDD0A5}, 1);
  // The centre is at 49, 90, below the white face, whose lower edge is 33 + 46 = 79. The hub and
  // needle would therefore stick out under the face without the mask; the arc of 120 to 240
  // degrees is centred on the top.
  r.Layer([](GGroupLayer& l) { Rect(l, -19, 35, 136, 110); Angles(l, 120, 120); Range(l, 0, 100); l.divisions = 11; });
  RoundCap(r, 0, {5, 0.1f, 0x40000000}, {5, 0xFF828282, 0xFF1E1E1E}, 20, clipped(78.6f));
  RoundNeedle(r, 1, {5, 0.1f, 0x40000000}, {0, 0xFFFF0000, 0xFFFFFFFF}, 0.5, 32, 37.5, clipped(78.5f));
  Caption(r, L"V", {0xAA000000, 10, 0}, 50, 24);
  RoundTickLabels(r, {0xC8000000, 5}, 37.5, 0, 2);
  RoundTicks(r, 0, kFaintTicks, {0, 0x5A000000, 0xFFF3F3F3}, 0.4, 2.6, 36.2, 0, 3);
  RoundTicks(r, 0, {5, 0.1f, 0x7A7A7A7A}, {0, 0x5A000000, 0xFF7DA8DC}, 1.1, 4, 37.5, 0, kMajor);
  // The full-length band lies over the two coloured end zones, 0 to 20 and 70 to 100 percent,
  // which have the same width and radius.
  RoundBand(r, {4, 0.1f, 0x5A000000}, {11, 0xFF74C361, 0x64FFFFFF}, 0, 100, 2.6, 2.6, 36.2, 0);
  RoundBand(r, {5, 0.1f, 0x5A000000}, {3, 0xFFFFFFFF, 0xFF007800}, 0, 20, 2.6, 2.6, 36.2, 0);
  RoundBand(r, {5, 0.1f, 0x5A000000}, {5, 0x5AFFFFFF, 0xFFFF0000}, 70, 30, 2.6, 2.6, 36.2, 0);
  r.Layer([](GGroupLayer& l) { Rect(l, 5, 33, 90, 46); Angles(l, 45, 270); Range(l, 100, 400); l.divisions = 11; });
  // the white face
  Frame(r, 5, {5, 0.1f, 0xFF646464}, {5, 0xFFFFFFFF, 0xFFBEBEBE}, {5, 0x64000000, 0xC8505050}, 1.6);
  // The panel spans 3 to 97 across and 17 to 81 down, enough to hold the bar gauge (18.3 to 31.8)
  // and the white face (33 to 79). It is the last layer because it is behind them all.
  PlainLayer(r, 3, 17, 94, 64);
  const Text caption{0x78000000, 6, 1};
  Caption(r, L"OFF", caption, 11, 19);
  Caption(r, L"ON", caption, -12, 19);
  Caption(r, L"Dravimont", {0x78000000, 10, 1}, 4, 8.5);
  // the panel
  Frame(r, 5, {5, 0.1f, 0xFF646464}, {5, 0xFF696969, 0xFF000000}, {0, 0xFF808080, 0xC8505050}, 0.5);
  return r.Finish();
}

namespace Templates {

// The second text is the group an entry is listed under; the number is its variant count, 2 for
// the fan because its Build treats 0 and 1 differently.
void AddClib101029Combos(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLib101029_2Scales", L"Circular Gauge", 1, Make<CLib101029_2Scales>},
      {"CLib101029_2Scales_2", L"Circular Gauge", 1, Make<CLib101029_2Scales_2>},
      {"CLib101029_Fan", L"Circular Gauge", 2, Make<CLib101029_Fan>},
      {"CLib101029_CircularCombo", L"Combo Gauge", 1, Make<CLib101029_CircularCombo>},
      {"CLib101029_CircularCombo2", L"Combo Gauge", 1, Make<CLib101029_CircularCombo2>},
  });
}

}  // namespace Templates
