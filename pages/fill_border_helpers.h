#pragma once
// The fill and border sub-pages: two colours and a gradient kind (or, for a picture, its placement
// and the button that chooses a file), and a border's colour, dash style and width. They hold no
// element: the page loads them from a record and reads them back into a record in its apply; a
// change is reported to the page (UM_FILL_CHANGED, UM_BORDER_CHANGED).
#include "controls/cartoon_button.h"
#include "controls/colour_popup.h"
#include "controls/float_edit.h"
#include "controls/select_one.h"
#include "model/appearance.h"
#include "pages/setting_base.h"

class CDlgHelper_Background : public CDlgSettingBase {
 public:
  static constexpr UINT IDD = 247;
  CDlgHelper_Background();

  BOOL OnInitDialog() override;
  // Every field of the record is shown, whatever the mode: the colours and gradient kind, and the
  // picture placement; the first label reads "Position" for a picture. Orientation 2 shows the
  // record's colours swapped.
  void LoadFill(const GGauge::FillHelper& fill, int orientation);
  // Plain colours and kind, orientation 0.
  void LoadColors(Gdiplus::ARGB color1, Gdiplus::ARGB color2, int fillType);
  // Colour controls (0) or picture controls (1); the choose button is enabled only when both are 1.
  void SetImageMode(int newImageMode, int newChooseEnabled);
  // Type, both colours (swapped back in orientation 2) and the picture placement.
  void ReadFill(GGauge::FillHelper& fill) const;
  // The first and second colour as the record holds them.
  Gdiplus::ARGB RecordColor1() const;
  Gdiplus::ARGB RecordColor2() const;
  // Sets the placement key and redraws its picker.
  void ShowPlacement(int key);
  virtual void NotifyParent();

  void OnColorChanged(WPARAM wParam, LPARAM lParam) override;
  void OnPictureChanged(WPARAM wParam, LPARAM lParam) override;

  CPopColorCtrl_Button color1Button;
  CPopColorCtrl_Button color2Button;
  CBtnSelectOne gradientPicker;
  CBtnSelectOne placementPicker;
  CCartoonButton chooseButton;
  int offerNoFill = 1;
  int imageMode = 0;
  int chooseEnabled = 0;
  int orientationMode = 0;

 private:
  void SetGradientProvider(int key);
  void OnButtonClicked(CCartoonButton* button);
  void SetFirstLabel(bool position);

  HWND firstLabel_ = nullptr;
  HWND secondLabel_ = nullptr;
};

class CDlgHelper_Border : public CDlgSettingBase {
 public:
  static constexpr UINT IDD = 249;
  CDlgHelper_Border() : CDlgSettingBase(IDD) {}

  BOOL OnInitDialog() override;
  void LoadBorder(const GGauge::BorderHelper& border);
  void EnableHelper(int enable);
  // Type, width and colour.
  void ReadBorder(GGauge::BorderHelper& border) const;
  virtual void NotifyParent();

  void OnColorChanged(WPARAM, LPARAM) override { NotifyParent(); }
  void OnPictureChanged(WPARAM, LPARAM) override { NotifyParent(); }
  void OnValueChanged(WPARAM, LPARAM) override { NotifyParent(); }

  CPopColorCtrl_Button colorButton;
  CBtnSelectOne stylePicker;
  CFloatEdit widthEdit;
  int enabled = 1;
};
