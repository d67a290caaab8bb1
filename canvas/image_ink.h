#pragma once
// Where a picture drawn on a transparent bitmap has ink.
#include "platform/gdiplus/image.h"
#include "platform/gdiplus/types.h"

// The smallest rectangle holding every pixel of the image that is not fully transparent; empty
// (zero size) when there is none.
Gdiplus::Rect InkBounds(const Gdiplus::Image& image);
