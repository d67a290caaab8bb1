#pragma once
// The state lamp's page: a strip of its states, and the lamp style and two colours of the state
// selected there. The page edits its own copy of the three per-state lists and commits the copy
// with every change; selecting a state only changes which lamp the element shows.
#include <array>
#include <vector>

#include "controls/indicator_state_control.h"
#include "model/element_state_lamp.h"
#include "pages/option_providers.h"
#include "pages/table_page.h"

// Option k of the lamp-style picker shows lamp style kLampOptionOrder[k]: the round lamps first,
// then the signal lamp, then the two rectangular ones.
inline constexpr std::array<int, 8> kLampOptionOrder{0, 1, 4, 5, 6, 2, 3, 7};
// The option showing the lamp style (option 0 for a style that names no lamp).
int LampOptionOf(int lampStyle);
// The lamp style of the option (the first style for a key outside the options).
int LampStyleOf(int option);

// The colours a state added after a state with colour 1 `after` gets: green, red, yellow, grey
// and round again.
struct LampColours {
  Gdiplus::ARGB color1, color2;
};
LampColours NextLampColours(Gdiplus::ARGB after);

// The eight lamp styles in option order, in the colours of the selected state.
class CFuncIndicatorState : public CElementOptions<GGauge::GMbIndicatorState> {
 public:
  CFuncIndicatorState(Gdiplus::ARGB colour1 = 0xFF000000u, Gdiplus::ARGB colour2 = 0xFF000000u);

  Gdiplus::ARGB color1, color2;
};

class CDlgSetting_IndicatorState : public CTablePage<GGauge::GMbIndicatorState, CDlgSettingBase> {
 public:
  static constexpr UINT IDD = 266;
  static constexpr int kMostStates = 6;
  CDlgSetting_IndicatorState();

  BOOL OnInitDialog() override;
  void OnColorChanged(WPARAM wParam, LPARAM lParam) override;
  void OnPictureChanged(WPARAM wParam, LPARAM lParam) override;

  int Selected() const { return strip.Selected(); }
  int StateCount() const { return int(styles.size()); }

  CIndicatorStateControl strip;
  CBtnSelectOne lampPicker;
  CPopColorCtrl_Button colour1, colour2;
  // The working copy of the element's states.
  std::vector<int32_t> styles;
  std::vector<Gdiplus::ARGB> colors1, colors2;

 protected:
  void OnLoaded(GGauge::GMbIndicatorState& e) override;
  void OnStoring(GGauge::GMbIndicatorState& clone) override;

 private:
  LRESULT OnStateAdd(WPARAM, LPARAM);
  LRESULT OnStateRemove(WPARAM, LPARAM);
  LRESULT OnStateMoved(WPARAM newIndex, LPARAM oldIndex);
  LRESULT OnStateSelected(WPARAM index, LPARAM);
  // The strip's pictures from the working copy, the selection, and its two buttons by the count.
  void RebuildStrip(int selected);
  // The picker (a provider in the state's colours, the option of its style) and the colour
  // buttons show state i.
  void ShowState(int i);
  bool Holds(int i) const { return i >= 0 && i < StateCount(); }
};
