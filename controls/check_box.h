#pragma once
// Image-only check and radio boxes for the dark pages: a 16 x 16 picture centred on the page
// colour. The owning page keeps the checked flag (it flips it on BN_CLICKED and repaints); the
// box never changes it itself.
#include <cstdint>

#include "canvas/gdi_canvas.h"
#include "platform/afx/controls.h"

class CImageBox : public CButton {
 public:
  // Makes the button owner-drawn; it keeps sending BN_CLICKED to its parent.
  void PreSubclassWindow() override;
  void DrawItem(LPDRAWITEMSTRUCT dis) override;

  GdiCanvas backBuffer;      // the client's size at the first paint, kept for the control's life
  GdiCanvas checkedImage;    // right cell of the strip
  GdiCanvas uncheckedImage;  // left cell of the strip
  int checked = 0;           // written by the owning page only

 protected:
  // stripPng: two 16 x 16 cells side by side; dimWhenDisabled: draw the box at 30 % while the
  // control or its parent is disabled.
  CImageBox(int stripPng, bool dimWhenDisabled) : stripPng_(stripPng), dimWhenDisabled_(dimWhenDisabled) {}

 private:
  int stripPng_;
  bool dimWhenDisabled_;
};

class CCheckBox : public CImageBox {
 public:
  CCheckBox() : CImageBox(259, true) {}

 protected:
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
};

// Round images; looks the same when disabled.
class CRadioBox : public CImageBox {
 public:
  CRadioBox() : CImageBox(260, false) {}
};
