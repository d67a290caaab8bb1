#pragma once
// The pages of the linear gauges' pointers: the bar (placement, width, offset, border, fill,
// shadow) and the marker (style, placement, width, length, offset, border, fill, shadow). Their
// option pictures run up the picture when the element's layer is vertical.
#include "model/element_pointers_linear.h"
#include "pages/option_providers.h"
#include "pages/table_page.h"

// The bar's placements 2, 1, 0 beside a grey scale line.
class CFuncLinearBarPlacement : public CElementOptions<GGauge::GMemberNeedleBarLine> {
 public:
  explicit CFuncLinearBarPlacement(bool vertical);
  const bool vertical;
};

// The marker styles 0-13 and the user picture.
class CFuncLinearMarker : public CElementOptions<GGauge::GMemberNeedleMarkerLine> {
 public:
  explicit CFuncLinearMarker(bool vertical);
  const bool vertical;
};

// The marker's placements 2, 1, 0 beside a grey scale line.
class CFuncLinearMarkerPlacement : public CElementOptions<GGauge::GMemberNeedleMarkerLine> {
 public:
  explicit CFuncLinearMarkerPlacement(bool vertical);
  const bool vertical;
};

class CDlgSetting_Needle_Line_Bar : public CTablePage<GGauge::GMemberNeedleBarLine> {
 public:
  static constexpr UINT IDD = 254;
  CDlgSetting_Needle_Line_Bar();

 protected:
  // A vertical bar's gradients are shown quarter-turned.
  void OnLoaded(GGauge::GMemberNeedleBarLine& e) override;
};

class CDlgSetting_Needle_Line_Marker : public CTablePage<GGauge::GMemberNeedleMarkerLine> {
 public:
  static constexpr UINT IDD = 253;
  CDlgSetting_Needle_Line_Marker();

 protected:
  void OnLoaded(GGauge::GMemberNeedleMarkerLine& e) override;
};

// Whether the element's layer runs vertically (orientation 2 or 3); false without a layer.
bool OnVerticalLayer(const GGauge::GMember& e);
