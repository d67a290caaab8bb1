/*
 * Checks how WorkerThread and WorkerThreadEx start, stop and restart a thread, and who deletes the
 * record handed to it. A test starts one of the small procedures with a Flags record; the
 * procedure reaches it through the holder's data pointer and reports back by events and atomics.
 * Where an outcome depends on how far the thread has got, the test waits for such an event first.
 * A record that the holder does not own has to outlive the thread.
 */
#include "ui/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using sys::Event;

struct Flags : ThreadData {
  explicit Flags(bool* deleted = nullptr) : deleted(deleted) {}
  ~Flags() override {
    if (deleted != nullptr) *deleted = true;
  }
  bool* deleted;
  // Starts as true so that a check for false passes only if the thread really sampled its stop
  // event.
  std::atomic<bool> stopSetAtEntry{true};
  std::atomic<Event*> stopEventOfThread{nullptr};
  Event entered{true, false};
  // Made with other flags than entered and release: one test waits on it twice, and the second
  // wait must not be satisfied by the first pass.
  Event passDone{false, false};
  Event release{true, false};
  std::atomic<int> passes{0};
};

Flags& FlagsOf(void* holder) { return *static_cast<Flags*>(static_cast<WorkerThread*>(holder)->data); }

uint32_t ReturnAtOnce(void* holder) {
  Flags& f = FlagsOf(holder);
  f.stopSetAtEntry = static_cast<WorkerThread*>(holder)->stop.IsSet();
  f.stopEventOfThread = sys::CurrentThreadStopEvent();
  // Set after both samples are stored, so a test that has waited for entered can read them.
  f.entered.Set();
  return 0;
}

// The render loop's shape: wait for stop or work, one pass per work signal.
uint32_t WorkLoop(void* param) {
  auto* holder = static_cast<WorkerThreadEx*>(param);
  Flags& f = *static_cast<Flags*>(holder->data);
  Event* events[] = {&holder->stop, &holder->work};
  for (;;) {
    const int r = sys::WaitAny(events, sys::kInfinite);
    if (r == 0) return 0;
    // Cleared before the pass counts, so a Set that arrives during the pass leads to another one.
    holder->work.Reset();
    f.passes.fetch_add(1);
    f.passDone.Set();
  }
}

uint32_t WaitOnlyForStop(void* holder) {
  static_cast<WorkerThread*>(holder)->stop.Wait();
  return 0;
}

// A procedure that ignores its stop event until released from outside.
uint32_t IgnoreStop(void* holder) {
  Flags& f = FlagsOf(holder);
  f.entered.Set();
  f.release.Wait();
  return 0;
}

// What a cross-thread send does while the receiver never answers: wait for the reply or for the
// calling thread's stop event.
uint32_t BlockedInSend(void* holder) {
  Flags& f = FlagsOf(holder);
  Event reply(false, false);
  Event* events[] = {&reply, sys::CurrentThreadStopEvent()};
  f.entered.Set();
  // Without a stop event passes stays 0 and the test's final check fails; entered is already set,
  // so the test does not hang.
  if (events[1] == nullptr) return 1;
  const int r = sys::WaitAny(events, sys::kInfinite);
  f.passes = r;  // 1: gave up because of the stop
  return 0;
}

TEST(WorkerThread, StopWithoutThreadDoesNothing) {
  WorkerThread holder;
  EXPECT_EQ(holder.Stop(), WorkerStopResult::kNotRunning);
  EXPECT_FALSE(holder.stop.IsSet());
  EXPECT_FALSE(holder.IsRunning());
}

TEST(WorkerThread, PromptThreadJoinsAtOnceAndStopStaysSignalled) {
  Flags flags;
  WorkerThread holder;
  holder.Start(&ReturnAtOnce, &flags);
  EXPECT_EQ(holder.data, &flags);
  ASSERT_TRUE(flags.entered.Wait());
  EXPECT_EQ(holder.Stop(), WorkerStopResult::kStopped);
  EXPECT_FALSE(holder.IsRunning());
  EXPECT_TRUE(holder.stop.IsSet());
  EXPECT_EQ(holder.Stop(), WorkerStopResult::kNotRunning);  // a second stop is a no-op
  // ReturnAtOnce sampled the event before Stop was called, so it must have been clear at entry
  // although it is set now.
  EXPECT_FALSE(flags.stopSetAtEntry);
  EXPECT_EQ(flags.stopEventOfThread.load(), &holder.stop);
}

TEST(WorkerThread, RestartDoesNotSeeTheStaleStopRequest) {
  Flags first, second;
  WorkerThread holder;
  holder.Start(&ReturnAtOnce, &first);
  ASSERT_TRUE(first.entered.Wait());
  holder.Stop();
  ASSERT_TRUE(holder.stop.IsSet());
  // Start has to clear the stop event left set by the first run before the new thread samples it.
  holder.Start(&ReturnAtOnce, &second);
  ASSERT_TRUE(second.entered.Wait());
  EXPECT_FALSE(second.stopSetAtEntry);
  EXPECT_EQ(holder.data, &second);
  EXPECT_EQ(holder.Stop(), WorkerStopResult::kStopped);
}

TEST(WorkerThread, WorkerBlockedInItsWaitJoinsOnceStopped) {
  Flags flags;
  WorkerThreadEx holder;
  holder.Start(&WorkLoop, &flags, /*runAtOnce=*/true);
  ASSERT_TRUE(flags.passDone.Wait());  // the first pass ran without anyone setting work
  holder.work.Set();
  ASSERT_TRUE(flags.passDone.Wait());
  // Now blocked on (stop, work) with no time-out.
  EXPECT_EQ(holder.Stop(), WorkerStopResult::kStopped);
  // One pass from runAtOnce and one from work.Set() make 2; the stop itself must not cause a
  // third.
  EXPECT_EQ(flags.passes.load(), 2);
}

TEST(WorkerThread, StopLeavesTheWorkEventAlone) {
  Flags flags;
  WorkerThreadEx holder;
  holder.Start(&WaitOnlyForStop, &flags, /*runAtOnce=*/false);
  EXPECT_FALSE(holder.work.IsSet());
  // WaitOnlyForStop never resets work, so if the event is clear after Stop, the holder did it.
  holder.work.Set();
  EXPECT_EQ(holder.Stop(), WorkerStopResult::kStopped);
  EXPECT_TRUE(holder.work.IsSet());
}

TEST(WorkerThread, RecordIsDeletedOnlyWhenOwned) {
  bool deleted = false;
  {
    Flags embedded(&deleted);
    {
      WorkerThread holder;
      holder.Start(&ReturnAtOnce, &embedded);
      holder.Stop();
      EXPECT_EQ(holder.data, &embedded);
    }
    EXPECT_FALSE(deleted);  // neither Stop nor destruction touched the embedded record
  }
  // The embedded record's own destructor has just set this to true at the end of its scope.
  deleted = false;
  WorkerThread holder;
  auto* owned = new Flags(&deleted);
  holder.Start(&ReturnAtOnce, owned);
  EXPECT_FALSE(holder.ownsData);  // the start sequence clears it
  // Has to follow Start, which clears the flag. From here Stop deletes the record, so owned must
  // not be used after it.
  holder.ownsData = true;
  ASSERT_TRUE(owned->entered.Wait());
  holder.Stop();
  EXPECT_TRUE(deleted);
  EXPECT_EQ(holder.data, nullptr);
}

TEST(WorkerThread, DestructionJoinsARunningThread) {
  Flags flags;
  {
    WorkerThreadEx holder;
    holder.Start(&WorkLoop, &flags, /*runAtOnce=*/false);
  }
  // Work was never signalled, so 0 passes shows that the destructor's stop alone ended the loop.
  EXPECT_EQ(flags.passes.load(), 0);
}

// The overrun handler captures nothing and reaches the test through these globals. The pointer
// leads into that test's local Flags and is good only while the test runs.
Event* g_release = nullptr;
int g_overruns = 0;

TEST(WorkerThread, OverrunIsReportedButTheThreadIsStillJoined) {
  Flags flags;
  g_release = &flags.release;
  g_overruns = 0;
  WorkerThread::SetOverrunHandler([](WorkerThread&) {
    ++g_overruns;
    g_release->Set();  // only now may the thread return
  });
  WorkerThread holder;
  holder.Start(&IgnoreStop, &flags);
  ASSERT_TRUE(flags.entered.Wait());
  EXPECT_EQ(holder.Stop(1, 0), WorkerStopResult::kStoppedLate);
  // The handler belongs to the class, not to one holder, so it would stay in force for later
  // tests.
  WorkerThread::SetOverrunHandler(nullptr);
  EXPECT_EQ(g_overruns, 1);
  EXPECT_FALSE(holder.IsRunning());

  // Idle afterwards and can be started again.
  Flags again;
  holder.Start(&ReturnAtOnce, &again);
  ASSERT_TRUE(again.entered.Wait());
  EXPECT_EQ(holder.Stop(), WorkerStopResult::kStopped);
}

TEST(WorkerThread, ThreadBlockedInACrossThreadWaitGivesUpOnStop) {
  Flags flags;
  WorkerThread holder;
  holder.Start(&BlockedInSend, &flags);
  ASSERT_TRUE(flags.entered.Wait());
  EXPECT_EQ(holder.Stop(), WorkerStopResult::kStopped);
  EXPECT_EQ(flags.passes.load(), 1);
}

}  // namespace
