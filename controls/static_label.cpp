/*
 * Colours a label through the device context handed to it, and paints a section header entirely by
 * itself. Both take font and colours from the shared tables, so they follow the page. The header
 * draws its caption first, since the measured width decides where the line starts.
 */
#include "controls/static_label.h"

#include "controls/back_buffer_paint.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/pen.h"
#include "ui/ui_resources.h"

namespace {

constexpr int kTextFont = 2;
constexpr int kLineGapAfterCaption = 10;
constexpr int kLineY = 5;

}  // namespace

// One index serves text and brush, 0 enabled and 2 disabled; the transparent mode lets the
// background show between the letters.
HBRUSH CStaticLabel::CtlColor(CDC* dc, UINT) {
  UiColorTable& colors = SharedUiColors();
  dc->SelectObject(SharedUiFonts().Get(kTextFont));
  dc->SetBkMode(TRANSPARENT);
  const bool enabled = !IsControlDisabled(m_hWnd);
  dc->SetTextColor(colors.Color(enabled ? 0 : 2));
  return *colors.Brush(enabled ? 0 : 2);
}

void CStaticLine::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  UiColorTable& colors = SharedUiColors();
  LOGFONTW lf;
  SharedUiFonts()[kTextFont].GetLogFont(&lf);
  Gdiplus::LogFont logFont;
  logFont.height = lf.lfHeight;
  logFont.weight = lf.lfWeight;
  logFont.italic = lf.lfItalic != 0;
  logFont.faceName = lf.lfFaceName;
  const Gdiplus::Font font(logFont);
  Gdiplus::Graphics g(dc.m_hDC);
  Gdiplus::SolidBrush text{Gdiplus::Color(OpaqueArgb(colors.Color(0)))};
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentNear);
  format.SetLineAlignment(Gdiplus::StringAlignmentNear);
  const std::wstring caption = GetWindowText();
  g.DrawString(caption, -1, &font, Gdiplus::PointF(1, 1), &format, &text);
  Gdiplus::RectF box;
  g.MeasureString(caption, -1, &font, Gdiplus::PointF(1, 1), &box);
  // A caption 80 wide starts the line at 90, an empty one at 10.
  const float captionWidth = caption.empty() ? 0.0f : box.Width;
  Gdiplus::LinearGradientBrush fade(Gdiplus::RectF(0, 0, Gdiplus::REAL(client.Width()), 50),
                                    Gdiplus::Color(OpaqueArgb(colors.Color(8))),
                                    Gdiplus::Color(OpaqueArgb(colors.Color(1))), Gdiplus::LinearGradientModeHorizontal);
  fade.SetWrapMode(Gdiplus::WrapModeTile);
  // The first colour holds to half the client width, is half mixed at 80% and gone at the end: at
  // 100, 160 and 200 for a width of 200, whatever the caption's length.
  const Gdiplus::REAL factors[] = {0.0f, 0.0f, 0.5f, 1.0f};
  const Gdiplus::REAL positions[] = {0.0f, 0.5f, 0.8f, 1.0f};
  fade.SetBlend(factors, positions, 4);
  Gdiplus::Pen line(&fade, 1.0f);
  g.DrawLine(&line, captionWidth + kLineGapAfterCaption, Gdiplus::REAL(kLineY), Gdiplus::REAL(client.Width()),
             Gdiplus::REAL(kLineY));
}
