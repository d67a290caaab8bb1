/*
 * Gives pages one way to reach their template controls by id: measuring them, reading and setting
 * skinned check boxes, binding numeric edits and placing sub-pages. Lookups that find nothing give
 * an empty rectangle or null.
 */
#include "pages/page_controls.h"

#include "controls/hook_manager.h"
#include "controls/value_popup.h"
#include "pages/setting_base.h"

RECT ControlRect(const CWnd& dialog, int id) {
  RECT r{};
  const HWND item = ::GetDlgItem(dialog.m_hWnd, id);
  if (!item) return r;
  ::GetWindowRect(item, &r);
  dialog.ScreenToClient(&r);
  return r;
}

CCheckBox* CheckBoxOf(const CWnd& dialog, int id) {
  return CHookManager::Instance().CheckBoxOf(::GetDlgItem(dialog.m_hWnd, id));
}

bool IsChecked(const CWnd& dialog, int id) {
  const CCheckBox* box = CheckBoxOf(dialog, id);
  // A missing box counts as unchecked.
  return box && box->checked;
}

void SetChecked(const CWnd& dialog, int id, bool checked) {
  CCheckBox* box = CheckBoxOf(dialog, id);
  if (!box) return;
  box->checked = checked ? 1 : 0;
  box->Invalidate(TRUE);
}

bool ToggleChecked(const CWnd& dialog, int id) {
  const bool now = !IsChecked(dialog, id);
  SetChecked(dialog, id, now);
  return now;
}

void RepaintItem(const CWnd& dialog, int id) {
  if (const HWND item = ::GetDlgItem(dialog.m_hWnd, id)) ::InvalidateRect(item, nullptr, TRUE);
}

bool BindFloatEdit(CFloatEdit& edit, CWnd& dialog, int id, const EditFormat& format, const SliderSpec& slider) {
  // An edit that already has a window is not subclassed again, so a second call only renews its
  // format and slider.
  if (!edit.m_hWnd && !edit.SubclassDlgItem(UINT(id), &dialog)) return false;
  edit.decimals = format.decimals;
  edit.rangeFlag = format.clamp ? 1 : 0;
  edit.min = format.min;
  edit.max = format.max;
  // A length of 0 leaves a slider button attached earlier as it is.
  if (slider.length > 0) edit.AttachPopButton(slider.length, slider.lo, slider.hi);
  return true;
}

void EnableEditSlider(CFloatEdit& edit, bool enable) {
  if (CButtonPopValue* button = edit.PopButton(); button && button->m_hWnd) button->EnableWindow(enable);
  if (edit.m_hWnd) {
    edit.Invalidate(TRUE);
    PaintEditFrame(&edit);
  }
}

bool CreateSubPage(CDlgSettingBase& sub, int templateId, CWnd& page, int placeholderId, std::optional<SIZE> size) {
  if (!sub.Create(UINT(templateId), &page)) return false;
  RECT r = ControlRect(page, placeholderId);
  if (size) {
    // Only the placeholder's top-left corner is kept: at (10, 20) a size of 500 by 42 gives right
    // 510 and bottom 62.
    r.right = r.left + size->cx;
    r.bottom = r.top + size->cy;
  }
  sub.MoveWindow(&r);
  sub.ShowWindow(SW_SHOW);
  return true;
}
