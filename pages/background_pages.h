#pragma once
// The background frames' pages: round, rectangle and capsule frames (one page class, one object
// per type id), the fan-shaped frame and the semicircular frame. Each edits the style, the border,
// the rim through the frame sub-page and the face fill; only the round page offers a picture.
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "pages/option_providers.h"
#include "pages/table_page.h"

// The 38 frame styles and the user picture, each a frame drawn on white.
class CFuncBackgroundStyle : public CElementOptions<GGauge::GMemberFrameRound> {
 public:
  CFuncBackgroundStyle();
};

// The four fan styles.
class CFuncBgFanShapedStyle : public CElementOptions<GGauge::GMbFrameFanShaped> {
 public:
  CFuncBgFanShapedStyle();
};

// The three semicircular styles, plain, rimmed and bevelled.
class CFuncBgSemiCircularStyle : public CElementOptions<GGauge::GMemberFrameSemiCircular> {
 public:
  CFuncBgSemiCircularStyle();
};

// The four sides a semicircular frame's dome can face.
class CFuncBgSemiCircularAspect : public CElementOptions<GGauge::GMemberFrameSemiCircular> {
 public:
  CFuncBgSemiCircularAspect();
};

class CDlgSetting_BackgroundRound : public CTablePage<GGauge::GMemberFrameRound> {
 public:
  static constexpr UINT IDD = 265;
  CDlgSetting_BackgroundRound();
};

class CDlgSetting_Bg_FanShaped : public CTablePage<GGauge::GMbFrameFanShaped> {
 public:
  static constexpr UINT IDD = 265;
  CDlgSetting_Bg_FanShaped();

 protected:
  // Fan styles are all drawn: a pick applies at once and loading switches nothing.
  void ReactToPickedStyle() override { Apply(); }
  void ShowStyleKind(int) override {}
};

class CDlgSetting_Background_SemiCircular : public CTablePage<GGauge::GMemberFrameSemiCircular> {
 public:
  static constexpr UINT IDD = 244;
  CDlgSetting_Background_SemiCircular();

 protected:
  void ReactToPickedStyle() override { Apply(); }
  void ShowStyleKind(int) override {}
  // No picture file on this page: the style only.
  void StorePictureStyle(GGauge::GMemberFrameSemiCircular& clone) override;
};
