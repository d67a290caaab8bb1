/*
 * Holds the value rules that elements share: reading the range, testing, setting and smoothing a
 * value, and turning a mouse position into one. The range is fetched from the parent layer through
 * GetRange on each use, so a changed layer takes effect at once.
 */
#include "model/member.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "draw/angle_math.h"
#include "model/layer.h"

namespace GGauge {

GMember::GMember() {
  typeId = kTypeGMember;
  kind = kKindMember;
}

GMember::GMember(const GMember& other)
    : GDataSystem(other), parent(nullptr), smoothing(other.smoothing), value(other.value), mode(other.mode) {}

GMember& GMember::operator=(const GMember& other) {
  if (this != &other) {
    GDataSystem::operator=(other);
    smoothing = other.smoothing;
    value = other.value;
    mode = other.mode;
  }
  return *this;
}

void GMember::Serialize(ByteStream& stream) {
  GDataSystem::Serialize(stream);
  stream.Serialize(smoothing);
  stream.Serialize(value);
  stream.Serialize(mode);
}

// Ordering both ends turns minimum 100 with span -100 into 0 to 100. AngleValueFromPoint relies on
// this, as std::clamp is undefined when the lower bound exceeds the upper.
void GMember::GetRange(double* min, double* max, double* v) {
  double lo = 0, hi = 0;
  if (parent) {
    lo = std::min(parent->minimum, parent->minimum + parent->span);
    hi = std::max(parent->minimum, parent->minimum + parent->span);
  }
  if (min) *min = lo;
  if (max) *max = hi;
  if (v) *v = value;
}

int GMember::SetInteractive(int flag) {
  mode = flag ? 1 : 5;
  return mode;
}

int GMember::InRange(double x, double* nearest) {
  double min = 0, max = 0, v = 0;
  GetRange(&min, &max, &v);
  if (min <= x && x <= max) return 1;
  if (nearest) *nearest = x < min ? min : max;
  return 0;
}

int GMember::SetIfChanged(double x) {
  if (x == GetValue()) return 0;
  SetValue(x);
  return 1;
}

// With range 0 to 100 and smoothing 90 the step is 10, so going from 20 toward 50 sets 30. A
// distance shorter than the step is covered whole, so the value lands exactly on the target.
int GMember::StepToward(double target, double* applied) {
  double min = 0, max = 0, v = 0;
  GetRange(&min, &max, &v);
  if (target == v) return 0;
  if (smoothing != 0) {
    // A smoothing outside 0-100 would give a negative step that walks away from the target.
    const double s = std::clamp(smoothing, 0.0, 100.0);
    double p = 100 - s;
    // A step of exactly zero would count as no limit below and jump straight to the target.
    if (p == 0) p = 1e-7;
    const double step = p * std::fabs(max - min) / 100;
    // A zero range gives no step at all: the target is applied whole rather than never reached.
    if (step > 0 && std::fabs(target - v) >= step) target = target > v ? v + step : v - step;
  }
  SetValue(target);
  if (applied) *applied = target;
  return 1;
}

int GMember::AngleValueFromPoint(double* out, int snap, int x, int y) {
  GGroupLayer* layer = parent;
  if (!layer) return 0;
  Gdiplus::RectF r;
  layer->GetLayoutRect(&r);
  const double cx = r.X + r.Width / 2.0;
  const double cy = r.Y + r.Height / 2.0;
  const double a = Draw3::PointToAngle(cx, cy, x, y);
  double min = 0, max = 0, v = 0;
  GetRange(&min, &max, &v);
  double result = snap ? Draw3::AngleToStopValue(layer->divisions, a, layer->startAngle, layer->sweepAngle,
                                                 layer->minimum, layer->span)
                       : Draw3::AngleToSweepValue(a, layer->startAngle, layer->startAngle + layer->sweepAngle,
                                                  layer->minimum, layer->minimum + layer->span);
  result = std::clamp(result, min, max);
  // Compared after clamping, so dragging beyond the end of the range reports no change once the
  // value sits there.
  if (result == v) return 0;
  if (out) *out = result;
  return 1;
}

// The limits and NaN are tested before the cast, because converting such a double to int is
// undefined. So 3e9 gives 2147483647, and -2.7 gives -2.
int ValueToState(double x) {
  if (std::isnan(x)) return 0;
  if (x >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (x <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(x);
}

}  // namespace GGauge
