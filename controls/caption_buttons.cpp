/*
 * Draws the pictures for buttons that have no ready-made strip and creates the buttons from them.
 * The Create functions get a strip from the Make functions, which share MakeStrip; it draws a
 * normal and a pressed face with DrawButtonFace, decorates both and fills three slots. The slot
 * order, kFaceKeys and the frame count of 3 given to the button have to agree.
 */
#include "controls/caption_buttons.h"

#include "canvas/image_draw.h"
#include "canvas/png_resource.h"
#include "controls/back_buffer_paint.h"
#include "platform/gdiplus/pen.h"

namespace {

using Gdiplus::REAL;

constexpr int kArrowPng = 262;
constexpr int kArrowMargin = 5;
constexpr double kDisabledFaceOpacity = 0.4;
// Indexed by button state: 0 shows the disabled face, 1 to 3 the normal one, 4 and 5 the pressed
// one.
constexpr std::array<int, 6> kFaceKeys{0, 1, 1, 1, 2, 2};

struct FaceColours {
  Gdiplus::ARGB frame, shadow, top, bottom;
};
constexpr FaceColours kNormal{0xFF5A5A5Au, 0x80000000u, 0xFF6E6E6Eu, 0xFF3C3C3Cu};
constexpr FaceColours kPressed{0xFF5A5A5Au, 0x80000000u, 0xFF333333u, 0xFF505050u};

std::unique_ptr<GdiCanvas> Face(const std::wstring& caption, int w, int h, const FaceColours& c) {
  return DrawButtonFace(caption, w, h, c.frame, c.shadow, c.top, c.bottom);
}

void Borrow(ImageHolder& h, const GdiCanvas& canvas) {
  h.image = canvas.bitmap.get();
  h.borrowed = 1;
}

// The strip of the three faces; `decorate` draws on each face before it goes in.
template <class Decorate>
std::unique_ptr<GdiCanvas> MakeStrip(int w, int h, const std::wstring& caption, Decorate decorate) {
  auto strip = std::make_unique<GdiCanvas>();
  GdiCanvas::Create(*strip, 3 * w, h, Gdiplus::SmoothingModeDefault);
  Gdiplus::Graphics& g = *strip->graphics;
  Gdiplus::SolidBrush page{Gdiplus::Color(PageColor())};
  // Only the first slot needs a ground, since its face is drawn at 40 %; the other two go on at
  // full strength.
  g.FillRectangle(&page, 0.0f, 0.0f, REAL(w), REAL(h));
  std::unique_ptr<GdiCanvas> normal = Face(caption, w, h, kNormal);
  std::unique_ptr<GdiCanvas> pressed = Face(caption, w, h, kPressed);
  // Done before the slots are filled, so the disabled slot, made from the normal face, carries the
  // decoration too.
  decorate(*normal);
  decorate(*pressed);
  ImageHolder n, p;
  Borrow(n, *normal);
  Borrow(p, *pressed);
  DrawImageWithAlpha(n, g, 0, 0, kDisabledFaceOpacity);
  DrawImageAt(g, w, 0, n);
  DrawImageAt(g, 2 * w, 0, p);
  return strip;
}

}  // namespace

std::unique_ptr<GdiCanvas> DrawButtonFace(const std::wstring& caption, int w, int h, Gdiplus::ARGB frame,
                                          Gdiplus::ARGB shadow, Gdiplus::ARGB top, Gdiplus::ARGB bottom) {
  auto face = std::make_unique<GdiCanvas>();
  GdiCanvas::Create(*face, w, h, Gdiplus::SmoothingModeHighQuality);
  Gdiplus::Graphics& g = *face->graphics;
  // Leaves a one-pixel border for the outline: at w = 80 the gradient covers columns 1 to 78 and
  // the outline lies on 0 and 79.
  const Gdiplus::RectF inner(1, 1, REAL(w - 2), REAL(h - 2));
  Gdiplus::LinearGradientBrush gradient(inner, Gdiplus::Color(top), Gdiplus::Color(bottom),
                                        Gdiplus::LinearGradientModeVertical);
  g.FillRectangle(&gradient, inner);
  Gdiplus::Pen shadowPen{Gdiplus::Color(shadow), 1.0f};
  g.DrawRectangle(&shadowPen, 1.0f, 1.0f, REAL(w - 3), REAL(h - 3));
  Gdiplus::Pen pagePen{Gdiplus::Color(PageColor()), 1.0f};
  g.DrawRectangle(&pagePen, 0.0f, 0.0f, REAL(w - 1), REAL(h - 1));
  Gdiplus::Pen framePen{Gdiplus::Color(frame), 1.0f};
  // The four lines stop one pixel short of each corner, so the page-coloured rectangle under them
  // shows there and the face looks rounded.
  g.DrawLine(&framePen, 1.0f, 0.0f, REAL(w - 2), 0.0f);
  g.DrawLine(&framePen, 0.0f, 1.0f, 0.0f, REAL(h - 2));
  g.DrawLine(&framePen, REAL(w - 1), 1.0f, REAL(w - 1), REAL(h - 2));
  g.DrawLine(&framePen, 1.0f, REAL(h - 1), REAL(w - 2), REAL(h - 1));
  if (!caption.empty()) {
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    Gdiplus::Font tahoma(L"Tahoma", 9.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
    std::unique_ptr<Gdiplus::Font> fallback;
    const Gdiplus::Font* font = &tahoma;
    // Without Tahoma the generic sans serif is used, so the caption still appears.
    if (tahoma.GetLastStatus() != Gdiplus::Ok) {
      fallback = std::make_unique<Gdiplus::Font>(Gdiplus::FontFamily::GenericSansSerif(), 9.0f,
                                                 Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
      font = fallback.get();
    }
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    Gdiplus::SolidBrush white{Gdiplus::Color(0xFFFFFFFFu)};
    g.DrawString(caption, -1, font, Gdiplus::PointF(REAL(w / 2), REAL(h / 2)), &format, &white);
  }
  return face;
}

std::unique_ptr<GdiCanvas> MakeTextButtonStrip(int width, const std::wstring& caption, int height) {
  return MakeStrip(width, height, caption, [](GdiCanvas&) {});
}

std::unique_ptr<GdiCanvas> MakeDropDownButtonStrip(int width, int height) {
  std::unique_ptr<Gdiplus::Bitmap> arrow = LoadPngResource(kArrowPng);
  return MakeStrip(width, height, L"", [&](GdiCanvas& face) {
    if (!arrow) return;  // a missing picture draws nothing
    // A 20-pixel arrow on a 100-pixel face starts at 75.
    const int x = width - int(arrow->GetWidth()) - kArrowMargin;
    face.graphics->DrawImage(arrow.get(), REAL(x), 0.0f);
  });
}

void CreateTextButton(CCartoonButton& button, const std::wstring& caption, CWnd* parent, const RECT& rect) {
  // The face size has to be that of rect, because the button cuts its frames at multiples of the
  // rect width: 0, 80 and 160 for a width of 80.
  const std::unique_ptr<GdiCanvas> strip = MakeTextButtonStrip(rect.right - rect.left, caption, rect.bottom - rect.top);
  button.Create(BTN_PUSH, parent, rect, IDC_TEXT_BUTTON, kFaceKeys, *strip, 0, 0, 3, FALSE);
}

void CreateDropDownButton(CCartoonButton& button, CWnd* parent, const RECT& rect) {
  const std::unique_ptr<GdiCanvas> strip = MakeDropDownButtonStrip(rect.right - rect.left, rect.bottom - rect.top);
  button.Create(BTN_PUSH, parent, rect, IDC_DROPDOWN_BUTTON, kFaceKeys, *strip, 0, 0, 3, FALSE);
}
