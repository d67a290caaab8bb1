/*
 * Keeps an off-screen picture the size of the client area and copies it to the screen on paint.
 * Callers draw through the graphics that ClearBitmap returns; that call does not repaint the
 * window, so they invalidate it themselves.
 */
#include "live/preview_picture.h"

BOOL CPreviewControl::Create(CWnd* parent, const RECT& rect) {
  LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  if (!CWnd::Create(cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, rect, parent,
                    IDC_PREVIEW_IMAGE)) {
    return FALSE;
  }
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  RECT client{};
  GetClientRect(&client);
  GdiCanvas::Create(picture, client.right - client.left, client.bottom - client.top,
                    Gdiplus::SmoothingModeHighQuality);
  return TRUE;
}

void CPreviewControl::EnsurePicture() {
  // An existing picture is kept with its content and size; only a missing one is made, from the
  // present client area.
  if (picture.bitmap) return;
  RECT client{};
  GetClientRect(&client);
  GdiCanvas::Create(picture, client.right - client.left, client.bottom - client.top,
                    Gdiplus::SmoothingModeHighQuality);
}

Gdiplus::Graphics* CPreviewControl::ClearBitmap() {
  EnsurePicture();
  if (!picture.graphics) return nullptr;
  Gdiplus::Graphics& g = *picture.graphics;
  // The fill runs with default smoothing, and the kept mode is put back so that the caller draws
  // with the picture's own.
  const Gdiplus::SmoothingMode kept = g.GetSmoothingMode();
  g.SetSmoothingMode(Gdiplus::SmoothingModeDefault);
  Gdiplus::SolidBrush brush{Gdiplus::Color(background)};
  g.FillRectangle(&brush, 0, 0, Gdiplus::REAL(picture.bitmap->GetWidth()), Gdiplus::REAL(picture.bitmap->GetHeight()));
  g.SetSmoothingMode(kept);
  return &g;
}

void CPreviewControl::OnPaint() {
  CPaintDC dc(this);
  EnsurePicture();
  Gdiplus::Graphics g(dc.m_hDC);
  // The picture has to cover the client area, because the erase handler paints nothing.
  if (picture.bitmap) g.DrawImage(picture.bitmap.get(), 0, 0);
}

BOOL CPreviewControl::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  return CWnd::OnSetCursor(wnd, hitTest, message);
}
