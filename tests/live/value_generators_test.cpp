/*
 * Checks the simulated value sources: a random walk towards drawn targets, counters that hold and
 * wrap, and a state cycler. The fixture replaces the calendar clock with a settable one, because
 * the walk takes its seed from the time. With the seed known, the tests replay the same random
 * draws and work out the expected target themselves.
 */
#include "live/value_generators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "platform/sys/crt_random.h"

namespace {

// The fixture does not reset this time, so a change made by one test carries over to later ones in
// the same process.
int64_t g_now = 1450456200;
int64_t TestClock() { return g_now; }

// Every generator test runs on a fixed calendar clock.
class Generators : public ::testing::Test {
 protected:
  void SetUp() override { sys::SetCalendarClock(&TestClock); }
  void TearDown() override { sys::SetCalendarClock(nullptr); }
};

// The number PickTarget draws right after a reseed at the clock's time.
int FirstDrawAfterReseed() {
  // Repeats the two-step seeding: the clock seeds the generator, its first draw becomes the new
  // seed, and the next draw is the one that picks the target.
  sys::CrtSeed(uint32_t(g_now));
  sys::CrtSeed(uint32_t(sys::CrtRandom()));
  return sys::CrtRandom();
}

TEST_F(Generators, WalkLandsExactlyOnItsTargetThenTurns) {
  for (int64_t when : {int64_t(1450456200), int64_t(1450456201), int64_t(1450456333)}) {
    g_now = when;
    CRandom walk;
    walk.SetRange(0, 100);
    const int r = FirstDrawAfterReseed();
    // An odd draw has its remainder doubled and folded back into the range: 175 gives 75, then
    // 150, then 50. An even draw such as 140 simply gives 40.
    const double t = double(((r % 100) * (1 + (r & 1))) % 100);
    EXPECT_EQ(walk.value, 0);
    ASSERT_EQ(walk.target, t);
    if (t == 0) continue;
    const int calls = int(2 * t);
    // The walk moves by 0.5, which is exact in binary, so plain equality holds. A target of 10
    // takes 20 calls: 0.5 to 9.5, then 10.
    for (int i = 1; i < calls; ++i) ASSERT_EQ(walk.Next(), 0.5 * i);
    EXPECT_EQ(walk.Next(), t);  // call 2t arrives
    EXPECT_EQ(walk.Next(), t);  // call 2t + 1 overshoots, lands on t, picks the next target
    EXPECT_EQ(walk.value, t);
    EXPECT_EQ(walk.up, walk.target > t ? 1 : 0);
  }
}

TEST_F(Generators, TargetsAreWholeOffsetsFromMinWithinTheIntegerSpan) {
  struct Case {
    double min, max;
    double highest;  // min + n - 1
    bool evenOffsets;  // an even span folds every draw onto an even offset
  } cases[] = {
      {0.2, 0.8, 99.2, true},  // integer span 0: n = 100
      {-10, 10, 9, true},
      {0, 100, 99, true},
      {0, 7, 6, false},
      {5, 5, 104, true},
  };
  // With n the integer span, offsets run from 0 to n - 1, so the range 0 to 7 ends at 6. For even
  // n both even remainders and doubled odd ones stay even, so the odd offset n - 1 is never
  // reached and only the odd span checks its top.
  for (const Case& c : cases) {
    CRandom walk;
    walk.SetRange(c.min, c.max);
    std::set<long> offsets;
    for (int i = 0; i < 4000; ++i) {
      walk.target = 0;
      walk.PickTarget();
      const double offset = walk.target - c.min;
      ASSERT_NEAR(offset, std::round(offset), 1e-9) << c.min;
      ASSERT_GE(offset, -1e-9) << c.min;
      ASSERT_LE(walk.target, c.highest + 1e-9) << c.min;
      offsets.insert(std::lround(offset));
    }
    EXPECT_EQ(*offsets.begin(), 0) << c.min;
    bool allEven = true;
    for (long o : offsets) allEven = allEven && o % 2 == 0;
    EXPECT_EQ(allEven, c.evenOffsets) << c.min;
    if (!c.evenOffsets) {
      EXPECT_NEAR(double(*offsets.rbegin()) + c.min, c.highest, 1e-9);
    }
  }
}

TEST_F(Generators, OddDrawsDoubleTheirOffset) {
  CRandom walk;
  walk.min = 0;
  walk.max = 20;
  for (uint32_t seed = 0; seed < 50; ++seed) {
    sys::CrtSeed(seed);
    const int r = sys::CrtRandom();
    sys::CrtSeed(seed);
    walk.target = 0;
    walk.PickTarget();
    const int expected = (r & 1) ? (2 * (r % 20)) % 20 : r % 20;
    ASSERT_EQ(walk.target, expected) << seed;
  }
}

TEST_F(Generators, GeneratorsBuiltInTheSameSecondShareTheirSeedSequence) {
  CRandom a;
  a.SetRange(0, 1000);
  CRandom b;
  b.SetRange(0, 1000);
  EXPECT_EQ(a.target, b.target);
  g_now += 1;
  CRandom c;
  c.SetRange(0, 1000);
  EXPECT_NE(a.target, c.target);  // these two seconds do lead to different targets
}

TEST_F(Generators, CountersHoldThenStepAndWrap) {
  CRandomAcc up;
  up.min = 0;
  up.max = 9.9;
  up.step = 0.1;
  up.hold = 3;
  up.value = 9.9;
  EXPECT_EQ(up.Next(), 9.9);
  EXPECT_EQ(up.Next(), 9.9);
  EXPECT_EQ(up.Next(), 9.9);
  // Three held calls have passed, so this one steps to 10.0, exceeds the maximum of 9.9 and wraps
  // to the minimum.
  EXPECT_EQ(up.Next(), 0);
  EXPECT_EQ(up.Next(), 0);

  CRandomSubtracter down;
  down.min = 0;
  down.max = 50;
  down.step = 1;
  down.hold = 1;
  down.value = 1;
  EXPECT_EQ(down.Next(), 1);
  EXPECT_EQ(down.Next(), 0);
  EXPECT_EQ(down.Next(), 0);
  EXPECT_EQ(down.Next(), 50);  // below min wraps to max
}

TEST_F(Generators, StateCyclerChangesEveryHoldPlusOneCalls) {
  CRandomState lamp;
  lamp.first = 0;
  lamp.last = 1;
  lamp.current = 0;
  lamp.hold = 20;
  std::vector<double> values;
  for (int i = 0; i < 63; ++i) values.push_back(lamp.Next());
  for (int i = 0; i < 63; ++i) {
    // Calls 21, 42 and 63 change the state.
    const int changes = (i + 1) / 21;
    ASSERT_EQ(values[i], changes % 2) << i;
  }
  CRandomState three;
  three.first = 1;
  three.last = 3;
  three.current = 3;
  three.hold = 0;
  EXPECT_EQ(three.Next(), 1);
  EXPECT_EQ(three.Next(), 2);
  EXPECT_EQ(three.Next(), 3);
  EXPECT_EQ(three.Next(), 1);
}

TEST_F(Generators, DegenerateRangesNeverHang) {
  CRandom walk;
  walk.SetRange(NAN, 1e300);
  // There is nothing to compare here; the loop passes by coming to an end.
  for (int i = 0; i < 1000; ++i) walk.Next();
  CRandomBase none;
  EXPECT_EQ(none.Next(), 0);
}

}  // namespace
