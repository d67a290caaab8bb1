/*
 * Runs the shadow sub-page as two nested dialogs, moving a shadow record into their controls and
 * back and passing edits upward. A colour or offset edit goes from the inner dialog to the outer
 * one by message, and the outer one then sends its own message to its parent; a click on the check
 * box joins at that second step. Loading and reading work directly on the controls, so both
 * dialogs have to be initialised first.
 */
#include "pages/shadow_helpers.h"

#include "pages/page_controls.h"
#include "ui/message_params.h"

namespace {

constexpr int kShadowCheck = 251, kShadowLabel = 1007;
constexpr int kOffsetColorLabel = 1002, kXLabel = 207, kYLabel = 208;
constexpr int kXEdit = 257, kYEdit = 258, kOffsetColorSpot = 1005;
constexpr int kOffsetsLeft = 120, kOffsetsWidth = 430;

}  // namespace

// --- Offsets ------------------------------------------------------------------------------------

BOOL CDlgHelper_ShadowPos::OnInitDialog() {
  CDlgSettingBase::OnInitDialog();
  const RECT spot = ControlRect(*this, kOffsetColorSpot);
  colorButton.Create(this, POINT{spot.left, spot.top}, kOffsetColorLabel);
  for (CFloatEdit* edit : {&xEdit, &yEdit}) {
    BindFloatEdit(*edit, *this, edit == &xEdit ? kXEdit : kYEdit, {1, -20, 20, true}, {100, 0.1, 2.0});
  }
  repaintList = {&xEdit, &yEdit, &colorButton};
  return 1;
}

void CDlgHelper_ShadowPos::EnableHelper(int enable) {
  // The field starts at 1, so a first call with 1 returns here and leaves the controls as created.
  // Later repeats are skipped in the same way.
  if (enable == enabled) return;
  enabled = enable;
  EnableWindow(enable);
  for (const int label : {kOffsetColorLabel, kXLabel, kYLabel}) RepaintItem(*this, label);
  colorButton.Invalidate(TRUE);
  EnableEditSlider(xEdit, enable != 0);
  EnableEditSlider(yEdit, enable != 0);
}

void CDlgHelper_ShadowPos::NotifyParent() {
  if (const HWND parent = ::GetParent(m_hWnd)) msg::ShadowOffsetChanged::Send(parent, this);
}

// --- Shadow -------------------------------------------------------------------------------------

CDlgHelper_Shadow::CDlgHelper_Shadow() : CDlgSettingBase(IDD) {
  msg::ShadowOffsetChanged::Route(this, &CDlgHelper_Shadow::OnOffsetChanged);
}

BOOL CDlgHelper_Shadow::OnInitDialog() {
  CDlgSettingBase::OnInitDialog();
  if (offsets.Create(CDlgHelper_ShadowPos::IDD, this)) {
    RECT client{};
    GetClientRect(&client);
    // The inner dialog spans x from 120 to 550 over the full client height, leaving the left 120
    // pixels uncovered.
    offsets.MoveWindow(kOffsetsLeft, 0, kOffsetsWidth, client.bottom);
    offsets.ShowWindow(SW_SHOW);
  }
  if (CCheckBox* box = CheckBoxOf(*this, kShadowCheck)) repaintList = {box};
  subPages = {&offsets};
  return 1;
}

void CDlgHelper_Shadow::LoadShadow(const GGauge::ShadowHelper& shadow) {
  SetChecked(*this, kShadowCheck, shadow.enabled != 0);
  offsets.colorButton.color = shadow.color;
  offsets.colorButton.Invalidate(TRUE);
  offsets.xEdit.SetValue(shadow.dx);
  offsets.yEdit.SetValue(shadow.dy);
  // Follows the record alone, not this sub-page's own state. On a page with a style row,
  // CTablePage's default ShowStyleKind runs after the rows are loaded and calls EnableHelper,
  // which combines the two.
  offsets.EnableHelper(shadow.enabled);
}

void CDlgHelper_Shadow::EnableHelper(int enable) {
  enabled = enable;
  EnableWindow(enable);
  // Both conditions must hold: enable 1 with an unchecked box gives 0, and so does enable 0 with a
  // checked one. The check mark itself is untouched, so enabling again brings the offsets back as
  // they were.
  offsets.EnableHelper(enable && IsChecked(*this, kShadowCheck) ? 1 : 0);
  RepaintItem(*this, kShadowLabel);
  RepaintItem(*this, kShadowCheck);
}

void CDlgHelper_Shadow::ReadShadow(GGauge::ShadowHelper& shadow) const {
  shadow.enabled = IsChecked(*this, kShadowCheck) ? 1 : 0;
  shadow.color = offsets.colorButton.color;
  shadow.dx = float(offsets.xEdit.value);
  shadow.dy = float(offsets.yEdit.value);
}

void CDlgHelper_Shadow::NotifyParent() {
  if (const HWND parent = ::GetParent(m_hWnd)) msg::ShadowChanged::Send(parent, this);
}

BOOL CDlgHelper_Shadow::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kShadowCheck) {
    // The offsets are switched before the notification goes out, so whoever handles it finds the
    // controls already in their new state.
    offsets.EnableHelper(ToggleChecked(*this, kShadowCheck) ? 1 : 0);
    NotifyParent();
    return TRUE;
  }
  return CDlgSettingBase::OnCommand(wParam, lParam);
}
