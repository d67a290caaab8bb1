/*
 * Checks how messages travel: sent or posted, from the window's own thread or from another, and
 * from timers, paints and idle actions. Handlers passed to Make note what arrives, and Pump or a
 * GetMessageW loop on the test's thread delivers what is waiting. Worker threads only send or
 * post; the handlers run on the thread that made the window, so a blocked sender depends on that
 * thread retrieving messages or on its own stop event. Timers follow the backend's virtual clock,
 * which moves only when a test advances it.
 */
#include <atomic>
#include <thread>

#include "platform/sys/event.h"
#include "tests/platform/win/test_window.h"

namespace wintest {
namespace {

using Messaging = WinTest;
// Numbered from WM_USER up, so that handlers can tell them from the system messages a window also
// receives.
constexpr UINT kA = WM_USER + 1, kB = WM_USER + 2, kC = WM_USER + 3;

TEST_F(Messaging, SendRunsAtOnceWhilePostsWaitInOrder) {
  std::vector<UINT> seen;
  HWND w = Make(nullptr, {0, 0, 100, 100}, kPopup, [&](HWND, UINT m, WPARAM, LPARAM, bool& handled) {
    if (m >= WM_USER) seen.push_back(m);
    handled = m >= WM_USER;
    return m == kC ? 42 : 0;
  });
  ASSERT_TRUE(PostMessageW(w, kA, 0, 0));
  ASSERT_TRUE(PostMessageW(w, kB, 0, 0));
  // The sent message overtakes the two already posted and brings back the handler's 42, while the
  // posts stay queued until Pump.
  EXPECT_EQ(SendMessageW(w, kC, 0, 0), 42);
  EXPECT_EQ(seen, (std::vector<UINT>{kC}));
  backend.Pump();
  EXPECT_EQ(seen, (std::vector<UINT>{kC, kA, kB}));
}

TEST_F(Messaging, NestedSendsReturnThroughEachLevel) {
  // Declared before a because a's handler holds a reference to it; it gets its window only
  // afterwards, before the first send.
  HWND b = nullptr;
  HWND a = Make(nullptr, {0, 0, 10, 10}, kPopup, [&](HWND, UINT m, WPARAM wp, LPARAM, bool& handled) {
    handled = m == kA || m == kC;
    if (m == kA) return SendMessageW(b, kB, wp + 1, 0) * 10;  // re-enters a below
    if (m == kC) return static_cast<LRESULT>(wp + 100);
    return LRESULT{0};
  });
  b = Make(nullptr, {0, 0, 10, 10}, kPopup, [&](HWND, UINT m, WPARAM wp, LPARAM, bool& handled) {
    handled = m == kB;
    return m == kB ? SendMessageW(a, kC, wp + 1, 0) : 0;
  });
  // The 1 goes to b as 2 and back to a as 3. There it yields 103, which b returns unchanged and
  // the outer call in a multiplies by 10 to 1030.
  EXPECT_EQ(SendMessageW(a, kA, 1, 0), 1030);
}

TEST_F(Messaging, PostsToADestroyedWindowAreDroppedAndHandlesNeverReturn) {
  int delivered = 0;
  auto count = [&](HWND, UINT m, WPARAM, LPARAM, bool& handled) {
    handled = m == kA;
    if (handled) ++delivered;
    return LRESULT{0};
  };
  HWND w = Make(nullptr, {0, 0, 10, 10}, kPopup, count);
  ASSERT_TRUE(PostMessageW(w, kA, 0, 0));
  DestroyWindow(w);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_FALSE(PostMessageW(w, kA, 0, 0));
  EXPECT_EQ(SendMessageW(w, kA, 0, 0), 0);
  // The new window shares the counting handler, so a post still queued for the old handle would
  // show up in delivered if it reached this window by mistake.
  HWND again = Make(nullptr, {0, 0, 10, 10}, kPopup, count);
  EXPECT_NE(again, w);
  backend.Pump();
  EXPECT_EQ(delivered, 0);
}

TEST_F(Messaging, RetrievalOrderIsPostedThenPaintThenTimer) {
  std::vector<UINT> order;
  HWND w = Make(nullptr, {0, 0, 10, 10}, kPopup, [&](HWND h, UINT m, WPARAM, LPARAM, bool& handled) {
    handled = false;
    if (m == WM_PAINT || m == WM_TIMER || m == kA) order.push_back(m);
    if (m == WM_TIMER) KillTimer(h, 7);
    return LRESULT{0};
  });
  // Uses up what creating the window left to deliver, so that order holds only the three messages
  // set up below.
  backend.Pump();
  order.clear();
  // The three are made ready in the reverse of the expected order: the timer falls due first and
  // the post comes last. The result must follow from priority and not from age.
  SetTimer(w, 7, 10, nullptr);
  backend.AdvanceClock(10);
  InvalidateRect(w, nullptr, FALSE);
  PostMessageW(w, kA, 0, 0);
  backend.Pump();
  EXPECT_EQ(order, (std::vector<UINT>{kA, WM_PAINT, WM_TIMER}));
}

TEST_F(Messaging, TimersFireOnTheVirtualClockAndCoalesce) {
  int ticks = 0;
  HWND w = Make(nullptr, {0, 0, 10, 10}, kPopup, [&](HWND, UINT m, WPARAM wp, LPARAM, bool& handled) {
    handled = m == WM_TIMER && wp == 2;
    if (handled) ++ticks;
    return LRESULT{0};
  });
  // The tick is due at exactly 15 ms: nothing at 14, one at 15. Later, 45 ms run in steps of 15
  // give three ticks, from 2 to 5, because messages are retrieved between the steps.
  SetTimer(w, 2, 15, nullptr);
  backend.AdvanceClock(14);
  backend.Pump();
  EXPECT_EQ(ticks, 0);
  backend.AdvanceClock(1);
  backend.Pump();
  EXPECT_EQ(ticks, 1);
  backend.AdvanceClock(150);  // ten periods missed: one message
  backend.Pump();
  EXPECT_EQ(ticks, 2);
  backend.RunFor(45, 15);
  EXPECT_EQ(ticks, 5);
  SetTimer(w, 2, 15, nullptr);  // restarts the period
  backend.AdvanceClock(14);
  backend.Pump();
  EXPECT_EQ(ticks, 5);
  EXPECT_TRUE(KillTimer(w, 2));
  backend.AdvanceClock(100);
  backend.Pump();
  EXPECT_EQ(ticks, 5);
  // KillTimer returns true only while the timer exists, so the second call reports that there was
  // nothing left to stop.
  EXPECT_FALSE(KillTimer(w, 2));
}

TEST_F(Messaging, CrossThreadSendBlocksUntilTheWindowThreadHandlesIt) {
  std::thread::id handledOn;
  HWND w = Make(nullptr, {0, 0, 10, 10}, kPopup, [&](HWND, UINT m, WPARAM wp, LPARAM, bool& handled) {
    handled = m == kA;
    if (handled) handledOn = std::this_thread::get_id();
    return static_cast<LRESULT>(wp * 2);
  });
  std::atomic<LRESULT> result{-1};
  std::thread worker([&] { result = SendMessageW(w, kA, 21, 0); });
  // The worker stays blocked until this thread retrieves messages.
  MSG m;
  while (result == -1) {
    // Retrieving messages is what lets the waiting send run; nothing is dispatched here. The loop
    // ends once the worker has stored the answer, 21 * 2 = 42, in place of -1.
    PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE);
    std::this_thread::yield();
  }
  worker.join();
  EXPECT_EQ(result, 42);
  EXPECT_EQ(handledOn, std::this_thread::get_id());
}

TEST_F(Messaging, CrossThreadSendGivesUpWhenTheSendersStopEventIsSet) {
  int handled = 0;
  HWND w = Make(nullptr, {0, 0, 10, 10}, kPopup, [&](HWND, UINT m, WPARAM, LPARAM, bool& h) {
    h = m == kA;
    if (h) ++handled;
    return LRESULT{7};
  });
  sys::Event stop(true, false);
  std::atomic<bool> done{false};
  std::atomic<LRESULT> result{-1};
  std::thread worker([&] {
    sys::SetCurrentThreadStopEvent(&stop);
    result = SendMessageW(w, kA, 0, 0);
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(done);
  stop.Set();  // this thread never pumped: the send must end on its own
  worker.join();
  // An abandoned send returns 0, which differs both from the handler's 7 and from the initial -1.
  EXPECT_EQ(result, 0);
  backend.Pump();
  EXPECT_EQ(handled, 0);  // abandoned, never delivered later
}

// A sender that hands something over with the message must know whether a window took it.
TEST_F(Messaging, SendersLearnWhetherTheMessageReachedTheWindow) {
  sys::Event stop(true, false);
  HWND w = Make(nullptr, {0, 0, 10, 10}, kPopup, [&](HWND, UINT m, WPARAM wp, LPARAM, bool& handled) {
    handled = m == kA;
    if (handled && wp == 1) stop.Set();  // the owner asks the sender to stop meanwhile
    return LRESULT{42};
  });
  struct Case {
    const char* name;
    WPARAM stopWhileHandled;
    bool stopFirst;
    LRESULT result;
    bool delivered;
  } cases[] = {
      {"handled", 0, false, 42, true},
      {"stop asked while the window handles it", 1, false, 42, true},
      {"stopped before the window thread took it up", 0, true, 0, false},
  };
  for (const auto& c : cases) {
    // Handling the second case sets the event, and it would stop the next sender early if it
    // stayed set.
    stop.Reset();
    if (c.stopFirst) stop.Set();
    std::atomic<bool> done{false};
    LRESULT result = -1;
    // Starts as the opposite of what is expected, so the check fails if the worker never stores an
    // answer.
    bool delivered = !c.delivered;
    std::thread worker([&] {
      sys::SetCurrentThreadStopEvent(&stop);
      result = SendMessageW(w, kA, c.stopWhileHandled, 0);
      // Asked right after the send, as it speaks of the last one. The result alone would not do,
      // because a handler may also return 0.
      delivered = win::LastSendDelivered();
      done = true;
    });
    while (!done && !c.stopFirst) {  // a stopped sender must return without any pumping
      backend.Pump();
      std::this_thread::yield();
    }
    worker.join();
    backend.Pump();
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(delivered, c.delivered) << c.name;
  }

  // The same on one thread, also when the handler sends on to a window that is gone.
  HWND gone = Make(nullptr, {0, 0, 10, 10}, kPopup);
  DestroyWindow(gone);
  // The inner send to the destroyed window fails while the outer one is being handled. That
  // failure must not show in the report on the outer send, which did reach the relay.
  HWND relay = Make(nullptr, {0, 0, 10, 10}, kPopup, [&](HWND, UINT m, WPARAM, LPARAM, bool& handled) {
    handled = m == kB;
    if (handled) SendMessageW(gone, kB, 0, 0);
    return LRESULT{1};
  });
  EXPECT_EQ(SendMessageW(relay, kB, 0, 0), 1);
  EXPECT_TRUE(win::LastSendDelivered());
  EXPECT_EQ(SendMessageW(gone, kB, 0, 0), 0);
  EXPECT_FALSE(win::LastSendDelivered());
}

TEST_F(Messaging, CrossThreadPostsWakeABlockedLoop) {
  std::vector<WPARAM> got;
  HWND w = Make(nullptr, {0, 0, 10, 10}, kPopup, [&](HWND, UINT m, WPARAM wp, LPARAM, bool& handled) {
    handled = m == kA;
    if (handled) {
      got.push_back(wp);
      // The third post ends the loop from inside the handler. The quit code 5 then comes back in
      // the wParam of the message that makes GetMessageW return zero.
      if (wp == 3) PostQuitMessage(5);
    }
    return LRESULT{0};
  });
  std::thread worker([&] {
    for (WPARAM i = 1; i <= 3; ++i) PostMessageW(w, kA, i, 0);
  });
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0)) DispatchMessageW(&m);
  worker.join();
  EXPECT_EQ(m.wParam, 5u);
  EXPECT_EQ(got, (std::vector<WPARAM>{1, 2, 3}));
}

TEST_F(Messaging, IdleActionsDriveAModalLoop) {
  HWND w = Make(nullptr, {0, 0, 10, 10}, kPopup);
  // The first action gives the idle loop a message to handle and the second ends it. The count of
  // one shows that an action is not repeated each time the loop falls idle.
  backend.WhenIdle([&] { PostMessageW(w, kB, 0, 0); });
  backend.WhenIdle([] { PostQuitMessage(0); });
  win::MessageSpy spy(w);
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0)) DispatchMessageW(&m);
  EXPECT_EQ(spy.Count(kB), 1);
}

}  // namespace
}  // namespace wintest
