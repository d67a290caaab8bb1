/*
 * Clicks the two button strips and checks which messages their owner gets, where their buttons sit
 * and what they paint. The fixture has the page record the four button messages while a spy keeps
 * a log; Received() reduces that log to what arrived at the page and empties it, so each check
 * sees just the clicks since the one before. A strip posts nothing until its owner is set, so the
 * click tests click once without an owner first.
 */
#include "catalog/developer_buttons.h"
#include "catalog/new_element_buttons.h"
#include "tests/controls/control_fixture.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

class ButtonStripsTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    for (UINT m : {UM_SHOW_NEW_ELEMENT_PAGE, UM_DELETE_ELEMENT, UM_CANCEL_NEW_ELEMENT, UM_ADD_NEW_ELEMENT}) {
      page.Record(m);
    }
  }
  void Click(int x, int y) {
    Move(x, y);
    Down(x, y);
    Up(x, y);
  }
  // What reached the page, and that each came posted.
  std::vector<UINT> Received() {
    std::vector<UINT> out;
    for (const auto& r : spy.Records()) {
      // A range test, not a list: it relies on the ids of the four messages lying between these
      // two, both included.
      if (r.hwnd != page.m_hWnd || r.msg < UM_SHOW_NEW_ELEMENT_PAGE || r.msg > UM_ADD_NEW_ELEMENT) continue;
      EXPECT_FALSE(r.sent);
      EXPECT_EQ(r.wParam, 0u);
      EXPECT_EQ(r.lParam, 0);
      out.push_back(r.msg);
    }
    spy.Clear();
    return out;
  }
  win::MessageSpy spy;
};

TEST_F(ButtonStripsTest, DesignStripPostsAddAndDeleteToItsOwnerOnly) {
  CWndDeveloperButsCtrl strip;
  strip.Create(&page, CRect(0, 100, 200, 126));
  Pump();
  Click(20, 110);
  EXPECT_TRUE(Received().empty()) << "no owner: nothing is posted";
  strip.owner = &page;
  Click(20, 110);
  Click(60, 110);
  EXPECT_EQ(Received(), (std::vector<UINT>{UM_SHOW_NEW_ELEMENT_PAGE, UM_DELETE_ELEMENT}));
  strip.deleteButton.SetDisabled(TRUE);
  Click(60, 110);
  EXPECT_TRUE(Received().empty()) << "a disabled delete button posts nothing";
  EXPECT_EQ(strip.addButton.GetDlgCtrlID(), int(IDC_DEVBUTS_ADD));
  EXPECT_EQ(strip.GetDlgCtrlID(), int(IDC_DEV_BUTTONS));
}

TEST_F(ButtonStripsTest, DesignStripPaintsGreyWithADarkBottomEdge) {
  CWndDeveloperButsCtrl strip;
  strip.Create(&page, CRect(0, 100, 200, 126));
  strip.UpdateWindow();
  EXPECT_EQ(backend.PixelAt(strip.m_hWnd, 150, 10), 0xFF5E5E5Eu);
  // The strip is 126 - 100 = 26 pixels high, so row 25 is its last.
  EXPECT_EQ(backend.PixelAt(strip.m_hWnd, 150, 25), 0xFF000000u);
}

TEST_F(ButtonStripsTest, NewElementStripPlacesCancelAndOkAtItsRightEnd) {
  CWndNewButsCtrl strip;
  strip.Create(&page, CRect(0, 200, 400, 230));
  RECT cancel{}, ok{};
  ::GetWindowRect(strip.cancelButton.m_hWnd, &cancel);
  ::GetWindowRect(strip.okButton.m_hWnd, &ok);
  // OK ends 12 pixels short of the strip's right edge at 400; both buttons are 90 wide with a gap
  // of 8 (290 to 298).
  EXPECT_EQ(cancel.left, 200);
  EXPECT_EQ(cancel.right, 290);
  EXPECT_EQ(ok.left, 298);
  EXPECT_EQ(ok.right, 388);
  EXPECT_EQ(cancel.top, 205);
  EXPECT_EQ(cancel.bottom - cancel.top, 22);
  EXPECT_EQ(strip.cancelButton.caption, L"Cancel");
  EXPECT_EQ(strip.okButton.caption, L"OK");
  EXPECT_EQ(strip.okButton.fontSize, 11.0f);
  EXPECT_EQ(strip.background.bitmap->GetWidth(), 400u);
}

TEST_F(ButtonStripsTest, NewElementStripPostsCancelAndAdd) {
  CWndNewButsCtrl strip;
  strip.Create(&page, CRect(0, 200, 400, 230));
  Pump();
  Click(250, 215);
  EXPECT_TRUE(Received().empty());
  strip.owner = &page;
  // x = 250 falls in Cancel (200 to 290), x = 350 in OK (298 to 388).
  Click(250, 215);
  Click(350, 215);
  EXPECT_EQ(Received(), (std::vector<UINT>{UM_CANCEL_NEW_ELEMENT, UM_ADD_NEW_ELEMENT}));
  Click(100, 215);
  EXPECT_TRUE(Received().empty()) << "the strip's own background";
}

}  // namespace
}  // namespace ctltest
