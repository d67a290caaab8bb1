#pragma once
// The base of the pages whose element has a picture style: a style picked from option pictures,
// one of which (-10) is a picture file chosen by the user. It holds the style picker, an optional
// placement picker and the border and fill sub-pages, and reacts to a newly picked style by its
// kind: a drawn style shows the colour controls, a built-in picture the picture placement, and
// the user picture asks for a file first (a cancelled or refused file puts the picker back and
// commits nothing).
#include <functional>

#include "controls/select_one.h"
#include "pages/fill_border_helpers.h"
#include "pages/setting_base.h"

class CDlgHelper_Frame;
class CDlgHelper_Shadow;

class CDlgSettingUserImage : public CDlgSettingBase {
 public:
  static constexpr UINT IDD = 242;
  // The empty template; the page is created later from its own.
  CDlgSettingUserImage() : CDlgSettingBase(IDD) {}

  // The fill sub-page's mode (when made) and the border sub-page enabled outside image mode.
  void SetUserImageMode(int imageMode, int chooseEnabled);
  // The reaction to a picked style; enableOthers (when given) enables or disables the sub-pages
  // that only drawn styles have (shadow, rim).
  void ReactToStyle(CBtnSelectOne& picker, const std::function<void(int)>& enableOthers);
  // The reaction on pages with a shadow sub-page, without one, and with a rim instead.
  void OnStylePicked(CBtnSelectOne& picker, CDlgHelper_Shadow* shadow);
  void OnStylePickedNoShadow(CBtnSelectOne& picker) { ReactToStyle(picker, {}); }
  void OnStylePickedFrame(CBtnSelectOne& picker, CDlgHelper_Frame* frame);

  // The style the current element has, which a cancelled choice goes back to.
  virtual int CurrentStyle() const;
  // The element's kind of the style: 0 drawn, 1 built-in picture, 2 user picture; -1 when the
  // element has no picture style. A page being loaded asks of the element it loads: the registry
  // makes that element current only after the load.
  static int StyleKindOf(GGauge::GDataSystem* element, int style);
  // The same for the current element, for a style picked on the page shown.
  int StyleKindOf(int style) const;

  CBtnSelectOne stylePicker;
  CBtnSelectOne placementPicker;
  CDlgHelper_Border borderPage;
  CDlgHelper_Background fillPage;
};
