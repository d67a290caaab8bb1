#pragma once
// Laboratory-glassware outlines (flasks, funnels, cones, bottles, tubes, beakers, a jar, U-tubes),
// chosen by a type code 0-27, centred on the rectangle and standing on its bottom edge.
#include "draw/shape.h"

namespace Draw3 {

class GShapeLabware : public GShape {
 public:
  GShape* Clone() const override { return new GShapeLabware(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  int type = 0;
  double neckWidth = 0;  // the narrow part; in the U-tubes twice the wall thickness
  double bodyWidth = 0;  // the wide part: bulb, funnel mouth, base, body, U-tube outer width
};

}  // namespace Draw3
