/*
 * Tests the three tick mark pages, from single controls to their border and fill sub-pages. A
 * shared table of changes is extended with each page's own controls and played through
 * PlayEachChange, while typed tests run the minor tick checks on both the line and the round page.
 * The remaining tests load prepared elements, then type, click or pick, and compare the element,
 * the command count and what the page shows. Values written straight to the element or layer reach
 * the page only through LoadElement.
 */
#include <optional>

#include "page_changes.h"
#include "pages/tick_mark_pages.h"
#include "platform/gdiplus/graphics.h"

namespace pagetest {
namespace {

using GGauge::GMbAdvTickMarks;
using GGauge::GMemberScalesLine;
using GGauge::GMemberScalesRound;

// Gives the tests short access to the numbered edits and the two sub-pages. The accessors
// dereference unchecked, so they suit only ids and sub-pages that the page really has.
template <class Page>
class TickPage : public ElementPageTest<Page, typename Page::Element> {
 public:
  CFloatEdit& Edit(int id) { return *this->page->EditOf(id); }
  CDlgHelper_Border& Border() { return *this->page->BorderPage(); }
  CDlgHelper_Background& Fill() { return *this->page->FillPage(); }
};

using LineTicks = TickPage<CDlgSetting_Scales_Line>;
using RoundTicks = TickPage<CDlgSetting_Scales_Round>;
using AdvancedTicks = TickPage<CDlgSetting_Scales_Round_Adv>;

// The controls every tick-mark page has.
template <class T, class E>
std::vector<PageChange<T, E>> CommonChanges() {
  // The predicates use only fields that all three element types share, which is why one template
  // can serve every page. The sub-page entries change border and fill controls but are checked in
  // the page's own element.
  return {
      {"style", [](T& t) { t.PickOption(t.page->stylePicker, 6); }, [](const E& e) { return e.style == 6; }},
      {"placement", [](T& t) { t.PickOption(t.page->placementPicker, 2); }, [](const E& e) { return e.placement == 2; }},
      {"width", [](T& t) { T::Type(t.Edit(246), L"12.5"); }, [](const E& e) { return e.width == 12.5; }},
      {"length", [](T& t) { T::Type(t.Edit(248), L"30"); }, [](const E& e) { return e.length == 30; }},
      {"show first", [](T& t) { T::Click(*t.page, 1005); }, [](const E& e) { return e.showFirst == 0; }},
      {"show last", [](T& t) { T::Click(*t.page, 1010); }, [](const E& e) { return e.showLast == 0; }},
      {"border colour", [](T& t) { T::PickColor(t.Border().colorButton, 0xFF123456u); },
       [](const E& e) { return e.border.color == 0xFF123456u; }},
      {"border dash", [](T& t) { t.PickOption(t.Border().stylePicker, 3); }, [](const E& e) { return e.border.type == 3; }},
      {"border width", [](T& t) { T::Type(t.Border().widthEdit, L"1.5"); }, [](const E& e) { return e.border.width == 1.5f; }},
      {"fill kind", [](T& t) { t.PickOption(t.Fill().gradientPicker, 7); }, [](const E& e) { return e.fill.type == 7; }},
      {"fill colour", [](T& t) { T::PickColor(t.Fill().color2Button, 0x800000FFu); },
       [](const E& e) { return e.fill.color2 == 0x800000FFu; }},
  };
}

TEST_F(LineTicks, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  auto changes = CommonChanges<LineTicks, GMemberScalesLine>();
  // The offset may be negative, down to -500, unlike the width, which stops at 0.
  changes.push_back({"offset", [](LineTicks& t) { Type(t.Edit(250), L"-7.5"); },
                     [](const GMemberScalesLine& e) { return e.offset == -7.5; }});
  changes.push_back({"minor ticks", [](LineTicks& t) { Click(*t.page, 251); },
                     [](const GMemberScalesLine& e) { return e.ticks.minorTicks == 1; }});
  PlayEachChange(*this, changes);
}

TEST_F(RoundTicks, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  auto changes = CommonChanges<RoundTicks, GMemberScalesRound>();
  changes.push_back({"radius", [](RoundTicks& t) { Type(t.Edit(250), L"40"); },
                     [](const GMemberScalesRound& e) { return e.radius == 40; }});
  changes.push_back({"minor ticks", [](RoundTicks& t) { Click(*t.page, 251); },
                     [](const GMemberScalesRound& e) { return e.ticks.minorTicks == 1; }});
  PlayEachChange(*this, changes);
}

TEST_F(AdvancedTicks, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using E = GMbAdvTickMarks;
  auto changes = CommonChanges<AdvancedTicks, E>();
  // Radius, count, custom angle, start and span are this page's own additions. The span takes a
  // negative value, so an arc can run either way.
  changes.push_back({"radius", [](AdvancedTicks& t) { Type(t.Edit(250), L"40"); }, [](const E& e) { return e.radius == 40; }});
  changes.push_back({"count", [](AdvancedTicks& t) { Type(t.Edit(1020), L"12"); }, [](const E& e) { return e.divisions == 12; }});
  changes.push_back({"custom angle", [](AdvancedTicks& t) { Click(*t.page, 1017); },
                     [](const E& e) { return e.useCustomAngle == 1; }});
  changes.push_back({"start", [](AdvancedTicks& t) { Type(t.Edit(263), L"45"); }, [](const E& e) { return e.arcStart == 45; }});
  changes.push_back({"span", [](AdvancedTicks& t) { Type(t.Edit(264), L"-90"); }, [](const E& e) { return e.arcSweep == -90; }});
  PlayEachChange(*this, changes);
}

// --- Minor ticks ------------------------------------------------------------------------------

template <class Page>
class MinorTicks : public TickPage<Page> {};
using MinorTickPages = ::testing::Types<CDlgSetting_Scales_Line, CDlgSetting_Scales_Round>;
// Each TYPED_TEST below runs once for the line page and once for the round page. The advanced page
// is not in the list, since it has a tick count of its own instead.
TYPED_TEST_SUITE(MinorTicks, MinorTickPages);

TYPED_TEST(MinorTicks, TheirCountShowsInsteadOfTheFirstAndLastTickAndTurningThemOffKeepsIt) {
  auto& page = *this->page;
  // The minor count's label and edit share their place with the four controls for the first and
  // last tick, so exactly one of the two groups may be visible at any time.
  auto expectMinorShown = [&](bool on, const char* when) {
    EXPECT_EQ(Shown(page, 282), on) << when;
    EXPECT_TRUE(EditShownAs(page.EditOf(253), on)) << when;
    for (const int id : {1005, 1010, 1011, 1012}) EXPECT_EQ(Shown(page, id), !on) << when << " " << id;
  };
  this->element->ticks.minorCount = 4;
  page.LoadElement(this->element);
  // Taken after minorCount was set to 4, so the bytes that undo must bring back already contain
  // that count.
  const std::vector<uint8_t> start = Bytes(*this->element);
  expectMinorShown(false, "loaded off");

  this->Click(page, 251);
  EXPECT_EQ(this->Commands(), 1u);
  EXPECT_EQ(this->element->ticks.minorTicks, 1);
  EXPECT_EQ(this->element->ticks.minorCount, 4);
  // The count loaded while the ticks were off must appear in the edit as soon as they are turned
  // on.
  EXPECT_EQ(page.EditOf(253)->value, 4);
  expectMinorShown(true, "clicked on");

  this->Type(*page.EditOf(253), L"7");
  EXPECT_EQ(this->element->ticks.minorCount, 7);

  this->Click(page, 251);
  // Three commands so far: ticks on, count 7, ticks off. Showing and hiding controls adds none.
  EXPECT_EQ(this->Commands(), 3u);
  EXPECT_EQ(this->element->ticks.minorTicks, 0);
  EXPECT_EQ(this->element->ticks.minorCount, 7) << "turning them off keeps the count";
  expectMinorShown(false, "clicked off");

  // While they are off, the count edit writes nothing.
  this->Type(*page.EditOf(253), L"9");
  EXPECT_EQ(this->element->ticks.minorCount, 7);

  this->element->ticks.minorTicks = 1;
  page.LoadElement(this->element);
  expectMinorShown(true, "loaded on");
  // The direct writes to minorTicks made no command, so the flag is put back by hand to the value
  // the last command left before the undoing starts.
  this->element->ticks.minorTicks = 0;

  // Comparing all bytes, not just the two tick fields, shows that undo leaves no trace anywhere in
  // the element.
  for (int i = 0; i < 4; ++i) this->Undo();
  EXPECT_EQ(Bytes(*this->element), start);
}

// A count typed far beyond what a scale can show is held to the edit's range, and the marks
// still draw at once.
TYPED_TEST(MinorTicks, AHugeTypedCountIsHeldAndTheScaleStillDraws) {
  auto& page = *this->page;
  // The minor ticks must be on first, because the count edit writes nothing while they are off.
  this->Click(page, 251);
  const struct {
    const wchar_t* typed;
    int32_t count;
  } cases[] = {{L"99999999999", 100}, {L"0", 1}, {L"2.9", 2}, {L"-4", 1}, {L"100", 100}};
  // 99999999999 does not fit in an int32_t, whose largest value is 2147483647, so it must be held
  // to 100 before it is converted. 2.9 is cut to 2, and -4 is raised to the lower limit of 1.
  for (const auto& c : cases) {
    this->Type(*page.EditOf(253), c.typed);
    EXPECT_EQ(this->element->ticks.minorCount, c.count) << c.typed;
  }
  // The last case above left the minor count at 100, so the drawing meets the largest count
  // together with 100 divisions. Keep that case last if the table changes.
  this->layer->divisions = 100;
  Gdiplus::Bitmap bitmap(400, 400);
  Gdiplus::Graphics g(&bitmap);
  // Nothing is compared afterwards; the check is that Draw comes back.
  this->element->Draw(g);
}

// --- Clamps and rounding ------------------------------------------------------------------------

TEST_F(LineTicks, TypedValuesAreHeldToTheirRanges) {
  Click(*page, 251);
  const struct {
    int id;
    const wchar_t* typed;
    double (*field)(const GMemberScalesLine&);
    double written;
  } cases[] = {
      {246, L"600", [](const GMemberScalesLine& e) { return e.width; }, 500},
      {246, L"-1", [](const GMemberScalesLine& e) { return e.width; }, 0},
      {248, L"501", [](const GMemberScalesLine& e) { return e.length; }, 500},
      {250, L"-700", [](const GMemberScalesLine& e) { return e.offset; }, -500},
  };
  // Each value outside the range lands on the nearer limit: 600 becomes 500, and -700 becomes
  // -500.
  for (const auto& c : cases) {
    Type(Edit(c.id), c.typed);
    EXPECT_DOUBLE_EQ(c.field(*element), c.written) << c.id << " " << c.typed;
  }
}

TEST_F(RoundTicks, TheRadiusIsHeldToItsRangeAndALoadedValueIsWrittenBackRounded) {
  Type(Edit(250), L"1200");
  EXPECT_EQ(element->radius, 1000);

  element->width = 3.14159;
  element->length = 900;
  page->LoadElement(element);
  // A change of one control writes all of them. The width 3.14159 comes back with one decimal as
  // 3.1, and the length 900 comes back as 500, the upper limit of its edit.
  Click(*page, 1005);  // another control
  EXPECT_DOUBLE_EQ(element->width, 3.1);
  EXPECT_EQ(element->length, 500);
  EXPECT_EQ(element->showFirst, 0);
}

TEST_F(AdvancedTicks, CountsAreTruncatedAndAnglesHeldToOneTurn) {
  const struct {
    int id;
    const wchar_t* typed;
    double (*field)(const GMbAdvTickMarks&);
    double written;
  } cases[] = {
      {1020, L"0", [](const GMbAdvTickMarks& e) { return double(e.divisions); }, 1},
      {1020, L"250", [](const GMbAdvTickMarks& e) { return double(e.divisions); }, 100},
      {1020, L"7.8", [](const GMbAdvTickMarks& e) { return double(e.divisions); }, 7},
      {263, L"400", [](const GMbAdvTickMarks& e) { return e.arcStart; }, 360},
      {264, L"-500", [](const GMbAdvTickMarks& e) { return e.arcSweep; }, -360},
      {250, L"1200", [](const GMbAdvTickMarks& e) { return e.radius; }, 1000},
  };
  // Angles are held at the limit and not wrapped, so 400 becomes 360 rather than 40. Counts are
  // cut to whole numbers, 7.8 to 7, and kept from 1 to 100.
  for (const auto& c : cases) {
    Type(Edit(c.id), c.typed);
    EXPECT_DOUBLE_EQ(c.field(*element), c.written) << c.id << " " << c.typed;
  }
}

TEST_F(AdvancedTicks, ClearingTheCustomAngleHidesStartAndSpanButKeepsThem) {
  element->useCustomAngle = 1;
  element->arcStart = 30;
  element->arcSweep = 200;
  page->LoadElement(element);
  // Checks two captions and two edits together, since they must appear and vanish as one group.
  auto expectArcShown = [&](bool on) {
    EXPECT_EQ(Shown(*page, 1018), on);
    EXPECT_EQ(Shown(*page, 1019), on);
    EXPECT_TRUE(EditShownAs(page->EditOf(263), on));
    EXPECT_TRUE(EditShownAs(page->EditOf(264), on));
  };
  expectArcShown(true);
  Click(*page, 1017);
  EXPECT_EQ(Commands(), 1u);
  EXPECT_EQ(element->useCustomAngle, 0);
  // Hiding the controls must not clear what they hold, so that turning the custom angle on again
  // finds the old arc.
  EXPECT_EQ(element->arcStart, 30);
  EXPECT_EQ(element->arcSweep, 200);
  expectArcShown(false);
  Click(*page, 1017);
  expectArcShown(true);
  EXPECT_EQ(element->useCustomAngle, 1);
}

// --- Style grids and pictures ---------------------------------------------------------------

TEST_F(LineTicks, AnUprightScaleGetsTallStylePicturesAndATurnedFill) {
  const struct {
    int orientation;
    int columns, cellW, cellH, picW, picH;
    int fillMode;
  } cases[] = {{0, 4, 140, 60, 120, 50, 0}, {1, 4, 140, 60, 120, 50, 0}, {2, 5, 70, 130, 50, 120, 1}, {3, 5, 70, 130, 50, 120, 1}};
  // One column of the table, fillMode, serves three checks, as both providers' vertical flags and
  // the fill sub-page's orientation mode are 1 exactly for orientations 2 and 3. In either layout
  // the cell is 20 wider and 10 taller than the picture, as in 140 by 60 against 120 by 50.
  for (const auto& c : cases) {
    layer->orientation = c.orientation;
    page->LoadElement(element);
    const auto* styles = dynamic_cast<const CFuncLineScalesStyle*>(page->stylePicker.Provider());
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(styles->vertical, c.fillMode) << c.orientation;
    EXPECT_EQ(styles->columns, c.columns) << c.orientation;
    EXPECT_EQ(styles->cellWidth, c.cellW) << c.orientation;
    EXPECT_EQ(styles->cellHeight, c.cellH) << c.orientation;
    EXPECT_EQ(styles->pictureWidth, c.picW) << c.orientation;
    EXPECT_EQ(styles->pictureHeight, c.picH) << c.orientation;
    const auto* placements = dynamic_cast<const CFuncLineScalesPlacement*>(page->placementPicker.Provider());
    ASSERT_NE(placements, nullptr);
    EXPECT_EQ(placements->vertical, c.fillMode);
    EXPECT_EQ(Fill().orientationMode, c.fillMode) << c.orientation;
  }
  // Four loads have passed, and none of them may count as an edit.
  EXPECT_EQ(Commands(), 0u);
}

TEST_F(RoundTicks, APictureStyleCancelledCommitsNothingAndAChosenOneIsOneCommand) {
  // The answer must be queued before the pick, which opens the file dialog and uses it up. nullopt
  // stands for a cancelled dialog.
  backend.QueueFileDialogAnswer(std::nullopt);
  PickOption(page->stylePicker, -10);
  // After the cancel the picker must fall back to the element's style and not stay on the key just
  // picked.
  EXPECT_EQ(page->stylePicker.currentKey, element->style);
  EXPECT_EQ(Commands(), 0u);

  PictureFile picture("ticks");
  backend.QueueFileDialogAnswer(picture.Path());
  PickOption(page->stylePicker, -10);
  // The style and the fill's picture fields change together, so a single undo step covers them
  // all.
  ASSERT_EQ(Commands(), 1u);
  EXPECT_EQ(element->style, -10);
  EXPECT_EQ(element->fill.usePicture, 1);
  EXPECT_EQ(element->fill.pictureType, 100);
  EXPECT_EQ(Fill().imageMode, 1);
  EXPECT_EQ(Border().enabled, 0);
}

}  // namespace
}  // namespace pagetest
