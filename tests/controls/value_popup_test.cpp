/*
 * Drives the slider popup of a number edit and of a toolbar button with simulated mouse input, and
 * checks its position, its pixels and the messages the page gets. A press opens the popup, a drag
 * moves its thumb and the release closes it. With the edit, dragging changes just the text, and
 * the release commits a value that differs from the start. The toolbar button reports each step
 * instead and sends nothing on closing.
 */
#include "controls/value_popup.h"

#include "controls/float_edit.h"
#include "tests/controls/control_fixture.h"
#include "ui/message_params.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

class ValuePopupTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    page.Record(UM_VALUE_CHANGED);
    page.Record(UM_SLIDER_VALUE_CHANGED);
    page.onReceive = [this](UINT m, WPARAM w, LPARAM) {
      // Both handlers copy the value out while the message is being handled and keep no pointer
      // from w.
      if (m == UM_VALUE_CHANGED) committed.push_back(*msg::ValueChanged::W(w));
      if (m == UM_SLIDER_VALUE_CHANGED) slid.push_back(msg::SliderValueChanged::W(w)->value);
    };
    edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(100, 300, 180, 322), &page, 5);
    edit.rangeFlag = 1;
    edit.AttachPopButton(100, 100, 0);  // the range given the other way round
    edit.SetValue(25);
  }
  void TearDown() override {
    edit.DestroyWindow();
    ControlTest::TearDown();
  }
  // Presses the edit's slider button at (x, y) of its client area; returns the popup and the
  // press point on the screen.
  HWND Press(POINT* at = nullptr, int x = 5, int y = 5) {
    RECT r{};
    edit.PopButton()->GetWindowRect(&r);
    const POINT p{r.left + x, r.top + y};
    if (at) *at = p;
    backend.MoveMouse(p.x, p.y);
    backend.MouseDown(p.x, p.y);
    Pump();
    // The open popup holds the mouse capture, which is how the tests get its handle.
    return GetCapture();
  }
  void DragTo(HWND popup, int clientY) {
    RECT r{};
    GetWindowRect(popup, &r);
    backend.MoveMouse(r.left + 16, r.top + clientY);
    Pump();
  }
  void Release() {
    POINT p{};
    // Releases where the pointer already is, so that no extra move changes the value.
    GetCursorPos(&p);
    backend.MouseUp(p.x, p.y);
    Pump();
  }

  CFloatEdit edit;
  std::vector<double> committed;
  std::vector<double> slid;
};

TEST_F(ValuePopupTest, OpensWithTheThumbUnderThePointer) {
  POINT at{};
  const HWND popup = Press(&at);
  ASSERT_NE(popup, nullptr);
  RECT r{};
  GetWindowRect(popup, &r);
  // The maximum is at the top of the scale, which starts 10 pixels below the window's top, so
  // value 25 lies at 10 + 75 = 85.
  EXPECT_EQ(r.top, at.y - 85) << "value 25 of 0-100 on a 100-pixel slider: 75 pixels down";
  EXPECT_EQ(r.left, at.x - 16);
  EXPECT_EQ(r.right - r.left, 36);
  EXPECT_EQ(r.bottom - r.top, 123);
  EXPECT_EQ(backend.LastWarp().x, at.x);
  EXPECT_EQ(backend.LastWarp().y, at.y) << "the pointer on the thumb's middle";
  EXPECT_GT(backend.PixelAt(popup, 16, 85) & 0xFFu, 0xC0u) << "the light thumb at 75 + 7";
  EXPECT_EQ(backend.PixelAt(popup, 4, 50) >> 24, 0xFFu) << "the track";
  EXPECT_EQ(backend.PixelAt(popup, 0, 0) >> 24, 0u) << "its rounded corner is clear";
  Release();
  EXPECT_FALSE(IsWindow(popup));
  EXPECT_TRUE(committed.empty()) << "no move, no commit";
}

TEST_F(ValuePopupTest, NearTheBottomTheWindowAndThePointerMoveUp) {
  // The popup reaches 123 - 85 = 38 pixels below the press point, past this lowered bottom edge,
  // so it has to shift up.
  backend.SetWorkArea(RECT{0, 0, 1920, 340});
  POINT at{};
  const HWND popup = Press(&at);
  RECT r{};
  GetWindowRect(popup, &r);
  EXPECT_EQ(r.bottom, 340);
  EXPECT_LT(r.top, at.y - 85);
  EXPECT_EQ(backend.LastWarp().y, r.top + 85) << "the pointer moves up with the thumb";
  Release();
}

TEST_F(ValuePopupTest, DraggingShowsValuesAndReleasingCommitsOnce) {
  const HWND popup = Press();
  // y maps to 100 - (y - 10), held within 0-100: 60 gives 50 and 35 gives 75, while 200 and -50
  // stop at the ends.
  struct Step {
    int y;
    const wchar_t* shown;
  } steps[] = {{10, L"100.0"}, {60, L"50.0"}, {110, L"0.0"}, {200, L"0.0"}, {-50, L"100.0"}, {35, L"75.0"}};
  for (const Step& s : steps) {
    DragTo(popup, s.y);
    EXPECT_EQ(edit.GetWindowText(), s.shown) << s.y;
  }
  EXPECT_TRUE(committed.empty()) << "nothing while dragging";
  Release();
  EXPECT_FALSE(IsWindow(popup));
  ASSERT_EQ(committed.size(), 1u);
  EXPECT_DOUBLE_EQ(committed[0], 75.0);

  // Away and back to the start value: nothing to commit.
  const HWND again = Press();
  // The popup now opens at 75, which is y 35, so this second drag ends where it began.
  DragTo(again, 60);
  DragTo(again, 35);
  Release();
  EXPECT_EQ(committed.size(), 1u);
}

TEST_F(ValuePopupTest, TypedTextIsCommittedOnceWhenTheSliderOpens) {
  edit.SetFocus();
  edit.SetSel(0, -1);
  for (wchar_t c : std::wstring(L"40")) backend.TypeChar(c);
  Pump();
  // The press commits the typed 40; the release adds nothing, as the thumb has not moved.
  Press();
  Release();
  ASSERT_EQ(committed.size(), 1u);
  EXPECT_DOUBLE_EQ(committed[0], 40.0);
}

TEST_F(ValuePopupTest, ToolbarSliderReportsEveryStepAndNothingOnClose) {
  CButtonPopValue button;
  button.Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(400, 100, 419, 122), &page, 11002);
  button.SetToolbarStyle();
  button.sliderLength = 100;
  button.minimum = -30;
  button.maximum = 130;
  button.value = 50;
  backend.MoveMouse(405, 105);
  backend.MouseDown(405, 105);
  Pump();
  const HWND popup = GetCapture();
  ASSERT_NE(popup, nullptr);
  RECT r{};
  GetWindowRect(popup, &r);
  EXPECT_EQ(r.left, 409 - 16) << "centred on the button";
  // The thumb is (130 - 50) / 160 of 100 pixels down, which is 50, plus the 10 above the scale.
  // The window is placed from the button's centre (409, 111), not from the press at (405, 105).
  EXPECT_EQ(r.top, 111 - (50 + 10));
  for (int y = 61; y <= 64; ++y) DragTo(popup, y);
  ASSERT_EQ(slid.size(), 4u) << "one message per pixel";
  EXPECT_DOUBLE_EQ(slid.back(), 130 - 160.0 * 54 / 100);
  DragTo(popup, 64);
  EXPECT_EQ(slid.size(), 4u) << "no move, no message";
  Release();
  EXPECT_FALSE(IsWindow(popup));
  EXPECT_EQ(slid.size(), 4u);
  EXPECT_TRUE(committed.empty());
  button.DestroyWindow();
}

TEST_F(ValuePopupTest, AttachingTwiceKeepsOneButton) {
  CButtonPopValue* first = edit.PopButton();
  // The larger end comes first here, yet the button stores the range as 1 to 6. The second call
  // updates the existing button.
  edit.AttachPopButton(50, 6, 1);
  EXPECT_EQ(edit.PopButton(), first);
  EXPECT_EQ(first->sliderLength, 50);
  EXPECT_DOUBLE_EQ(first->minimum, 1);
  EXPECT_DOUBLE_EQ(first->maximum, 6);
  RECT e{}, b{};
  edit.GetWindowRect(&e);
  first->GetWindowRect(&b);
  EXPECT_EQ(b.right - b.left, 14);
  EXPECT_EQ(b.bottom - b.top, e.bottom - e.top);
  EXPECT_GT(b.left, e.right - 3) << "beside the edit";
}

TEST_F(ValuePopupTest, ButtonFaceDimsOnADisabledPage) {
  CButtonPopValue* button = edit.PopButton();
  button->Invalidate();
  Pump();
  const uint32_t lit = backend.PixelAt(*button, 3, 3);
  // The page is disabled, not the button, so the face has to follow its parent's state.
  page.EnableWindow(FALSE);
  button->Invalidate();
  Pump();
  const uint32_t dim = backend.PixelAt(*button, 3, 3);
  // The dimmed face is 30% of the lit colour plus 70% of 0x3C: a lit 200 becomes 60 + 42 = 102.
  // The margin of 2 leaves room for rounding.
  EXPECT_NEAR(int(dim & 0xFF), 0.3 * int(lit & 0xFF) + 0.7 * 0x3C, 2.0);
  page.EnableWindow(TRUE);
}

}  // namespace
}  // namespace ctltest
