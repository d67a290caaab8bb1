/*
 * Lets the user switch an element's mask on and edit its rectangle in a popup. The popup reports
 * to the sub-page that opened it, which copies the rectangles and then notifies its own parent.
 * Two rectangles travel together: saved is the state before the running edit, current the one
 * being shown. Moves of a drag send the changing message and leave saved alone, while a release or
 * a typed value sends the changed message. ReadMask writes current into a mask record,
 * RestoreSaved puts saved back.
 */
#include "pages/mask_helpers.h"

#include "controls/caption_buttons.h"
#include "controls/popup_panel.h"
#include "model/data_root.h"
#include "pages/layer_position.h"
#include "pages/page_controls.h"
#include "ui/message_params.h"

namespace {

constexpr int kMaskCheck = 251, kMaskLabel = 65535, kSettingsSpot = 1006;
constexpr int kPositionSpot = 206;
constexpr int kEditIds[4] = {257, 258, 259, 260};

PercentRect ToPercent(const Gdiplus::RectF& r) { return PercentRect{r.X, r.Y, r.Width, r.Height}; }
PercentRect ToPercent(const float* r) { return PercentRect{r[0], r[1], r[2], r[3]}; }

}  // namespace

// --- Popup page ---------------------------------------------------------------------------------

CDlgPop_Mask::CDlgPop_Mask() : CDlgSettingBase(IDD) {
  msg::PositionDragBegin::Route(this, &CDlgPop_Mask::OnDragBegin);
  msg::PositionChanging::Route(this, &CDlgPop_Mask::OnChanging);
  msg::PositionDragEnd::Route(this, &CDlgPop_Mask::OnDragEnd);
}

BOOL CDlgPop_Mask::OnInitDialog() {
  // The base goes first; the editor and the edits are then placed by the template's controls, so
  // the window must already exist.
  CDlgSettingBase::OnInitDialog();
  position.Create(this, ControlRect(*this, kPositionSpot), IDC_MASK_POSITION);
  for (int i = 0; i < 4; ++i) BindFloatEdit(edits[i], *this, kEditIds[i], {1, 0, 0, false}, {});
  repaintList = {&position, &edits[0], &edits[1], &edits[2], &edits[3]};
  return 1;
}

// Call this after Create: the editor is laid out and invalidated without a test for its window.
// The canvas size is cut to whole numbers, so a width of 100.7 counts as 100.
void CDlgPop_Mask::SetMaskValues(const PercentRect& canvasRect, const PercentRect& mask, CDlgHelper_Mask* openerPage) {
  position.gaugeWidth = int32_t(canvasRect.w);
  position.gaugeHeight = int32_t(canvasRect.h);
  position.rectAsSet = mask;
  position.current = mask;
  position.RecalcLayout();
  position.Invalidate(FALSE);
  SetPositionEdits(edits, mask);
  saved = current = mask;
  opener = openerPage;
}

void CDlgPop_Mask::ReportChanged() {
  // Sent before saved moves on, because the opener copies both rectangles while handling it. After
  // a drag of x from 10 to 15 it sees saved 10 and current 15; then saved becomes 15 for the next
  // edit.
  if (opener && opener->m_hWnd) msg::MaskPopupChanged::Send(opener->m_hWnd, this);
  saved = current;
}

void CDlgPop_Mask::OnDragBegin(const float* rect) {
  // The rectangle of the press becomes the old state for the whole drag, however many moves
  // follow.
  if (rect) saved = current = ToPercent(rect);
}

void CDlgPop_Mask::OnChanging(const float* rect) {
  if (!rect) return;
  current = ToPercent(rect);
  SetPositionEdits(edits, current);
  if (opener && opener->m_hWnd) msg::MaskPopupChanging::Send(opener->m_hWnd, this);
}

void CDlgPop_Mask::OnDragEnd(const float* rect) {
  if (!rect) return;
  current = ToPercent(rect);
  SetPositionEdits(edits, current);
  ReportChanged();
}

void CDlgPop_Mask::OnValueChanged(WPARAM wParam, LPARAM lParam) {
  const double* value = msg::ValueChanged::W(wParam);
  const CFloatEdit* edit = msg::ValueChanged::L(lParam);
  int index = 0;
  while (index < 4 && edit != &edits[index]) ++index;
  // An edit that is not one of the four leaves index at 4, and the test keeps it from indexing
  // past fields.
  if (!value || index == 4) return;
  PercentRect r = position.current;
  float* fields[4] = {&r.x, &r.y, &r.w, &r.h};
  *fields[index] = float(*value);
  position.SetPosition(r.x, r.y, r.w, r.h);
  // The saved rectangle stays what the element holds until the change is committed.
  current = r;
  ReportChanged();
}

// --- Sub-page -----------------------------------------------------------------------------------

CDlgHelper_Mask::CDlgHelper_Mask() : CDlgSettingBase(IDD) {
  msg::ButtonClicked::Route(this, &CDlgHelper_Mask::OnButtonClicked);
  msg::MaskPopupChanged::Route(this, &CDlgHelper_Mask::OnPopupChanged);
  msg::MaskPopupChanging::Route(this, &CDlgHelper_Mask::OnPopupChanging);
}

// An open popup keeps a bare pointer to this page, so it must not outlive it. OnDestroy does the
// same for a window that goes before its object.
CDlgHelper_Mask::~CDlgHelper_Mask() { CPopWnd::DestroyPanelsOf(this); }

void CDlgHelper_Mask::OnDestroy() {
  // Before the base call, while the popups can still rely on this page.
  CPopWnd::DestroyPanelsOf(this);
  CDlgSettingBase::OnDestroy();
}

BOOL CDlgHelper_Mask::OnInitDialog() {
  CDlgSettingBase::OnInitDialog();
  const RECT spot = ControlRect(*this, kSettingsSpot);
  // The static marks the place alone; the size is fixed. With its corner at 20, 40 the button
  // spans 20 to 130 across and 43 to 66 down.
  CreateTextButton(settingsButton, L"Settings...", this, RECT{spot.left, spot.top + 3, spot.left + 110, spot.top + 26});
  // Replaces whatever the base put into the list, so that the checkbox and the button are the
  // whole of it.
  repaintList.clear();
  if (CCheckBox* box = CheckBoxOf(*this, kMaskCheck)) repaintList.push_back(box);
  repaintList.push_back(&settingsButton);
  return 1;
}

void CDlgHelper_Mask::LoadMask(const GGauge::MaskHelper& mask, const GGauge::GGroupLayer* layer) {
  SetChecked(*this, kMaskCheck, mask.enabled != 0);
  // Without a layer or a parent the popup works in a 100 by 100 canvas, as the layer page does.
  canvas = layer && layer->parent ? ToPercent(layer->parent->canvas) : PercentRect{0, 0, 100, 100};
  saved = current = ToPercent(mask.rect);
  settingsButton.SetDisabled(mask.enabled ? FALSE : TRUE);
}

void CDlgHelper_Mask::EnableHelper(int enable) {
  // A repeated call with the same state does no work and causes no repaint.
  if (enable == enabled) return;
  enabled = enable;
  EnableWindow(enable);
  // The button needs both conditions: enabling the sub-page while the box is unticked leaves it
  // disabled.
  settingsButton.SetDisabled(enable && IsChecked(*this, kMaskCheck) ? FALSE : TRUE);
  RepaintItem(*this, kMaskLabel);
}

void CDlgHelper_Mask::ReadMask(GGauge::MaskHelper& mask) const {
  mask.enabled = IsChecked(*this, kMaskCheck) ? 1 : 0;
  mask.rect = Draw3::Position(Gdiplus::RectF(current.x, current.y, current.w, current.h));
}

void CDlgHelper_Mask::RestoreSaved(GGauge::MaskHelper& mask) const {
  // Puts back the rectangle only; the enabled flag of the record stays as it is.
  mask.rect = Draw3::Position(Gdiplus::RectF(saved.x, saved.y, saved.w, saved.h));
}

void CDlgHelper_Mask::NotifyParent(UINT message) {
  // SendMessageW returns after the parent has handled the message, so the parent can read this
  // page's state through the pointer in wParam.
  if (const HWND parent = ::GetParent(m_hWnd)) ::SendMessageW(parent, message, reinterpret_cast<WPARAM>(this), 0);
}

BOOL CDlgHelper_Mask::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kMaskCheck) {
    // ToggleChecked gives the new state, so the button already matches the box when the parent is
    // told.
    settingsButton.SetDisabled(ToggleChecked(*this, kMaskCheck) ? FALSE : TRUE);
    NotifyParent(UM_MASK_CHANGED);
    return TRUE;
  }
  return CDlgSettingBase::OnCommand(wParam, lParam);
}

void CDlgHelper_Mask::OnButtonClicked(CCartoonButton* button) {
  if (button != &settingsButton) return;
  CPopWnd::ShowMaskPopup(this, L"Mask", [this](CPopWnd& panel) -> std::unique_ptr<CWnd> {
    auto page = std::make_unique<CDlgPop_Mask>();
    // The page needs its window before SetMaskValues; if creation fails, null is returned and the
    // unique_ptr frees the page.
    if (!page->Create(CDlgPop_Mask::IDD, &panel)) return nullptr;
    page->MoveWindow(CPopWnd::kPageLeft, CPopWnd::kPageTop, CPopWnd::kPageWidth, CPopWnd::kPageHeight);
    page->ShowWindow(SW_SHOW);
    page->SetMaskValues(canvas, saved, this);
    return page;
  });
}

void CDlgHelper_Mask::OnPopupChanged(CDlgPop_Mask* popup) {
  if (!popup) return;
  // Both rectangles are copied before the parent is notified, since its handler may ask for either
  // of them at once.
  saved = popup->saved;
  current = popup->current;
  NotifyParent(UM_MASK_CHANGED);
}

void CDlgHelper_Mask::OnPopupChanging(CDlgPop_Mask* popup) {
  if (!popup) return;
  // saved is left alone, so that during a drag RestoreSaved still gives the rectangle from before
  // the press.
  current = popup->current;
  NotifyParent(UM_MASK_RECT_CHANGING);
}
