/*
 * Two sub-pages edit a font and a gauge rim, with the controls themselves holding the values
 * between loading and reading. A page fills them with LoadFont or LoadFrame after OnInitDialog has
 * created the controls, gets a message through NotifyParent on a change, and collects the result
 * with ReadFont or ReadFrame. The font face takes a longer path: the family button opens a popup,
 * and the popup's choice comes back as a routed message to OnFontChosen.
 */
#include "pages/font_frame_helpers.h"

#include "controls/caption_buttons.h"
#include "controls/font_popup.h"
#include "pages/option_providers.h"
#include "pages/page_controls.h"
#include "ui/message_params.h"

namespace {

// Font sub-page template.
constexpr int kBoldCheck = 251, kFamilySpot = 252, kFontColorSpot = 253, kSizeEdit = 254;
constexpr UINT kFontColorId = 1002;
constexpr int kFamilyWidth = 110, kFamilyHeight = 23;

// Frame sub-page template.
constexpr int kRimColorLabel = 229, kRimStyleLabel = 231, kRimWidthLabel = 224;
constexpr int kRimWidthEdit = 261, kRimColor1Spot = 265, kRimColor2Spot = 264, kRimGradientSpot = 263;

POINT TopLeft(const RECT& r) { return POINT{r.left, r.top}; }

}  // namespace

// --- Font ---------------------------------------------------------------------------------------

CDlgHelper_Font::CDlgHelper_Font() : CDlgSettingBase(IDD) {
  // Both handlers are reached through routed messages and not through OnCommand, which deals with
  // the bold check box alone.
  msg::ButtonClicked::Route(this, &CDlgHelper_Font::OnButtonClicked);
  msg::FontChosen::Route(this, &CDlgHelper_Font::OnFontChosen);
}

BOOL CDlgHelper_Font::OnInitDialog() {
  CDlgSettingBase::OnInitDialog();
  const RECT spot = ControlRect(*this, kFamilySpot);
  CreateDropDownButton(familyButton, this, RECT{spot.left, spot.top, spot.left + kFamilyWidth, spot.top + kFamilyHeight});
  // The caption is more than a label: it stores the chosen face, which ReadFont returns and the
  // popup starts from. It stays empty until SetFontValues runs.
  familyButton.caption.clear();
  familyButton.captionRect = Gdiplus::RectF(2, 3, 92, 17);
  familyButton.captionColor = 0xFFFFFFFFu;
  familyButton.disabledCaptionColor = 0xFF808080u;
  colorButton.Create(this, TopLeft(ControlRect(*this, kFontColorSpot)), kFontColorId);
  // Sizes from 0 to 100 can be typed, while the slider covers 5 to 20.
  BindFloatEdit(sizeEdit, *this, kSizeEdit, {1, 0, 100, true}, {100, 5, 20});
  repaintList = {&familyButton, &colorButton, &sizeEdit};
  // The lookup can yield null, and a null pointer must not enter the repaint list.
  if (CCheckBox* bold = CheckBoxOf(*this, kBoldCheck)) repaintList.push_back(bold);
  return 1;
}

void CDlgHelper_Font::LoadFont(const GGauge::FontHelper& font) {
  SetFontValues(font.color, font.bold, font.size, font.face);
}

void CDlgHelper_Font::SetFontValues(Gdiplus::ARGB color, int bold, double size, const std::wstring& face) {
  familyButton.caption = face;
  familyButton.Invalidate(TRUE);
  colorButton.color = color;
  colorButton.Invalidate(TRUE);
  SetChecked(*this, kBoldCheck, bold != 0);
  sizeEdit.SetValue(size);
}

void CDlgHelper_Font::ReadFont(GGauge::FontHelper& font) const {
  font.face = familyButton.caption;
  font.color = colorButton.color;
  font.size = sizeEdit.value;
  // Any nonzero value loads as checked but reads back as exactly 1, so a bold of 5 would return as
  // 1.
  font.bold = IsChecked(*this, kBoldCheck) ? 1 : 0;
}

void CDlgHelper_Font::NotifyParent() {
  if (const HWND parent = ::GetParent(m_hWnd)) msg::FontChanged::Send(parent, this);
}

BOOL CDlgHelper_Font::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kBoldCheck) {
    // The check state is flipped here by hand, and before NotifyParent, so that a page calling
    // ReadFont in response sees the new state. Returning TRUE marks the click as handled; other
    // commands go to the base class.
    ToggleChecked(*this, kBoldCheck);
    NotifyParent();
    return TRUE;
  }
  return CDlgSettingBase::OnCommand(wParam, lParam);
}

void CDlgHelper_Font::OnButtonClicked(CCartoonButton* button) {
  if (button != &familyButton) return;
  RECT r{};
  familyButton.GetWindowRect(&r);
  auto* popup = new CFontComboPopWnd;  // deletes itself when closed
  // GetWindowRect gives screen coordinates, so the anchor is a screen point, 5 pixels right of and
  // 3 below the button's corner. The anchor and current face are set before Popup opens the
  // window.
  popup->anchor = POINT{r.left + 5, r.top + 3};
  popup->face = familyButton.caption;
  popup->Popup(this);
}

void CDlgHelper_Font::OnFontChosen(CFontComboPopWnd* popup) {
  if (!popup) return;
  // The face moves into the caption before the page is notified, so a ReadFont call made in
  // response returns the new name.
  familyButton.caption = popup->face;
  Invalidate(TRUE);
  familyButton.Invalidate(TRUE);
  NotifyParent();
}

// --- Frame --------------------------------------------------------------------------------------

BOOL CDlgHelper_Frame::OnInitDialog() {
  CDlgSettingBase::OnInitDialog();
  color1Button.Create(this, TopLeft(ControlRect(*this, kRimColor1Spot)), 1002);
  color2Button.Create(this, TopLeft(ControlRect(*this, kRimColor2Spot)), 1003);
  // Created without a provider; the first LoadFrame supplies it through SetGradientProvider.
  gradientPicker.Create(ControlRect(*this, kRimGradientSpot), nullptr, this, TRUE);
  BindFloatEdit(widthEdit, *this, kRimWidthEdit, {1, 0, 50, true}, {100, 1, 50});
  repaintList = {&color1Button, &color2Button, &gradientPicker, &widthEdit};
  return 1;
}

void CDlgHelper_Frame::SetGradientProvider(int key) {
  // The orientation is fixed at 0, so unlike in the fill sub-page the buttons always hold the
  // colours in record order and no swap is needed on reading.
  auto provider = std::make_unique<CFuncGraduatedFill>(color1Button.color, color2Button.color, 0);
  provider->offerNoFill = 0;
  gradientPicker.provider = std::move(provider);
  gradientPicker.ShowKey(key);
}

void CDlgHelper_Frame::LoadFrame(const GGauge::FillHelperEx& rim) {
  color1Button.color = rim.color1;
  color2Button.color = rim.color2;
  color1Button.Invalidate(TRUE);
  color2Button.Invalidate(TRUE);
  widthEdit.SetValue(rim.rimWidth);
  // Comes after the colours are set, because the new provider takes them from the two buttons.
  SetGradientProvider(rim.type);
}

void CDlgHelper_Frame::EnableHelper(int enable) {
  if (enable == enabled) return;
  enabled = enable;
  EnableWindow(enable);
  for (const int label : {kRimColorLabel, kRimStyleLabel, kRimWidthLabel}) RepaintItem(*this, label);
  color1Button.Invalidate(TRUE);
  color2Button.Invalidate(TRUE);
  EnableEditSlider(widthEdit, enable != 0);
  // Disabling a parent window leaves the enabled state of its children as it was, so the picker is
  // switched separately.
  gradientPicker.EnableWindow(enable);
}

// Only these four fields are written; whatever else the record holds stays as the caller had it.
void CDlgHelper_Frame::ReadFrame(GGauge::FillHelperEx& rim) const {
  rim.type = gradientPicker.currentKey;
  rim.color1 = color1Button.color;
  rim.color2 = color2Button.color;
  rim.rimWidth = widthEdit.value;
}

void CDlgHelper_Frame::NotifyParent() {
  if (const HWND parent = ::GetParent(m_hWnd)) msg::FrameChanged::Send(parent, this);
}

void CDlgHelper_Frame::OnColorChanged(WPARAM, LPARAM) {
  // The provider still holds the old colours, so it is replaced while the current key keeps the
  // selected gradient kind.
  SetGradientProvider(gradientPicker.currentKey);
  NotifyParent();
}
