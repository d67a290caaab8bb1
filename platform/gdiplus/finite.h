#pragma once
// The check every entry point makes before a number reaches Cairo: NaN and infinities are refused.
#include <cmath>
#include <initializer_list>
#include <span>

#include "platform/gdiplus/types.h"

namespace Gdiplus::detail {

inline bool Finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

inline bool Finite(const RectF& r) { return Finite({r.X, r.Y, r.Width, r.Height}); }

inline bool Finite(std::span<const PointF> points) {
  for (const PointF& p : points) {
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return false;
  }
  return true;
}

// A determinant that Cairo and our own inversion can divide by.
inline bool InvertibleDeterminant(double det) { return det != 0 && std::isfinite(det) && std::isfinite(1.0 / det); }

}  // namespace Gdiplus::detail
