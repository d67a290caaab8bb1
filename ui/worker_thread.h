#pragma once

#include <cstdint>
#include <thread>

#include "platform/sys/event.h"

class CWnd;

// The record a worker thread reaches its owner through. Owners embed it right behind their holder,
// so it lives exactly as long as the owner; subclasses add what a thread needs.
class ThreadData {
 public:
  virtual ~ThreadData() = default;

  CWnd* owner = nullptr;  // the window that owns the thread, set once that window exists
};

// Outcome of a stop.
enum class WorkerStopResult {
  kNotRunning,  // there was no thread; nothing was touched
  kStopped,     // the thread returned within the bound and was joined
  kStoppedLate  // the thread overran the bound (a fault in the thread procedure); joined all the same
};

// Owns one worker thread and its stop event. A thread procedure receives the holder's address
// (as the holder type the owner started it through), must include `stop` in every wait and
// return once it is set. Stopping never kills a thread: it sets `stop` and joins. While the
// thread runs, `stop` is also its current-thread stop event, so a blocking cross-thread send from
// it gives up as soon as a stop is asked for.
class WorkerThread {
 public:
  using ThreadProc = uint32_t (*)(void* holder);

  // Time a thread gets to return after its stop event is set before the stop counts as a fault.
  static constexpr int kStopWaits = 200;
  static constexpr uint32_t kStopWaitMs = 10;

  // Called on the stopping thread when a thread overruns the bound, before the join. For tests
  // and diagnostics; none by default.
  using OverrunHandler = void (*)(WorkerThread& holder);
  static void SetOverrunHandler(OverrunHandler handler);

  WorkerThread();
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // The start sequence: stop any previous thread, ownsData := false, data := the owner's record,
  // reset stop, start `proc` with this holder's address. A thread that cannot be created leaves
  // the holder idle, unreported.
  void Start(ThreadProc proc, ThreadData* threadData);

  // Sets stop and joins the thread; deletes data afterwards when ownsData. Stop stays set.
  WorkerStopResult Stop();
  // The same with another bound (waits of waitMs each) before the stop counts as late.
  WorkerStopResult Stop(int waits, uint32_t waitMs);

  bool IsRunning() const { return thread_.joinable(); }

  sys::Event stop{true, false};
  ThreadData* data = nullptr;
  bool ownsData = false;

 protected:
  // The start sequence with `param` (the most derived holder) as the procedure's argument;
  // `setFirst`, when given, is set after stop is reset and before the thread exists.
  void StartSequence(ThreadProc proc, ThreadData* threadData, void* param, sys::Event* setFirst);

 private:
  void DeleteOwnedData();

  std::thread thread_;
  sys::Event finished_{true, false};
};

// The two-event form: `work` is a second manual-reset event the thread waits on together with
// stop; its meaning belongs to the owner. Stop neither sets nor resets it.
class WorkerThreadEx : public WorkerThread {
 public:
  WorkerThreadEx() = default;
  ~WorkerThreadEx();

  // As WorkerThread::Start; when runAtOnce, `work` is set before the thread starts so that its
  // first pass runs without waiting. The procedure receives a WorkerThreadEx*.
  void Start(ThreadProc proc, ThreadData* threadData, bool runAtOnce);

  sys::Event work{true, false};
};
