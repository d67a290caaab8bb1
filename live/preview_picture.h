#pragma once
// The small picture control of the needle property pages: a canvas the page draws into.
#include "canvas/gdi_canvas.h"
#include "platform/afx/wnd.h"

inline constexpr UINT IDC_PREVIEW_IMAGE = 12001;

class CPreviewControl : public CWnd {
 public:
  BOOL Create(CWnd* parent, const RECT& rect);
  // Fills the picture with the background colour; the page draws into the returned graphics.
  Gdiplus::Graphics* ClearBitmap();

  GdiCanvas picture;
  Gdiplus::ARGB background = 0xFFFFFFFFu;

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

 private:
  void EnsurePicture();
};
