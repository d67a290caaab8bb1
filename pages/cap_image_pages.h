#pragma once
// The needle cap's page (style, radius, fill, border, shadow, mask) and the picture element's page
// (the picture file, its placement, the mask).
#include "model/element_cap.h"
#include "model/picture_element.h"
#include "pages/option_providers.h"
#include "pages/table_page.h"

// The cap styles 0-17 and the user picture, each a cap drawn on white.
class CFuncCapStyle : public CElementOptions<GGauge::GMemberCap> {
 public:
  CFuncCapStyle();
};

class CDlgSetting_Cap : public CTablePage<GGauge::GMemberCap> {
 public:
  static constexpr UINT IDD = 246;
  CDlgSetting_Cap();
};

class CDlgSetting_Image : public CTablePage<GGauge::GMbImage> {
 public:
  static constexpr UINT IDD = 283;
  CDlgSetting_Image();
  BOOL OnInitDialog() override;
};
