#pragma once
// Window regions: the hit mask and visible shape of a window (a rectangle or a rounded
// rectangle, in window coordinates).
#include <cairo.h>

#include "platform/win/types.h"

namespace win {

class Region {
 public:
  static Region Rect(const RECT& r);
  static Region RoundRect(const RECT& r, int ellipseWidth, int ellipseHeight);

  bool Contains(int x, int y) const;
  RECT Bounds() const { return area_; }
  void Offset(int dx, int dy);
  // Adds the region's outline to the context's path, shifted by (dx, dy).
  void AppendPath(cairo_t* cr, double dx, double dy) const;

 private:
  RECT area_{};  // pixels covered: [left, right) x [top, bottom)
  int ellipseW_ = 0;
  int ellipseH_ = 0;
};

}  // namespace win

HRGN CreateRectRgn(int left, int top, int right, int bottom);
// Like the platform, the covered area is one pixel smaller than the rectangle on the right and
// at the bottom: (0, 0, 981, 601) covers a 980 x 600 window.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
BOOL PtInRegion(HRGN rgn, int x, int y);
int OffsetRgn(HRGN rgn, int dx, int dy);
BOOL DeleteObject(HRGN rgn);
// Hands the region to the window (which frees it later); null removes the region.
int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw);
// The window's region, or nullptr. The window keeps ownership.
const win::Region* GetWindowRegion(HWND hwnd);
