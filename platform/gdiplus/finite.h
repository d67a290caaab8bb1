#pragma once
// The check every entry point makes before a number reaches Cairo: NaN and infinities are refused.
#include <cmath>
#include <initializer_list>

namespace Gdiplus::detail {

inline bool Finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace Gdiplus::detail
