/*
 * Shows a rectangle over a gauge box and lets the user drag it whole or by its four corner
 * handles. The rectangle is held twice: current in percent units, which is what the parent
 * receives, and pixelRect, which drawing and hit testing use. RecalcLayout derives the pixels from
 * the percentages. During a drag OnMouseMove goes the other way, moving pixelRect at once and
 * leaving the percentages in pending_, which Flush copies to current and sends at the pace of a
 * timer. EndDrag flushes what is left, so the last change reaches the parent before the end
 * message.
 */
#include "controls/position_control.h"

#include <algorithm>
#include <cmath>

#include "controls/back_buffer_paint.h"
#include "platform/gdiplus/pen.h"
#include "ui/message_params.h"
#include "ui/messages.h"

namespace {

constexpr int kInset = 15;

// A pixel coordinate from a computed one: stored values out of all proportion (or not numbers
// at all) are held to a range that every later step can still add to.
int ToPixel(double v) {
  // std::clamp lets a NaN through, and converting one to int is undefined.
  if (std::isnan(v)) return 0;
  return int(std::clamp(v, -1.0e6, 1.0e6));
}

RECT Normalize(const RECT& r) {
  // Dragging a handle past the opposite side crosses the edges: left 80 and right 50 come out as
  // 50 and 80.
  return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
              std::max(r.top, r.bottom)};
}

}  // namespace

BOOL CPositionControl::Create(CWnd* parent, const RECT& rect, UINT id) {
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);
  return CreateEx(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, parent, id);
}

void CPositionControl::SetPosition(float x, float y, float w, float h) {
  rectAsSet = current = PercentRect{x, y, w, h};
  RecalcLayout();
  Invalidate(TRUE);
}

void CPositionControl::RecalcLayout() {
  CRect client;
  GetClientRect(&client);
  area = RECT{client.left + kInset, client.top + kInset, client.right - kInset, client.bottom - kInset};
  // A client 20 pixels wide would give 20 - 30 = -10 after both insets, so the sizes stop at 0.
  const int aw = std::max<int>(area.right - area.left, 0);
  const int ah = std::max<int>(area.bottom - area.top, 0);
  // At least 1, because both are used as divisors below.
  const double gw = std::max(gaugeWidth, 1);
  const double gh = std::max(gaugeHeight, 1);
  // The largest box of the gauge's shape inside the area; one percent unit is a hundredth of
  // its shorter side, so that 0-100 spans a square gauge exactly and any gauge fits its box.
  int bw, bh;
  // In a 400 x 200 area a square gauge needs 200 * 1 / 1 = 200 pixels of width, which fits, so the
  // height decides: the box is 200 x 200, the scale is 2 and the box starts 100 pixels into the
  // area.
  if (ah * gw / gh <= aw) {
    bh = ah;
    bw = ToPixel(ah * gw / gh);
  } else {
    bw = aw;
    bh = ToPixel(aw * gh / gw);
  }
  scale = std::min(bw, bh) / 100.0;
  const int left = area.left + (aw - bw) / 2;
  const int top = area.top + (ah - bh) / 2;
  gaugeBox = RECT{left, top, left + bw, top + bh};
  const double s = scale;
  // The value 50 is the gauge's centre on both axes. With the centre at pixel 200 and scale 2, x =
  // 25 gives 200 - 50 = 150, and w = 50 puts the right edge at 250. On the longer side of a gauge
  // the range goes beyond 0 to 100: a box 400 wide and 200 high has its left edge at x = -50.
  pixelRect.left = ToPixel(CentreX() + (double(current.x) - 50) * s);
  pixelRect.right = ToPixel(pixelRect.left + double(current.w) * s);
  pixelRect.top = ToPixel(CentreY() + (double(current.y) - 50) * s);
  pixelRect.bottom = ToPixel(pixelRect.top + double(current.h) * s);
}

int CPositionControl::CentreX() const { return gaugeBox.left + (gaugeBox.right - gaugeBox.left) / 2; }
int CPositionControl::CentreY() const { return gaugeBox.top + (gaugeBox.bottom - gaugeBox.top) / 2; }

RECT CPositionControl::Normalized() const { return Normalize(pixelRect); }

// Numbers the handles 1 to 4 clockwise from the top-left corner, with 0 for none; OnMouseMove
// picks the edges to move by this number. Where the handles of a tiny rectangle overlap, the
// lowest number wins.
int CPositionControl::HandleAt(CPoint p) const {
  const POINT corners[4] = {{pixelRect.left, pixelRect.top},
                            {pixelRect.right, pixelRect.top},
                            {pixelRect.right, pixelRect.bottom},
                            {pixelRect.left, pixelRect.bottom}};
  for (int i = 0; i < 4; ++i) {
    const CRect handle(corners[i].x - handleHalf_, corners[i].y - handleHalf_, corners[i].x + handleHalf_,
                       corners[i].y + handleHalf_);
    if (handle.PtInRect(p)) return i + 1;
  }
  return 0;
}

template <class Message>
void CPositionControl::SendRect(const PercentRect& r) {
  // The array lives only until this call returns, so a receiver that needs the values later must
  // copy them.
  const float values[4] = {r.x, r.y, r.w, r.h};
  HWND parent = ::GetParent(m_hWnd);
  if (parent) Message::Send(parent, values);
}

void CPositionControl::OnLButtonDown(UINT flags, CPoint point) {
  grabbed_ = HandleAt(point);
  if (grabbed_ != 0 || CRect(Normalized()).PtInRect(point)) {
    pressPoint_ = point;
    pressRect_ = pixelRect;
    dragging_ = 1;
    moved_ = 0;
    // The page holds the current rectangle; a drag that returns to it after an undo must still
    // be reported, so the comparison starts from there.
    lastSent_ = current;
    // With the capture the moves keep arriving when the pointer leaves the control, and losing it
    // ends the drag through OnCaptureChanged.
    SetCapture();
    SendRect<msg::PositionDragBegin>(current);
  }
  CWnd::OnLButtonDown(flags, point);
}

void CPositionControl::OnMouseMove(UINT flags, CPoint point) {
  if (!tracked_) {
    TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&tme);
    tracked_ = 1;
  }
  if (dragging_) {
    // Offsets are taken from the press, not from the previous move, so rounding errors do not add
    // up.
    const int dx = point.x - pressPoint_.x, dy = point.y - pressPoint_.y;
    RECT r = pressRect_;
    switch (grabbed_) {
      case 1: r.left += dx, r.top += dy; break;
      case 2: r.top += dy, r.right += dx; break;
      case 3: r.right += dx, r.bottom += dy; break;
      case 4: r.left += dx, r.bottom += dy; break;
      default: r.left += dx, r.right += dx, r.top += dy, r.bottom += dy; break;
    }
    pixelRect = r;
    const RECT n = Normalize(r);
    // An empty area has scale 0, which must not be divided by.
    const double s = scale > 0 ? scale : 1;
    // An axis on which the pointer is at its press position keeps the value from current instead
    // of one rounded through whole pixels: with centre 200 and scale 2, x = 25.3 lands on pixel
    // 150 and would come back as 25.
    pending_ = current;
    // The inverse of RecalcLayout: a left edge at 160 gives (160 - 200) / 2 + 50 = 30.
    if (point.x != pressPoint_.x) pending_.x = float((n.left - CentreX()) / s + 50);
    if (point.y != pressPoint_.y) pending_.y = float((n.top - CentreY()) / s + 50);
    // Moving the whole rectangle leaves its size untouched, so w and h are recomputed only for a
    // handle.
    if (grabbed_ != 0) {
      if (point.x != pressPoint_.x) pending_.w = float((n.right - n.left) / s);
      if (point.y != pressPoint_.y) pending_.h = float((n.bottom - n.top) / s);
    }
    moved_ = 1;
    // The first move starts the timer and later ones only replace pending_, so the parent gets the
    // newest rectangle once per period. Flush stops the timer, and the next move starts it again.
    if (!throttleTimer_) {
      throttleTimer_ = 1;
      SetTimer(TIMER_POSITION_THROTTLE, TIMER_POSITION_THROTTLE_PERIOD_MS);
    }
  }
  CWnd::OnMouseMove(flags, point);
}

void CPositionControl::Flush() {
  if (throttleTimer_) {
    throttleTimer_ = 0;
    KillTimer(TIMER_POSITION_THROTTLE);
  }
  if (pending_ == lastSent_) return;
  current = pending_;
  Invalidate(TRUE);
  SendRect<msg::PositionChanging>(current);
  lastSent_ = current;
}

void CPositionControl::OnTimer(UINT_PTR id) {
  if (id == TIMER_POSITION_THROTTLE) Flush();
}

void CPositionControl::EndDrag() {
  if (!dragging_) return;
  // Cleared first, because ReleaseCapture below leads to OnCaptureChanged, which calls this method
  // again; the second call then returns at once.
  dragging_ = 0;
  // A resize can end with crossed edges. Putting them in order makes handle 1 the top-left corner
  // again, which the cursor shapes rely on.
  if (grabbed_ != 0) pixelRect = Normalized();
  if (moved_) {
    Flush();
    SendRect<msg::PositionDragEnd>(current);
  }
  grabbed_ = 0;
  moved_ = 0;
  if (GetCapture() == this) ::ReleaseCapture();
}

void CPositionControl::OnLButtonUp(UINT flags, CPoint point) {
  EndDrag();
  CWnd::OnLButtonUp(flags, point);
}

void CPositionControl::OnCaptureChanged(CWnd* newCapture) {
  // Ends the drag as a button release would, since without the capture the release may go to
  // another window.
  if (newCapture != this) EndDrag();
}

void CPositionControl::OnMouseLeave() {
  tracked_ = 0;
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

BOOL CPositionControl::OnSetCursor(CWnd*, UINT, UINT) {
  POINT p{};
  ::GetCursorPos(&p);
  ScreenToClient(&p);
  LPCWSTR shape = IDC_ARROW;
  switch (HandleAt(p)) {
    case 1:
    case 3: shape = IDC_SIZENWSE; break;
    case 2:
    case 4: shape = IDC_SIZENESW; break;
    default:
      if (CRect(Normalized()).PtInRect(p)) shape = IDC_SIZEALL;
  }
  SetCursor(LoadCursorW(nullptr, shape));
  // TRUE ends the cursor handling, so the default does not replace the shape just set.
  return TRUE;
}

void CPositionControl::OnPaint() {
  using Gdiplus::REAL;
  CRect client;
  GetClientRect(&client);
  if (!backBuffer_.bitmap) GdiCanvas::Create(backBuffer_, client.Width(), client.Height(), Gdiplus::SmoothingModeDefault);
  Gdiplus::Graphics& g = *backBuffer_.graphics;
  Gdiplus::SolidBrush background{Gdiplus::Color(backgroundColor)};
  g.FillRectangle(&background, 0.0f, 0.0f, REAL(client.Width()), REAL(client.Height()));
  const Gdiplus::RectF box(REAL(gaugeBox.left - 1), REAL(gaugeBox.top - 1), REAL(gaugeBox.right - gaugeBox.left),
                           REAL(gaugeBox.bottom - gaugeBox.top));
  Gdiplus::SolidBrush gauge{Gdiplus::Color(gaugeColor)};
  g.FillRectangle(&gauge, box);

  const RECT n = Normalized();
  const REAL x = REAL(n.left), y = REAL(n.top), w = REAL(n.right - n.left), h = REAL(n.bottom - n.top);
  // Only the fill is cut to the gauge. The outline and the handles are drawn after the reset, so a
  // rectangle reaching beyond the gauge can still be seen and grabbed.
  g.SetClip(box);
  Gdiplus::SolidBrush fill{Gdiplus::Color(rectColor)};
  g.FillRectangle(&fill, x, y, w, h);
  g.ResetClip();
  Gdiplus::Pen dashed(Gdiplus::Color(0xFF000000u), 1.0f);
  dashed.SetDashStyle(Gdiplus::DashStyleDash);
  g.DrawRectangle(&dashed, x - 1, y - 1, w + 1, h + 1);

  Gdiplus::SolidBrush white{Gdiplus::Color(0xFFFFFFFFu)};
  Gdiplus::Pen frame(Gdiplus::Color(0xFF000000u), 1.0f);
  const POINT corners[4] = {{pixelRect.left, pixelRect.top},
                            {pixelRect.right, pixelRect.top},
                            {pixelRect.left, pixelRect.bottom},
                            {pixelRect.right, pixelRect.bottom}};
  const REAL side = REAL(2 * handleHalf_);
  for (const POINT& c : corners) {
    const REAL hx = REAL(c.x - handleHalf_), hy = REAL(c.y - handleHalf_);
    g.FillRectangle(&white, hx, hy, side, side);
    // A one-pixel outline covers one pixel more than the size it is given, so side - 1 keeps it on
    // the white square: size 7 for a square of 8.
    g.DrawRectangle(&frame, hx, hy, side - 1, side - 1);
  }
  PaintBackBuffer(*this, backBuffer_.bitmap.get());
}
