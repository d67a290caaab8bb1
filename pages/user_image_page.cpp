/*
 * Carries out the change to another picture style on a settings page. OnStylePicked and
 * OnStylePickedFrame wrap their extra sub-page in a callback and pass it to ReactToStyle, which
 * asks the current element for the style's kind, switches the sub-pages to match and calls Apply
 * last. Sub-pages without a window are skipped.
 */
#include "pages/user_image_page.h"

#include "model/v3_update.h"
#include "pages/option_providers.h"
#include "pages/page_registry.h"
#include "pages/font_frame_helpers.h"
#include "pages/shadow_helpers.h"

namespace {

GGauge::GDataSystem* CurrentElement() {
  const CDevDataMgr* registry = CDevDataMgr::Get();
  return registry ? registry->currentElement : nullptr;
}

}  // namespace

void CDlgSettingUserImage::SetUserImageMode(int imageMode, int chooseEnabled) {
  if (fillPage.m_hWnd) fillPage.SetImageMode(imageMode, chooseEnabled);
  if (borderPage.m_hWnd) borderPage.EnableHelper(imageMode ? 0 : 1);
}

int CDlgSettingUserImage::CurrentStyle() const {
  const auto* style = dynamic_cast<const GGauge::IV3Update*>(CurrentElement());
  // A dynamic_cast of null gives null, so a missing element and one of another type both fall back
  // to the picker's own key.
  return style ? style->style : stylePicker.currentKey;
}

int CDlgSettingUserImage::StyleKindOf(GGauge::GDataSystem* element, int style) {
  auto* pictureStyle = dynamic_cast<GGauge::IPictureStyle*>(element);
  return pictureStyle ? pictureStyle->StyleKind(style) : -1;
}

int CDlgSettingUserImage::StyleKindOf(int style) const { return StyleKindOf(CurrentElement(), style); }

void CDlgSettingUserImage::OnStylePicked(CBtnSelectOne& picker, CDlgHelper_Shadow* shadow) {
  ReactToStyle(picker, [shadow](int enable) {
    if (shadow && shadow->m_hWnd) shadow->EnableHelper(enable);
  });
}

void CDlgSettingUserImage::OnStylePickedFrame(CBtnSelectOne& picker, CDlgHelper_Frame* frame) {
  ReactToStyle(picker, [frame](int enable) {
    if (frame && frame->m_hWnd) frame->EnableHelper(enable);
  });
}

void CDlgSettingUserImage::ReactToStyle(CBtnSelectOne& picker, const std::function<void(int)>& enableOthers) {
  auto others = [&](int enable) {
    if (enableOthers) enableOthers(enable);
  };
  switch (StyleKindOf(picker.currentKey)) {
    case 0:
      SetUserImageMode(0, 0);
      others(1);
      Apply();
      return;
    case 1:
      if (fillPage.m_hWnd) fillPage.ShowPlacement(kPlacementFit);
      SetUserImageMode(1, 0);
      others(0);
      Apply();
      return;
    case 2: {
      // The earlier pending image is dropped before the file dialog opens, so a cancelled choice
      // leaves none pending.
      DeleteImageHolder(pendingImage);
      pendingImage = new ImageHolder();
      if (!ChooseImageFile(*pendingImage, this)) {
        DeleteImageHolder(pendingImage);
        pendingImage = nullptr;
        // Apply has not run yet, so the element still has its old style and the picker can return
        // to it.
        picker.ShowKey(CurrentStyle());
        return;
      }
      if (fillPage.m_hWnd) fillPage.ShowPlacement(kPlacementFit);
      SetUserImageMode(1, 1);
      others(0);
      Apply();
      return;
    }
    // Kind -1, an element without picture styles, ends here: nothing is switched or applied.
    default:
      return;
  }
}
