#pragma once
// The last step of every skinned control's paint: its back buffer onto the window, dimmed to
// 30 % over the page colour while the control or its parent is disabled.
#include "platform/afx/wnd.h"
#include "platform/gdiplus/image.h"

// The control counts as disabled when it or its parent window is.
bool IsControlDisabled(HWND hwnd);
// Paints the window (BeginPaint/EndPaint) with the image at the client origin.
void PaintBackBuffer(CWnd& wnd, const Gdiplus::Image* backBuffer);

inline constexpr Gdiplus::ARGB kPageColor = 0xFF3C3C3Cu;
inline constexpr double kDisabledOpacity = 0.3;
