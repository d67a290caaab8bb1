#pragma once
// Layers: a rectangle of the 100 x 100 design square mapped into the root's canvas, with the arc,
// value range, division count and orientation its elements share.
#include <memory>

#include "model/group.h"
#include "platform/gdiplus/types.h"

namespace GGauge {

class GGroupLayer : public GGroup {
 public:
  GGroupLayer();
  GGroupLayer(const GGroupLayer& other) = default;
  ~GGroupLayer() override = default;

  // A copy with its elements cloned and given the copy as their layer; in no root yet.
  GGroupLayer* Clone() const override;
  // The identity part, rect, startAngle, sweepAngle, minimum, span, divisions, orientation
  // (read only from version 2 on).
  void Serialize(ByteStream& stream) override;
  void SetValueRange(double min, double spanValue) override;
  // Counts below 2 are ignored.
  void SetDivisionCount(int count) override;

  // The layer's pixel rectangle: rect mapped into the root's canvas (the design square centred
  // and scaled by the canvas's smaller side). A layer in no root has no place: 0, 0, 0, 0.
  virtual Gdiplus::RectF* GetLayoutRect(Gdiplus::RectF* out);
  // Linear elements run up the layer (orientation 2, 3) rather than across it.
  bool IsVertical() const { return orientation == 2 || orientation == 3; }

  Gdiplus::RectF rect{0, 0, 100, 100};
  double startAngle = 30.0;
  double sweepAngle = 300.0;
  double minimum = 0;
  double span = 100.0;
  int32_t divisions = 11;
  int32_t orientation = 2;  // 0 and 1 horizontal, 2 and 3 vertical

 protected:
  // Gives every element of the layer this layer as its parent.
  void AdoptChildren();
};

// The vertical kind of a linear painter on a vertical layer, else the horizontal kind.
template <typename Horizontal, typename Vertical, typename Base = Horizontal>
std::unique_ptr<Base> MakeLinearPainter(const GGroupLayer& layer) {
  if (layer.IsVertical()) return std::make_unique<Vertical>();
  return std::make_unique<Horizontal>();
}

// A temporary layer at an explicit pixel rectangle, for thumbnails and previews. It writes and
// copies as a plain layer.
class GGroupLayerEx : public GGroupLayer {
 public:
  Gdiplus::RectF* GetLayoutRect(Gdiplus::RectF* out) override;

  Gdiplus::RectF explicitRect;
};

}  // namespace GGauge
