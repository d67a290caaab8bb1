#pragma once
// The logical geometry of the drawing kit: a 100 x 100 logical square centred in a pixel
// rectangle and scaled by its smaller side, and rectangles placed by one of nine anchor points.
#include "platform/gdiplus/types.h"

class ByteStream;

namespace Draw3 {

// The nine points of a rectangle, row by row. The same codes set text alignment.
enum AnchorType : int {
  AnchorTopLeft = 0,
  AnchorTopCenter = 1,
  AnchorTopRight = 2,
  AnchorMiddleLeft = 3,
  AnchorCenter = 4,
  AnchorMiddleRight = 5,
  AnchorBottomLeft = 6,
  AnchorBottomCenter = 7,
  AnchorBottomRight = 8,
};

// A rectangle in pixels or logical units; every shape of the kit derives from it.
class Position : public Gdiplus::RectF {
 public:
  Position() = default;
  Position(const Position& other) = default;
  Position& operator=(const Position& other) = default;
  // The square of side 2 x radius centred on the point.
  Position(Gdiplus::REAL radius, Gdiplus::REAL centerX, Gdiplus::REAL centerY);
  // Width and height stored; placed by the anchor when it is 0-8, else at (0, 0).
  Position(int anchor, Gdiplus::REAL x, Gdiplus::REAL y, Gdiplus::REAL width, Gdiplus::REAL height);
  explicit Position(const Gdiplus::RectF& r) : Gdiplus::RectF(r) {}
  virtual ~Position() = default;

  // Sets X and Y so that the anchor point of a width x height rectangle lies on (x, y). Width and
  // Height are not stored. Codes outside 0-8 leave X and Y as they are.
  void PlaceAt(int anchor, Gdiplus::REAL width, Gdiplus::REAL height, Gdiplus::REAL x, Gdiplus::REAL y);
  // Stores the size, then places by the anchor when it is 0-8 (other codes keep X and Y).
  void Set(int anchor, Gdiplus::REAL x, Gdiplus::REAL y, Gdiplus::REAL width, Gdiplus::REAL height);
  void SetSize(double width, double height);
  void SetCircle(Gdiplus::REAL centerX, Gdiplus::REAL centerY, Gdiplus::REAL radius);

  // The anchor's point; (0, 0) for codes outside 0-8.
  Gdiplus::PointF GetAnchorPoint(int anchor) const;
  float GetRadius() const;
  // One logical unit in pixels: min(Width, Height) / 100.
  float GetUnit() const;
  Gdiplus::RectF MapRect(const Gdiplus::RectF& logical) const;
  Gdiplus::PointF MapPoint(const Gdiplus::PointF& logical) const;

  // X, Y, Width, Height as four float32, written or read by the stream's flag.
  void Serialize(ByteStream& stream);
};

// MapRect for a bare rectangle box.
void MapPercentRect(const Gdiplus::RectF& box, const Gdiplus::RectF& logical, Gdiplus::RectF& out);
// The largest rectangle of aspect a:b (width to height) centred in rect.
void FitAspectRect(double a, double b, const Gdiplus::RectF& rect, Gdiplus::RectF& out);

}  // namespace Draw3
