// The window layer on a real X display (Xvfb in the test run): windows, shapes, the main loop,
// input from the X server, layered popups and the clipboard, checked on the screen itself.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <sys/wait.h>

#include <gmock/gmock.h>

#include "platform/sys/utf.h"
#include "tests/platform/win/gtk/display_fixture.h"

// Last: X11's headers define macros (None, Status, ...) that the layer's names would meet.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

namespace wintest {
namespace {

constexpr uint32_t kGreen = 0x00FF00, kRed = 0xFF0000, kBlue = 0x0000FF;

// Paints the client area: a colour of that opacity, or (round) a disc of it on transparent pixels.
Handler Painter(uint32_t rgb, bool round = false, double alpha = 1) {
  return [=](HWND h, UINT m, WPARAM, LPARAM, bool& handled) {
    handled = m == WM_PAINT || m == WM_ERASEBKGND;
    if (m == WM_ERASEBKGND) return LRESULT{TRUE};
    if (m != WM_PAINT) return LRESULT{0};
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT c{};
    GetClientRect(h, &c);
    cairo_t* cr = cairo_create(dc->surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
    if (round) cairo_arc(cr, c.right / 2.0, c.bottom / 2.0, c.right / 2.0, 0, 6.2832);
    else cairo_rectangle(cr, 0, 0, c.right, c.bottom);
    cairo_fill(cr);
    cairo_destroy(cr);
    EndPaint(h, &ps);
    return LRESULT{0};
  };
}

TEST_F(OnDisplay, ATopLevelWindowAppearsAtItsPlaceAndSizeWithItsShape) {
  Make(nullptr, {0, 0, 400, 300}, kPopup, Painter(kGreen));
  ASSERT_TRUE(ShowsAt(10, 10, kGreen));
  HWND frame = Make(nullptr, {50, 40, 250, 190}, kPopup, Painter(kRed));
  SetWindowRgn(frame, CreateRoundRectRgn(0, 0, 201, 151, 60, 60), TRUE);
  ASSERT_TRUE(ShowsAt(150, 115, kRed));

  GdkWindow* g = gtk_widget_get_window(GTK_WIDGET(backend->WindowOf(frame)));
  int x = 0, y = 0;
  gdk_window_get_origin(g, &x, &y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 40);
  EXPECT_EQ(gdk_window_get_width(g), 200);
  EXPECT_EQ(gdk_window_get_height(g), 150);
  EXPECT_EQ(ScreenAt(150, 40), kRed);     // the straight top edge
  EXPECT_EQ(ScreenAt(249, 115), kRed);    // the right edge
  EXPECT_EQ(ScreenAt(51, 41), kGreen);    // cut away by the rounded corner
  EXPECT_EQ(ScreenAt(248, 188), kGreen);
  EXPECT_EQ(ScreenAt(250, 115), kGreen);  // beside the window

  // Tools find the window by its window class.
  XClassHint hint{};
  ASSERT_TRUE(XGetClassHint(GDK_WINDOW_XDISPLAY(g), GDK_WINDOW_XID(g), &hint));
  EXPECT_STREQ(hint.res_class, "DvTest0");
  XFree(hint.res_name);
  XFree(hint.res_class);
}

TEST_F(OnDisplay, APostFromAWorkerThreadWakesTheLoopAtOnce) {
  HWND w = Make(nullptr, {0, 0, 50, 50}, kPopup);
  SetTimer(w, 1, 5000, nullptr);  // the loop would otherwise wait for ever if the post were lost
  Clock::time_point posted;
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    posted = Clock::now();
    PostMessageW(w, WM_USER + 5, 0, 0);
  });
  MSG m{};
  while (GetMessageW(&m, nullptr, 0, 0) && m.message != WM_USER + 5 && m.message != WM_TIMER) DispatchMessageW(&m);
  const auto handled = Clock::now();
  worker.join();
  ASSERT_EQ(m.message, WM_USER + 5u);
  EXPECT_LT(handled - posted, std::chrono::milliseconds(2000));
}

TEST_F(OnDisplay, ATimerFiresFromTheMainLoop) {
  HWND w = Make(nullptr, {0, 0, 50, 50}, kPopup);
  const auto start = Clock::now();
  SetTimer(w, 7, 60, nullptr);
  MSG m{};
  while (GetMessageW(&m, nullptr, 0, 0) && m.message != WM_TIMER) DispatchMessageW(&m);
  EXPECT_EQ(m.wParam, 7u);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(55));
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(5000));
}

TEST_F(OnDisplay, ClicksWheelAndKeysFromTheXServerArriveAsTheLayersMessages) {
  HWND w = Make(nullptr, {100, 100, 300, 250}, kPopup, Painter(kBlue));
  ASSERT_TRUE(ShowsAt(150, 150, kBlue));
  win::MessageSpy spy(w);
  SetFocus(w);
  ASSERT_EQ(Run("xdotool mousemove 150 160 click 1 click 4 key a key shift+a key semicolon"), 0);
  ASSERT_TRUE(RunUntil([&] { return spy.Count(WM_CHAR) >= 3; }));

  ASSERT_EQ(spy.Count(WM_LBUTTONDOWN), 1);
  EXPECT_EQ(spy.Of(WM_LBUTTONDOWN)[0].lParam, MAKELPARAM(50, 60));
  EXPECT_EQ(spy.Count(WM_LBUTTONUP), 1);
  ASSERT_EQ(spy.Count(WM_MOUSEWHEEL), 1);
  EXPECT_EQ(static_cast<SHORT>(HIWORD(spy.Of(WM_MOUSEWHEEL)[0].wParam)), WHEEL_DELTA);
  const auto keys = spy.Of(WM_KEYDOWN);
  ASSERT_GE(keys.size(), 2u);
  EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>('A'));
  const auto chars = spy.Of(WM_CHAR);
  EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>(L'a'));
  EXPECT_EQ(chars[1].wParam, static_cast<WPARAM>(L'A'));
  EXPECT_EQ(chars[2].wParam, static_cast<WPARAM>(L';'));
  EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x8000);
}

TEST_F(OnDisplay, ALayeredPopupShowsWhatIsBelowThroughItsTransparentCorners) {
  HWND under = Make(nullptr, {0, 0, 400, 300}, kPopup, Painter(kGreen));
  ASSERT_TRUE(ShowsAt(10, 10, kGreen));
  // Owned and captionless, as the controls' drop-downs are.
  Make(under, {100, 80, 200, 180}, kPopup, Painter(kBlue, true), 0, 0, WS_EX_LAYERED);
  ASSERT_TRUE(ShowsAt(150, 130, kBlue));
  EXPECT_EQ(ScreenAt(101, 81), kGreen);
  EXPECT_EQ(ScreenAt(198, 178), kGreen);
  EXPECT_EQ(ScreenAt(150, 82), kBlue);
}

TEST_F(OnDisplay, ATranslucentLayeredPopupShowsWhatIsBelowDimmedNotBlack) {
  HWND under = Make(nullptr, {0, 0, 400, 300}, kPopup, Painter(kGreen));
  ASSERT_TRUE(ShowsAt(10, 10, kGreen));
  // Half-opaque black, as the list popup's well.
  Make(under, {100, 80, 200, 180}, kPopup, Painter(0x000000, false, 0.5), 0, 0, WS_EX_LAYERED);
  uint32_t seen = 0;
  RunUntil([&] {
    seen = ScreenAt(150, 130);
    return seen != kGreen;
  });
  EXPECT_EQ(seen & 0xFF00FF, 0u);
  EXPECT_NEAR(static_cast<int>((seen >> 8) & 0xFF), 0x80, 8) << std::hex << seen;
}

TEST_F(OnDisplay, ATranslucentPopupMovedShowsWhatIsBelowItsNewPlace) {
  // Green on the left, red on the right; the half-opaque black popup starts over the green.
  HWND left = Make(nullptr, {0, 0, 400, 300}, kPopup, Painter(kGreen));
  Make(nullptr, {400, 0, 800, 300}, kPopup, Painter(kRed));
  ASSERT_TRUE(ShowsAt(10, 10, kGreen));
  ASSERT_TRUE(ShowsAt(790, 10, kRed));
  HWND popup = Make(left, {300, 80, 400, 180}, kPopup, Painter(0x000000, false, 0.5), 0, 0, WS_EX_LAYERED);
  auto dimmed = [](uint32_t rgb) { return [rgb](uint32_t seen) {
    for (int shift : {0, 8, 16}) {
      const int want = ((rgb >> shift) & 0xFF) / 2, got = (seen >> shift) & 0xFF;
      if (std::abs(want - got) > 8) return false;
    }
    return true;
  }; };
  ASSERT_TRUE(RunUntil([&] { return dimmed(kGreen)(ScreenAt(350, 130)); }));
  // Half way across, as a drag moves it: its left part stays over green it covered before, its
  // right part comes over the red.
  SetWindowPos(popup, nullptr, 350, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(RunUntil([&] { return dimmed(kRed)(ScreenAt(440, 170)); }, 3000)) << std::hex << ScreenAt(440, 170);
  EXPECT_TRUE(dimmed(kGreen)(ScreenAt(360, 90))) << std::hex << ScreenAt(360, 90);
  EXPECT_TRUE(ShowsAt(310, 90, kGreen)) << "the old place shows what it covered";
}

TEST_F(OnDisplay, APopupOpenedAsAnotherClosesShowsWhatIsBelowNotTheOldPopup) {
  // As one picker's popup closing when the next one opens: the screen beneath still holds the
  // closed popup's pixels until the window under it repaints.
  HWND under = Make(nullptr, {0, 0, 400, 300}, kPopup, Painter(kGreen));
  ASSERT_TRUE(ShowsAt(10, 10, kGreen));
  HWND old = Make(under, {100, 80, 200, 180}, kPopup, Painter(kRed), 0, 0, WS_EX_LAYERED);
  ASSERT_TRUE(ShowsAt(150, 130, kRed));
  DestroyWindow(old);
  Make(under, {100, 80, 200, 180}, kPopup, Painter(kBlue, true), 0, 0, WS_EX_LAYERED);
  ASSERT_TRUE(ShowsAt(150, 130, kBlue));
  EXPECT_EQ(ScreenAt(101, 81), kGreen);
  EXPECT_EQ(ScreenAt(198, 178), kGreen);
}

TEST_F(OnDisplay, ALayeredPopupOpenedWhileTheButtonIsHeldShowsItsPixels) {
  // As the value sliders do: the press opens a popup that is visible before it becomes layered,
  // takes the capture (a pointer grab) and only then gets its picture.
  HWND popup = nullptr;
  Make(nullptr, {0, 0, 400, 300}, kPopup, [&](HWND h, UINT m, WPARAM w, LPARAM l, bool& handled) {
    if (m == WM_LBUTTONDOWN && !popup) {
      popup = Make(h, {100, 80, 200, 180}, kPopup);
      SetCapture(popup);
      SetWindowLongPtrW(popup, GWL_EXSTYLE, GetWindowLongPtrW(popup, GWL_EXSTYLE) | WS_EX_LAYERED);
      HDC dc = GetDC(popup);
      cairo_t* cr = cairo_create(dc->surface);
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      cairo_set_source_rgba(cr, 0, 0, 0, 0);
      cairo_paint(cr);
      cairo_set_source_rgb(cr, 0, 0, 1);
      cairo_arc(cr, 50, 50, 50, 0, 6.2832);
      cairo_fill(cr);
      cairo_destroy(cr);
      ReleaseDC(popup, dc);
      handled = true;
      return LRESULT{0};
    }
    return Painter(kGreen)(h, m, w, l, handled);
  });
  ASSERT_TRUE(ShowsAt(10, 10, kGreen));
  ASSERT_EQ(Run("xdotool mousemove 150 130 mousedown 1"), 0);
  ASSERT_TRUE(RunUntil([&] { return popup != nullptr; }));
  ASSERT_TRUE(ShowsAt(150, 130, kBlue));
  // Screenshot tools read each visual's windows apart: a popup in another visual than the
  // screen's came out black there while the screen itself was right.
  const std::vector<uint32_t> shot = ShotAt({{150, 130}, {150, 82}, {101, 81}});
  Run("xdotool mouseup 1");
  EXPECT_THAT(shot, ::testing::ElementsAre(kBlue, kBlue, kGreen));
}

TEST_F(OnDisplay, ClipboardTextGoesToOtherProgramsAndComesBack) {
  const std::string peer = CLIPBOARD_PEER;
  const std::wstring ours = L"Grüße aus Dravimont 1,5";
  HWND w = Make(nullptr, {0, 0, 50, 50}, kPopup);
  ASSERT_TRUE(OpenClipboard(w));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (ours.size() + 1) * sizeof(wchar_t));
  std::wmemcpy(static_cast<wchar_t*>(GlobalLock(block)), ours.c_str(), ours.size() + 1);
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();

  // The other program reads while we serve the selection from our loop.
  gchar* argvGet[] = {const_cast<gchar*>(peer.c_str()), const_cast<gchar*>("get"), nullptr};
  GPid pid{};
  gint out = -1;
  ASSERT_TRUE(g_spawn_async_with_pipes(nullptr, argvGet, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid,
                                       nullptr, &out, nullptr, nullptr));
  int status = 0;
  ASSERT_TRUE(RunUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }));
  std::string got;
  char buf[256];
  for (ssize_t n; (n = read(out, buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  close(out);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(got, sys::ToUtf8(ours));

  // And what the other program copies reaches our edit fields.
  gchar* argvSet[] = {const_cast<gchar*>(peer.c_str()), const_cast<gchar*>("set"),
                      const_cast<gchar*>("von drüben"), nullptr};
  gint in = -1;
  ASSERT_TRUE(g_spawn_async_with_pipes(nullptr, argvSet, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid, &in,
                                       &out, nullptr, nullptr));
  char ready[8] = {};
  ASSERT_EQ(read(out, ready, 6), 6);  // "ready\n"
  ASSERT_TRUE(OpenClipboard(w));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(data, nullptr);
  const std::wstring theirs = static_cast<const wchar_t*>(GlobalLock(data));
  GlobalUnlock(data);
  CloseClipboard();
  close(in);
  close(out);
  waitpid(pid, &status, 0);
  EXPECT_EQ(theirs, L"von drüben");
}

TEST_F(OnDisplay, TheWindowManagerClosingTheMainWindowRunsTheNormalShutDown) {
  HWND frame = Make(nullptr, {0, 0, 100, 100}, kPopup, [](HWND, UINT m, WPARAM, LPARAM, bool& handled) {
    handled = false;
    if (m == WM_NCDESTROY) PostQuitMessage(3);
    return LRESULT{0};
  });
  GdkWindow* g = gtk_widget_get_window(GTK_WIDGET(backend->WindowOf(frame)));
  ASSERT_TRUE(RunUntil([&] { return gdk_window_is_viewable(g); }));
  SendWindowManagerClose(g);
  HWND guard = Make(nullptr, {200, 0, 210, 10}, kPopup, [](HWND, UINT m, WPARAM, LPARAM, bool& handled) {
    handled = m == WM_TIMER;
    if (handled) PostQuitMessage(99);  // the close never came
    return LRESULT{0};
  });
  SetTimer(guard, 1, 20000, nullptr);
  MSG m{};
  while (GetMessageW(&m, nullptr, 0, 0)) DispatchMessageW(&m);
  EXPECT_EQ(m.wParam, 3u);
  EXPECT_FALSE(IsWindow(frame));
}

}  // namespace
}  // namespace wintest
