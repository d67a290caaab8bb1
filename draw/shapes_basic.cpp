/*
 * Traces the outlines of the simple shapes into a caller's path, from the shape's rectangle and a
 * few ratios. The AddToPath methods append without clearing, so the caller decides what the path
 * already holds. GDI+ joins a new line or arc to the end of the open figure with a straight line,
 * so the order of the calls is the outline itself and many sides need no call of their own. Arc
 * angles run clockwise from the right, with y growing downwards. Directional shapes also make a
 * turned copy by changing an orientation code.
 */
#include "draw/shapes_basic.h"

#include <algorithm>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::Status;

namespace Draw3 {
namespace {

// The orientation a horizontal-scale mark takes on a vertical scale: up -> left, down -> right.
int RotateOrientation(int orientation) {
  // Codes other than up and down pass through unchanged, so turning a copy a second time leaves
  // its orientation alone.
  if (orientation == OrientationUp) return OrientationLeft;
  if (orientation == OrientationDown) return OrientationRight;
  return orientation;
}

template <class Self>
GShape* CloneWithRotatedOrientation(const Self& self) {
  // The qualified call runs the base version directly; a virtual call would come back to the
  // override that called this helper and recurse without end. The cast needs the base to return an
  // object of type Self.
  auto* copy = static_cast<Self*>(self.GShape::CloneRotated());
  copy->orientation = RotateOrientation(copy->orientation);
  return copy;
}

Status AddCapsule(GraphicsPath* path, float x, float y, float w, float h) {
  // The caps take the shorter side as their diameter: at 20 wide and 50 high, the lower cap's box
  // starts 30 below the top edge. The long sides come from the join between the arcs and from
  // closing. A square takes the second branch and becomes a circle.
  if (h > w) {
    path->AddArc(x, y, w, w, 180, 180);
    path->AddArc(x, y + h - w, w, w, 0, 180);
  } else {
    path->AddArc(x, y, h, h, 90, 180);
    path->AddArc(x + w - h, y, h, h, 270, 180);
  }
  return path->CloseFigure();
}

}  // namespace

Status GShapeRect::AddToPath(GraphicsPath* path) const {
  return path->AddRectangle(RectF(X, Y, Width, Height));
}

Status GShapeEllipse::AddToPath(GraphicsPath* path) const {
  return path->AddEllipse(X, Y, Width, Height);
}

Status GShapeRound::AddToPath(GraphicsPath* path) const {
  const float r = GetRadius();
  return path->AddEllipse(CenterX() - r, CenterY() - r, 2 * r, 2 * r);
}

Status GShapeCircle::AddToPath(GraphicsPath* path) const {
  // With ringRatio 0.35 and a radius of 100 the hole has radius 65. The outer figure follows the
  // whole rectangle, so the ring's thickness varies when the sides differ.
  const float inner = float(GetRadius() * (1 - ringRatio));
  path->AddEllipse(CenterX() - inner, CenterY() - inner, 2 * inner, 2 * inner);
  return path->AddEllipse(X, Y, Width, Height);
}

Status GShapeRoundRect::AddToPath(GraphicsPath* path) const {
  // A 200 by 50 rectangle at 12 percent gives a radius of 6. At 50 percent the straight parts of
  // the shorter sides shrink to nothing; beyond that the side lines would run backwards.
  const float r = cornerPercent * std::min(Width, Height) / 100;
  const float d = 2 * r;
  const float right = X + Width, bottom = Y + Height;
  path->AddLine(right, Y + r, right, bottom - r);
  path->AddArc(right - d, bottom - d, d, d, 0, 90);
  path->AddLine(right - r, bottom, X + r, bottom);
  path->AddArc(X, bottom - d, d, d, 90, 90);
  path->AddLine(X, bottom - r, X, Y + r);
  path->AddArc(X, Y, d, d, 180, 90);
  path->AddLine(X + r, Y, right - r, Y);
  path->AddArc(right - d, Y, d, d, 270, 90);
  return path->CloseFigure();
}

Status GShapeRoundRect2::AddToPath(GraphicsPath* path) const {
  const float r = cornerPercent * std::min(Width, Height) / 100;
  const float d = 2 * r;
  const float right = X + Width, bottom = Y + Height;
  // The boxes start r before a corner and are 2r wide, which centres them on it. The negative
  // sweeps turn against the clockwise walk round the shape and so hollow the corners out. This
  // first arc runs from r above the bottom right corner to r left of it; joins supply the straight
  // sides.
  path->AddArc(right - r, bottom - r, d, d, 270, -90);
  path->AddArc(X - r, bottom - r, d, d, 0, -90);
  path->AddArc(X - r, Y - r, d, d, 90, -90);
  path->AddArc(right - r, Y - r, d, d, 180, -90);
  return path->CloseFigure();
}

Status GShapeDiamond::AddToPath(GraphicsPath* path) const {
  const float cx = CenterX(), cy = CenterY();
  const PointF pts[] = {{cx, Y}, {X + Width, cy}, {cx, Y + Height}, {X, cy}};
  return path->AddPolygon(pts, 4);
}

Status GShapeDiamond2::AddToPath(GraphicsPath* path) const {
  const float cx = CenterX(), waist = Y + 4 * Height / 5;
  const PointF pts[] = {{cx, Y}, {X + Width, waist}, {cx, Y + Height}, {X, waist}};
  return path->AddPolygon(pts, 4);
}

GShape* GShapeTriangle::CloneRotated() const { return CloneWithRotatedOrientation(*this); }

Status GShapeTriangle::AddToPath(GraphicsPath* path) const {
  const float cx = CenterX(), cy = CenterY(), r = X + Width, b = Y + Height;
  PointF pts[3];  // other codes: three points at the origin, which show nothing
  // Codes 0 to 3 put the tip on the top, bottom, left and right edge; the base fills the opposite
  // edge.
  switch (orientation) {
    case 0: pts[0] = {cx, Y}; pts[1] = {r, b}; pts[2] = {X, b}; break;
    case 1: pts[0] = {X, Y}; pts[1] = {r, Y}; pts[2] = {cx, b}; break;
    case 2: pts[0] = {X, cy}; pts[1] = {r, Y}; pts[2] = {r, b}; break;
    case 3: pts[0] = {r, cy}; pts[1] = {X, b}; pts[2] = {X, Y}; break;
    default: break;
  }
  return path->AddPolygon(pts, 3);
}

GShape* GShapeTrapezoid::CloneRotated() const { return CloneWithRotatedOrientation(*this); }

Status GShapeTrapezoid::AddToPath(GraphicsPath* path) const {
  const float cx = CenterX(), cy = CenterY(), r = X + Width, b = Y + Height;
  // Half lengths of the narrow side: a width of 100 at ratio 0.6 gives 30 either way from the
  // centre, 60 in all. Ratio 1 makes a rectangle and 0 a triangle.
  const float tw = narrowRatio * Width / 2, th = narrowRatio * Height / 2;
  PointF pts[4];
  switch (orientation) {
    case 0: pts[0] = {cx - tw, Y}; pts[1] = {cx + tw, Y}; pts[2] = {r, b}; pts[3] = {X, b}; break;
    case 1: pts[0] = {X, Y}; pts[1] = {r, Y}; pts[2] = {cx + tw, b}; pts[3] = {cx - tw, b}; break;
    case 2: pts[0] = {X, cy - th}; pts[1] = {X, cy + th}; pts[2] = {r, b}; pts[3] = {r, Y}; break;
    case 3: pts[0] = {r, cy - th}; pts[1] = {r, cy + th}; pts[2] = {X, b}; pts[3] = {X, Y}; break;
    default: break;
  }
  return path->AddPolygon(pts, 4);
}

GShape* GShapeWedge::CloneRotated() const { return CloneWithRotatedOrientation(*this); }

Status GShapeWedge::AddToPath(GraphicsPath* path) const {
  const float cx = CenterX(), cy = CenterY(), r = X + Width, b = Y + Height;
  // The cross size is the side that the flat end fills, so both ratios scale with it and not with
  // the length from tip to base.
  const float s = (orientation == 2 || orientation == 3) ? Height : Width;
  float a = shoulderRatio * s / 2;  // half-width at the shoulders
  float d = tipRatio * s;           // shoulders' distance from the tip
  // For a cross size of 20 the default ratios give a = 7 and d = 20; swapped they give a = 20 and
  // d = 7. The halving stays with shoulderRatio, so the swap exchanges the finished values.
  if (swapRatios == 1) {
    a = tipRatio * s;
    d = shoulderRatio * s / 2;
  }
  PointF pts[5];
  switch (orientation) {
    case 0:
      pts[0] = {cx, Y}; pts[1] = {cx + a, Y + d}; pts[2] = {r, b}; pts[3] = {X, b};
      pts[4] = {cx - a, Y + d};
      break;
    case 1:
      pts[0] = {cx, b}; pts[1] = {cx + a, b - d}; pts[2] = {r, Y}; pts[3] = {X, Y};
      pts[4] = {cx - a, b - d};
      break;
    case 2:
      pts[0] = {X, cy}; pts[1] = {X + d, cy + a}; pts[2] = {r, b}; pts[3] = {r, Y};
      pts[4] = {X + d, cy - a};
      break;
    case 3:
      pts[0] = {r, cy}; pts[1] = {r - d, cy + a}; pts[2] = {X, b}; pts[3] = {X, Y};
      pts[4] = {r - d, cy - a};
      break;
    default: break;
  }
  return path->AddPolygon(pts, 5);
}

Status GShapeOctagon::AddToPath(GraphicsPath* path) const {
  // Measuring along the shorter side and using the same cut on both axes keeps the corners at 45
  // degrees: 200 by 50 at 0.12 cuts 6 from both edges.
  const float c = cutRatio * std::min(Width, Height);
  const float r = X + Width, b = Y + Height;
  const PointF pts[] = {{X + c, Y}, {X, Y + c},     {X, b - c}, {X + c, b},    {r - c, b},
                        {r, b - c}, {r, Y + c},     {r - c, Y}, {X + c, Y}};
  path->AddLines(pts, 9);
  return path->CloseFigure();
}

Status GShapeCapsule::AddToPath(GraphicsPath* path) const {
  return AddCapsule(path, X, Y, Width, Height);
}

Status GShapeSemiCircular3::AddToPath(GraphicsPath* path) const {
  float start;
  // The start angle picks the half that is kept: upper, lower, left or right for codes 0 to 3. The
  // diameter runs through the rectangle's centre, so the other half stays empty.
  switch (orientation) {
    case 0: start = 180; break;
    case 1: start = 0; break;
    case 2: start = 90; break;
    case 3: start = 270; break;
    default: return Gdiplus::Ok;  // nothing to add
  }
  path->AddArc(X, Y, Width, Height, start, 180);
  return path->CloseFigure();
}

Status GShapeSemiCircular2::AddToPath(GraphicsPath* path) const {
  // The strip lies beyond the half disc's diameter, and baseHeight is also its corner radius. With
  // width 100 and baseHeight 10, code 0 adds a strip from the centre line to 10 below it, whose
  // bottom edge runs from X + 10 to X + 90.
  const float k = float(baseHeight), d = 2 * k;
  const float cx = CenterX(), cy = CenterY();
  switch (orientation) {
    case 0:
      path->AddArc(X, Y, Width, Height, 180, 180);
      path->AddArc(X + Width - d, cy - k, d, d, 0, 90);
      path->AddArc(X, cy - k, d, d, 90, 90);
      break;
    case 1:
      path->AddArc(X, Y, Width, Height, 0, 180);
      path->AddArc(X, cy - k, d, d, 180, 90);
      path->AddArc(X + Width - d, cy - k, d, d, 270, 90);
      break;
    case 2:
      path->AddArc(X, Y, Width, Height, 90, 180);
      path->AddArc(cx - k, Y, d, d, 270, 90);
      path->AddArc(cx - k, Y + Height - d, d, d, 0, 90);
      break;
    case 3:
      path->AddArc(X, Y, Width, Height, 270, 180);
      path->AddArc(cx - k, Y + Height - d, d, d, 90, 90);
      path->AddArc(cx - k, Y, d, d, 180, 90);
      break;
    default: break;
  }
  return path->CloseFigure();
}

GShape* GShapeSemiCircularAndRect::CloneRotated() const {
  return CloneWithRotatedOrientation(*this);
}

Status GShapeSemiCircularAndRect::AddToPath(GraphicsPath* path) const {
  const float r = X + Width, b = Y + Height;
  switch (orientation) {
    case 0: {
      // The sides stop half a width before the round end, where the arc of diameter Width takes
      // over; the arc ends at the first point. A width of 40 leaves the last 20 of the height to
      // the curve.
      const PointF pts[] = {{X, b - Width / 2}, {X, Y}, {r, Y}, {r, b - Width / 2}};
      path->AddLines(pts, 4);
      path->AddArc(X, b - Width, Width, Width, 0, 180);
      break;
    }
    case 1: {
      const PointF pts[] = {{r, Y + Width / 2}, {r, b}, {X, b}, {X, Y + Width / 2}};
      path->AddLines(pts, 4);
      path->AddArc(X, Y, Width, Width, 180, 180);
      break;
    }
    case 2:
      path->AddLine(X, Y, X, b);
      // The negative sweep carries the arc from the bottom through the right to the top; a
      // positive one would bulge back into the body.
      path->AddArc(r - Height, Y, Height, Height, 90, -180);
      break;
    case 3:
      path->AddLine(r, Y, r, b);
      path->AddArc(X, Y, Height, Height, 90, 180);
      break;
    case 4:
      // Returns at once because the helper has already closed the figure.
      return AddCapsule(path, X, Y, Width, Height);
    default: break;
  }
  return path->CloseFigure();
}

Status GShapeCustom::AddToPath(GraphicsPath* path) const {
  const float cx = CenterX(), r = X + Width, b = Y + Height;
  const float h = Width / 2, t = tipWidthRatio * Width / 2;
  if (tipDirection == 0) {
    // The ratio counts from the tip along the height left after the round end's radius: 20 wide,
    // 100 high and ratio 0.25 put the shoulders 22.5 below the top.
    const float shoulder = Y + shoulderRatio * (Height - h);
    const PointF pts[] = {{X, b - h}, {X, shoulder}, {cx - t, Y}, {cx + t, Y}, {r, shoulder}, {r, b - h}};
    path->AddLines(pts, 6);
    // The arc ends on the first point, so the outline meets itself without being closed.
    return path->AddArc(X, b - Width, Width, Width, 0, 180);
  }
  if (tipDirection == 1) {
    // Mirrors the formula above: the same numbers give 10 + 0.75 * 90 = 77.5, again 22.5 from the
    // tip.
    const float shoulder = Y + h + (1 - shoulderRatio) * (Height - h);
    const PointF pts[] = {{r, Y + h}, {r, shoulder}, {cx + t, b}, {cx - t, b}, {X, shoulder}, {X, Y + h}};
    path->AddLines(pts, 6);
    return path->AddArc(X, Y, Width, Width, 180, 180);
  }
  return Gdiplus::Ok;  // other directions add nothing
}

}  // namespace Draw3
