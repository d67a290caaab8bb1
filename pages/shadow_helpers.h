#pragma once
// The drop-shadow sub-page: the on/off check box, with an embedded sub-page for the colour and
// the two offsets. Offset changes go to the shadow sub-page (UM_SHADOW_OFFSET_CHANGED), and every
// change from there to the page (UM_SHADOW_CHANGED).
#include "controls/colour_popup.h"
#include "controls/float_edit.h"
#include "model/appearance.h"
#include "pages/setting_base.h"

class CDlgHelper_ShadowPos : public CDlgSettingBase {
 public:
  static constexpr UINT IDD = 274;
  CDlgHelper_ShadowPos() : CDlgSettingBase(IDD) {}

  BOOL OnInitDialog() override;
  void EnableHelper(int enable);

  void OnColorChanged(WPARAM, LPARAM) override { NotifyParent(); }
  void OnValueChanged(WPARAM, LPARAM) override { NotifyParent(); }
  void NotifyParent();

  CPopColorCtrl_Button colorButton;
  CFloatEdit xEdit;
  CFloatEdit yEdit;
  int enabled = 1;
};

class CDlgHelper_Shadow : public CDlgSettingBase {
 public:
  static constexpr UINT IDD = 273;
  CDlgHelper_Shadow();

  BOOL OnInitDialog() override;
  void LoadShadow(const GGauge::ShadowHelper& shadow);
  // Runs every time: the offsets follow the check box only while the sub-page is enabled.
  void EnableHelper(int enable);
  // Enabled flag, colour and both offsets.
  void ReadShadow(GGauge::ShadowHelper& shadow) const;
  virtual void NotifyParent();
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  CDlgHelper_ShadowPos offsets;
  int enabled = 1;

 private:
  void OnOffsetChanged(CDlgSettingBase*) { NotifyParent(); }
};
