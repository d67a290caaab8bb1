/*
 * Turns a style number into a newly allocated shape that the caller owns and still has to size. A
 * case picks the class and, where the class has directions, an orientation code. Unknown numbers
 * take the default, so the result is never null.
 */
#include "model/mark_shapes.h"

#include "draw/shapes_basic.h"

namespace GGauge {

std::unique_ptr<Draw3::GShape> MakeMarkShape(int style) {
  switch (style) {
    case 1: {
      auto shape = std::make_unique<Draw3::GShapeRoundRect>();
      shape->cornerPercent = 20;
      return shape;
    }
    case 2:
    case 3: {
      auto shape = std::make_unique<Draw3::GShapeTriangle>();
      // Styles 2 and 3 become orientations 0 and 1, so the pair must stay adjacent and in this
      // order.
      shape->orientation = style - 2;
      return shape;
    }
    case 4:
    case 5: {
      auto shape = std::make_unique<Draw3::GShapeWedge>();
      shape->orientation = style - 4;
      return shape;
    }
    case 6:
    case 7: {
      auto shape = std::make_unique<Draw3::GShapeTrapezoid>();
      shape->orientation = style - 6;
      return shape;
    }
    case 8:
      return std::make_unique<Draw3::GShapeEllipse>();
    case 9:
      return std::make_unique<Draw3::GShapeRound>();
    case 10:
      return std::make_unique<Draw3::GShapeDiamond>();
    case 11:
    case 12:
    case 13: {
      auto shape = std::make_unique<Draw3::GShapeSemiCircularAndRect>();
      // Not a plain offset: 13 gives 4, not 2.
      shape->orientation = style == 11 ? 0 : style == 12 ? 1 : 4;
      return shape;
    }
    default:
      return std::make_unique<Draw3::GShapeRect>();
  }
}

}  // namespace GGauge
