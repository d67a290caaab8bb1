/*
 * Keeps a lamp's states as three parallel lists, one of styles and two of colours, and paints the
 * one that the state index picks. Incoming values pass through ValueToState; SetValue and
 * StepToward store the result with SetState, while InRange only tests it against GetStateRange.
 * The code that fills the lists adds to all three together, so they stay equally long. The index
 * is stored as given, and Draw paints nothing while it lies outside the lists.
 */
#include "model/element_state_lamp.h"

#include "draw/state_painter.h"
#include "model/layer.h"

namespace GGauge {
namespace {

constexpr Gdiplus::ARGB kGreen1 = 0xFF7CFC00u, kGreen2 = 0xFF006400u;
constexpr Gdiplus::ARGB kGrey1 = 0xFFA3A3A3u, kGrey2 = 0xFF3C3C3Cu;
constexpr Gdiplus::ARGB kRed1 = 0xFFFF0000u, kRed2 = 0xFF8B0000u;
constexpr Gdiplus::ARGB kYellow1 = 0xFFFFFF00u, kYellow2 = 0xFFEAC401u;

}  // namespace

GMbIndicatorState::GMbIndicatorState()
    : rect(Gdiplus::RectF(42, 42, 16, 16)),
      lampStyles{2, 2},
      colors1{kGreen1, kGrey1},
      colors2{kGreen2, kGrey2} {
  typeId = kTypeGMbIndicatorState;
  typeName = L"StateIndicator";
}

void GMbIndicatorState::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  rect.Serialize(stream);
  if (stream.IsStoring()) {
    int32_t n = StateCount();
    stream.WriteInt(n);
    for (int32_t i = 0; i < n; ++i) {
      stream.WriteInt(lampStyles[i]);
      stream.WriteColor(colors1[i]);
      stream.WriteColor(colors2[i]);
    }
  } else {
    // The constructor has already put two states in the lists, so they are emptied first;
    // otherwise the states read would be appended behind those defaults.
    lampStyles.clear();
    colors1.clear();
    colors2.clear();
    int32_t n = 0;
    stream.ReadInt(n);
    // Each state takes 12 bytes: a count the data cannot hold fails at its first missing state.
    for (int32_t i = 0; i < n; ++i) {
      int32_t lampStyle = 0;
      Gdiplus::ARGB c1 = 0, c2 = 0;
      stream.ReadInt(lampStyle);
      stream.ReadColor(c1);
      stream.ReadColor(c2);
      lampStyles.push_back(lampStyle);
      colors1.push_back(c1);
      colors2.push_back(c2);
    }
  }
  stream.Serialize(state);
  stream.Serialize(fitLayer);
}

void GMbIndicatorState::Draw(Gdiplus::Graphics& graphics) {
  if (!parent) return;
  if (state < 0 || state >= StateCount()) return;
  Gdiplus::RectF r;
  parent->GetLayoutRect(&r);
  Draw3::GPaintIndicatorState painter;
  // With fitLayer set, rect is ignored; without it, rect is mapped from logical units into the
  // layer's rectangle.
  painter.rect = fitLayer ? Draw3::Position(r) : Draw3::Position(Draw3::Position(r).MapRect(rect));
  painter.styles.assign(lampStyles.begin(), lampStyles.end());
  painter.colours1 = colors1;
  painter.colours2 = colors2;
  painter.currentState = state;
  painter.Draw(graphics);
}

void GMbIndicatorState::SetValue(double x) { SetState(ValueToState(x)); }

void GMbIndicatorState::GetStateRange(int* first, int* last, int* current) {
  if (first) *first = 0;
  if (last) *last = StateCount() > 0 ? StateCount() - 1 : 0;
  if (current) *current = state;
}

void GMbIndicatorState::ApplyColorPreset(int preset) {
  lampStyles.clear();
  colors1.clear();
  colors2.clear();
  if (preset < 0 || preset > 15) return;
  // Preset 6 gives lamp style 6 / 4 = 1 and colour case 6 % 4 = 2, so the lists become yellow and
  // grey, both in style 1. Preset 7 falls to the default case and ends with the grey state alone.
  const int32_t lamp = preset / 4;
  const auto add = [&](Gdiplus::ARGB c1, Gdiplus::ARGB c2) {
    lampStyles.push_back(lamp);
    colors1.push_back(c1);
    colors2.push_back(c2);
  };
  switch (preset % 4) {
    case 0:
      add(kGreen1, kGreen2);
      break;
    case 1:
      add(kRed1, kRed2);
      break;
    case 2:
      add(kYellow1, kYellow2);
      break;
    default:
      break;
  }
  add(kGrey1, kGrey2);
}

int GMbIndicatorState::InRange(double x, double* nearest) {
  int first = 0, last = 0, current = 0;
  GetStateRange(&first, &last, &current);
  const int t = ValueToState(x);
  if (first <= t && t <= last) return 1;
  // With two states, x = 5 reports 1 and x = -2 reports 0. An accepted value leaves nearest
  // untouched.
  if (nearest) *nearest = x < first ? first : last;
  return 0;
}

int GMbIndicatorState::StepToward(double target, double* applied) {
  int first = 0, last = 0, current = 0;
  GetStateRange(&first, &last, &current);
  const int t = ValueToState(target);
  // A return of 0 means that the state was already shown, and applied is then not written.
  if (t == current) return 0;
  SetState(t);
  if (applied) *applied = GetValue();
  return 1;
}

}  // namespace GGauge
