/*
 * Builds a numeric read-out, two gauges that combine a read-out with a scale, and two three-lamp
 * indicators, then registers them in the template list. Each builder opens a layer on a Recipe,
 * adds elements to it, and repeats this until Finish hands over the tree. Both layers and elements
 * go from front to back, so needles precede scales and an opaque bezel or capsule comes last. The
 * variant is ignored here, because these are the plain gauges that the colour modes work on.
 */
#include "templates/color_mode_readouts.h"

#include "draw/position.h"
#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/element_state_lamp.h"
#include "model/frame_styles.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "templates/color_mode_pieces.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

void ReadOut(Recipe& r) {
  r.Add<GMbNumericalLed>([](GMbNumericalLed& e) { e.italic = 1; });
}

// One lamp in its own 25 x 25 layer, which sets only its rect.
void Lamp(Recipe& r, float x, float y, int preset) {
  r.Layer([=](GGroupLayer& l) { Rect(l, x, y, 25, 25); });
  r.Add<GMbIndicatorState>([=](GMbIndicatorState& e) { Preset(e, preset); });
}

// The capsule's layer: a width x height rectangle centred on 50, 50.
void CapsuleLayer(Recipe& r, float width, float height) {
  r.Layer([=](GGroupLayer& l) {
    // PlaceAt turns the centre into the top-left corner that Rect needs. A 34 x 90 capsule gives X
    // = 50 - 17 = 33 and Y = 50 - 45 = 5.
    Draw3::Position place;
    place.PlaceAt(4, width, height, 50, 50);
    Rect(l, place.X, place.Y, width, height);
  });
}

}  // namespace

std::unique_ptr<GDataRoot> CLibNumerical_7Led::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  ModeLayer(r, 8, 32, 84, 36, 6);
  ReadOut(r);
  // The bezel needs a layer of its own because it fills a larger rectangle: 5 units wider on the
  // left and right and 2 on the top and bottom.
  ModeLayer(r, 3, 30, 94, 40, 6);
  Bezel(r, 9, 6.5);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibCombo_CircularAnd7Led::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  ModeLayer(r, 25, 71, 51, 13, 6);
  ReadOut(r);
  ModeLayer(r, 24, 70, 53, 15, 6);
  Bezel(r, 9, 6.5);
  // Written out because ModeLayer fixes the angles at 30 and 300. This dial runs from 60 to 300
  // degrees, which leaves 120 degrees free for the read-out.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    l.startAngle = 60;
    l.sweepAngle = 240;
    l.orientation = 2;
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    e.radius = 6;
    Preset(e, 0);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    e.width = 7;
    e.length = 38;
    e.radius = 37;
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Widths(e, 5, 10);
    Percent(e, 70, 30);
    e.radius = 25;
    e.border.width = 0;
    Fill(e, 3, 0xFFFFFFFF, 0xFF32FF32);
  });
  // Must stay the last addition to this layer: it ends with an opaque white face, which would
  // cover the cap, needle and range band if it came before them.
  WhiteDialScale(r);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibCombo_LinearAnd7Led::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  ModeLayer(r, 21, 36, 58, 14, 6);
  ReadOut(r);
  // The only layer here with orientation 0. It is taller than the bezel, but its middle, y = 62.5,
  // falls between the read-out's lower edge at 50 and the bezel's at 74.
  ModeLayer(r, 13, 25, 74, 75, 6, 0);
  r.Add<GMemberNeedleMarkerLine>([](GMemberNeedleMarkerLine& e) {
    e.placement = 0;
    Style(e, 2);
    e.width = 8;
    e.length = 8;
  });
  r.Add<GMemberScalesTextLine>([](GMemberScalesTextLine& e) {
    e.offset = 8;
    e.placement = 1;
    Font(e, 0xFFC8C8C8, 7);
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.width = 2;
    e.length = 6;
    MajorTicks(e);
    e.offset = 0;
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.width = 1.2;
    e.length = 4;
    MinorTicks(e, 3);
    e.offset = 0;
  });
  r.Add<GMemberRangeLinearRect>([](GMemberRangeLinearRect& e) { e.startWidth = 2.2; });
  ModeLayer(r, 5, 32, 90, 42, 6);
  Bezel(r, 9, 6.5);
  return r.Finish();
}

// Red, yellow and green lamps from the top.
std::unique_ptr<GDataRoot> CLibIndicator_3SignalLamp::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // A lamp 25 wide starting at 37.5 is centred on 50. The tops are 28 apart, leaving gaps of 3,
  // and the column from 9.5 to 90.5 keeps 4.5 clear of each end of the capsule, which spans 5 to
  // 95.
  Lamp(r, 37.5, 9.5, 9);
  Lamp(r, 37.5, 37.5, 10);
  Lamp(r, 37.5, 65.5, 8);
  CapsuleLayer(r, 34, 90);
  r.Add<GMbFrameCapsule>([](GMbFrameCapsule& e) {
    Style(e, 12);
    RimWidth(e, 3.5);
    e.rim.color1 = 0xFF666666;
    e.rim.color2 = 0xFFE2E2E2;
    e.fill.color1 = 0xFF101010;
    e.fill.color2 = 0xFF545454;
  });
  return r.Finish();
}

// Red, yellow and green lamps from the left; the capsule as constructed, coloured by the mode.
std::unique_ptr<GDataRoot> CLibIndicator_3SignalLampH::BuildPlain(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  Lamp(r, 9.5, 37.5, 9);
  Lamp(r, 37.5, 37.5, 10);
  Lamp(r, 65.5, 37.5, 8);
  CapsuleLayer(r, 90, 34);
  r.Add<GMbFrameCapsule>();
  return r.Finish();
}

namespace Templates {

void AddColorModeReadouts(std::vector<TemplateInfo>& list) {
  // Appends, so templates registered earlier keep their positions.
  list.insert(list.end(), {
      {"CLibNumerical_7Led", L"Numeric Gauge", 13, Make<CLibNumerical_7Led>},
      {"CLibCombo_CircularAnd7Led", L"Combo Gauge", 13, Make<CLibCombo_CircularAnd7Led>},
      {"CLibCombo_LinearAnd7Led", L"Combo Gauge", 13, Make<CLibCombo_LinearAnd7Led>},
      {"CLibIndicator_3SignalLamp", L"State Indicator", 4, Make<CLibIndicator_3SignalLamp>},
      {"CLibIndicator_3SignalLampH", L"State Indicator", 4, Make<CLibIndicator_3SignalLampH>},
  });
}

}  // namespace Templates
