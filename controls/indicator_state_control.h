#pragma once
// The strip of state pictures on the pages of multi-state elements: one tile per state with its
// picture and number, the selected one highlighted; a click selects a state, a sideways drag
// reorders, and two buttons at the right end add and remove a state. It owns no model data:
// the page hears UM_STATE_SELECTED, UM_STATE_MOVED, UM_STATE_ADD and UM_STATE_REMOVE and calls
// SetStates again.
#include <cstdint>
#include <vector>

#include "canvas/image_holder.h"
#include "controls/cartoon_button.h"
#include "platform/afx/wnd.h"

inline constexpr UINT IDC_STATE_STRIP = 10001;
inline constexpr UINT IDC_STATE_ADD = 11010;
inline constexpr UINT IDC_STATE_REMOVE = 11011;

class CIndicatorStateControl : public CWnd {
 public:
  CIndicatorStateControl();
  ~CIndicatorStateControl() override;

  BOOL Create(CWnd* parent, const RECT& rect, int maximumCount);
  // Takes ownership of the pictures; numbers are shown under them, in the same order.
  void SetStates(const std::vector<ImageHolder*>& pictures, const std::vector<int>& numbers, int selectedIndex);
  // Deletes the pictures (a borrowed image is left alone).
  void ClearStates();
  void RecalcLayout();

  int Selected() const { return selected_; }
  const std::vector<RECT>& TileRects() const { return tiles_; }
  const std::vector<int>& Numbers() const { return numbers_; }
  const std::vector<ImageHolder*>& Pictures() const { return pictures_; }
  const RECT& DragRect() const { return dragRect_; }
  bool Dragging() const { return dragging_ != 0; }
  const RECT& AddButtonRect() const { return addRect_; }
  const RECT& RemoveButtonRect() const { return removeRect_; }
  int TileSide() const { return tileSide_; }
  // The pages enable and disable these by the number of states.
  CCartoonButton& AddButton() { return addButton_; }
  CCartoonButton& RemoveButton() { return removeButton_; }

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  // Losing the mouse during a press or drag ends it as a release would.
  void OnCaptureChanged(CWnd* newCapture) override;

 private:
  void EndPress();
  LRESULT OnButtonClicked(CCartoonButton* button);
  void SendToParent(UINT msg, WPARAM w, LPARAM l);
  void DrawTile(Gdiplus::Graphics& g, size_t i);

  ImageHolder backBuffer_;
  RECT items_{};
  RECT buttonColumn_{};
  RECT leftMargin_{};
  int32_t tileSide_ = 0;
  int32_t pictureSide_ = 0;
  RECT addRect_{};
  RECT removeRect_{};
  std::vector<ImageHolder*> pictures_;
  std::vector<int> numbers_;
  std::vector<RECT> tiles_;
  std::vector<RECT> pictureRects_;
  int32_t selected_ = 0;
  int32_t pressPending_ = 0;
  int32_t dragging_ = 0;
  CPoint pressPoint_;
  CPoint lastDrag_;
  RECT dragOrigin_{};
  RECT dragRect_{};
  int32_t repaintTimer_ = 0;
  CCartoonButton addButton_;
  CCartoonButton removeButton_;
  int32_t dragStart_ = 0;
  int32_t maximumCount_ = 1;
};
