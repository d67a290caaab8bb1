#pragma once
// The range pages: the linear and circular scale appearance (a strip or ring under the whole
// scale) and the linear and circular range bands (a stretch of it), with placement, size, the
// band's start and span, border and fill; and the option pictures of their styles and placements.
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "pages/sample_options.h"
#include "pages/scale_page_parts.h"
#include "pages/table_page.h"

// A linear scale appearance below, on and above a guide line.
class CFuncRangeLinePlacement : public CSampleOptions<GGauge::GMemberRangeLinearRect> {
 public:
  explicit CFuncRangeLinePlacement(int vertical);
  int vertical;
};

// The five band shapes of a linear range band.
class CFuncLinearRangeStyle : public CSampleOptions<GGauge::GMemberRangeLinearAdom> {
 public:
  explicit CFuncLinearRangeStyle(int vertical);
  int vertical;
};

// A linear range band in the given style below, on and above a guide line.
class CFuncLinearRangePlacement : public CSampleOptions<GGauge::GMemberRangeLinearAdom> {
 public:
  CFuncLinearRangePlacement(int vertical, int style);
  int vertical;
  int style;
};

// A circular scale appearance inside, across and outside a thin ring.
class CFuncRangeRoundPlacement : public CSampleOptions<GGauge::GMemberRangeRound> {
 public:
  CFuncRangeRoundPlacement();
};

// A widening circular range band inside, across and outside a thin ring.
class CFuncCircularRangePlacement : public CSampleOptions<GGauge::GMbRangeCircularAdom> {
 public:
  CFuncCircularRangePlacement();
};

class CDlgSetting_Range_Line : public CTablePage<GGauge::GMemberRangeLinearRect> {
 public:
  static constexpr UINT IDD = 270;
  CDlgSetting_Range_Line();

 protected:
  void OnLoaded(GGauge::GMemberRangeLinearRect& e) override;
};

// The linear band: a picked style redraws the placement options in that style.
class CDlgSetting_Range_Line_Adom : public CTablePage<GGauge::GMemberRangeLinearAdom> {
 public:
  static constexpr UINT IDD = 281;
  CDlgSetting_Range_Line_Adom();

 protected:
  void OnLoaded(GGauge::GMemberRangeLinearAdom& e) override;
  void ReactToPickedStyle() override;
};

// The circular scale appearance: one width for both ends.
class CDlgSetting_Range_Round : public CTablePage<GGauge::GMemberRangeRound> {
 public:
  static constexpr UINT IDD = 261;
  CDlgSetting_Range_Round();
};

class CDlgSetting_Range_Round_Adom2 : public CTablePage<GGauge::GMbRangeCircularAdom> {
 public:
  static constexpr UINT IDD = 277;
  CDlgSetting_Range_Round_Adom2();
};
