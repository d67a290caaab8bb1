#pragma once
// The application object and its message loop.
#include "platform/win/types.h"

class CWnd;

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance() { return TRUE; }
  // Runs the message loop until WM_QUIT; returns ExitInstance's result.
  virtual int Run();
  virtual int ExitInstance() { return exitCode_; }
  // Offered every message before it is dispatched: the target window and its parents first.
  virtual BOOL PreTranslateMessage(MSG* msg);
  void SetRegistryKey(LPCWSTR) {}  // no settings are kept

  CWnd* m_pMainWnd = nullptr;

 protected:
  int exitCode_ = 0;
};

CWinApp* AfxGetApp();
// Offers the message to the target window's object and its parents' (PreTranslateMessage).
BOOL AfxPreTranslateMessage(MSG* msg);
CWnd* AfxGetMainWnd();
int AfxMessageBox(LPCWSTR text, UINT type = 0);
// InitInstance, then the loop when it succeeded; the process exit code.
int AfxWinMain();
