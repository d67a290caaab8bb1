/*
 * Shows a colour swatch and runs the layered popup that edits its colour. Pressing the swatch
 * allocates a popup, gives it an anchor and the current colour, and opens it. The popup keeps one
 * packed ARGB value, from which the thumb positions, the preview and the numbers are derived, and
 * a slider change redraws the whole picture. OK sends the colour to the swatch while the popup
 * still exists and only then posts the close message, so the handler can return before the window
 * and its object go.
 */
#include "controls/colour_popup.h"

#include <algorithm>
#include <string>

#include "controls/back_buffer_paint.h"
#include "controls/layered_window_dc.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/pen.h"
#include "ui/message_params.h"
#include "ui/messages.h"
#include "ui/screen_helpers.h"
#include "ui/ui_resources.h"

namespace {

constexpr int kSwatchSide = 28;
constexpr int kCheckerSide = 26;
constexpr int kPanelPng = 236;
constexpr int kThumbPng = 237;
constexpr int kAnchorBelowTop = 7;
constexpr int kTrackLeft = 92;
constexpr int kMaxChannel = 255;
constexpr UINT kSystemMoveByCaption = 0xF012;  // SC_MOVE | HTCAPTION
// Where each channel's number is written: x, y, width, height (red, green, blue, alpha).
constexpr float kNumberBoxes[4][4] = {{375, 76, 32, 12}, {375, 100, 32, 12}, {375, 124, 32, 12}, {375, 37, 32, 12}};
// Bit position of each channel in the packed value, in array order: 0x80FF4020 splits into red
// 0xFF, green 0x40, blue 0x20 and alpha 0x80.
constexpr int kShifts[4] = {16, 8, 0, 24};

bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Channels count from 1 and the arrays from 0. CHANNEL_NONE would give -1, so callers must rule it
// out first.
int IndexOf(int32_t ch) { return ch - 1; }

// The checkerboard under every swatch, made by the first swatch and kept.
const GdiCanvas& Checkerboard() {
  static GdiCanvas checker = [] {
    GdiCanvas c;
    GdiCanvas::Create(c, kCheckerSide, kCheckerSide, Gdiplus::SmoothingModeDefault);
    const GdiCanvas& tile = SharedUiImages()[1];
    if (tile.bitmap) {
      Gdiplus::TextureBrush brush(tile.bitmap.get(), Gdiplus::WrapModeTile);
      c.graphics->FillRectangle(&brush, 0, 0, kCheckerSide, kCheckerSide);
    }
    return c;
  }();
  return checker;
}

}  // namespace

// --- Swatch -----------------------------------------------------------------------------------

CPopColorCtrl_Button::CPopColorCtrl_Button() {
  OnMessage(UM_COLOR_CHOSEN, &CPopColorCtrl_Button::OnColorChosen);
}

BOOL CPopColorCtrl_Button::Create(CWnd* parent, POINT topLeft, UINT id) {
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);
  const RECT r{topLeft.x, topLeft.y, topLeft.x + kSwatchSide, topLeft.y + kSwatchSide};
  if (!CreateEx(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, r, parent, id)) return FALSE;
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  Checkerboard();
  return TRUE;
}

void CPopColorCtrl_Button::OnPaint() {
  CRect client;
  GetClientRect(&client);
  const int w = client.Width(), h = client.Height();
  if (!backBuffer.image) ImageHolder::CreateBitmap(nullptr, backBuffer, w, h);
  if (std::unique_ptr<Gdiplus::Graphics> g = ImageHolder::CreateGraphics(backBuffer, Gdiplus::SmoothingModeDefault)) {
    Gdiplus::SolidBrush white{Gdiplus::Color(0xFFFFFFFFu)};
    g->FillRectangle(&white, 1, 1, w - 2, h - 2);
    if (Checkerboard().bitmap) g->DrawImage(Checkerboard().bitmap.get(), 1.0f, 1.0f);
    // Blended over the checkerboard: alpha 255 hides the pattern, lower values let it show
    // through.
    Gdiplus::SolidBrush fill{Gdiplus::Color(color)};
    g->FillRectangle(&fill, 1, 1, w - 2, h - 2);
    Gdiplus::Pen shadow{Gdiplus::Color(0x80000000u), 1.0f};
    g->DrawRectangle(&shadow, 1, 1, w - 3, h - 3);
    // This outline covers the corners, and the edge lines below stop one pixel short of them, so
    // the four corner pixels keep the page colour and the swatch looks rounded.
    Gdiplus::Pen page{Gdiplus::Color(PageColor()), 1.0f};
    g->DrawRectangle(&page, 0, 0, w - 1, h - 1);
    Gdiplus::Pen edge{Gdiplus::Color(0xFF999999u), 1.0f};
    g->DrawLine(&edge, 1, 0, w - 2, 0);
    g->DrawLine(&edge, 0, 1, 0, h - 2);
    g->DrawLine(&edge, w - 1, 1, w - 1, h - 2);
    g->DrawLine(&edge, 1, h - 1, w - 2, h - 1);
  }
  PaintBackBuffer(*this, backBuffer.image);
}

void CPopColorCtrl_Button::OnLButtonDown(UINT flags, CPoint point) {
  CRect r;
  GetWindowRect(&r);
  // The popup owns itself and is deleted in PostNcDestroy, so no pointer to it is kept. Its anchor
  // and colour must be set before Popup, which places and draws it from them.
  auto* popup = new CPopColorCtrl_Dlg;
  popup->anchor = POINT{r.left + r.Width() / 2, r.top + kAnchorBelowTop};
  popup->SetColor(color);
  popup->Popup(this);
  CWnd::OnLButtonDown(flags, point);
}

LRESULT CPopColorCtrl_Button::OnColorChosen(WPARAM popup, LPARAM) {
  // The popup is alive only for the length of this call, so the colour is copied and the pointer
  // is not kept.
  if (const CPopColorCtrl_Dlg* dlg = msg::ColorChosen::W(popup)) color = dlg->color;
  Invalidate(TRUE);
  if (const HWND parent = ::GetParent(m_hWnd)) msg::ColorChanged::Send(parent, this);
  return 0;
}

// --- Popup ------------------------------------------------------------------------------------

CPopColorCtrl_Dlg::CPopColorCtrl_Dlg() { OnMessage(UM_CLOSE_POPUP, &CPopColorCtrl_Dlg::OnClosePopup); }

// Both edges shift by the value, so a thumb keeps its width: red 128 puts the red thumb at 87 +
// 128 = 215 to 98 + 128 = 226. Starting from the bases keeps repeated calls from adding up.
void CPopColorCtrl_Dlg::SetColor(Gdiplus::ARGB argb) {
  color = argb;
  for (int i = 0; i < 4; ++i) {
    const int v = int((argb >> kShifts[i]) & 0xFFu);
    thumbs[i] = thumbBases[i];
    thumbs[i].left += v;
    thumbs[i].right += v;
  }
}

// Replaces the channel's eight bits and goes through SetColor so that the thumb follows. Setting
// green to 300 in 0xFF102030 clamps it to 255 and gives 0xFF10FF30.
void CPopColorCtrl_Dlg::SetChannel(int32_t ch, int v) {
  const int shift = kShifts[IndexOf(ch)];
  const auto value = Gdiplus::ARGB(std::clamp(v, 0, kMaxChannel));
  SetColor((color & ~(Gdiplus::ARGB(0xFF) << shift)) | (value << shift));
}

// Needs the panel loaded, as its picture gives the size. With a 400 x 200 panel, an anchor at
// (100, 150) and a work area starting at (0, 0), left is -100 and top is -50, and both are raised
// to 0. The right edge is checked last, so it wins if the panel is wider than the work area.
void CPopColorCtrl_Dlg::PlaceInWorkArea() {
  const int w = panel.bitmap ? int(panel.bitmap->GetWidth()) : 0;
  const int h = panel.bitmap ? int(panel.bitmap->GetHeight()) : 0;
  RECT work{};
  GetWorkArea(&work);
  int left = std::max(anchor.x - w / 2, int(work.left));
  if (left + w > work.right) left = work.right - w;
  int top = anchor.y - h;
  if (top < work.top) top = work.top;
  windowRect = RECT{left, top, left + w, top + h};
}

BOOL CPopColorCtrl_Dlg::Popup(CPopColorCtrl_Button* ownerSwatch) {
  owner = ownerSwatch;
  GdiCanvas::CreateFromPng(panel, kPanelPng);
  ImageHolder::LoadPng(kThumbPng, thumb);
  PlaceInWorkArea();
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);
  if (!CreateEx(0, cls, L"", WS_POPUP | WS_VISIBLE, windowRect, owner, 0)) return FALSE;
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  // Holding the focus is what lets a click elsewhere close the popup, through OnKillFocus.
  SetFocus();
  Render();
  return TRUE;
}

// Draws on a copy, so the loaded panel stays unmarked for the next call. The result is handed over
// with the corner of windowRect, which must therefore be current after the popup has been moved.
void CPopColorCtrl_Dlg::Render() {
  if (!m_hWnd || !panel.bitmap) return;
  const int w = int(panel.bitmap->GetWidth()), h = int(panel.bitmap->GetHeight());
  GdiCanvas clone;
  GdiCanvas::CopyFrom(clone, panel, 0, 0, w, h);
  Gdiplus::Graphics& g = *clone.graphics;
  if (thumb.image) {
    for (const RECT& t : thumbs) g.DrawImage(thumb.image, Gdiplus::REAL(t.left), Gdiplus::REAL(t.top));
  }
  Gdiplus::SolidBrush fill{Gdiplus::Color(color)};
  g.FillRectangle(&fill, preview.left, preview.top, preview.right - preview.left, preview.bottom - preview.top);
  std::unique_ptr<Gdiplus::Font> font =
      std::make_unique<Gdiplus::Font>(L"Verdana", 10.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  if (!Gdiplus::FontFamily(L"Verdana").IsAvailable()) {
    font = std::make_unique<Gdiplus::Font>(Gdiplus::FontFamily::GenericSansSerif(), 10.0f, Gdiplus::FontStyleRegular,
                                           Gdiplus::UnitPoint);
  }
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentFar);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  Gdiplus::SolidBrush white{Gdiplus::Color(0xFFFFFFFFu)};
  for (int i = 0; i < 4; ++i) {
    const std::wstring number = std::to_wstring((color >> kShifts[i]) & 0xFFu);
    const float* b = kNumberBoxes[i];
    g.DrawString(number, -1, font.get(), Gdiplus::RectF(b[0], b[1], b[2], b[3]), &format, &white);
  }
  LayeredWindowDC surface;
  if (Gdiplus::Graphics* target = surface.Create(w, h, m_hWnd)) {
    target->DrawImage(clone.bitmap.get(), 0.0f, 0.0f);
    surface.Update(windowRect.left, windowRect.top);
  }
}

// OnMouseMove works from this press point and thumb position rather than from the previous move,
// so no error builds up. The capture keeps moves coming when the pointer leaves the popup.
void CPopColorCtrl_Dlg::StartDrag(int32_t ch, CPoint point) {
  pressPoint = POINT{point.x, point.y};
  const RECT& t = thumbs[IndexOf(ch)];
  thumbAtPress = POINT{t.left, t.top};
  dragging = 1;
  channel = ch;
  SetCapture();
}

// The order of the tests matters: dragArea encloses the buttons, thumbs and tracks, so it comes
// last. Thumbs come before the tracks they overlap, so grabbing a thumb does not make it jump.
void CPopColorCtrl_Dlg::OnLButtonDown(UINT flags, CPoint point) {
  GetWindowRect(&windowRect);  // the popup may have been moved
  channel = CHANNEL_NONE;
  const POINT p{point.x, point.y};
  if (Contains(cancelArea, p)) {
    PostMessage(UM_CLOSE_POPUP);
    return;
  }
  if (Contains(okArea, p)) {
    if (owner && owner->m_hWnd) msg::ColorChosen::Send(owner->m_hWnd, this);
    PostMessage(UM_CLOSE_POPUP);
    return;
  }
  for (int32_t ch = CHANNEL_RED; ch <= CHANNEL_ALPHA; ++ch) {
    if (Contains(thumbs[IndexOf(ch)], p)) {
      StartDrag(ch, point);
      return;
    }
  }
  for (int32_t ch = CHANNEL_RED; ch <= CHANNEL_ALPHA; ++ch) {
    if (Contains(tracks[IndexOf(ch)], p)) {
      // Centres the thumb under the pointer: a press at x = 192 gives 100, and the thumb spans 187
      // to 198. This must precede StartDrag, which records the thumb's new position.
      SetChannel(ch, point.x - kTrackLeft);
      StartDrag(ch, point);
      Render();
      return;
    }
  }
  if (Contains(dragArea, p)) {
    // The system's move loop runs inside this call, so the rectangle is read again once it
    // returns.
    SendMessage(WM_SYSCOMMAND, kSystemMoveByCaption, 0);
    GetWindowRect(&windowRect);
    return;
  }
  CWnd::OnLButtonDown(flags, point);
}

void CPopColorCtrl_Dlg::OnMouseMove(UINT flags, CPoint point) {
  // A tracking request yields one leave message, so OnMouseLeave clears the flag and the next move
  // asks again.
  if (!tracked) {
    TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&tme);
    tracked = 1;
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  }
  if (dragging && channel != CHANNEL_NONE) {
    const int base = thumbBases[IndexOf(channel)].left;
    // Offset at the press plus distance moved: a thumb at 40 dragged 25 pixels right gives 65.
    // SetChannel clamps drags past either end.
    SetChannel(channel, (thumbAtPress.x - base) + (point.x - pressPoint.x));
    Render();
  }
  CWnd::OnMouseMove(flags, point);
}

void CPopColorCtrl_Dlg::OnLButtonUp(UINT flags, CPoint point) {
  if (dragging) {
    dragging = 0;
    ::ReleaseCapture();
  }
  CWnd::OnLButtonUp(flags, point);
}

void CPopColorCtrl_Dlg::OnMouseLeave() { tracked = 0; }

void CPopColorCtrl_Dlg::OnKillFocus(CWnd* next) {
  CWnd::OnKillFocus(next);
  // Posted, because destroying the window here would delete the object in the middle of its own
  // focus change.
  PostMessage(UM_CLOSE_POPUP);
}

LRESULT CPopColorCtrl_Dlg::OnClosePopup(WPARAM, LPARAM) {
  DestroyWindow();  // the object goes with its window
  return 0;
}
