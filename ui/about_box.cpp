/*
 * Sets up the About dialog and paints its picture through an off-screen canvas. The first paint
 * creates that canvas at the control's client size and lets DrawPicture render into it. Later
 * paints only copy the bitmap, so a new size or changed MainLayout text does not show once it
 * exists.
 */
#include "ui/about_box.h"

#include <memory>

#include "canvas/png_resource.h"
#include "ui/main_layout.h"

using Gdiplus::REAL;

void CAboutDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, 1000, picture_);
  DDX_Control(dx, 1001, mail_);
  DDX_Control(dx, 1002, web_);
}

BOOL CAboutDlg::OnInitDialog() {
  // The base call runs the data exchange that attaches the control members to their windows, so it
  // comes before the SetLink calls.
  CDialog::OnInitDialog();
  SetWindowText(MainLayout::Get().aboutCaption.c_str());
  // The maker's web and mail addresses are not ours to give: both links stay empty.
  web_.SetLink(L"", L"");
  mail_.SetLink(L"", L"");
  return 1;
}

void CAboutPictureCtrl::OnPaint() {
  CPaintDC dc(this);
  Gdiplus::Graphics g(dc.m_hDC);
  if (!canvas_.bitmap) {
    RECT r{};
    GetClientRect(&r);
    GdiCanvas::Create(canvas_, r.right, r.bottom, Gdiplus::SmoothingModeDefault);
    canvas_.graphics->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    DrawPicture(*canvas_.graphics, r);
  }
  g.DrawImage(canvas_.bitmap.get(), 0.0f, 0.0f);
}

void CAboutPictureCtrl::DrawPicture(Gdiplus::Graphics& g, const RECT& r) {
  const REAL width = REAL(r.right - r.left), height = REAL(r.bottom - r.top);
  Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
  g.FillRectangle(&white, 0.0f, 0.0f, width, height);
  if (std::unique_ptr<Gdiplus::Bitmap> png = LoadPngResource(132)) {
    // Aligns the image's far corner with the picture's: a 120 pixel wide image in a 400 pixel wide
    // control starts at x = 280. A null result from LoadPngResource leaves the background plain
    // white.
    g.DrawImage(png.get(), width - REAL(png->GetWidth()), height - REAL(png->GetHeight()));
  }
  Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentNear);
  format.SetLineAlignment(Gdiplus::StringAlignmentNear);
  format.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
  Gdiplus::Font big(L"Tahoma", 25, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  Gdiplus::Font bold(L"Tahoma", 12, Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
  Gdiplus::Font small(L"Tahoma", 10, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  const MainLayout& layout = MainLayout::Get();
  // Text is drawn after the image, so it stays on top where they overlap.
  if (!layout.productName.empty())
    g.DrawString(layout.productName, -1, &big, Gdiplus::RectF(6, 6, 300, 40), &format, &black);
  if (!layout.edition.empty())
    g.DrawString(layout.edition, -1, &bold, Gdiplus::RectF(10, 42, 300, 40), &format, &black);
  // Placed from the bottom edge, unlike the two lines above: at height 200 it starts at y = 180.
  if (!layout.extraLine.empty())
    g.DrawString(layout.extraLine, -1, &small, Gdiplus::RectF(10, height - 20, 300, 40), &format, &black);
}
