#pragma once
// What the numeric and the text edit share: their own frame in the non-client area (hover and
// disabled colours), selecting the whole text when the focus arrives from the keyboard or from
// a click into an unfocused edit, and a commit when the focus leaves.
#include <cstdint>

#include "platform/afx/controls.h"

class CSkinnedEdit : public CEdit {
 public:
  int32_t leaveTracking = 0;
  int32_t unfocused = 1;   // the edit does not have the focus
  int32_t clickFocus = 0;  // the focus comes from a click
  int32_t hovered = 0;

  // Repaints the frame in the colours of the current state.
  virtual void PaintFrame() = 0;

 protected:
  // The commit of Enter and of focus loss.
  virtual void CommitEdit() = 0;
  // Default creation, then the client edge under our frame.
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnSetFocus(CWnd* old) override;
  void OnKillFocus(CWnd* next) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnMouseLeave() override;
  void OnNcPaint() override { PaintFrame(); }
  // Every key, so that Enter reaches the edit as a character instead of the dialog's default button.
  UINT OnGetDlgCode() override;
  void SelectAllAndShow();
};

// Paints the frame ring of an edit: the window's edge band in ring, its outer line in frame, the
// four corner pixels in the page colour.
void PaintEditRing(HWND edit, COLORREF ring, COLORREF frame);
