#pragma once

#include <cstdint>

namespace sys {

// Milliseconds on a monotonic clock with an arbitrary origin.
uint64_t MonotonicMs();
// A high-resolution monotonic counter and its ticks per second.
int64_t PerformanceCounter();
int64_t PerformanceFrequency();
// MonotonicMs truncated to 32 bits: wraps after about 49.7 days, like the platform's tick count.
uint32_t TickCount();

}  // namespace sys
