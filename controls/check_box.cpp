/*
 * Paints an owner-drawn image button through a back buffer. The first paint cuts both state
 * pictures out of one strip and sizes the buffer to the client area; later paints reuse all three,
 * refill the page colour, centre the picture chosen by the checked flag and copy the buffer to the
 * DC of the draw request. The button type set during subclassing is what makes those requests
 * arrive.
 */
#include "controls/check_box.h"

#include "canvas/image_draw.h"
#include "canvas/png_resource.h"
#include "controls/back_buffer_paint.h"
#include "ui/ui_resources.h"

namespace {

constexpr int kCell = 16;

}  // namespace

void CImageBox::PreSubclassWindow() {
  // The whole type nibble becomes owner-draw: OR-ing the bits would turn a three-state box (6)
  // into 0x0F, which is not owner-drawn.
  ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CImageBox::DrawItem(LPDRAWITEMSTRUCT dis) {
  if (!dis || !dis->hDC) return;
  CRect client;
  GetClientRect(&client);
  const int w = client.Width(), h = client.Height();
  // The buffer's bitmap doubles as the mark that setup is done, so it is created after the
  // pictures; once it exists, none of the three is rebuilt.
  if (!backBuffer.bitmap) {
    GdiCanvas strip;
    GdiCanvas::CreateFromPng(strip, stripPng_);
    GdiCanvas::Create(uncheckedImage, kCell, kCell, Gdiplus::SmoothingModeHighQuality);
    GdiCanvas::Create(checkedImage, kCell, kCell, Gdiplus::SmoothingModeHighQuality);
    if (strip.bitmap) {
      uncheckedImage.graphics->DrawImage(strip.bitmap.get(), Gdiplus::RectF(0, 0, kCell, kCell), 0, 0, kCell, kCell,
                                         Gdiplus::UnitPixel);
      checkedImage.graphics->DrawImage(strip.bitmap.get(), Gdiplus::RectF(0, 0, kCell, kCell), kCell, 0, kCell, kCell,
                                       Gdiplus::UnitPixel);
    }
    GdiCanvas::Create(backBuffer, w, h, Gdiplus::SmoothingModeDefault);
  }
  if (!backBuffer.graphics) return;
  Gdiplus::Graphics& g = *backBuffer.graphics;
  Gdiplus::SolidBrush page{Gdiplus::Color(OpaqueArgb(SharedUiColors().Color(1)))};
  g.FillRectangle(&page, 0, 0, int(backBuffer.bitmap->GetWidth()), int(backBuffer.bitmap->GetHeight()));
  const GdiCanvas& image = checked ? checkedImage : uncheckedImage;
  if (image.bitmap) {
    const int side = int(checkedImage.bitmap ? checkedImage.bitmap->GetWidth() : kCell);
    // In a 20 x 20 client the 16-pixel picture starts at (20 - 16) / 2 = 2 on both axes.
    const int x = (w - side) / 2, y = (h - side) / 2;
    ImageHolder borrowed;
    borrowed.image = image.bitmap.get();
    borrowed.borrowed = 1;
    if (dimWhenDisabled_ && IsControlDisabled(m_hWnd)) {
      DrawImageWithAlpha(borrowed, g, x, y, kDisabledOpacity);
    } else {
      DrawImageAt(g, x, y, borrowed);
    }
  }
  Gdiplus::Graphics target(dis->hDC);
  target.DrawImage(backBuffer.bitmap.get(), 0.0f, 0.0f);
}
