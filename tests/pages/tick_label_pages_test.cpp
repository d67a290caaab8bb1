/*
 * Tests the three tick label pages by working their controls and reading the element behind them.
 * Tables of changes pair an action on a page with a predicate on the element, and PlayEachChange
 * runs each table for its page. Other tests write to the element directly, call LoadElement so
 * that the page shows it, then use a control and check what was written back. They cover the
 * combined picker keys, the ranges, the hidden values and the picture sizes.
 */
#include "page_changes.h"
#include "controls/text_edit.h"
#include "pages/tick_label_pages.h"

namespace pagetest {
namespace {

using GGauge::GMbAdvTickLabels;
using GGauge::GMemberScalesTextLine;
using GGauge::GMemberScalesTextRound;

// Adds short access to a page's controls for the tests. The base class depends on Page, so its
// members are found only through this->.
template <class Page>
class LabelPage : public ElementPageTest<Page, typename Page::Element> {
 public:
  // The pointer is dereferenced unchecked, so the id must belong to a CFloatEdit of the page. On
  // the advanced page 246 is a text edit and is fetched in another way.
  CFloatEdit& Edit(int id) { return *this->page->EditOf(id); }
  CDlgHelper_Font& Font() { return *this->page->FontPage(); }
  // The page's one picker (the font sub-page's controls are not the page's children).
  CBtnSelectOne& Picker() {
    // Walks the direct children only. A child without a permanent CWnd gives null, and
    // dynamic_cast passes null through, so such windows are skipped.
    for (HWND c = ::GetWindow(this->page->m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
      if (auto* picker = dynamic_cast<CBtnSelectOne*>(CWnd::FromHandlePermanent(c))) return *picker;
    }
    // ADD_FAILURE records the failure without returning, and the function must still return a
    // reference, so a static picker stands in.
    ADD_FAILURE() << "no picker";
    static CBtnSelectOne none;
    return none;
  }
};

using LineLabels = LabelPage<CDlgSetting_ScalesText_Line>;
using RoundLabels = LabelPage<CDlgSetting_ScalesText_Round>;
using AdvancedLabels = LabelPage<CDlgSetting_ScalesText_Round_Adv>;

// T is the test fixture and E the element it edits. Each entry holds a name, the action on the
// page and a predicate that is true once the action has reached the element.
template <class T, class E>
std::vector<PageChange<T, E>> FontAndFlagChanges(bool flagsShown) {
  std::vector<PageChange<T, E>> changes{
      {"bold", [](T& t) { T::Click(t.Font(), 251); }, [](const E& e) { return e.font.bold == 1; }},
      {"font colour", [](T& t) { T::PickColor(t.Font().colorButton, 0xFFFF0000u); },
       [](const E& e) { return e.font.color == 0xFFFF0000u; }},
      {"font size", [](T& t) { T::Type(t.Font().sizeEdit, L"14"); }, [](const E& e) { return e.font.size == 14; }},
  };
  if (flagsShown) {
    // A click flips the flag and the expected result is 0, so these entries need an element that
    // starts with both flags on. Bold is the other way round and starts off.
    changes.push_back({"show first", [](T& t) { T::Click(*t.page, 1005); }, [](const E& e) { return e.showFirst == 0; }});
    changes.push_back({"show last", [](T& t) { T::Click(*t.page, 1010); }, [](const E& e) { return e.showLast == 0; }});
  }
  return changes;
}

TEST_F(LineLabels, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using E = GMemberScalesTextLine;
  auto changes = FontAndFlagChanges<LineLabels, E>(true);
  changes.push_back({"placement", [](LineLabels& t) { t.PickOption(t.Picker(), 2); }, [](const E& e) { return e.placement == 2; }});
  changes.push_back({"decimals", [](LineLabels& t) { Type(t.Edit(246), L"2"); }, [](const E& e) { return e.decimals == 2; }});
  changes.push_back({"offset", [](LineLabels& t) { Type(t.Edit(250), L"-4.5"); }, [](const E& e) { return e.offset == -4.5; }});
  PlayEachChange(*this, changes);
}

TEST_F(RoundLabels, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using E = GMemberScalesTextRound;
  auto changes = FontAndFlagChanges<RoundLabels, E>(true);
  // One pick sets two fields: key 6 is 1 * 4 + 2, so text style 1 and placement 2.
  changes.push_back({"placement and text style", [](RoundLabels& t) { t.PickOption(t.Picker(), 6); },
                     [](const E& e) { return e.placement == 2 && e.textStyle == 1; }});
  changes.push_back({"decimals", [](RoundLabels& t) { Type(t.Edit(246), L"3"); }, [](const E& e) { return e.decimals == 3; }});
  changes.push_back({"radius", [](RoundLabels& t) { Type(t.Edit(250), L"47.5"); }, [](const E& e) { return e.radius == 47.5; }});
  PlayEachChange(*this, changes);
}

TEST_F(AdvancedLabels, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using E = GMbAdvTickLabels;
  // The first and last flags are hidden on this page, so their two entries are left out.
  auto changes = FontAndFlagChanges<AdvancedLabels, E>(false);
  // Key 9 is 2 * 4 + 1, giving style 2 and placement 1.
  changes.push_back({"placement and style", [](AdvancedLabels& t) { t.PickOption(t.Picker(), 9); },
                     [](const E& e) { return e.placement == 1 && e.style == 2; }});
  changes.push_back({"labels",
                     [](AdvancedLabels& t) {
                       // The labels are free text, so the control is looked up by its id and cast
                       // to CTextEdit. A failed assertion below leaves only this lambda.
                       auto* edit = dynamic_cast<CTextEdit*>(CWnd::FromHandlePermanent(::GetDlgItem(t.page->m_hWnd, 246)));
                       ASSERT_NE(edit, nullptr);
                       edit->SetWindowText(L"Lo,Mid,Hi");
                       edit->Commit();
                     },
                     [](const E& e) { return e.labels == L"Lo,Mid,Hi"; }});
  changes.push_back({"radius", [](AdvancedLabels& t) { Type(t.Edit(250), L"30"); }, [](const E& e) { return e.radius == 30; }});
  changes.push_back({"custom angle", [](AdvancedLabels& t) { Click(*t.page, 1017); },
                     [](const E& e) { return e.useCustomAngle == 1; }});
  changes.push_back({"start", [](AdvancedLabels& t) { Type(t.Edit(263), L"-45"); }, [](const E& e) { return e.arcStart == -45; }});
  changes.push_back({"span", [](AdvancedLabels& t) { Type(t.Edit(264), L"180"); }, [](const E& e) { return e.arcSweep == 180; }});
  PlayEachChange(*this, changes);
}

// --- The composite keys -------------------------------------------------------------------------

TEST_F(RoundLabels, PlacementAndTextStyleMakeOneKeyBothWays) {
  // The key is textStyle * 4 + placement. For placement 3 and text style 2 that is 2 * 4 + 3 = 11.
  const struct {
    int placement, textStyle, key;
  } cases[] = {{0, 0, 0}, {3, 0, 3}, {0, 1, 4}, {2, 1, 6}, {1, 2, 9}, {3, 2, 11}};
  for (const auto& c : cases) {
    element->placement = c.placement;
    element->textStyle = c.textStyle;
    page->LoadElement(element);
    EXPECT_EQ(Picker().currentKey, c.key) << c.placement << "," << c.textStyle;
  }
  // Now the other way, from key to fields. Both fields go back to 0 first, so a value left by the
  // case before cannot make a check pass.
  for (const auto& c : cases) {
    element->placement = 0;
    element->textStyle = 0;
    page->LoadElement(element);
    // After the reset the picker already stands at key 0, so picking it would show no change.
    if (c.key == 0) continue;
    PickOption(Picker(), c.key);
    EXPECT_EQ(element->placement, c.placement) << c.key;
    EXPECT_EQ(element->textStyle, c.textStyle) << c.key;
  }
}

TEST_F(AdvancedLabels, PlacementAndStyleMakeOneKeyBothWays) {
  element->placement = 3;
  element->style = 2;
  page->LoadElement(element);
  // Style 2 and placement 3 give 2 * 4 + 3 = 11; key 6 below splits into style 1 and placement 2.
  EXPECT_EQ(Picker().currentKey, 11);
  PickOption(Picker(), 6);
  EXPECT_EQ(element->placement, 2);
  EXPECT_EQ(element->style, 1);
}

// --- What the pages keep ----------------------------------------------------------------------

TEST_F(LineLabels, TheHiddenDivisionsAreWrittenBackAsLoaded) {
  EXPECT_FALSE(Shown(*page, 252));
  EXPECT_TRUE(EditShownAs(page->EditOf(253), false));
  // The page shows no control for the divisions, yet a change of the offset must not lose them.
  // The value 37 has to survive the load and the write that follows.
  element->divisions = 37;
  page->LoadElement(element);
  Type(Edit(250), L"3");
  EXPECT_EQ(element->divisions, 37);
  EXPECT_EQ(element->offset, 3);
}

TEST_F(RoundLabels, DecimalsAreHeldToTenAndTheRadiusToItsRangeAndALoadedRadiusIsWrittenBackRounded) {
  element->radius = 47.2345;
  page->LoadElement(element);
  // Any change writes the whole page back, so clicking an unrelated check box also stores the
  // radius as its edit holds it: 47.2345 becomes 47.2.
  Click(*page, 1010);
  EXPECT_DOUBLE_EQ(element->radius, 47.2);
  const struct {
    int id;
    const wchar_t* typed;
    double (*field)(const GMemberScalesTextRound&);
    double written;
  } cases[] = {
      {246, L"12", [](const GMemberScalesTextRound& e) { return double(e.decimals); }, 10},
      {246, L"-2", [](const GMemberScalesTextRound& e) { return double(e.decimals); }, 0},
      {246, L"4.9", [](const GMemberScalesTextRound& e) { return double(e.decimals); }, 4},
      {250, L"1200", [](const GMemberScalesTextRound& e) { return e.radius; }, 1000},
  };
  // Decimals are cut, not rounded, so 4.9 gives 4, and they are held to 0 through 10. The field
  // functions return double so that integer and floating fields can share one table.
  for (const auto& c : cases) {
    Type(Edit(c.id), c.typed);
    EXPECT_DOUBLE_EQ(c.field(*element), c.written) << c.id << " " << c.typed;
  }
}

TEST_F(AdvancedLabels, TheHiddenFlagsAndTheArcAreKeptAndAnEmptyListIsStoredEmpty) {
  element->showFirst = 0;
  element->showLast = 1;
  element->useCustomAngle = 1;
  element->arcStart = 15;
  element->arcSweep = 120;
  page->LoadElement(element);
  EXPECT_FALSE(Shown(*page, 1005));
  EXPECT_FALSE(Shown(*page, 1010));
  EXPECT_TRUE(EditShownAs(page->EditOf(263), true));

  // The custom angle was loaded on, so this click turns it off. The start and span edits go away,
  // but their values 15 and 120 stay in the element.
  Click(*page, 1017);
  EXPECT_EQ(element->useCustomAngle, 0);
  EXPECT_EQ(element->arcStart, 15);
  EXPECT_EQ(element->arcSweep, 120);
  EXPECT_TRUE(EditShownAs(page->EditOf(263), false));
  EXPECT_TRUE(EditShownAs(page->EditOf(264), false));
  EXPECT_FALSE(Shown(*page, 1018));
  EXPECT_EQ(element->showFirst, 0);
  EXPECT_EQ(element->showLast, 1);

  auto* edit = dynamic_cast<CTextEdit*>(CWnd::FromHandlePermanent(::GetDlgItem(page->m_hWnd, 246)));
  ASSERT_NE(edit, nullptr);
  edit->SetWindowText(L"");
  edit->Commit();
  EXPECT_EQ(element->labels, L"");
  // One command comes from the click and one from the committed list; loading the element adds
  // none.
  EXPECT_EQ(Commands(), 2u);
}

TEST_F(LineLabels, AnUprightScaleGetsTallPlacementPictures) {
  const struct {
    int orientation;
    int vertical, cellW, cellH;
  } cases[] = {{0, 0, 140, 70}, {1, 0, 140, 70}, {2, 1, 80, 130}, {3, 1, 80, 130}};
  for (const auto& c : cases) {
    // The orientation belongs to the layer, not to the element, so the page takes it up only when
    // the element is loaded again.
    layer->orientation = c.orientation;
    page->LoadElement(element);
    // The provider is fetched in every round, after the load, so that the sizes belong to the
    // current orientation. Orientations 2 and 3 are the upright ones.
    const auto* placements = dynamic_cast<const CFuncLineScalesTextPlacement*>(Picker().Provider());
    ASSERT_NE(placements, nullptr);
    EXPECT_EQ(placements->vertical, c.vertical);
    EXPECT_EQ(placements->cellWidth, c.cellW) << c.orientation;
    EXPECT_EQ(placements->cellHeight, c.cellH) << c.orientation;
  }
}

}  // namespace
}  // namespace pagetest
