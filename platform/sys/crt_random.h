#pragma once
// The process-wide pseudo-random generator that the simulated values use, with the platform's C
// runtime arithmetic (a linear congruential generator giving 0..32767), and the calendar clock it
// is seeded from. Tests seed the generator and replace the clock.
#include <cstdint>

namespace sys {

inline constexpr int kCrtRandMax = 32767;

// Restarts the sequence from seed (like srand).
void CrtSeed(uint32_t seed);
// The next number of the sequence, 0 to kCrtRandMax (like rand). Safe from any thread.
int CrtRandom();

// Seconds since the epoch from the calendar clock (like time(nullptr)).
int64_t CalendarSeconds();
// Replaces the calendar clock; null restores the system's.
using CalendarClock = int64_t (*)();
void SetCalendarClock(CalendarClock clock);

}  // namespace sys
