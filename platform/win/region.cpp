/*
 * Builds rectangular and rounded window shapes, tests points against them and traces their outline
 * into a cairo path. A shape is a half-open pixel rectangle plus one corner ellipse, and an
 * ellipse width of 0 means square corners; the hit test and the outline both branch on that. An
 * HRGN is the object's own pointer cast to a handle, created with new and freed by DeleteObject.
 */
#include "platform/win/region.h"

#include <algorithm>
#include <cmath>

namespace win {

Region Region::Rect(const RECT& r) {
  Region g;
  g.area_ = r;
  return g;
}

Region Region::RoundRect(const RECT& r, int ellipseWidth, int ellipseHeight) {
  Region g;
  // The max keeps an empty or inverted rectangle from getting a negative size, which would give
  // the clamps below an invalid range: left 10 and right 10 leave right at 10 and w at 0.
  g.area_ = {r.left, r.top, std::max(r.left, r.right - 1), std::max(r.top, r.bottom - 1)};
  const int w = g.area_.right - g.area_.left;
  const int h = g.area_.bottom - g.area_.top;
  g.ellipseW_ = std::clamp(ellipseWidth, 0, w);
  g.ellipseH_ = std::clamp(ellipseHeight, 0, h);
  // Both are zeroed together, so testing ellipseW_ alone is enough elsewhere and Contains never
  // divides by a zero radius.
  if (g.ellipseW_ < 2 || g.ellipseH_ < 2) g.ellipseW_ = g.ellipseH_ = 0;
  return g;
}

bool Region::Contains(int x, int y) const {
  if (x < area_.left || x >= area_.right || y < area_.top || y >= area_.bottom) return false;
  if (ellipseW_ == 0) return true;
  const double rx = ellipseW_ / 2.0, ry = ellipseH_ / 2.0;
  // Tests the pixel's centre. With a 20 x 20 ellipse at the origin, pixel (0, 0) gives dx = dy =
  // -0.95 and a sum of 1.805, outside; pixel (3, 3) gives -0.65 and 0.845, inside.
  const double px = x + 0.5, py = y + 0.5;
  double cx = 0, cy = 0;
  // Only a point in both a side strip and a top or bottom strip lies in a corner; others are
  // already inside.
  if (px < area_.left + rx) cx = area_.left + rx;
  else if (px > area_.right - rx) cx = area_.right - rx;
  else return true;
  if (py < area_.top + ry) cy = area_.top + ry;
  else if (py > area_.bottom - ry) cy = area_.bottom - ry;
  else return true;
  const double dx = (px - cx) / rx, dy = (py - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

void Region::Offset(int dx, int dy) {
  area_.left += dx;
  area_.right += dx;
  area_.top += dy;
  area_.bottom += dy;
}

void Region::AppendPath(cairo_t* cr, double dx, double dy) const {
  const double l = area_.left + dx, t = area_.top + dy;
  const double r = area_.right + dx, b = area_.bottom + dy;
  if (ellipseW_ == 0) {
    cairo_rectangle(cr, l, t, r - l, b - t);
    return;
  }
  const double rx = ellipseW_ / 2.0, ry = ellipseH_ / 2.0;
  // Cairo transforms points as they are added, so restoring the matrix keeps the elliptical arc
  // while leaving the caller's scale unchanged.
  auto corner = [&](double cx, double cy, double a0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, a0, a0 + M_PI / 2);
    cairo_restore(cr);
  };
  // Without a new sub-path, the first arc would be joined by a line to any point already current.
  cairo_new_sub_path(cr);
  corner(r - rx, t + ry, -M_PI / 2);
  corner(r - rx, b - ry, 0);
  corner(l + rx, b - ry, M_PI / 2);
  corner(l + rx, t + ry, M_PI);
  cairo_close_path(cr);
}

}  // namespace win

namespace {
win::Region* FromHandle(HRGN h) { return reinterpret_cast<win::Region*>(h); }
HRGN ToHandle(win::Region* r) { return reinterpret_cast<HRGN>(r); }
}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return ToHandle(new win::Region(win::Region::Rect({left, top, right, bottom})));
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  return ToHandle(new win::Region(
      win::Region::RoundRect({left, top, right, bottom}, ellipseWidth, ellipseHeight)));
}

BOOL PtInRegion(HRGN rgn, int x, int y) { return rgn && FromHandle(rgn)->Contains(x, y); }

int OffsetRgn(HRGN rgn, int dx, int dy) {
  if (!rgn) return 0;
  FromHandle(rgn)->Offset(dx, dy);
  return 2;  // a simple region
}

BOOL DeleteObject(HRGN rgn) {
  if (!rgn) return FALSE;
  delete FromHandle(rgn);
  return TRUE;
}
