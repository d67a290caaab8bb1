/*
 * Exercises a vertically scrolling list of pictures arranged in groups, each group under a header.
 * Open creates the page and the list, Fill adds groups and items, and RecalcLayout then has to run
 * before positions, content height or the scroll bar are read. Wheel turns, scroll messages and
 * clicks go in as window input, and the tests read back the offset, the selection and the entries
 * reported to the page. Items are keyed by the address of a CAtomBase that the fixture owns.
 */
#include <memory>
#include <vector>

#include "catalog/type_control.h"
#include "entries/atom_base.h"
#include "tests/controls/control_fixture.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

constexpr int kListX = 0, kListY = 0;

class TypeControlTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // Requested before Open replaces the page window, so the click tests rely on this request
    // outliving that window.
    page.Record(UM_TYPE_ITEM_CLICKED);
  }
  void Open(int width, int height) {
    page.DestroyWindow();
    page.Open(width + 20, height + 20);
    GdiCanvas normal, selected;
    GdiCanvas::Create(normal, 140, 140, Gdiplus::SmoothingModeNone);
    GdiCanvas::Create(selected, 140, 140, Gdiplus::SmoothingModeNone);
    list.Create(&page, CRect(kListX, kListY, kListX + width, kListY + height), normal, selected);
  }
  // Groups of the given sizes, each item a solid picture.
  void Fill(const std::vector<int>& sizes) {
    GdiCanvas picture;
    GdiCanvas::Create(picture, 128, 128, Gdiplus::SmoothingModeNone);
    picture.graphics->Clear(Gdiplus::Color(0xFF20A040u));
    for (size_t g = 0; g < sizes.size(); ++g) {
      // The group key equals the group's position, so the tests can use one number for both.
      list.AddGroup(L"Group", int(g), nullptr);
      for (int i = 0; i < sizes[g]; ++i) {
        // Each item needs an entry of its own, because a key already listed is refused. The
        // numbering runs on across groups: after Fill({5, 3}), entry 6 is the second item of group
        // 1.
        entries.push_back(std::make_unique<CAtomBase>());
        list.AddItem(L"", int(g), picture, entries.back().get());
      }
    }
  }
  CAtomBase* Entry(size_t i) { return entries[i].get(); }
  std::vector<CAtomBase*> Clicked() {
    std::vector<CAtomBase*> out;
    // The notice carries the entry's address, not an index, so results are compared with Entry(i).
    for (const auto& r : page.Of(UM_TYPE_ITEM_CLICKED)) out.push_back(reinterpret_cast<CAtomBase*>(r.wParam));
    page.received.clear();
    return out;
  }
  void Wheel(int delta) {
    // The point must lie over the list for the wheel to reach it.
    backend.Wheel(delta, kListX + 100, kListY + 100);
    Pump();
  }

  // Declared before the list so that it is destroyed after it: the items' keys stay valid as long
  // as the list exists. The unique_ptr keeps each address fixed while the vector grows.
  std::vector<std::unique_ptr<CAtomBase>> entries;
  CTypeControl list;
};

TEST_F(TypeControlTest, ColumnsAndRowsFollowTheViewWidth) {
  // The view is the width less 15 for the bar, and a column takes 192: 32 + 128 + 32. The first
  // left is half of what the columns leave over, rounded up, plus 32. For 900: 885 - 4 x 192 =
  // 117, half is 59, and 59 + 32 = 91. For 150 the remainder is the whole 135, so 68 + 32 = 100.
  struct Case {
    int width;
    int firstLeft, columns;
  } cases[] = {
      {900, 91, 4},  // view 885: pitch 192, remainder 117 split 59 left
      {400, 33, 2},   // view 385: remainder 1
      {207, 32, 1},   // exactly one pitch
      {150, 100, 1},  // narrower than one column: still one, centred by the remainder
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    Open(c.width, 600);
    entries.clear();
    Fill({6});
    list.RecalcLayout(1);
    const auto& items = list.Groups()[0]->items;
    EXPECT_EQ(list.ViewRect().right, c.width - 15);
    EXPECT_EQ(items[0]->rect.left, c.firstLeft);
    EXPECT_EQ(items[0]->rect.top, 50 + 16);
    EXPECT_EQ(items[0]->rect.right - items[0]->rect.left, 128);
    // With n columns, item n is the first of the second row; six items are enough for the widest
    // case, which has four.
    const size_t second = size_t(c.columns);
    EXPECT_EQ(items[second]->rect.left, c.firstLeft) << "a new row starts under the first column";
    // The first row starts 16 below the 50-pixel header, and rows are 174 apart: 128 for the
    // picture, the rest for the caption and spacing.
    EXPECT_EQ(items[second]->rect.top, 50 + 16 + 174);
    if (c.columns > 1) {
      EXPECT_EQ(items[1]->rect.left, c.firstLeft + 192);
    }
    list.DestroyWindow();
  }
}

TEST_F(TypeControlTest, GroupsStackWithTheirHeadersAndRows) {
  Open(900, 600);
  Fill({60, 1, 0, 5});
  list.RecalcLayout(1);
  const auto& groups = list.Groups();
  EXPECT_EQ(groups[0]->header.top, 0);
  EXPECT_EQ(groups[1]->header.top, 2662) << "50 + 15 rows of 174 + 2";
  EXPECT_EQ(groups[2]->header.top, 2662 + 50 + 174 + 2);
  EXPECT_EQ(groups[3]->header.top, groups[2]->header.top + 50) << "an empty group is its header alone";
  // The last group has 5 items in 4 columns, so 2 rows, and the content ends 16 below it: 2938 +
  // 50 + 348 + 2 + 16 = 3354.
  EXPECT_EQ(list.ContentHeight(), groups[3]->header.top + 50 + 2 * 174 + 2 + 16);
}

TEST_F(TypeControlTest, ShortContentDisablesTheBarAndIgnoresTheWheel) {
  Open(900, 600);
  Fill({4});
  list.RecalcLayout(1);
  // One row makes the content 50 + 174 + 2 + 16 = 242 high, well inside the view of 600.
  EXPECT_EQ(list.ScrollBar()->enabled, 0);
  EXPECT_EQ(list.ScrollOffset(), 0);
  Wheel(-120);
  Wheel(120);
  EXPECT_EQ(list.ScrollOffset(), 0);
}

TEST_F(TypeControlTest, WheelStepsThirtyAndStopsAtEitherEnd) {
  Open(900, 600);
  Fill({13});  // 4 rows: content 50 + 4 x 174 + 2 + 16 = 764
  list.RecalcLayout(1);
  ASSERT_EQ(list.ContentHeight(), 764);
  EXPECT_EQ(list.ScrollBar()->enabled, 1);
  // The bar's range is the content and its page is the view, so the furthest position is 764 - 600
  // = 164.
  EXPECT_EQ(list.ScrollBar()->max, 764);
  EXPECT_EQ(list.ScrollBar()->page, 600);
  std::vector<int> offsets;
  for (int i = 0; i < 7; ++i) {
    Wheel(-120);
    offsets.push_back(list.ScrollOffset());
  }
  // The sixth turn would reach 180 and is cut to 164; the seventh finds nothing left to scroll.
  EXPECT_EQ(offsets, (std::vector<int>{30, 60, 90, 120, 150, 164, 164})) << "the end meets the view's bottom";
  EXPECT_EQ(list.ScrollBar()->position, 164);
  offsets.clear();
  for (int i = 0; i < 7; ++i) {
    Wheel(120);
    offsets.push_back(list.ScrollOffset());
  }
  // Going back subtracts 30 from 164, not from a multiple of 30, so the last step is cut from 14
  // to 0.
  EXPECT_EQ(offsets, (std::vector<int>{134, 104, 74, 44, 14, 0, 0}));
}

TEST_F(TypeControlTest, RelayoutKeepsOrClampsOrResetsTheOffset) {
  Open(900, 500);
  Fill({13});  // content 764, view 500
  list.RecalcLayout(1);
  // Ten turns ask for 300, more than the 764 - 500 = 264 available, so the list is at its very
  // end.
  for (int i = 0; i < 10; ++i) Wheel(-120);
  ASSERT_EQ(list.ScrollOffset(), 264);
  list.RecalcLayout(0);
  EXPECT_EQ(list.ScrollOffset(), 264) << "kept";
  // One row less: the offset is clamped to content - view.
  list.RemoveAll();
  // The entries go after RemoveAll, so the list never holds the key of a deleted entry.
  entries.clear();
  Fill({9});
  list.RecalcLayout(0);
  // Nine items fill 3 rows: 50 + 3 x 174 + 2 + 16 = 590, which leaves 90 to scroll.
  ASSERT_EQ(list.ContentHeight(), 590);
  EXPECT_EQ(list.ScrollOffset(), 90);
  EXPECT_EQ(list.ScrollBar()->position, 90);
  list.RecalcLayout(1);
  EXPECT_EQ(list.ScrollOffset(), 0) << "reset";
  // Content that fits: no offset, the bar disabled.
  list.RemoveAll();
  entries.clear();
  Fill({4});
  // These turns arrive before the new layout is computed. RecalcLayout(0) keeps an offset where it
  // can, so the 0 below has to come from the content fitting.
  for (int i = 0; i < 3; ++i) Wheel(-120);
  list.RecalcLayout(0);
  EXPECT_EQ(list.ScrollOffset(), 0);
  EXPECT_EQ(list.ScrollBar()->enabled, 0);
}

TEST_F(TypeControlTest, BarPositionScrollsTheList) {
  Open(900, 600);
  Fill({13});
  list.RecalcLayout(1);
  ::SendMessageW(list.m_hWnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 120), 0);
  EXPECT_EQ(list.ScrollOffset(), 120);
  ::SendMessageW(list.m_hWnd, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 10), 0);
  EXPECT_EQ(list.ScrollOffset(), 120) << "the end of a scroll moves nothing";
}

TEST_F(TypeControlTest, ClicksSelectPicturesOnly) {
  Open(900, 600);
  Fill({5, 3});
  list.RecalcLayout(1);
  // Item rows: group 0 at y 66 (x 91, 283, 475, 667) and y 240; group 1 header at 416, items at 482.
  struct Case {
    int x, y;
    int entry;  // -1: nothing
  } cases[] = {
      {91, 66, 0},     {218, 193, 0},  {219, 100, -1},  // the picture's right edge is outside
      {283, 100, 1},   {700, 150, 3},  {100, 250, 4},
      {100, 215, -1},  // a caption under the first row
      {150, 30, -1},   // a header
      {100, 430, -1},  // the second header
      {300, 500, 6},   {880, 100, -1},  // the scroll bar's strip
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Down(kListX + c.x, kListY + c.y);
    Up(kListX + c.x, kListY + c.y);
    const auto clicked = Clicked();
    if (c.entry < 0) {
      EXPECT_TRUE(clicked.empty());
    } else {
      // Clicked empties the record on each pass, so one entry means one notice for this very
      // click.
      ASSERT_EQ(clicked.size(), 1u);
      EXPECT_EQ(clicked[0], Entry(size_t(c.entry)));
      EXPECT_EQ(list.SelectedItem(), list.FindItem(Entry(size_t(c.entry))));
      EXPECT_EQ(list.SelectedItem()->selected, 1);
    }
  }
  // Only one item carries the selected flag; a click on it reports it again.
  int flagged = 0;
  // Five different items have been selected by now, so a flag left behind on an earlier one would
  // raise the sum.
  for (const TypeGroup* g : list.Groups())
    for (const auto& item : g->items) flagged += item->selected;
  EXPECT_EQ(flagged, 1);
  // Entry 6 is still selected from the table above. The sub-type strip differs here: it stays
  // silent when its selected picture is clicked again.
  Down(kListX + 300, kListY + 500);
  Up(kListX + 300, kListY + 500);
  EXPECT_EQ(Clicked(), std::vector<CAtomBase*>{Entry(6)});
}

TEST_F(TypeControlTest, ClicksFollowTheScrollOffset) {
  Open(900, 600);
  Fill({13});
  list.RecalcLayout(1);
  Wheel(-120);
  Wheel(-120);  // offset 60: the first row's top is at 6 on screen
  // Screen y 10 is content y 70, inside the picture that starts at 66; y 5 below is content y 65,
  // one pixel above it.
  Down(kListX + 100, kListY + 10);
  Up(kListX + 100, kListY + 10);
  EXPECT_EQ(Clicked(), std::vector<CAtomBase*>{Entry(0)});
  Down(kListX + 100, kListY + 5);
  Up(kListX + 100, kListY + 5);
  EXPECT_TRUE(Clicked().empty()) << "above the picture now";
}

TEST_F(TypeControlTest, ItemsAreDrawnAtTheirPlacesWithTheirCaptions) {
  Open(900, 600);
  Fill({2});
  list.RecalcLayout(1);
  list.UpdateWindow();
  EXPECT_EQ(backend.PixelAt(list.m_hWnd, 91 + 64, 66 + 64), 0xFF20A040u) << "the picture";
  EXPECT_EQ(backend.PixelAt(list.m_hWnd, 91 + 192 + 5, 66 + 5), 0xFF20A040u);
  EXPECT_EQ(backend.PixelAt(list.m_hWnd, 60, 100), 0xFF3C3C3Cu) << "the page colour between pictures";
  // x 500 is where a third item would be, as its column starts at 475.
  EXPECT_EQ(backend.PixelAt(list.m_hWnd, 500, 100), 0xFF3C3C3Cu) << "no third item";
}

TEST_F(TypeControlTest, PicturesAreScaledToFitOnce) {
  Open(900, 600);
  list.AddGroup(L"", 0, nullptr);
  GdiCanvas wide;
  GdiCanvas::Create(wide, 64, 32, Gdiplus::SmoothingModeNone);
  wide.graphics->Clear(Gdiplus::Color(0xFFFF0000u));
  entries.push_back(std::make_unique<CAtomBase>());
  TypeItem* item = list.AddItem(L"", 0, wide, Entry(0));
  ASSERT_NE(item, nullptr);
  // The 64 x 32 picture is doubled to 128 x 64 and centred in a 128 x 128 canvas, so it covers
  // rows 32 to 95: y 64 is inside and y 20 above.
  EXPECT_EQ(item->picture->bitmap->GetWidth(), 128u);
  Gdiplus::Color c;
  item->picture->bitmap->GetPixel(64, 64, &c);
  EXPECT_EQ(c.GetValue(), 0xFFFF0000u);
  item->picture->bitmap->GetPixel(64, 20, &c);
  EXPECT_EQ(c.GetAlpha(), 0) << "above the 128 x 64 band stays transparent";
  EXPECT_EQ(list.AddItem(L"", 0, wide, Entry(0)), nullptr) << "a key is listed once";
  // The key is new here, so the unknown group is the one reason left to refuse the item.
  EXPECT_EQ(list.AddItem(L"", 7, wide, entries.emplace_back(new CAtomBase).get()), nullptr) << "no such group";
}

}  // namespace
}  // namespace ctltest
