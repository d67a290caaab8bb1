/*
 * Turns an element's value into a position or an angle on its layer's scale, and reports failure
 * when the range or value gives none.
 */
#include "model/layer_value_map.h"

#include <cmath>

#include "draw/angle_math.h"
#include "model/layer.h"

namespace GGauge {

bool MapLayerValue(const GMember& element, double p0, double p1, float& position) {
  const GGroupLayer* layer = element.parent;
  if (!layer) return false;
  // The span is the divisor of the mapping, so zero has no answer.
  if (!std::isfinite(layer->minimum) || !std::isfinite(layer->span) || layer->span == 0) return false;
  if (std::isnan(element.value)) return false;
  position = Draw3::MapValueClamped(element.value, layer->minimum, layer->minimum + layer->span, p0, p1);
  return std::isfinite(position);
}

bool MapLayerAngle(const GMember& element, float& angle) {
  const GGroupLayer* layer = element.parent;
  // With the default arc, a value of 25 on 0 to 100 gives 30 + 0.25 x 300 = 105 degrees.
  return layer && MapLayerValue(element, layer->startAngle, layer->startAngle + layer->sweepAngle, angle);
}

}  // namespace GGauge
