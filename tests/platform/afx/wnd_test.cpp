/*
 * Tests the window wrapper on the headless backend: message dispatch, subclassing, modal loops and
 * the file dialog. Probe logs the messages it handles, so the tests can check their order as well
 * as their effects. Input and timers move on only when a test pumps the backend or lets its time
 * run.
 */
#include <gtest/gtest.h>

#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"
#include "platform/win/headless/message_spy.h"

namespace {

constexpr UINT kClicked = 3001;

class Probe : public CWnd {
 public:
  Probe() { OnMessage(kClicked, &Probe::OnButtonClicked); }
  std::vector<std::string> log;
  CWnd* attachedInCreate = nullptr;
  UINT_PTR lastTimer = 0;
  CPoint lastDown;

  int OnCreate(LPCREATESTRUCT cs) override {
    // Shows that the wrapper is already attached to its handle when OnCreate runs.
    attachedInCreate = FromHandlePermanent(m_hWnd);
    log.push_back("create");
    return CWnd::OnCreate(cs);
  }
  void OnPaint() override {
    CPaintDC dc(this);
    cairo_t* cr = cairo_create(dc.m_hDC->surface);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    log.push_back("paint");
  }
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint p) override {
    lastDown = p;
    log.push_back("down");
    CWnd::OnLButtonDown(flags, p);
  }
  void OnTimer(UINT_PTR id) override { lastTimer = id; }
  void OnDestroy() override {
    log.push_back("destroy");
    CWnd::OnDestroy();
  }
  LRESULT OnButtonClicked(WPARAM w, LPARAM) {
    log.push_back("clicked " + std::to_string(w));
    return 5;
  }
};

class AfxWnd : public ::testing::Test {
 protected:
  win::HeadlessBackend backend;
};

TEST_F(AfxWnd, MessagesReachHandlersAndPrivateMessagesTheirMembers) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), L"", WS_POPUP | WS_VISIBLE,
                             CRect(0, 0, 300, 200), nullptr, 0));
  Probe probe;
  ASSERT_TRUE(probe.Create(AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW), L"",
                           WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, CRect(10, 20, 110, 120),
                           &frame, 10007));
  EXPECT_EQ(probe.attachedInCreate, &probe);
  EXPECT_EQ(probe.GetDlgCtrlID(), 10007);
  // Create adds WS_CHILD (0x40000000) itself. The rest is visible 0x10000000, clip siblings
  // 0x04000000, clip children 0x02000000 and tab stop 0x00010000.
  EXPECT_EQ(probe.GetStyle(), 0x56010000u);
  EXPECT_EQ(CWnd::FromHandle(probe.m_hWnd), &probe);
  EXPECT_EQ(probe.GetParent(), &frame);

  backend.Pump();  // first paint
  backend.Click(15, 25);
  backend.Pump();
  // The click is at (15, 25) in the frame and the probe starts at (10, 20), which leaves (5, 5) in
  // its own coordinates.
  EXPECT_EQ(probe.lastDown, CPoint(5, 5));
  EXPECT_EQ(probe.SendMessage(kClicked, 42), 5);
  probe.SetTimer(2, 15);
  backend.RunFor(15);
  EXPECT_EQ(probe.lastTimer, 2u);
  EXPECT_EQ(backend.PixelAt(probe, 50, 50), 0xFF00FF00u);
  EXPECT_EQ(probe.log, (std::vector<std::string>{"create", "paint", "down", "clicked 42"}));

  frame.DestroyWindow();
  // Destroying the frame destroys its child too, so the probe gets its message without a call of
  // its own.
  EXPECT_EQ(probe.log.back(), "destroy");
  EXPECT_EQ(probe.m_hWnd, nullptr);  // detached when its window went
  EXPECT_EQ(frame.m_hWnd, nullptr);
}

LRESULT OriginalProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER + 9) return 99;
  return DefWindowProcW(h, m, w, l);
}

TEST_F(AfxWnd, SubclassedWindowsPassUnhandledMessagesToTheirFormerProcedure) {
  WNDCLASSW wc;
  wc.lpfnWndProc = OriginalProc;
  wc.lpszClassName = L"DvAfxOriginal";
  RegisterClassW(&wc);
  HWND h = CreateWindowExW(0, L"DvAfxOriginal", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  Probe probe;
  ASSERT_TRUE(probe.SubclassWindow(h));
  EXPECT_EQ(SendMessageW(h, kClicked, 1, 0), 5);
  EXPECT_EQ(SendMessageW(h, WM_USER + 9, 0, 0), 99);
  EXPECT_EQ(probe.UnsubclassWindow(), h);
  // With the probe gone the message reaches OriginalProc, which hands it to DefWindowProcW for a
  // 0.
  EXPECT_EQ(SendMessageW(h, kClicked, 1, 0), 0);
  // Only the first kClicked was logged. There is no "create" entry, because the window existed
  // before the probe was attached.
  EXPECT_EQ(probe.log.size(), 1u);
  DestroyWindow(h);
}

class Dialogish : public CWnd {
 public:
  void OnLButtonDown(UINT, CPoint) override { EndModalLoop(IDOK); }
};

TEST_F(AfxWnd, ModalLoopRunsUntilEnded) {
  Dialogish dlg;
  ASSERT_TRUE(dlg.CreateEx(0, AfxRegisterWndClass(0), L"About", WS_POPUP | WS_VISIBLE, CRect(100, 100, 200, 200),
                           nullptr, 0));
  // Must be set up before RunModalLoop, which does not return until the click inside the window
  // ends it.
  backend.WhenIdle([&] { backend.Click(150, 150); });
  EXPECT_EQ(dlg.RunModalLoop(), IDOK);
  dlg.DestroyWindow();
}

TEST_F(AfxWnd, FileDialogTakesTheFrameworkFilterForm) {
  backend.QueueFileDialogAnswer(L"/tmp/dv_afx_never_existing_dir/dial");
  CFileDialog dlg(FALSE, L"gauge", L"gauge1.gauge", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                  L"Dravimont (*.gauge)|*.gauge|");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // The answer has no extension, so the default one is added.
  EXPECT_EQ(dlg.GetPathName(), L"/tmp/dv_afx_never_existing_dir/dial.gauge");
  EXPECT_EQ(dlg.GetFileName(), L"dial.gauge");
  const auto req = backend.FileDialogRequests().at(0);
  EXPECT_TRUE(req.save);
  EXPECT_EQ(req.initialFile, L"gauge1.gauge");
  ASSERT_EQ(req.filters.size(), 1u);
  EXPECT_EQ(req.filters[0].first, L"Dravimont (*.gauge)");
  EXPECT_EQ(req.filters[0].second, L"*.gauge");
  // The single queued answer is used up, so this second dialog counts as cancelled.
  EXPECT_EQ(CFileDialog(FALSE, L"gauge").DoModal(), IDCANCEL);
}

}  // namespace
