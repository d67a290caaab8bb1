/*
 * Default path creation, quarter-turn cloning and dial geometry for shapes, built on the virtual
 * AddToPath and Clone.
 */
#include "draw/shape.h"

#include <cmath>
#include <new>
#include <utility>

namespace Draw3 {

Gdiplus::GraphicsPath* GShape::CreatePath() const {
  auto* path = new (std::nothrow) Gdiplus::GraphicsPath(Gdiplus::FillModeAlternate);
  if (path) AddToPath(path);
  return path;
}

GShape* GShape::CloneRotated() const {
  GShape* copy = Clone();
  // X and Y stay, so the top left corner keeps its place.
  std::swap(copy->Width, copy->Height);
  return copy;
}

Gdiplus::PointF GShape::DialPoint(float degrees, float r) const {
  const float t = degrees * float(kShapePi) / 180;
  // Screen y grows downwards: 0 degrees gives (cx, cy + r), 90 gives (cx - r, cy).
  return {CenterX() - r * std::sin(t), CenterY() + r * std::cos(t)};
}

}  // namespace Draw3
