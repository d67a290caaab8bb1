/*
 * Prepares the graphics for a masked element; keeper_ must save the state before ApplyClip narrows
 * it, or the narrowed clip would be saved.
 */
#include "model/masked_draw.h"

#include "model/data_root.h"

namespace GGauge {

MaskedDraw::MaskedDraw(Gdiplus::Graphics& graphics, const GMember& element, MaskHelper& mask) {
  if (!mask.enabled) return;
  if (!element.parent) {
    skip_ = true;
    return;
  }
  const GDataRoot* root = element.parent->parent;
  if (!root) return;
  keeper_.emplace(graphics);
  mask.SetCanvas(root->canvas);
  mask.ApplyClip(graphics);
}

}  // namespace GGauge
