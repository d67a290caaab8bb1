#pragma once
// The eight-slice frame of the translucent popups (lists, option grids), cut from its picture.
#include "ui/skin.h"

inline constexpr int kPopupFramePng = 238;

// Cuts the eight slices of the popup frame picture into the frame; a source without a picture
// leaves blank slices.
void CutPopupFrame(SkinFrame& frame, GdiCanvas& source);
