#pragma once
// A small button that opens a vertical slider popup for setting a number by dragging. Bound to
// a numeric edit, the slider writes each value into the edit and commits it once when released;
// as the live view's toolbar button, every change is stored in the button and reported at once
// to the button's parent with UM_SLIDER_VALUE_CHANGED (3031). The popup opens with its thumb
// under the pointer (the pointer is moved there), follows the pointer while the mouse button is
// held and closes on release.
#include <cstdint>

#include "canvas/gdi_canvas.h"
#include "canvas/image_holder.h"
#include "controls/layered_window_dc.h"
#include "platform/afx/controls.h"
#include "ui/skin.h"

class CFloatEdit;

class CButtonPopValue : public CButton {
 public:
  // Cuts the enabled and disabled pictures of the toolbar look.
  void SetToolbarStyle();
  void DrawItem(LPDRAWITEMSTRUCT dis) override;

  ImageHolder backBuffer;
  CFloatEdit* boundEdit = nullptr;
  int32_t sliderLength = 100;
  double minimum = 0.0;
  double maximum = 100.0;
  GdiCanvas arrow;
  GdiCanvas enabledPicture;
  GdiCanvas disabledPicture;
  int32_t toolbar = 0;
  double value = 0.0;  // toolbar: the current value, written by the popup
  int32_t editBound = 0;  // drawn dimmed while disabled

 protected:
  // Opens the popup; no default processing, so the button never shows pressed.
  void OnLButtonDown(UINT flags, CPoint point) override;
};

// The slider popup both variants share.
class CPopValueCtrlBase : public CWnd {
 public:
  int ThumbOffset() const { return thumbOffset; }

  ImageHolder thumb;
  int thumbLeft = 9, thumbTop = 7, thumbRight = 24, thumbBottom = 14;
  int thumbOffset = 0;
  RECT windowRect{};
  int32_t tracking = 0;
  int32_t closing = 0;
  int32_t sliderLength = 100;
  double minimum = 0.0;
  double maximum = 100.0;
  int32_t topIsMinimum = 0;
  LayeredWindowDC surface;
  SkinStrip track;

 protected:
  CPopValueCtrlBase();
  // Places and opens the popup for the start value around the anchor; the pointer is moved onto
  // the thumb and held by the popup.
  void Open(CWnd* button, int length, double a, double b, double start, int anchorX, int anchorY);
  virtual void ValueChanged(double v) = 0;
  virtual void Closing() {}

  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnKillFocus(CWnd* next) override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void PostNcDestroy() override { delete this; }

 private:
  void Render();
  LRESULT OnClosePopup(WPARAM, LPARAM);
  GdiCanvas trackSource_;
};

// Bound to a numeric edit: shows each value in the edit, commits once on close when it changed.
class CPopValueCtrl_DlgEx : public CPopValueCtrlBase {
 public:
  // Opened at the pointer for the edit's value.
  BOOL Popup(CButtonPopValue* button, CFloatEdit* edit, int length, double a, double b);

  CFloatEdit* target = nullptr;
  double valueAtOpen = 0.0;

 protected:
  void ValueChanged(double v) override;
  void Closing() override;
};

// The toolbar's slider: each value into the button and UM_SLIDER_VALUE_CHANGED to its parent.
class CPopValueCtrl_DlgSendMsg : public CPopValueCtrlBase {
 public:
  BOOL Popup(CButtonPopValue* button, int length, double a, double b, double start, int anchorX, int anchorY);

  CButtonPopValue* target = nullptr;

 protected:
  void ValueChanged(double v) override;
};
