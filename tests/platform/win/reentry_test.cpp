// A display calls back into the layer from inside backend calls (configure, focus, crossing
// events). The layer must never hold its lock across a backend call, or such a call deadlocks.
#include <thread>

#include "platform/win/input_sink.h"
#include "platform/win/state.h"
#include "tests/platform/win/test_window.h"

namespace wintest {
namespace {

class Reentry : public WinTest {
 protected:
  void SetUp() override { backend.SetReentrant(true); }
};

TEST_F(Reentry, TheCheckSeesACallMadeUnderTheLayersLock) {
  {
    std::lock_guard lock(win::detail::G().m);
    backend.NowMs();
  }
  EXPECT_EQ(backend.CallsUnderLock(), std::vector<std::string>{"NowMs"});
}

TEST_F(Reentry, NoBackendCallIsMadeUnderTheLockWhileWindowsLiveAndDie) {
  int activations = 0;
  HWND frame = Make(nullptr, {100, 100, 400, 300}, kPopup, [&](HWND, UINT m, WPARAM wp, LPARAM, bool& handled) {
    handled = false;
    if (m == WM_ACTIVATE && LOWORD(wp) != WA_INACTIVE) ++activations;
    return LRESULT{0};
  });
  HWND child = Make(frame, {10, 10, 60, 60}, kChild);
  HWND popup = Make(child, {150, 150, 250, 250}, kPopup);
  backend.Pump();
  SetWindowRgn(frame, CreateRoundRectRgn(0, 0, 301, 201, 9, 9), TRUE);
  SetWindowTextW(frame, L"frame");
  MoveWindow(frame, 120, 110, 300, 200, TRUE);
  SetCapture(child);
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  SetCursorPos(130, 130);
  ReleaseCapture();
  ShowWindow(popup, SW_HIDE);
  ShowWindow(popup, SW_SHOW);
  ShowWindow(frame, SW_MINIMIZE);
  ShowWindow(frame, SW_RESTORE);
  SetTimer(frame, 1, 10, nullptr);
  PostMessageW(frame, WM_USER, 0, 0);
  RECT desk{};
  GetWindowRect(GetDesktopWindow(), &desk);
  GetSystemMetrics(SM_CXSCREEN);
  backend.RunFor(50, 10);
  InvalidateRect(frame, nullptr, TRUE);
  UpdateWindow(frame);
  if (OpenClipboard(frame)) {
    EmptyClipboard();
    CloseClipboard();
  }
  MessageBoxW(frame, L"text", L"caption", MB_OK);
  DestroyWindow(frame);
  backend.Pump();

  EXPECT_EQ(backend.CallsUnderLock(), std::vector<std::string>{});
  EXPECT_FALSE(IsWindow(popup));
  EXPECT_GT(activations, 0);
}

TEST_F(Reentry, TheDisplaysMoveAndActivationReachTheLayer) {
  HWND first = Make(nullptr, {0, 0, 100, 100}, kPopup);
  HWND second = Make(nullptr, {200, 0, 300, 100}, kPopup);
  backend.Pump();
  ASSERT_EQ(GetActiveWindow(), second);

  win::MessageSpy spy(first);
  win::NotifyNativeActivated(first);  // the user clicked the first window's frame
  win::NotifyNativeMoved(first, POINT{40, 50});
  backend.Pump();
  EXPECT_EQ(GetActiveWindow(), first);
  ASSERT_EQ(spy.Of(WM_ACTIVATE).size(), 1u);
  EXPECT_EQ(LOWORD(spy.Of(WM_ACTIVATE)[0].wParam), WA_ACTIVE);
  RECT r{};
  GetWindowRect(first, &r);
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right, 140);

  win::NotifyNativeDeactivated();
  backend.Pump();
  EXPECT_EQ(GetActiveWindow(), nullptr);
  // A report about a window that is gone by the time it is routed changes nothing.
  win::NotifyNativeActivated(second);
  DestroyWindow(second);
  backend.Pump();
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(backend.CallsUnderLock(), std::vector<std::string>{});
}

}  // namespace
}  // namespace wintest
