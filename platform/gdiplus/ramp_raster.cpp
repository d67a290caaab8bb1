#include "platform/gdiplus/ramp_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdiplus/cairo_util.h"

namespace Gdiplus::detail {
namespace {

// 2048 entries keep the colour within a quarter level of the exact ramp even on a steep blend.
constexpr std::int64_t kEntries = RampTable::kEntries;
constexpr int kFractionBits = RampTable::kFractionBits;
// Farther along the ramp than this the fixed-point positions would overflow.
constexpr double kMaxPosition = 1e9;

// A colour level, rounded; clamped as an integer so that the loops stay vectorisable.
int Level(float v) {
  int i = int(v + 0.5f);
  i = i < 0 ? 0 : i;
  return i > 255 ? 255 : i;
}

// Looks w pixels up from position f on, in steps of step. Positions wrap around the table, whose
// size is a power of two that divides 2^(32 - kFractionBits). Unrolled: the lookups do not depend
// on each other.
void Lookup(const std::uint32_t* table, std::uint32_t mask, std::uint32_t f, std::uint32_t step, std::uint32_t* out,
            int w) {
  int i = 0;
  for (; i + 4 <= w; i += 4, f += 4 * step) {
    out[i] = table[(f >> kFractionBits) & mask];
    out[i + 1] = table[((f + step) >> kFractionBits) & mask];
    out[i + 2] = table[((f + 2 * step) >> kFractionBits) & mask];
    out[i + 3] = table[((f + 3 * step) >> kFractionBits) & mask];
  }
  for (; i < w; ++i, f += step) out[i] = table[(f >> kFractionBits) & mask];
}

// The first of the pixels 0 .. w whose position f + i * step has reached v, for a rising step.
int FirstReaching(std::int64_t f, std::int64_t step, std::int64_t v, int w) {
  if (f >= v) return 0;
  if (step <= 0) return w;
  return int(std::min<std::int64_t>(w, (v - f + step - 1) / step));
}

}  // namespace

// Entry k holds the colour at (k + 0.5) / kEntries along the ramp. Built segment by segment in
// plain loops the compiler vectorises: it is made anew for every fill.
RampTable::RampTable(const std::vector<RampStop>& stops, RampExtend extend)
    : stops_(stops), entries_(kEntries, 0), extend_(extend), opaque_(true) {
  for (const RampStop& s : stops) opaque_ = opaque_ && s.color.GetA() == 255;
  std::int64_t k = 0;
  for (size_t s = 0; s + 1 < stops.size() && k < kEntries; ++s) {
    const RampStop& a = stops[s];
    const RampStop& b = stops[s + 1];
    // The entries whose positions fall before b; the last segment takes the rest.
    std::int64_t end = kEntries;
    if (s + 2 < stops.size()) {
      end = std::clamp<std::int64_t>(std::int64_t(std::ceil(b.position * kEntries - 0.5)), k, kEntries);
    }
    const double span = b.position - a.position;
    const float scale = span > 0 ? float(1.0 / (span * kEntries)) : 0.0f;
    const float offset = span > 0 ? float((0.5 - a.position * kEntries) / (span * kEntries)) : 1.0f;
    const float a0 = a.color.GetA(), r0 = a.color.GetR(), g0 = a.color.GetG(), b0 = a.color.GetB();
    const float da = b.color.GetA() - a0, dr = b.color.GetR() - r0, dg = b.color.GetG() - g0, db = b.color.GetB() - b0;
    std::uint32_t* out = entries_.data();
    for (int i = int(k); i < int(end); ++i) {
      const float f = float(i) * scale + offset;  // 0..1 within the segment, give or take rounding
      const int alpha = Level(a0 + da * f);
      const float pre = float(alpha) * (1.0f / 255.0f);
      out[i] = (std::uint32_t(alpha) << 24) | (std::uint32_t(Level((r0 + dr * f) * pre)) << 16) |
               (std::uint32_t(Level((g0 + dg * f) * pre)) << 8) | std::uint32_t(Level((b0 + db * f) * pre));
    }
    k = end;
  }
  if (extend_ == RampExtend::Reflect) {
    entries_.insert(entries_.end(), entries_.rbegin(), entries_.rend());  // there and back
  } else if (extend_ == RampExtend::Pad) {
    // Then half a ramp of the end colour and, reached from below zero, half of the start colour.
    entries_.resize(2 * kEntries, entries_[kEntries - 1]);
    std::fill(entries_.begin() + kEntries + kEntries / 2, entries_.end(), entries_[0]);
  }
}

std::shared_ptr<const RampTable> RampTable::For(const std::vector<RampStop>& stops, RampExtend extend) {
  thread_local std::shared_ptr<const RampTable> last;
  auto same = [&](const RampStop& a, const RampStop& b) {
    return a.position == b.position && a.color.GetValue() == b.color.GetValue();
  };
  if (!last || last->extend_ != extend || !std::equal(stops.begin(), stops.end(), last->stops_.begin(), last->stops_.end(), same)) {
    last = std::make_shared<const RampTable>(stops, extend);
  }
  return last;
}

void RampTable::Row(std::int64_t f, std::int64_t step, std::uint32_t* out, int w) const {
  const std::uint32_t* table = entries_.data();
  const std::uint32_t mask = std::uint32_t(entries_.size() - 1);
  if (extend_ != RampExtend::Pad) {
    Lookup(table, mask, std::uint32_t(f), std::uint32_t(step), out, w);
    return;
  }
  // Within half a ramp of either end, the padded table looks the end colours up itself.
  const std::int64_t last = f + std::int64_t(w - 1) * step;
  if (std::min(f, last) > -kUnit / 2 && std::max(f, last) < kUnit + kUnit / 2) {
    Lookup(table, mask, std::uint32_t(f), std::uint32_t(step), out, w);
    return;
  }
  const std::uint32_t before = table[0], after = table[kEntries - 1];
  if (step == 0) {
    std::fill(out, out + w, f < 0 ? before : (f >= kUnit ? after : table[f >> kFractionBits]));
    return;
  }
  // Pixels [0, a) lie before the ramp's near end, [b, w) past its far end.
  const bool rising = step > 0;
  const int a = rising ? FirstReaching(f, step, 0, w) : FirstReaching(-f, -step, 1 - kUnit, w);
  const int b = std::max(a, rising ? FirstReaching(f, step, kUnit, w) : FirstReaching(-f, -step, 1, w));
  std::fill(out, out + a, rising ? before : after);
  Lookup(table, mask, std::uint32_t(f + a * step), std::uint32_t(step), out + a, b - a);
  std::fill(out + b, out + w, rising ? after : before);
}

cairo_surface_t* RasterizeRamp(const std::vector<RampStop>& stops, RampExtend extend, const RampPlane& plane, int x0,
                               int y0, int w, int h) {
  if (stops.size() < 2 || w <= 0 || h <= 0) return nullptr;
  auto at = [&](double x, double y) { return plane.tx * x + plane.ty * y + plane.t0; };
  const double x1 = double(x0) + w - 1, y1 = double(y0) + h - 1;
  for (double t : {at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)}) {
    if (!(std::fabs(t) < kMaxPosition)) return nullptr;
  }
  const std::shared_ptr<const RampTable> shared = RampTable::For(stops, extend);
  const RampTable& table = *shared;
  // Every pixel is written below, so with an opaque ramp the image is opaque throughout.
  cairo_surface_t* s = NewUnclearedImageSurface(w, h, CAIRO_FORMAT_ARGB32);
  if (!s) return nullptr;
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const std::int64_t step = RampTable::Fixed(plane.tx);
  for (int y = 0; y < h; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(data + size_t(y) * size_t(stride));
    if (y > 0 && plane.ty == 0) {  // every row the same
      std::memcpy(out, data, size_t(w) * 4);
      continue;
    }
    table.Row(RampTable::Fixed(at(x0, double(y0) + y)), step, out, w);
  }
  cairo_surface_mark_dirty(s);
  if (table.Opaque()) MarkOpaque(s);
  return s;
}

}  // namespace Gdiplus::detail
