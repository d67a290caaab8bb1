#pragma once
// The one top-level window: a captionless, rounded 980 x 600 popup centred on the screen, wholly
// covered by the host window, which draws the caption and holds every control.
#include <string>

#include "platform/afx/wnd.h"
#include "shell/host_window.h"

inline constexpr wchar_t kMainWindowClass[] = L"Dravimont";

class CMainFrame : public CFrameWnd {
 public:
  // Registers the window class, creates the frame centred on the screen, binds the document
  // manager, creates the host with its pages and shows the frame. 1 on success, 0 on failure.
  int CreateMainWindow(const std::wstring& title);

  // The top-left corner that centres a width x height window on a screen (not clamped: a small
  // screen gives negative coordinates).
  static POINT CentredOrigin(SIZE screen, int width, int height);

  CWndHost host;

 protected:
  BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnSetFocus(CWnd* oldWnd) override;
};
