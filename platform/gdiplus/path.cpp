/*
 * Builds paths from lines, rectangles, arcs and splines, turning arcs and splines into cubic
 * Beziers before they are stored. Input is checked before anything is appended, so a rejected
 * shape adds no points. The flag startNew_ links the calls: while it is false, the next open shape
 * is joined to the current figure; starting or closing a figure sets it. Closed shapes set it up
 * front and end through CloseFigure, so they stand alone. Hit tests run on a flattened copy.
 */
#include "platform/gdiplus/path.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/gdiplus/finite.h"
#include "platform/gdiplus/path_flatten.h"

namespace Gdiplus {
namespace {

using detail::Finite;

constexpr double kPi = 3.14159265358979323846;

// Parametric angle of the ellipse point whose polar angle is theta (radians), continuous and
// increasing in theta, so that whole turns stay whole turns.
double ParametricAngle(double theta, double a, double b) {
  const double n = std::round(theta / kPi);
  const double r = theta - n * kPi;  // in [-pi/2, pi/2]
  // With a = 2, b = 1 and theta at 45 degrees this gives about 63.4 degrees, and the ellipse point
  // there, (0.89, 0.89), does lie at 45 degrees. Adding the n half turns back keeps a full sweep
  // from folding to zero.
  return n * kPi + std::atan2(a * std::sin(r), b * std::cos(r));
}

// The arc as a start point followed by Bezier pieces of at most a quarter turn. a and b are the
// signed half sizes: a negative size mirrors the arc about the centre.
std::vector<PointF> ArcPoints(double x, double y, double w, double h, double startDeg, double sweepDeg) {
  const double a = w / 2, b = h / 2, cx = x + a, cy = y + b;
  if (sweepDeg > 360) sweepDeg = 360;
  if (sweepDeg < -360) sweepDeg = -360;
  const double start = std::fmod(startDeg, 360.0) * kPi / 180.0;
  const double end = start + sweepDeg * kPi / 180.0;
  // The sizes go in unsigned because the signed a and b are applied when the points are computed,
  // which does the mirroring.
  const double t0 = ParametricAngle(start, std::fabs(a), std::fabs(b));
  const double t1 = ParametricAngle(end, std::fabs(a), std::fabs(b));
  const double span = t1 - t0;
  // The 1e-9 keeps a full turn at four pieces when rounding puts the quotient just above 4. A zero
  // sweep gives 0, raised to one piece whose points coincide.
  int pieces = int(std::ceil(std::fabs(span) / (kPi / 2) - 1e-9));
  if (pieces < 1) pieces = 1;
  auto at = [&](double t) { return PointF(REAL(cx + a * std::cos(t)), REAL(cy + b * std::sin(t))); };
  std::vector<PointF> out;
  out.push_back(at(t0));
  for (int i = 0; i < pieces; ++i) {
    const double u0 = t0 + span * i / pieces, u1 = t0 + span * (i + 1) / pieces;
    // Length of the control arms along the tangent, about 0.5523 for a quarter turn; a negative
    // sweep makes it negative and so turns the arms round.
    const double k = 4.0 / 3.0 * std::tan((u1 - u0) / 4);
    const double c0 = std::cos(u0), s0 = std::sin(u0), c1 = std::cos(u1), s1 = std::sin(u1);
    out.emplace_back(REAL(cx + a * (c0 - k * s0)), REAL(cy + b * (s0 + k * c0)));
    out.emplace_back(REAL(cx + a * (c1 + k * s1)), REAL(cy + b * (s1 - k * c1)));
    out.push_back(at(u1));
  }
  return out;
}

// Bezier control points of a cardinal spline through pts. The tangent at P[i] is
// tension * (P[i+1] - P[i-1]) (Catmull-Rom at 0.5), so each control point lies
// tension / 3 * (P[i+1] - P[i-1]) from its end point. Ends of an open curve use the end point
// itself as the missing neighbour.
std::vector<PointF> CardinalBeziers(const PointF* pts, INT count, double tension, bool closed) {
  auto pt = [&](INT i) {
    // The remainder of -1 is -1 in C++, so count is added before the second remainder: pt(-1) is
    // the last point.
    if (closed) return pts[((i % count) + count) % count];
    return pts[i < 0 ? 0 : (i >= count ? count - 1 : i)];
  };
  const double f = tension / 3.0;
  std::vector<PointF> out;
  out.push_back(pts[0]);
  // A closed curve has one more segment, from the last point back to the first: three points give
  // 10 Bezier points, against 7 when open.
  const INT segments = closed ? count : count - 1;
  for (INT i = 0; i < segments; ++i) {
    const PointF p0 = pt(i - 1), p1 = pt(i), p2 = pt(i + 1), p3 = pt(i + 2);
    // For X values 0, 10, 20 and tension 0.5, the first piece of an open curve gets controls at
    // 1.67 and 6.67.
    out.emplace_back(REAL(p1.X + f * (double(p2.X) - p0.X)), REAL(p1.Y + f * (double(p2.Y) - p0.Y)));
    out.emplace_back(REAL(p2.X - f * (double(p3.X) - p1.X)), REAL(p2.Y - f * (double(p3.Y) - p1.Y)));
    out.push_back(p2);
  }
  return out;
}

}  // namespace

Status GraphicsPath::SetFillMode(FillMode mode) {
  if (mode != FillModeAlternate && mode != FillModeWinding) return Record(InvalidParameter);
  fillMode_ = mode;
  return Ok;
}

// The fill mode goes back to alternate too, whatever the constructor was given; the recorded
// status is kept.
Status GraphicsPath::Reset() {
  points_.clear();
  types_.clear();
  startNew_ = true;
  fillMode_ = FillModeAlternate;
  return Ok;
}

Status GraphicsPath::StartFigure() {
  startNew_ = true;
  return Ok;
}

// Closing flags the last stored point and adds none, so repeating it changes nothing. On an empty
// path only startNew_ is set.
Status GraphicsPath::CloseFigure() {
  if (!points_.empty() && !(types_.back() & PathPointTypeCloseSubpath)) {
    types_.back() |= PathPointTypeCloseSubpath;
  }
  startNew_ = true;
  return Ok;
}

Status GraphicsPath::CloseAllFigures() {
  for (size_t i = 0; i < points_.size(); ++i) {
    const bool last = i + 1 == points_.size() || (types_[i + 1] & PathPointTypePathTypeMask) == PathPointTypeStart;
    if (last) types_[i] |= PathPointTypeCloseSubpath;
  }
  startNew_ = true;
  return Ok;
}

// The lists grow only here, in step, so that types_[i] describes points_[i]. Updating startNew_ is
// left to the caller.
void GraphicsPath::AppendPoint(PointF p, BYTE type) {
  points_.push_back(p);
  types_.push_back(type);
}

// Joining to the very point the figure ended on adds nothing, so the lines (0,0)-(10,0) and
// (10,0)-(10,5) are stored as three points.
void GraphicsPath::BeginOrJoin(PointF p) {
  if (startNew_ || points_.empty()) {
    AppendPoint(p, PathPointTypeStart);
    startNew_ = false;
  } else if (!(points_.back() == p)) {
    AppendPoint(p, PathPointTypeLine);
  }
}

Status GraphicsPath::AddLine(const PointF& a, const PointF& b) {
  if (!Finite({a.X, a.Y, b.X, b.Y})) return Record(InvalidParameter);
  BeginOrJoin(a);
  AppendPoint(b, PathPointTypeLine);
  return Ok;
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) {
  return AddLine(PointF(x1, y1), PointF(x2, y2));
}

Status GraphicsPath::AddLines(const PointF* pts, INT count) {
  if (!pts || count < 1 || !Finite(std::span(pts, size_t(count)))) return Record(InvalidParameter);
  BeginOrJoin(pts[0]);
  for (INT i = 1; i < count; ++i) AppendPoint(pts[i], PathPointTypeLine);
  return Ok;
}

Status GraphicsPath::AddPolygon(const PointF* pts, INT count) {
  if (!pts || count < 2 || !Finite(std::span(pts, size_t(count)))) return Record(InvalidParameter);
  // Forces a new figure even when one is open; CloseFigure then makes the next shape start anew as
  // well.
  startNew_ = true;
  BeginOrJoin(pts[0]);
  for (INT i = 1; i < count; ++i) AppendPoint(pts[i], PathPointTypeLine);
  return CloseFigure();
}

Status GraphicsPath::AddRectangle(const RectF& r) {
  if (!Finite(r)) return Record(InvalidParameter);
  const PointF pts[4] = {{r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X + r.Width, r.Y + r.Height}, {r.X, r.Y + r.Height}};
  startNew_ = true;
  AppendPoint(pts[0], PathPointTypeStart);
  for (int i = 1; i < 4; ++i) AppendPoint(pts[i], PathPointTypeLine);
  return CloseFigure();
}

// Bad rectangles are skipped and the rest still added. AddRectangle records the error itself, so
// it is only passed on here.
Status GraphicsPath::AddRectangles(const RectF* r, INT count) {
  if (!r || count < 0) return Record(InvalidParameter);
  Status s = Ok;
  for (INT i = 0; i < count; ++i) {
    if (AddRectangle(r[i]) != Ok) s = InvalidParameter;
  }
  return s;
}

Status GraphicsPath::AddEllipse(const RectF& r) { return AddEllipse(r.X, r.Y, r.Width, r.Height); }

Status GraphicsPath::AddEllipse(REAL x, REAL y, REAL w, REAL h) {
  if (!Finite({x, y, w, h})) return Record(InvalidParameter);
  // A full turn normally yields 13 points, a start and four Bezier pieces, the last ending back at
  // the start up to rounding.
  const std::vector<PointF> pts = ArcPoints(x, y, w, h, 0, 360);
  startNew_ = true;
  AppendPoint(pts[0], PathPointTypeStart);
  for (size_t i = 1; i < pts.size(); ++i) AppendPoint(pts[i], PathPointTypeBezier);
  return CloseFigure();
}

Status GraphicsPath::AddArc(const RectF& r, REAL startAngle, REAL sweepAngle) {
  return AddArc(r.X, r.Y, r.Width, r.Height, startAngle, sweepAngle);
}

// The arc stays open even after a full turn, and if a figure is open a line leads to the arc's
// first point.
Status GraphicsPath::AddArc(REAL x, REAL y, REAL w, REAL h, REAL startAngle, REAL sweepAngle) {
  if (!Finite({x, y, w, h, startAngle, sweepAngle})) return Record(InvalidParameter);
  const std::vector<PointF> pts = ArcPoints(x, y, w, h, startAngle, sweepAngle);
  BeginOrJoin(pts[0]);
  for (size_t i = 1; i < pts.size(); ++i) AppendPoint(pts[i], PathPointTypeBezier);
  return Ok;
}

// The figure runs from the centre by a line to the arc's start and along the arc; the close flag
// supplies the second radius.
Status GraphicsPath::AddPie(REAL x, REAL y, REAL w, REAL h, REAL startAngle, REAL sweepAngle) {
  if (!Finite({x, y, w, h, startAngle, sweepAngle})) return Record(InvalidParameter);
  const std::vector<PointF> pts = ArcPoints(x, y, w, h, startAngle, sweepAngle);
  startNew_ = true;
  AppendPoint(PointF(x + w / 2, y + h / 2), PathPointTypeStart);
  AppendPoint(pts[0], PathPointTypeLine);
  for (size_t i = 1; i < pts.size(); ++i) AppendPoint(pts[i], PathPointTypeBezier);
  return CloseFigure();
}

Status GraphicsPath::AddBezier(const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4) {
  const PointF pts[4] = {p1, p2, p3, p4};
  return AddBeziers(pts, 4);
}

Status GraphicsPath::AddBeziers(const PointF* pts, INT count) {
  // Valid counts are 4, 7, 10 and so on: one start point plus three per piece.
  if (!pts || count < 4 || (count - 1) % 3 != 0 || !Finite(std::span(pts, size_t(count)))) return Record(InvalidParameter);
  BeginOrJoin(pts[0]);
  for (INT i = 1; i < count; ++i) AppendPoint(pts[i], PathPointTypeBezier);
  return Ok;
}

Status GraphicsPath::AddCurve(const PointF* pts, INT count) { return AddCurve(pts, count, 0.5f); }

Status GraphicsPath::AddCurve(const PointF* pts, INT count, REAL tension) {
  if (!pts || count < 2 || !Finite({tension}) || !Finite(std::span(pts, size_t(count)))) return Record(InvalidParameter);
  const std::vector<PointF> b = CardinalBeziers(pts, count, tension, false);
  BeginOrJoin(b[0]);
  for (size_t i = 1; i < b.size(); ++i) AppendPoint(b[i], PathPointTypeBezier);
  return Ok;
}

Status GraphicsPath::AddClosedCurve(const PointF* pts, INT count, REAL tension) {
  if (!pts || count < 2 || !Finite({tension}) || !Finite(std::span(pts, size_t(count)))) return Record(InvalidParameter);
  const std::vector<PointF> b = CardinalBeziers(pts, count, tension, true);
  startNew_ = true;
  AppendPoint(b[0], PathPointTypeStart);
  for (size_t i = 1; i < b.size(); ++i) AppendPoint(b[i], PathPointTypeBezier);
  return CloseFigure();
}

Status GraphicsPath::AddPath(const GraphicsPath* other, bool connect) {
  if (!other) return Record(InvalidParameter);
  if (other->points_.empty()) return Ok;
  // Copy first: the other path may be this one.
  const std::vector<PointF> pts = other->points_;
  const std::vector<BYTE> types = other->types_;
  const bool join = connect && !startNew_ && !points_.empty();
  for (size_t i = 0; i < pts.size(); ++i) {
    BYTE t = types[i];
    // Only the type bits change, so a close flag on that point survives.
    if (i == 0 && join) t = BYTE((t & ~PathPointTypePathTypeMask) | PathPointTypeLine);
    AppendPoint(pts[i], t);
  }
  // If the last figure copied is open, later lines and arcs go on from its end.
  startNew_ = (types.back() & PathPointTypeCloseSubpath) != 0;
  return Ok;
}

Status GraphicsPath::Transform(const Matrix* m) {
  if (!m) return Ok;
  for (PointF& p : points_) p = m->Apply(p);
  return Ok;
}

// Control points count too, so the box can exceed the curve: the Bezier (0,0), (0,10), (10,10),
// (10,0) gives height 10 though the curve peaks at 7.5. The matrix is applied to copies, leaving
// the path unchanged.
Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* m) const {
  if (!bounds) return Record(InvalidParameter);
  if (points_.empty()) {
    *bounds = RectF();
    return Ok;
  }
  double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
  for (PointF p : points_) {
    if (m) p = m->Apply(p);
    minX = std::min(minX, double(p.X)); maxX = std::max(maxX, double(p.X));
    minY = std::min(minY, double(p.Y)); maxY = std::max(maxY, double(p.Y));
  }
  *bounds = RectF(REAL(minX), REAL(minY), REAL(maxX - minX), REAL(maxY - minY));
  return Ok;
}

Status GraphicsPath::GetLastPoint(PointF* p) const {
  if (!p || points_.empty()) return Record(InvalidParameter);
  *p = points_.back();
  return Ok;
}

// The path is flattened anew on each call, so many tests on one path repeat that work. A
// non-finite position counts as outside and records no status.
bool GraphicsPath::IsVisible(REAL x, REAL y) const {
  if (!Finite({x, y})) return false;
  return detail::InsideFigures(detail::FlattenPath(*this), x, y, fillMode_);
}

}  // namespace Gdiplus
