/*
 * Exercises a horizontal picture strip that scrolls between two arrows, inside a page window that
 * records what the strip reports. Open builds the strip; a test then moves the scroll target with
 * an arrow message or a mouse click, and the view follows in eased steps. Without the animation
 * thread a test renders those frames itself through RenderFrame, which makes the steps exact; the
 * last three tests start the strip's own thread instead. Click notices gather in the page until
 * Clicked reads and clears them.
 */
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "catalog/subtype_control.h"
#include "tests/controls/control_fixture.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

constexpr int kStripY = 100;
constexpr Gdiplus::ARGB kPictureColor = 0xFF2060C0u;

class SubTypeControlTest : public ControlTest {
 protected:
  // The page is reopened at a known size: a view of 900 makes the strip 952 wide with its bottom
  // at 197, and both must fit in 1000 x 300.
  void SetUp() override {
    ControlTest::SetUp();
    page.DestroyWindow();
    page.Open(1000, 300);
    page.Record(UM_SUBTYPE_ITEM_CLICKED);
  }
  void TearDown() override {
    // Stopped before the base class tears down, so that the thread renders no frame meanwhile.
    strip->StopAnimation();
    ControlTest::TearDown();
  }
  // A strip whose view is viewWidth wide, with count pictures keyed 0 ... count - 1.
  void Open(int viewWidth, int count) {
    GdiCanvas skin, normal, selected;
    GdiCanvas::CreateFromPng(skin, 211);
    GdiCanvas::CreateFromPng(normal, 216);
    GdiCanvas::CreateFromPng(selected, 217);
    // A failed ASSERT leaves Open but not the calling test, which would go on with a strip that
    // has no window.
    ASSERT_TRUE(skin.bitmap) << "the strip's skin is a resource";
    // The extra 52 pixels are 26 for the arrow on either side, so the view runs from 26 to
    // viewWidth + 26.
    strip->Create(&page, CRect(0, kStripY, viewWidth + 52, kStripY + 97), skin, normal, selected);
    GdiCanvas picture;
    GdiCanvas::Create(picture, 80, 80, Gdiplus::SmoothingModeNone);
    picture.graphics->Clear(Gdiplus::Color(kPictureColor));
    // The key i is what FindItem takes and what comes back in the click notice, so expected clicks
    // are written as item indexes.
    for (int i = 0; i < count; ++i) strip->AddItem(picture, L"", i);
    strip->ResetScroll();
    Pump();
  }
  // Sends the notice a button gives its parent, with the button's address in wParam. This goes
  // past the button itself, so it cannot show whether a disabled arrow refuses the mouse.
  void ClickArrow(CCartoonButton& arrow) {
    ::SendMessageW(strip->m_hWnd, UM_BUTTON_CLICKED, reinterpret_cast<WPARAM>(&arrow), 0);
  }
  // Steps of the eased scroll until the target is reached (at most 50 frames).
  std::vector<int> Steps() {
    // The steps are absolute, so the direction is not recorded. The limit of 50 keeps a strip that
    // never arrives from hanging the test.
    std::vector<int> steps;
    for (int i = 0; i < 50 && strip->CurrentX() != strip->TargetX(); ++i) {
      const int before = strip->CurrentX();
      EXPECT_EQ(strip->RenderFrame(), 1);
      steps.push_back(std::abs(strip->CurrentX() - before));
    }
    return steps;
  }
  // x counts from the strip's left edge, arrow included: content position c shows at 26 + c -
  // CurrentX(). The y is the middle of the 97-pixel height.
  void ClickAt(int x) {
    Down(x, kStripY + 48);
    Up(x, kStripY + 48);
  }
  std::vector<int> Clicked() {
    std::vector<int> out;
    for (const auto& r : page.Of(UM_SUBTYPE_ITEM_CLICKED)) out.push_back(int(r.wParam));
    // Emptied so that the next call returns just the clicks made after this one.
    page.received.clear();
    return out;
  }

  // Held by pointer so that a test can swap in a fresh control between its cases.
  std::unique_ptr<CSubTypeControl> strip = std::make_unique<CSubTypeControl>();
};

TEST_F(SubTypeControlTest, ItemsSitSideBySideWithTheirGaps) {
  Open(900, 13);
  const auto& items = strip->Items();
  // A picture is 80 wide with a gap of 8 on both sides, so the pitch is 96: item 12 starts at 8 +
  // 12 x 96 = 1160, ends at 1240, and the content ends 8 later at 1248.
  EXPECT_EQ(items[0]->rect.left, 8);
  EXPECT_EQ(items[1]->rect.left, 104);
  EXPECT_EQ(items[2]->rect.left, 200);
  EXPECT_EQ(items[12]->rect.left, 1160);
  EXPECT_EQ(items[12]->rect.right, 1240);
  EXPECT_EQ(items[0]->rect.top, 8) << "centred in the 97-pixel view";
  EXPECT_EQ(strip->ContentRect().right, 1248);
  EXPECT_EQ(strip->ViewRect().left, 26);
  EXPECT_EQ(strip->ViewRect().right, 926);
  EXPECT_EQ(strip->CanScrollLeft(), 0);
  EXPECT_EQ(strip->CanScrollRight(), 1);
  EXPECT_EQ(strip->LeftArrow().disabled, 1);
  EXPECT_EQ(strip->RightArrow().disabled, 0);
}

TEST_F(SubTypeControlTest, ArrowsMoveTheTargetByAViewAndEaseThere) {
  Open(900, 13);
  ClickArrow(strip->RightArrow());
  EXPECT_EQ(strip->TargetX(), 348) << "1248 <= 0 + 1800: to the content's end";
  EXPECT_EQ(strip->CanScrollRight(), 0);
  EXPECT_EQ(strip->RightArrow().disabled, 1);
  EXPECT_EQ(strip->LeftArrow().disabled, 0);
  // The step shrinks with the distance left: 348 - 69 = 279, four steps of 60 leave 39, then 30
  // leaves 9, 5 leaves 4, and single pixels finish without overshooting.
  EXPECT_EQ(Steps(), (std::vector<int>{69, 60, 60, 60, 60, 30, 5, 1, 1, 1, 1}));
  EXPECT_EQ(strip->RenderFrame(), 0) << "nothing changed: no frame";

  ClickArrow(strip->LeftArrow());
  EXPECT_EQ(strip->TargetX(), 0) << "348 - 900 <= 0";
  EXPECT_EQ(strip->LeftArrow().disabled, 1);
  EXPECT_EQ(strip->RightArrow().disabled, 0);
}

TEST_F(SubTypeControlTest, ALongStripScrollsAViewAtATime) {
  Open(300, 20);  // content 1928, view 300
  // No frame is rendered between these clicks: an arrow adds to the target, not to the current
  // position, so quick clicks add up.
  ClickArrow(strip->RightArrow());
  EXPECT_EQ(strip->TargetX(), 300);
  ClickArrow(strip->RightArrow());
  EXPECT_EQ(strip->TargetX(), 600);
  EXPECT_EQ(strip->RightArrow().disabled, 0);
  ClickArrow(strip->LeftArrow());
  EXPECT_EQ(strip->TargetX(), 300);
  EXPECT_EQ(strip->LeftArrow().disabled, 0) << "300 - 300 is not past the start yet";
  ClickArrow(strip->LeftArrow());
  EXPECT_EQ(strip->TargetX(), 0);
  EXPECT_EQ(strip->LeftArrow().disabled, 1);
}

TEST_F(SubTypeControlTest, ShortDistancesEndInSmallSteps) {
  // Each view width doubles as the scroll position, since one right click moves the target by a
  // view. Item 3 then wants 288, so the distances back are 7, 12 and 22.
  struct Case {
    int view;
    std::vector<int> steps;
  } cases[] = {
      {295, {5, 1, 1}},    // item 3 (296-376) with the gap starts 7 left of the view at 295
      {300, {10, 1, 1}},   // 12 left of the view at 300
      {310, {10, 10, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    Open(c.view, 20);
    ClickArrow(strip->RightArrow());
    while (strip->CurrentX() != strip->TargetX()) strip->RenderFrame();
    // The strip must be at rest before the click, because a click during the movement would leave
    // the target alone.
    ASSERT_EQ(strip->CurrentX(), c.view);
    // Content x 340 lies in item 3 at all three positions; at 295 it is view x 45, strip x 71.
    ClickAt(26 + 340 - c.view);  // inside item 3
    EXPECT_EQ(Clicked(), std::vector<int>{3});
    EXPECT_EQ(strip->TargetX(), 288) << "the item's left edge less the gap";
    EXPECT_EQ(Steps(), c.steps);
    // The old window goes first, so it cannot take the next case's clicks. After the last case
    // TearDown calls StopAnimation on a strip that was never created.
    strip->DestroyWindow();
    strip = std::make_unique<CSubTypeControl>();
  }
}

TEST_F(SubTypeControlTest, ClickOnAPictureCutOffOnTheRightSelectsAndScrollsItIn) {
  Open(300, 20);
  // Just 4 pixels of item 3 show, view x 296 to 299, and one of them is enough to select it.
  ClickAt(26 + 296 + 1);  // item 3: 296-376, the view ends at 300
  EXPECT_EQ(Clicked(), std::vector<int>{3});
  EXPECT_EQ(strip->SelectedItem(), strip->FindItem(3));
  // The right edge plus its gap is brought to the view's end: 384 - 300 = 84, and the steps below
  // add up to that.
  EXPECT_EQ(strip->TargetX(), 376 + 8 - 300);
  EXPECT_EQ(strip->LeftArrow().disabled, 0);
  EXPECT_EQ(strip->RightArrow().disabled, 0);
  const std::vector<int> steps = Steps();
  EXPECT_EQ(steps, (std::vector<int>{60, 10, 10, 1, 1, 1, 1}));
}

TEST_F(SubTypeControlTest, ClicksThatSelectNothing) {
  Open(300, 20);
  ClickAt(26 + 104 + 10);  // item 1
  EXPECT_EQ(Clicked(), std::vector<int>{1});
  // Item 1 is fully visible, so selecting it moved nothing; this is the value the rows below must
  // leave alone.
  const int target = strip->TargetX();
  struct Case {
    const char* what;
    int x;
    bool scrolls;  // the right arrow is enabled and scrolls on its own
  } cases[] = {
      {"the selected picture again", 26 + 104 + 40, false},
      {"the gap between pictures", 26 + 192, false},
      {"the gap before the first", 26 + 4, false},
      {"the left arrow's area", 10, false},
      {"the right arrow's area", 26 + 300 + 10, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClickAt(c.x);
    EXPECT_TRUE(Clicked().empty());
    if (!c.scrolls) {
      EXPECT_EQ(strip->TargetX(), target);
    }
    EXPECT_EQ(strip->SelectedItem(), strip->FindItem(1));
  }
}

TEST_F(SubTypeControlTest, AClickDuringTheAnimationSelectsWithoutMovingTheTarget) {
  Open(300, 20);
  ClickArrow(strip->RightArrow());
  strip->RenderFrame();  // on the way: 60 of 300
  ASSERT_EQ(strip->CurrentX(), 60);
  // Item 3 (296-376) shows at view x 236 and is cut off on the right, but the strip is moving.
  ClickAt(26 + 296 - 60 + 2);
  EXPECT_EQ(Clicked(), std::vector<int>{3});
  EXPECT_EQ(strip->TargetX(), 300);
}

TEST_F(SubTypeControlTest, PicturesThatFitLeaveBothArrowsDisabled) {
  Open(900, 3);
  EXPECT_EQ(strip->CanScrollLeft(), 0);
  EXPECT_EQ(strip->CanScrollRight(), 0);
  EXPECT_EQ(strip->LeftArrow().disabled, 1);
  EXPECT_EQ(strip->RightArrow().disabled, 1);
  // A disabled arrow ignores the mouse.
  Down(900 + 52 - 10, kStripY + 40);
  Up(900 + 52 - 10, kStripY + 40);
  EXPECT_EQ(strip->TargetX(), 0);
}

TEST_F(SubTypeControlTest, FramesShowThePicturesWhereTheViewIs) {
  Open(300, 20);
  strip->SetSelectedItem(strip->FindItem(0));
  // The selection alone makes a frame due, although the strip has not moved.
  ASSERT_EQ(strip->RenderFrame(), 1) << "dirty";
  EXPECT_EQ(strip->FramePixel(8 + 40, 8 + 40), kPictureColor);
  EXPECT_EQ(strip->FramePixel(104 + 40, 8 + 40), kPictureColor);
  EXPECT_NE(strip->FramePixel(96, 8 + 40), kPictureColor) << "the gap";
  ClickArrow(strip->RightArrow());
  while (strip->CurrentX() != strip->TargetX()) strip->RenderFrame();
  // View at 300: item 3 (296-376) shows from -4 to 76.
  EXPECT_EQ(strip->FramePixel(40, 48), kPictureColor);
  // View x 80 falls in the gap: item 3 ends at 76 and item 4 starts at 392 - 300 = 92.
  EXPECT_NE(strip->FramePixel(80, 48), kPictureColor);
  // The paint copies the frame into the view, right of the left arrow.
  strip->Invalidate(FALSE);
  strip->UpdateWindow();
  EXPECT_EQ(backend.PixelAt(strip->m_hWnd, 26 + 40, 48), kPictureColor);
}

TEST_F(SubTypeControlTest, TheThreadEasesToTheTargetAndStopsAtOnce) {
  Open(900, 13);
  strip->StartAnimation();
  ClickArrow(strip->RightArrow());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The deadline turns a thread that never arrives into a failed check below instead of a hang.
  while (strip->CurrentX() != 348 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(strip->CurrentX(), 348);
  Pump();  // the posted frames repaint the strip
  EXPECT_EQ(backend.PixelAt(strip->m_hWnd, 26 + (1160 - 348) + 40, 48), kPictureColor);
  const auto before = std::chrono::steady_clock::now();
  strip->StopAnimation();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500))
      << "the 30-ms pause ends when the stop is set";
  EXPECT_FALSE(strip->Animating());
}

// At rest the thread sleeps until a change: each kind of change wakes it, and so does a stop.
TEST_F(SubTypeControlTest, TheRestingThreadWakesForEachChangeAndForAStop) {
  Open(300, 13);
  const auto settle = [&](int x) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (strip->CurrentX() != x && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Long enough for the thread to have gone to rest.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return strip->CurrentX();
  };
  strip->StartAnimation();
  // The thread must be at rest first, or the next change would find it awake and prove nothing
  // about waking.
  ASSERT_EQ(settle(0), 0);
  ClickArrow(strip->RightArrow());
  EXPECT_EQ(settle(300), 300) << "an arrow moves the target";
  ClickArrow(strip->LeftArrow());
  EXPECT_EQ(settle(0), 0);
  // The fourth picture (296 ... 376) is partly hidden on the right: a click scrolls it in and
  // selects it; the selection's frame is drawn by the thread.
  ClickAt(26 + 296 + 1);
  EXPECT_EQ(settle(384 - 300), 384 - 300) << "a click on a partly hidden picture moves the target";
  EXPECT_EQ(Clicked(), std::vector<int>{3});
  // The third picture, fully shown now: only the selection changes, and the thread draws the
  // selection frame around it (92 x 92, centred on the picture).
  const auto frameAround = [&](int left) {
    // An order-dependent checksum, so moved pixels count as well as changed ones; overflow just
    // wraps, as the type is unsigned.
    uint64_t sum = 0;
    for (int y = 2; y < 94; ++y) {
      for (int x = left - 6; x < left + 86; ++x) sum = sum * 31 + strip->FramePixel(x, y);
    }
    return sum;
  };
  // Taken while item 3 is selected. With the view at 84, item 2 starts at 116 and its area ends
  // before x 202, short of item 3 at 212.
  const uint64_t normal = frameAround(200 - 84);
  ClickAt(26 + 200 - 84 + 40);
  EXPECT_EQ(Clicked(), std::vector<int>{2});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (frameAround(200 - 84) == normal && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_NE(frameAround(200 - 84), normal) << "a new selection is drawn";
  const auto before = std::chrono::steady_clock::now();
  strip->StopAnimation();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500))
      << "the wait at rest ends when the stop is set";
  EXPECT_FALSE(strip->Animating());
}

TEST_F(SubTypeControlTest, ChangingTheItemsStopsTheThread) {
  Open(300, 5);
  strip->StartAnimation();
  GdiCanvas picture;
  GdiCanvas::Create(picture, 80, 80, Gdiplus::SmoothingModeNone);
  strip->AddItem(picture, L"", 5);
  // AddItem leaves the thread stopped, so a caller has to start it again, as the next line does.
  EXPECT_FALSE(strip->Animating());
  strip->StartAnimation();
  strip->RemoveAll();
  EXPECT_FALSE(strip->Animating());
  EXPECT_EQ(strip->SelectedItem(), nullptr);
  EXPECT_EQ(strip->TargetX(), 0);
}

}  // namespace
}  // namespace ctltest
