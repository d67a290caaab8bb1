/*
 * Builds the outlines used on gauges: thermometer tubes with bulbs, dial sectors, range bands and
 * toothed or notched wheels. The round ones measure angles on the dial, and adding 90 turns a dial
 * angle into a path arc angle, which puts dial zero straight down. Pieces are added in walking
 * order, because the path joins neighbours with straight lines that serve as tube walls, sector
 * sides and tooth flanks. For the same reason the second edge of a band or sector runs backwards,
 * from the end angle to the start.
 */
#include "draw/shapes_gauge.h"

#include <algorithm>
#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::Status;

namespace Draw3 {
namespace {

// The bulb of a vertical thermometer hanging below the tube (X, Y, w, h): a half circle when the
// bulb is narrower than the tube, else the arc that meets the tube's bottom corners.
Status AddBulbBelow(GraphicsPath* path, float x, float y, float w, float h, float bulbPercent) {
  // The percent compares the bulb's diameter with the tube's width, hence 200 for the radius.
  const float r = bulbPercent * w / 200;
  // Below 100 percent the arcsine further down would get an argument above 1 and have no value, so
  // this case must leave first. Its half circle is centred half a width below the tube's end, and
  // the joins lengthen the walls to reach it.
  if (w > 2 * r) return path->AddArc(x, y + h, w, w, 0, 180);
  // Half the angle that the tube's mouth takes from the bulb. At 200 percent and width 20, r is
  // 20, s is 30 degrees and the arc sweeps 300 degrees from the tube's right corner to its left
  // one.
  const float s = std::asin(100 / bulbPercent);
  const float sd = float(s * 180 / kShapePi);
  return path->AddArc(x + w / 2 - r, y + h - (r - r * std::cos(s)), 2 * r, 2 * r, sd - 90, 360 - 2 * sd);
}

}  // namespace

Status GShapeThermometerEx::AddToPath(GraphicsPath* path) const {
  const float r = X + Width, b = Y + Height;
  // Ends at the bottom right because the bulb's arc starts on that side. The rectangle holds the
  // tube alone; the bulb reaches below it.
  const PointF pts[] = {{X, b}, {X, Y}, {r, Y}, {r, b}};
  path->AddLines(pts, 4);
  AddBulbBelow(path, X, Y, Width, Height, bulbPercent);
  return path->CloseFigure();
}

Status GShapeThermometerEx2::AddToPath(GraphicsPath* path) const {
  // The cap percent is a corner radius measured against the width, so 50 makes the top a half
  // circle.
  const float k = capPercent * Width / 100, d = 2 * k;
  path->AddArc(X, Y, d, d, 180, 90);
  path->AddArc(X + Width - d, Y, d, d, 270, 90);
  AddBulbBelow(path, X, Y, Width, Height, bulbPercent);
  return path->CloseFigure();
}

Status GShapeThermometerEx2Right::AddToPath(GraphicsPath* path) const {
  // The tube lies on its side here, so Height plays the part of the width and the bulb sits to the
  // left of X.
  const float r = bulbPercent * Height / 200;
  const float k = capPercent * Height / 100, d = 2 * k;
  path->AddArc(X + Width - d, Y, d, d, 270, 90);
  path->AddArc(X + Width - d, Y + Height - d, d, d, 0, 90);
  if (Height > 2 * r) {
    path->AddArc(X - Height, Y, Height, Height, 90, 180);
  } else {
    // The junction lies 2r(1 - cos s) left of X; the tube's edges run straight to it.
    const float s = std::asin(100 / bulbPercent);
    const float sd = float(s * 180 / kShapePi);
    path->AddArc(X - (r - r * std::cos(s)) - 2 * r, CenterY() - r, 2 * r, 2 * r, sd, 360 - 2 * sd);
  }
  return path->CloseFigure();
}

Status GShapeFanShaped::AddToPath(GraphicsPath* path) const {
  double a = startAngle, w = sweepAngle;
  // Turning a negative sweep into a positive one from the other end lets the rest assume w is not
  // negative: start 90, sweep -60 becomes start 30, sweep 60.
  if (w < 0) {
    a += w;
    w = -w;
  }
  const double cx = CenterX(), cy = CenterY();
  const double R = GetRadius();
  double D = R * apexPercent / 100;  // where a side line crosses its end radius
  double Ri = R * hubPercent / 100;
  const double phi = sideAngle * kShapePi / 180;
  const double sinPhi = std::sin(phi);
  RectF outer(X, Y, Width, Height);
  double Rn = R;
  if (inset != 0) {
    Rn = R - inset;
    outer = RectF(float(cx - Rn), float(cy - Rn), float(2 * Rn), float(2 * Rn));
    // Moving a side line inwards by inset shifts its crossing by inset / sinPhi. The added inset
    // makes up for the next formula subtracting the full R, so the corner radius shrinks by
    // exactly inset and the corner's centre stays put.
    D = D + inset - inset / sinPhi;
    Ri -= inset;
  }
  // Radius of the circle that touches both the rim and the side line. R = 100, D = 110 and 30
  // degrees give 0.5 * 10 / 0.5 = 10, centred 90 from the middle. The sine must be neither 0 nor
  // 1, and D must exceed R for a positive radius.
  const double rho = sinPhi * (D - R) / (1 - sinPhi);  // corner radius
  const double dC = Rn - rho;
  const double q = (kShapePi / 2 - phi) * 180 / kShapePi;

  auto corner = [&](double dial, double from, double sweep) {
    const PointF c = DialPoint(float(dial), float(dC));
    return path->AddArc(float(c.X - rho), float(c.Y - rho), float(2 * rho), float(2 * rho),
                        float(from), float(sweep));
  };
  path->AddArc(outer, float(a + w + 90), float(-w));
  corner(a, a + 90, -q);
  // The hub arc runs backwards round the side of the hub away from the sector.
  const double J = std::asin(sinPhi * D / Ri);
  const double g = (J - phi) * 180 / kShapePi;
  path->AddArc(float(cx - Ri), float(cy - Ri), float(2 * Ri), float(2 * Ri), float(a + 90 - g),
               float(w - 360 + 2 * g));
  corner(a + w, a + w + 90 + q, -q);
  return path->CloseFigure();
}

Status GShapeFanShaped2::AddToPath(GraphicsPath* path) const {
  double a = startAngle, w = sweepAngle;
  if (w < 0) {
    a += w;
    w = -w;
  }
  const double cx = CenterX(), cy = CenterY();
  const double Ri = double(GetRadius()) * hubPercent / 100;
  // Start 0, sweep 90 and an extension of 5 run the rim from 185 back to 85 degrees. The hub arc
  // then goes on backwards the long way round, and the joins form the sides.
  path->AddArc(X, Y, Width, Height, float(a + w + 90 + rimExtension), float(-(w + 2 * rimExtension)));
  path->AddArc(float(cx - Ri), float(cy - Ri), float(2 * Ri), float(2 * Ri), float(a + 90 - hubAngle),
               float(w - 360 + 2 * hubAngle));
  return path->CloseFigure();
}

std::vector<PointF> GShapeRange::BuildSpiralPoints(float a0, float r0, float a1, float r1) const {
  std::vector<PointF> points;
  // Non-finite angles would make the integer conversion below undefined; the empty list tells
  // AddSpiral to report InvalidParameter.
  if (!std::isfinite(a0) || !std::isfinite(a1)) return points;
  float d = a1 - a0;
  if (d > 360 || d < -360) {  // held to one turn: the point list never grows past 37 points
    d = d > 0 ? 360.0f : -360.0f;
    a1 = a0 + d;
  }
  int n;
  float step;
  // Short spans get five equal steps, longer ones steps of 10 degrees with the remainder in the
  // last: 95 degrees gives ten steps, the last of 5.
  if (std::fabs(d) < 50) {
    n = 5;
    step = d / 5;
  } else {
    const int m = int(std::fabs(d));
    n = m / 10 + (m % 10 != 0 ? 1 : 0);
    step = d < 0 ? -10.0f : 10.0f;
  }
  points.reserve(n + 1);
  const float dr = (r1 - r0) / float(n);
  float angle = a0, radius = r0;
  for (int i = 0; i < n; ++i) {
    points.push_back(DialPoint(angle, radius));
    angle += step;
    radius += dr;
  }
  // Takes a1 itself instead of the summed angle, so the curve ends on the requested angle whatever
  // the last step or rounding.
  points.push_back(DialPoint(a1, radius));
  return points;
}

Status GShapeRange::AddSpiral(GraphicsPath* path, float a0, float r0, float a1, float r1) const {
  const std::vector<PointF> points = BuildSpiralPoints(a0, r0, a1, r1);
  if (points.empty()) return Gdiplus::InvalidParameter;
  return path->AddCurve(points.data(), int(points.size()));
}

Status GShapeRange::AddToPath(GraphicsPath* path) const {
  const float R = GetRadius();
  // The placement sets the band across, outside or, by default, inside the rim. At radius 100 and
  // start width 10 the band begins at 95 to 105, 100 to 110 or 90 to 100.
  switch (placement) {
    case 1:
      AddSpiral(path, startAngle, R - startWidth / 2, endAngle, R - endWidth / 2);
      AddSpiral(path, endAngle, R + endWidth / 2, startAngle, R + startWidth / 2);
      break;
    case 2:
      path->AddArc(X, Y, Width, Height, startAngle + 90, endAngle - startAngle);
      AddSpiral(path, endAngle, R + endWidth, startAngle, R + startWidth);
      break;
    default:
      AddSpiral(path, startAngle, R - startWidth, endAngle, R - endWidth);
      path->AddArc(X, Y, Width, Height, endAngle + 90, startAngle - endAngle);
      break;
  }
  return path->CloseFigure();
}

GShape* GShapeLinearRange::CloneRotated() const {
  auto* copy = static_cast<GShapeLinearRange*>(Clone());
  // Only the direction flag changes here, so a copy that is already vertical stays so.
  copy->horizontal = 0;
  return copy;
}

Status GShapeLinearRange::AddToPath(GraphicsPath* path) const {
  const float r = X + Width, b = Y + Height;
  if (cutCorner == 4) {
    path->AddLine(X, Y, r, Y);
    path->AddLine(r, b, X, b);
    return path->CloseFigure();
  }
  if (horizontal != 0) {
    const float cy = CenterY(), x1 = X + Width / 3, x2 = X + 2 * Width / 3;
    // Codes 0, 2, 6 and 8 cut the top left, top right, bottom left and bottom right corner. The
    // curve leaves the narrow end along the centre line and widens to the full side at the other
    // end.
    switch (cutCorner) {
      case 0: path->AddBezier({X, cy}, {x1, cy}, {x2, cy}, {r, Y}); break;
      case 2: path->AddBezier({X, Y}, {x1, cy}, {x2, cy}, {r, cy}); break;
      case 6: path->AddBezier({r, b}, {x2, cy}, {x1, cy}, {X, cy}); break;
      case 8: path->AddBezier({r, cy}, {x2, cy}, {x1, cy}, {X, b}); break;
      default: return Gdiplus::Ok;  // other corners add nothing
    }
    if (cutCorner < 4) path->AddLine(r, b, X, b);
    else path->AddLine(X, Y, r, Y);
  } else {
    const float cx = CenterX(), y1 = Y + Height / 3, y2 = Y + 2 * Height / 3;
    // The horizontal figures turned a quarter counter-clockwise: the left end becomes the bottom,
    // so code 0 is narrow there.
    switch (cutCorner) {
      case 0: path->AddBezier({cx, b}, {cx, y2}, {cx, y1}, {X, Y}); break;
      case 2: path->AddBezier({X, b}, {cx, y2}, {cx, y1}, {cx, Y}); break;
      case 6: path->AddBezier({r, Y}, {cx, y1}, {cx, y2}, {cx, b}); break;
      case 8: path->AddBezier({cx, Y}, {cx, y1}, {cx, y2}, {r, b}); break;
      default: return Gdiplus::Ok;
    }
    if (cutCorner < 4) path->AddLine(r, Y, r, b);
    else path->AddLine(X, b, X, Y);
  }
  return path->CloseFigure();
}

Status GShapeWheel::AddToPath(GraphicsPath* path) const {
  const float cx = CenterX(), cy = CenterY();
  const float R = GetRadius(), ri = innerRatio * R;
  if (toothCount > 0) {
    const float p = 360.0f / float(toothCount), A = toothRatio * p;
    for (int i = 0; i < toothCount; ++i) {
      // Half a gap comes before the first tooth, which centres a gap on dial zero when rotation is
      // 0. Eight teeth at ratio 0.5 have a pitch of 45 and tops of 22.5 degrees, the first
      // starting at 11.25 + 90.
      const float b = float(i) * p + (p - A) / 2 + 90 + rotation;
      path->AddArc(cx - R, cy - R, 2 * R, 2 * R, b, A);             // tooth top
      path->AddArc(cx - ri, cy - ri, 2 * ri, 2 * ri, b + A, p - A);  // gap
    }
  }
  return path->CloseFigure();
}

Status GShapeWheel2::AddToPath(GraphicsPath* path) const {
  const float rn = GetRadius() * notchRatio;
  const float onRim = std::min(Width, Height) / 2;
  if (notchCount > 0) {
    const float p = 360.0f / float(notchCount);
    for (int i = 0; i < notchCount; ++i) {
      // Four notches stand at dial angles 135, 225, 315 and 405. The joins between them are
      // straight, so the rim itself is not drawn as an arc.
      const float t = float(i) * p + p / 2 + 90;
      const PointF c = DialPoint(t, onRim);
      path->AddArc(c.X - rn, c.Y - rn, 2 * rn, 2 * rn, t, -180);  // the half that bites inwards
    }
  }
  return path->CloseFigure();
}

}  // namespace Draw3
