#include "platform/sys/event.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace {

using sys::Event;
using sys::WaitAny;

int WaitOn(std::initializer_list<Event*> events, uint32_t timeoutMs) {
  std::vector<Event*> v(events);
  return WaitAny(v, timeoutMs);
}

TEST(Event, AutoResetIsConsumedByOneWaitManualStaysSet) {
  Event autoEvent(false, true);
  EXPECT_TRUE(autoEvent.Wait(0));
  EXPECT_FALSE(autoEvent.IsSet());
  EXPECT_FALSE(autoEvent.Wait(0));

  Event manual(true, true);
  EXPECT_TRUE(manual.Wait(0));
  EXPECT_TRUE(manual.Wait(0));
  EXPECT_TRUE(manual.IsSet());
  manual.Reset();
  EXPECT_FALSE(manual.Wait(0));
}

TEST(Event, WaitTimesOutWhenNothingIsSet) {
  Event a(true), b(false);
  EXPECT_EQ(WaitOn({&a, &b}, 0), sys::kWaitTimeout);
  EXPECT_EQ(WaitOn({&a, &b}, 5), sys::kWaitTimeout);
  EXPECT_FALSE(a.Wait(5));
  // Nothing to wait for never blocks, even without a time-out.
  EXPECT_EQ(WaitAny({}, sys::kInfinite), sys::kWaitTimeout);
  EXPECT_EQ(WaitOn({nullptr}, sys::kInfinite), sys::kWaitTimeout);
}

TEST(Event, WaitAnyReturnsLowestSignalledIndexAndConsumesOnlyThatOne) {
  struct Case {
    std::array<bool, 3> set;
    int expected;
  };
  const Case cases[] = {
      {{true, true, true}, 0},
      {{false, true, true}, 1},
      {{false, false, true}, 2},
      {{true, false, true}, 0},
  };
  for (const Case& c : cases) {
    Event e0(false, c.set[0]), e1(false, c.set[1]), e2(false, c.set[2]);
    EXPECT_EQ(WaitOn({&e0, &e1, &e2}, sys::kInfinite), c.expected);
    // The winner is consumed; the others keep their state.
    Event* all[] = {&e0, &e1, &e2};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(all[i]->IsSet(), c.set[i] && i != c.expected) << i;
  }
}

TEST(Event, StopHasPriorityOverWorkWhenBothAreSet) {
  // A render loop's shape: (stop, work) both manual-reset; stop must win every time.
  Event stop(true, true), work(true, true);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(WaitOn({&stop, &work}, sys::kInfinite), 0);
}

TEST(Event, SetFromAnotherThreadWakesABlockedWaitAny) {
  Event a(false), b(false);
  std::thread setter([&] { b.Set(); });
  EXPECT_EQ(WaitOn({&a, &b}, sys::kInfinite), 1);
  setter.join();
  EXPECT_FALSE(b.IsSet());
}

TEST(Event, AutoResetReleasesExactlyOneWaiterPerSet) {
  // Several threads wait on one shared auto-reset event (together with a private one each);
  // every Set lets exactly one through and no Set is lost.
  constexpr int kThreads = 4;
  constexpr int kRounds = 500;
  Event shared(false);
  Event quit(true);
  std::atomic<int> taken{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      Event own(false);
      for (;;) {
        const int r = WaitOn({&quit, &shared, &own}, sys::kInfinite);
        if (r == 0) return;
        ASSERT_EQ(r, 1);
        taken.fetch_add(1);
      }
    });
  }
  for (int i = 0; i < kRounds; ++i) {
    shared.Set();
    // Wait until a waiter has taken it before setting again, so no Set coalesces.
    while (shared.IsSet()) std::this_thread::yield();
  }
  while (taken.load() < kRounds) std::this_thread::yield();
  quit.Set();
  for (auto& t : threads) t.join();
  EXPECT_EQ(taken.load(), kRounds);
}

TEST(Event, PingPongBetweenThreadsLosesNoWakeUp) {
  // Each side sets the other's auto-reset event and waits for its own; one lost wake-up would
  // hang the exchange.
  constexpr int kRounds = 2000;
  Event ping(false), pong(false), never(true);
  std::thread peer([&] {
    for (int i = 0; i < kRounds; ++i) {
      ASSERT_EQ(WaitOn({&never, &ping}, sys::kInfinite), 1);
      pong.Set();
    }
  });
  for (int i = 0; i < kRounds; ++i) {
    ping.Set();
    ASSERT_TRUE(pong.Wait());
  }
  peer.join();
}

TEST(Event, ManualResetReleasesEveryWaiter) {
  Event gate(true);
  constexpr int kThreads = 5;
  std::atomic<int> through{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      if (gate.Wait()) through.fetch_add(1);
    });
  }
  gate.Set();
  for (auto& t : threads) t.join();
  EXPECT_EQ(through.load(), kThreads);
  EXPECT_TRUE(gate.IsSet());
}

TEST(Event, CurrentThreadStopEventIsPerThread) {
  Event stop(true);
  sys::SetCurrentThreadStopEvent(&stop);
  Event* seenElsewhere = &stop;
  std::thread other([&] { seenElsewhere = sys::CurrentThreadStopEvent(); });
  other.join();
  EXPECT_EQ(sys::CurrentThreadStopEvent(), &stop);
  EXPECT_EQ(seenElsewhere, nullptr);
  sys::SetCurrentThreadStopEvent(nullptr);
  EXPECT_EQ(sys::CurrentThreadStopEvent(), nullptr);
}

}  // namespace
