/*
 * Turns mouse, capture and timer messages into a visual state, an animation towards it and a click
 * message to the parent. The mouse handlers feed hit_ and choose a state from its answer;
 * SetVisualState starts the timer, OnTimer steps the animator, and OnPaint draws the picture left
 * in picture_. State 0 is disabled; a push button rests at 1, shows 3 under the pointer and 4 when
 * pressed, while a checkable one rests at 1 or, when checked, 4.
 */
#include "controls/cartoon_button.h"

#include "controls/back_buffer_paint.h"
#include "platform/gdiplus/font.h"
#include "ui/message_params.h"
#include "ui/messages.h"

using helper::MouseEvent;

namespace {

constexpr float kMinCaptionSide = 1.1920929e-7f;

}  // namespace

BOOL CCartoonButton::Create(int buttonType, CWnd* parent, const RECT& rect, UINT id, const std::array<int, 6>& keys,
                            const GdiCanvas& strip, int x, int y, int frameCount, BOOL initiallyChecked) {
  type = buttonType;
  // The animator is filled before CreateEx, because OnCreate runs inside that call and already
  // takes the first picture from it.
  animator_.AddRow();
  animator_.SetKeys(keys);
  const int startState = initiallyChecked ? 4 : 1;
  animator_.target = startState;
  animator_.current = animator_.KeyOf(startState);
  animator_.done = 0;
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  for (int i = 0; i < frameCount; ++i) animator_.AddFrame(&strip, x + i * w, y, w, h, 0);
  checked = initiallyChecked ? 1 : 0;
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
  CreateEx(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, rect, parent, id);
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  return TRUE;
}

int CCartoonButton::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  GetClientRect(&hit_.rect);
  picture_ = nullptr;
  animator_.Step(&picture_);
  return 0;
}

// An unchanged target returns early, so a stream of mouse moves does not restart the animation.
void CCartoonButton::SetVisualState(int state) {
  if (state == animator_.target) return;
  animator_.SetTarget(state);
  StartTimer(TIMER_BTN_ANIMATE, animating_, TIMER_BTN_ANIMATE_PERIOD_MS);
}

// A repeat timer already running is left alone; its next tick sees the flag and stops it.
void CCartoonButton::SetDisabled(BOOL flag) {
  disabled = flag ? 1 : 0;
  SetVisualState(flag ? 0 : 1);
}

void CCartoonButton::NotifyParent() {
  HWND parent = ::GetParent(m_hWnd);
  if (parent) msg::ButtonClicked::Send(parent, this);
}

// The flag keeps a running timer from being set again, which would restart its countdown.
void CCartoonButton::StartTimer(UINT id, int32_t& running, UINT periodMs) {
  if (running) return;
  running = 1;
  SetTimer(id, periodMs);
}

void CCartoonButton::StopTimer(UINT id, int32_t& running) {
  if (!running) return;
  running = 0;
  KillTimer(id);
}

void CCartoonButton::StopRepeat() {
  StopTimer(TIMER_BTN_REPEAT_DELAY, delayTimer_);
  StopTimer(TIMER_BTN_REPEAT, repeatTimer_);
}

// Used when the pointer comes back with the button held: the initial delay is not served again.
void CCartoonButton::ResumeRepeat() {
  StopTimer(TIMER_BTN_REPEAT_DELAY, delayTimer_);
  StartTimer(TIMER_BTN_REPEAT, repeatTimer_, TIMER_BTN_REPEAT_PERIOD_MS);
}

void CCartoonButton::OnLButtonDown(UINT flags, CPoint point) {
  if (disabled) {
    StopRepeat();
    return;
  }
  MouseEvent e{point.x, point.y, helper::MOUSE_DOWN, 0};
  if (hit_.HitTest(e) == helper::HIT_DOWN_INSIDE) {
    switch (type) {
      case BTN_PUSH: SetVisualState(4); break;
      case BTN_CHECK:
      case BTN_TAB: SetVisualState(Checked(5, 3)); break;
      case BTN_CHECK_PREVIEW: SetVisualState(Checked(1, 4)); break;
      case BTN_TAB_PREVIEW: SetVisualState(locked ? Checked(5, 3) : Checked(1, 4)); break;
      // Notifies on the press itself; further notices come from the repeat timer, and the release
      // sends none.
      case BTN_REPEAT:
        SetVisualState(4);
        NotifyParent();
        break;
      default: break;
    }
    // Capture brings the release here even when it happens outside the window.
    SetCapture();
    if (type == BTN_REPEAT) StartTimer(TIMER_BTN_REPEAT_DELAY, delayTimer_, TIMER_BTN_REPEAT_DELAY_PERIOD_MS);
  }
  CWnd::OnLButtonDown(flags, point);
}

void CCartoonButton::OnLButtonUp(UINT flags, CPoint point) {
  if (GetCapture() == this) {
    // ReleaseCapture sends WM_CAPTURECHANGED before it returns. The flag makes OnCaptureChanged
    // ignore it; otherwise the press would be cleared before the hit test below.
    releasing_ = true;
    ::ReleaseCapture();
    releasing_ = false;
  }
  if (disabled) {
    StopRepeat();
    return;
  }
  MouseEvent e{point.x, point.y, helper::MOUSE_UP, 0};
  const bool click = hit_.HitTest(e) == helper::HIT_CLICK;
  switch (type) {
    case BTN_PUSH:
      SetVisualState(click ? 3 : 1);
      if (click) NotifyParent();
      break;
    case BTN_CHECK:
    case BTN_CHECK_PREVIEW:
    case BTN_TAB:
    case BTN_TAB_PREVIEW:
      if (Locked() || !click) {
        SetVisualState(Checked(4, 1));
      } else {
        // The state is chosen from the old value and so shows the coming one: a checked button
        // goes to 1, then becomes unchecked. The parent is told last and finds the new value.
        SetVisualState(Checked(1, 4));
        checked = !checked;
        NotifyParent();
      }
      break;
    case BTN_REPEAT:
      SetVisualState(click ? 3 : 1);
      // A release anywhere ends the repeat: left running, it would notify for ever.
      StopRepeat();
      break;
    default: break;
  }
  CWnd::OnLButtonUp(flags, point);
}

// Maps a hit code to a state for the types other than BTN_REPEAT. A push button held down while
// the pointer leaves shows 3, and goes to 1 only when the pointer is outside with no press under
// way.
int CCartoonButton::MoveState(int code) const {
  const bool in = code == helper::HIT_ENTER_PRESSED || code == helper::HIT_INSIDE_PRESSED;
  const bool hover = code == helper::HIT_ENTER || code == helper::HIT_INSIDE;
  if (type == BTN_PUSH) {
    if (in) return 4;
    if (code == helper::HIT_LEAVE_PRESSED || code == helper::HIT_OUTSIDE_PRESSED || hover) return 3;
    return 1;
  }
  if (in) return Previews() ? Checked(1, 4) : Checked(5, 3);
  if (hover) return type == BTN_CHECK || type == BTN_TAB ? Checked(4, 1) : Checked(5, 3);
  return Checked(4, 1);
}

void CCartoonButton::OnMouseMove(UINT flags, CPoint point) {
  // Windows reports a leave once per request, so tracking is asked for again after each
  // OnMouseLeave.
  if (!tracked_) {
    TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&tme);
    tracked_ = 1;
  }
  if (disabled) {
    StopRepeat();
    return;
  }
  MouseEvent e{point.x, point.y, helper::MOUSE_MOVE, 0};
  const int code = hit_.HitTest(e);
  // Handled apart because crossing the edge with the button held also stops or resumes the repeat.
  if (type == BTN_REPEAT) {
    switch (code) {
      case helper::HIT_ENTER_PRESSED:
        SetVisualState(4);
        ResumeRepeat();
        break;
      case helper::HIT_LEAVE_PRESSED:
        SetVisualState(3);
        StopRepeat();
        break;
      case helper::HIT_ENTER:
      case helper::HIT_INSIDE: SetVisualState(3); break;
      case helper::HIT_LEAVE:
      case helper::HIT_OUTSIDE: SetVisualState(1); break;
      default: break;
    }
  } else if (code >= helper::HIT_ENTER_PRESSED && code <= helper::HIT_OUTSIDE) {
    SetVisualState(MoveState(code));
  }
  CWnd::OnMouseMove(flags, point);
}

void CCartoonButton::OnMouseLeave() {
  if (!tracked_) return;
  tracked_ = 0;
  if (disabled) {
    StopRepeat();
    return;
  }
  MouseEvent e{0, 0, helper::MOUSE_LEAVE, 0};
  hit_.HitTest(e);
  if (type == BTN_PUSH) {
    SetVisualState(1);
  } else if (type == BTN_REPEAT) {
    SetVisualState(1);
    StopRepeat();
  } else {
    SetVisualState(Checked(4, 1));
  }
}

// Capture lost to another window cancels the press: the repeat ends and the button returns to rest
// with no click sent.
void CCartoonButton::OnCaptureChanged(CWnd* newCapture) {
  if (releasing_ || newCapture == this) return;
  StopRepeat();
  hit_.pressed = 0;
  if (!disabled) SetVisualState(type == BTN_PUSH || type == BTN_REPEAT ? 1 : Checked(4, 1));
}

void CCartoonButton::OnTimer(UINT_PTR id) {
  if (id == TIMER_BTN_ANIMATE) {
    // A true result repaints with the new picture; false ends the timer until SetVisualState
    // starts it again.
    if (animator_.Step(&picture_)) {
      Invalidate(TRUE);
    } else {
      StopTimer(TIMER_BTN_ANIMATE, animating_);
    }
  } else if (id == TIMER_BTN_REPEAT_DELAY) {
    StopTimer(TIMER_BTN_REPEAT_DELAY, delayTimer_);
    StartTimer(TIMER_BTN_REPEAT, repeatTimer_, TIMER_BTN_REPEAT_PERIOD_MS);
  } else if (id == TIMER_BTN_REPEAT) {
    // Covers a button disabled while it is held.
    if (disabled) {
      StopRepeat();
    } else {
      NotifyParent();
    }
  }
  CWnd::OnTimer(id);
}

void CCartoonButton::OnPaint() {
  CRect client;
  GetClientRect(&client);
  if (!backBuffer_.bitmap) GdiCanvas::Create(backBuffer_, client.Width(), client.Height(), Gdiplus::SmoothingModeHighQuality);
  Gdiplus::Graphics& g = *backBuffer_.graphics;
  if (picture_ && picture_->bitmap) g.DrawImage(picture_->bitmap.get(), 0.0f, 0.0f);
  if (!caption.empty()) {
    Gdiplus::Font font(L"Tahoma", fontSize, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    format.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
    const bool sized = captionRect.Width > kMinCaptionSide && captionRect.Height > kMinCaptionSide;
    const Gdiplus::RectF layout = sized ? captionRect : Gdiplus::RectF(0, 0, 0, 0);
    // The colour follows the target, so the caption switches at once while the picture may still
    // be animating.
    Gdiplus::SolidBrush brush{Gdiplus::Color(animator_.target == 0 ? disabledCaptionColor : captionColor)};
    g.DrawString(caption, -1, &font, layout, &format, &brush);
  }
  PaintBackBuffer(*this, backBuffer_.bitmap.get());
}
