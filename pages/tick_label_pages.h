#pragma once
// The tick-label pages: linear, circular and advanced circular labels (placement, or placement
// with text style in one key; decimals or label texts; offset or radius; own arc; font), and the
// option pictures of their placements.
#include "model/tick_labels.h"
#include "pages/sample_options.h"
#include "pages/scale_page_parts.h"
#include "pages/table_page.h"

// The circular pickers keep placement and text style in one key: placement + 4 x style.
inline constexpr int kLabelPlacements = 4;
inline int LabelKey(int placement, int style) { return placement + kLabelPlacements * style; }

// Linear labels below, on and above a guide line.
class CFuncLineScalesTextPlacement : public CSampleOptions<GGauge::GMemberScalesTextLine> {
 public:
  explicit CFuncLineScalesTextPlacement(int vertical);
  int vertical;
};

// The four turnings of circular labels in each of the three text styles, round a thin ring.
class CFuncScalesTextCircular : public CSampleOptions<GGauge::GMemberScalesTextRound> {
 public:
  CFuncScalesTextCircular();
};

class CFuncScalesTextCircularAdv : public CSampleOptions<GGauge::GMbAdvTickLabels> {
 public:
  CFuncScalesTextCircularAdv();
};

// The label pages have no style picture; their divisions edit stays hidden.
template <class E>
class CTickLabelsPage : public CTablePage<E, CDlgSettingBase> {
 public:
  static constexpr int kDivisions = 253;
  using CTablePage<E, CDlgSettingBase>::CTablePage;

  BOOL OnInitDialog() override {
    CTablePage<E, CDlgSettingBase>::OnInitDialog();
    ShowEdit(this->EditOf(kDivisions), false);
    return 1;
  }
};

class CDlgSetting_ScalesText_Line : public CTickLabelsPage<GGauge::GMemberScalesTextLine> {
 public:
  static constexpr UINT IDD = 269;
  CDlgSetting_ScalesText_Line();
};

class CDlgSetting_ScalesText_Round : public CTickLabelsPage<GGauge::GMemberScalesTextRound> {
 public:
  static constexpr UINT IDD = 257;
  CDlgSetting_ScalesText_Round();
};

// Advanced labels: label texts and, with a custom angle, own arc. Their first and last flags have
// no visible box and are written back as loaded.
class CDlgSetting_ScalesText_Round_Adv : public CCustomAnglePage<CTickLabelsPage<GGauge::GMbAdvTickLabels>> {
 public:
  static constexpr UINT IDD = 288;
  CDlgSetting_ScalesText_Round_Adv();
};
