#pragma once
// The strip above the design page's layer tree with its add and delete buttons; a click posts
// UM_SHOW_NEW_ELEMENT_PAGE or UM_DELETE_ELEMENT to the owner.
#include "canvas/gdi_canvas.h"
#include "controls/cartoon_button.h"
#include "platform/afx/wnd.h"

inline constexpr UINT IDC_DEV_BUTTONS = 10004;
inline constexpr UINT IDC_DEVBUTS_ADD = 10001;
inline constexpr UINT IDC_DEVBUTS_DELETE = 10002;

class CWndDeveloperButsCtrl : public CWnd {
 public:
  CWndDeveloperButsCtrl();

  BOOL Create(CWnd* parent, const RECT& rect);

  CCartoonButton addButton;
  CCartoonButton deleteButton;
  CWnd* owner = nullptr;  // receives the posted messages; not owned

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnPaint() override;

 private:
  LRESULT OnButtonClicked(CCartoonButton* button);

  GdiCanvas backBuffer_;
};
