/*
 * Creates the top-level window and the host that covers it, then passes commands and focus on to
 * that host. The frame stays hidden until the host and its pages exist.
 */
#include "shell/main_frame.h"

#include "platform/win/input.h"
#include "platform/win/system.h"
#include "platform/win/window.h"
#include "ui/main_layout.h"

// A 980 x 600 window on a 1920 x 1080 screen lands at (470, 240).
POINT CMainFrame::CentredOrigin(SIZE screen, int width, int height) {
  return POINT{(screen.cx - width) / 2, (screen.cy - height) / 2};
}

int CMainFrame::CreateMainWindow(const std::wstring& title) {
  const MainLayout& layout = MainLayout::Get();
  const POINT origin = CentredOrigin(SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                                     layout.width, layout.height);
  WNDCLASSW wc{};
  wc.style = CS_VREDRAW | CS_HREDRAW;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kMainWindowClass;
  WNDCLASSW existing{};
  // Frame and host share this class; registering is skipped if it already exists, since a second
  // registration would fail.
  if (!GetClassInfoW(nullptr, kMainWindowClass, &existing) && !RegisterClassW(&wc)) return 0;

  const RECT rect{origin.x, origin.y, origin.x + layout.width, origin.y + layout.height};
  if (!CreateEx(0, kMainWindowClass, title.c_str(), WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, rect, nullptr, 0))
    return 0;
  // Must precede the host's creation, whose OnCreate already works with the manager and the pages.
  host.BindDocumentManager();
  if (!host.Create(kMainWindowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                   RECT{0, 0, layout.width, layout.height}, this, 0))
    return 0;
  ShowWindow(SW_SHOW);
  UpdateWindow();
  return 1;
}

BOOL CMainFrame::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
  // The host gets commands first, but they can arrive before its window exists.
  if (host.m_hWnd && host.OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  return CFrameWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
  return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT) {
  // The window owns the region from here on.
  MainLayout& layout = MainLayout::Get();
  SetWindowRgn(layout.windowRegion, FALSE);
  // Cleared so that the layout keeps no handle to a region the system now owns.
  layout.windowRegion = nullptr;
  return 0;
}

void CMainFrame::OnSetFocus(CWnd*) {
  if (host.m_hWnd) host.SetFocus();
}
