/*
 * Tests a colour swatch and the popup it opens, mostly by sending mouse input to a headless window
 * system. It checks the popup's position, the messages sent and the pixels drawn. In the fixture a
 * click on the swatch opens the popup and stores its screen rectangle, and later clicks are given
 * relative to that rectangle, so Open must run before ClickIn. A spy counts UM_COLOR_CHOSEN at the
 * swatch while the page records UM_COLOR_CHANGED, which keeps the two steps of a confirmed choice
 * apart.
 */
#include "controls/colour_popup.h"
#include <set>

#include "tests/controls/control_fixture.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

// No window is created here: the rectangles follow from SetColor alone. The colour is ARGB and a
// thumb's left edge is 87 plus the channel value, so alpha 0x80 = 128 gives 215 and red 255 gives
// 342.
TEST(ColourPopup, ThumbsSitOnePixelPerUnitRightOfTheirBases) {
  CPopColorCtrl_Dlg dlg;
  dlg.SetColor(0x80FF0000u);
  EXPECT_EQ(dlg.thumbs[0].left, 342) << "red 255";
  EXPECT_EQ(dlg.thumbs[1].left, 87) << "green 0";
  EXPECT_EQ(dlg.thumbs[2].left, 87) << "blue 0";
  EXPECT_EQ(dlg.thumbs[3].left, 215) << "alpha 128";
  EXPECT_EQ(dlg.thumbs[3].right - dlg.thumbs[3].left, 11);
}

class ColourTest : public ControlTest {
 protected:
  // The page must be open before the swatch is created on it, and the spy needs the swatch's
  // window handle, so it comes last. TearDown undoes this in reverse.
  void SetUp() override {
    ControlTest::SetUp();
    page.Record(UM_COLOR_CHANGED);
    swatch.Create(&page, POINT{300, 300}, 7);
    swatch.color = 0xFF000A00u;
    chosen = std::make_unique<win::MessageSpy>(swatch.m_hWnd);
  }
  void TearDown() override {
    chosen.reset();
    swatch.DestroyWindow();
    ControlTest::TearDown();
  }
  // Opens the popup by clicking the swatch; returns its window.
  HWND Open() {
    // The point lies 10 pixels inside the swatch. The popup is found through the focus, so this
    // relies on the popup taking the focus when it opens.
    backend.Click(310, 310);
    Pump();
    HWND popup = GetFocus();
    EXPECT_NE(popup, swatch.m_hWnd);
    GetWindowRect(popup, &at);
    return popup;
  }
  void ClickIn(int x, int y) {
    backend.Click(at.left + x, at.top + y);
    Pump();
  }
  // FromHandlePermanent finds only objects attached to a handle and otherwise gives null. The cast
  // is unchecked, so pass only the handle that Open returned.
  CPopColorCtrl_Dlg* Dlg(HWND popup) { return static_cast<CPopColorCtrl_Dlg*>(CWnd::FromHandlePermanent(popup)); }

  CPopColorCtrl_Button swatch;
  std::unique_ptr<win::MessageSpy> chosen;
  RECT at{};
};

TEST_F(ColourTest, OpensAboveTheSwatchAndOverlapsIt) {
  const HWND popup = Open();
  EXPECT_EQ(at.right - at.left, 427);
  EXPECT_EQ(at.bottom - at.top, 207);
  // 427 / 2 is 213 in integers, so the left edge is 101. With the bottom at 307 and a height of
  // 207, the top is 100.
  EXPECT_EQ(at.left, 314 - 427 / 2);
  EXPECT_EQ(at.bottom, 307) << "the popup's bottom 7 pixels below the swatch's top";
  page.SetFocus();
  Pump();
  EXPECT_FALSE(IsWindow(popup));
}

TEST_F(ColourTest, NearTheTopTheWorkAreaWins) {
  // Without this limit the popup would start at 100, as in the test above.
  backend.SetWorkArea(RECT{0, 298, 1920, 1080});
  const HWND popup = Open();
  EXPECT_EQ(at.top, 298) << "flush with the work area's top, covering the swatch";
  page.SetFocus();
  Pump();
  EXPECT_FALSE(IsWindow(popup));
}

TEST_F(ColourTest, TracksAndThumbsSetOneChannel) {
  const HWND popup = Open();
  CPopColorCtrl_Dlg* dlg = Dlg(popup);
  ASSERT_NE(dlg, nullptr);
  // A click centres the 11 pixel wide thumb on the pointer, so green is x - 87 - 5: 150 gives 58.
  // At 91, one pixel before zero, green is not compared, but the check after the loop still covers
  // the other channels.
  struct Click {
    int x;
    int green;
  } clicks[] = {{150, 58}, {346, 254}, {92, 0}, {91, 0}};
  for (const Click& c : clicks) {
    ClickIn(c.x, 105);
    if (c.x >= 92) {
      EXPECT_EQ(int((dlg->color >> 8) & 0xFF), c.green) << c.x;
    }
  }
  EXPECT_EQ(dlg->color & 0xFFFF00FFu, 0xFF000000u) << "the other channels stay";

  // Blue from 10: 300 pixels right stops at 255, 300 back at 0.
  dlg->SetColor((dlg->color & ~0xFFu) | 10u);
  // With blue at 10 the thumb starts at 87 + 10, and 5 more pixels reach its middle.
  const int thumbX = at.left + 87 + 10 + 5, thumbY = at.top + 128;
  backend.MoveMouse(thumbX, thumbY);
  backend.MouseDown(thumbX, thumbY);
  Pump();
  backend.MoveMouse(thumbX + 300, thumbY);
  Pump();
  EXPECT_EQ(dlg->color & 0xFFu, 255u);
  backend.MoveMouse(thumbX - 300, thumbY);
  Pump();
  EXPECT_EQ(dlg->color & 0xFFu, 0u);
  backend.MouseUp(thumbX - 300, thumbY);
  Pump();
  EXPECT_EQ(chosen->Count(UM_COLOR_CHOSEN), 0) << "nothing before OK";
  EXPECT_TRUE(page.Of(UM_COLOR_CHANGED).empty());

  // Copied before the click on OK, because that click closes the popup and dlg should not be read
  // afterwards.
  const uint32_t wanted = dlg->color;
  ClickIn(370, 170);  // OK
  EXPECT_FALSE(IsWindow(popup));
  EXPECT_EQ(chosen->Count(UM_COLOR_CHOSEN), 1);
  ASSERT_EQ(page.Of(UM_COLOR_CHANGED).size(), 1u);
  // wParam carries the address of the swatch object, which tells the page which swatch changed.
  EXPECT_EQ(page.Of(UM_COLOR_CHANGED)[0].wParam, reinterpret_cast<WPARAM>(&swatch));
  EXPECT_EQ(swatch.color, wanted);
}

TEST_F(ColourTest, CancelAndFocusLossChangeNothing) {
  HWND popup = Open();
  ClickIn(150, 105);
  ClickIn(300, 170);  // Cancel
  EXPECT_FALSE(IsWindow(popup));
  popup = Open();
  ClickIn(150, 105);
  page.SetFocus();
  Pump();
  EXPECT_FALSE(IsWindow(popup));
  EXPECT_EQ(chosen->Count(UM_COLOR_CHOSEN), 0);
  EXPECT_TRUE(page.Of(UM_COLOR_CHANGED).empty());
  EXPECT_EQ(swatch.color, 0xFF000A00u);
}

TEST_F(ColourTest, SwatchShowsItsColourDimmedOnADisabledPage) {
  swatch.color = 0xFFFF0000u;
  swatch.Invalidate();
  Pump();
  EXPECT_EQ(backend.PixelAt(swatch, 14, 14), 0xFFFF0000u);
  EXPECT_EQ(backend.PixelAt(swatch, 0, 0) & 0xFFFFFFu, 0x3C3C3Cu) << "corners in the page colour";
  EXPECT_EQ(backend.PixelAt(swatch, 5, 0) & 0xFFFFFFu, 0x999999u) << "the light frame";
  page.EnableWindow(FALSE);
  swatch.Invalidate();
  Pump();
  const uint32_t dim = backend.PixelAt(swatch, 14, 14);
  // Red is 0.3 * 255 + 0.7 * 60 = 118.5 and blue, absent from the colour, is 42. The tolerance of
  // 2 allows for rounding.
  EXPECT_NEAR(int((dim >> 16) & 0xFF), 0.3 * 255 + 0.7 * 0x3C, 2.0);
  EXPECT_NEAR(int(dim & 0xFF), 0.7 * 0x3C, 2.0);
  page.EnableWindow(TRUE);
}

TEST_F(ColourTest, TranslucentColoursShowTheCheckerboard) {
  swatch.color = 0x00000000u;
  swatch.Invalidate();
  Pump();
  std::set<uint32_t> seen;
  // With alpha 0 the colour itself adds nothing, so different pixels along this row can come only
  // from the pattern behind it.
  for (int x = 2; x < 26; ++x) seen.insert(backend.PixelAt(swatch, x, 10));
  EXPECT_GE(seen.size(), 2u) << "the checkerboard's two shades";
}

}  // namespace
}  // namespace ctltest
