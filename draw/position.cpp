/*
 * Places rectangles by anchor code and maps logical coordinates to pixels. Points and rectangles
 * share one unit and one centring step, so a point and a rectangle corner with equal logical
 * coordinates land on the same pixel position.
 */
#include "draw/position.h"

#include <algorithm>

#include "stream/byte_stream.h"

namespace Draw3 {

using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

namespace {

bool IsAnchor(int anchor) { return anchor >= 0 && anchor <= 8; }

float UnitOf(const RectF& box) { return std::min(box.Width, box.Height) / 100.0f; }

// The logical point (50, 50) lands on the centre of the box. In a 200 x 100 box at (0, 0) the unit
// is 1, so (0, 0) maps to (50, 0) and (100, 100) to (150, 100). Nothing is clipped: coordinates
// outside 0-100 run into the margins and beyond.
PointF MapInto(const RectF& box, float u, const PointF& p) {
  return PointF(box.X + box.Width / 2 - 50 * u + u * p.X, box.Y + box.Height / 2 - 50 * u + u * p.Y);
}

}  // namespace

Position::Position(REAL radius, REAL centerX, REAL centerY) { SetCircle(centerX, centerY, radius); }

Position::Position(int anchor, REAL x, REAL y, REAL width, REAL height)
    : RectF(0, 0, width, height) {
  PlaceAt(anchor, width, height, x, y);
}

void Position::PlaceAt(int anchor, REAL width, REAL height, REAL x, REAL y) {
  if (!IsAnchor(anchor)) return;
  // The remainder picks the column and the quotient the row: code 5 gives 2 and 1, so the
  // rectangle ends at x and is centred on y.
  switch (anchor % 3) {
    case 0: X = x; break;
    case 1: X = x - width / 2; break;
    default: X = x - width; break;
  }
  switch (anchor / 3) {
    case 0: Y = y; break;
    case 1: Y = y - height / 2; break;
    default: Y = y - height; break;
  }
}

void Position::Set(int anchor, REAL x, REAL y, REAL width, REAL height) {
  Width = width;
  Height = height;
  PlaceAt(anchor, width, height, x, y);
}

void Position::SetSize(double width, double height) {
  X = 0;
  Y = 0;
  Width = static_cast<REAL>(width);
  Height = static_cast<REAL>(height);
}

void Position::SetCircle(REAL centerX, REAL centerY, REAL radius) {
  X = centerX - radius;
  Y = centerY - radius;
  Width = 2 * radius;
  Height = 2 * radius;
}

PointF Position::GetAnchorPoint(int anchor) const {
  // A negative code would index before the arrays below.
  if (!IsAnchor(anchor)) return PointF(0, 0);
  const REAL col[3] = {X, X + Width / 2, X + Width};
  const REAL row[3] = {Y, Y + Height / 2, Y + Height};
  return PointF(col[anchor % 3], row[anchor / 3]);
}

float Position::GetRadius() const { return std::min(Width, Height) / 2; }

float Position::GetUnit() const { return UnitOf(*this); }

RectF Position::MapRect(const RectF& logical) const {
  RectF out;
  MapPercentRect(*this, logical, out);
  return out;
}

PointF Position::MapPoint(const PointF& logical) const { return MapInto(*this, UnitOf(*this), logical); }

void Position::Serialize(ByteStream& stream) {
  stream.Serialize(X);
  stream.Serialize(Y);
  stream.Serialize(Width);
  stream.Serialize(Height);
}

void MapPercentRect(const RectF& box, const RectF& logical, RectF& out) {
  const float u = UnitOf(box);
  const PointF corner = MapInto(box, u, PointF(logical.X, logical.Y));
  out = RectF(corner.X, corner.Y, u * logical.Width, u * logical.Height);
}

void FitAspectRect(double a, double b, const RectF& rect, RectF& out) {
  const double g = a / b;
  // A square fitted into 200 x 100 has g = 1, below 2, so it takes the full height and moves 50
  // right; 4:1 takes the full width, becomes 50 high and moves 25 down.
  if (g < static_cast<double>(rect.Width) / rect.Height) {
    const REAL w = static_cast<REAL>(rect.Height * g);
    out = RectF(rect.X + (rect.Width - w) / 2, rect.Y, w, rect.Height);
  } else {
    const REAL h = static_cast<REAL>(rect.Width / g);
    out = RectF(rect.X, rect.Y + (rect.Height - h) / 2, rect.Width, h);
  }
}

}  // namespace Draw3
