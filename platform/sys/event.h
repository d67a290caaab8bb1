#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sys {

inline constexpr uint32_t kInfinite = 0xFFFFFFFFu;
inline constexpr int kWaitTimeout = -1;

// An event in the Win32 sense: auto-reset unless manualReset. An auto-reset event releases one
// waiter per Set and is cleared by the waiter it releases; a manual-reset event stays set until
// Reset. Events may be shared by any number of threads and waited on together with WaitAny.
class Event {
 public:
  explicit Event(bool manualReset = false, bool initiallySet = false);
  ~Event();
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Set();
  void Reset();
  // True when signalled within the time-out (an auto-reset event is consumed).
  bool Wait(uint32_t timeoutMs = kInfinite);
  bool IsSet() const;

 private:
  friend int WaitAny(std::span<Event* const> events, uint32_t timeoutMs);
  struct Waiter;

  const bool manualReset_;
  bool set_;
  std::vector<Waiter*> waiters_;  // threads blocked in WaitAny on this event
};

// Waits until one of the events is set. Returns the lowest signalled index (consuming that event
// when it is auto-reset), or kWaitTimeout. A time-out of 0 only polls. Null entries are skipped;
// with no event at all the call returns kWaitTimeout at once.
int WaitAny(std::span<Event* const> events, uint32_t timeoutMs);

// The calling thread's stop event: set by whoever owns the thread to ask it to end. Blocking
// calls that may wait on another thread (a cross-thread send) give up once it is set.
void SetCurrentThreadStopEvent(Event* e);
Event* CurrentThreadStopEvent();

}  // namespace sys
