/*
 * Keeps the focus, click and hover flags its edits share and draws their ring over the window's
 * edge. The mouse and focus handlers set the flags, which decide when the text is selected and how
 * the frame looks. A click sets its flag before the default handling moves the focus, so
 * OnSetFocus can tell it from the keyboard.
 */
#include "controls/skinned_edit.h"

#include "ui/ui_resources.h"

int CSkinnedEdit::OnCreate(LPCREATESTRUCT cs) {
  if (CEdit::OnCreate(cs) == -1) return -1;
  ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
  return 0;
}

UINT CSkinnedEdit::OnGetDlgCode() { return CEdit::OnGetDlgCode() | DLGC_WANTALLKEYS; }

void CSkinnedEdit::SelectAllAndShow() {
  SetSel(0, -1, TRUE);
  SendMessage(EM_SCROLLCARET);
}

void CSkinnedEdit::OnSetFocus(CWnd* old) {
  CEdit::OnSetFocus(old);
  if (!clickFocus) SelectAllAndShow();
  unfocused = 0;
  clickFocus = 0;
}

void CSkinnedEdit::OnKillFocus(CWnd* next) {
  unfocused = 1;
  CEdit::OnKillFocus(next);
  CommitEdit();
  PaintFrame();
}

void CSkinnedEdit::OnLButtonDown(UINT flags, CPoint point) {
  // Read before the default handling, during which OnSetFocus clears it. The selection comes
  // after, or the click's caret would replace it.
  const int32_t wasUnfocused = unfocused;
  clickFocus = 1;
  CEdit::OnLButtonDown(flags, point);
  if (wasUnfocused) SetSel(0, -1, TRUE);
}

void CSkinnedEdit::OnMouseMove(UINT flags, CPoint point) {
  if (!leaveTracking) {
    // One request yields one WM_MOUSELEAVE, so OnMouseLeave clears the flag and the next move asks
    // again.
    TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&tme);
    leaveTracking = 1;
  }
  if (!hovered) {
    hovered = 1;
    PaintFrame();
  }
  CEdit::OnMouseMove(flags, point);
}

void CSkinnedEdit::OnMouseLeave() {
  leaveTracking = 0;
  hovered = 0;
  PaintFrame();
  CEdit::OnMouseLeave();
}

void PaintEditRing(HWND edit, COLORREF ring, COLORREF frame) {
  HDC dc = GetWindowDC(edit);
  if (!dc) return;
  RECT window{};
  GetWindowRect(edit, &window);
  const RECT r{0, 0, window.right - window.left, window.bottom - window.top};
  const int ex = GetSystemMetrics(SM_CXEDGE), ey = GetSystemMetrics(SM_CYEDGE);
  const RECT inner{ex, ey, r.right - ex, r.bottom - ey};
  const int saved = SaveDC(dc);
  // Keeps the fill off the text: with 2-pixel edges, a 100 x 24 window keeps its inner 96 x 20.
  ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
  HBRUSH ringBrush = CreateSolidBrush(ring);
  FillRect(dc, &r, ringBrush);
  DeleteObject(ringBrush);
  RestoreDC(dc, saved);
  HBRUSH frameBrush = CreateSolidBrush(frame);
  FrameRect(dc, &r, frameBrush);
  DeleteObject(frameBrush);
  const COLORREF page = SharedUiColors().Color(1);
  SetPixel(dc, r.left, r.top, page);
  SetPixel(dc, r.right - 1, r.top, page);
  SetPixel(dc, r.left, r.bottom - 1, page);
  SetPixel(dc, r.right - 1, r.bottom - 1, page);
  ReleaseDC(edit, dc);
}
