/*
 * Registers a window class and creates the page container from it, showing the arrow cursor at
 * once if creation succeeds.
 */
#include "pages/setting_ctrl.h"

BOOL CDlgSettingCtrl::Create(CWnd* parent, const RECT& rect) {
  const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
  LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, arrow);
  constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP;
  if (!CreateEx(0, cls, L"", kStyle, rect, parent, IDC_DEV_PAGE_AREA)) return FALSE;
  ::SetCursor(arrow);
  return TRUE;
}
