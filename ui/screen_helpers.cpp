/*
 * Measures the desktop area left free by the taskbar, shifts rectangles into bounds and clamps
 * single values; the functions share no state and do not call one another.
 */
#include "ui/screen_helpers.h"

#include <algorithm>

#include "platform/win/system.h"
#include "platform/win/window.h"

void GetWorkArea(RECT* out) {
  if (!out) return;
  RECT desk{};
  GetWindowRect(GetDesktopWindow(), &desk);
  *out = desk;
  const HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr);
  if (!tray) {
    // No taskbar window of ours: the panels are the display's, and it reports what they leave.
    RECT system{};
    // A failed call or an empty rectangle keeps the whole desktop, already stored in out.
    if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &system, 0) && system.right > system.left &&
        system.bottom > system.top) {
      *out = system;
    }
    return;
  }
  RECT t{};
  GetWindowRect(tray, &t);
  t.left = std::max(t.left, desk.left);
  t.top = std::max(t.top, desk.top);
  t.right = std::min(t.right, desk.right);
  t.bottom = std::min(t.bottom, desk.bottom);
  // The first test that holds names the taskbar's edge: on a 1920 x 1080 desktop, a bar with top
  // 1040 is at the bottom, so the area ends at 1040.
  if (desk.top < t.top) out->bottom = t.top;
  else if (desk.left < t.left) out->right = t.left;
  else if (t.bottom < desk.bottom) out->top = t.bottom;
  else out->left = t.right;
}

void MoveRectInside(RECT* r, const RECT& b) {
  if (!r) return;
  auto shift = [r](LONG dx, LONG dy) {
    r->left += dx;
    r->right += dx;
    r->top += dy;
    r->bottom += dy;
  };
  // Each test sees the earlier shifts: with bounds 0 to 100, a span of -10 to 140 becomes 0 to
  // 150, then -50 to 100.
  if (r->top < b.top) shift(0, b.top - r->top);
  if (r->left < b.left) shift(b.left - r->left, 0);
  if (r->right > b.right) shift(b.right - r->right, 0);
  if (r->bottom > b.bottom) shift(0, b.bottom - r->bottom);
}

double ClampToSpan(double a, double b, double c) {
  if (b > 0) {
    if (c < a) return a;
    if (c > a + b) return a + b;
    return c;
  }
  // Here a is the upper end: a = 10, b = -4 turns 12 into 10 and 3 into 6; b = 0 gives a.
  if (c > a) return a;
  if (c < a + b) return a + b;
  return c;
}

// std::clamp requires low <= high, hence the min and max.
double ClampBetween(double a, double b, double c) { return std::clamp(c, std::min(a, b), std::max(a, b)); }
