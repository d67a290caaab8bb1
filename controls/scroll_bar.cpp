/*
 * Runs a skinned scroll bar: turns a position within a range into five stacked part rectangles,
 * and mouse input back into positions posted to the parent. The button and move handlers classify
 * the point once for the whole bar and pass the same event to the parts, which call back into
 * ScrollBy, DragThumbToCursor and the timer methods. The rectangles double as state, since the
 * height of the upper track tells where the thumb stands. Create builds the parts without placing
 * them, so SetScrollPos or SetScrollRange has to follow.
 */
#include "controls/scroll_bar.h"

#include <algorithm>
#include <cstdint>

#include "controls/back_buffer_paint.h"
#include "ui/messages.h"

namespace HelperSpace {

namespace {

constexpr int kSkinPng[2] = {218, 219};
constexpr int kSkinPartWidth[2] = {15, 16};
constexpr int kArrowFrames = 14, kThumbFrames = 10, kTrackFrames = 2;

// Key frames of states 0-5 of each part kind.
constexpr std::array<int, 6> kArrowKeys{0, 0, 1, 12, 13, 13};
// A track has no hover look: states 0 to 3 share frame 0, and only the pressed state 4 and state 5
// reach frame 1.
constexpr std::array<int, 6> kTrackKeys{0, 0, 0, 0, 1, 1};

void Cut(CSBarLayoutEx& part, const GdiCanvas& skin, int frames, int w, int y, int h,
         const std::array<int, 6>& keys) {
  part.animator.AddRow();
  for (int k = 0; k < frames; ++k) part.animator.AddFrame(&skin, k * w, y, w, h, 0);
  part.animator.SetKeys(keys);
}

}  // namespace

BOOL CSrollBarCtrl::Create(CWnd* parent, const RECT& rect, int skin) {
  vertical = 1;
  const LPCWSTR cls = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW);
  CreateEx(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, rect, parent,
           IDC_SCROLLBAR);
  GetClientRect(&hit_.rect);
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  const int s = skin == 1 ? 1 : 0;
  partWidth = kSkinPartWidth[s];
  GdiCanvas strip;
  GdiCanvas::CreateFromPng(strip, kSkinPng[s]);  // a missing skin leaves the parts without frames

  upArrow = new CSBarArrowEx(true);
  downArrow = new CSBarArrowEx(false);
  thumb = new CSBarThumbEx;
  trackAbove = new CSBarSpaceEx(true);
  trackBelow = new CSBarSpaceEx(false);
  parts_.items = {upArrow, downArrow, thumb, trackAbove, trackBelow};
  const int w = partWidth;
  // Rows of the skin from the top: up arrow at 0, down arrow at 16, thumb at 32, one pixel row of
  // track at 40, grip at 41. The y and height arguments have to match the PNG.
  Cut(*upArrow, strip, kArrowFrames, w, 0, 16, kArrowKeys);
  Cut(*downArrow, strip, kArrowFrames, w, 16, 16, kArrowKeys);
  Cut(*thumb, strip, kThumbFrames, w, 32, 8, {0, 0, s == 0 ? 1 : 0, 9, 9, 9});
  Cut(*trackAbove, strip, kTrackFrames, w, 40, 1, kTrackKeys);
  Cut(*trackBelow, strip, kTrackFrames, w, 40, 1, kTrackKeys);
  if (strip.bitmap) GdiCanvas::CopyFrom(thumb->grip, strip, 0, 41, 8, 8);
  for (CSBarLayoutEx* part : parts_.items) {
    part->bar = this;
    // The first step fills in picture now, because the animation timer starts only when a part
    // changes its state.
    part->animator.Step(&part->picture);
  }
  enabled = 1;
  return 1;
}

int CSrollBarCtrl::TrackLength() const {
  CRect client;
  GetClientRect(&client);
  return std::max(client.Height() - 2 * arrowLength, 0);
}

int CSrollBarCtrl::Highest() const {
  // A page larger than the range leaves only the lowest position; stored extremes must not
  // overflow.
  const int64_t hi = int64_t(max) + 1 - page;
  return int(std::clamp<int64_t>(hi, min, INT32_MAX));
}

// The thumb takes the page's share of the range: track 200, page 10 and range 100 give 20, while
// page 1 gives 2 and is raised to minimumThumb 8. The outer min comes last because minimumThumb
// may exceed a very short track.
int CSrollBarCtrl::ThumbLength() const {
  const int track = TrackLength();
  const double range = double(max) - double(min);
  // An empty range gives the thumb the whole track; it never outgrows the track.
  double t = range > 0 ? double(track) * page / range : double(track);
  if (!(t < double(track))) t = track;
  return std::min(std::max(int(t), minimumThumb), track);
}

// The three lengths have to add up to TrackLength: the down arrow is placed after them, not from
// the client height.
void CSrollBarCtrl::Layout(int above, int thumbLength, int below) {
  const int a = arrowLength, w = partWidth;
  upArrow->SetRect(0, a, w);
  trackAbove->SetRect(a, a + above, w);
  thumb->SetRect(a + above, a + above + thumbLength, w);
  trackBelow->SetRect(a + above + thumbLength, a + above + thumbLength + below, w);
  const int bottom = a + above + thumbLength + below;
  downArrow->SetRect(bottom, bottom + a, w);
}

int CSrollBarCtrl::SetScrollPos(int p) {
  if (!upArrow) return 0;
  const int track = TrackLength();
  // A disabled bar stretches the upper track over the whole length and leaves the stored position
  // alone; OnPaint relies on this when it skips the thumb and the lower track.
  if (!enabled) {
    Layout(track, 0, 0);
    return track;
  }
  const int hi = Highest();
  if (p < min) {
    p = min;
  } else if (p > hi) {
    p = hi;
  }
  const int thumbLength = ThumbLength();
  const int free = track - thumbLength;
  // Track 200, thumb 20 and hi 91 put position 45 at 45 * 180 / 91, cut to 89, leaving 91 below.
  // The product is a double so that it cannot overflow int, and hi 0 would divide by zero.
  int t = hi != 0 ? int(double(p) * free / hi) : 0;
  int u = free - t;
  if (t < 0) {
    t = 0;
    u = free;
  } else if (t > free || u < 0) {
    t = free;
    u = 0;
  }
  if (u > free) {
    u = free;
    t = 0;
  }
  UpdatePos(p);
  int above = t, below = u;
  // A direction the position can still move in keeps a pixel of track to press: with hi 1000 and
  // free 180, position 3 computes to 0 above but gets 1, with 179 below. If free is 1 and both
  // sides need it, the lower track wins.
  if (free > 0) {
    bool first = false;
    if (p > min && t == 0) {
      above = 1;
      below = u - 1;
      first = true;
    }
    if (p < hi && below == 0) {
      above = first ? 0 : t - 1;
      below = 1;
    }
  }
  Layout(above, thumbLength, below);
  return above;
}

int CSrollBarCtrl::SetThumbOffset(int a) {
  const int thumbLength = ThumbLength();
  const int free = TrackLength() - thumbLength;
  if (free <= 0) {
    UpdatePos(min);
    Layout(0, thumbLength, 0);
    return min;
  }
  a = std::clamp(a, 0, free);
  int below = free - a;
  const int hi = Highest();
  // Reverses the formula in SetScrollPos, cutting toward zero: offset 90 of 180 with hi 91 gives
  // 45.
  const int p = int(double(hi) * a / free);
  if (p > min && a == 0) {
    a = 1;
    below -= 1;
  }
  if (p < hi && below == 0) {
    below = 1;
    a -= 1;
  }
  UpdatePos(p);
  Layout(a, thumbLength, below);
  return p;
}

void CSrollBarCtrl::SetScrollRange(int maxValue, int pageSize, int pos) {
  min = 0;
  max = maxValue;
  page = pageSize;
  lineStep = 10;
  SetScrollPos(pos);
  position = pos;
  Invalidate(TRUE);
}

BOOL CSrollBarCtrl::UpdatePos(int pos) {
  if (pos == position) return FALSE;
  position = pos;
  return TRUE;
}

int CSrollBarCtrl::FreeTrackLength() const {
  if (!trackAbove) return 0;
  const RECT& a = trackAbove->Rect();
  const RECT& b = trackBelow->Rect();
  return (a.bottom - a.top) + (b.bottom - b.top);
}

void CSrollBarCtrl::ScrollBy(int delta, int32_t* changed, int32_t* thumbMoved) {
  *changed = *thumbMoved = 0;
  const int64_t target = std::clamp<int64_t>(int64_t(position) + delta, min, Highest());
  if (target == position) return;
  *changed = 1;
  const RECT& above = trackAbove->Rect();
  // Read before SetScrollPos, because above refers to the live rectangle that the layout rewrites.
  // On a long range the position may change while the thumb stays on its pixel, hence two separate
  // outputs.
  const int before = above.bottom - above.top;
  const int after = std::clamp(SetScrollPos(int(target)), 0, FreeTrackLength());
  *thumbMoved = after != before ? 1 : 0;
  NotifyParent(position);
}

void CSrollBarCtrl::DragThumbTo(int offset, int32_t* thumbMoved, int32_t* changed) {
  *thumbMoved = *changed = 0;
  offset = std::clamp(offset, 0, FreeTrackLength());
  const RECT& above = trackAbove->Rect();
  *thumbMoved = offset != above.bottom - above.top ? 1 : 0;
  // Several offsets can share one position: with hi 10 and free 180, offsets 18 to 35 all give 1.
  // The thumb then moves without a message to the parent.
  const int before = position;
  SetThumbOffset(offset);
  if (position != before) {
    *changed = 1;
    NotifyParent(position);
  }
}

void CSrollBarCtrl::DragThumbToCursor(int grabOffset, int32_t* thumbMoved, int32_t* changed) {
  POINT cursor{};
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  // Cursor y 60, track top 16 and grab offset 5 give offset 39.
  DragThumbTo(cursor.y - trackAbove->Rect().top - grabOffset, thumbMoved, changed);
}

void CSrollBarCtrl::NotifyParent(int pos) {
  if (!enabled) return;
  HWND parent = ::GetParent(m_hWnd);
  if (parent) ::PostMessageW(parent, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(0, WORD(pos)), 0);
}

void CSrollBarCtrl::StartRepeat(CSBarLayoutEx* part, unsigned int intervalMs) {
  if (repeatTimerOn_) return;
  repeatingPart_ = part;
  repeatTimerOn_ = 1;
  SetTimer(TIMER_SCROLL_REPEAT, intervalMs);
}

void CSrollBarCtrl::StopRepeat() {
  if (!repeatTimerOn_) return;
  repeatTimerOn_ = 0;
  repeatingPart_ = nullptr;
  KillTimer(TIMER_SCROLL_REPEAT);
}

void CSrollBarCtrl::StartAnimation() {
  if (animationTimerOn_) return;
  animationTimerOn_ = 1;
  SetTimer(TIMER_SCROLL_ANIMATE, TIMER_SCROLL_ANIMATE_PERIOD_MS);
}

void CSrollBarCtrl::FocusParent() {
  if (HWND parent = ::GetParent(m_hWnd)) ::SetFocus(parent);
}

ScrollPartEvent CSrollBarCtrl::Event(CPoint point, int kind) {
  ScrollPartEvent e;
  e.x = point.x;
  e.y = point.y;
  e.kind = kind;
  hit_.HitTest(e);
  return e;
}

void CSrollBarCtrl::OnLButtonDown(UINT, CPoint point) {
  if (!enabled) return;
  FocusParent();
  ScrollPartEvent e = Event(point, helper::MOUSE_DOWN);
  if (e.result == helper::HIT_DOWN_OUTSIDE) return;
  SetCapture();
  e.inside = 1;
  e.barPressed = hit_.pressed;
  for (CSBarLayoutEx* part : parts_.items) part->OnLButtonDown(e);
}

void CSrollBarCtrl::OnLButtonUp(UINT, CPoint point) {
  if (!enabled || !hit_.pressed) return;
  if (GetCapture() == this) {
    // ReleaseCapture sends WM_CAPTURECHANGED before it returns; without the flag OnCaptureChanged
    // would clear the press and reset the parts before the release is classified.
    releasing_ = true;
    ::ReleaseCapture();
    releasing_ = false;
  }
  ScrollPartEvent e = Event(point, helper::MOUSE_UP);
  CRect client;
  GetClientRect(&client);
  e.inside = client.PtInRect(point) ? 1 : 0;
  e.barPressed = hit_.pressed;
  for (CSBarLayoutEx* part : parts_.items) part->OnLButtonUp(e);
}

void CSrollBarCtrl::OnMouseMove(UINT, CPoint point) {
  // Windows drops a leave request once it has sent WM_MOUSELEAVE, so OnMouseLeave clears the flag
  // and the next move asks again.
  if (!leaveTracking_) {
    TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&tme);
    leaveTracking_ = 1;
  }
  if (!enabled) return;
  ScrollPartEvent e = Event(point, helper::MOUSE_MOVE);
  const int code = e.result;
  e.inside = code == helper::HIT_ENTER_PRESSED || code == helper::HIT_ENTER || code == helper::HIT_INSIDE_PRESSED ||
             code == helper::HIT_INSIDE;
  e.barPressed = hit_.pressed;
  for (CSBarLayoutEx* part : parts_.items) part->OnMouseMove(e);
}

void CSrollBarCtrl::OnMouseLeave() {
  if (!leaveTracking_) return;
  leaveTracking_ = 0;
  ScrollPartEvent e = Event(CPoint(0, 0), helper::MOUSE_LEAVE);
  if (e.result == helper::HIT_MOUSELEAVE_HOVERED) {
    for (CSBarLayoutEx* part : parts_.items) part->ResetState(e);
  }
}

void CSrollBarCtrl::OnCaptureChanged(CWnd* newCapture) {
  if (releasing_ || newCapture == this || !hit_.pressed) return;
  StopRepeat();
  hit_.pressed = 0;
  ScrollPartEvent e;
  e.kind = helper::MOUSE_LEAVE;
  for (CSBarLayoutEx* part : parts_.items) part->ResetState(e);
}

void CSrollBarCtrl::OnRButtonDown(UINT flags, CPoint point) {
  FocusParent();
  CWnd::OnRButtonDown(flags, point);
}

void CSrollBarCtrl::OnTimer(UINT_PTR id) {
  if (id == TIMER_SCROLL_REPEAT) {
    if (enabled && repeatingPart_) repeatingPart_->OnRepeat();
  } else if (id == TIMER_SCROLL_ANIMATE) {
    bool any = false;
    // Step stands left of || so that every part advances; the other way round, the first change
    // would hold back the remaining parts for this tick.
    for (CSBarLayoutEx* part : parts_.items) any = part->animator.Step(&part->picture) || any;
    if (any) {
      Invalidate(TRUE);
    } else if (animationTimerOn_) {
      animationTimerOn_ = 0;
      KillTimer(TIMER_SCROLL_ANIMATE);
    }
  }
}

void CSrollBarCtrl::OnPaint() {
  CRect client;
  GetClientRect(&client);
  if (!backBuffer_.bitmap) GdiCanvas::Create(backBuffer_, client.Width(), client.Height(), Gdiplus::SmoothingModeHighSpeed);
  Gdiplus::Graphics& g = *backBuffer_.graphics;
  if (enabled) {
    for (CSBarLayoutEx* part : parts_.items) part->Draw(g);
  } else if (upArrow) {
    upArrow->Draw(g);
    downArrow->Draw(g);
    trackAbove->Draw(g);
  }
  PaintBackBuffer(*this, backBuffer_.bitmap.get());
}

}  // namespace HelperSpace
