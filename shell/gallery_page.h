#pragma once
// Stand-in for the gallery page until the catalogue's gallery window joins the build.
#include "platform/afx/wnd.h"

class CWndStyle : public CWnd {
 public:
  void BuildCatalogue() {}
  CWnd* TemplateList() { return this; }
  int freshCatalogue = 1;
};
