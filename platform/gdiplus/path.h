#pragma once
// A path of figures kept as points with point types (start, line, Bezier, close flag), so it can
// be transformed, cloned, measured and inspected exactly.
#include <vector>

#include "platform/gdiplus/matrix.h"
#include "platform/gdiplus/types.h"

namespace Gdiplus {

class GraphicsPath {
 public:
  explicit GraphicsPath(FillMode mode = FillModeAlternate) : fillMode_(mode) {}

  GraphicsPath* Clone() const { return new GraphicsPath(*this); }
  FillMode GetFillMode() const { return fillMode_; }
  Status SetFillMode(FillMode mode);

  Status Reset();
  Status StartFigure();   // the next point opens a new figure, the current one stays open
  Status CloseFigure();   // closes the current figure to its first point
  Status CloseAllFigures();

  Status AddLine(const PointF& a, const PointF& b);
  Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
  Status AddLines(const PointF* pts, INT count);  // a polyline joined to the current figure
  Status AddPolygon(const PointF* pts, INT count);  // its own closed figure
  Status AddRectangle(const RectF& r);
  Status AddRectangles(const RectF* r, INT count);
  Status AddEllipse(const RectF& r);
  Status AddEllipse(REAL x, REAL y, REAL w, REAL h);
  // Degrees clockwise from +x; angles are true polar angles on the ellipse; a negative sweep runs
  // counter-clockwise; |sweep| >= 360 gives the whole ellipse; negative sizes mirror.
  Status AddArc(const RectF& r, REAL startAngle, REAL sweepAngle);
  Status AddArc(REAL x, REAL y, REAL w, REAL h, REAL startAngle, REAL sweepAngle);
  Status AddPie(REAL x, REAL y, REAL w, REAL h, REAL startAngle, REAL sweepAngle);
  Status AddBezier(const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4);
  Status AddBeziers(const PointF* pts, INT count);
  Status AddCurve(const PointF* pts, INT count);  // cardinal spline, tension 0.5
  Status AddCurve(const PointF* pts, INT count, REAL tension);
  Status AddClosedCurve(const PointF* pts, INT count, REAL tension = 0.5f);
  Status AddPath(const GraphicsPath* other, bool connect);

  Status Transform(const Matrix* m);
  Status GetBounds(RectF* bounds, const Matrix* m = nullptr) const;  // box of all stored points
  Status GetLastPoint(PointF* p) const;
  INT GetPointCount() const { return INT(points_.size()); }
  const std::vector<PointF>& Points() const { return points_; }
  const std::vector<BYTE>& Types() const { return types_; }
  // Whether (x, y) lies inside by the path's fill mode (a closed view of every figure).
  bool IsVisible(REAL x, REAL y) const;
  Status GetLastStatus() const { return last_; }

 private:
  Status Record(Status s) const { if (s != Ok) last_ = s; return s; }
  void AppendPoint(PointF p, BYTE type);
  void BeginOrJoin(PointF p);  // start a figure at p, or join p to the open figure by a line

  std::vector<PointF> points_;
  std::vector<BYTE> types_;
  bool startNew_ = true;
  FillMode fillMode_;
  mutable Status last_ = Ok;
};

}  // namespace Gdiplus
