#include "platform/gdiplus/fan_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>

#include "platform/gdiplus/cairo_util.h"
#include "platform/gdiplus/ramp_raster.h"

namespace Gdiplus::detail {
namespace {

// A weight that is linear over the plane: w(x, y) = kx * x + ky * y + k0.
struct Linear {
  double kx, ky, k0;
  double At(double x, double y) const { return kx * x + ky * y + k0; }
};

// The weight of p, which is 1 at p and 0 along the line through q and r.
Linear WeightOf(double px, double py, double qx, double qy, double rx, double ry) {
  // cross(r - q, x - q) / cross(r - q, p - q)
  const double ex = rx - qx, ey = ry - qy;
  const double den = ex * (py - qy) - ey * (px - qx);
  return {-ey / den, ex / den, (ey * qx - ex * qy) / den};
}

// The x limit that w(x, y) >= -slack puts on row y, as a line in y: a lower limit when the weight
// grows with x, an upper one when it falls, none (or every x, or no x) when it does not change.
struct Limit {
  int side;  // +1 lower, -1 upper, 0 fixed
  double at0, perY;
  Limit(const Linear& w, double slack)
      : side(w.kx > 0 ? 1 : (w.kx < 0 ? -1 : 0)),
        at0(side ? -(w.k0 + slack) / w.kx : w.k0 + slack),
        perY(side ? -w.ky / w.kx : w.ky) {}
  void Narrow(double y, double* lo, double* hi) const {
    const double v = at0 + perY * y;
    if (side > 0) *lo = std::max(*lo, v);
    else if (side < 0) *hi = std::min(*hi, v);
    else if (v < 0) *hi = -1e300;
  }
};

int Floor(double v) { const int i = int(v); return i - (v < i); }
int Ceil(double v) { const int i = int(v); return i + (v > i); }

struct Channels {
  double a, r, g, b;
};

Channels Of(Color c) { return {double(c.GetA()), double(c.GetR()), double(c.GetG()), double(c.GetB())}; }

// Priority of what a pixel holds: nothing, a margin colour, a colour from inside a triangle.
enum : std::uint8_t { kEmpty = 0, kMargin = 1, kInside = 2 };

// The image holds premultiplied colours.
std::uint32_t Premultiplied(double a, double r, double g, double b) {
  a = std::min(std::max(a, 0.0), 255.0);
  const double pre = a * (1.0 / 255.0);
  auto level = [](double v) { return std::uint32_t(std::min(std::max(v, 0.0), 255.0) + 0.5); };
  return (level(a) << 24) | (level(r * pre) << 16) | (level(g * pre) << 8) | level(b * pre);
}

// A colour level from 0 to 255, rounded. Clamped as an integer: float clamps would keep the loop
// below from being vectorised.
int Level(float v) {
  int i = int(v + 0.5f);
  i = i < 0 ? 0 : i;
  return i > 255 ? 255 : i;
}

// The pixels from..to of row py inside one triangle, where every channel is linear over the plane.
// A plain loop over floats, which the compiler vectorises. Premultiplied by the rounded alpha, so
// that reading the pixel back unpremultiplied gives the colour itself.
void FillRun(const Linear& la, const Linear& lr, const Linear& lg, const Linear& lb, int from, int to, int py,
             std::uint32_t* row, std::uint8_t* heldRow) {
  if (from > to) return;
  const float a0 = float(la.At(from, py)), r0 = float(lr.At(from, py)), g0 = float(lg.At(from, py)),
              b0 = float(lb.At(from, py));
  const float da = float(la.kx), dr = float(lr.kx), dg = float(lg.kx), db = float(lb.kx);
  std::uint32_t* out = row + from;
  const int n = to - from + 1;
  for (int i = 0; i < n; ++i) {
    const float k = float(i);
    const int a = Level(a0 + da * k);
    const float pre = float(a) * (1.0f / 255.0f);
    out[i] = (std::uint32_t(a) << 24) | (std::uint32_t(Level((r0 + dr * k) * pre)) << 16) |
             (std::uint32_t(Level((g0 + dg * k) * pre)) << 8) | std::uint32_t(Level((b0 + db * k) * pre));
  }
  std::fill(heldRow + from, heldRow + to + 1, std::uint8_t(kInside));
}

// True when the triangles turn once round the centre, all the same way: their wedges from the
// centre then cover the plane exactly once, and no pixel is claimed by two of them.
bool TilesOnce(double cx, double cy, const std::vector<FanTriangle>& fan) {
  double turn = 0;
  int sign = 0;
  for (const FanTriangle& t : fan) {
    const double ux = t.ax - cx, uy = t.ay - cy, vx = t.bx - cx, vy = t.by - cy;
    const double cross = ux * vy - uy * vx, dot = ux * vx + uy * vy;
    const double seg = std::hypot(t.bx - t.ax, t.by - t.ay);
    if (!(std::fabs(cross) > 1e-12 * std::max(1.0, seg * seg))) return false;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
    turn += std::atan2(cross, dot);
  }
  return std::fabs(std::fabs(turn) - 2 * M_PI) < 1e-6;
}

// A limit on x from row to row in 32.32 fixed point: integer steps instead of a conversion from
// floating point on every row of every wedge.
struct Stepped {
  std::int64_t at, per;
};
constexpr double kFixedOne = 4294967296.0;
constexpr std::int64_t kNoLimit = std::int64_t(1) << 62;

// The limits of one wedge as Stepped lines from row rowFrom on, lower ones first; false when a
// limit does not suit (level with the rows, or too steep or far out for the fixed point).
bool StepLimits(const Limit* const (&limits)[3], int rowFrom, int rowTo, Stepped (&lower)[2], Stepped (&upper)[2]) {
  // Rays are widened by a hundred-thousandth of a pixel, far more than the fixed point drifts over
  // the rows, so that a pixel on a shared ray still belongs to both neighbours.
  constexpr double kRaySlack = 1e-5;
  constexpr double kFar = 1 << 28;
  lower[0] = lower[1] = {-kNoLimit, 0};
  upper[0] = upper[1] = {kNoLimit, 0};
  int lowers = 0, uppers = 0;
  for (int i = 0; i < 3; ++i) {
    const Limit& l = *limits[i];
    if (l.side == 0) return false;
    const double first = l.at0 + l.perY * rowFrom, last = l.at0 + l.perY * rowTo;
    if (!(std::fabs(first) < kFar && std::fabs(last) < kFar)) return false;
    const double slack = i < 2 ? kRaySlack : 0;
    const Stepped s{std::llround((first + (l.side > 0 ? -slack : slack)) * kFixedOne), std::llround(l.perY * kFixedOne)};
    // The weights sum to one, so two limits of one side at most.
    if (l.side > 0) lower[lowers++] = s;
    else upper[uppers++] = s;
  }
  return true;
}

// One surround colour and wedges that tile: the colour is the ramp at 1 - wc in each wedge, and a
// pixel just beyond the boundary reads past the ramp's end, which is the boundary's own colour.
// So each wedge, out to one pixel beyond its boundary segment, is one run per row, with no
// bookkeeping of which pixel holds what.
void RasterizeTilingRamp(double cx, double cy, const RampTable& ramp, const std::vector<FanTriangle>& fan, int x0,
                         int y0, int w, int h, unsigned char* data, int stride, FanRows rows) {
  constexpr double kEdge = 1e-9;  // shared rays belong to both neighbours, which agree on them
  const std::int64_t first = std::int64_t(x0) << 32, last = std::int64_t(x0 + w - 1) << 32;
  for (const FanTriangle& t : fan) {
    const double area2 = (t.ax - cx) * (t.by - cy) - (t.ay - cy) * (t.bx - cx);
    const double seg = std::hypot(t.bx - t.ax, t.by - t.ay);
    const Linear wc = WeightOf(cx, cy, t.ax, t.ay, t.bx, t.by);
    const Linear wa = WeightOf(t.ax, t.ay, t.bx, t.by, cx, cy);
    const Linear wb = WeightOf(t.bx, t.by, cx, cy, t.ax, t.ay);
    const Limit limitA(wa, kEdge), limitB(wb, kEdge), limitC(wc, seg / std::fabs(area2));
    const std::int64_t step = RampTable::Fixed(-wc.kx);
    const double top = std::min({cy, t.ay, t.by}) - 1, bottom = std::max({cy, t.ay, t.by}) + 1;
    const int rowFrom = std::max(y0, int(std::ceil(top))), rowTo = std::min(y0 + h - 1, int(std::floor(bottom)));
    if (rowFrom > rowTo) continue;
    Stepped lower[2], upper[2];
    if (rows == FanRows::Stepped && StepLimits({&limitA, &limitB, &limitC}, rowFrom, rowTo, lower, upper)) {
      // The ramp's place at x = 0, stepped from row to row like the limits.
      std::int64_t at = RampTable::Fixed(1 - wc.At(0, rowFrom));
      const std::int64_t perRow = RampTable::Fixed(-wc.ky);
      for (int py = rowFrom; py <= rowTo; ++py) {
        const std::int64_t lo = std::max({first, lower[0].at, lower[1].at});
        const std::int64_t hi = std::min({last, upper[0].at, upper[1].at});
        const std::int64_t here = at;
        lower[0].at += lower[0].per;
        lower[1].at += lower[1].per;
        upper[0].at += upper[0].per;
        upper[1].at += upper[1].per;
        at += perRow;
        const int from = int((lo + 0xFFFFFFFF) >> 32), to = int(hi >> 32);
        if (from > to) continue;
        auto* row = reinterpret_cast<std::uint32_t*>(data + size_t(py - y0) * size_t(stride)) - x0;
        ramp.Row(here + from * step, step, row + from, to - from + 1);
      }
      continue;
    }
    for (int py = rowFrom; py <= rowTo; ++py) {
      double lo = x0, hi = x0 + w - 1;
      limitA.Narrow(py, &lo, &hi);
      limitB.Narrow(py, &lo, &hi);
      limitC.Narrow(py, &lo, &hi);
      if (!(lo <= hi)) continue;
      const int from = Ceil(lo), to = Floor(hi);
      if (from > to) continue;
      auto* row = reinterpret_cast<std::uint32_t*>(data + size_t(py - y0) * size_t(stride)) - x0;
      ramp.Row(RampTable::Fixed(1 - wc.At(from, py)), step, row + from, to - from + 1);
    }
  }
}

}  // namespace

cairo_surface_t* RasterizeFan(double cx, double cy, Color centre, const std::vector<FanTriangle>& fan, int x0, int y0,
                              int w, int h, FanRows rows) {
  // With one colour all round, the colours are a ramp from the centre out, looked up in a table.
  std::shared_ptr<const RampTable> ramp;
  if (!fan.empty() && std::all_of(fan.begin(), fan.end(), [&](const FanTriangle& t) {
        return t.a.GetValue() == fan[0].a.GetValue() && t.b.GetValue() == fan[0].a.GetValue();
      })) {
    ramp = RampTable::For({{0, centre}, {1, fan[0].a}}, RampExtend::Pad);
  }
  const bool tiling = ramp && TilesOnce(cx, cy, fan);
  cairo_surface_t* s = NewUnclearedImageSurface(w, h, CAIRO_FORMAT_ARGB32);
  if (!s) return nullptr;
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  // Every pixel a fill or a clip by the boundary reads lies within the margin, which the tiling
  // wedges write. With an opaque ramp the rest is opaque black, not transparent, so that the
  // image is opaque throughout.
  const bool opaque = tiling && ramp->Opaque();
  if (opaque) {
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));  // wmemset: a word fill as quick as memset
    std::wmemset(reinterpret_cast<wchar_t*>(data), wchar_t(0xFF000000u), size_t(stride / 4) * size_t(h));
  } else {
    std::memset(data, 0, size_t(stride) * size_t(h));
  }
  if (tiling) {
    RasterizeTilingRamp(cx, cy, *ramp, fan, x0, y0, w, h, data, stride, rows);
    cairo_surface_mark_dirty(s);
    if (opaque) MarkOpaque(s);
    return s;
  }
  const Channels cc = Of(centre);
  constexpr double kEdge = 1e-9;  // shared edges belong to both neighbours
  std::vector<std::uint8_t> held(size_t(w) * size_t(h), kEmpty);

  for (const FanTriangle& t : fan) {
    const double area2 = (t.ax - cx) * (t.by - cy) - (t.ay - cy) * (t.bx - cx);
    const double seg = std::hypot(t.bx - t.ax, t.by - t.ay);
    if (!(std::fabs(area2) > 1e-12 * std::max(1.0, seg * seg))) continue;  // centre on the segment's line
    const Linear wc = WeightOf(cx, cy, t.ax, t.ay, t.bx, t.by);
    const Linear wa = WeightOf(t.ax, t.ay, t.bx, t.by, cx, cy);
    const Linear wb = WeightOf(t.bx, t.by, cx, cy, t.ax, t.ay);
    // One pixel beyond the boundary segment, as a weight of the centre.
    const double margin = seg / std::fabs(area2);
    const Limit limitA(wa, kEdge), limitB(wb, kEdge), limitC(wc, margin);
    const Channels ca = Of(t.a), cb = Of(t.b);
    // Inside the triangle each channel is itself linear over the plane.
    auto blend = [&](double c, double a, double b) {
      return Linear{c * wc.kx + a * wa.kx + b * wb.kx, c * wc.ky + a * wa.ky + b * wb.ky,
                    c * wc.k0 + a * wa.k0 + b * wb.k0};
    };
    const Linear la = blend(cc.a, ca.a, cb.a), lr = blend(cc.r, ca.r, cb.r), lg = blend(cc.g, ca.g, cb.g),
                 lb = blend(cc.b, ca.b, cb.b);

    const Limit inside(wc, kEdge);
    const std::int64_t rampStep = RampTable::Fixed(-wc.kx);
    const double top = std::min({cy, t.ay, t.by}) - 1, bottom = std::max({cy, t.ay, t.by}) + 1;
    const int rowFrom = std::max(y0, int(std::ceil(top))), rowTo = std::min(y0 + h - 1, int(std::floor(bottom)));
    for (int py = rowFrom; py <= rowTo; ++py) {
      double lo = x0, hi = x0 + w - 1;
      limitA.Narrow(py, &lo, &hi);
      limitB.Narrow(py, &lo, &hi);
      limitC.Narrow(py, &lo, &hi);
      if (!(lo <= hi)) continue;
      std::uint8_t* heldRow = held.data() + size_t(py - y0) * size_t(w) - x0;
      auto* row = reinterpret_cast<std::uint32_t*>(data + size_t(py - y0) * size_t(stride)) - x0;
      const int from = Ceil(lo), to = Floor(hi);
      // The pixels inside the triangle form one run of the row; the rest lie in the margin.
      double insideLo = lo, insideHi = hi;
      inside.Narrow(py, &insideLo, &insideHi);
      int runFrom = to + 1, runTo = to;
      if (insideLo <= insideHi) {
        runFrom = std::max(from, Ceil(insideLo));
        runTo = std::min(to, Floor(insideHi));
        if (runFrom > runTo) runFrom = to + 1, runTo = to;
      }
      if (ramp && runFrom <= runTo) {
        // One surround colour: the colour follows the share of the way out, 1 - wc.
        ramp->Row(RampTable::Fixed(1 - wc.At(runFrom, py)), rampStep, row + runFrom, runTo - runFrom + 1);
        std::fill(heldRow + runFrom, heldRow + runTo + 1, std::uint8_t(kInside));
      } else {
        FillRun(la, lr, lg, lb, runFrom, runTo, py, row, heldRow);
      }
      for (int px = from; px <= to; ++px) {
        if (px == runFrom) px = runTo + 1;
        if (px > to) break;
        if (heldRow[px] != kEmpty) continue;
        // Beyond the boundary segment: the colour of the nearest point on it.
        const double ka = std::max(wa.At(px, py), 0.0), kb = std::max(wb.At(px, py), 0.0);
        if (ka + kb <= 0) continue;
        heldRow[px] = kMargin;
        const double sa = ka / (ka + kb), sb = kb / (ka + kb);
        row[px] = Premultiplied(sa * ca.a + sb * cb.a, sa * ca.r + sb * cb.r, sa * ca.g + sb * cb.g,
                                sa * ca.b + sb * cb.b);
      }
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

}  // namespace Gdiplus::detail
