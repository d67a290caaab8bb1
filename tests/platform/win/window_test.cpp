/*
 * Tests the window tree: the order of creation and destruction messages, z-order, ownership,
 * geometry, visibility, hooks and shaped regions. Windows come from Make, whose optional handler
 * sees a message before DefWindowProcW does; handlers that only watch set handled to false so that
 * default processing still runs. The order tests log messages into a vector and compare it with
 * the full expected sequence. The others change state through Win32 calls and read it back through
 * the layer or from the backend's native window.
 */
#include <thread>

#include "tests/platform/win/test_window.h"

namespace wintest {
namespace {

using Windows = WinTest;

TEST_F(Windows, DestroyOrderIsOwnedFirstThenDestroyDownwardsAndNcDestroyUpwards) {
  std::vector<std::pair<std::string, UINT>> log;
  auto logAs = [&](std::string name) {
    // The name is copied because the parameter is gone once logAs returns; log is held by
    // reference and must outlive the windows.
    return [&log, name](HWND, UINT m, WPARAM, LPARAM, bool& handled) {
      // Must stay false: CALLBACK_TestProc drops a window's handler on WM_NCDESTROY only if the
      // handler did not claim that message.
      handled = false;
      if (m == WM_DESTROY || m == WM_NCDESTROY) log.emplace_back(name, m);
      return LRESULT{0};
    };
  };
  HWND frame = Make(nullptr, {0, 0, 200, 200}, kPopup, logAs("frame"));
  HWND child = Make(frame, {0, 0, 50, 50}, kChild, logAs("child"));
  Make(child, {0, 0, 10, 10}, kChild, logAs("grandchild"));
  Make(frame, {300, 0, 350, 50}, kPopup, logAs("popup"));  // owned by frame
  DestroyWindow(frame);
  const std::vector<std::pair<std::string, UINT>> expected = {
      {"popup", WM_DESTROY},       {"popup", WM_NCDESTROY},     {"frame", WM_DESTROY},
      {"child", WM_DESTROY},       {"grandchild", WM_DESTROY},  {"grandchild", WM_NCDESTROY},
      {"child", WM_NCDESTROY},     {"frame", WM_NCDESTROY}};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(IsWindow(child));
}

TEST_F(Windows, CreationFailsWhenCreateSaysSoAndVisibleWindowsShowAfterCreate) {
  HWND refused = Make(nullptr, {0, 0, 10, 10}, kPopup, [](HWND, UINT m, WPARAM, LPARAM, bool& handled) {
    // Claims WM_CREATE alone, so WM_NCCREATE passes normally and the -1 below is what refuses the
    // window.
    handled = m == WM_CREATE;
    return LRESULT{-1};
  });
  EXPECT_EQ(refused, nullptr);

  std::vector<UINT> order;
  // Starts true so that the check below fails if WM_CREATE never arrives.
  bool visibleInCreate = true;
  HWND w = Make(nullptr, {0, 0, 10, 10}, kPopup, [&](HWND h, UINT m, WPARAM, LPARAM, bool& handled) {
    handled = false;
    if (m == WM_NCCREATE || m == WM_CREATE || m == WM_SIZE || m == WM_SHOWWINDOW) order.push_back(m);
    if (m == WM_CREATE) visibleInCreate = IsWindowVisible(h);
    return LRESULT{0};
  });
  EXPECT_EQ(order, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_SHOWWINDOW}));
  EXPECT_FALSE(visibleInCreate);
  EXPECT_TRUE(IsWindowVisible(w));
}

TEST_F(Windows, TreeZOrderIdsAndOwnership) {
  HWND frame = Make(nullptr, {0, 0, 200, 200}, kPopup);
  HWND first = Make(frame, {0, 0, 10, 10}, kChild, {}, 0, 10001);
  HWND second = Make(frame, {0, 0, 10, 10}, kChild, {}, 0, 10002);
  HWND popup = Make(first, {0, 0, 10, 10}, kPopup);
  // Children join at the bottom: the first created is on top and first in the chain.
  EXPECT_EQ(GetWindow(frame, GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetDlgItem(frame, 10002), second);
  EXPECT_EQ(GetDlgCtrlID(first), 10001);
  // A popup created with a child as parent is owned by the child's top-level.
  EXPECT_EQ(GetParent(popup), frame);
  EXPECT_EQ(GetWindow(popup, GW_OWNER), frame);
  EXPECT_EQ(GetParent(first), frame);
  EXPECT_TRUE(IsChild(frame, first));
  // Being owned is not being a child: popup belongs to frame but lies outside its child tree.
  EXPECT_FALSE(IsChild(frame, popup));
  // With moving and sizing switched off, this changes the z-order alone and puts second ahead of
  // first.
  SetWindowPos(second, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(frame, GW_CHILD), second);
}

TEST_F(Windows, GeometryFollowsNonClientEdgesAndIsReadableFromOtherThreads) {
  HWND frame = Make(nullptr, {100, 50, 300, 250}, kPopup);
  HWND edged = Make(frame, {10, 20, 110, 70}, kChild, {}, 0, 0, WS_EX_CLIENTEDGE);
  HWND bordered = Make(edged, {5, 5, 25, 25}, kChild | WS_BORDER);
  RECT r;
  GetClientRect(edged, &r);
  // The client edge takes 2 pixels on each side, so 100 by 50 leaves 96 by 46.
  EXPECT_EQ(r.right, 96);
  EXPECT_EQ(r.bottom, 46);
  GetWindowRect(bordered, &r);
  // Child positions count from the parent's client area, so the parent's 2 pixel edge is part of
  // the sum, which is 117.
  EXPECT_EQ(r.left, 100 + 10 + 2 + 5);
  EXPECT_EQ(r.top, 50 + 20 + 2 + 5);
  POINT p{0, 0};
  ClientToScreen(bordered, &p);
  // One more than the window's left of 117: WS_BORDER moves the client origin in by a pixel.
  EXPECT_EQ(p.x, 118);
  EXPECT_EQ(p.y, 78);
  ScreenToClient(bordered, &p);
  EXPECT_EQ(p.x, 0);
  RECT adjusted{0, 0, 100, 50};
  AdjustWindowRectEx(&adjusted, WS_POPUP | WS_CAPTION, FALSE, 0);
  // The caption sits above the client area, so the top moves out by 26 but the left by only 3.
  EXPECT_EQ(adjusted.left, -3);
  EXPECT_EQ(adjusted.top, -26);

  MoveWindow(edged, 0, 0, 64, 44, TRUE);
  RECT fromWorker{};
  // Joined at once, so the result is complete before it is read. The new 64 by 44 less the edges
  // is 60 by 40.
  std::thread([&] { GetClientRect(edged, &fromWorker); }).join();
  EXPECT_EQ(fromWorker.right, 60);
  EXPECT_EQ(fromWorker.bottom, 40);
}

TEST_F(Windows, ShowEnableTextAndStyles) {
  HWND frame = Make(nullptr, {0, 0, 100, 100}, kPopup);
  HWND child = Make(frame, {0, 0, 10, 10}, kChild);
  ShowWindow(frame, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(child));  // an ancestor is hidden
  // Hiding the frame leaves the child's own WS_VISIBLE bit set, which is why showing the frame
  // brings the child back without a call on it.
  EXPECT_TRUE(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE);
  ShowWindow(frame, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(child));
  // EnableWindow returns whether the window was disabled before the call: FALSE here, TRUE when it
  // is enabled again below.
  EXPECT_FALSE(EnableWindow(child, FALSE));
  EXPECT_FALSE(IsWindowEnabled(child));
  EXPECT_TRUE(EnableWindow(child, TRUE));
  SetWindowTextW(frame, L"Dravimont");
  EXPECT_EQ(GetWindowTextString(frame), L"Dravimont");
  EXPECT_EQ(backend.Native(frame)->title, L"Dravimont");
  EXPECT_EQ(FindWindowW(nullptr, L"Dravimont"), frame);
  ShowWindow(frame, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(frame));
  EXPECT_TRUE(backend.Native(frame)->minimized);
}

TEST_F(Windows, CallWndProcHookSeesCreateAndNcDestroyBeforeTheWindow) {
  // The hook is a plain function and cannot capture, so it reaches the test's vectors through
  // these static pointers. They point at locals and are good only while this test runs.
  static std::vector<std::pair<UINT, bool>>* seen;  // (message, window already saw it)
  static std::vector<UINT>* windowSaw;
  std::vector<std::pair<UINT, bool>> s;
  std::vector<UINT> w;
  seen = &s;
  windowSaw = &w;
  struct H {
    static LRESULT Proc(int code, WPARAM wp, LPARAM lp) {
      auto* cwp = reinterpret_cast<CWPSTRUCT*>(lp);
      // The flag tells whether the window's handler already had this message; false in both
      // entries proves that the hook ran first.
      if (cwp->message == WM_CREATE || cwp->message == WM_NCDESTROY)
        seen->emplace_back(cwp->message,
                           std::find(windowSaw->begin(), windowSaw->end(), cwp->message) != windowSaw->end());
      return CallNextHookEx(nullptr, code, wp, lp);
    }
  };
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, H::Proc, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  HWND win = Make(nullptr, {0, 0, 10, 10}, kPopup, [&](HWND, UINT m, WPARAM, LPARAM, bool& handled) {
    handled = false;
    windowSaw->push_back(m);
    return LRESULT{0};
  });
  PostMessageW(win, WM_USER, 0, 0);
  backend.Pump();  // posted messages do not pass the hook
  DestroyWindow(win);
  EXPECT_EQ(s, (std::vector<std::pair<UINT, bool>>{{WM_CREATE, false}, {WM_NCDESTROY, false}}));
  EXPECT_TRUE(UnhookWindowsHookEx(hook));
  // Emptied so that any entry from the next creation would show the hook still running after its
  // removal.
  s.clear();
  Make(nullptr, {0, 0, 10, 10}, kPopup);
  EXPECT_TRUE(s.empty());
}

TEST_F(Windows, RoundedRegionIsTheHitMask) {
  HWND frame = Make(nullptr, {100, 100, 1080, 700}, kPopup);
  // The region is one larger each way than the 980 by 600 window, and the last column, x 979,
  // still counts as inside: see the (1079, 400) case.
  SetWindowRgn(frame, CreateRoundRectRgn(0, 0, 981, 601, 9, 9), FALSE);
  EXPECT_TRUE(backend.Native(frame)->shaped);
  // Screen points, offset by 100 from the window's own: (100, 100) is the cut corner, and (1080,
  // 400) is one pixel past the right edge.
  struct Case {
    POINT screen;
    bool inside;
  } cases[] = {{{100, 100}, false}, {{104, 104}, true}, {{1079, 699}, false},
               {{1079, 400}, true}, {{1080, 400}, false}, {{500, 100}, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(WindowFromPoint(c.screen) == frame, c.inside) << c.screen.x << "," << c.screen.y;
  }
}

}  // namespace
}  // namespace wintest
