#pragma once
// Static texts of the dark pages: a label in the light text colour on the page colour, and a
// group box drawn as a section header (its caption, then a line fading into the page).
#include "platform/afx/controls.h"

class CStaticLabel : public CStatic {
 public:
  // The page's text font and colours (grey while the label or its page is disabled); the
  // system draws the text.
  HBRUSH CtlColor(CDC* dc, UINT ctlColor) override;
};

class CStaticLine : public CStatic {
 protected:
  void OnPaint() override;
};
