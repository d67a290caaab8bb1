/*
 * Turns the parent layer's rectangle into a centre and a percent unit, and keeps two rules for
 * elements: hits follow the mask, and a preset narrows a width once.
 */
#include "model/element_frame.h"

#include <algorithm>

#include "model/data_root.h"
#include "model/layer.h"

namespace GGauge {

bool GetLayerFrame(const GMember& element, LayerFrame& frame) {
  if (!element.parent) return false;
  element.parent->GetLayoutRect(&frame.rect);
  // A 400 x 200 layer gives a unit of 2, so 10 units cover 20 pixels.
  frame.unit = std::min(double(frame.rect.Width), double(frame.rect.Height)) / 100;
  frame.cx = double(frame.rect.X) + double(frame.rect.Width) / 2;
  frame.cy = double(frame.rect.Y) + double(frame.rect.Height) / 2;
  return true;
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
  // NaN equals nothing, so the first call multiplies: 10 becomes about 8 with factor 0.8. A second
  // call finds that same 8 and returns.
  if (width == narrowed_) return;
  width *= factor;
  narrowed_ = width;
}

}  // namespace GGauge
