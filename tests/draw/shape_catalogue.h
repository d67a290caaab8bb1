/*
 * Builds a list of named factories, each producing a newly made shape whose parameters are already
 * set. Make wraps a shape class and a setup function into one factory, and AllShapes collects
 * them, so a test can loop over the list and handle every result through the common base class. No
 * setup touches the rectangle; placing the shape is left to the caller.
 */
#pragma once
// One configured instance of every shape class, with the parameters their users set, for tests
// that hold for all of them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "draw/shapes_basic.h"
#include "draw/shapes_gauge.h"
#include "draw/shapes_glass.h"

namespace probe {

// Holds a factory instead of a shape, so that each call to make gives a separate object and one
// test cannot alter the shape of another.
struct ShapeMaker {
  std::string name;
  std::function<std::unique_ptr<Draw3::GShape>()> make;
  bool absoluteSizes = false;  // some parameter is a length in pixels, not a share of the rectangle
};

// S has to be named by the caller, while F is deduced from the lambda.
template <class S, class F>
ShapeMaker Make(std::string name, F setup, bool absoluteSizes = false) {
  // The setup is captured by value because the factory outlives this call. It runs anew for each
  // shape.
  return {std::move(name),
          [setup] {
            auto s = std::make_unique<S>();
            setup(*s);
            // Ownership passes to the caller through the base class pointer.
            return std::unique_ptr<Draw3::GShape>(std::move(s));
          },
          absoluteSizes};
}

// A new shape class needs an entry here to be covered by tests that loop over the list. Empty
// setups keep the defaults of the class. Pass true as the last argument when the setup gives a
// length in pixels, as with baseHeight = 8: such an outline does not grow in proportion to its
// rectangle.
inline std::vector<ShapeMaker> AllShapes() {
  using namespace Draw3;
  return {
      Make<GShapeRect>("Rect", [](auto&) {}),
      Make<GShapeEllipse>("Ellipse", [](auto&) {}),
      Make<GShapeRound>("Round", [](auto&) {}),
      Make<GShapeCircle>("Circle", [](auto&) {}),
      Make<GShapeRoundRect>("RoundRect", [](auto&) {}),
      Make<GShapeRoundRect2>("RoundRect2", [](auto& s) { s.cornerPercent = 15; }),
      Make<GShapeDiamond>("Diamond", [](auto&) {}),
      Make<GShapeDiamond2>("Diamond2", [](auto&) {}),
      Make<GShapeTriangle>("Triangle", [](auto& s) { s.orientation = 1; }),
      Make<GShapeTrapezoid>("Trapezoid", [](auto& s) { s.orientation = 1; }),
      Make<GShapeWedge>("Wedge", [](auto& s) { s.orientation = 0; s.swapRatios = 1; }),
      Make<GShapeOctagon>("Octagon", [](auto&) {}),
      Make<GShapeCapsule>("Capsule", [](auto&) {}),
      Make<GShapeSemiCircular2>("SemiCircular2", [](auto& s) { s.orientation = 0; s.baseHeight = 8; }, true),
      Make<GShapeSemiCircular3>("SemiCircular3", [](auto& s) { s.orientation = 1; }),
      Make<GShapeSemiCircularAndRect>("SemiCircularAndRect", [](auto& s) { s.orientation = 1; }),
      Make<GShapeCustom>("Custom", [](auto& s) { s.tipWidthRatio = 0.4f; s.shoulderRatio = 0.3f; }),
      Make<GShapeThermometerEx>("ThermometerEx", [](auto&) {}),
      Make<GShapeThermometerEx2>("ThermometerEx2", [](auto& s) { s.bulbPercent = 160; s.capPercent = 30; }),
      Make<GShapeThermometerEx2Right>("ThermometerEx2Right",
                                      [](auto& s) { s.bulbPercent = 160; s.capPercent = 30; }),
      Make<GShapeFanShaped>("FanShaped", [](auto& s) {
        s.sideAngle = 10; s.apexPercent = 200; s.hubPercent = 40; s.startAngle = 45; s.sweepAngle = 270;
      }),
      Make<GShapeFanShaped2>("FanShaped2", [](auto& s) {
        s.rimExtension = 8; s.hubAngle = 24; s.hubPercent = 40; s.startAngle = 90; s.sweepAngle = 180;
      }),
      Make<GShapeRange>("Range", [](auto& s) {
        s.startWidth = 4; s.endWidth = 12; s.startAngle = 30; s.endAngle = 330; s.placement = 1;
      }, true),
      Make<GShapeLinearRange>("LinearRange", [](auto& s) { s.cutCorner = 2; s.horizontal = 1; }),
      Make<GShapeWheel>("Wheel", [](auto&) {}),
      Make<GShapeWheel2>("Wheel2", [](auto&) {}),
      Make<GShapeLabware>("Labware", [](auto& s) { s.type = 23; s.neckWidth = 10; s.bodyWidth = 40; }, true),
  };
}

}  // namespace probe
