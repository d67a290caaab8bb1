// Selections one after another across element kinds, through the registry as the layer tree makes
// them: what a page shows for an element must not depend on what was selected before it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/data_root.h"
#include "model/element_cap.h"
#include "model/element_kinds.h"
#include "model/frame_styles.h"
#include "model/layer.h"
#include "model/picture_element.h"
#include "pages/background_pages.h"
#include "pages/cap_image_pages.h"
#include "pages/page_table.h"
#include "pages/table_page.h"
#include "page_changes.h"
#include "element_page_fixture.h"
#include "platform/gdiplus/image.h"

namespace pagetest {
namespace {

using GGauge::GDataSystem;

// Every window of the page, sub-pages included, as shown and enabled, with the fill and border
// sub-pages' own mode flags: what a user sees of the style decision.
std::string ControlState(CDlgSettingBase& page) {
  std::string state;
  std::vector<HWND> pending{::GetWindow(page.m_hWnd, GW_CHILD)};
  while (!pending.empty()) {
    const HWND w = pending.back();
    pending.pop_back();
    if (!w) continue;
    state += std::to_string(::GetDlgCtrlID(w)) + (::IsWindowVisible(w) ? "v" : "h") + (::IsWindowEnabled(w) ? "e " : "d ");
    pending.push_back(::GetWindow(w, GW_HWNDNEXT));
    pending.push_back(::GetWindow(w, GW_CHILD));
  }
  if (auto* styled = dynamic_cast<CDlgSettingUserImage*>(&page)) {
    state += " fill " + std::to_string(styled->fillPage.imageMode) + std::to_string(styled->fillPage.chooseEnabled);
    state += " border " + std::to_string(styled->borderPage.enabled);
  }
  return state;
}

class SelectionSequence : public RegisteredPagesTest {
 protected:
  // The user's own picture as the element's style.
  static void GivePicture(GGauge::IPictureStyle& element) {
    ImageHolder holder;
    ImageHolder::Attach(holder, new Gdiplus::Bitmap(4, 4));
    element.SetPicture(&holder);
  }
};

TEST_F(SelectionSequence, APageShowsItsElementsOwnStyleWhateverWasSelectedBefore) {
  // A picture element (always the user picture), a layer (no picture style at all), and elements
  // whose pages take a drawn style, a built-in picture and the user picture.
  auto* picture = Add<GGauge::GMbImage>();
  GivePicture(*picture);
  auto* builtInCap = Add<GGauge::GMemberCap>();
  builtInCap->SetStyle(9);
  auto* userCap = Add<GGauge::GMemberCap>();
  GivePicture(*userCap);
  auto* builtInFrame = Add<GGauge::GMemberFrameRound>();
  builtInFrame->SetStyle(14);
  const std::vector<GDataSystem*> before{picture, layer, builtInCap, userCap, builtInFrame};

  int checked = 0;
  for (const SettingPageRow& row : SettingPageRows()) {
    auto* page = dynamic_cast<CDlgSettingUserImage*>(registry->registry.at(row.typeId));
    if (!page || !page->stylePicker.m_hWnd) continue;
    // One element of the row's kind for each kind of style its picker offers.
    GGauge::GDataSystem* probe = Add(row.typeId);
    Show(probe);
    ASSERT_NE(page->stylePicker.Provider(), nullptr) << row.pageClass;
    std::map<int, GGauge::GDataSystem*> byKind;
    for (int key : OfferedKeys(*page->stylePicker.Provider())) {
      auto* styled = dynamic_cast<GGauge::IV3Update*>(probe);
      if (!styled) break;
      const int kind = styled->StyleKind(key);
      if (byKind.count(kind)) continue;
      GGauge::GDataSystem* element = Add(row.typeId);
      auto& elementStyle = dynamic_cast<GGauge::IV3Update&>(*element);
      if (kind == 2) {
        GivePicture(elementStyle);
      } else {
        elementStyle.SetStyle(key);
      }
      byKind[kind] = element;
    }
    for (const auto& [kind, element] : byKind) {
      // Selected twice, the page decides from the element itself.
      Show(element);
      Show(element);
      const std::string expected = ControlState(*page);
      for (GDataSystem* previous : before) {
        for (const auto& [otherKind, other] : byKind) {
          Show(other);  // the page left in the mode of another style
          Show(previous);
          Show(element);
          EXPECT_EQ(ControlState(*page), expected)
              << row.pageClass << " " << row.typeId << ": style kind " << kind << " after kind " << otherKind
              << " and a " << (previous == layer ? "layer" : "styled element");
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 0);
  EXPECT_EQ(Commands(), 0u) << "loading commits nothing";
}

// The sequences a user meets first, with what each must show.
TEST_F(SelectionSequence, TheModeOfTheLoadedStyleShowsAndEnablesItsControls) {
  auto* picture = Add<GGauge::GMbImage>();
  GivePicture(*picture);
  auto* drawnFrame = Add<GGauge::GMemberFrameRound>();
  auto* builtInCap = Add<GGauge::GMemberCap>();
  builtInCap->SetStyle(9);
  auto* userCap = Add<GGauge::GMemberCap>();
  GivePicture(*userCap);
  auto* drawnCap = Add<GGauge::GMemberCap>();

  // A picture element, then a round frame with a drawn style: the colour controls, the border
  // and the rim.
  Show(picture);
  Show(drawnFrame);
  auto& frame = PageOf<CDlgSetting_BackgroundRound>(drawnFrame);
  EXPECT_EQ(frame.fillPage.imageMode, 0);
  EXPECT_TRUE(frame.fillPage.color1Button.IsWindowVisible());
  EXPECT_FALSE(frame.fillPage.placementPicker.IsWindowVisible());
  EXPECT_EQ(frame.borderPage.enabled, 1);
  EXPECT_TRUE(frame.FramePage()->IsWindowEnabled());

  // A round frame, then a cap with a built-in picture: its placement, no colours, border, shadow
  // or mask, and no "Choose...".
  Show(builtInCap);
  auto& cap = PageOf<CDlgSetting_Cap>(builtInCap);
  EXPECT_EQ(cap.fillPage.imageMode, 1);
  EXPECT_EQ(cap.fillPage.chooseEnabled, 0);
  EXPECT_FALSE(cap.fillPage.color1Button.IsWindowVisible());
  EXPECT_TRUE(cap.fillPage.placementPicker.IsWindowVisible());
  EXPECT_EQ(cap.borderPage.enabled, 0);
  EXPECT_FALSE(cap.ShadowPage()->IsWindowEnabled());
  EXPECT_FALSE(cap.MaskPage()->IsWindowEnabled());

  // The cap page left in picture mode, a layer, then a drawn cap: all drawn controls back.
  Show(userCap);
  EXPECT_EQ(cap.fillPage.chooseEnabled, 1);
  Show(layer);
  Show(drawnCap);
  EXPECT_EQ(cap.fillPage.imageMode, 0);
  EXPECT_TRUE(cap.fillPage.color1Button.IsWindowVisible());
  EXPECT_EQ(cap.borderPage.enabled, 1);
  EXPECT_TRUE(cap.ShadowPage()->IsWindowEnabled());
  EXPECT_TRUE(cap.MaskPage()->IsWindowEnabled());
  EXPECT_EQ(Commands(), 0u);
}

}  // namespace
}  // namespace pagetest
