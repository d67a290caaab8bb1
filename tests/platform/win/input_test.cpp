/*
 * Checks where pointer, wheel and key input ends up in a tree of windows, and how capture, focus,
 * activation, cursor and window moves follow from it. A test builds its windows with Make, feeds
 * input into backend, calls Pump so that it is delivered, then compares what a MessageSpy recorded
 * with what the layer's getters return. Messages of direct calls such as SetFocus, SetCapture or
 * DestroyWindow are checked without a Pump, since they go out during the call. Time is the
 * backend's own clock, so double clicks depend on AdvanceClock and not on how fast the test runs.
 */
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/win/test_window.h"

namespace wintest {
namespace {

using Input = WinTest;

// The same value is returned for each message, but handled is set for WM_NCHITTEST alone, so the
// other messages keep their default treatment.
LRESULT Transparent(HWND, UINT m, WPARAM, LPARAM, bool& handled) {
  handled = m == WM_NCHITTEST;
  return HTTRANSPARENT;
}

TEST_F(Input, ClicksGoToTheDeepestVisibleEnabledOpaqueWindow) {
  // frame (0,0)-(400,300) holds page (10,10)-(210,210) holding button (20,20)-(70,70);
  // a transparent label (100,100)-(180,140) over the page.
  HWND frame = Make(nullptr, {0, 0, 400, 300}, kPopup);
  // Child rectangles are relative to the parent's client area: the label's (90,90) in a page at
  // (10,10) is (100,100) on the screen, and the button's left edge is at 10 + 20 = 30. The points
  // in the cases are screen positions.
  HWND page = Make(frame, {10, 10, 210, 210}, kChild);
  HWND button = Make(page, {20, 20, 70, 70}, kChild);
  HWND label = Make(page, {90, 90, 170, 130}, kChild, Transparent);
  struct Case {
    const char* name;
    std::function<void()> setup;
    POINT at;
    HWND expected;
  } cases[] = {
      {"button", [] {}, {40, 40}, button},
      {"page", [] {}, {150, 30}, page},
      {"through the label", [] {}, {120, 110}, page},
      {"hidden button", [&] { ShowWindow(button, SW_HIDE); }, {40, 40}, page},
      {"disabled button", [&] { EnableWindow(button, FALSE); }, {40, 40}, page},
      {"disabled page", [&] { EnableWindow(page, FALSE); }, {40, 40}, frame},
      {"outside", [] {}, {500, 500}, nullptr},
  };
  for (auto& c : cases) {
    // The cases share one set of windows, so what an earlier setup hid or disabled is undone
    // first. Otherwise "disabled button" would pass merely because the case before it left the
    // button hidden.
    ShowWindow(button, SW_SHOW);
    EnableWindow(button, TRUE);
    EnableWindow(page, TRUE);
    c.setup();
    // Created after the setup, so messages from showing and enabling are not recorded, and without
    // a window, so a press that lands on the wrong one is seen too.
    win::MessageSpy spy;
    backend.Click(c.at.x, c.at.y);
    // Three cases in a row click at (40,40); a second of virtual time keeps each of those clicks
    // from counting as the second half of a double click.
    backend.AdvanceClock(1000);
    backend.Pump();
    auto downs = spy.Of(WM_LBUTTONDOWN);
    // A point outside the frame must give no press at all, and there is no window whose client
    // coordinates could be compared.
    if (!c.expected) {
      EXPECT_TRUE(downs.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(downs.size(), 1u) << c.name;
    EXPECT_EQ(downs[0].hwnd, c.expected) << c.name;
    POINT client = c.at;
    // For the button, 40 on the screen becomes 40 - 10 - 20 = 10 in its client area.
    ScreenToClient(c.expected, &client);
    EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), client.x) << c.name;
    EXPECT_EQ(downs[0].wParam & MK_LBUTTON, MK_LBUTTON) << c.name;
  }
  (void)label;
}

// The press on a makes its handler take the capture. The later move over the bare frame and the
// release at (210,110), which lies over b, must then both go to a.
TEST_F(Input, CaptureTakesEveryMouseMessageWithClientCoordinates) {
  HWND frame = Make(nullptr, {0, 0, 400, 300}, kPopup);
  HWND a = Make(frame, {100, 100, 150, 150}, kChild, [](HWND h, UINT m, WPARAM, LPARAM, bool& handled) {
    handled = m == WM_LBUTTONDOWN;
    if (handled) SetCapture(h);
    return LRESULT{0};
  });
  HWND b = Make(frame, {200, 100, 250, 150}, kChild);
  win::MessageSpy spy;
  backend.MouseDown(120, 120);
  backend.MoveMouse(10, 5);
  backend.MouseUp(210, 110);
  backend.Pump();
  // The release alone does not end the capture: a's handler never calls ReleaseCapture, so both
  // the layer and the backend's grab still name a.
  EXPECT_EQ(GetCapture(), a);
  EXPECT_EQ(backend.CaptureGrab(), a);
  auto moves = spy.Of(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].hwnd, a);
  // Captured positions are relative to a's corner at (100,100) and may be negative: 10 - 100 = -90
  // and 5 - 100 = -95. They have to be read as signed values.
  EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), -90);
  EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), -95);
  ASSERT_EQ(spy.Count(WM_LBUTTONUP), 1);
  EXPECT_EQ(spy.Of(WM_LBUTTONUP)[0].hwnd, a);
  const auto setCursor = spy.Of(WM_SETCURSOR);  // only for the press, before the capture
  EXPECT_EQ(std::count_if(setCursor.begin(), setCursor.end(), [&](const auto& r) { return r.hwnd == a; }), 1);
  spy.Clear();
  // Handing the capture straight to another window tells the old holder, with the new holder in
  // lParam. No Pump comes between, so the message must be sent within the call.
  SetCapture(b);
  ASSERT_EQ(spy.Count(WM_CAPTURECHANGED), 1);
  EXPECT_EQ(spy.Of(WM_CAPTURECHANGED)[0].hwnd, a);
  EXPECT_EQ(spy.Of(WM_CAPTURECHANGED)[0].lParam, reinterpret_cast<LPARAM>(b));
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Input, LeaveTrackingIsOneShotAndWaitsForTheCaptureToEnd) {
  HWND frame = Make(nullptr, {0, 0, 400, 300}, kPopup);
  auto tracker = [](HWND h, UINT m, WPARAM, LPARAM, bool& handled) {
    handled = m == WM_MOUSEMOVE || m == WM_LBUTTONDOWN || m == WM_LBUTTONUP;
    // A request is used up by the leave it yields, so each move asks again. The second move inside
    // asks while the first request is still pending, and the two together must yield one leave.
    if (m == WM_MOUSEMOVE) {
      TRACKMOUSEEVENT t;
      t.dwFlags = TME_LEAVE;
      t.hwndTrack = h;
      TrackMouseEvent(&t);
    }
    // While a holds the capture, moves outside it still reach this handler and renew the request,
    // but the leave has to wait until the release gives the capture up.
    if (m == WM_LBUTTONDOWN) SetCapture(h);
    if (m == WM_LBUTTONUP) ReleaseCapture();
    return LRESULT{0};
  };
  HWND a = Make(frame, {100, 100, 150, 150}, kChild, tracker);
  win::MessageSpy spy(a);

  backend.MoveMouse(120, 120);
  backend.MoveMouse(125, 125);
  backend.Pump();
  EXPECT_EQ(spy.Count(WM_MOUSELEAVE), 0);
  backend.MoveMouse(10, 10);
  backend.MoveMouse(12, 12);
  backend.Pump();
  EXPECT_EQ(spy.Count(WM_MOUSELEAVE), 1);  // once, not again on the next move outside

  // Drag out and back in with the button held: no leave; released outside: the leave follows.
  spy.Clear();
  backend.MoveMouse(120, 120);
  backend.MouseDown(120, 120);
  backend.MoveMouse(300, 200);
  backend.MoveMouse(121, 121);
  backend.MoveMouse(300, 200);
  backend.Pump();
  EXPECT_EQ(spy.Count(WM_MOUSELEAVE), 0);
  backend.MouseUp(300, 200);
  backend.Pump();
  // The handler gives up the capture while it handles the release, so the leave can only come
  // after WM_LBUTTONUP.
  EXPECT_EQ(spy.Messages({WM_LBUTTONUP, WM_MOUSELEAVE}), (std::vector<UINT>{WM_LBUTTONUP, WM_MOUSELEAVE}));

  // A request made while the pointer is already elsewhere ends at once.
  spy.Clear();
  // The pointer still rests at (300,200), outside a, after the drag. No further move will come to
  // trigger the leave, so the request itself has to.
  TRACKMOUSEEVENT t;
  t.dwFlags = TME_LEAVE;
  t.hwndTrack = a;
  TrackMouseEvent(&t);
  backend.Pump();
  EXPECT_EQ(spy.Count(WM_MOUSELEAVE), 1);
}

// The second press becomes WM_LBUTTONDBLCLK only if the class has CS_DBLCLKS and the press is near
// the first in time and place. In the cases 100 ms and one pixel still pair, while 501 ms or three
// pixels do not.
TEST_F(Input, DoubleClicksOnlyForClassesThatAskForThem) {
  HWND frame = Make(nullptr, {0, 0, 400, 300}, kPopup);
  HWND plain = Make(frame, {0, 0, 100, 100}, kChild);
  HWND dbl = Make(frame, {200, 0, 300, 100}, kChild, {}, CS_DBLCLKS);
  struct Case {
    const char* name;
    HWND target;
    POINT first, second;
    uint64_t gapMs;
    std::vector<UINT> expected;
  } cases[] = {
      {"class with double clicks", dbl, {250, 50}, {251, 51}, 100,
       {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
      {"class without", plain, {50, 50}, {50, 50}, 100,
       {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
      {"too slow", dbl, {250, 50}, {250, 50}, 501,
       {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
      {"too far", dbl, {250, 50}, {253, 50}, 100,
       {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
  };
  const std::vector<UINT> buttons{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
  for (const auto& c : cases) {
    // Parts this case from the one before. "Too slow" ends with a fresh press at (250,50), and
    // "too far" starts at the same spot, so without the gap its first click would complete a pair.
    backend.AdvanceClock(2000);
    win::MessageSpy spy(c.target);
    backend.Click(c.first.x, c.first.y);
    backend.Pump();
    backend.AdvanceClock(c.gapMs);
    backend.Click(c.second.x, c.second.y);
    backend.Pump();
    EXPECT_EQ(spy.Messages(buttons), c.expected) << c.name;
  }
  // A third quick click starts a new pair.
  backend.AdvanceClock(2000);
  win::MessageSpy spy(dbl);
  // The clock stands still during the three clicks, so only the pairing rule can make the third an
  // ordinary press again.
  for (int i = 0; i < 3; ++i) backend.Click(250, 50);
  backend.Pump();
  EXPECT_EQ(spy.Messages({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(Input, FocusMessagesKeysAndCharacters) {
  HWND frame = Make(nullptr, {0, 0, 400, 300}, kPopup);
  HWND a = Make(frame, {0, 0, 10, 10}, kChild);
  HWND b = Make(frame, {20, 0, 30, 10}, kChild);
  EXPECT_EQ(GetActiveWindow(), frame);
  EXPECT_EQ(GetFocus(), frame);  // activation gave the frame the focus
  SetFocus(a);
  win::MessageSpy spy;
  // SetFocus returns the window that had the focus. The loser is told first and the winner second,
  // and each message names the other window in wParam.
  EXPECT_EQ(SetFocus(b), a);
  auto r = spy.Records();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].hwnd, a);
  EXPECT_EQ(r[0].msg, WM_KILLFOCUS);
  EXPECT_EQ(r[0].wParam, reinterpret_cast<WPARAM>(b));
  EXPECT_EQ(r[1].hwnd, b);
  EXPECT_EQ(r[1].msg, WM_SETFOCUS);
  EXPECT_EQ(r[1].wParam, reinterpret_cast<WPARAM>(a));

  spy.Clear();
  // Shift is held while A is pressed, so the character must come out as a capital, and the left
  // and right Shift keys must be told apart.
  backend.KeyDown(VK_LSHIFT);
  backend.PressKey('A');
  backend.Pump();
  EXPECT_TRUE(GetAsyncKeyState(VK_LSHIFT) & 0x8000);
  EXPECT_FALSE(GetAsyncKeyState(VK_RSHIFT) & 0x8000);
  auto chars = spy.Of(WM_CHAR);
  ASSERT_EQ(chars.size(), 1u);
  EXPECT_EQ(chars[0].hwnd, b);
  EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>(L'A'));
  // The first WM_KEYDOWN is Shift's own and yields no character. The only WM_KEYUP is that of A,
  // since Shift is released further down.
  EXPECT_EQ(spy.Messages({WM_KEYDOWN, WM_CHAR, WM_KEYUP}),
            (std::vector<UINT>{WM_KEYDOWN, WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
  backend.KeyUp(VK_LSHIFT);
  backend.Pump();

  // Destroying the focused window takes the focus away with WM_KILLFOCUS.
  spy.Clear();
  DestroyWindow(b);
  // The focus is taken away while the window can still handle messages, so WM_KILLFOCUS comes
  // before WM_DESTROY.
  EXPECT_EQ(spy.Messages({WM_KILLFOCUS, WM_DESTROY}), (std::vector<UINT>{WM_KILLFOCUS, WM_DESTROY}));
  EXPECT_NE(GetFocus(), b);
}

// Disabling a window releases a capture held by it or by a window inside it, but takes the focus
// only from the window itself. In the first case the button keeps the focus although its page is
// disabled.
TEST_F(Input, DisablingAWindowCancelsItsModeAndTakesCaptureAndFocus) {
  HWND frame = Make(nullptr, {0, 0, 400, 300}, kPopup);
  HWND page = Make(frame, {10, 10, 210, 210}, kChild);
  HWND button = Make(page, {20, 20, 70, 70}, kChild);
  struct Case {
    const char* name;
    HWND disabled;
    HWND captureHolder;  // or null
    HWND focusHolder;
    bool captureReleased;
    bool focusDropped;
  } cases[] = {
      {"capture held by a child", page, button, button, true, false},
      {"capture and focus held by the window", button, button, button, true, true},
      {"capture held elsewhere", button, page, page, false, false},
  };
  for (const auto& c : cases) {
    // The case before left a window disabled, and this must be undone before the focus and capture
    // are set up again.
    EnableWindow(page, TRUE);
    EnableWindow(button, TRUE);
    SetFocus(c.focusHolder);
    SetCapture(c.captureHolder);
    win::MessageSpy spy;
    EnableWindow(c.disabled, FALSE);
    EXPECT_EQ(GetCapture() == nullptr, c.captureReleased) << c.name;
    EXPECT_EQ(GetFocus() != c.focusHolder, c.focusDropped) << c.name;
    // Only messages to the disabled window count here: it must hear WM_CANCELMODE before
    // WM_ENABLE, even when the capture is held elsewhere.
    std::vector<UINT> toDisabled;
    for (const auto& r : spy.Records()) {
      if (r.hwnd == c.disabled && (r.msg == WM_CANCELMODE || r.msg == WM_ENABLE)) toDisabled.push_back(r.msg);
    }
    EXPECT_EQ(toDisabled, (std::vector<UINT>{WM_CANCELMODE, WM_ENABLE})) << c.name;
    EXPECT_EQ(spy.Count(WM_CAPTURECHANGED), c.captureReleased ? 1 : 0) << c.name;
    // In the last case the page keeps the capture. If it were left in place, the click below would
    // go to the holder and not through the ordinary hit test.
    ReleaseCapture();
  }
  // A disabled top-level (the owner of a modal box) takes no click, nor does anything in it.
  EnableWindow(page, TRUE);
  EnableWindow(button, TRUE);
  EnableWindow(frame, FALSE);
  win::MessageSpy spy;
  backend.Click(40, 40);
  backend.Pump();
  EXPECT_EQ(spy.Count(WM_LBUTTONDOWN), 0);
  EXPECT_EQ(spy.Count(WM_LBUTTONUP), 0);
  EnableWindow(frame, TRUE);
}

TEST_F(Input, ActivationMovesBetweenTopLevelsAndBackToTheOwner) {
  HWND frame = Make(nullptr, {0, 0, 400, 300}, kPopup);
  HWND edit = Make(frame, {0, 0, 50, 20}, kChild);
  SetFocus(edit);
  win::MessageSpy spy;
  HWND popup = Make(edit, {500, 0, 600, 100}, kPopup);  // activated and focused on creation
  EXPECT_EQ(GetActiveWindow(), popup);
  EXPECT_EQ(GetFocus(), popup);
  EXPECT_EQ(spy.Of(WM_KILLFOCUS).at(0).hwnd, edit);
  DestroyWindow(popup);
  // The popup was given the edit, a child window, as its owner, yet the activation goes back to
  // the top-level window that contains the edit.
  EXPECT_EQ(GetActiveWindow(), frame);
  // A click on an inactive top-level activates it and is still delivered.
  HWND other = Make(nullptr, {600, 0, 700, 100}, kPopup);
  EXPECT_EQ(GetActiveWindow(), other);
  spy.Clear();
  backend.Click(100, 100);
  backend.Pump();
  EXPECT_EQ(GetActiveWindow(), frame);
  EXPECT_EQ(spy.Count(WM_LBUTTONDOWN), 1);
  // The old window hears of it first; the new one learns it was a click, before the press.
  const auto records = spy.Records();
  // One list holds both kinds of event so that their order can be compared: activations by the
  // state in the low word of wParam, and the press by its message number, which equals none of the
  // WA_ values.
  std::vector<std::pair<HWND, UINT>> seen;
  for (const auto& r : records) {
    if (r.msg == WM_ACTIVATE) seen.emplace_back(r.hwnd, LOWORD(r.wParam));
    if (r.msg == WM_LBUTTONDOWN) seen.emplace_back(r.hwnd, WM_LBUTTONDOWN);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<HWND, UINT>>{
                      {other, WA_INACTIVE}, {frame, WA_CLICKACTIVE}, {frame, WM_LBUTTONDOWN}}));
}

// The point (190,50) lies over the inner child, which covers x from 180 to 200 and leaves the
// wheel to default handling. That passes it to the parent, and the delta must keep its sign on the
// way.
TEST_F(Input, WheelGoesUnderThePointerAndUpToTheParent) {
  HWND frame = Make(nullptr, {0, 0, 400, 300}, kPopup);
  int parentDelta = 0;
  HWND list = Make(frame, {0, 0, 200, 200}, kChild, [&](HWND, UINT m, WPARAM wp, LPARAM, bool& handled) {
    handled = m == WM_MOUSEWHEEL;
    if (handled) parentDelta = GET_WHEEL_DELTA_WPARAM(wp);
    return LRESULT{0};
  });
  Make(list, {180, 0, 200, 200}, kChild);  // a scroll bar that does not handle the wheel
  backend.Wheel(-120, 190, 50);
  backend.Pump();
  EXPECT_EQ(parentDelta, -120);
}

TEST_F(Input, ClassCursorAndSetCursorHandlers) {
  // Static, so that the handler below can use it without capturing it.
  static HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  WNDCLASSW wc;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hCursor = LoadCursorW(nullptr, IDC_SIZEALL);
  wc.lpszClassName = L"DvTestCursorClass";
  RegisterClassW(&wc);
  HWND frame = Make(nullptr, {0, 0, 400, 300}, kPopup);
  // Created directly and not with Make, so that the window gets the class registered above. It has
  // no WM_SETCURSOR handler, so its cursor can only come from that class.
  CreateWindowExW(0, L"DvTestCursorClass", L"", kChild, 0, 0, 100, 100, frame, nullptr, nullptr, nullptr);
  Make(frame, {200, 0, 300, 100}, kChild, [](HWND, UINT m, WPARAM, LPARAM, bool& handled) {
    handled = m == WM_SETCURSOR;
    // The handler sets the cursor itself and returns TRUE, which stops the default handling from
    // putting a class cursor in its place.
    if (handled) SetCursor(hand);
    return LRESULT{TRUE};
  });
  backend.MoveMouse(50, 50);
  backend.Pump();
  EXPECT_EQ(backend.Cursor(), win::CursorShape::SizeAll);
  backend.MoveMouse(250, 50);
  backend.Pump();
  EXPECT_EQ(backend.Cursor(), win::CursorShape::Hand);
  EXPECT_EQ(GetCursor(), hand);
  POINT p;
  SetCursorPos(30, 40);
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(backend.LastWarp().y, 40);
  // Moves the pointer on the backend's side, past SetCursorPos. GetCursorPos must follow it and
  // not repeat the last position the program set.
  backend.SetCursorPosition(7, 8);
  GetCursorPos(&p);
  EXPECT_EQ(p.y, 8);
}

TEST_F(Input, APressThatStartsAMoveMovesTheTopLevelByThePointersMotionUntilRelease) {
  // The caption's press gives its position; a system move sent from a popup's body gives none
  // and starts where the press was.
  using Ask = void (*)(HWND frame, POINT screen);
  // Both ways start a move of the frame. The first passes the press in screen coordinates; the
  // second sends SC_MOVE with HTCAPTION in its low bits (0xF012) and a zero lParam, which must not
  // be taken for a press at (0,0).
  const std::pair<const char*, Ask> asks[] = {
      {"caption press", [](HWND f, POINT p) { SendMessageW(f, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(p.x, p.y)); }},
      {"system move without a position", [](HWND f, POINT) { SendMessageW(f, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0); }},
  };
  struct Case {
    const char* name;
    POINT press;
    std::vector<POINT> path;  // the pointer's motion; the release is at its end
  } cases[] = {
      {"click", {150, 110}, {}},
      {"drag down and right", {150, 110}, {{170, 130}, {200, 160}}},
      {"drag up and left", {480, 390}, {{470, 385}, {430, 365}}},
      {"drag away and back", {300, 200}, {{340, 260}, {300, 200}}},
  };
  for (const auto& [how, ask] : asks) {
    for (const Case& c : cases) {
      HWND frame = Make(nullptr, {100, 100, 500, 400}, kPopup);
      // The child fills the frame and receives the press, so the move is asked for from inside the
      // handler of a press that went to another window than the one being moved.
      Make(frame, {0, 0, 400, 300}, kChild, [ask](HWND h, UINT m, WPARAM, LPARAM lp, bool& handled) {
        handled = m == WM_LBUTTONDOWN;
        if (handled) {
          POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
          // The press arrives in the child's client coordinates, while WM_NCLBUTTONDOWN carries
          // screen coordinates: (50,10) in a child at (100,100) becomes (150,110).
          ClientToScreen(h, &p);
          ask(GetParent(h), p);
        }
        return LRESULT{0};
      });
      const std::string name = std::string(how) + ", " + c.name;
      win::MessageSpy spy;
      backend.MouseDown(c.press.x, c.press.y);
      for (POINT p : c.path) backend.MoveMouse(p.x, p.y);
      const POINT end = c.path.empty() ? c.press : c.path.back();
      backend.MouseUp(end.x, end.y);
      backend.Pump();
      RECT r;
      GetWindowRect(frame, &r);
      // The frame moves by the whole way from press to release. Pressed at (480,390) and released
      // at (430,365), it goes from (100,100) to (50,75); a drag that returns to its start leaves
      // it in place.
      EXPECT_EQ(r.left, 100 + end.x - c.press.x) << name;
      EXPECT_EQ(r.top, 100 + end.y - c.press.y) << name;
      // The backend's native window must have moved as well, not just the rectangle the layer
      // keeps.
      EXPECT_EQ(backend.Native(frame)->rect.left, r.left) << name;
      EXPECT_EQ(backend.Native(frame)->rect.top, r.top) << name;
      EXPECT_EQ(spy.Count(WM_LBUTTONUP), 0) << name;  // consumed by the move
      EXPECT_EQ(GetCapture(), nullptr) << name;
      DestroyWindow(frame);
    }
  }
}

}  // namespace
}  // namespace wintest
