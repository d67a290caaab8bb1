/*
 * Edits a state lamp through a working copy of its three per-state lists: style, first colour and
 * second colour. OnLoaded fills the copy; the handlers change it, redraw the strip and call Apply;
 * OnStoring writes the lists back to the clone together with the rectangle. The lists are
 * parallel, so an insertion, removal or move must be done on all three alike. The strip's
 * selection says which entry the picker and the colour buttons stand for, and these must agree
 * with it before Apply runs.
 */
#include "pages/indicator_state_page.h"

#include <algorithm>

#include "draw/state_painter.h"
#include "pages/state_list_page.h"

namespace {

using GGauge::GMbIndicatorState;

constexpr UINT kColour1Id = 10002;
constexpr UINT kColour2Id = 10003;

// NextLampColours matches these by exact value, alpha included, so a slightly different green
// doesn't count as green.
constexpr Gdiplus::ARGB kGreen = 0xFF7CFC00u, kRed = 0xFFFF0000u, kYellow = 0xFFFFFF00u;

// The hidden edits carry the lamp's rectangle through every commit as centre and size.
PageRow<GMbIndicatorState> RectRow(int id, double (*get)(const GMbIndicatorState&)) {
  PageRow<GMbIndicatorState> row{RowKind::Float, id};
  row.get = get;
  row.set = [](GMbIndicatorState&, double) {};  // the four together, when storing
  row.format = {1, 0, 0, false};
  return row;
}

// A rectangle with X 10 and Width 40 gives a centre of 10 + 40 / 2 = 30. OnStoring reads the four
// edits back by the same ids, 257 to 260, so the two places must change together.
std::vector<PageRow<GMbIndicatorState>> IndicatorRows() {
  using E = const GMbIndicatorState&;
  return {
      RectRow(257, [](E e) { return double(e.rect.X + e.rect.Width / 2); }),
      RectRow(258, [](E e) { return double(e.rect.Y + e.rect.Height / 2); }),
      RectRow(259, [](E e) { return double(e.rect.Width); }),
      RectRow(260, [](E e) { return double(e.rect.Height); }),
  };
}

// `to` is the index in the finished list, because the entry is taken out before it is put back:
// moving 0 to 2 in a, b, c, d leaves b, c, d and then gives b, c, a, d. Both indices must lie
// within the list.
template <class T>
void MoveEntry(std::vector<T>& list, int from, int to) {
  T entry = list[size_t(from)];
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, entry);
}

}  // namespace

// Looks up the position in kLampOptionOrder: style 2 stands at index 5, so it is option 5, and
// LampStyleOf(5) leads back to style 2.
int LampOptionOf(int lampStyle) {
  const auto* at = std::find(kLampOptionOrder.begin(), kLampOptionOrder.end(), lampStyle);
  return at == kLampOptionOrder.end() ? 0 : int(at - kLampOptionOrder.begin());
}

int LampStyleOf(int option) {
  return option >= 0 && option < int(kLampOptionOrder.size()) ? kLampOptionOrder[size_t(option)] : kLampOptionOrder[0];
}

// Only the first colour decides. Grey has no case of its own and lands in the default, which
// closes the circle at green; a colour the user mixed, or 0 for no state, starts there too.
LampColours NextLampColours(Gdiplus::ARGB after) {
  switch (after) {
    case kGreen: return {kRed, 0xFF8B0000u};
    case kRed: return {kYellow, 0xFFEAC401u};
    case kYellow: return {0xFFA3A3A3u, 0xFF3C3C3Cu};
    default: return {kGreen, 0xFF006400u};
  }
}

// The callback captures `this` because the base is constructed before color1 and color2, so it
// must not run until the constructor has finished. The object also has to stay at its address,
// which the page ensures by holding it through a pointer.
CFuncIndicatorState::CFuncIndicatorState(Gdiplus::ARGB colour1, Gdiplus::ARGB colour2)
    : CElementOptions(
          {10, 4, 76, 68, 60, 60}, KeyRange(0, 7),
          [](GGauge::GGroupLayerEx& layer, int, int w, int h) {
            layer.explicitRect = Gdiplus::RectF(0.2f * w, 0.2f * h, 0.6f * w, 0.6f * h);
          },
          [this](GMbIndicatorState& lamp, int key) {
            // The sample lamp gets one state per option, already in option order, so the key
            // serves directly as the state index.
            lamp.lampStyles.assign(kLampOptionOrder.begin(), kLampOptionOrder.end());
            lamp.colors1.assign(kLampOptionOrder.size(), color1);
            lamp.colors2.assign(kLampOptionOrder.size(), color2);
            lamp.fitLayer = 0;
            lamp.rect = Draw3::Position(Gdiplus::RectF(0, 0, 100, 100));
            lamp.state = key;
          }),
      color1(colour1),
      color2(colour2) {}

CDlgSetting_IndicatorState::CDlgSetting_IndicatorState() : CTablePage(IDD, IndicatorRows()) {
  OnMessage(UM_STATE_ADD, &CDlgSetting_IndicatorState::OnStateAdd);
  OnMessage(UM_STATE_REMOVE, &CDlgSetting_IndicatorState::OnStateRemove);
  OnMessage(UM_STATE_MOVED, &CDlgSetting_IndicatorState::OnStateMoved);
  OnMessage(UM_STATE_SELECTED, &CDlgSetting_IndicatorState::OnStateSelected);
}

// The base comes first because the rows' edits must already be in `repaintList` when the other
// controls are put ahead of them.
BOOL CDlgSetting_IndicatorState::OnInitDialog() {
  CTablePage::OnInitDialog();
  strip.Create(this, ControlRect(*this, 261), kMostStates);
  const RECT spot1 = ControlRect(*this, 265), spot2 = ControlRect(*this, 264);
  colour1.Create(this, POINT{spot1.left, spot1.top}, kColour1Id);
  colour2.Create(this, POINT{spot2.left, spot2.top}, kColour2Id);
  lampPicker.Create(ControlRect(*this, 232), nullptr, this, FALSE);
  // The strip, the colours and the picker before the edits the rows made.
  repaintList.insert(repaintList.begin(), {&strip, &colour1, &colour2, &lampPicker});
  return 1;
}

// Lists of 3, 3 and 2 entries give two states, and a current state of 5 is then shown as 1. The
// empty case is decided before the clamp, whose upper bound would otherwise be -1, below its lower
// one.
void CDlgSetting_IndicatorState::OnLoaded(GMbIndicatorState& e) {
  // The three lists are parallel; a shorter one cuts them all.
  const size_t n = std::min({e.lampStyles.size(), e.colors1.size(), e.colors2.size()});
  styles.assign(e.lampStyles.begin(), e.lampStyles.begin() + std::ptrdiff_t(n));
  colors1.assign(e.colors1.begin(), e.colors1.begin() + std::ptrdiff_t(n));
  colors2.assign(e.colors2.begin(), e.colors2.begin() + std::ptrdiff_t(n));
  // A current state outside the lists (the element then shows no lamp) selects the nearest one.
  const int i = StateCount() == 0 ? 0 : std::clamp(e.state, 0, StateCount() - 1);
  RebuildStrip(i);
  ShowState(i);
}

// Whatever the picker and the colour buttons hold is written into the selected entry before the
// lists are copied. A handler that changes the selection must therefore call ShowState before
// Apply, or the previous state's look would overwrite the new one's.
void CDlgSetting_IndicatorState::OnStoring(GMbIndicatorState& clone) {
  const int i = Selected();
  if (Holds(i)) {
    clone.state = i;
    styles[size_t(i)] = LampStyleOf(lampPicker.currentKey);
    colors1[size_t(i)] = colour1.color;
    colors2[size_t(i)] = colour2.color;
  }
  clone.lampStyles = styles;
  clone.colors1 = colors1;
  clone.colors2 = colors2;
  const auto value = [this](int id) { return Gdiplus::REAL(EditOf(id)->value); };
  clone.rect.Set(4, value(257), value(258), value(259), value(260));
}

// Both colours are read, so it doesn't matter which button reported. The picker draws its options
// in the state's colours and needs a new provider, while its key stays the same.
void CDlgSetting_IndicatorState::OnColorChanged(WPARAM, LPARAM) {
  const int i = Selected();
  if (!Holds(i)) return;
  colors1[size_t(i)] = colour1.color;
  colors2[size_t(i)] = colour2.color;
  lampPicker.provider = std::make_unique<CFuncIndicatorState>(colour1.color, colour2.color);
  lampPicker.ShowKey(lampPicker.currentKey);
  RebuildStrip(i);
  Apply();
}

// Reports from other senders are ignored, as is a pick while no state is selected.
void CDlgSetting_IndicatorState::OnPictureChanged(WPARAM wParam, LPARAM) {
  const int i = Selected();
  if (wParam != reinterpret_cast<WPARAM>(&lampPicker) || !Holds(i)) return;
  styles[size_t(i)] = LampStyleOf(lampPicker.currentKey);
  RebuildStrip(i);
  Apply();
}

LRESULT CDlgSetting_IndicatorState::OnStateAdd(WPARAM, LPARAM) {
  if (StateCount() >= kMostStates) return 0;
  const int i = Selected();
  // A lamp without states gets its first one in the picker's style, green.
  const int style = Holds(i) ? styles[size_t(i)] : LampStyleOf(lampPicker.currentKey);
  // Passing 0 when no state is selected reaches the default case, green. With a red state selected
  // at index 1, the new one goes to index 2 in yellow and keeps the red one's style.
  const LampColours next = NextLampColours(Holds(i) ? colors1[size_t(i)] : 0);
  const int at = Holds(i) ? i + 1 : 0;
  styles.insert(styles.begin() + at, style);
  colors1.insert(colors1.begin() + at, next.color1);
  colors2.insert(colors2.begin() + at, next.color2);
  RebuildStrip(at);
  ShowState(at);
  Apply();
  return 0;
}

LRESULT CDlgSetting_IndicatorState::OnStateRemove(WPARAM, LPARAM) {
  const int i = Selected();
  // The last state can't be removed, so the lists don't become empty here.
  if (StateCount() <= 1 || !Holds(i)) return 0;
  styles.erase(styles.begin() + i);
  colors1.erase(colors1.begin() + i);
  colors2.erase(colors2.begin() + i);
  const int next = SelectionAfterRemove(i);
  RebuildStrip(next);
  ShowState(next);
  Apply();
  return 0;
}

// Indices outside the list are dropped before MoveEntry, which doesn't check them itself.
LRESULT CDlgSetting_IndicatorState::OnStateMoved(WPARAM newIndex, LPARAM oldIndex) {
  const int to = int(newIndex), from = int(oldIndex);
  if (!Holds(to) || !Holds(from)) return 0;
  MoveEntry(styles, from, to);
  MoveEntry(colors1, from, to);
  MoveEntry(colors2, from, to);
  RebuildStrip(to);
  Apply();
  return 0;
}

LRESULT CDlgSetting_IndicatorState::OnStateSelected(WPARAM index, LPARAM) {
  const int i = int(index);
  if (!Holds(i)) return 0;
  ShowState(i);
  // Which state shows is no edit of the lamp: no command.
  SelectElementState(i);
  return 0;
}

// Each thumbnail paints the whole lamp with a different current state, so the strip matches the
// working copy even before a commit. The selection passed on here is what the handlers later get
// from Selected().
void CDlgSetting_IndicatorState::RebuildStrip(int selected) {
  OptionPictures thumbnails;
  std::vector<int> ids;
  for (int k = 0; k < StateCount(); ++k) {
    AppendOptionPicture(thumbnails, ids, 100, 100, k, [&](Gdiplus::Graphics& g) {
      Draw3::GPaintIndicatorState painter;
      // Within the 100 by 100 picture the lamp leaves 20 free on the left and right, 12 above and
      // 28 below.
      painter.rect = Draw3::Position(Gdiplus::RectF(20, 12, 60, 60));
      painter.styles.assign(styles.begin(), styles.end());
      painter.colours1 = colors1;
      painter.colours2 = colors2;
      painter.currentState = k;
      painter.Draw(g);
    });
  }
  ShowStripStates(strip, std::move(thumbnails), selected);
  EnableStripButtonsByCount(strip, StateCount(), kMostStates);
}

// For an index outside the list the controls show opaque black and the first lamp style. The
// colours are set directly as fields, so both buttons have to be invalidated to show them.
void CDlgSetting_IndicatorState::ShowState(int i) {
  const Gdiplus::ARGB c1 = Holds(i) ? colors1[size_t(i)] : 0xFF000000u;
  const Gdiplus::ARGB c2 = Holds(i) ? colors2[size_t(i)] : 0xFF000000u;
  lampPicker.provider = std::make_unique<CFuncIndicatorState>(c1, c2);
  lampPicker.ShowKey(LampOptionOf(Holds(i) ? styles[size_t(i)] : kLampOptionOrder[0]));
  colour1.color = c1;
  colour2.color = c2;
  colour1.Invalidate(TRUE);
  colour2.Invalidate(TRUE);
}
