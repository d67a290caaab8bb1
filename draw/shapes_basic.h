#pragma once
// The plain outlines: rectangles, ellipses, rings, polygons, half discs and the pointer.
#include "draw/shape.h"

namespace Draw3 {

class GShapeRect : public GShape {
 public:
  GShape* Clone() const override { return new GShapeRect(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;
};

// The ellipse inscribed in the rectangle.
class GShapeEllipse : public GShape {
 public:
  GShape* Clone() const override { return new GShapeEllipse(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;
};

// The circle inscribed in the rectangle's shorter side, centred.
class GShapeRound : public GShape {
 public:
  GShape* Clone() const override { return new GShapeRound(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;
};

// A ring: an inner circle inside the inscribed ellipse; filled with the alternate rule the inner
// circle is a hole whose radius is (1 - ringRatio) of the inscribed radius.
class GShapeCircle : public GShape {
 public:
  GShapeCircle() = default;
  GShape* Clone() const override { return new GShapeCircle(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  double ringRatio = 0.35;
};

// Rounded corners of radius cornerPercent of the shorter side.
class GShapeRoundRect : public GShape {
 public:
  GShapeRoundRect() = default;
  GShape* Clone() const override { return new GShapeRoundRect(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  float cornerPercent = 12;
};

// Corners cut inwards by quarter circles centred on the rectangle's corners.
class GShapeRoundRect2 : public GShape {
 public:
  GShape* Clone() const override { return new GShapeRoundRect2(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  float cornerPercent = 0;
};

class GShapeDiamond : public GShape {
 public:
  GShape* Clone() const override { return new GShapeDiamond(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;
};

// A kite whose widest line lies at four fifths of the height.
class GShapeDiamond2 : public GShape {
 public:
  GShape* Clone() const override { return new GShapeDiamond2(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;
};

class GShapeTriangle : public GShape {
 public:
  GShapeTriangle() = default;
  GShape* Clone() const override { return new GShapeTriangle(*this); }
  GShape* CloneRotated() const override;
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  int orientation = OrientationUp;
};

// The narrow side is narrowRatio of the side it replaces.
class GShapeTrapezoid : public GShape {
 public:
  GShapeTrapezoid() = default;
  GShape* Clone() const override { return new GShapeTrapezoid(*this); }
  GShape* CloneRotated() const override;
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  float narrowRatio = 0.6f;
  int orientation = OrientationUp;
};

// A pointed five-point polygon; the shoulder distance scales with the cross size.
class GShapeWedge : public GShape {
 public:
  GShapeWedge() = default;
  GShape* Clone() const override { return new GShapeWedge(*this); }
  GShape* CloneRotated() const override;
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  float shoulderRatio = 0.7f;
  float tipRatio = 1.0f;
  int orientation = OrientationLeft;
  int swapRatios = 0;
};

class GShapeOctagon : public GShape {
 public:
  GShapeOctagon() = default;
  GShape* Clone() const override { return new GShapeOctagon(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  float cutRatio = 0.12f;
};

// A stadium along the longer side.
class GShapeCapsule : public GShape {
 public:
  GShape* Clone() const override { return new GShapeCapsule(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;
};

// A half disc standing on a strip of height baseHeight with its outer corners rounded.
class GShapeSemiCircular2 : public GShape {
 public:
  GShape* Clone() const override { return new GShapeSemiCircular2(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  int orientation = 0;
  int baseHeight = 0;
};

// Half of the inscribed ellipse, closed by its diameter.
class GShapeSemiCircular3 : public GShape {
 public:
  GShape* Clone() const override { return new GShapeSemiCircular3(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  int orientation = 0;
};

// A rectangle with one round end; the code names the flat end's side, 4 makes a capsule.
class GShapeSemiCircularAndRect : public GShape {
 public:
  GShapeSemiCircularAndRect() = default;
  GShape* Clone() const override { return new GShapeSemiCircularAndRect(*this); }
  GShape* CloneRotated() const override;
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  int orientation = 0;
};

// A pointer with a round end of diameter W and a blunt tip; the figure is left open.
class GShapeCustom : public GShape {
 public:
  GShape* Clone() const override { return new GShapeCustom(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  float tipWidthRatio = 0;
  float shoulderRatio = 0;
  int tipDirection = 0;
};

}  // namespace Draw3
