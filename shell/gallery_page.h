#pragma once
// Until the gallery window joins the build, the host shows this empty page in its place.
#include "platform/afx/wnd.h"

class GalleryPageStandIn : public CWnd {
 public:
  void BuildCatalogue() {}
  CWnd* TemplateList() { return this; }
  int freshCatalogue = 1;
};
