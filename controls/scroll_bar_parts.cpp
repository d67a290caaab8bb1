/*
 * Turns the events the bar hands down into looks, steps and drawing for its arrows, tracks and
 * thumb. Each mouse handler classifies the point against the part's own rectangle and picks a
 * visual state; a press on the part also claims the bar's repeat timer, whose ticks come back as
 * OnRepeat. A step runs through the bar's layout, which moves the very rectangles being tested, so
 * a still cursor can end up over another part. The bar pointer has to be set before any step or
 * drag.
 */
#include "controls/scroll_bar_parts.h"

#include "controls/scroll_bar.h"

namespace HelperSpace {

namespace {

constexpr unsigned int kArrowRepeatMs = 60, kTrackRepeatMs = 100, kThumbRepeatMs = 30;
// Ticks counted before the first repeat: a held arrow steps at once, spends 8 ticks of 60 ms
// counting and steps again on the ninth, at about 540 ms; a track does so on its fourth tick, at
// about 400 ms.
constexpr int kArrowRepeatDelayTicks = 8, kTrackRepeatDelayTicks = 3;
constexpr int kRepeatAtOnce = 100;  // a counter past the delay: the next tick steps

bool Any(int code, std::initializer_list<int> codes) {
  for (int c : codes) {
    if (c == code) return true;
  }
  return false;
}

}  // namespace

using namespace helper;

// Works on a copy, because the same event goes on to the other parts and must keep the bar's
// result. The call also moves the state of hit forward, so each handler makes it once.
int CSBarLayoutEx::Classify(const ScrollPartEvent& e) {
  MouseEvent own{e.x, e.y, e.kind, 0};
  return hit.HitTest(own);
}

void CSBarLayoutEx::SetVisualState(int state) {
  if (state == animator.target) return;
  animator.SetTarget(state);
  if (bar) bar->StartAnimation();
}

void CSBarLayoutEx::StartRepeat(unsigned int intervalMs) {
  if (bar) bar->StartRepeat(this, intervalMs);
}

void CSBarLayoutEx::StopRepeat() {
  if (bar) bar->StopRepeat();
}

void CSBarLayoutEx::InvalidateBar() {
  if (bar) bar->Invalidate(TRUE);
}

void CSBarLayoutEx::ResetState(const ScrollPartEvent&) {
  hit.pressed = 0;
  hit.hovered = 0;
  SetVisualState(PART_NORMAL);
}

void CSBarLayoutEx::Draw(Gdiplus::Graphics& g) {
  if (picture && picture->bitmap) g.DrawImage(picture->bitmap.get(), Gdiplus::REAL(hit.rect.left), Gdiplus::REAL(hit.rect.top));
}

// Arrows.

void CSBarArrowEx::Step() {
  bar->ScrollBy(up ? -bar->lineStep : bar->lineStep, &changed, &thumbMoved);
  if (thumbMoved) InvalidateBar();
}

void CSBarArrowEx::OnLButtonDown(const ScrollPartEvent& e) {
  const int code = Classify(e);
  if (code == HIT_DOWN_INSIDE) {
    SetVisualState(PART_PRESSED);
    Step();
    repeatCounter = 0;
    StartRepeat(kArrowRepeatMs);
  } else if (code == HIT_DOWN_OUTSIDE) {
    SetVisualState(PART_PRESSED_ELSEWHERE);
  }
}

// e.inside speaks of the whole bar, code of this arrow alone. PART_PRESSED_ELSEWHERE is also the
// look for a pointer that is over the bar but off the arrow with no button down.
void CSBarArrowEx::OnMouseMove(const ScrollPartEvent& e) {
  const int code = Classify(e);
  if (e.inside) {
    if (code == HIT_ENTER_PRESSED) {
      SetVisualState(PART_PRESSED);
      Step();
      repeatCounter = kRepeatAtOnce;
      StartRepeat(kArrowRepeatMs);
    } else if (Any(code, {HIT_LEAVE_PRESSED, HIT_LEAVE, HIT_OUTSIDE})) {
      SetVisualState(PART_PRESSED_ELSEWHERE);
    } else if (code == HIT_ENTER) {
      SetVisualState(e.barPressed ? PART_PRESSED_ELSEWHERE : PART_HOVER);
    }
  } else if (Any(code, {HIT_LEAVE_PRESSED, HIT_LEAVE, HIT_OUTSIDE_PRESSED, HIT_OUTSIDE})) {
    SetVisualState(PART_NORMAL);
  }
  if (code == HIT_LEAVE_PRESSED) StopRepeat();
}

void CSBarArrowEx::OnLButtonUp(const ScrollPartEvent& e) {
  const int code = Classify(e);
  if (!e.inside) {
    SetVisualState(PART_NORMAL);
  } else if (code == HIT_CLICK) {
    SetVisualState(PART_HOVER);
  } else {
    SetVisualState(PART_PRESSED_ELSEWHERE);
  }
  StopRepeat();
}

void CSBarArrowEx::OnRepeat() {
  if (repeatCounter < kArrowRepeatDelayTicks) {
    ++repeatCounter;
    changed = thumbMoved = 0;
    return;
  }
  Step();
}

// Tracks.

bool CSBarSpaceEx::CursorInside() const {
  // A timer tick brings no point, and paging moves the rectangle under a still cursor, so the
  // position is asked for anew.
  POINT cursor{};
  ::GetCursorPos(&cursor);
  ::ScreenToClient(bar->m_hWnd, &cursor);
  return hit.Contains(cursor.x, cursor.y);
}

void CSBarSpaceEx::PageStep() {
  bar->ScrollBy(above ? -bar->page : bar->page, &changed, &thumbMoved);
  if (thumbMoved) {
    // The thumb may have moved over the cursor, and no mouse move need follow to drop the pressed
    // look.
    if (!CursorInside()) SetVisualState(PART_NORMAL);
    InvalidateBar();
  }
}

void CSBarSpaceEx::OnLButtonDown(const ScrollPartEvent& e) {
  const int code = Classify(e);
  if (code == HIT_DOWN_INSIDE) {
    SetVisualState(PART_PRESSED);
    PageStep();
    repeatCounter = 0;
    StartRepeat(kTrackRepeatMs);
  } else if (code == HIT_DOWN_OUTSIDE) {
    SetVisualState(PART_NORMAL);
  }
}

void CSBarSpaceEx::OnMouseMove(const ScrollPartEvent& e) {
  const int code = Classify(e);
  SetVisualState(code == HIT_ENTER_PRESSED || code == HIT_INSIDE_PRESSED ? PART_PRESSED : PART_NORMAL);
  if (code == HIT_ENTER_PRESSED) {
    PageStep();
    repeatCounter = kRepeatAtOnce;
    StartRepeat(kTrackRepeatMs);
  }
  if (code == HIT_LEAVE_PRESSED) StopRepeat();
}

void CSBarSpaceEx::OnLButtonUp(const ScrollPartEvent& e) {
  // The code is not needed here, but the hit tester has to see the release.
  Classify(e);
  SetVisualState(PART_NORMAL);
  StopRepeat();
}

void CSBarSpaceEx::OnRepeat() {
  if (repeatCounter < kTrackRepeatDelayTicks) {
    ++repeatCounter;
    changed = thumbMoved = 0;
    return;
  }
  // Paging stops once the thumb has reached the cursor; held still, the track would otherwise
  // page on to the end of the range.
  if (!CursorInside()) {
    changed = thumbMoved = 0;
    return;
  }
  PageStep();
}

void CSBarSpaceEx::Draw(Gdiplus::Graphics& g) {
  if (!picture || !picture->bitmap) return;
  const RECT& r = hit.rect;
  if (r.bottom <= r.top) return;
  // GDI+ tiles from the origin, not from the rectangle; the picture still lines up sideways
  // because SetRect starts each part at x 0.
  Gdiplus::TextureBrush texture(picture->bitmap.get());
  g.FillRectangle(&texture, Gdiplus::REAL(r.left), Gdiplus::REAL(r.top), Gdiplus::REAL(r.right - r.left),
                  Gdiplus::REAL(r.bottom - r.top));
}

// Thumb.

void CSBarThumbEx::Drag() {
  bar->DragThumbToCursor(grabY, &thumbMoved, &changed);
  if (thumbMoved) InvalidateBar();
}

void CSBarThumbEx::OnLButtonDown(const ScrollPartEvent& e) {
  const int code = Classify(e);
  if (code == HIT_DOWN_INSIDE) {
    SetVisualState(PART_PRESSED);
    grabX = e.x - hit.rect.left;
    grabY = e.y - hit.rect.top;
    moved = 0;
    grabPointX = e.x;
    grabPointY = e.y;
    StartRepeat(kThumbRepeatMs);
  } else if (code == HIT_DOWN_OUTSIDE) {
    SetVisualState(PART_PRESSED_ELSEWHERE);
  }
}

// Sets the look and notes that a drag has begun; the 30 ms tick moves the thumb. Leaving the thumb
// with the button held does not stop the timer, so the drag goes on outside it.
void CSBarThumbEx::OnMouseMove(const ScrollPartEvent& e) {
  const int code = Classify(e);
  if (code == HIT_ENTER_PRESSED) {
    SetVisualState(PART_PRESSED);
  } else if (code == HIT_ENTER) {
    SetVisualState(e.barPressed ? PART_NORMAL : PART_HOVER);
  } else if (code == HIT_LEAVE) {
    SetVisualState(PART_NORMAL);
  }
  if (Any(code, {HIT_ENTER_PRESSED, HIT_LEAVE_PRESSED, HIT_INSIDE_PRESSED, HIT_OUTSIDE_PRESSED}) && !moved &&
      e.y != grabPointY) {
    moved = 1;
  }
}

void CSBarThumbEx::OnLButtonUp(const ScrollPartEvent& e) {
  StopRepeat();
  const int code = Classify(e);
  SetVisualState(code == HIT_CLICK ? PART_HOVER : PART_NORMAL);
  moved = 0;
}

void CSBarThumbEx::OnRepeat() {
  // Without the check a plain click could shift the position: the bar cuts offsets to whole
  // positions, so position 45, drawn at 89 of 180 with highest 91, would read back as 44.
  if (moved) Drag();
}

void CSBarThumbEx::Draw(Gdiplus::Graphics& g) {
  if (!picture || !picture->bitmap) return;
  using Gdiplus::REAL;
  const RECT& r = hit.rect;
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (h <= 0) return;
  const Gdiplus::Bitmap* frame = picture->bitmap.get();
  // The 8 row frame supplies a 4 row cap for each end, and its row 4 is tiled between them: height
  // 20 gives 4 + 12 + 4, with the grip 7 rows below the top.
  g.DrawImage(frame, Gdiplus::RectF(REAL(r.left), REAL(r.top), REAL(w), 4), 0, 0, REAL(w), 4, Gdiplus::UnitPixel);
  if (h > 8) {
    Gdiplus::TextureBrush middle(frame, Gdiplus::WrapModeTile, 0, 4, REAL(w), 1);
    g.FillRectangle(&middle, REAL(r.left), REAL(r.top + 4), REAL(w), REAL(h - 8));
  }
  g.DrawImage(frame, Gdiplus::RectF(REAL(r.left), REAL(r.top + h - 4), REAL(w), 4), 0, 4, REAL(w), 4,
              Gdiplus::UnitPixel);
  if (h > 12 && grip.bitmap) g.DrawImage(grip.bitmap.get(), REAL(r.left + 4), REAL(r.top + (h - 8) / 2 + 1));
}

}  // namespace HelperSpace
