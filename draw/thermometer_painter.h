#pragma once
// The thermometer painter: the body, its column and its outline along a vertical scale that runs
// from the rectangle's bottom edge (0) to its top edge (360).
#include <memory>

#include "draw/border.h"
#include "draw/fill.h"
#include "draw/position.h"
#include "draw/shapes_gauge.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/path.h"

namespace Draw3 {

class GPaintThermometerT {
 public:
  GPaintThermometerT();
  GPaintThermometerT(const GPaintThermometerT&) = delete;
  GPaintThermometerT& operator=(const GPaintThermometerT&) = delete;
  virtual ~GPaintThermometerT() = default;

  // Body (body fill), column (column fill), then the outline (border).
  virtual void Draw(Gdiplus::Graphics& graphics, const GFill* bodyFill, const GFill* columnFill,
                    const GBorder* border);
  // The whole thermometer's outline.
  virtual std::unique_ptr<Gdiplus::GraphicsPath> GetHitPath();

  // The thermometer outline whose tube reaches length pixels above the scale's bottom edge.
  std::unique_ptr<GShapeThermometerEx> MakeShape(double length) const;

  double value = 0;  // column height, degrees of the scale
  Position rect;
  int placement = 0;  // 0 right of the vertical centre line, 1 centred on it, 2 left of it
  float offset = 0;   // moves the thermometer to the left, pixels
  double topExtension = 0;  // how far the tube reaches above the scale's top edge, pixels
  double bulbDepth = 0;     // how far the shape reaches below the scale's bottom edge, pixels
  double tubeWidth = 0;
  double bulbDiameter = 0;
};

}  // namespace Draw3
