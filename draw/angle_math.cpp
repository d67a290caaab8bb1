#include "draw/angle_math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Draw3 {

namespace {

constexpr double kPi = 3.1415927;
// Up to this many turns the window is reached by whole-turn steps, which keeps the exact results
// of stepping; beyond it one remainder does the work so that huge values cannot stall.
constexpr double kStepTurns = 64;

// x moved by whole turns into [lo, lo + 360).
double IntoWindow(double x, double lo) {
  const double hi = lo + 360;
  if (!std::isfinite(x) || !std::isfinite(lo) || hi == lo) return std::isfinite(lo) ? lo : 0;
  if (std::fabs(x - lo) > kStepTurns * 360) {
    x = lo + std::fmod(x - lo, 360.0);
  }
  for (int guard = 0; guard < 2 * kStepTurns + 4 && x < lo; ++guard) x += 360;
  for (int guard = 0; guard < 2 * kStepTurns + 4 && x >= hi; ++guard) x -= 360;
  return (x >= lo && x < hi) ? x : lo;
}

struct Interval {
  double lo, hi;
};

}  // namespace

float MapValueClamped(double value, double vFrom, double vTo, double p0, double p1) {
  double h = p0 + (p1 - p0) * (value - vFrom) / (vTo - vFrom);
  if (std::isnan(h)) return static_cast<float>(p0);
  const double low = std::min(p0, p1);
  const double high = std::max(p0, p1);
  if (h < low) h = low;
  if (h > high) h = high;
  return static_cast<float>(h);
}

double PointToAngle(double cx, double cy, double px, double py) {
  const double dx = px - cx;
  const double dy = py - cy;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (!(d > 0) || !std::isfinite(d)) return 0;
  double a = std::acos(std::clamp(dy / d, -1.0, 1.0)) * (360 * 0.5 / kPi);
  if (px > cx) a = 360 - a;
  if (!(a < 360) || !(a >= 0)) a = 0;
  return a;
}

double AngleToSweepValue(double angle, double start, double end, double vFrom, double vTo) {
  if (std::fabs(end - start) > 360) end = end > start ? start + 360 : start - 360;
  if (end == start || !std::isfinite(end - start)) return vFrom;
  const double lo = start + (end - start) / 2 - 180;
  angle = IntoWindow(angle, lo);
  return vFrom + (vTo - vFrom) * (angle - start) / (end - start);
}

double AngleToStopValue(int n, double angle, double start, double sweep, double vmin, double vspan) {
  if (n < 2) return vmin;
  const double a = NormalizeAngle360(angle);
  sweep = std::clamp(sweep, -360.0, 360.0);
  bool reversed = false;
  if (sweep < 0) {
    reversed = true;
    start += sweep;
    sweep = -sweep;
  }
  const double s0 = NormalizeAngle360(start);
  const double half = sweep / (n - 1) / 2;
  const double rest = (360 - sweep) / 2;

  int chosen = 0;
  bool found = false;
  for (int i = 0; i < n && !found; ++i) {
    const double p = NormalizeAngle360(s0 + 2 * half * i);
    const double e1 = i == 0 ? rest : half;
    const double e2 = i == n - 1 ? rest : half;
    Interval parts[4];
    int count = 0;
    if (p - e1 < 0) {
      parts[count++] = {0, p};
      parts[count++] = {NormalizeAngle360(p - e1), 360};
    } else {
      parts[count++] = {p - e1, p};
    }
    if (p + e2 > 360) {
      parts[count++] = {p, 360};
      parts[count++] = {0, NormalizeAngle360(p + e2)};
    } else {
      parts[count++] = {p, p + e2};
    }
    for (int j = 0; j < count; ++j) {
      if (parts[j].lo <= a && a < parts[j].hi) {
        chosen = i;
        found = true;
        break;
      }
    }
  }
  if (reversed) chosen = n - 1 - chosen;
  return vmin + chosen * vspan / (n - 1);
}

double NormalizeAngleFrom(double x, double start) { return IntoWindow(x, start); }

double NormalizeAngle360(double x) {
  if (x >= 0 && x < 360) return x;
  if (!std::isfinite(x)) return 0;
  double r;
  if (std::fabs(x) < 2147483647.0) {
    // Whole part and fraction apart, as the integer form of this rule has always computed it.
    const int64_t k = static_cast<int64_t>(std::floor(x));
    r = static_cast<double>(k % 360) + (x - static_cast<double>(k));
  } else {
    r = std::fmod(x, 360.0);
  }
  if (r < 0) r += 360;
  // A value a rounding step below 0 lands on 360 itself, which is the same angle as 0.
  if (r >= 360) r = 0;
  return r;
}

}  // namespace Draw3
