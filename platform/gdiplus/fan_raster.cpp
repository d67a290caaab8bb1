#include "platform/gdiplus/fan_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gdiplus/cairo_util.h"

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

}  // namespace

cairo_surface_t* RasterizeFan(double cx, double cy, Color centre, const std::vector<FanTriangle>& fan, int x0, int y0,
                              int w, int h) {
  cairo_surface_t* s = NewImageSurface(w, h);
  if (!s) return nullptr;
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  std::vector<std::uint8_t> held(size_t(w) * size_t(h), kEmpty);
  const Channels cc = Of(centre);
  constexpr double kEdge = 1e-9;  // shared edges belong to both neighbours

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
      // Stepped along the row; each step adds the x slope.
      double kc = wc.At(from, py), ia = la.At(from, py), ir = lr.At(from, py), ig = lg.At(from, py),
             ib = lb.At(from, py);
      for (int px = from; px <= to;
           ++px, kc += wc.kx, ia += la.kx, ir += lr.kx, ig += lg.kx, ib += lb.kx) {
        double a = ia, r = ir, g = ig, b = ib;
        if (kc >= -kEdge) {
          heldRow[px] = kInside;
        } else {
          if (heldRow[px] != kEmpty) continue;
          heldRow[px] = kMargin;
          // Beyond the boundary segment: the colour of the nearest point on it.
          const double ka = std::max(wa.At(px, py), 0.0), kb = std::max(wb.At(px, py), 0.0);
          if (ka + kb <= 0) continue;
          const double sa = ka / (ka + kb), sb = kb / (ka + kb);
          a = sa * ca.a + sb * cb.a; r = sa * ca.r + sb * cb.r; g = sa * ca.g + sb * cb.g; b = sa * ca.b + sb * cb.b;
        }
        // The image holds premultiplied colours.
        a = std::min(std::max(a, 0.0), 255.0);
        const double pre = a * (1.0 / 255.0);
        auto level = [](double v) { return std::uint32_t(std::min(std::max(v, 0.0), 255.0) + 0.5); };
        row[px] = (level(a) << 24) | (level(r * pre) << 16) | (level(g * pre) << 8) | level(b * pre);
      }
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

}  // namespace Gdiplus::detail
