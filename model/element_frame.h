#pragma once
// What the drawn elements take from their parent layer before they draw: its pixel rectangle,
// the percent unit and the centre; the hit region under a mask; a preset's one-time narrowing.
#include <cmath>
#include <memory>

#include "model/mask.h"
#include "model/member.h"
#include "platform/gdiplus/region.h"

namespace GGauge {

struct LayerFrame {
  Gdiplus::RectF rect;  // the layer's pixel rectangle
  double unit = 0;      // min(width, height) / 100
  double cx = 0, cy = 0;
};

// False without a parent layer.
bool GetLayerFrame(const GMember& element, LayerFrame& frame);

// The hit region of an element with a mask: the outline cut to the mask as it lies over the
// root's canvas now. Where the mask clips nothing (not enabled, not a rectangle, a layer in no
// root) the element is drawn whole, and so the outline is hit whole.
std::unique_ptr<Gdiplus::Region> MaskedHitRegion(const GMember& element, MaskHelper& mask,
                                                 std::unique_ptr<Gdiplus::GraphicsPath> outline);

// Applies a width narrowing of a colour preset once: a width already narrowed by it and not
// changed since stays as it is.
class PresetNarrowing {
 public:
  void Apply(double& width, double factor);

 private:
  double narrowed_ = std::nan("");
};

}  // namespace GGauge
