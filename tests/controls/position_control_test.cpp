/*
 * Drives a rectangle editor with mouse input on a test page and checks the percent rectangles it
 * reports. The page's receiver stores messages and rectangles in rects, in order of arrival. SetUp
 * ends by setting the full rectangle, which reports nothing, so rects starts empty. Drag plays
 * press, move and, unless told otherwise, release, while simulated time decides whether a
 * throttled report has gone out.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "controls/position_control.h"
#include "tests/controls/control_fixture.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

constexpr int kX = 50, kY = 100;  // the editor's place on the page; 230 x 200

class PositionTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    page.onReceive = [this](UINT msg, WPARAM w, LPARAM) {
      // wParam points to four floats, x, y, w and h, which are copied here while the message is
      // being handled.
      const float* f = reinterpret_cast<const float*>(w);
      rects.push_back({msg, PercentRect{f[0], f[1], f[2], f[3]}});
    };
    for (UINT m : {UM_POSITION_DRAG_BEGIN, UM_POSITION_CHANGING, UM_POSITION_DRAG_END}) page.Record(m);
    editor.Create(&page, CRect(kX, kY, kX + 230, kY + 200));
    editor.SetPosition(0, 0, 100, 100);
    Pump();
  }
  struct Sent {
    UINT msg;
    PercentRect rect;
  };
  std::vector<UINT> Messages() const {
    std::vector<UINT> out;
    for (const auto& s : rects) out.push_back(s.msg);
    return out;
  }
  // Drags from one client point to another, moving in steps 1 ms apart.
  void Drag(POINT from, POINT to, bool release = true) {
    Move(kX + from.x, kY + from.y);
    Down(kX + from.x, kY + from.y);
    Run(1);
    Move(kX + to.x, kY + to.y);
    if (!release) return;
    Run(1);
    Up(kX + to.x, kY + to.y);
  }
  std::vector<Sent> rects;
  CPositionControl editor;
};

// The area is 200 x 170 and the square box takes the smaller side, so one percent is 1.7 pixels
// and the box starts at 15 + (200 - 170) / 2 = 30. A position of 50 is the box's centre, (115,
// 100); x = 25 gives 115 - 42.5 = 72.5, and the fraction is dropped.
TEST_F(PositionTest, PercentRectanglesMapIntoTheCentredGaugeBox) {
  EXPECT_EQ(CRect(editor.area), CRect(15, 15, 215, 185));
  EXPECT_EQ(CRect(editor.gaugeBox), CRect(30, 15, 200, 185));
  EXPECT_DOUBLE_EQ(editor.scale, 1.7);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    PercentRect r;
    CRect pixels;
  } cases[] = {
      {{0, 0, 100, 100}, {30, 15, 200, 185}},
      {{25, 25, 50, 50}, {72, 57, 157, 142}},
      {{50, 50, 0, 0}, {115, 100, 115, 100}},
      {{nan, 0, inf, -inf}, {0, 15, 1000000, -1000000}},  // stored nonsense stays finite
  };
  for (const auto& c : cases) {
    editor.SetPosition(c.r.x, c.r.y, c.r.w, c.r.h);
    EXPECT_EQ(CRect(editor.pixelRect), c.pixels) << c.r.x << "," << c.r.y << "," << c.r.w << "," << c.r.h;
    Pump();  // and it paints
  }
  editor.gaugeWidth = 0;
  editor.gaugeHeight = -5;
  editor.SetPosition(0, 0, 100, 100);
  Pump();
  EXPECT_EQ(CRect(editor.gaugeBox), CRect(30, 15, 200, 185)) << "a gauge without size lays out as a square";
}

TEST_F(PositionTest, PaintShowsBoxRectangleAndHandles) {
  editor.SetPosition(25, 25, 50, 50);  // (72, 57)-(157, 142)
  Pump();
  EXPECT_EQ(backend.PixelAt(editor, 5, 5), 0xFF808080u) << "background";
  EXPECT_EQ(backend.PixelAt(editor, 40, 30), 0xFFFFFFFFu) << "gauge box";
  EXPECT_EQ(backend.PixelAt(editor, 110, 100), 0xFF66A4FFu) << "rectangle";
  EXPECT_EQ(backend.PixelAt(editor, 72, 57), 0xFFFFFFFFu) << "handle inside";
  // A handle's frame lies 4 pixels before its corner and 3 after it, hence 72 - 4 = 68 here and
  // 157 + 3 = 160 below.
  EXPECT_EQ(backend.PixelAt(editor, 68, 53), 0xFF000000u) << "handle frame";
  EXPECT_EQ(backend.PixelAt(editor, 160, 145), 0xFF000000u) << "handle frame at the opposite corner";
  editor.SetPosition(-50, -50, 300, 300);
  Pump();
  EXPECT_EQ(backend.PixelAt(editor, 20, 100), 0xFF808080u) << "the fill is clipped to the gauge box";
}

TEST_F(PositionTest, DraggingTheInsideMovesAndReportsThrottled) {
  Drag({100, 100}, {117, 100}, false);
  EXPECT_EQ(Messages(), std::vector<UINT>{UM_POSITION_DRAG_BEGIN});
  EXPECT_EQ(rects[0].rect, (PercentRect{0, 0, 100, 100}));
  Run(10);
  // This move replaces the first before a report goes out: the one message carries 20 / 1.7 =
  // 11.76 percent, not the first move's 10.
  Move(kX + 120, kY + 100);  // a second move within the period
  Run(60);
  ASSERT_EQ(Messages(), (std::vector<UINT>{UM_POSITION_DRAG_BEGIN, UM_POSITION_CHANGING}));
  EXPECT_NEAR(rects[1].rect.x, 20 / 1.7, 1e-4);
  EXPECT_EQ(rects[1].rect.y, 0);
  EXPECT_EQ(rects[1].rect.w, 100);
  EXPECT_EQ(rects[1].rect.h, 100);
  Move(kX + 130, kY + 100);
  Run(10);
  Move(kX + 120, kY + 100);  // back to what was reported
  Run(60);
  EXPECT_EQ(rects.size(), 2u) << "no change, no report";
  Up(kX + 120, kY + 100);
  ASSERT_EQ(Messages().back(), UM_POSITION_DRAG_END);
  EXPECT_EQ(rects.back().rect, rects[1].rect);
  EXPECT_EQ(editor.current, rects[1].rect);
}

// Press and release are 2 ms apart, too close for a throttled report, so the release has to send
// the pending change before it ends the drag.
TEST_F(PositionTest, SeventeenPixelsRightIsTenPercent) {
  Drag({100, 100}, {117, 100});
  ASSERT_EQ(Messages(), (std::vector<UINT>{UM_POSITION_DRAG_BEGIN, UM_POSITION_CHANGING, UM_POSITION_DRAG_END}));
  EXPECT_NEAR(rects[1].rect.x, 10, 1e-5);
  EXPECT_EQ(rects[1].rect.y, 0);
  EXPECT_EQ(rects[1].rect.w, 100);
  EXPECT_EQ(rects[1].rect.h, 100);
}

TEST_F(PositionTest, PressAndReleaseWithoutMovingOnlyBegins) {
  Move(kX + 100, kY + 100);
  Down(kX + 100, kY + 100);
  Run(100);
  Up(kX + 100, kY + 100);
  Run(100);
  EXPECT_EQ(Messages(), std::vector<UINT>{UM_POSITION_DRAG_BEGIN});
  Move(kX + 5, kY + 5);
  Down(kX + 5, kY + 5);
  Up(kX + 5, kY + 5);
  EXPECT_EQ(rects.size(), 1u) << "a press outside the rectangle starts nothing";
}

TEST_F(PositionTest, CornerDragsResize) {
  editor.SetPosition(25, 25, 50, 50);  // (72, 57)-(157, 142)
  Drag({157, 142}, {174, 142});        // corner 3, only sideways
  ASSERT_EQ(rects.size(), 3u);
  // 17 pixels are 10 percent, so w grows from 50 to 60. y and h keep their exact values because
  // nothing moved vertically, whereas x is recomputed from pixel 72, not 72.5, and comes back as
  // 24.7.
  EXPECT_NEAR(rects[1].rect.w, 60, 1e-4);
  EXPECT_EQ(rects[1].rect.y, 25);
  EXPECT_EQ(rects[1].rect.h, 50);
  EXPECT_NEAR(rects[1].rect.x, (72 - 115) / 1.7 + 50, 1e-4) << "x is read back from the unchanged left edge";

  rects.clear();
  Run(1000);
  editor.SetPosition(25, 25, 50, 50);
  // The fixed corner (157, 142) becomes the top left of the result, which is 35 pixels wide, or
  // 20.6 percent, instead of having a negative width.
  Drag({72, 57}, {192, 167});  // corner 1 past corner 3
  ASSERT_EQ(Messages().back(), UM_POSITION_DRAG_END);
  const PercentRect r = rects.back().rect;
  EXPECT_NEAR(r.x, (157 - 115) / 1.7 + 50, 1e-4);
  EXPECT_NEAR(r.w, 35 / 1.7, 1e-4);
  EXPECT_EQ(CRect(editor.pixelRect), CRect(157, 142, 192, 167)) << "handles on the true corners again";
}

// The second drag ends at the very rectangle the first one reported last. Comparing with that old
// report would swallow the change, so what counts as already reported has to start anew after the
// reset.
TEST_F(PositionTest, RepeatingADragAfterTheOwnerResetsThePositionIsReported) {
  Drag({100, 100}, {117, 100});
  ASSERT_EQ(rects.size(), 3u);
  const PercentRect first = rects[1].rect;
  Run(1000);
  editor.SetPosition(0, 0, 100, 100);  // the page undid the move
  rects.clear();
  Drag({100, 100}, {117, 100});
  ASSERT_EQ(Messages(), (std::vector<UINT>{UM_POSITION_DRAG_BEGIN, UM_POSITION_CHANGING, UM_POSITION_DRAG_END}));
  EXPECT_EQ(rects[1].rect, first);
  EXPECT_EQ(rects[2].rect, first);
}

TEST_F(PositionTest, CursorShowsWhatADragWouldDo) {
  editor.SetPosition(25, 25, 50, 50);  // (72, 57)-(157, 142)
  Pump();
  // Points one pixel inside the rectangle, such as (73, 58), still give a resize shape: the
  // handles win over the inside.
  struct Case {
    POINT at;
    win::CursorShape shape;
  } cases[] = {
      {{73, 58}, win::CursorShape::SizeNWSE}, {{157, 57}, win::CursorShape::SizeNESW},
      {{156, 141}, win::CursorShape::SizeNWSE}, {{72, 142}, win::CursorShape::SizeNESW},
      {{110, 100}, win::CursorShape::SizeAll},  {{20, 20}, win::CursorShape::Arrow},
  };
  for (const auto& c : cases) {
    Move(kX + c.at.x, kY + c.at.y);
    EXPECT_EQ(backend.Cursor(), c.shape) << c.at.x << "," << c.at.y;
  }
}

TEST_F(PositionTest, DisabledEditorIsDimmedAndIgnoresTheMouse) {
  editor.EnableWindow(FALSE);
  editor.Invalidate();
  Pump();
  const uint32_t p = backend.PixelAt(editor, 5, 5);
  // The red channel of the grey background, 128, is blended 30 to 70 with 60: 38.4 + 42 = 80.4,
  // with some room for rounding.
  EXPECT_NEAR(double((p >> 16) & 0xFF), 0.3 * 0x80 + 0.7 * 0x3C, 1.5);
  Drag({100, 100}, {117, 100});
  EXPECT_TRUE(rects.empty());
}

TEST_F(PositionTest, LosingTheMouseMidDragEndsTheDragOnce) {
  Drag({100, 100}, {117, 100}, false);
  // Taking the capture away must act like a release: the change still waiting for the throttle is
  // sent first, then the end message.
  page.SetCapture();
  ASSERT_EQ(Messages(), (std::vector<UINT>{UM_POSITION_DRAG_BEGIN, UM_POSITION_CHANGING, UM_POSITION_DRAG_END}));
  ::ReleaseCapture();
  Move(kX + 150, kY + 100);
  Run(200);
  EXPECT_EQ(rects.size(), 3u) << "hovering afterwards moves nothing";
  EXPECT_NEAR(editor.current.x, 10, 1e-5);
}

}  // namespace
}  // namespace ctltest
