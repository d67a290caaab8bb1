/*
 * Produces the next simulated value on each call: walks step towards random targets, while
 * counters and state cycles wait out a hold and then advance.
 */
#include "live/value_generators.h"

#include <cmath>
#include <cstdint>

#include "platform/sys/crt_random.h"

void ReseedFromClock() {
  sys::CrtSeed(static_cast<uint32_t>(sys::CalendarSeconds()));
  sys::CrtSeed(static_cast<uint32_t>(sys::CrtRandom()));
}

namespace {

// Truncation towards zero held to the int range; NaN gives 0.
int TruncateToInt(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  if (x <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(x);
}

}  // namespace

CRandom::CRandom() {
  ReseedFromClock();
  PickTarget();
}

void CRandom::SetRange(double lo, double hi) {
  min = lo;
  max = hi;
  target = 0;
  ReseedFromClock();
  PickTarget();
}

// With min 0, max 100 and r = 61, n is 100 and the odd r is doubled: 122 % 100 gives target 22.
void CRandom::PickTarget() {
  value = target;
  const int64_t r = sys::CrtRandom();
  // 64-bit so that a span near the int limits cannot overflow.
  int64_t n = int64_t(TruncateToInt(max)) - int64_t(TruncateToInt(min));
  if (n < 1) n = 100;
  const int64_t t = ((r % n) * (1 + (r & 1))) % n;
  target = min + double(t);
  up = target > value ? 1 : 0;
}

double CRandom::Next() {
  if (up) {
    value += step;
    // PickTarget sets value back to the target just passed, so 21.75 + 0.75 towards 22 returns 22,
    // not 22.5.
    if (value > target) PickTarget();
  } else {
    value -= step;
    if (value < target) PickTarget();
  }
  return value;
}

double CRandomCounter::Advance(bool up) {
  // A new value is returned by the call that makes it and by the next hold calls.
  if (counter < hold) {
    ++counter;
    return value;
  }
  double v = up ? value + step : value - step;
  if (up && v > max) v = min;
  if (!up && v < min) v = max;
  counter = 0;
  value = v;
  return v;
}

double CRandomState::Next() {
  if (counter < hold) {
    ++counter;
  } else {
    ++current;
    if (current > last) current = first;
    counter = 0;
  }
  return double(current);
}
