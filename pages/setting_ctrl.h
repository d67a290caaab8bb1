#pragma once
// The page container: the plain child window of the design page that parents every property
// page.
#include "platform/afx/wnd.h"

inline constexpr UINT IDC_DEV_PAGE_AREA = 10006;

class CDlgSettingCtrl : public CWnd {
 public:
  // A visible child with id 10006 over rect of parent, with the arrow cursor.
  BOOL Create(CWnd* parent, const RECT& rect);
};
