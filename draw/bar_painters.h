#pragma once
// Bar painters: one bar along a horizontal or vertical scale (a bar pointer, a linear range band).
// Positions are degrees of the scale, 0 at its start and 360 at its end.
#include <memory>
#include <vector>

#include "draw/border.h"
#include "draw/fill.h"
#include "draw/position.h"
#include "draw/shape.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/path.h"

namespace Draw3 {

class GPaintLinearBarH {
 public:
  GPaintLinearBarH();
  GPaintLinearBarH(const GPaintLinearBarH&) = delete;
  GPaintLinearBarH& operator=(const GPaintLinearBarH&) = delete;
  virtual ~GPaintLinearBarH() = default;

  // The bar as a plain rectangle.
  virtual void Draw(Gdiplus::Graphics& graphics, const GFill* fill, const GBorder* border);
  // The bar of the first value in the given shape; nothing without values.
  virtual void DrawShape(Gdiplus::Graphics& graphics, const GShape& shape, const GFill* fill, const GBorder* border);
  // The plain rectangle's outline at full length (value 360), whatever the current value.
  virtual std::unique_ptr<Gdiplus::GraphicsPath> GetHitPath();
  virtual std::unique_ptr<Gdiplus::GraphicsPath> GetShapeHitPath(const GShape& shape);
  // A copy of the shape sized and placed as the bar of that length.
  virtual std::unique_ptr<GShape> PlaceBar(const GShape& shape, double value);

  std::vector<double> values;  // only the first is used: the bar's length
  double start = 0;            // where the bar begins
  Position rect;               // the scale's rectangle, pixels
  int placement = 0;           // 0 below (right of) the line, 1 on it, 2 above (left of) it
  float offset = 0;            // moves the bar up (horizontal) or to the left (vertical), pixels
  double thickness = 10.0;     // across the scale, pixels
  int reversed = 0;            // 1: the bar grows leftward (horizontal) or downward (vertical)
};

// The vertical scale runs from its bottom edge (0) to its top edge (360); the bar is the
// quarter-turned copy of the shape, filled with a turned copy of the fill.
class GPaintLinearBarV : public GPaintLinearBarH {
 public:
  void DrawShape(Gdiplus::Graphics& graphics, const GShape& shape, const GFill* fill, const GBorder* border) override;
  std::unique_ptr<GShape> PlaceBar(const GShape& shape, double value) override;
};

}  // namespace Draw3
