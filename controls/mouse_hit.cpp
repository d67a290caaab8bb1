/*
 * Classifies mouse events by comparing the point with the hovered and pressed flags left by
 * earlier events, and then updates those flags, so events must arrive in their real order.
 */
#include "controls/mouse_hit.h"

namespace helper {

bool IMouseCtrlEx::Contains(int x, int y) const {
  if (useRegion) return region && region->IsVisible(Gdiplus::REAL(x), Gdiplus::REAL(y));
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

bool IMouseCtrlEx::TestPress(int x, int y) {
  pressed = Contains(x, y) ? 1 : 0;
  return pressed != 0;
}

int IMouseCtrlEx::TrackMove(int x, int y) {
  const bool inside = Contains(x, y);
  // The old flag is read before it is overwritten; the difference between the two separates enter
  // and leave from staying.
  const bool wasHovered = hovered != 0;
  hovered = inside ? 1 : 0;
  if (inside) {
    if (pressed) return wasHovered ? HIT_INSIDE_PRESSED : HIT_ENTER_PRESSED;
    return wasHovered ? HIT_INSIDE : HIT_ENTER;
  }
  if (pressed) return wasHovered ? HIT_LEAVE_PRESSED : HIT_OUTSIDE_PRESSED;
  return wasHovered ? HIT_LEAVE : HIT_OUTSIDE;
}

int IMouseCtrlEx::HitTest(MouseEvent& e) {
  switch (e.kind) {
    case MOUSE_DOWN:
      e.result = TestPress(e.x, e.y) ? HIT_DOWN_INSIDE : HIT_DOWN_OUTSIDE;
      break;
    case MOUSE_UP:
      // A click needs both press and release inside. Dragging out and back in still counts, since
      // moves leave pressed alone.
      e.result = (Contains(e.x, e.y) && pressed) ? HIT_CLICK : HIT_UP_OTHER;
      pressed = 0;
      break;
    case MOUSE_MOVE:
      e.result = TrackMove(e.x, e.y);
      break;
    case MOUSE_LEAVE:
      e.result = hovered ? HIT_MOUSELEAVE_HOVERED : HIT_MOUSELEAVE;
      hovered = 0;
      pressed = 0;
      break;
    default:
      e.result = HIT_NONE;
  }
  return e.result;
}

}  // namespace helper
