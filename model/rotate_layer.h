#pragma once
// A layer that turns its whole content by its own value, drawn through an off-screen rendering
// of its elements.
#include <memory>

#include "canvas/image_holder.h"
#include "model/layer.h"

namespace GGauge {

class GRotateLayer : public GGroupLayer {
 public:
  GRotateLayer();
  // Copies the value; the copy starts without a rendering.
  GRotateLayer(const GRotateLayer& other);
  ~GRotateLayer() override;

  GRotateLayer* Clone() const override;
  // The layer record, then value.
  void Serialize(ByteStream& stream) override;
  // PrepareCache, DrawCached, DropCache: a drawn rotate layer always shows its current elements.
  void Draw(Gdiplus::Graphics& graphics) override;
  // Renders the elements, with a margin of 3 units on every side, into a new bitmap.
  void PrepareCache() override;
  // The rendering turned about the layer's centre by sweepAngle x (value - minimum) / span.
  void DrawCached(Gdiplus::Graphics& graphics) override;
  void DropCache() override;
  void SetValue(double x) override { value = x; }
  double GetValue() override { return value; }
  void GetRange(double* min, double* max, double* v) override;

  // The turn in degrees for the current value (positive = clockwise on screen). A zero span
  // gives no number; the content is then drawn unturned.
  double TurnAngle() const;

  double value = 0;
  std::unique_ptr<ImageHolder> cache;  // never copied or stored
};

}  // namespace GGauge
