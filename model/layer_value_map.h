#pragma once
// A value's position on its layer's scale: an element's value on the parent layer's range mapped
// onto a span of positions or onto the layer's arc.
#include "model/member.h"

namespace GGauge {

// The element's value on the parent layer's range mapped onto [p0, p1], held to the ends. False
// when the layer's range or the value cannot place anything (a zero or non-finite span, a NaN
// value): such an element draws nothing and has no outline.
bool MapLayerValue(const GMember& element, double p0, double p1, float& position);
// The same onto the parent layer's arc: the angle the element's value points at.
bool MapLayerAngle(const GMember& element, float& angle);

}  // namespace GGauge
