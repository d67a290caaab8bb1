/*
 * Tests a strip of state tiles that can be selected, dragged into a new order, and added or
 * removed through two buttons. The fixture records the strip's four messages at the page and fills
 * the strip with pictures of distinct colours and matching numbers, so the order after a drag can
 * be read back from both. Tile positions are always asked from the strip, because they depend on
 * how many tiles there are. Mouse input goes in as screen points, and the messages, order and
 * pixels are checked afterwards.
 */
#include <vector>

#include "controls/indicator_state_control.h"
#include "tests/controls/control_fixture.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

// The strip's rectangle on the page. The page sits at the screen origin, so adding kX and kY to a
// strip coordinate gives the screen coordinate the mouse calls need.
constexpr int kX = 20, kY = 300, kW = 436, kH = 80;

class StripTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    for (UINT m : {UM_STATE_ADD, UM_STATE_REMOVE, UM_STATE_MOVED, UM_STATE_SELECTED}) page.Record(m);
    strip.Create(&page, CRect(kX, kY, kX + kW, kY + kH), 6);
  }
  // n pictures, picture i filled with FrameColor(i), numbered 10 + i.
  void Fill(int n, int selected = 0) {
    // The holders are handed to the strip and not deleted here. Order reads them again through
    // strip.Pictures(), so they must stay alive as long as the strip lists them.
    std::vector<ImageHolder*> pictures;
    std::vector<int> numbers;
    for (int i = 0; i < n; ++i) {
      auto* h = new ImageHolder;
      ImageHolder::CreateBitmap(nullptr, *h, 20, 20);
      auto g = ImageHolder::CreateGraphics(*h, Gdiplus::SmoothingModeNone);
      Gdiplus::SolidBrush b{Gdiplus::Color(FrameColor(i))};
      g->FillRectangle(&b, 0.0f, 0.0f, 20.0f, 20.0f);
      pictures.push_back(h);
      numbers.push_back(10 + i);
    }
    strip.SetStates(pictures, numbers, selected);
    Pump();
  }
  // Screen point at the centre of tile i, shifted by dx.
  POINT TileCentre(int i, int dx = 0) const {
    // The index is not checked, so i must be below the number of tiles. Call this again after each
    // Fill, since the tiles move.
    const RECT& t = strip.TileRects()[size_t(i)];
    return POINT{kX + (t.left + t.right) / 2 + dx, kY + (t.top + t.bottom) / 2};
  }
  std::vector<UINT> Messages() const {
    std::vector<UINT> out;
    for (const auto& r : page.received) out.push_back(r.msg);
    return out;
  }
  // The picture colours in strip order.
  std::vector<int> Order() const {
    std::vector<int> out;
    for (const ImageHolder* h : strip.Pictures()) {
      Gdiplus::Color c;
      // The cast holds because Fill gives each holder a bitmap, and (5, 5) lies inside its 20 x 20
      // pixels. The result is the picture's index at the time of Fill, or -1 for an unknown
      // colour.
      static_cast<Gdiplus::Bitmap*>(h->image)->GetPixel(5, 5, &c);
      out.push_back(FrameIndexOf(c.GetValue()));
    }
    return out;
  }
  CIndicatorStateControl strip;
};

TEST_F(StripTest, TilesSpreadOutWhenThereAreFewStates) {
  // Tiles are 64 wide and the row is centred on x 210. Six tiles use a step of 66, so they cover 6
  // * 64 + 5 * 2 = 394 pixels from 13 to 407. Three use a step of 86 and cover 236, from 92 to
  // 328. With a single tile lastLeft is not used.
  struct Case {
    int n;
    int firstLeft;
    int lastLeft;
  } cases[] = {{6, 13, 13 + 5 * 66}, {3, 92, 92 + 2 * 86}, {1, 178, 0}};
  for (const auto& c : cases) {
    Fill(c.n);
    ASSERT_EQ(strip.TileRects().size(), size_t(c.n));
    EXPECT_EQ(strip.TileSide(), 64);
    EXPECT_EQ(strip.TileRects()[0].left, c.firstLeft) << c.n;
    if (c.n > 1) {
      EXPECT_EQ(strip.TileRects().back().left, c.lastLeft) << c.n;
    }
    EXPECT_EQ(strip.TileRects()[0].top, 8);
  }
  EXPECT_EQ(CRect(strip.AddButtonRect()), CRect(411, 18, 429, 36));
  EXPECT_EQ(CRect(strip.RemoveButtonRect()), CRect(411, 44, 429, 62));
}

TEST_F(StripTest, PressingAnotherTileSelectsItOnce) {
  Fill(3);
  backend.Click(TileCentre(0).x, TileCentre(0).y);
  // 600 ms keeps successive clicks further apart than the default double-click time of 500 ms.
  Run(600);
  EXPECT_TRUE(page.received.empty()) << "the selected tile";
  backend.Click(TileCentre(2).x, TileCentre(2).y);
  Run(600);
  ASSERT_EQ(page.received.size(), 1u);
  EXPECT_EQ(page.received[0].msg, UM_STATE_SELECTED);
  EXPECT_EQ(page.received[0].wParam, 2u);
  EXPECT_EQ(page.received[0].lParam, 0);
  EXPECT_EQ(strip.Selected(), 2);
  // Left of the first tile and above the tiles' top at 8.
  backend.Click(kX + 5, kY + 5);
  Run(600);
  EXPECT_EQ(page.received.size(), 1u) << "a press beside the tiles does nothing";
}

TEST_F(StripTest, OnlyASidewaysMoveOfMoreThanFivePixelsStartsADrag) {
  Fill(3);
  // Only the horizontal distance from the press counts, and it must exceed 5: 30 pixels straight
  // down start nothing, while 6 to either side do.
  struct Case {
    int dx, dy;
    bool drags;
  } cases[] = {{5, 0, false}, {-5, 0, false}, {0, 30, false}, {6, 0, true}, {-6, 0, true}};
  for (const auto& c : cases) {
    const POINT p = TileCentre(1);
    Move(p.x, p.y);
    Down(p.x, p.y);
    Move(p.x + c.dx, p.y + c.dy);
    EXPECT_EQ(strip.Dragging(), c.drags) << c.dx << "," << c.dy;
    Up(p.x + c.dx, p.y + c.dy);
    Run(600);
  }
}

TEST_F(StripTest, DraggingAStateReordersAndReportsOneMove) {
  Fill(3);
  const POINT from = TileCentre(0);
  Move(from.x, from.y);
  Down(from.x, from.y);
  // Passes the threshold first; the moves after it carry the tile over its neighbours one at a
  // time.
  Move(from.x + 10, from.y);
  Move(TileCentre(1).x, from.y);
  Move(TileCentre(2).x, from.y);
  Move(TileCentre(2).x + 300, from.y);
  // kW - 26 is 410, the right limit of the area, although the pointer is 300 pixels past the last
  // tile's centre.
  EXPECT_EQ(strip.DragRect().right, kW - 26) << "the dragged tile stays inside the items area";
  Up(TileCentre(2).x + 300, from.y);
  // Passing two tiles still gives one message, sent with the final position in wParam. No
  // selection message appears because the dragged tile was already selected.
  ASSERT_EQ(Messages(), std::vector<UINT>{UM_STATE_MOVED});
  EXPECT_EQ(page.received[0].wParam, 2u);
  EXPECT_EQ(page.received[0].lParam, 0);
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(strip.Numbers(), (std::vector<int>{11, 12, 10})) << "numbers travel with their pictures";
  EXPECT_EQ(strip.Selected(), 2);

  page.received.clear();
  Run(600);
  // The tile dragged before now stands last, so this picks up the same one again.
  const POINT back = TileCentre(2);
  Move(back.x, back.y);
  Down(back.x, back.y);
  Move(back.x - 10, back.y);
  Move(TileCentre(0).x, back.y);
  Move(TileCentre(0).x - 300, back.y);
  EXPECT_EQ(strip.DragRect().left, 10);
  // Only the position at release counts: the tile went to the far left in between, but it is back
  // at its start and nothing is reported.
  Move(back.x, back.y);
  Up(back.x, back.y);
  EXPECT_TRUE(page.received.empty()) << "back where it started: no move";
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 0}));
}

TEST_F(StripTest, AddAndRemoveButtonsReportToThePage) {
  Fill(2);
  const RECT& add = strip.AddButtonRect();
  const RECT& remove = strip.RemoveButtonRect();
  backend.Click(kX + add.left + 5, kY + add.top + 5);
  Run(300);
  backend.Click(kX + remove.left + 5, kY + remove.top + 5);
  Run(300);
  ASSERT_EQ(Messages(), (std::vector<UINT>{UM_STATE_ADD, UM_STATE_REMOVE}));
  for (const auto& r : page.received) {
    EXPECT_EQ(r.wParam, 0u);
    EXPECT_EQ(r.lParam, 0);
  }
}

TEST_F(StripTest, PaintShowsTheSelectionOnBlack) {
  Fill(3, 1);
  const RECT& t = strip.TileRects()[1];
  EXPECT_EQ(backend.PixelAt(strip, 3, 3), 0xFF000000u);
  // Three tiles have gaps of 22 pixels, so 2 pixels left of a tile is background.
  EXPECT_EQ(backend.PixelAt(strip, t.left - 2, t.top + 20), 0xFF000000u) << "between tiles";
  const uint32_t corner = backend.PixelAt(strip, t.left + 1, t.top + 1);
  EXPECT_NEAR(double((corner >> 16) & 0xFF), 0x73, 6) << std::hex << corner;
  // FrameIndexOf needs an exact match, so this also shows that the highlight does not tint the
  // picture here.
  EXPECT_EQ(FrameIndexOf(backend.PixelAt(strip, (t.left + t.right) / 2, t.top + 10)), 1) << "its picture";
  const RECT& other = strip.TileRects()[0];
  EXPECT_EQ(backend.PixelAt(strip, other.left + 1, other.top + 1), 0xFF000000u) << "no highlight";
}

TEST_F(StripTest, EmptyStripOnlyDrawsItsBackgroundAndIgnoresPresses) {
  strip.SetStates({}, {}, 0);
  Pump();
  backend.Click(kX + 100, kY + 40);
  Run(300);
  // The point is the middle of the strip's height, where tiles would be if there were any.
  EXPECT_TRUE(page.received.empty());
  EXPECT_EQ(backend.PixelAt(strip, 100, 40), 0xFF000000u);
}

TEST_F(StripTest, SelectionOutOfRangeDrawsNoHighlight) {
  // Index 7 with two tiles: the strip accepts it, and no tile is drawn as selected.
  Fill(2, 7);
  for (const RECT& t : strip.TileRects()) EXPECT_EQ(backend.PixelAt(strip, t.left + 1, t.top + 1), 0xFF000000u);
}

TEST_F(ControlTest, StripWithoutAMaximumOrNumbersStillLaysOutAndDrags) {
  // A strip of its own, because the one in StripTest is already created with 6 where this one
  // passes 0.
  CIndicatorStateControl strip;
  strip.Create(&page, CRect(20, 300, 456, 380), 0);
  std::vector<ImageHolder*> pictures;
  for (int i = 0; i < 3; ++i) pictures.push_back(new ImageHolder);  // empty pictures
  // One number for three pictures. Dragging moves numbers along with pictures, so the reordering
  // must cope with the shorter list; the count at the end shows that it neither grows nor shrinks.
  strip.SetStates(pictures, {7}, 0);
  Pump();
  ASSERT_EQ(strip.TileRects().size(), 3u);
  const RECT& t = strip.TileRects()[0];
  const int x = 20 + (t.left + t.right) / 2, y = 300 + (t.top + t.bottom) / 2;
  Move(x, y);
  Down(x, y);
  Move(x + 200, y);
  Up(x + 200, y);
  EXPECT_EQ(strip.Numbers().size(), 1u);
}

TEST_F(StripTest, LosingTheMouseMidDragEndsTheDragOnce) {
  Fill(3);
  const POINT from = TileCentre(0);
  Move(from.x, from.y);
  Down(from.x, from.y);
  Move(from.x + 10, from.y);
  Move(TileCentre(1).x, from.y);
  // Windows tells the strip that it lost the capture, and the drag must end there as if the button
  // had been released: the tile stays at position 1 and the move is reported.
  page.SetCapture();
  ASSERT_EQ(Messages(), std::vector<UINT>{UM_STATE_MOVED});
  EXPECT_EQ(page.received[0].wParam, 1u);
  ::ReleaseCapture();
  // The button was never released, so a strip that still believed in the drag would carry the tile
  // on to position 2.
  Move(TileCentre(2).x, from.y);
  EXPECT_FALSE(strip.Dragging());
  EXPECT_EQ(Order(), (std::vector<int>{1, 0, 2}));
}

}  // namespace
}  // namespace ctltest
