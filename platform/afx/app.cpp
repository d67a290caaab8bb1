/*
 * Keeps the application object in g_app and runs its message loop. The CWinApp constructor
 * registers the object, so one must exist before AfxWinMain is called, which otherwise returns -1.
 */
#include "platform/afx/app.h"

#include "platform/afx/wnd.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
  // If a later object has taken the slot, it stays registered.
  if (g_app == this) g_app = nullptr;
}

int CWinApp::Run() {
  MSG m;
  while (::GetMessageW(&m, nullptr, 0, 0)) {
    if (PreTranslateMessage(&m)) continue;
    ::TranslateMessage(&m);
    ::DispatchMessageW(&m);
  }
  exitCode_ = static_cast<int>(m.wParam);
  CWnd::DeleteTempMap();
  CGdiObject::DeleteTempMap();
  return ExitInstance();
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) { return AfxPreTranslateMessage(msg); }

BOOL AfxPreTranslateMessage(MSG* msg) {
  for (HWND h = msg->hwnd; h; h = ::GetParent(h)) {
    // A window without a permanent object is passed over, but the walk goes on to its parents.
    if (CWnd* w = CWnd::FromHandlePermanent(h); w && w->PreTranslateMessage(msg)) return TRUE;
  }
  return FALSE;
}

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

int AfxMessageBox(LPCWSTR text, UINT type) {
  CWnd* main = AfxGetMainWnd();
  return ::MessageBoxW(main ? main->m_hWnd : nullptr, text, L"Dravimont", type);
}

int AfxWinMain() {
  CWinApp* app = AfxGetApp();
  if (!app) return -1;
  if (!app->InitInstance()) return app->ExitInstance();
  return app->Run();
}
