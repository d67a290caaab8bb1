#pragma once
// Invalidation and painting. Each window paints into its own surface (ARGB, client size);
// WM_PAINT comes only when the thread has nothing else to do.
#include <cairo.h>

#include "platform/win/types.h"

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags);

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// A device context on the window's surface; GetDC(nullptr) gives a 1 x 1 screen stand-in.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);

namespace win {
// The window's own surface (client size), created on demand; the window keeps ownership.
cairo_surface_t* GetWindowSurface(HWND hwnd);
// A new surface of the window's size with the window and its visible children drawn in
// z-order and clipped by their regions; the caller destroys it.
cairo_surface_t* ComposeWindow(HWND hwnd);
}  // namespace win
