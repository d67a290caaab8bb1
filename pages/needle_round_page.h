#pragma once
// The page of the round needle and of the round marker (the same layout with mark shapes): style,
// width, length, radius, whether the mouse may drag it, border, fill, drop shadow and clip mask.
#include "model/element_needles.h"
#include "pages/option_providers.h"
#include "pages/table_page.h"

// The needle styles 0-8 and the user picture, each a needle at a low value on a round layer.
class CFuncCircularNeedleStyle : public CElementOptions<GGauge::GMemberNeedleRound> {
 public:
  CFuncCircularNeedleStyle();
};

// The mark styles 0-13 and the user picture, each a mark on the left of a round layer.
class CFuncCircularMarkerStyle : public CElementOptions<GGauge::GMemberMarkerRound> {
 public:
  CFuncCircularMarkerStyle();
};

class CDlgSetting_Needle_Round : public CTablePage<GGauge::GMemberNeedleRound> {
 public:
  static constexpr UINT IDD = 248;
  CDlgSetting_Needle_Round();

 protected:
  // A marker's length slider is short; the edit takes 0 to 500 either way.
  void OnLoaded(GGauge::GMemberNeedleRound& e) override;
};
