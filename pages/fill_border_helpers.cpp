/*
 * A fill and a border are edited here by two sub-pages whose controls are the only storage for the
 * values. The owning page loads a record into the controls, is sent a message when the user
 * changes something, and then reads the controls back into a record. OnInitDialog has to run
 * before any load, because it creates the controls and places them over the template's
 * placeholders. The fill sub-page also keeps two sets of controls in the same area, one for
 * colours and one for a picture, and SetImageMode decides which set is visible.
 */
#include "pages/fill_border_helpers.h"

#include "controls/caption_buttons.h"
#include "pages/option_providers.h"
#include "pages/page_controls.h"
#include "ui/message_params.h"

namespace {

// Fill sub-page template.
constexpr int kFirstLabel = 1002, kSecondLabel = 1003;
constexpr int kFirstColorSpot = 242, kSecondColorSpot = 243, kGradientSpot = 244;
constexpr int kPlacementWidth = 80, kPlacementHeight = 28;
constexpr int kChooseWidth = 110, kChooseTop = 3, kChooseBottom = 26;

// Border sub-page template.
constexpr int kBorderColorLabel = 223, kBorderStyleLabel = 233, kBorderWidthLabel = 224;
constexpr int kBorderWidthEdit = 216, kBorderColorSpot = 238, kBorderStyleSpot = 239;
constexpr UINT kBorderColorId = 1001;

POINT TopLeft(const RECT& r) { return POINT{r.left, r.top}; }

}  // namespace

// --- Fill ---------------------------------------------------------------------------------------

CDlgHelper_Background::CDlgHelper_Background() : CDlgSettingBase(IDD) {
  msg::ButtonClicked::Route(this, &CDlgHelper_Background::OnButtonClicked);
}

BOOL CDlgHelper_Background::OnInitDialog() {
  CDlgSettingBase::OnInitDialog();
  // The labels share their ids with the colour buttons made next.
  firstLabel_ = ::GetDlgItem(m_hWnd, kFirstLabel);
  secondLabel_ = ::GetDlgItem(m_hWnd, kSecondLabel);
  // From here on ids 1002 and 1003 each belong to two children, and GetDlgItem could no longer
  // tell label from button. The label handles are therefore fetched first and kept in members.
  color1Button.Create(this, TopLeft(ControlRect(*this, kFirstColorSpot)), kFirstLabel);
  color2Button.Create(this, TopLeft(ControlRect(*this, kSecondColorSpot)), kSecondLabel);
  const RECT gradientSpot = ControlRect(*this, kGradientSpot);
  gradientPicker.Create(gradientSpot, nullptr, this, TRUE);
  const RECT first = ControlRect(*this, kFirstColorSpot);
  // The placement picker starts at the first colour button's corner and the choose button lies on
  // the gradient picker, so the two sets overlap and must never be visible together.
  placementPicker.Create(RECT{first.left, first.top, first.left + kPlacementWidth, first.top + kPlacementHeight},
                         new CFuncPicturePos, this, FALSE);
  CreateTextButton(chooseButton, L"Choose...", this,
                   RECT{gradientSpot.left, gradientSpot.top + kChooseTop, gradientSpot.left + kChooseWidth,
                        gradientSpot.top + kChooseBottom});
  // The hidden controls and the zeros stored below must describe the same state. SetImageMode
  // shows and hides controls only when the new mode differs from imageMode, so a mismatch would
  // stay on screen until the mode changes.
  placementPicker.ShowWindow(SW_HIDE);
  chooseButton.ShowWindow(SW_HIDE);
  chooseButton.SetDisabled(TRUE);
  SetFirstLabel(false);
  imageMode = 0;
  chooseEnabled = 0;
  repaintList = {&color1Button, &color2Button, &gradientPicker, &placementPicker};
  return 1;
}

void CDlgHelper_Background::SetFirstLabel(bool position) {
  if (!firstLabel_) return;
  ::SetWindowTextW(firstLabel_, position ? L"Position" : L"Color");
  ::InvalidateRect(firstLabel_, nullptr, TRUE);
}

// The provider receives its colours on construction, so a new one is needed whenever a colour
// changes. Both button colours and orientationMode must be set before this call, since
// RecordColor1 and RecordColor2 read them.
void CDlgHelper_Background::SetGradientProvider(int key) {
  auto provider = std::make_unique<CFuncGraduatedFill>(RecordColor1(), RecordColor2(), orientationMode);
  provider->offerNoFill = offerNoFill;
  gradientPicker.provider = std::move(provider);
  gradientPicker.ShowKey(key);
}

void CDlgHelper_Background::LoadFill(const GGauge::FillHelper& fill, int orientation) {
  orientationMode = orientation;
  // With orientation 2 a record of red and blue shows blue on the first button and red on the
  // second. RecordColor1 then takes the second button's red, so ReadFill returns the colours in
  // the record's own order and repeated loading and reading does not flip them.
  const bool swap = orientationMode == 2;
  color1Button.color = swap ? fill.color2 : fill.color1;
  color2Button.color = swap ? fill.color1 : fill.color2;
  color1Button.Invalidate(TRUE);
  color2Button.Invalidate(TRUE);
  SetGradientProvider(fill.type);
  ShowPlacement(fill.pictureType);
  // A page that shows only the picture controls keeps their label.
  SetFirstLabel(fill.usePicture != 0 || imageMode != 0);
}

void CDlgHelper_Background::LoadColors(Gdiplus::ARGB color1, Gdiplus::ARGB color2, int fillType) {
  GGauge::FillHelper fill;
  fill.color1 = color1;
  fill.color2 = color2;
  fill.type = fillType;
  // LoadFill shows the placement of whatever record it gets, so the current key is passed along to
  // leave that picker unchanged.
  fill.pictureType = placementPicker.currentKey;
  LoadFill(fill, 0);
}

void CDlgHelper_Background::ShowPlacement(int key) { placementPicker.ShowKey(key); }

Gdiplus::ARGB CDlgHelper_Background::RecordColor1() const {
  return orientationMode == 2 ? color2Button.color : color1Button.color;
}

Gdiplus::ARGB CDlgHelper_Background::RecordColor2() const {
  return orientationMode == 2 ? color1Button.color : color2Button.color;
}

// usePicture is not written, so the caller's record keeps its choice between picture and colours.
void CDlgHelper_Background::ReadFill(GGauge::FillHelper& fill) const {
  fill.type = gradientPicker.currentKey;
  fill.color1 = RecordColor1();
  fill.color2 = RecordColor2();
  fill.pictureType = placementPicker.currentKey;
}

// Going from (0, 0) to (1, 1) swaps the control sets and enables the choose button; (1, 1) to (1,
// 0) only disables that button. From (0, 0) to (0, 1) no control changes and the flag is just
// stored, as the button is hidden.
void CDlgHelper_Background::SetImageMode(int newImageMode, int newChooseEnabled) {
  if (newImageMode != imageMode) {
    const bool colours = newImageMode == 0;
    const int colourShow = colours ? SW_SHOW : SW_HIDE, pictureShow = colours ? SW_HIDE : SW_SHOW;
    color1Button.ShowWindow(colourShow);
    color2Button.ShowWindow(colourShow);
    gradientPicker.ShowWindow(colourShow);
    if (secondLabel_) ::ShowWindow(secondLabel_, colourShow);
    placementPicker.ShowWindow(pictureShow);
    chooseButton.ShowWindow(pictureShow);
    chooseButton.SetDisabled(newImageMode == 1 && newChooseEnabled == 1 ? FALSE : TRUE);
    SetFirstLabel(!colours);
  } else if (imageMode == 1 && newChooseEnabled != chooseEnabled) {
    chooseButton.SetDisabled(newChooseEnabled ? FALSE : TRUE);
  }
  // Stored last, because the branches above compare the new values with the old ones.
  imageMode = newImageMode;
  chooseEnabled = newChooseEnabled;
}

void CDlgHelper_Background::NotifyParent() {
  if (const HWND parent = ::GetParent(m_hWnd)) msg::FillChanged::Send(parent, this);
}

void CDlgHelper_Background::OnColorChanged(WPARAM, LPARAM) {
  // Rebuilding with the current key shows the gradient kinds in the new colours without changing
  // the selected kind. It comes before NotifyParent so that the controls are up to date when the
  // page reads them.
  SetGradientProvider(gradientPicker.currentKey);
  SetFirstLabel(false);
  NotifyParent();
}

void CDlgHelper_Background::OnPictureChanged(WPARAM, LPARAM) { NotifyParent(); }

void CDlgHelper_Background::OnButtonClicked(CCartoonButton* button) {
  if (button != &chooseButton) return;
  // The message carries no data: choosing the file and storing the result are left to the page.
  if (const HWND parent = ::GetParent(m_hWnd)) ::SendMessageW(parent, UM_CHOOSE_IMAGE, 0, 0);
}

// --- Border -------------------------------------------------------------------------------------

BOOL CDlgHelper_Border::OnInitDialog() {
  CDlgSettingBase::OnInitDialog();
  // The picker starts without a provider; LoadBorder supplies one before it shows a key.
  stylePicker.Create(ControlRect(*this, kBorderStyleSpot), nullptr, this, TRUE);
  colorButton.Create(this, TopLeft(ControlRect(*this, kBorderColorSpot)), kBorderColorId);
  // Widths from 0 to 50 can be typed, but the slider covers only 0.1 to 2.0, so a width of 5 has
  // to be typed.
  BindFloatEdit(widthEdit, *this, kBorderWidthEdit, {1, 0, 50, true}, {60, 0.1, 2.0});
  repaintList = {&colorButton, &stylePicker, &widthEdit};
  return 1;
}

void CDlgHelper_Border::LoadBorder(const GGauge::BorderHelper& border) {
  colorButton.color = border.color;
  colorButton.Invalidate(TRUE);
  stylePicker.provider = std::make_unique<CFuncBorderStyle>();
  stylePicker.ShowKey(border.type);
  widthEdit.SetValue(border.width);
}

void CDlgHelper_Border::EnableHelper(int enable) {
  // The enabled member starts at 1, matching a newly created window, so a first call with 1 does
  // nothing.
  if (enable == enabled) return;
  enabled = enable;
  EnableWindow(enable);
  // Disabling the sub-page window does not make Windows notify or repaint its children, so the
  // labels and controls are refreshed one by one.
  for (const int label : {kBorderColorLabel, kBorderStyleLabel, kBorderWidthLabel}) RepaintItem(*this, label);
  colorButton.Invalidate(TRUE);
  stylePicker.Invalidate(TRUE);
  EnableEditSlider(widthEdit, enable != 0);
}

void CDlgHelper_Border::ReadBorder(GGauge::BorderHelper& border) const {
  border.type = stylePicker.currentKey;
  border.width = float(widthEdit.value);
  border.color = colorButton.color;
}

void CDlgHelper_Border::NotifyParent() {
  if (const HWND parent = ::GetParent(m_hWnd)) msg::BorderChanged::Send(parent, this);
}
