#pragma once
// The last step of every skinned control's paint: its back buffer onto the window, dimmed to
// 30 % over the page colour while the control or its parent is disabled.
#include "platform/afx/wnd.h"
#include "platform/gdiplus/image.h"

// The control counts as disabled when it or its parent window is.
bool IsControlDisabled(HWND hwnd);
// The page colour: entry 1 of the shared colour table, opaque.
Gdiplus::ARGB PageColor();
// Draws the image at the origin of g; dimmed (page colour under 30 % of the image) when dim.
void DrawBackBuffer(Gdiplus::Graphics& g, const Gdiplus::Image* backBuffer, bool dim);
// Paints the window (BeginPaint/EndPaint) with the image at the client origin, dimmed while the
// control is disabled.
void PaintBackBuffer(CWnd& wnd, const Gdiplus::Image* backBuffer);

inline constexpr double kDisabledOpacity = 0.3;
