/*
 * Checks the random generator's sequence, repeatability and range, and the replaceable calendar
 * clock. Seed and clock outlast a call, so each test sets what it relies on.
 */
#include "platform/sys/crt_random.h"

#include <gtest/gtest.h>

namespace {

TEST(CrtRandom, FollowsTheRuntimesSequenceFromASeed) {
  // The platform runtime's first numbers after srand(1) and srand(12345).
  sys::CrtSeed(1);
  EXPECT_EQ(sys::CrtRandom(), 41);
  EXPECT_EQ(sys::CrtRandom(), 18467);
  EXPECT_EQ(sys::CrtRandom(), 6334);
  sys::CrtSeed(12345);
  const int first = sys::CrtRandom();
  sys::CrtSeed(12345);
  EXPECT_EQ(sys::CrtRandom(), first);
}

TEST(CrtRandom, StaysWithinTheRuntimesRange) {
  sys::CrtSeed(0xFFFFFFFFu);
  for (int i = 0; i < 100000; ++i) {
    const int r = sys::CrtRandom();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, sys::kCrtRandMax);
  }
}

int64_t FixedClock() { return 1450456200; }

TEST(CrtRandom, CalendarClockCanBeReplacedAndRestored) {
  sys::SetCalendarClock(&FixedClock);
  EXPECT_EQ(sys::CalendarSeconds(), 1450456200);
  // Null brings the default clock back; the check below holds because the present lies after the
  // fixed instant.
  sys::SetCalendarClock(nullptr);
  EXPECT_GT(sys::CalendarSeconds(), 1450456200);
}

}  // namespace
