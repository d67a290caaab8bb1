/*
 * Checks a vertical scroll bar made of two arrows, a thumb and the track above and below it. Tests
 * set a range, play mouse input at points relative to the bar, let simulated time run and read the
 * positions the page received through WM_VSCROLL. Posted drains those messages, so a later call
 * returns just what came since. Layout is checked on the rectangles of the parts, which together
 * fill the bar's 232 pixels.
 */
#include <vector>

#include "controls/scroll_bar.h"
#include "tests/controls/control_fixture.h"

namespace ctltest {
namespace {

using HelperSpace::CSrollBarCtrl;

constexpr int kBarX = 200, kBarY = 20, kArrow = 16, kTrack = 200;

class ScrollBarTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    page.Record(WM_VSCROLL);
    bar.Create(&page, CRect(kBarX, kBarY, kBarX + 15, kBarY + 2 * kArrow + kTrack), 0);
    Pump();
  }
  static int Height(const RECT& r) { return r.bottom - r.top; }
  int Above() const { return Height(bar.trackAbove->Rect()); }
  int Below() const { return Height(bar.trackBelow->Rect()); }
  int ThumbTop() const { return bar.thumb->Rect().top; }
  // Positions posted with WM_VSCROLL since the last call.
  std::vector<int> Posted() {
    std::vector<int> out;
    for (const auto& r : page.Of(WM_VSCROLL)) {
      EXPECT_EQ(LOWORD(r.wParam), 0) << "the low word is always 0";
      EXPECT_EQ(r.lParam, 0);
      out.push_back(HIWORD(r.wParam));
    }
    page.received.clear();
    return out;
  }
  // Screen point of a bar client point.
  static POINT At(int x, int y) { return POINT{kBarX + x, kBarY + y}; }
  CSrollBarCtrl bar;
};

// With max 100 and page 10 the thumb takes a tenth of the 200 pixel track, which leaves 180 to
// move in, and the highest position is 100 - 10 + 1 = 91. Position 45 gives 180 x 45 / 91 = 89
// above and 200 - 89 - 20 = 91 below. With max 1000 the thumb would be 2 pixels high, so the
// minimum of 8 applies.
TEST_F(ScrollBarTest, ThumbGeometryFollowsRangePageAndPosition) {
  struct Case {
    int max, page, pos;
    int above, thumb, below, position;
  } cases[] = {
      {100, 10, 45, 89, 20, 91, 45},
      {100, 10, 91, 180, 20, 0, 91},         // the highest position: flush with the down arrow
      {100, 10, 500, 180, 20, 0, 91},
      {100, 10, -100000, 0, 20, 180, 0},     // unset: at the top
      {1000, 10, 1, 1, 8, 191, 1},           // minimum thumb; one pixel off the top
      {1000, 10, 990, 191, 8, 1, 990},       // at least one pixel above the bottom
      {50, 80, 30, 0, 200, 0, 0},            // page larger than the range: the whole track
      {0, 10, 5, 0, 200, 0, 0},              // empty range
      {100, 0, 50, 95, 8, 97, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.max << "/" << c.page << "/" << c.pos);
    bar.max = c.max;
    bar.page = c.page;
    EXPECT_EQ(bar.SetScrollPos(c.pos), c.above);
    EXPECT_EQ(Above(), c.above);
    EXPECT_EQ(Height(bar.thumb->Rect()), c.thumb);
    EXPECT_EQ(Below(), c.below);
    EXPECT_EQ(bar.position, c.position);
    EXPECT_EQ(bar.upArrow->Rect().top, 0);
    EXPECT_EQ(bar.downArrow->Rect().top, kArrow + kTrack) << "the parts always fill the bar";
  }
  EXPECT_TRUE(Posted().empty()) << "laying out sends nothing";
}

TEST_F(ScrollBarTest, HeldArrowStepsAtOnceThenRepeatsAfter540Ms) {
  bar.SetScrollRange(1000, 10, 0);
  const POINT down = At(7, kArrow + kTrack + 8);
  Move(down.x, down.y);
  // Drops whatever has arrived so far, so that the list below starts with the press.
  Posted();
  const uint64_t t0 = Now();
  Down(down.x, down.y);
  std::vector<int> positions;
  std::vector<uint64_t> times;
  // Long enough for the press and the repeats at 540, 600 and 660 ms; the next would be due at
  // 720.
  Run(700);
  for (const auto& r : page.Of(WM_VSCROLL)) {
    positions.push_back(HIWORD(r.wParam));
    times.push_back(r.atMs - t0);
  }
  page.received.clear();
  EXPECT_EQ(positions, (std::vector<int>{10, 20, 30, 40}));
  EXPECT_EQ(times, (std::vector<uint64_t>{0, 540, 600, 660}));

  Move(down.x, kBarY + kArrow + 50);  // off the arrow, still on the bar
  Run(500);
  EXPECT_TRUE(Posted().empty()) << "leaving the arrow stops the repeat";
  Move(down.x, down.y);
  EXPECT_EQ(Posted(), std::vector<int>{50}) << "coming back steps at once";
  Run(60);
  EXPECT_EQ(Posted(), std::vector<int>{60}) << "and repeats at every tick";
  Up(down.x, down.y);
  Run(500);
  EXPECT_TRUE(Posted().empty());
}

TEST_F(ScrollBarTest, StepsStopAtTheEndsOfTheRange) {
  bar.SetScrollRange(100, 10, 0);
  const POINT up = At(7, 8);
  backend.Click(up.x, up.y);
  Run(300);
  EXPECT_TRUE(Posted().empty()) << "nothing above the lowest position";
  // A step of 10 would pass 91, so it is cut short there; the repeats that follow change nothing
  // and post nothing.
  bar.SetScrollPos(85);
  const POINT down = At(7, kArrow + kTrack + 8);
  backend.MouseDown(down.x, down.y);
  Run(1000);
  Up(down.x, down.y);
  EXPECT_EQ(Posted(), (std::vector<int>{91}));
  EXPECT_EQ(Below(), 0);
}

TEST_F(ScrollBarTest, HeldTrackPagesUntilTheThumbReachesTheCursor) {
  bar.SetScrollRange(100, 10, 0);
  const POINT in = At(7, kArrow + 100);
  Move(in.x, in.y);
  backend.MouseDown(in.x, in.y);
  Run(2000);
  // At 40 the thumb spans pixels 79 to 99 of the track, just short of the cursor at 100; at 50 it
  // spans 98 to 118 and covers it, so paging ends.
  EXPECT_EQ(Posted(), (std::vector<int>{10, 20, 30, 40, 50}));
  EXPECT_LE(ThumbTop(), kArrow + 100);
  EXPECT_GT(bar.thumb->Rect().bottom, kArrow + 100);
  EXPECT_EQ(bar.trackBelow->animator.target, HelperSpace::PART_NORMAL);
  Up(in.x, in.y);
}

TEST_F(ScrollBarTest, DraggedThumbFollowsTheCursorOnlyAfterAVerticalMove) {
  bar.SetScrollRange(100, 10, 0);
  const POINT grab = At(7, kArrow + 5);
  Move(grab.x, grab.y);
  backend.MouseDown(grab.x, grab.y);
  Move(grab.x + 3, grab.y);
  Run(200);
  Up(grab.x + 3, grab.y);
  EXPECT_TRUE(Posted().empty()) << "no vertical movement, no scrolling";

  backend.MouseDown(grab.x, grab.y);
  Move(grab.x, grab.y + 90);
  Run(40);
  EXPECT_EQ(Posted(), std::vector<int>{45});
  // The thumb keeps to the cursor's pixel: 90 x 91 / 180 = 45.5 posts 45, but a layout from
  // position 45 would put the thumb at 89.
  EXPECT_EQ(Above(), 90);
  Move(grab.x, grab.y + 400);  // far below the bar
  Run(40);
  EXPECT_EQ(Posted(), std::vector<int>{91});
  EXPECT_EQ(Below(), 0);
  Up(grab.x, grab.y + 400);
  Run(100);
  EXPECT_TRUE(Posted().empty());
}

TEST_F(ScrollBarTest, DisabledBarTakesNoInputAndDrawsArrowsAndOneTrack) {
  bar.SetScrollRange(100, 10, 40);
  bar.enabled = 0;
  // Lays the parts out again with the flag cleared; the track above then takes the whole 200
  // pixels.
  bar.SetScrollPos(40);
  bar.Invalidate();
  Pump();
  const POINT down = At(7, kArrow + kTrack + 8);
  backend.Click(down.x, down.y);
  Run(600);
  EXPECT_TRUE(Posted().empty());
  EXPECT_EQ(Above(), kTrack);
  int trackRows = 0;
  for (int y = kArrow; y < kArrow + kTrack; ++y) trackRows += backend.PixelAt(bar, 2, y) == 0xFF202020u;
  EXPECT_EQ(trackRows, kTrack) << "no thumb anywhere on the track";
  EXPECT_NE(backend.PixelAt(bar, 7, 8), 0xFF202020u) << "the up arrow is drawn";
}

TEST_F(ScrollBarTest, ArrowFadesToItsHoverFrameOneStepPerTick) {
  bar.SetScrollRange(100, 10, 0);
  const POINT up = At(7, 8);
  Move(up.x, up.y);
  // A tick lasts 60 ms and the hover frame is 12 steps away, so 11 ticks stop one short of it.
  Run(60 * 11);
  EXPECT_EQ(bar.upArrow->animator.current, 11);
  Run(60);
  EXPECT_EQ(bar.upArrow->animator.current, 12);
  Move(kBarX - 50, kBarY + 8);  // leave the bar
  Run(60 * 13);
  EXPECT_EQ(bar.upArrow->animator.current, 0);
}

TEST_F(ControlTest, ScrollBarShorterThanItsArrowsOrWithWildRangesStaysSane) {
  page.Record(WM_VSCROLL);
  CSrollBarCtrl bar;
  bar.Create(&page, CRect(10, 10, 26, 30), 1);  // 20 high: no room for a track
  EXPECT_EQ(bar.partWidth, 16);
  struct Case {
    int max, page, pos;
  } cases[] = {{100, 10, 50}, {0x7FFFFFFF, 1, 0x7FFFFFFF}, {-50, 10, 3}, {100, -10, 90}, {100, 0x7FFFFFFF, -5}};
  // Two arrows of 16 need 32 pixels and the bar has 20. A part may shrink to nothing, but none may
  // turn inside out, even for a negative range or a page at the int limit.
  for (const auto& c : cases) {
    bar.SetScrollRange(c.max, c.page, c.pos);
    EXPECT_GE(bar.trackAbove->Rect().bottom, bar.trackAbove->Rect().top);
    EXPECT_GE(bar.trackBelow->Rect().bottom, bar.trackBelow->Rect().top);
    EXPECT_GE(bar.thumb->Rect().bottom, bar.thumb->Rect().top);
  }
  // Client point (8, 18) is held for a second with the last case's range still set, so input is
  // handled with extreme values too.
  backend.MouseDown(18, 28);
  Run(1000);
  backend.MouseUp(18, 28);
  Pump();
  bar.DestroyWindow();
}

TEST_F(ScrollBarTest, LosingTheMouseStopsAHeldArrow) {
  bar.SetScrollRange(1000, 10, 0);
  const POINT down = At(7, kArrow + kTrack + 8);
  Move(down.x, down.y);
  Down(down.x, down.y);
  EXPECT_EQ(Posted(), std::vector<int>{10});
  page.SetCapture();
  // Longer than the 540 ms before the first repeat, so an arrow still held would post again.
  Run(1000);
  EXPECT_TRUE(Posted().empty());
  ::ReleaseCapture();
}

}  // namespace
}  // namespace ctltest
