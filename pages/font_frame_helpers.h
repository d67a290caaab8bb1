#pragma once
// The font sub-page (family, colour, size, bold) and the frame sub-page (a background frame's rim:
// two colours, a gradient kind without "no fill", and the rim width). Loaded from a record by the
// page and read back in its apply; a change is reported to the page (UM_FONT_CHANGED,
// UM_FRAME_CHANGED).
#include <string>

#include "controls/cartoon_button.h"
#include "controls/colour_popup.h"
#include "controls/float_edit.h"
#include "controls/select_one.h"
#include "model/appearance.h"
#include "pages/setting_base.h"

class CFontComboPopWnd;

class CDlgHelper_Font : public CDlgSettingBase {
 public:
  static constexpr UINT IDD = 258;
  CDlgHelper_Font();

  BOOL OnInitDialog() override;
  void LoadFont(const GGauge::FontHelper& font);
  void SetFontValues(Gdiplus::ARGB color, int bold, double size, const std::wstring& face);
  // Face, colour, size and bold.
  void ReadFont(GGauge::FontHelper& font) const;
  virtual void NotifyParent();

  void OnColorChanged(WPARAM, LPARAM) override { NotifyParent(); }
  void OnValueChanged(WPARAM, LPARAM) override { NotifyParent(); }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  CCartoonButton familyButton;
  CPopColorCtrl_Button colorButton;
  CFloatEdit sizeEdit;

 private:
  void OnButtonClicked(CCartoonButton* button);
  void OnFontChosen(CFontComboPopWnd* popup);
};

class CDlgHelper_Frame : public CDlgSettingBase {
 public:
  static constexpr UINT IDD = 259;
  CDlgHelper_Frame() : CDlgSettingBase(IDD) {}

  BOOL OnInitDialog() override;
  void LoadFrame(const GGauge::FillHelperEx& rim);
  void EnableHelper(int enable);
  // Fill type, both colours and the rim width.
  void ReadFrame(GGauge::FillHelperEx& rim) const;
  virtual void NotifyParent();

  void OnColorChanged(WPARAM, LPARAM) override;
  void OnPictureChanged(WPARAM, LPARAM) override { NotifyParent(); }
  void OnValueChanged(WPARAM, LPARAM) override { NotifyParent(); }

  CPopColorCtrl_Button color1Button;
  CPopColorCtrl_Button color2Button;
  CBtnSelectOne gradientPicker;
  CFloatEdit widthEdit;
  int enabled = 1;

 private:
  void SetGradientProvider(int key);
};
