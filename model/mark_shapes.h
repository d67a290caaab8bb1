#pragma once
// The mark shapes shared by the round marker, the linear marker pointer and the tick marks built
// on them, chosen by style.
#include <memory>

#include "draw/shape.h"

namespace GGauge {

// Unsized (at 0, 0 with no size): 0, -10 and any unlisted style a rectangle; 1 a round
// rectangle; 2-3 triangles, 4-5 wedges, 6-7 trapezoids (up, down); 8 an ellipse; 9 a circle;
// 10 a diamond; 11-13 a rectangle with a round end (codes 0, 1, 4).
std::unique_ptr<Draw3::GShape> MakeMarkShape(int style);

}  // namespace GGauge
