#pragma once
// The program's own vertical scroll bar, drawn from a PNG skin with animated parts. The owner
// sets range, page and position; the bar posts the new position to its parent as WM_VSCROLL
// with the position in the high word of wParam and 0 in the low word.
#include <cstdint>

#include "canvas/gdi_canvas.h"
#include "controls/collection.h"
#include "controls/mouse_hit.h"
#include "controls/scroll_bar_parts.h"
#include "platform/afx/wnd.h"

namespace HelperSpace {

inline constexpr UINT IDC_SCROLLBAR = 10003;
inline constexpr int kPositionUnset = -100000;

class CSrollBarCtrl : public CWnd {
 public:
  CSrollBarCtrl() = default;
  // skin 0: PNG 218, parts 15 wide; skin 1: PNG 219, parts 16 wide.
  BOOL Create(CWnd* parent, const RECT& rect, int skin);
  // min 0, line step 10, then lays out at the position (kept as given) and repaints.
  void SetScrollRange(int maxValue, int pageSize, int pos);
  // Clamps the position into [min, max - page + 1] and lays the parts out; returns the length
  // of the track above the thumb. Sends nothing.
  int SetScrollPos(int pos);
  virtual BOOL UpdatePos(int pos);
  // Arrows and tracks: moves by delta within the range and notifies on a change.
  void ScrollBy(int delta, int32_t* changed, int32_t* thumbMoved);
  // The thumb: moves it to the offset below the arrow and notifies on a new position.
  void DragThumbTo(int offset, int32_t* thumbMoved, int32_t* changed);
  void DragThumbToCursor(int grabOffset, int32_t* thumbMoved, int32_t* changed);
  // Returns the position for the offset and lays the parts out around it.
  int SetThumbOffset(int offset);
  void NotifyParent(int pos);
  int FreeTrackLength() const;

  // Held-part repeat (timer 121) and part animation (timer 122).
  void StartRepeat(CSBarLayoutEx* part, unsigned int intervalMs);
  void StopRepeat();
  void StartAnimation();

  // Owners write these, then call SetScrollPos.
  int32_t vertical = 1;
  int32_t min = 0;
  int32_t max = 100;
  int32_t page = 10;
  int32_t position = kPositionUnset;
  int32_t lineStep = 1;
  int32_t enabled = 1;

  int32_t partWidth = 15;
  int32_t arrowLength = 16;
  int32_t minimumThumb = 8;
  CSBarArrowEx* upArrow = nullptr;
  CSBarArrowEx* downArrow = nullptr;
  CSBarSpaceEx* trackAbove = nullptr;
  CSBarSpaceEx* trackBelow = nullptr;
  CSBarThumbEx* thumb = nullptr;

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnMouseLeave() override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  // Losing the mouse while pressed ends the press: no part keeps repeating.
  void OnCaptureChanged(CWnd* newCapture) override;

 private:
  int TrackLength() const;
  int ThumbLength() const;
  int Highest() const;  // the highest position
  void Layout(int above, int thumbLength, int below);
  void FocusParent();
  ScrollPartEvent Event(CPoint point, int kind);

  int32_t leaveTracking_ = 0;
  bool releasing_ = false;  // our own release in the button-up handler
  CSBarLayoutEx* repeatingPart_ = nullptr;
  int32_t repeatTimerOn_ = 0;
  int32_t animationTimerOn_ = 0;
  helper::ICollection<CSBarLayoutEx> parts_;
  GdiCanvas backBuffer_;
  helper::IMouseCtrlEx hit_;
};

}  // namespace HelperSpace
