#pragma once
// The Cancel/OK strip at the bottom of the new-element window; a click posts
// UM_CANCEL_NEW_ELEMENT or UM_ADD_NEW_ELEMENT to the owner (the design page).
#include "canvas/gdi_canvas.h"
#include "controls/cartoon_button.h"
#include "platform/afx/wnd.h"

inline constexpr UINT IDC_NEW_BUTTONS = 10003;
inline constexpr UINT IDC_NEWBUTS_CANCEL = 10001;
inline constexpr UINT IDC_NEWBUTS_OK = 10002;

class CWndNewButsCtrl : public CWnd {
 public:
  CWndNewButsCtrl();

  // The window and its background, the skin painted across its width.
  BOOL Create(CWnd* parent, const RECT& rect);

  CCartoonButton cancelButton;
  CCartoonButton okButton;
  CWnd* owner = nullptr;  // receives the posted messages; not owned
  GdiCanvas background;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

 private:
  LRESULT OnButtonClicked(CCartoonButton* button);
};
