#pragma once
// The page of "nothing selected": its template's greeting and nothing to edit.
#include "pages/setting_base.h"

class CDlgSetting_None : public CDlgSettingBase {
 public:
  static constexpr UINT IDD = 260;  // IDD_SETTING_NONE
  CDlgSetting_None() : CDlgSettingBase(IDD) {}
};
