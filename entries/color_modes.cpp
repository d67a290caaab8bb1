/*
 * Restyles a built element tree by table lookup. Each element kind has a row with one cell per
 * colour mode, and a cell holds up to two steps, each a colour preset or a direct setting. Apply
 * walks the tree, Visit picks the virtual Recolor method by type id, and Restyle runs the cell for
 * the current mode. Subclasses change only how round frames are treated. The one state that builds
 * up during a walk is rangeCounter, which Apply does not reset, so a reused object goes on
 * counting from its last tree.
 */
#include "entries/color_modes.h"

#include <array>

#include "entries/build_steps.h"

#include "model/element_cap.h"
#include "model/element_columns.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"

namespace GGauge {

namespace {

// One step of a mode's restyle: a colour preset of the element, or one of the direct settings.
enum class Op {
  None,
  Preset,
  A,       // no border, no fill
  C1,      // the cap's grey gradient
  R8,      // the cap's radius x 0.8
  W7,      // the needle's width x 0.7
  W8,      // x 0.8
  W85,     // x 0.85
  Q,       // the round scale's flat blue, the second one yellow
  S1,      // white-to-blue round ticks
  T7,      // tick widths (and lengths) by major / minor
  T8,
  T9,
  T10,
  T12,
  BWhite,  // plain white or black ticks with a grey outline
  BBlack,
  F1,      // the dark face with a grey rim
  L,       // light grey text
  E,       // the linear scale's flat blue
  V,       // a thin linear scale
  S2,      // white-to-blue linear ticks with a faint outline
  G,       // short linear ticks
};

// preset is read only when op is Preset; a direct setting leaves it at 0.
struct Step {
  Op op = Op::None;
  int preset = 0;
};

// Up to two steps, done from left to right.
struct Cell {
  // A cell with one step has a default second step, whose Op::None changes nothing.
  Step first, second;
};

using Row = std::array<Cell, kColorModeCount>;

constexpr Step P(int n) { return {Op::Preset, n}; }
constexpr Step D(Op op) { return {op, 0}; }
constexpr Cell C(Step a) { return {a, {}}; }
constexpr Cell C(Step a, Step b) { return {a, b}; }
// Both steps are None, so the element keeps the look its template gave it.
constexpr Cell kNothing{};

// The factors are single-precision values widened to double.
constexpr double kFactor70 = double(0.7f);
// 0.8f widened is about 0.800000012, so writing plain 0.8 here would shift the results slightly.
constexpr double kFactor80 = double(0.8f);
constexpr double kFactor85 = double(0.85f);

// The position in a row is the mode, from 0: mode 1 runs preset 0 and then the grey gradient, mode
// 8 scales the radius and then runs preset 5. Keep 13 cells in each row: a missing one still
// compiles, but the later cells slide to the wrong modes and the last mode becomes an empty cell.
constexpr Row kCapRow{C(P(0)), C(P(0), D(Op::C1)), C(P(1)), C(P(2)), C(P(2)), C(P(3)), C(P(4)),
                      C(D(Op::A)), C(D(Op::R8), P(5)), C(P(5)), C(P(6)), C(P(6)), C(P(5))};
constexpr Row kNeedleRoundRow{C(P(0)), kNothing, C(P(1)), C(P(0)), C(P(1)), C(P(0)), C(P(2)),
                              C(D(Op::W7), P(3)), C(P(4)), C(P(4)), C(D(Op::W8), P(5)), C(D(Op::W8), P(3)),
                              C(D(Op::W85), P(7))};
// Differs from the needle row in two modes: mode 1 runs preset 0 instead of nothing, and mode 12
// does not narrow the marker.
constexpr Row kMarkerRoundRow{C(P(0)), C(P(0)), C(P(1)), C(P(0)), C(P(1)), C(P(0)), C(P(2)),
                              C(D(Op::W7), P(3)), C(P(4)), C(P(4)), C(D(Op::W8), P(5)), C(D(Op::W8), P(3)),
                              C(P(7))};
// Mode 1 holds the only step whose result depends on rangeCounter.
constexpr Row kRangeRoundRow{C(P(0)), C(D(Op::Q)), C(P(0)), C(P(1)), C(D(Op::A)), C(P(0)), C(P(2)),
                             C(P(3)), C(P(3)), C(P(4)), C(D(Op::A)), C(D(Op::A)), C(P(5))};
// The circular and the linear range bars share their row.
constexpr Row kRangeBarRow{C(P(0)), C(D(Op::A)), C(P(6)), C(P(1)), C(P(1)), C(P(1)), C(P(2)),
                           C(P(3)), C(P(4)), C(P(5)), C(D(Op::A)), C(D(Op::A)), C(P(7))};
// The number in T7 to T12 is the mode that uses it. Modes 7 and 8 share preset 5 and differ only
// in tick width, 3.5 against 1.5 for major ticks. The size step comes after the preset so that its
// sizes are the ones that stay.
constexpr Row kScalesRoundRow{C(P(0)), C(D(Op::S1)), C(P(0)), C(P(1)), C(P(2)), C(P(3)), C(P(4)),
                              C(P(5), D(Op::T7)), C(P(5), D(Op::T8)), C(P(6), D(Op::T9)),
                              C(D(Op::BWhite), D(Op::T10)), C(D(Op::BBlack)), C(P(7), D(Op::T12))};
// From mode 2 on the preset is the mode less one, and the three frame rows agree there. They part
// only in mode 1: direct settings here, preset 12 for the rectangle, nothing for the semicircle.
constexpr Row kFrameRoundRow{C(P(0)), C(D(Op::F1)), C(P(1)), C(P(2)), C(P(3)), C(P(4)), C(P(5)),
                             C(P(6)), C(P(7)), C(P(8)), C(P(9)), C(P(10)), C(P(11))};
constexpr Row kFrameRectRow{C(P(0)), C(P(12)), C(P(1)), C(P(2)), C(P(3)), C(P(4)), C(P(5)),
                            C(P(6)), C(P(7)), C(P(8)), C(P(9)), C(P(10)), C(P(11))};
constexpr Row kFrameSemiRow{C(P(0)), kNothing, C(P(1)), C(P(2)), C(P(3)), C(P(4)), C(P(5)),
                            C(P(6)), C(P(7)), C(P(8)), C(P(9)), C(P(10)), C(P(11))};
constexpr Row kScalesTextRoundRow{C(P(0)), C(D(Op::L)), C(P(0)), C(P(0)), C(P(0)), C(P(0)), C(P(0)),
                                  C(P(0)), C(P(0)), C(P(0)), C(P(1)), C(P(0)), C(P(0))};
// Modes 7 and 8 both use preset 3; mode 7 differs by setting the start width to 2.2 first.
constexpr Row kRangeLinearRectRow{C(P(0)), C(D(Op::E)), C(P(0)), C(P(1)), C(D(Op::A)), C(P(0)), C(P(2)),
                                  C(D(Op::V), P(3)), C(P(3)), C(D(Op::V), P(4)), C(D(Op::A)), C(D(Op::A)),
                                  C(P(5))};
constexpr Row kScalesLineRow{C(P(0)), C(D(Op::S2)), C(P(0)), C(P(1)), C(P(2)), C(P(3)), C(P(4)),
                             C(P(5)), C(P(5)), C(P(6)), C(D(Op::BWhite), D(Op::G)), C(D(Op::BBlack), D(Op::G)),
                             C(P(7))};
// Preset 2 is the normal case here, where the round labels use preset 0; only modes 1, 10 and 11
// depart from it.
constexpr Row kScalesTextLineRow{C(P(2)), C(D(Op::L)), C(P(2)), C(P(2)), C(P(2)), C(P(2)), C(P(2)),
                                 C(P(2)), C(P(2)), C(P(2)), C(P(1)), C(P(0)), C(P(2))};
// Marker-line, bar-line and thermometer pointers.
constexpr Row kPointerLineRow{C(P(0)), C(P(0)), C(P(1)), C(P(0)), C(P(1)), C(P(0)), C(P(2)),
                              C(P(3)), C(P(4)), C(P(4)), C(P(5)), C(P(3)), C(P(7))};
// Preset 0 first, then, but in mode 1, the mode's preset.
constexpr Row kNumericalLedRow{C(P(0), P(0)), C(P(0)), C(P(0), P(1)), C(P(0), P(2)), C(P(0), P(3)),
                               C(P(0), P(4)), C(P(0), P(5)), C(P(0), P(6)), C(P(0), P(5)), C(P(0), P(7)),
                               C(P(0), P(7)), C(P(0), P(6)), C(P(0), P(0))};

// Tick sizes by kind: minor ticks when ticks.minorTicks is set.
template <typename E>
void SizeTicks(E& e, Op op) {
  // The same flag that Entries::MinorTicks and Entries::MajorTicks write, so a template has to set
  // it before the colour mode runs.
  const bool minor = e.ticks.minorTicks != 0;
  switch (op) {
    case Op::T7:
      e.width = minor ? 1.0 : 3.5;
      break;
    case Op::T8:
      e.width = minor ? 1.0 : 1.5;
      break;
    case Op::T9:
      // Minor ticks become 1.0 wide and 2.3 long; major ones become 1.5 wide and keep their
      // length.
      if (minor) {
        e.width = 1.0;
        e.length = 2.3;
      } else {
        e.width = 1.5;
      }
      break;
    case Op::T10:
      e.width = 1.0;
      break;
    case Op::T12:
      // Major ticks are left as preset 7 leaves them.
      if (minor) e.length = 2.8;
      break;
    default:
      break;
  }
}

// A direct setting on an element that has the fields it writes; the tables pair each setting
// only with the kinds it is meant for.
template <typename E>
void RunDirect(E& e, Op op, const CColorModes& modes) {
  // The requires tests let this one switch compile for every element kind. A setting paired with a
  // kind that lacks the tested fields compiles too and silently does nothing, so a wrong table
  // entry gives no error.
  switch (op) {
    case Op::A:
      if constexpr (requires { e.border; e.fill; }) {
        Entries::Border(e, 5, 1.0f, 0xFF000000);
        Entries::Fill(e, 11, 0xFFFFFFFF, 0xFFC0C0C0);
      }
      break;
    case Op::C1:
      if constexpr (requires { e.fill; }) {
        e.fill.type = 5;
        e.fill.color1 = 0xFFC4C4C4;
        e.fill.color2 = 0xFF7F7F7F;
      }
      break;
    case Op::R8:
      // Scales the present value instead of setting a fixed one: a radius of 10 becomes 8, and
      // running the step again on that gives 6.4. The width factors below work the same way.
      if constexpr (requires { e.radius; }) e.radius *= kFactor80;
      break;
    case Op::W7:
    case Op::W8:
    case Op::W85:
      if constexpr (requires { e.width; })
        e.width *= op == Op::W7 ? kFactor70 : op == Op::W8 ? kFactor80 : kFactor85;
      break;
    case Op::Q:
      if constexpr (requires { e.fill; e.border; }) {
        e.fill.type = 0;
        e.border.width = 0.0f;
        // RecolorRangeRound has already counted this element, so the first band sees 1 and turns
        // blue, the second sees 2 and turns yellow, and the third is blue again.
        e.fill.color1 = modes.rangeCounter == 2 ? 0xFFFFEF00 : 0xFF6495ED;
      }
      break;
    case Op::S1:
      if constexpr (requires { e.fill; }) Entries::Fill(e, 5, 0xFFFFFFFF, 0xFFCADAFF);
      break;
    case Op::T7:
    case Op::T8:
    case Op::T9:
    case Op::T10:
    case Op::T12:
      if constexpr (requires { e.ticks; e.width; e.length; }) SizeTicks(e, op);
      break;
    case Op::BWhite:
    case Op::BBlack:
      if constexpr (requires { e.border; e.fill; }) {
        Entries::Border(e, 5, 1.0f, 0xFF696969);
        Entries::Fill(e, 0, op == Op::BWhite ? 0xFFFFFFFF : 0xFF000000, 0x80000000);
      }
      break;
    case Op::F1:
      // Only rim is tested, so an element kind that has a rim must also have a fill and SetStyle,
      // or this will not compile.
      if constexpr (requires { e.rim; }) {
        e.rim.rimWidth = 3.0;
        e.rim.color1 = 0xFF666666;
        e.rim.color2 = 0xFFE2E2E2;
        e.fill.color1 = 0xFF101010;
        e.fill.color2 = 0xFF545454;
        e.SetStyle(2);
      }
      break;
    case Op::L:
      if constexpr (requires { e.font; }) e.font.color = 0xFFC8C8C8;
      break;
    case Op::E:
      if constexpr (requires { e.fill; e.border; }) {
        e.fill.type = 0;
        e.border.width = 0.0f;
        // The same blue as in Op::Q, but without the counter, so a second linear band is blue as
        // well.
        e.fill.color1 = 0xFF6495ED;
      }
      break;
    case Op::V:
      if constexpr (requires { e.startWidth; }) e.startWidth = 2.2;
      break;
    case Op::S2:
      if constexpr (requires { e.border; e.fill; }) {
        Entries::Border(e, 4, 0.1f, 0x50000000);
        Entries::Fill(e, 5, 0xFFFFFFFF, 0xFFCADAFF);
      }
      break;
    case Op::G:
      if constexpr (requires { e.length; }) e.length = 1.2;
      break;
    // None arrives here from empty steps; Preset is handled in RunStep. Without a default label,
    // compilers that check enum switches can warn about a new Op that has no case.
    case Op::None:
    case Op::Preset:
      break;
  }
}

template <typename E>
void RunStep(E& e, const Step& step, const CColorModes& modes) {
  if (step.op == Op::Preset)
    e.ApplyColorPreset(step.preset);
  else
    RunDirect(e, step.op, modes);
}

// The mode is checked here because neither the constructor nor SetMode limits it and the array's
// operator[] does no bounds check.
template <typename E>
void Restyle(E* e, const Row& row, const CColorModes& modes) {
  if (!e || modes.mode < 0 || modes.mode >= kColorModeCount) return;
  const Cell& cell = row[size_t(modes.mode)];
  RunStep(*e, cell.first, modes);
  RunStep(*e, cell.second, modes);
}

// A restyle operation for the element when it is of the class its type id names.
template <typename E>
void Dispatch(CColorModes& modes, GDataSystem* element, void (CColorModes::*recolor)(E*)) {
  // The call goes through a pointer to a virtual method, so an override such as
  // CColorModes_RectBg::RecolorFrameRound runs even though Visit names the base method. An element
  // whose class does not match its type id is skipped.
  if (auto* e = dynamic_cast<E*>(element)) (modes.*recolor)(e);
}

// The modes whose double-scale frames get a wider rim.
bool WidensRim(int mode) {
  // Modes 1, 4, 9, 10 and 11 keep the rim the base restyle gives, for example 3.0 in mode 1.
  switch (mode) {
    case 0:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 12:
      return true;
    default:
      return false;
  }
}

// The lamp housings: K the dark face with a grey rim, D a flat black face.
void LampSchemeK(GMemberFrameRound& e) {
  // The same face and rim colours as Op::F1, with a 3.5 rim instead of 3.0; the style comes from
  // the scheme table.
  e.rim.rimWidth = 3.5;
  e.rim.color1 = 0xFF666666;
  e.rim.color2 = 0xFFE2E2E2;
  e.fill.color1 = 0xFF101010;
  e.fill.color2 = 0xFF545454;
}

// Leaves the rim alone, so it stays as it is after SetStyle.
void LampSchemeD(GMemberFrameRound& e) {
  e.fill.color1 = 0xFF000000;
  e.fill.type = 0;
  e.fill.color2 = 0xFF545454;
}

struct LampScheme {
  int style;
  bool k;  // K, else D
};

// The style is set before the colours, so the scheme's colours are the ones that stay. From mode 4
// on the frame is left alone, while other kinds still follow their 13-mode rows: in mode 5 a cap
// gets preset 3.
void RestyleLampFrame(GMemberFrameRound* e, int mode, const std::array<LampScheme, kLampColorModeCount>& schemes) {
  if (!e || mode < 0 || mode >= kLampColorModeCount) return;
  const LampScheme& s = schemes[size_t(mode)];
  e->SetStyle(s.style);
  if (s.k)
    LampSchemeK(*e);
  else
    LampSchemeD(*e);
}

}  // namespace

void CColorModes::RecolorCap(GMemberCap* e) { Restyle(e, kCapRow, *this); }
void CColorModes::RecolorNeedleRound(GMemberNeedleRound* e) { Restyle(e, kNeedleRoundRow, *this); }
void CColorModes::RecolorMarkerRound(GMemberMarkerRound* e) { Restyle(e, kMarkerRoundRow, *this); }

void CColorModes::RecolorRangeRound(GMemberRangeRound* e) {
  if (!e) return;
  // Must come before Restyle, since Op::Q expects the count to include this element. A null
  // element is not counted.
  ++rangeCounter;
  Restyle(e, kRangeRoundRow, *this);
}

void CColorModes::RecolorRangeCircularAdom(GMbRangeCircularAdom* e) { Restyle(e, kRangeBarRow, *this); }
void CColorModes::RecolorScalesRound(GMemberScalesRound* e) { Restyle(e, kScalesRoundRow, *this); }
void CColorModes::RecolorFrameRound(GMemberFrameRound* e) { Restyle(e, kFrameRoundRow, *this); }
void CColorModes::RecolorFrameRect(GMemberFrameRect* e) { Restyle(e, kFrameRectRow, *this); }
void CColorModes::RecolorFrameSemiCircular(GMemberFrameSemiCircular* e) { Restyle(e, kFrameSemiRow, *this); }
void CColorModes::RecolorScalesTextRound(GMemberScalesTextRound* e) { Restyle(e, kScalesTextRoundRow, *this); }
void CColorModes::RecolorRangeLinearRect(GMemberRangeLinearRect* e) { Restyle(e, kRangeLinearRectRow, *this); }
void CColorModes::RecolorRangeLinearAdom(GMemberRangeLinearAdom* e) { Restyle(e, kRangeBarRow, *this); }
void CColorModes::RecolorScalesLine(GMemberScalesLine* e) { Restyle(e, kScalesLineRow, *this); }
void CColorModes::RecolorScalesTextLine(GMemberScalesTextLine* e) { Restyle(e, kScalesTextLineRow, *this); }
void CColorModes::RecolorNeedleMarkerLine(GMemberNeedleMarkerLine* e) { Restyle(e, kPointerLineRow, *this); }
void CColorModes::RecolorNeedleBarLine(GMemberNeedleBarLine* e) { Restyle(e, kPointerLineRow, *this); }
void CColorModes::RecolorNeedleThermometer(GMbNeedleThermometer* e) { Restyle(e, kPointerLineRow, *this); }
void CColorModes::RecolorNumericalLed(GMbNumericalLed* e) { Restyle(e, kNumericalLedRow, *this); }

// Layer pointers must not be null; null elements are filtered out by Visit. List order matters
// because it decides which round band is the second.
void CColorModes::Apply(GDataRoot* root) {
  if (!root) return;
  for (auto& layer : root->layers)
    for (auto& element : layer->children) Visit(element.get());
}

// A new element kind needs a case here as well as a row and a Recolor method, otherwise it keeps
// its own colours. Capsule frames share the round-frame method, so they must derive from
// GMemberFrameRound for the cast to succeed.
void CColorModes::Visit(GDataSystem* element) {
  if (!element) return;
  switch (element->typeId) {
    case kTypeGMemberNeedleBarLine: return Dispatch(*this, element, &CColorModes::RecolorNeedleBarLine);
    case kTypeGMemberCap: return Dispatch(*this, element, &CColorModes::RecolorCap);
    case kTypeGMemberFrameRound:
    case kTypeGMbFrameCapsule: return Dispatch(*this, element, &CColorModes::RecolorFrameRound);
    case kTypeGMemberFrameRect: return Dispatch(*this, element, &CColorModes::RecolorFrameRect);
    case kTypeGMemberFrameSemiCircular: return Dispatch(*this, element, &CColorModes::RecolorFrameSemiCircular);
    case kTypeGMemberNeedleMarkerLine: return Dispatch(*this, element, &CColorModes::RecolorNeedleMarkerLine);
    case kTypeGMemberNeedleRound: return Dispatch(*this, element, &CColorModes::RecolorNeedleRound);
    case kTypeGMemberMarkerRound: return Dispatch(*this, element, &CColorModes::RecolorMarkerRound);
    case kTypeGMbNeedleThermometer: return Dispatch(*this, element, &CColorModes::RecolorNeedleThermometer);
    case kTypeGMemberScalesRound: return Dispatch(*this, element, &CColorModes::RecolorScalesRound);
    case kTypeGMemberScalesLine: return Dispatch(*this, element, &CColorModes::RecolorScalesLine);
    case kTypeGMemberScalesTextRound: return Dispatch(*this, element, &CColorModes::RecolorScalesTextRound);
    case kTypeGMemberScalesTextLine: return Dispatch(*this, element, &CColorModes::RecolorScalesTextLine);
    case kTypeGMbRangeCircularAdom: return Dispatch(*this, element, &CColorModes::RecolorRangeCircularAdom);
    case kTypeGMemberRangeRound: return Dispatch(*this, element, &CColorModes::RecolorRangeRound);
    case kTypeGMemberRangeLinearAdom: return Dispatch(*this, element, &CColorModes::RecolorRangeLinearAdom);
    case kTypeGMemberRangeLinearRect: return Dispatch(*this, element, &CColorModes::RecolorRangeLinearRect);
    case kTypeGMbNumericalLed: return Dispatch(*this, element, &CColorModes::RecolorNumericalLed);
    default: return;
  }
}

// The null test is repeated because the rim is written after the base call. Setting 4.0 last
// overrides any rim width from the preset.
void CColorModes_DoubleScales::RecolorFrameRound(GMemberFrameRound* e) {
  if (!e) return;
  CColorModes::RecolorFrameRound(e);
  if (WidensRim(mode)) e->rim.rimWidth = 4.0;
}

// Style 9 comes last to replace a style set earlier, such as style 2 from Op::F1 in mode 1. It is
// also applied when the mode is outside the table.
void CColorModes_RectBg::RecolorFrameRound(GMemberFrameRound* e) {
  if (!e) return;
  CColorModes_DoubleScales::RecolorFrameRound(e);
  e->SetStyle(9);
}

// Replaces the base restyle instead of adding to it, so kFrameRoundRow is not used for these
// frames.
void CColorModes_3SignalLamp::RecolorFrameRound(GMemberFrameRound* e) {
  RestyleLampFrame(e, mode, {{{12, true}, {10, false}, {9, true}, {7, false}}});
}

// The same four schemes moved on by one mode: mode 1 here is mode 0 of CColorModes_3SignalLamp,
// and mode 0 here is its mode 3.
void CColorModes_3SignalLampH::RecolorFrameRound(GMemberFrameRound* e) {
  RestyleLampFrame(e, mode, {{{7, false}, {12, true}, {10, false}, {9, true}}});
}

}  // namespace GGauge
