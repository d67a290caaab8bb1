/*
 * Takes every reading from std::chrono::steady_clock, so changes to the system's calendar time do
 * not disturb them.
 */
#include "platform/sys/clock.h"

#include <chrono>

namespace sys {

using Clock = std::chrono::steady_clock;

uint64_t MonotonicMs() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
}

int64_t PerformanceCounter() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// PerformanceCounter counts nanoseconds, so this must change together with its unit.
int64_t PerformanceFrequency() { return 1'000'000'000; }

uint32_t TickCount() { return static_cast<uint32_t>(MonotonicMs()); }

}  // namespace sys
