/*
 * Checks a button that shows one picture and opens a popup grid for choosing another.
 * ColourOptions supplies the pictures, one plain colour per key, so a pixel tells which option was
 * drawn. The button asks for the current key's picture, while the popup lists all options. A click
 * on another option hands its key to the button, which rebuilds its picture and posts to the page.
 * The pick closes the popup, so tests save its window handle beforehand.
 */
#include "controls/select_one.h"

#include <memory>

#include "ui/messages.h"
#include "tests/controls/control_fixture.h"

namespace ctltest {
namespace {

// Options of the given keys, each picture filled with a colour of its own; counts its calls.
class ColourOptions : public CSelectOnePicture {
 public:
  explicit ColourOptions(std::vector<int> optionKeys, int columns = 4)
      : CSelectOnePicture({6, columns, 56, 50, 36, 36}), optionKeys(std::move(optionKeys)) {}
  void BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) override {
    ++calls;
    lastKey = key;
    for (const int k : optionKeys) {
      if (key != kAllOptions && key != k) continue;
      auto holder = std::make_unique<ImageHolder>();
      ImageHolder::CreateBitmap(nullptr, *holder, w, h);
      if (auto g = ImageHolder::CreateGraphics(*holder, Gdiplus::SmoothingModeDefault)) {
        Gdiplus::SolidBrush b{Gdiplus::Color(ColorOf(k))};
        g->FillRectangle(&b, 0, 0, w, h);
      }
      // Pictures and keys grow in step, so index i means the same option in both; a requested key
      // that is not in optionKeys adds nothing to either.
      pictures.push_back(std::move(holder));
      keys.push_back(k);
    }
  }
  // Green carries key x 37 modulo 256: key 9 gives 333 - 256 = 77. Red is 0 and blue just 0x11,
  // far below the blue level that the highlight test looks for.
  static Gdiplus::ARGB ColorOf(int key) { return 0xFF000000u | uint32_t((key * 37) & 0xFF) << 8 | 0x11u; }

  std::vector<int> optionKeys;
  int calls = 0;
  int lastKey = 0;
};

// The popup is centred on the anchor's x and ends at its y. Five options in four columns give 251
// x 125, so it spans 375 to 626 and 275 to 400. Where it would leave the work area it is shifted,
// not shrunk: at y = 50 a height of 74 would start at -24, so it moves down to 40.
TEST(SelectOneLayout, GridSizeAndPlacementInTheWorkArea) {
  struct Case {
    const char* name;
    int options, columns, anchorX, anchorY;
    RECT work;
    RECT expected;
  };
  // W = columns x 57 + 12 + 11; H = 12 + rows x 51 + 11.
  const Case cases[] = {
      {"five in four columns make two rows", 5, 4, 500, 400, {0, 0, 1920, 1080}, {500 - 251 / 2, 400 - 125, 500 - 251 / 2 + 251, 400}},
      {"near the top the popup starts at the work area", 4, 4, 500, 50, {0, 40, 1920, 1080}, {375, 40, 626, 40 + 74}},
      {"past the right edge it is moved left", 3, 3, 1900, 400, {0, 0, 1920, 1080}, {1920 - 194, 326, 1920, 400}},
      {"past the left edge it starts at the work area", 2, 2, 10, 400, {100, 0, 1920, 1080}, {100, 326, 100 + 137, 400}},
      {"no options give an empty grid", 0, 4, 500, 400, {0, 0, 1920, 1080}, {375, 400 - 23, 626, 400}},
  };
  for (const Case& c : cases) {
    win::HeadlessBackend backend;
    backend.SetWorkArea(c.work);
    CPopDlgSelectOne popup;
    popup.columns = c.columns;
    popup.anchorX = c.anchorX;
    popup.anchorY = c.anchorY;
    // Layout takes the number of options from the size of keys; the values play no part in these
    // cases.
    popup.keys.assign(size_t(c.options), 0);
    popup.Layout();
    EXPECT_EQ(popup.left, c.expected.left) << c.name;
    EXPECT_EQ(popup.top, c.expected.top) << c.name;
    EXPECT_EQ(popup.right, c.expected.right) << c.name;
    EXPECT_EQ(popup.bottom, c.expected.bottom) << c.name;
  }
}

class SelectOneTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    page.Record(UM_PICTURE_CHANGED);
    options = new ColourOptions({3, 7, 9, 11, 13});
    ASSERT_TRUE(button.Create(RECT{300, 300, 400, 400}, options, &page, TRUE));
  }
  void TearDown() override {
    // The button was created on the page, so it goes before the base fixture cleans up.
    button.DestroyWindow();
    ControlTest::TearDown();
  }
  // Opens the popup by clicking the button; the popup object.
  CPopDlgSelectOne* Open() {
    // This point lies inside the button, which is 28 x 28 at (300, 300) in spite of the larger
    // rectangle passed to Create.
    backend.Click(310, 310);
    Pump();
    return button.lastPopup;
  }
  // Clicks the middle of option i's picture.
  void ClickOption(CPopDlgSelectOne* popup, int i) {
    const RECT r = popup->PictureRect(i);
    // PictureRect is relative to the popup and the click needs screen coordinates, so the popup's
    // corner is added.
    backend.Click(popup->left + (r.left + r.right) / 2, popup->top + (r.top + r.bottom) / 2);
    Pump();
  }

  CBtnSelectOne button;
  ColourOptions* options = nullptr;  // owned by the button
};

TEST_F(SelectOneTest, SingleModeBuildsOnlyTheCurrentKeysPicture) {
  EXPECT_EQ(button.listMode, 0);
  RECT client{};
  button.GetClientRect(&client);
  EXPECT_EQ(client.right, 28) << "the small flag makes a 28 x 28 button";
  EXPECT_EQ(button.RefreshPictures(TRUE), 1);
  EXPECT_TRUE(button.pictures.empty()) << "single mode ignores a request for all options";
  button.currentKey = 9;
  button.RefreshPictures(FALSE);
  EXPECT_EQ(button.keys, std::vector<int>{9});
  EXPECT_EQ(options->lastKey, 9);
  EXPECT_EQ(button.pictures[0]->image->GetWidth(), 26u) << "client less twice the border";
}

TEST_F(SelectOneTest, ChoosingAnotherOptionTellsTheButtonAndPostsToThePage) {
  button.ShowKey(7);
  CPopDlgSelectOne* popup = Open();
  ASSERT_NE(popup, nullptr);
  const HWND popupWnd = popup->m_hWnd;
  EXPECT_EQ(popup->keys, (std::vector<int>{3, 7, 9, 11, 13}));
  EXPECT_EQ(popup->currentKey, 7);
  ClickOption(popup, 2);
  EXPECT_EQ(button.currentKey, 9);
  EXPECT_EQ(button.keys, std::vector<int>{9}) << "the button rebuilt its one picture";
  const auto posted = page.Of(UM_PICTURE_CHANGED);
  ASSERT_EQ(posted.size(), 1u);
  // The message carries the button's address, so the receiver can tell which button changed and
  // read its current key.
  EXPECT_EQ(posted[0].wParam, reinterpret_cast<WPARAM>(&button));
  EXPECT_FALSE(IsWindow(popupWnd)) << "a pick closes the popup";
  EXPECT_EQ(button.lastPopup, nullptr);
}

TEST_F(SelectOneTest, PickingTheCurrentOptionOnlyCloses) {
  button.ShowKey(11);
  CPopDlgSelectOne* popup = Open();
  ASSERT_NE(popup, nullptr);
  const HWND popupWnd = popup->m_hWnd;
  // Option 3, counted from 0, has key 11, the one already shown.
  ClickOption(popup, 3);
  EXPECT_EQ(button.currentKey, 11);
  EXPECT_TRUE(page.Of(UM_PICTURE_CHANGED).empty());
  EXPECT_FALSE(IsWindow(popupWnd));
}

TEST_F(SelectOneTest, TheBackgroundBetweenCellsKeepsThePopupOpenAndFocusLossClosesIt) {
  button.ShowKey(3);
  CPopDlgSelectOne* popup = Open();
  ASSERT_NE(popup, nullptr);
  const HWND popupWnd = popup->m_hWnd;
  backend.Click(popup->left + 2, popup->top + 2);  // the frame, no picture
  Pump();
  EXPECT_TRUE(IsWindow(popupWnd));
  EXPECT_EQ(button.currentKey, 3);
  page.SetFocus();
  Pump();
  EXPECT_FALSE(IsWindow(popupWnd));
  EXPECT_TRUE(page.Of(UM_PICTURE_CHANGED).empty());
}

TEST_F(SelectOneTest, TheHighlightSitsUnderTheCurrentOptionOnly) {
  button.ShowKey(9);
  CPopDlgSelectOne* popup = Open();
  ASSERT_NE(popup, nullptr);
  for (int i = 0; i < 5; ++i) {
    const RECT r = popup->PictureRect(i);
    // Left of the picture lies the highlight band (8 pixels wide) or the dark well.
    const uint32_t band = backend.PixelAt(popup->m_hWnd, r.left - 4, (r.top + r.bottom) / 2);
    const uint32_t inside = backend.PixelAt(popup->m_hWnd, r.left + 4, r.top + 4);
    EXPECT_EQ(inside, ColourOptions::ColorOf(popup->keys[size_t(i)])) << i;
    // The band is judged by channel: strong blue with weak red is the highlight, and key 9, at
    // index 2, is the one option that may show it.
    const bool blue = (band & 0xFF) > 0xB0 && ((band >> 16) & 0xFF) < 0x70;
    EXPECT_EQ(blue, i == 2) << "option " << i << " pixel " << std::hex << band;
  }
  page.SetFocus();
  Pump();
}

TEST_F(SelectOneTest, AButtonWithoutProviderOpensNothing) {
  CBtnSelectOne bare;
  ASSERT_TRUE(bare.Create(RECT{100, 100, 128, 128}, nullptr, &page, TRUE));
  backend.Click(110, 110);
  Pump();
  EXPECT_EQ(bare.lastPopup, nullptr);
  bare.DestroyWindow();
}

}  // namespace
}  // namespace ctltest
