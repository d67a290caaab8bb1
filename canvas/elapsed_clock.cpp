#include "canvas/elapsed_clock.h"

#include "platform/sys/clock.h"

int64_t PerformanceCounterNow() { return sys::PerformanceCounter(); }

float ElapsedMilliseconds(int64_t start) {
  const int64_t ticks = sys::PerformanceCounter() - start;
  const int64_t freq = sys::PerformanceFrequency();
  // Whole microseconds, split so that long intervals do not overflow ticks x 1,000,000.
  const int64_t micros = ticks / freq * 1'000'000 + ticks % freq * 1'000'000 / freq;
  return float(double(micros) / 1000.0);
}
