#pragma once
// The text label's page: its anchor point, text, angle and font.
#include "model/label_element.h"
#include "pages/table_page.h"

class CDlgSetting_Label : public CTablePage<GGauge::GMemberLabel, CDlgSettingBase> {
 public:
  static constexpr UINT IDD = 264;
  CDlgSetting_Label();
};
