/*
 * Runs a small application from InitInstance through its message loop to the end, on the headless
 * backend. Closing the main window must end Run, delete the frame and clear m_pMainWnd.
 */
#include <gtest/gtest.h>

#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"

namespace {

// Kept outside the frame so that it can still be read after the frame is deleted.
bool g_frameDeleted = false;

class MainFrame : public CFrameWnd {
 public:
  ~MainFrame() override { g_frameDeleted = true; }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    CFrameWnd::PreCreateWindow(cs);
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
  }
};

class App : public CWinApp {
 public:
  BOOL InitInstance() override {
    auto* frame = new MainFrame;
    m_pMainWnd = frame;
    return frame->CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), L"Dravimont", 0x800A0000,
                           CRect(470, 240, 1450, 840), nullptr, 0);
  }
};

TEST(AfxApp, ClosingTheMainWindowEndsTheLoopAndFreesTheFrame) {
  win::HeadlessBackend backend;
  App app;
  ASSERT_TRUE(app.InitInstance());
  HWND main = app.m_pMainWnd->m_hWnd;
  EXPECT_EQ(GetWindowLongW(main, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(AfxGetMainWnd(), app.m_pMainWnd);
  // Posting leaves the message in the queue for Run to handle.
  PostMessageW(main, WM_CLOSE, 0, 0);  // nothing asks: the frame goes at once
  EXPECT_EQ(app.Run(), 0);
  EXPECT_FALSE(IsWindow(main));
  EXPECT_TRUE(g_frameDeleted);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
}

}  // namespace
