#pragma once
// The one colour-closeness rule of the pixel tests: the largest difference of one channel, alpha
// included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/gdiplus/types.h"

namespace support {

constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFFu;
constexpr Gdiplus::ARGB kBlack = 0xFF000000u;
constexpr Gdiplus::ARGB kRed = 0xFFFF0000u;
constexpr Gdiplus::ARGB kBlue = 0xFF0000FFu;

inline int Channel(Gdiplus::ARGB c, int shift) { return int((c >> shift) & 0xFF); }

inline int Distance(Gdiplus::ARGB a, Gdiplus::ARGB b) {
  int d = 0;
  for (int s : {24, 16, 8, 0}) d = std::max(d, std::abs(Channel(a, s) - Channel(b, s)));
  return d;
}

inline bool Close(Gdiplus::ARGB a, Gdiplus::ARGB b, int tolerance = 24) { return Distance(a, b) <= tolerance; }

// Close, with both colours in the failure message.
inline ::testing::AssertionResult Near(Gdiplus::ARGB actual, Gdiplus::ARGB expected, int tolerance) {
  if (Close(actual, expected, tolerance)) return ::testing::AssertionSuccess();
  char text[80];
  std::snprintf(text, sizeof text, "got 0x%08X, expected 0x%08X (+-%d)", actual, expected, tolerance);
  return ::testing::AssertionFailure() << text;
}

}  // namespace support
