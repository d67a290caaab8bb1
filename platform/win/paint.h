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

// Per-pixel-alpha windows: the source's premultiplied pixels become the window's content, and
// the window moves and resizes in the same call.
struct BLENDFUNCTION {
  BYTE BlendOp;
  BYTE BlendFlags;
  BYTE SourceConstantAlpha;
  BYTE AlphaFormat;
};
constexpr BYTE AC_SRC_OVER = 0x00;
constexpr BYTE AC_SRC_ALPHA = 0x01;
constexpr DWORD ULW_ALPHA = 0x00000002;
BOOL UpdateLayeredWindow(HWND hwnd, HDC dst, const POINT* screenPos, const SIZE* size, HDC src,
                         const POINT* srcPos, COLORREF key, const BLENDFUNCTION* blend, DWORD flags);

namespace win {
// The window's own surface (client size), created on demand; the window keeps ownership.
cairo_surface_t* GetWindowSurface(HWND hwnd);
// A new surface of the window's size with the window and its visible children drawn in
// z-order and clipped by their regions; the caller destroys it.
cairo_surface_t* ComposeWindow(HWND hwnd);
}  // namespace win
