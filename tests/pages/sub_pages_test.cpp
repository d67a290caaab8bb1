// The sub-pages on their own, in a page that counts what they report.
#include <algorithm>
#include <map>

#include "controls/font_popup.h"
#include "controls/value_popup.h"
#include "element_page_fixture.h"
#include "pages/fill_border_helpers.h"
#include "pages/option_providers.h"
#include "pages/font_frame_helpers.h"
#include "pages/shadow_helpers.h"

namespace pagetest {
namespace {

// The empty page, counting the sub-pages' reports.
class HostPage : public CDlgSettingBase {
 public:
  HostPage() : CDlgSettingBase(260) {
    // Each handler captures its own message by value, and the map creates a missing entry as 0, so
    // a message that was never sent still reads as zero reports.
    for (UINT m : {UM_FILL_CHANGED, UM_BORDER_CHANGED, UM_FONT_CHANGED, UM_FRAME_CHANGED, UM_SHADOW_CHANGED}) {
      OnMessage(m, [this, m](WPARAM, LPARAM) -> LRESULT {
        ++reports[m];
        return 0;
      });
    }
  }
  std::map<UINT, int> reports;
};

class SubPages : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    ASSERT_TRUE(host.Create(260, &container));
    host.MoveWindow(0, 0, 540, 400);
  }
  // A failed assertion here leaves only Make, not the test that called it, so the test body goes
  // on with whatever state the sub-page is in.
  template <class Sub>
  void Make(Sub& sub, int y) {
    ASSERT_TRUE(sub.Create(Sub::IDD, &host));
    sub.MoveWindow(0, y, 520, 40);
  }
  // As a fixture member the host outlives the sub-pages, which are locals of the test bodies and
  // so are destroyed before their parent.
  HostPage host;
};

// In orientation 2 the first button shows colour 2 and the second colour 1. ReadFill swaps them
// again, so 0xFF445566 on the first button returns to color2 and the round trip ends with the
// record's own colours.
TEST_F(SubPages, FillInOrientationTwoShowsTheColoursSwappedAndReadsThemBack) {
  CDlgHelper_Background fill;
  Make(fill, 0);
  GGauge::FillHelper record;
  record.type = 4;
  record.color1 = 0xFF112233u;
  record.color2 = 0xFF445566u;
  fill.LoadFill(record, 2);
  EXPECT_EQ(fill.color1Button.color, 0xFF445566u);
  EXPECT_EQ(fill.color2Button.color, 0xFF112233u);
  // The static_cast checks no type at run time. It relies on LoadFill having given the picker a
  // CFuncGraduatedFill, and the assertion below rules out only a null provider.
  auto* provider = static_cast<CFuncGraduatedFill*>(fill.gradientPicker.Provider());
  ASSERT_NE(provider, nullptr);
  EXPECT_EQ(provider->color1, 0xFF112233u) << "the provider gets the record's colour 1 first";
  GGauge::FillHelper back;
  fill.ReadFill(back);
  EXPECT_EQ(back.color1, record.color1);
  EXPECT_EQ(back.color2, record.color2);
  EXPECT_EQ(back.type, 4);

  // A colour change rebuilds the provider in the same order and reports once.
  fill.color1Button.color = 0xFF000000u;
  // Assigning the button's colour tells nobody; the message does. The count of 1 below also shows
  // that LoadFill reported nothing.
  msg::ColorChanged::Send(fill.m_hWnd, &fill.color1Button);
  EXPECT_EQ(host.reports[UM_FILL_CHANGED], 1);
  // The provider is fetched again because the colour change replaced the one the earlier pointer
  // came from.
  provider = static_cast<CFuncGraduatedFill*>(fill.gradientPicker.Provider());
  EXPECT_EQ(provider->color2, 0xFF000000u) << "the first button holds colour 2 in orientation 2";
  EXPECT_EQ(fill.gradientPicker.currentKey, 4) << "the kind stays";
}

// The counts run on through the test as 1, 2, 3, so each step must add exactly one report, and
// neither loading nor reading the font may add any.
TEST_F(SubPages, FontReportsEachChangeOnceAndReadsBackWhatItShows) {
  CDlgHelper_Font font;
  Make(font, 0);
  GGauge::FontHelper record;
  record.face = L"Tahoma";
  record.color = 0xFF00AA00u;
  record.size = 12.5;
  record.bold = 1;
  font.LoadFont(record);
  GGauge::FontHelper back;
  font.ReadFont(back);
  EXPECT_EQ(back.face, L"Tahoma");
  EXPECT_EQ(back.color, 0xFF00AA00u);
  EXPECT_EQ(back.size, 12.5);
  EXPECT_EQ(back.bold, 1);

  ::SendMessageW(font.m_hWnd, WM_COMMAND, MAKEWPARAM(251, BN_CLICKED), 0);
  EXPECT_EQ(host.reports[UM_FONT_CHANGED], 1);
  font.ReadFont(back);
  EXPECT_EQ(back.bold, 0) << "the click flips bold";

  CFontComboPopWnd popup;  // what the family list hands back
  popup.face = L"Verdana";
  msg::FontChosen::Send(font.m_hWnd, &popup);
  EXPECT_EQ(host.reports[UM_FONT_CHANGED], 2);
  EXPECT_EQ(font.familyButton.caption, L"Verdana");

  // Setting the text is not yet a change; Commit makes the edit hand over its value, and only one
  // report may come from the pair.
  font.sizeEdit.SetWindowText(L"30");
  font.sizeEdit.Commit();
  EXPECT_EQ(host.reports[UM_FONT_CHANGED], 3);
}

TEST_F(SubPages, TheFrameNeverOffersNoFillAndDisablingItDisablesItsPickerAndSlider) {
  CDlgHelper_Frame frame;
  Make(frame, 0);
  GGauge::FillHelperEx rim;
  rim.type = 6;
  rim.rimWidth = 8;
  frame.LoadFrame(rim);
  // Asks the provider that the picker holds at the moment of the call, so calling it again after a
  // colour change tests the new provider and not the first one.
  auto offersNoFill = [&] {
    OptionPictures pictures;
    std::vector<int> keys;
    frame.gradientPicker.Provider()->BuildPictures(pictures, keys, 20, 20, kAllOptions);
    return std::find(keys.begin(), keys.end(), kNoFillKey) != keys.end();
  };
  EXPECT_FALSE(offersNoFill());
  frame.color2Button.color = 0xFFFF0000u;
  msg::ColorChanged::Send(frame.m_hWnd, &frame.color2Button);
  EXPECT_EQ(host.reports[UM_FRAME_CHANGED], 1);
  EXPECT_FALSE(offersNoFill()) << "also after a colour change";
  frame.EnableHelper(0);
  EXPECT_FALSE(frame.gradientPicker.IsWindowEnabled());
  ASSERT_NE(frame.widthEdit.PopButton(), nullptr);
  // The slider is reached through the width edit's pop-up button, which has to be disabled along
  // with the picker.
  EXPECT_FALSE(frame.widthEdit.PopButton()->IsWindowEnabled());
  frame.EnableHelper(1);
  EXPECT_TRUE(frame.gradientPicker.IsWindowEnabled());
}

TEST_F(SubPages, ShadowOffsetsReportThroughTheShadowAndFollowItsCheckBox) {
  CDlgHelper_Shadow shadow;
  Make(shadow, 0);
  GGauge::ShadowHelper record;
  record.enabled = 0;
  shadow.LoadShadow(record);
  EXPECT_FALSE(shadow.offsets.IsWindowEnabled()) << "off: the offsets are disabled";
  // Two conditions must hold before the offsets are enabled: the sub-page is enabled and its check
  // box is ticked. Only the first holds here, until the click below adds the second.
  shadow.EnableHelper(1);
  EXPECT_FALSE(shadow.offsets.IsWindowEnabled()) << "enabling the sub-page keeps them off while unchecked";
  ::SendMessageW(shadow.m_hWnd, WM_COMMAND, MAKEWPARAM(251, BN_CLICKED), 0);
  EXPECT_TRUE(shadow.offsets.IsWindowEnabled());
  EXPECT_EQ(host.reports[UM_SHADOW_CHANGED], 1);
  // The message goes to the offsets' own window, two levels below the host. The host's count rises
  // by one, so the shadow sub-page passes the change on once as its own report.
  msg::ColorChanged::Send(shadow.offsets.m_hWnd, &shadow.offsets.colorButton);
  EXPECT_EQ(host.reports[UM_SHADOW_CHANGED], 2) << "one report per change, through the shadow sub-page";
  shadow.offsets.yEdit.SetWindowText(L"3");
  shadow.offsets.yEdit.Commit();
  EXPECT_EQ(host.reports[UM_SHADOW_CHANGED], 3);
}

}  // namespace
}  // namespace pagetest
