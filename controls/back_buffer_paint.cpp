/*
 * Copies a control's finished back buffer to its window. PaintBackBuffer opens the paint and asks
 * IsControlDisabled, and DrawBackBuffer then draws the image plainly or faded over the page
 * colour.
 */
#include "controls/back_buffer_paint.h"

#include "canvas/image_draw.h"
#include "platform/gdiplus/graphics.h"
#include "ui/ui_resources.h"

bool IsControlDisabled(HWND hwnd) {
  if (!IsWindowEnabled(hwnd)) return true;
  // Only the direct parent counts, not windows further up.
  HWND parent = GetParent(hwnd);
  return parent != nullptr && !IsWindowEnabled(parent);
}

Gdiplus::ARGB PageColor() { return OpaqueArgb(SharedUiColors().Color(1)); }

void DrawBackBuffer(Gdiplus::Graphics& g, const Gdiplus::Image* backBuffer, bool dim) {
  if (backBuffer == nullptr) return;
  if (!dim) {
    g.DrawImage(backBuffer, 0.0f, 0.0f);
    return;
  }
  Gdiplus::SolidBrush page{Gdiplus::Color(PageColor())};
  g.FillRectangle(&page, 0.0f, 0.0f, Gdiplus::REAL(backBuffer->GetWidth()), Gdiplus::REAL(backBuffer->GetHeight()));
  ImageHolder borrowed;
  borrowed.image = const_cast<Gdiplus::Image*>(backBuffer);
  borrowed.borrowed = 1;
  DrawImageWithAlpha(borrowed, g, 0, 0, kDisabledOpacity);
}

void PaintBackBuffer(CWnd& wnd, const Gdiplus::Image* backBuffer) {
  // Comes before the null check, because BeginPaint validates the update region; without it
  // WM_PAINT would keep coming.
  CPaintDC dc(&wnd);
  if (backBuffer == nullptr) return;
  Gdiplus::Graphics g(dc.m_hDC);
  DrawBackBuffer(g, backBuffer, IsControlDisabled(wnd.m_hWnd));
}
