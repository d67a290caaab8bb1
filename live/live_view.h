#pragma once
// The live-view page: a live preview fitted into the page above the simulation strip.
#include "live/preview_control.h"
#include "live/simulation_strip.h"
#include "platform/afx/wnd.h"

inline constexpr UINT IDC_VIEW_PREVIEW = 10003;

// Where the preview goes in a page area of areaWidth x areaHeight for a document whose height
// over width is aspect: as large as fits, the height then scaled to 65 %, centred.
RECT LivePreviewRect(int areaWidth, int areaHeight, double aspect);

class CWndView : public CWnd {
 public:
  // Shows root (the gallery's pending root when there is one, else the current root) at the
  // document's size, and starts its simulation.
  void ShowGauge(const GGauge::GDataRoot* root, double documentWidth, double documentHeight);

  CPreviewPartControl2 preview;
  CWndViewBtnBox strip;
  int areaWidth = 0;
  int areaHeight = 0;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;
  void OnPaint() override;
};
