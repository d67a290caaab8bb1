#pragma once
// The tick-mark pages: linear, circular and advanced circular tick marks (style, placement,
// size, minor ticks or the first and last tick, own count and arc, border and fill), and the
// option pictures of their styles and placements.
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "pages/sample_options.h"
#include "pages/scale_page_parts.h"
#include "pages/table_page.h"

// Linear tick marks in the fifteen styles' first fourteen and the user picture; tall pictures for
// an upright scale, wide ones otherwise.
class CFuncLineScalesStyle : public CSampleOptions<GGauge::GMemberScalesLine> {
 public:
  explicit CFuncLineScalesStyle(int vertical);
  int vertical;
};

// Linear tick marks below, on and above a guide line.
class CFuncLineScalesPlacement : public CSampleOptions<GGauge::GMemberScalesLine> {
 public:
  explicit CFuncLineScalesPlacement(int vertical);
  int vertical;
};

class CFuncCircularScalesStyle : public CSampleOptions<GGauge::GMemberScalesRound> {
 public:
  CFuncCircularScalesStyle();
};

// Circular tick marks inside, across and outside a thin ring.
class CFuncCircularScalesPlacement : public CSampleOptions<GGauge::GMemberScalesRound> {
 public:
  CFuncCircularScalesPlacement();
};

class CFuncCircularScalesAdvStyle : public CSampleOptions<GGauge::GMbAdvTickMarks> {
 public:
  CFuncCircularScalesAdvStyle();
};

class CFuncCircularScalesAdvPlacement : public CSampleOptions<GGauge::GMbAdvTickMarks> {
 public:
  CFuncCircularScalesAdvPlacement();
};

// The linear and the circular page: with minor ticks on, the minor count shows instead of the
// first and last tick.
template <class E>
class CTickMarksPage : public CTablePage<E> {
 public:
  static constexpr int kMinorTicks = 251;
  static constexpr int kMinorCount = 253;

  using CTablePage<E>::CTablePage;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kMinorTicks) {
      OnMinorTicksClicked();
      return TRUE;
    }
    return CTablePage<E>::OnCommand(wParam, lParam);
  }

  // The minor-count edit starts from the element's count, whichever way the box goes.
  void OnMinorTicksClicked() {
    const bool on = ToggleChecked(*this, kMinorTicks);
    if (E* current = this->CurrentElement()) this->EditOf(kMinorCount)->SetValue(current->ticks.minorCount);
    ShowMinorTicks(on);
    this->Apply();
  }

 protected:
  void OnLoaded(E& e) override { ShowMinorTicks(e.ticks.minorTicks != 0); }

  void ShowMinorTicks(bool on) {
    ShowItems(*this, {282}, on);
    ShowEdit(this->EditOf(kMinorCount), on);
    ShowItems(*this, {1005, 1010, 1011, 1012}, !on);
  }
};

class CDlgSetting_Scales_Line : public CTickMarksPage<GGauge::GMemberScalesLine> {
 public:
  static constexpr UINT IDD = 268;
  CDlgSetting_Scales_Line();

 protected:
  // The fill's gradients turn with an upright scale.
  void OnLoaded(GGauge::GMemberScalesLine& e) override;
};

class CDlgSetting_Scales_Round : public CTickMarksPage<GGauge::GMemberScalesRound> {
 public:
  static constexpr UINT IDD = 256;
  CDlgSetting_Scales_Round();
};

// Advanced tick marks: own count and, with a custom angle, own arc.
class CDlgSetting_Scales_Round_Adv : public CCustomAnglePage<CTablePage<GGauge::GMbAdvTickMarks>> {
 public:
  static constexpr UINT IDD = 289;
  CDlgSetting_Scales_Round_Adv();
};
