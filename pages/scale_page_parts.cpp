/*
 * Shows or hides groups of page controls together, so that an edit, its slider button and its
 * label change as one.
 */
#include "pages/scale_page_parts.h"

#include "controls/value_popup.h"

void ShowItems(const CWnd& dialog, std::initializer_list<int> ids, bool show) {
  for (const int id : ids) {
    // An id the dialog does not have is skipped, so a list may name controls that are absent.
    if (const HWND item = ::GetDlgItem(dialog.m_hWnd, id)) ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
  }
}

void ShowEdit(CFloatEdit* edit, bool show) {
  if (!edit || !edit->m_hWnd) return;
  edit->ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (CButtonPopValue* button = edit->PopButton(); button && button->m_hWnd) button->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void ShowArcControls(const CWnd& dialog, CFloatEdit* start, CFloatEdit* span, bool show) {
  ShowItems(dialog, {1018, 1019}, show);
  ShowEdit(start, show);
  ShowEdit(span, show);
}
