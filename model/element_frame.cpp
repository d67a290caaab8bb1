#include "model/element_frame.h"

#include <algorithm>

#include "draw/angle_math.h"
#include "model/data_root.h"
#include "model/layer.h"

namespace GGauge {

bool GetLayerFrame(const GMember& element, LayerFrame& frame) {
  if (!element.parent) return false;
  element.parent->GetLayoutRect(&frame.rect);
  frame.unit = std::min(double(frame.rect.Width), double(frame.rect.Height)) / 100;
  frame.cx = double(frame.rect.X) + double(frame.rect.Width) / 2;
  frame.cy = double(frame.rect.Y) + double(frame.rect.Height) / 2;
  return true;
}

bool MapLayerValue(const GMember& element, double p0, double p1, float& position) {
  const GGroupLayer* layer = element.parent;
  if (!layer) return false;
  if (!std::isfinite(layer->minimum) || !std::isfinite(layer->span) || layer->span == 0) return false;
  if (std::isnan(element.value)) return false;
  position = Draw3::MapValueClamped(element.value, layer->minimum, layer->minimum + layer->span, p0, p1);
  return std::isfinite(position);
}

bool MapLayerAngle(const GMember& element, float& angle) {
  const GGroupLayer* layer = element.parent;
  return layer && MapLayerValue(element, layer->startAngle, layer->startAngle + layer->sweepAngle, angle);
}

std::unique_ptr<Gdiplus::Region> MaskedHitRegion(const GMember& element, MaskHelper& mask,
                                                 std::unique_ptr<Gdiplus::GraphicsPath> outline) {
  if (!outline) return nullptr;
  const GDataRoot* root = element.parent ? element.parent->parent : nullptr;
  if (mask.enabled && mask.shape == 0 && root) {
    // The same canvas the next draw clips to, even before the first draw.
    mask.SetCanvas(root->canvas);
    return mask.IntersectRegion(outline.get());
  }
  return std::make_unique<Gdiplus::Region>(outline.get());
}

void PresetNarrowing::Apply(double& width, double factor) {
  if (width == narrowed_) return;
  width *= factor;
  narrowed_ = width;
}

}  // namespace GGauge
