#pragma once
#include "platform/gdiplus/types.h"

// Each of red, green and blue is c1 + t x (c2 - c1), truncated and kept to 8 bits; alpha the same
// from the two alphas when alpha is -1, else alpha x 255 truncated.
Gdiplus::ARGB InterpolateColor(Gdiplus::ARGB c1, Gdiplus::ARGB c2, double t, double alpha);
