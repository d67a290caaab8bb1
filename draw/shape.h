#pragma once
// The shape base: a rectangle with parameters that appends its outline to a path. Shapes are built
// by their users in pixels of the drawing surface; they are never stored in documents.
#include "draw/position.h"
#include "platform/gdiplus/path.h"

namespace Draw3 {

// Pi as every degree/radian conversion of the outlines takes it.
inline constexpr double kShapePi = 3.1415927;

class GShape : public Position {
 public:
  GShape() = default;
  GShape(const GShape&) = default;
  GShape& operator=(const GShape&) = default;
  ~GShape() override = default;

  // A new shape of the same class with the same rectangle and parameters; the caller owns it.
  virtual GShape* Clone() const = 0;
  // A new path (fill mode Alternate, so an inner figure is a hole) holding the outline, or nullptr
  // when no path could be allocated. The caller deletes it.
  virtual Gdiplus::GraphicsPath* CreatePath() const;
  // The shape for a quarter-turned layout: a clone with width and height swapped.
  virtual GShape* CloneRotated() const;
  // Appends the outline; returns the status of the last path call. A failing call is recorded as
  // the path's last status and the outline goes on.
  virtual Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const = 0;

 protected:
  // Centre of the rectangle.
  float CenterX() const { return X + Width / 2; }
  float CenterY() const { return Y + Height / 2; }
  // The point at dial angle `degrees` (0 at the bottom, clockwise on screen) and distance r from
  // the centre.
  Gdiplus::PointF DialPoint(float degrees, float r) const;
};

// The orientation codes shared by the triangle, trapezoid, wedge and half-disc shapes: the side
// where the apex, narrow side or dome lies.
enum ShapeOrientation : int {
  OrientationUp = 0,
  OrientationDown = 1,
  OrientationLeft = 2,
  OrientationRight = 3,
};

}  // namespace Draw3
