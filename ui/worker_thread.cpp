#include "ui/worker_thread.h"

#include <atomic>
#include <system_error>

namespace {

std::atomic<WorkerThread::OverrunHandler> g_overrunHandler{nullptr};

}  // namespace

void WorkerThread::SetOverrunHandler(OverrunHandler handler) { g_overrunHandler.store(handler); }

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() {
  Stop();
  DeleteOwnedData();  // Stop does so only for a thread that was running
}

void WorkerThread::DeleteOwnedData() {
  if (ownsData && data != nullptr) {
    delete data;
    data = nullptr;
  }
}

void WorkerThread::Start(ThreadProc proc, ThreadData* threadData) {
  StartSequence(proc, threadData, static_cast<void*>(this), nullptr);
}

void WorkerThread::StartSequence(ThreadProc proc, ThreadData* threadData, void* param,
                                 sys::Event* setFirst) {
  Stop();
  ownsData = false;
  data = threadData;
  stop.Reset();
  if (setFirst != nullptr) setFirst->Set();
  finished_.Reset();
  try {
    thread_ = std::thread([this, proc, param] {
      sys::SetCurrentThreadStopEvent(&stop);
      proc(param);
      sys::SetCurrentThreadStopEvent(nullptr);
      finished_.Set();
    });
  } catch (const std::system_error&) {
    // Left idle, unreported: a later Stop does nothing.
  }
}

WorkerStopResult WorkerThread::Stop() { return Stop(kStopWaits, kStopWaitMs); }

WorkerStopResult WorkerThread::Stop(int waits, uint32_t waitMs) {
  if (!thread_.joinable()) return WorkerStopResult::kNotRunning;
  stop.Set();
  bool inTime = false;
  for (int i = 0; i < waits && !inTime; ++i) inTime = finished_.Wait(waitMs);
  if (!inTime) {
    if (OverrunHandler handler = g_overrunHandler.load()) handler(*this);
  }
  // Never killed: a thread past the bound may hold its owner's locks and objects, so it is
  // joined all the same.
  thread_.join();
  DeleteOwnedData();
  return inTime ? WorkerStopResult::kStopped : WorkerStopResult::kStoppedLate;
}

WorkerThreadEx::~WorkerThreadEx() {
  // Join before `work` goes away: the thread may still be waiting on it.
  Stop();
}

void WorkerThreadEx::Start(ThreadProc proc, ThreadData* threadData, bool runAtOnce) {
  StartSequence(proc, threadData, static_cast<void*>(this), runAtOnce ? &work : nullptr);
}
