/*
 * Drives an animated image button with simulated mouse input and simulated time. The button has a
 * target state from 0 to 5, a key table maps each state to a frame of the picture strip, and a
 * timer moves the shown frame one step at a time towards the target's key. The tests therefore
 * look at two things: TargetState, which follows the input at once, and the painted frame, which
 * needs Run to catch up. Clicks are counted from the notices the page records.
 */
#include <array>
#include <string>
#include <vector>

#include "controls/cartoon_button.h"
#include "tests/controls/control_fixture.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

constexpr int kW = 40, kH = 20;
constexpr int kLeft = 100, kTop = 50;  // where the button sits on the page
// The outside point has the same y as the inside one, so a drag between them is purely horizontal.
constexpr int kInX = kLeft + 10, kInY = kTop + 10, kOutX = kLeft + 80, kOutY = kTop + 10;

class ButtonTest : public ControlTest {
 protected:
  void Make(int type, std::array<int, 6> keys, int frames, BOOL checked = FALSE) {
    GdiCanvas strip;
    MakeStrip(strip, frames, kW, kH);
    page.Record(UM_BUTTON_CLICKED);
    // keys[s] is the frame on which state s comes to rest; several states may share one.
    button.Create(type, &page, CRect(kLeft, kTop, kLeft + kW, kTop + kH), 11001, keys, strip, 0, 0, frames, checked);
    Pump();
  }
  // Identifies the frame by its colour, read near the bottom right corner of the window. This is
  // what was painted, while CurrentFrame is what the button believes.
  int Shown() const { return FrameIndexOf(backend.PixelAt(button, kW - 2, kH - 2)); }
  // The frames shown after each 60 ms tick until the animation rests.
  std::vector<int> Ticks() {
    std::vector<int> seen;
    for (int i = 0; i < 20; ++i) {
      const int before = button.CurrentFrame();
      Run(60);
      // A tick that changes nothing means the target's key is reached; the limit of 20 covers an
      // animation that never rests.
      if (button.CurrentFrame() == before) break;
      seen.push_back(Shown());
    }
    return seen;
  }
  int Clicks() const { return int(page.Of(UM_BUTTON_CLICKED).size()); }
  CCartoonButton button;
};

TEST_F(ButtonTest, TabAnimatesThroughItsFramesOnPressAndClick) {
  // Pressing aims at state 3, frame 3, and releasing at state 4, frame 6. The animation runs
  // through the frames between them.
  Make(BTN_TAB, {0, 0, 0, 3, 6, 9}, 10);
  EXPECT_EQ(Shown(), 0);
  Move(kInX, kInY);
  EXPECT_EQ(Ticks(), std::vector<int>{}) << "hover without pressing";
  Down(kInX, kInY);
  EXPECT_EQ(Ticks(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Clicks(), 0);
  Up(kInX, kInY);
  EXPECT_EQ(Ticks(), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(button.checked, 1);
  ASSERT_EQ(Clicks(), 1);
  EXPECT_EQ(page.Of(UM_BUTTON_CLICKED)[0].wParam, reinterpret_cast<WPARAM>(&button));
  EXPECT_EQ(page.Of(UM_BUTTON_CLICKED)[0].lParam, 0);
}

TEST_F(ButtonTest, LockedCheckedTabOnlyShowsItsPressedLook) {
  Make(BTN_TAB, {0, 0, 0, 3, 6, 9}, 10, TRUE);
  EXPECT_EQ(Shown(), 6) << "starts on the checked key without animating";
  button.locked = 1;
  Down(kInX, kInY);
  // State 5 has key 9, but no time passes before the release returns the target to state 4 and
  // frame 6.
  EXPECT_EQ(button.TargetState(), 5);
  Up(kInX, kInY);
  EXPECT_EQ(button.TargetState(), 4);
  Run(600);
  EXPECT_EQ(Shown(), 6);
  EXPECT_EQ(button.checked, 1);
  EXPECT_EQ(Clicks(), 0);
}

// Visual states along a press, a drag out and back in, and a release, per behaviour type.
TEST_F(ButtonTest, StatesFollowThePointerByType) {
  // Rows read as the target after press, drag out, drag in and release. A push button released
  // inside stays at 3 with the pointer over it, and at 1 if released outside. A check button holds
  // 3 or 5 while pressed and then takes 4 for checked or 1 for unchecked. The preview types show
  // the result early: pressing an unchecked one already gives 4, and dragging out takes it back to
  // 1.
  struct Case {
    int type;
    BOOL checked;
    bool releaseInside;
    std::vector<int> states;  // after down, out, in, up
    int clicks;
    int checkedAfter;
  } cases[] = {
      {BTN_PUSH, FALSE, true, {4, 3, 4, 3}, 1, 0},
      {BTN_PUSH, FALSE, false, {4, 3, 4, 1}, 0, 0},
      {BTN_CHECK, FALSE, true, {3, 1, 3, 4}, 1, 1},
      {BTN_CHECK, TRUE, true, {5, 4, 5, 1}, 1, 0},
      {BTN_CHECK_PREVIEW, FALSE, true, {4, 1, 4, 4}, 1, 1},
      {BTN_CHECK_PREVIEW, TRUE, false, {1, 4, 1, 4}, 0, 1},
      {BTN_TAB_PREVIEW, FALSE, true, {4, 1, 4, 4}, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " checked " << c.checked << " inside " << c.releaseInside);
    CCartoonButton b;
    GdiCanvas strip;
    MakeStrip(strip, 6, kW, kH);
    page.Record(UM_BUTTON_CLICKED);
    page.received.clear();
    b.Create(c.type, &page, CRect(kLeft, kTop, kLeft + kW, kTop + kH), 1, {0, 1, 2, 3, 4, 5}, strip, 0, 0, 6, c.checked);
    Move(kInX, kInY);
    std::vector<int> states;
    Down(kInX, kInY);
    states.push_back(b.TargetState());
    Move(kOutX, kOutY);
    states.push_back(b.TargetState());
    Move(kInX, kInY);
    states.push_back(b.TargetState());
    // This move is not recorded, so the last state is the one after the release outside.
    if (!c.releaseInside) Move(kOutX, kOutY);
    Up(c.releaseInside ? kInX : kOutX, kInY);
    states.push_back(b.TargetState());
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(Clicks(), c.clicks);
    EXPECT_EQ(b.checked, c.checkedAfter);
    b.DestroyWindow();
    // The pointer leaves and time runs on, so the next button does not start under the pointer.
    Move(500, 300);
    Run(1000);
  }
}

TEST_F(ButtonTest, AutoRepeatNotifiesOnPressThenEvery160MsAfterHalfASecond) {
  Make(BTN_REPEAT, {0, 1, 1, 2, 3, 3}, 4);
  Move(kInX, kInY);
  const uint64_t t0 = Now();
  Down(kInX, kInY);
  Run(1200);
  std::vector<uint64_t> at;
  for (const auto& r : page.Of(UM_BUTTON_CLICKED)) at.push_back(r.atMs - t0);
  // The first repeat comes at 500 + 160 = 660, then one every 160; the next would be at 1300,
  // after the 1200 that were run.
  EXPECT_EQ(at, (std::vector<uint64_t>{0, 660, 820, 980, 1140}));

  page.received.clear();
  Move(kOutX, kOutY);
  EXPECT_EQ(button.TargetState(), 3);
  Run(1000);
  EXPECT_EQ(Clicks(), 0) << "no ticks outside";

  const uint64_t back = Now();
  Move(kInX, kInY);
  // Long enough for one tick but not for two. The half-second wait is not repeated, and the 160
  // counts from the moment of re-entry.
  Run(170);
  ASSERT_EQ(Clicks(), 1) << "ticks resume inside";
  EXPECT_EQ(page.Of(UM_BUTTON_CLICKED)[0].atMs - back, 160u);
  Up(kInX, kInY);
  EXPECT_EQ(button.TargetState(), 3);
  Run(1000);
  EXPECT_EQ(Clicks(), 1) << "the release sends nothing";
}

TEST_F(ButtonTest, DisablingDuringARepeatStopsItAtTheNextTick) {
  Make(BTN_REPEAT, {0, 1, 1, 2, 3, 3}, 4);
  Move(kInX, kInY);
  Down(kInX, kInY);
  Run(700);
  // One notice for the press and one at 660; the next tick is due at 820.
  EXPECT_EQ(Clicks(), 2);
  button.SetDisabled(TRUE);
  win::MessageSpy spy(button);
  Run(1000);
  EXPECT_EQ(Clicks(), 2);
  int repeats = 0;
  // The animation uses WM_TIMER as well, so the timer's id in wParam tells them apart.
  for (const auto& r : spy.Of(WM_TIMER)) repeats += r.wParam == TIMER_BTN_REPEAT;
  EXPECT_EQ(repeats, 1) << "one last tick, then the timers are gone";
  EXPECT_EQ(Shown(), 0);
}

TEST_F(ButtonTest, SettingTheCurrentTargetStartsNoTimer) {
  Make(BTN_PUSH, {0, 1, 1, 1, 2, 2}, 3);
  win::MessageSpy spy(button);
  // State 1 is where an enabled, unchecked button rests, so neither call changes the target.
  button.SetVisualState(1);
  button.SetDisabled(FALSE);
  Run(500);
  EXPECT_EQ(spy.Count(WM_TIMER), 0);
  button.SetVisualState(4);
  Run(500);
  EXPECT_EQ(Shown(), 2);
}

TEST_F(ButtonTest, ParentMayDisableTheButtonFromItsClickHandler) {
  Make(BTN_PUSH, {0, 1, 1, 1, 2, 2}, 3);
  // The button is disabled while its click is being reported. State 0 must win over state 3, which
  // a release inside would otherwise leave.
  page.onReceive = [&](UINT, WPARAM, LPARAM) { button.SetDisabled(TRUE); };
  backend.Click(kInX, kInY);
  Run(600);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(button.TargetState(), 0);
  EXPECT_EQ(Shown(), 0);
  backend.Click(kInX, kInY);
  Run(600);
  EXPECT_EQ(Clicks(), 1) << "a disabled button ignores the mouse";
}

TEST_F(ButtonTest, CaptionIsCentredInItsRectangleOrAboutTheOrigin) {
  Make(BTN_PUSH, {0, 1, 1, 1, 2, 2}, 3);
  // The button rests in state 1, whose key is frame 1; any pixel of another colour counts as ink.
  const uint32_t face = FrameColor(1);
  auto inkIn = [&](int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) ink += backend.PixelAt(button, x, y) != face;
    }
    return ink;
  };
  EXPECT_EQ(inkIn(0, 0, kW, kH), 0) << "no caption, no text";
  button.caption = L"MMMMMMMM";
  button.captionColor = 0xFFFFFFFFu;
  // The caption fields are set directly, so the repaint has to be requested by hand.
  button.Invalidate();
  Pump();
  // Centred on (0, 0), the text has just its lower right quarter inside the button, so ink shows
  // in the top left corner and not in the far one.
  EXPECT_GT(inkIn(0, 0, 8, 8), 0) << "zero rectangle: centred on the origin";
  EXPECT_EQ(inkIn(20, 12, kW, kH), 0);
}

TEST_F(ButtonTest, DisabledPageDimsTheButtonAndStopsItsInput) {
  Make(BTN_PUSH, {0, 1, 1, 1, 2, 2}, 3);
  page.EnableWindow(FALSE);
  button.Invalidate();
  Pump();
  const uint32_t pixel = backend.PixelAt(button, 5, 5);
  const uint32_t face = FrameColor(1);
  for (int shift : {16, 8, 0}) {
    // The button keeps 30 % over the page colour. A channel of 255 gives 76.5 + 42 = 118.5, hence
    // the tolerance of 1.5.
    const double expected = 0.3 * ((face >> shift) & 0xFF) + 0.7 * 0x3C;
    EXPECT_NEAR(double((pixel >> shift) & 0xFF), expected, 1.5) << shift;
  }
  backend.Click(kInX, kInY);
  Run(300);
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(ButtonTest, StripWithoutPictureDrawsNothing) {
  GdiCanvas none;
  page.Record(UM_BUTTON_CLICKED);
  button.Create(BTN_PUSH, &page, CRect(kLeft, kTop, kLeft + kW, kTop + kH), 1, {0, 1, 1, 1, 2, 2}, none, 0, 0, 3, FALSE);
  Pump();
  backend.Click(kInX, kInY);
  Run(600);
  for (int y = 0; y < kH; y += 3) {
    // A pixel value of 0 means that nothing was painted there, not even a background.
    for (int x = 0; x < kW; x += 3) EXPECT_EQ(backend.PixelAt(button, x, y), 0u) << x << "," << y;
  }
  EXPECT_EQ(Clicks(), 1) << "it still works as a button";
}

TEST_F(ButtonTest, LosingTheMouseMidPressEndsTheRepeat) {
  Make(BTN_REPEAT, {0, 1, 1, 2, 3, 3}, 4);
  Move(kInX, kInY);
  Down(kInX, kInY);
  Run(700);
  EXPECT_EQ(Clicks(), 2);
  // The window that loses the capture is told so by Windows, and the button must take that as the
  // end of the press: no more ticks, and back to rest in state 1.
  page.SetCapture();  // another window takes the mouse; no release comes
  Run(1000);
  EXPECT_EQ(Clicks(), 2);
  EXPECT_EQ(button.TargetState(), 1);
  ::ReleaseCapture();
}

}  // namespace
}  // namespace ctltest
