#pragma once
// Turns raw mouse events into hit codes (press inside, click, enter, leave, ...) against a
// rectangle, or a region when asked to.
#include <cstdint>
#include <memory>

#include "platform/gdiplus/region.h"
#include "platform/win/types.h"

namespace helper {

enum HitCode : int32_t {
  HIT_ENTER_PRESSED = 4,
  HIT_LEAVE_PRESSED = 5,
  HIT_ENTER = 6,
  HIT_LEAVE = 7,
  HIT_INSIDE_PRESSED = 8,
  HIT_OUTSIDE_PRESSED = 9,
  HIT_INSIDE = 10,
  HIT_OUTSIDE = 11,
  HIT_DOWN_INSIDE = 12,
  HIT_DOWN_OUTSIDE = 13,
  HIT_CLICK = 14,
  HIT_UP_OTHER = 15,
  HIT_MOUSELEAVE = 16,
  HIT_MOUSELEAVE_HOVERED = 17,
  HIT_NONE = 18,
};

enum MouseKind : int32_t { MOUSE_DOWN = 0, MOUSE_UP = 1, MOUSE_MOVE = 2, MOUSE_LEAVE = 3 };

struct MouseEvent {
  int32_t x = 0, y = 0;
  int32_t kind = 0;
  int32_t result = 0;  // written by HitTest
};

class IMouseCtrlEx {
 public:
  IMouseCtrlEx() = default;
  IMouseCtrlEx(const IMouseCtrlEx&) = delete;
  IMouseCtrlEx& operator=(const IMouseCtrlEx&) = delete;
  virtual ~IMouseCtrlEx() = default;

  // Classifies the event, stores the code in its result and returns it.
  virtual int HitTest(MouseEvent& event);
  // The point test; the right and bottom edges of the rectangle lie outside.
  bool Contains(int x, int y) const;
  // Contains, remembered as the pressed flag.
  bool TestPress(int x, int y);
  int TrackMove(int x, int y);

  std::unique_ptr<Gdiplus::Region> region;
  int32_t pressed = 0;
  int32_t hovered = 0;
  RECT rect{};
  int32_t useRegion = 0;
};

}  // namespace helper
