#pragma once
// The desktop's work area, moving a rectangle inside bounds, and two clamping functions.
#include "platform/win/types.h"

// The desktop's window rectangle less the taskbar (the top-level of class "Shell_TrayWnd") on
// whichever edge it sits; without that window, the work area the display reports.
void GetWorkArea(RECT* out);
// Shifts r (keeping its size) down, right, left and up, in that order, to lie inside bounds; a
// rectangle larger than the bounds ends aligned to their right and bottom edges.
void MoveRectInside(RECT* r, const RECT& bounds);
// c held to the span from a to a + b (b may be negative).
double ClampToSpan(double a, double b, double c);
// c held to [min(a, b), max(a, b)].
double ClampBetween(double a, double b, double c);
