#pragma once
// The five parts of the skinned scroll bar: two arrows, the tracks above and below the thumb,
// and the thumb. Each hit-tests its own rectangle, animates between its looks and asks the bar
// to step or move.
#include <cstdint>

#include "controls/frame_animator.h"
#include "controls/mouse_hit.h"
#include "platform/gdiplus/graphics.h"

namespace HelperSpace {

class CSrollBarCtrl;

// A bar mouse event as the parts get it.
struct ScrollPartEvent : helper::MouseEvent {
  int32_t inside = 0;      // the point lies in the bar
  int32_t barPressed = 0;  // the bar's pressed flag
};

// Visual states of a part.
enum PartState : int32_t { PART_NORMAL = 1, PART_PRESSED_ELSEWHERE = 2, PART_HOVER = 3, PART_PRESSED = 4 };

class CSBarLayoutEx {
 public:
  CSBarLayoutEx() { animator.target = PART_NORMAL; }
  CSBarLayoutEx(const CSBarLayoutEx&) = delete;
  CSBarLayoutEx& operator=(const CSBarLayoutEx&) = delete;
  virtual ~CSBarLayoutEx() = default;

  virtual void OnLButtonDown(const ScrollPartEvent& e) = 0;
  virtual void OnMouseMove(const ScrollPartEvent& e) = 0;
  virtual void OnLButtonUp(const ScrollPartEvent& e) = 0;
  // Back to the normal look, neither pressed nor hovered.
  virtual void ResetState(const ScrollPartEvent& e);
  // The current picture at the rectangle's top-left, natural size.
  virtual void Draw(Gdiplus::Graphics& g);
  // One tick of the bar's repeat timer while this part holds it.
  virtual void OnRepeat() {}

  // Animates to the state (on the bar's animation timer) unless it is the target already.
  void SetVisualState(int state);
  const RECT& Rect() const { return hit.rect; }
  void SetRect(int top, int bottom, int width) { hit.rect = RECT{0, top, width, bottom}; }

  helper::IMouseCtrlEx hit;
  FrameAnimator animator;
  helper::YPicture* picture = nullptr;  // borrowed from the animator
  CSrollBarCtrl* bar = nullptr;
  int32_t repeatCounter = 0;
  int32_t thumbMoved = 0;  // outputs of the last step
  int32_t changed = 0;

 protected:
  // This part's own code for the bar's event.
  int Classify(const ScrollPartEvent& e);
  void StartRepeat(unsigned int intervalMs);
  void StopRepeat();
  void InvalidateBar();
};

class CSBarArrowEx : public CSBarLayoutEx {
 public:
  explicit CSBarArrowEx(bool isUp) : up(isUp ? 1 : 0) {}
  // One line up (the up arrow) or down.
  void Step();
  void OnLButtonDown(const ScrollPartEvent& e) override;
  void OnMouseMove(const ScrollPartEvent& e) override;
  void OnLButtonUp(const ScrollPartEvent& e) override;
  void OnRepeat() override;

  int32_t up;
};

class CSBarSpaceEx : public CSBarLayoutEx {
 public:
  explicit CSBarSpaceEx(bool isAbove) : above(isAbove ? 1 : 0) {}
  // One page up (the track above the thumb) or down.
  void PageStep();
  void OnLButtonDown(const ScrollPartEvent& e) override;
  void OnMouseMove(const ScrollPartEvent& e) override;
  void OnLButtonUp(const ScrollPartEvent& e) override;
  void OnRepeat() override;
  void Draw(Gdiplus::Graphics& g) override;

  int32_t above;

 private:
  bool CursorInside() const;
};

class CSBarThumbEx : public CSBarLayoutEx {
 public:
  // The thumb follows the cursor, keeping the grab offset.
  void Drag();
  void OnLButtonDown(const ScrollPartEvent& e) override;
  void OnMouseMove(const ScrollPartEvent& e) override;
  void OnLButtonUp(const ScrollPartEvent& e) override;
  void OnRepeat() override;
  void Draw(Gdiplus::Graphics& g) override;

  GdiCanvas grip;  // 8 x 8
  int32_t grabX = 0, grabY = 0;
  int32_t moved = 0;
  int32_t grabPointX = 0, grabPointY = 0;
};

}  // namespace HelperSpace
