#include "platform/sys/event.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace sys {
namespace {

// One lock for every event: a wait-any must see the states of all its events at one instant,
// and events are few and briefly held, so a finer scheme would buy nothing.
std::mutex& EventsMutex() {
  static std::mutex m;
  return m;
}

thread_local Event* t_stopEvent = nullptr;

}  // namespace

struct Event::Waiter {
  std::condition_variable cv;
};

Event::Event(bool manualReset, bool initiallySet) : manualReset_(manualReset), set_(initiallySet) {}

Event::~Event() = default;

void Event::Set() {
  std::lock_guard lock(EventsMutex());
  set_ = true;
  // Wake every waiter; for an auto-reset event the first to run takes it, the others re-check
  // and sleep again.
  for (Waiter* w : waiters_) w->cv.notify_one();
}

void Event::Reset() {
  std::lock_guard lock(EventsMutex());
  set_ = false;
}

bool Event::Wait(uint32_t timeoutMs) {
  Event* self = this;
  return WaitAny(std::span<Event* const>(&self, 1), timeoutMs) == 0;
}

bool Event::IsSet() const {
  std::lock_guard lock(EventsMutex());
  return set_;
}

int WaitAny(std::span<Event* const> events, uint32_t timeoutMs) {
  using Clock = std::chrono::steady_clock;
  std::optional<Clock::time_point> deadline;
  if (timeoutMs != kInfinite) deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);

  std::unique_lock lock(EventsMutex());
  auto takeSignalled = [&]() -> int {
    for (size_t i = 0; i < events.size(); ++i) {
      Event* e = events[i];
      if (e != nullptr && e->set_) {
        if (!e->manualReset_) e->set_ = false;
        return static_cast<int>(i);
      }
    }
    return kWaitTimeout;
  };

  int index = takeSignalled();
  if (index != kWaitTimeout || timeoutMs == 0) return index;
  // Nothing could ever wake us.
  if (std::all_of(events.begin(), events.end(), [](Event* e) { return e == nullptr; })) return kWaitTimeout;

  Event::Waiter waiter;
  for (Event* e : events) {
    if (e != nullptr) e->waiters_.push_back(&waiter);
  }
  for (;;) {
    // The state is checked under the same lock that Set takes, so no wake-up is lost.
    if (deadline) {
      if (waiter.cv.wait_until(lock, *deadline) == std::cv_status::timeout) {
        index = takeSignalled();
        break;
      }
    } else {
      waiter.cv.wait(lock);
    }
    index = takeSignalled();
    if (index != kWaitTimeout) break;
  }
  for (Event* e : events) {
    if (e == nullptr) continue;
    auto& ws = e->waiters_;
    auto it = std::find(ws.begin(), ws.end(), &waiter);
    if (it != ws.end()) ws.erase(it);
  }
  return index;
}

void SetCurrentThreadStopEvent(Event* e) { t_stopEvent = e; }

Event* CurrentThreadStopEvent() { return t_stopEvent; }

}  // namespace sys
