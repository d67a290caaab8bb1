/*
 * Keeps the rectangle and scale that a layer's elements share, and converts the percent rectangle
 * to pixels on the root's canvas.
 */
#include "model/layer.h"

#include "draw/position.h"
#include "model/data_root.h"
#include "model/member.h"

namespace GGauge {

GGroupLayer::GGroupLayer() {
  typeId = kTypeGGroupLayer;
  typeName = L"ControlLayer";
  version.current = 2;
}

GGroupLayer* GGroupLayer::Clone() const {
  // Sliced on purpose: an explicit-rectangle layer copies as a plain layer.
  auto* copy = new GGroupLayer(*this);
  // The copy constructor took over the original's root, which does not hold this copy.
  copy->parent = nullptr;
  // Without this the cloned elements would not have the copy as their layer.
  copy->AdoptChildren();
  return copy;
}

void GGroupLayer::AdoptChildren() {
  for (auto& child : children) {
    // Children that are not GMember objects have no layer to set and are passed over.
    if (auto* member = dynamic_cast<GMember*>(child.get())) member->SetParent(this);
  }
}

void GGroupLayer::Serialize(ByteStream& stream) {
  GDataSystem::Serialize(stream);
  stream.Serialize(rect.X);
  stream.Serialize(rect.Y);
  stream.Serialize(rect.Width);
  stream.Serialize(rect.Height);
  stream.Serialize(startAngle);
  stream.Serialize(sweepAngle);
  stream.Serialize(minimum);
  stream.Serialize(span);
  stream.Serialize(divisions);
  // A version 1 record leaves orientation alone, which is 2, vertical, in a new layer.
  if (stream.IsStoring() || version.loaded >= 2) stream.Serialize(orientation);
}

void GGroupLayer::SetValueRange(double min, double spanValue) {
  minimum = min;
  span = spanValue;
}

void GGroupLayer::SetDivisionCount(int count) {
  if (count >= 2) divisions = count;
}

Gdiplus::RectF* GGroupLayer::GetLayoutRect(Gdiplus::RectF* out) {
  if (!out) return out;
  if (!parent) {
    *out = Gdiplus::RectF();
    return out;
  }
  Draw3::MapPercentRect(parent->canvas, rect, *out);
  return out;
}

Gdiplus::RectF* GGroupLayerEx::GetLayoutRect(Gdiplus::RectF* out) {
  if (out) *out = explicitRect;
  return out;
}

}  // namespace GGauge
