/*
 * Drives the layer tree control on the headless backend and checks its rows, selection, scrolling,
 * drags and editing calls. Load builds a small gauge model, fills the tree from it, pumps the
 * queue and empties the page's record, so the messages a test counts come from its own steps. In a
 * drag, the tree's messages go to the page, which applies them to the model while follow is on.
 * Tests that call MoveItem, DeleteItem, AttachItem or InsertItem directly change the tree alone,
 * and the model keeps its order. Expected positions derive from 42-pixel rows in a 300-pixel view.
 */
#include "controls/layer_tree.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "tests/document/tree_fixture.h"

namespace doctest {
namespace {

using Names = std::vector<std::wstring>;

// Rows stack without gaps, so a row's top is its index among the visible rows times 42: L3 is the
// fifth row and starts at 4 * 42 = 168. A layer's line lies at the bottom of its last visible row,
// which is the layer's own row when it has no members.
TEST_F(TreeTest, NormalLayoutStacksRowsWithLinesUnderEachBlock) {
  Load({2, 0, 1});
  EXPECT_EQ(TreeShape(), L"L1[E1,E2] L2[] L3[E3]");
  struct Expect {
    const wchar_t* name;
    int top;
  };
  for (auto [name, top] : {Expect{L"L1", 0}, {L"E1", 42}, {L"E2", 84}, {L"L2", 126}, {L"L3", 168}, {L"E3", 210}}) {
    EXPECT_EQ(Row(name).top, top) << name;
    EXPECT_EQ(Row(name).bottom, top + 42) << name;
  }
  const auto& g = tree.Groups();
  EXPECT_EQ(g[0]->hasLine, 0);
  EXPECT_EQ(g[0]->members[1]->hasLine, 1);
  // E2 ends at 84 + 42 = 126, which is also the top of L2, so a line between two blocks takes no
  // height of its own.
  EXPECT_EQ(g[0]->members[1]->line.top, 126);
  EXPECT_EQ(g[1]->hasLine, 1);
  EXPECT_EQ(g[1]->line.top, 168);
  EXPECT_EQ(g[2]->members[0]->line.top, 252);
  EXPECT_EQ(tree.Content().bottom, 253 + 40) << "the last line adds a pixel, then the margin";
}

TEST_F(TreeTest, ScrollBarOnlyWhenTheContentIsTallerThanTheView) {
  Load({2});  // 126 + 1 + 40 fits in 300
  EXPECT_FALSE(tree.ScrollBar().IsWindowVisible());
  EXPECT_EQ(Row(L"L1").right, kTreeW) << "rows span the whole client width";
  // The content is 336 + 1 + 40 = 377 pixels high, more than the view. The bar takes 16 pixels of
  // the width, so rows now end at 240 - 16 = 224.
  Load({3, 3});  // 8 rows
  EXPECT_TRUE(tree.ScrollBar().IsWindowVisible());
  EXPECT_EQ(Row(L"L1").right, kTreeW - 16);
  EXPECT_EQ(tree.ScrollBar().max, 8 * 42 + 1 + 40);
  EXPECT_EQ(tree.ScrollBar().page, 300);
}

// SelectByKey returns 1 for a key in the tree and for null, which clears the selection. An unknown
// key gives 0 and leaves both the selection and the page's record as they were.
TEST_F(TreeTest, SelectByKeyNotifiesAndKeyZeroClears) {
  Load({1, 1});
  EXPECT_EQ(Selected(), L"L1") << "a rebuild ends with the first group selected";
  EXPECT_EQ(tree.SelectByKey(Obj(L"E2")), 1);
  EXPECT_EQ(tree.SelectByKey(Obj(L"E2")), 1);
  EXPECT_EQ(Selections(), Names{L"E2"}) << "selecting the selected item again says nothing";
  GGauge::GGroupLayer stranger;
  EXPECT_EQ(tree.SelectByKey(&stranger), 0);
  EXPECT_EQ(Selected(), L"E2");
  EXPECT_EQ(tree.SelectByKey(nullptr), 1);
  EXPECT_EQ(Selected(), L"-");
  EXPECT_EQ(Selections(), (Names{L"E2", L"-"}));

  page.received.clear();
  tree.DeleteAllItems();
  EXPECT_TRUE(page.received.empty()) << "emptying the tree sends nothing";
  // Both calls report null although nothing was selected before them. Only the repeated selection
  // of an item is silent.
  EXPECT_EQ(tree.SelectByKey(nullptr), 1);
  tree.SelectFirst();
  EXPECT_EQ(Selections(), (Names{L"-", L"-"})) << "an empty tree still reports that nothing is selected";
}

TEST_F(TreeTest, PressSelectsAndReportsGlyphTogglesWithoutDrag) {
  Load({2, 1});
  POINT e2 = Mid(L"E2");
  backend.Click(e2.x, e2.y);
  Pump();
  EXPECT_EQ(Selected(), L"E2");
  ASSERT_EQ(page.Of(UM_LAYER_ITEM_PRESSED).size(), 1u);
  EXPECT_EQ(msg::LayerItemPressed::W(page.Of(UM_LAYER_ITEM_PRESSED)[0].wParam), Obj(L"E2"));

  // The glyph of L2 at (40..51, 9..20) in its row.
  const RECT l2 = Row(L"L2");
  page.received.clear();
  // This press is on the glyph, so it selects and toggles L2, and the 46-pixel move before the
  // release yields neither a reorder nor a drop.
  Down(45, l2.top + 14);
  Move(45, l2.top + 60);
  Up(45, l2.top + 60);
  EXPECT_EQ(Selected(), L"L2");
  EXPECT_EQ(TreeShape(), L"L1[E1,E2] L2+[E3]");
  EXPECT_TRUE(page.Of(UM_LAYER_ITEM_REORDERED).empty());
  EXPECT_TRUE(page.Of(UM_LAYER_ITEM_DROPPED).empty());

  // A press below every row clears the selection.
  page.received.clear();
  // With L2 collapsed four rows are visible and end at 168, so y 290 hits none of them.
  backend.Click(100, 290);
  Pump();
  EXPECT_EQ(Selections(), Names{L"-"});
  EXPECT_TRUE(page.Of(UM_LAYER_ITEM_PRESSED).empty());
}

// The first three cases are too short: even 5 pixels do not start a drag. The others are long
// enough but lead nowhere, since L1 and E1 are already first and L3 is the last layer.
TEST_F(TreeTest, SmallMovesAndForbiddenDirectionsMakeNoDrag) {
  Load({1, 1, 1});
  struct Case {
    const wchar_t* item;
    int dy;
  };
  for (auto [item, dy] : {Case{L"L1", 3}, {L"L1", -3}, {L"E2", 5}, {L"L1", -40}, {L"E1", -40}, {L"L3", 80}}) {
    Run(1000);  // no double click
    page.received.clear();
    POINT p = Mid(item);
    Down(p.x, p.y);
    Move(p.x, p.y + dy / 2);
    Move(p.x, p.y + dy);
    EXPECT_FALSE(tree.IsMoving()) << item << " " << dy;
    Up(p.x, p.y + dy);
    EXPECT_TRUE(page.Of(UM_LAYER_ITEM_REORDERED).empty()) << item;
    EXPECT_TRUE(page.Of(UM_LAYER_ITEM_DROPPED).empty()) << item;
  }
  EXPECT_EQ(TreeShape(), L"L1[E1] L2[E2] L3[E3]");
}

// Where a dragged row lands, in the tree and (through 3029 and the command of 3028) in the model.
struct DropCase {
  // Also the source of the test's name, so it must stay unique after CaseName has dropped the
  // punctuation.
  const char* what;
  std::vector<int> layout;
  const wchar_t* item;
  int toY;  // client y of the pointer at the release
  const wchar_t* shape;
};

// GoogleTest finds this overload through the namespace of DropCase and prints the description of a
// failing case instead of the struct's raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.what; }

// "member down past its neighbour" -> "MemberDownPastItsNeighbour".
std::string CaseName(const char* what) {
  // GoogleTest allows only letters, digits and underscores in these names. Any other character is
  // dropped and makes the next letter a capital, so "next layer's front" becomes NextLayerSFront.
  std::string name;
  bool upper = true;
  for (const char* p = what; *p; ++p) {
    // The cast is needed because isalnum and toupper are undefined for the negative values a plain
    // char can hold.
    if (!std::isalnum(static_cast<unsigned char>(*p))) {
      upper = true;
      continue;
    }
    name += upper ? char(std::toupper(static_cast<unsigned char>(*p))) : *p;
    upper = false;
  }
  return name;
}

class TreeDrops : public TreeTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(TreeDrops, LandsInTreeAndModelAndUndoes) {
  const DropCase& c = GetParam();
  Load(c.layout);
  const std::wstring before = TreeShape();
  // Example: E1 released at 110 floats with its top at 89, past the top of E2 at 84, and so lands
  // behind E2.
  Drag(c.item, c.toY);
  EXPECT_EQ(TreeShape(), c.shape) << c.what;
  EXPECT_EQ(Shape(*mgr.currentRoot), c.shape) << c.what;
  EXPECT_EQ(Selected(), c.item);
  // A row that ends where it began makes no command. Undo and Redo then run on empty lists and
  // must leave both shapes alone.
  const bool movedAway = before != c.shape;
  EXPECT_EQ(page.Of(UM_LAYER_ITEM_DROPPED).size(), movedAway ? 1u : 0u);
  EXPECT_EQ(mgr.commandStack.undoList.size(), movedAway ? 1u : 0u);
  mgr.commandStack.Undo();
  EXPECT_EQ(TreeShape(), before) << c.what;
  EXPECT_EQ(Shape(*mgr.currentRoot), before);
  mgr.commandStack.Redo();
  EXPECT_EQ(TreeShape(), c.shape) << c.what;
  EXPECT_EQ(Shape(*mgr.currentRoot), c.shape);
}

// Rows of {2, 1, 0}: L1 0, E1 42, E2 84, L2 126, E3 168, L3 210 (floating top = pointer - 21).
INSTANTIATE_TEST_SUITE_P(
    Table, TreeDrops,
    ::testing::Values(DropCase{"member down past its neighbour", {2, 1, 0}, L"E1", 110, L"L1[E2,E1] L2[E3] L3[]"},
                      DropCase{"member down into the next layer's front", {2, 1, 0}, L"E2", 150, L"L1[E1] L2[E2,E3] L3[]"},
                      DropCase{"member down behind the last member", {2, 1, 0}, L"E1", 195, L"L1[E2] L2[E3,E1] L3[]"},
                      DropCase{"member down into an empty last layer", {2, 1, 0}, L"E3", 240, L"L1[E1,E2] L2[] L3[E3]"},
                      DropCase{"member up in front of a member", {2, 1, 0}, L"E2", 50, L"L1[E2,E1] L2[E3] L3[]"},
                      DropCase{"member up to the end of the layer above", {2, 1, 0}, L"E3", 140, L"L1[E1,E2,E3] L2[] L3[]"},
                      DropCase{"member up past the layers' top", {2, 1, 0}, L"E3", 25, L"L1[E3,E1,E2] L2[] L3[]"},
                      DropCase{"layer down behind a block", {2, 1, 0}, L"L1", 110, L"L2[E3] L1[E1,E2] L3[]"},
                      DropCase{"layer up to the front", {2, 1, 0}, L"L3", 10, L"L3[] L1[E1,E2] L2[E3]"},
                      DropCase{"layer up not far enough stays", {2, 1, 0}, L"L2", 120, L"L1[E1,E2] L2[E3] L3[]"}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return CaseName(info.param.what); });

TEST_F(TreeTest, DropBackWhereItBeganReportsTheWayButMakesNoCommand) {
  Load({2, 1});
  // The middle of E1 is at y 63. At the lowest point, 133, its floating top is 112, past E2 at 84
  // but short of L2 at 126, so the row stays in its layer.
  POINT p = Mid(L"E1");
  Down(p.x, p.y);
  for (int y = p.y; y <= p.y + 70; y += 7) Move(p.x, y);
  // Back up: the row goes in front of its old neighbour once its top is above that one's.
  for (int y = p.y + 70; y >= p.y; y -= 7) Move(p.x, y);
  // At 63 the floating top is 42, only level with E2, which has moved up there. Three more pixels
  // bring it to 39, and the row goes back in front.
  Move(p.x, p.y - 3);
  Up(p.x, p.y - 3);
  EXPECT_GE(page.Of(UM_LAYER_ITEM_REORDERED).size(), 2u);
  EXPECT_TRUE(page.Of(UM_LAYER_ITEM_DROPPED).empty());
  EXPECT_TRUE(mgr.commandStack.undoList.empty());
  EXPECT_EQ(Shape(*mgr.currentRoot), L"L1[E1,E2] L2[E3]");
}

TEST_F(TreeTest, DraggedLayerIsCollapsedWhileMovingAndGetsItsStateBack) {
  Load({2, 1, 0});
  POINT p = Mid(L"L1");
  Down(p.x, p.y);
  Move(p.x, p.y + 20);
  EXPECT_TRUE(tree.IsMoving());
  // The sum accepts the dragged layer at either index, in case it has already changed places with
  // its neighbour.
  EXPECT_EQ(tree.Groups()[0]->collapsed + tree.Groups()[1]->collapsed, 1);
  Up(p.x, p.y + 20);
  EXPECT_EQ(TreeShape(), L"L1[E1,E2] L2[E3] L3[]");
}

TEST_F(TreeTest, LosingTheMouseEndsTheDragAsAReleaseWould) {
  Load({2, 1});
  // The page now only records, so the model stays unchanged and the drop makes no command.
  follow = false;
  POINT p = Mid(L"E1");
  Down(p.x, p.y);
  Move(p.x, p.y + 50);
  ASSERT_TRUE(tree.IsMoving());
  page.SetCapture();
  Pump();
  EXPECT_FALSE(tree.IsMoving());
  EXPECT_EQ(page.Of(UM_LAYER_ITEM_DROPPED).size(), 1u);
  // Mouse input goes to the window holding the capture. Releasing it lets the next move reach the
  // tree, where a drag still alive would show.
  ReleaseCapture();
  page.received.clear();
  Move(p.x, p.y + 100);
  EXPECT_TRUE(page.received.empty()) << "a hover after the loss drags nothing";
}

TEST_F(TreeTest, AutoscrollFollowsThePointerAtTheEdges) {
  Load({4, 4});  // 10 rows: 421 + 40 content, 300 view
  POINT p = Mid(L"E1");
  Down(p.x, p.y);
  Move(p.x, 296);  // bottom zone: 296 - (300 - 5) = 1 -> step 1
  Move(p.x, 299);  // 4 -> step 1
  Run(300);
  EXPECT_EQ(tree.ScrollY(), 10) << "ten ticks of 30 ms";
  Move(p.x, 150);
  const int held = tree.ScrollY();
  Run(300);
  EXPECT_EQ(tree.ScrollY(), held) << "outside the zones the timer stops";
  Move(p.x, 2);  // top zone: 0 - 2 + 5 = 3 -> step 1
  // Twenty ticks are more than the way back to the top, so this also checks that the offset stops
  // at 0.
  Run(600);
  EXPECT_EQ(tree.ScrollY(), 0);
  Up(p.x, 2);
}

TEST_F(TreeTest, KeysMoveTheSelectionAndScroll) {
  Load({3, 0, 3});  // L1 E1 E2 E3 L2 L3 E4 E5 E6: 9 rows, content 419, view 300
  struct Step {
    UINT key;
    const wchar_t* selected;
    int scroll;
  };
  tree.SelectByKey(nullptr);
  // Each step starts from the selection and scroll the one before left. E6 ends at 9 * 42 = 378,
  // so showing it takes 378 - 300 = 78, while End goes on to the limit, 419 - 300 = 119. On the
  // way up E3 at 126 is still in view, but E2 at 84 pulls the scroll to 84. Home, End and the page
  // keys scroll without changing the selection.
  const Step steps[] = {
      {VK_UP, L"-", 0},       {VK_DOWN, L"E6", 78},  // no selection: Down takes the last visible
      {VK_DOWN, L"E6", 78},  {VK_HOME, L"E6", 0},   {VK_END, L"E6", 119}, {VK_PRIOR, L"E6", 0},
      {VK_NEXT, L"E6", 119},  {VK_UP, L"E5", 119},   {VK_UP, L"E4", 119},  {VK_UP, L"L3", 119},
      {VK_UP, L"L2", 119},    {VK_UP, L"E3", 119},   {VK_UP, L"E2", 84},   {VK_UP, L"E1", 42},
      {VK_UP, L"L1", 0},      {VK_UP, L"L1", 0},     {VK_DOWN, L"E1", 0},
  };
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(Selected(), s.selected) << s.key;
    EXPECT_EQ(tree.ScrollY(), s.scroll) << s.key;
  }
  // Up returns to L1 first, because Right collapses and Left expands the selected layer.
  Key(VK_UP);
  Key(VK_RIGHT);
  EXPECT_EQ(TreeShape(), L"L1+[E1,E2,E3] L2[] L3[E4,E5,E6]");
  Key(VK_DOWN);
  EXPECT_EQ(Selected(), L"L2") << "the members of a collapsed layer are skipped";
  Key(VK_UP);
  Key(VK_LEFT);
  EXPECT_EQ(TreeShape(), L"L1[E1,E2,E3] L2[] L3[E4,E5,E6]");
}

// Each notch of 120 scrolls 20 pixels. After the first 60, nine more notches would add 180 but
// stop at the limit of 161, and one notch back gives 141.
TEST_F(TreeTest, WheelScrollsOnlyWithTheScrollBar) {
  Load({2});
  backend.Wheel(-120, 100, 100);
  Pump();
  EXPECT_EQ(tree.ScrollY(), 0);
  Load({4, 4});
  for (int i = 0; i < 3; ++i) backend.Wheel(-120, 100, 100);
  Pump();
  EXPECT_EQ(tree.ScrollY(), 60);
  for (int i = 0; i < 9; ++i) backend.Wheel(-120, 100, 100);
  Pump();
  EXPECT_EQ(tree.ScrollY(), 461 - 300);
  backend.Wheel(120, 100, 100);
  Pump();
  EXPECT_EQ(tree.ScrollY(), 141);
}

// The high word of wParam is taken as the new offset. SB_ENDSCROLL only marks the end of
// scrolling, so its position 5 is ignored.
TEST_F(TreeTest, ScrollBarPositionScrollsTheRows) {
  Load({4, 4});
  ::SendMessageW(tree.m_hWnd, WM_VSCROLL, MAKEWPARAM(0, 77), 0);
  EXPECT_EQ(tree.ScrollY(), 77);
  ::SendMessageW(tree.m_hWnd, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 5), 0);
  EXPECT_EQ(tree.ScrollY(), 77);
}

TEST_F(TreeTest, DeleteItemSelectsANeighbour) {
  Load({1, 2, 0});
  struct Case {
    const wchar_t* gone;
    const wchar_t* selected;
    const wchar_t* shape;
  };
  const Case cases[] = {
      {L"L1", L"L2", L"L2[E2,E3] L3[]"},  // the first group: the next group
      {L"E3", L"E2", L"L2[E2] L3[]"},     // a member: the item before it
      {L"E2", L"L2", L"L2[] L3[]"},
      {L"L3", L"L2", L"L2[]"},
      {L"L2", L"-", L""},
  };
  // The cases build on each other, and Obj still finds deleted items because the model keeps them.
  // The new selection is a neighbour of the deleted item, not of the selected one: deleting E3
  // while L2 is selected selects E2.
  for (const Case& c : cases) {
    tree.DeleteItem(Obj(c.gone));
    EXPECT_EQ(Selected(), c.selected) << c.gone;
    EXPECT_EQ(TreeShape(), c.shape) << c.gone;
  }
  EXPECT_EQ(Selections().back(), L"-");
}

// A member goes to the front of a reference layer or right behind a reference member. A layer goes
// to the front for null, or behind the whole block when the reference is that block's last member.
TEST_F(TreeTest, AttachAndMoveFollowTheirPlacementRules) {
  Load({2, 1});
  GGauge::GDataSystem *l1 = Obj(L"L1"), *l2 = Obj(L"L2"), *e1 = Obj(L"E1"), *e2 = Obj(L"E2"), *e3 = Obj(L"E3");
  tree.MoveItem(e3, l1);
  EXPECT_EQ(TreeShape(), L"L1[E3,E1,E2] L2[]");
  tree.MoveItem(e3, e2);
  EXPECT_EQ(TreeShape(), L"L1[E1,E2,E3] L2[]");
  tree.MoveItem(l2, nullptr);
  EXPECT_EQ(TreeShape(), L"L2[] L1[E1,E2,E3]");
  tree.MoveItem(l2, e3);
  EXPECT_EQ(TreeShape(), L"L1[E1,E2,E3] L2[]");
  // No place: a member at the top, a layer after a member that is not last. It stays put.
  tree.MoveItem(e1, nullptr);
  tree.MoveItem(l2, e1);
  EXPECT_EQ(TreeShape(), L"L1[E1,E2,E3] L2[]");
  auto item = tree.DetachItem(tree.FindItem(e1));
  EXPECT_EQ(TreeShape(), L"L1[E2,E3] L2[]");
  // AttachItem takes ownership and returns null on success. Without a place it hands the item
  // back, so the same item can be tried again below.
  item = tree.AttachItem(std::move(item), nullptr);
  ASSERT_NE(item, nullptr) << "a member has no place at the top";
  EXPECT_EQ(tree.AttachItem(std::move(item), tree.FindItem(l2)), nullptr);
  EXPECT_EQ(TreeShape(), L"L1[E2,E3] L2[E1]");
  (void)l1;
}

TEST_F(TreeTest, InsertItemPlacesNewRowsByReferenceAndMode) {
  struct Case {
    const char* what;
    const wchar_t* reference;
    int layerMode;
    const wchar_t* shape;
    const wchar_t* selected;
  };
  const Case cases[] = {
      {"no reference", nullptr, 0, L"NL1[NE1] NL2[] L1[E1,E2] L2[E3]", L"NL1"},
      {"layer mode on a layer", L"L2", 1, L"L1[E1,E2] NL1[NE1] NL2[] L2[E3]", L"NL1"},
      {"layer mode on a member", L"E2", 1, L"NL1[NE1] NL2[] L1[E1,E2] L2[E3]", L"NL1"},
      {"members on a layer", L"L2", 0, L"L1[E1,E2] L2[NE1,E3]", L"NE1"},
      {"members on a member", L"E2", 0, L"L1[E1,NE1,E2] L2[E3]", L"NE1"},
  };
  // Without a reference, or in layer mode, whole layers go in, before the reference's layer if
  // there is one. Otherwise only their members do, at the front of a reference layer or before a
  // reference member. The first new row is selected.
  for (const Case& c : cases) {
    Load({2, 1});
    // The source must outlive the checks, since Selected reads the name through the item's key.
    auto source = MakeRoot({1, 0}, L"N");
    auto items = design.CollectLayerItems(*source);
    tree.InsertItem(c.reference ? Obj(c.reference) : nullptr, std::move(items), c.layerMode);
    EXPECT_EQ(TreeShape(), c.shape) << c.what;
    EXPECT_EQ(Selected(), c.selected) << c.what;
    tree.DeleteAllItems();  // the items' keys belong to this source
  }
}

}  // namespace
}  // namespace doctest
