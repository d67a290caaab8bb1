#pragma once
// The image button of every window: one frame of a pre-cut strip plus an optional caption,
// animated between six visual states, reporting clicks (and auto-repeat ticks) to its parent
// with UM_BUTTON_CLICKED.
#include <array>
#include <cstdint>
#include <string>

#include "canvas/gdi_canvas.h"
#include "controls/frame_animator.h"
#include "controls/mouse_hit.h"
#include "platform/afx/wnd.h"

// Behaviour types.
enum CartoonButtonType : int32_t {
  BTN_PUSH = 0,        // notifies on release inside
  BTN_CHECK = 1,       // toggles on click; hover look only while held
  BTN_CHECK_PREVIEW = 2,  // toggles on click; previews the toggled look while held
  BTN_TAB = 3,         // as 1, but a locked button neither toggles nor notifies
  BTN_TAB_PREVIEW = 4, // as 2 unlocked, as 3 locked
  BTN_REPEAT = 5,      // notifies on press, then repeats while held inside
};

class CCartoonButton : public CWnd {
 public:
  // Keys: the frame shown by each visual state 0-5. The frames are cut side by side from the
  // strip at (x, y), each the rectangle's size; the strip may be freed afterwards.
  BOOL Create(int type, CWnd* parent, const RECT& rect, UINT id, const std::array<int, 6>& keys,
              const GdiCanvas& strip, int x, int y, int frameCount, BOOL checked);
  // Animates to the state unless it is the target already.
  void SetVisualState(int state);
  // TRUE: ignore the mouse and show state 0; FALSE: state 1.
  void SetDisabled(BOOL disabled);
  // Sends UM_BUTTON_CLICKED with this button to the parent.
  void NotifyParent();

  int TargetState() const { return animator_.target; }
  int CurrentFrame() const { return animator_.current; }

  // Set by owners after Create.
  int32_t type = 0;
  int32_t checked = 0;
  int32_t locked = 0;
  int32_t disabled = 0;
  std::wstring caption;
  Gdiplus::ARGB captionColor = 0xFF000000u;
  Gdiplus::ARGB disabledCaptionColor = 0xFF000000u;
  float fontSize = 13.0f;
  Gdiplus::RectF captionRect{0, 0, 0, 0};

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnMouseLeave() override;
  void OnTimer(UINT_PTR id) override;
  // Losing the mouse without a release (another window took it) ends the press at rest.
  void OnCaptureChanged(CWnd* newCapture) override;

 private:
  int Checked(int ifChecked, int otherwise) const { return checked ? ifChecked : otherwise; }
  bool Locked() const { return locked && (type == BTN_TAB || type == BTN_TAB_PREVIEW); }
  // Types 2 and 4 unlocked preview the toggled look while held; 1, 3 and locked 4 do not.
  bool Previews() const { return type == BTN_CHECK_PREVIEW || (type == BTN_TAB_PREVIEW && !locked); }
  void StartTimer(UINT id, int32_t& running, UINT periodMs);
  void StopTimer(UINT id, int32_t& running);
  void StopRepeat();
  void ResumeRepeat();
  int MoveState(int code) const;

  int32_t tracked_ = 0;
  GdiCanvas backBuffer_;
  helper::IMouseCtrlEx hit_;
  FrameAnimator animator_;
  helper::YPicture* picture_ = nullptr;  // borrowed from the animator
  int32_t animating_ = 0;
  int32_t delayTimer_ = 0;
  int32_t repeatTimer_ = 0;
  bool releasing_ = false;  // our own release in the button-up handler
};
