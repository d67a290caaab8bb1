/*
 * Keeps the generator's state and the replaceable clock in two atomics, so threads share one
 * sequence without a lock.
 */
#include "platform/sys/crt_random.h"

#include <atomic>
#include <ctime>

namespace sys {

namespace {

std::atomic<uint32_t> g_state{1};  // the runtime's state before any seed
std::atomic<CalendarClock> g_clock{nullptr};

}  // namespace

void CrtSeed(uint32_t seed) { g_state.store(seed); }

int CrtRandom() {
  uint32_t s = g_state.load();
  uint32_t next = 0;
  do {
    // A failed exchange reloads s, so next is recomputed and no step is lost. State 1 gives
    // 2745024, which returns 41.
    next = s * 214013u + 2531011u;
  } while (!g_state.compare_exchange_weak(s, next));
  return static_cast<int>((next >> 16) & 0x7FFFu);
}

int64_t CalendarSeconds() {
  if (CalendarClock clock = g_clock.load()) return clock();
  return static_cast<int64_t>(std::time(nullptr));
}

void SetCalendarClock(CalendarClock clock) { g_clock.store(clock); }

}  // namespace sys
