/*
 * Drives the setting pages of four kinds of range, straight and round, through their controls and
 * checks the element behind them. The first group of tests builds a table of changes for each
 * page, from a common list plus the page's own fields, and plays it so that each change is made,
 * undone and redone. The second group sets element fields directly, reloads the page with
 * LoadElement so that it sees them, and then edits one control. Those tests check clamping, the
 * fields an edit must leave alone, and how the placement pictures follow the style or the layer's
 * orientation.
 */
#include "page_changes.h"
#include "pages/range_pages.h"

namespace pagetest {
namespace {

using GGauge::GMbRangeCircularAdom;
using GGauge::GMemberRangeLinearAdom;
using GGauge::GMemberRangeLinearRect;
using GGauge::GMemberRangeRound;

// The element type is taken from the page class itself, so a page and its element can't be paired
// wrongly. The accessors dereference what the page returns and so need a page that has that edit
// or part.
template <class Page>
class RangePage : public ElementPageTest<Page, typename Page::Element> {
 public:
  CFloatEdit& Edit(int id) { return *this->page->EditOf(id); }
  CDlgHelper_Border& Border() { return *this->page->BorderPage(); }
  CDlgHelper_Background& Fill() { return *this->page->FillPage(); }
};

using LineScale = RangePage<CDlgSetting_Range_Line>;
using LineBand = RangePage<CDlgSetting_Range_Line_Adom>;
using RoundScale = RangePage<CDlgSetting_Range_Round>;
using RoundBand = RangePage<CDlgSetting_Range_Round_Adom2>;

// Placement, border and fill: every range page has them.
template <class T, class E>
std::vector<PageChange<T, E>> CommonChanges(int placement) {
  // The placement key comes from the caller because the pages start from different elements. It is
  // captured by value, as the lambdas run after this function has returned.
  return {
      {"placement", [placement](T& t) { t.PickOption(t.page->placementPicker, placement); },
       [placement](const E& e) { return e.placement == placement; }},
      {"border colour", [](T& t) { T::PickColor(t.Border().colorButton, 0xFF123456u); },
       [](const E& e) { return e.border.color == 0xFF123456u; }},
      {"border dash", [](T& t) { t.PickOption(t.Border().stylePicker, 1); }, [](const E& e) { return e.border.type == 1; }},
      {"border width", [](T& t) { T::Type(t.Border().widthEdit, L"2.5"); }, [](const E& e) { return e.border.width == 2.5f; }},
      {"fill kind", [](T& t) { t.PickOption(t.Fill().gradientPicker, 11); }, [](const E& e) { return e.fill.type == 11; }},
      {"fill colour", [](T& t) { T::PickColor(t.Fill().color1Button, 0xFF00FF00u); },
       [](const E& e) { return e.fill.color1 == 0xFF00FF00u; }},
  };
}

// A field typed into an edit.
template <class T, class E>
PageChange<T, E> Typed(const char* name, int id, const wchar_t* text, double (*field)(const E&), double expected) {
  // The captures are copies, since the change is played later. The text is kept as a pointer, so
  // it has to be a string that lasts, such as a literal.
  return {name, [id, text](T& t) { T::Type(t.Edit(id), text); },
          [field, expected](const E& e) { return field(e) == expected; }};
}

TEST_F(LineScale, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using E = GMemberRangeLinearRect;
  auto changes = CommonChanges<LineScale, E>(0);
  changes.push_back(Typed<LineScale, E>("width", 248, L"14", [](const E& e) { return e.startWidth; }, 14));
  changes.push_back(Typed<LineScale, E>("offset", 250, L"-6.5", [](const E& e) { return e.offset; }, -6.5));
  PlayEachChange(*this, changes);
}

TEST_F(LineBand, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using E = GMemberRangeLinearAdom;
  auto changes = CommonChanges<LineBand, E>(2);
  changes.push_back({"style", [](LineBand& t) { t.PickOption(t.page->stylePicker, 3); }, [](const E& e) { return e.style == 3; }});
  // The ids are the other way round from the plain line scale: here 248 is the offset and 250 the
  // width.
  changes.push_back(Typed<LineBand, E>("offset", 248, L"5", [](const E& e) { return e.offset; }, 5));
  changes.push_back(Typed<LineBand, E>("width", 250, L"12.5", [](const E& e) { return e.startWidth; }, 12.5));
  changes.push_back(Typed<LineBand, E>("start", 1008, L"10", [](const E& e) { return e.startPercent; }, 10));
  changes.push_back(Typed<LineBand, E>("span", 1009, L"-30", [](const E& e) { return e.spanPercent; }, -30));
  PlayEachChange(*this, changes);
}

TEST_F(RoundScale, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using E = GMemberRangeRound;
  auto changes = CommonChanges<RoundScale, E>(2);
  changes.push_back(Typed<RoundScale, E>("radius", 250, L"42", [](const E& e) { return e.radius; }, 42));
  // Written out instead of using Typed, which reads one field: this single edit has to set both
  // the start and the end width.
  changes.push_back({"width", [](RoundScale& t) { Type(t.Edit(248), L"12"); },
                     [](const E& e) { return e.startWidth == 12 && e.endWidth == 12; }});
  PlayEachChange(*this, changes);
}

TEST_F(RoundBand, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using E = GMbRangeCircularAdom;
  auto changes = CommonChanges<RoundBand, E>(1);
  changes.push_back(Typed<RoundBand, E>("radius", 250, L"42", [](const E& e) { return e.radius; }, 42));
  changes.push_back(Typed<RoundBand, E>("width", 248, L"3", [](const E& e) { return e.startWidth; }, 3));
  // The round band has an edit for each end, 248 for the start width and 249 for the end width, so
  // the two are checked apart.
  changes.push_back(Typed<RoundBand, E>("width2", 249, L"21", [](const E& e) { return e.endWidth; }, 21));
  changes.push_back(Typed<RoundBand, E>("start", 1008, L"55", [](const E& e) { return e.startPercent; }, 55));
  changes.push_back(Typed<RoundBand, E>("span", 1009, L"45", [](const E& e) { return e.spanPercent; }, 45));
  PlayEachChange(*this, changes);
}

// --- Rules of the Parts -----------------------------------------------------------------------

TEST_F(RoundScale, OneWidthMakesARingOfDifferentEndsUniform) {
  // A ring with ends of 4 and 20 shows the start width in its one edit. Typing 12 sets both ends,
  // and a single undo has to bring back the 20, which the edit never showed.
  element->startWidth = 4;
  element->endWidth = 20;
  page->LoadElement(element);
  EXPECT_EQ(Edit(248).value, 4);
  Type(Edit(248), L"12");
  EXPECT_EQ(element->startWidth, 12);
  EXPECT_EQ(element->endWidth, 12);
  Undo();
  EXPECT_EQ(element->endWidth, 20);
}

TEST_F(LineBand, APickedStyleRedrawsThePlacementsInItAndKeepsThePlacement) {
  element->placement = 2;
  // The placement was written straight into the element, so the page has to load it again before
  // its picker knows of it.
  page->LoadElement(element);
  const auto* before = dynamic_cast<const CFuncLinearRangePlacement*>(page->placementPicker.Provider());
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->style, 0);

  PickOption(page->stylePicker, 3);
  ASSERT_EQ(Commands(), 1u);
  EXPECT_EQ(element->style, 3);
  EXPECT_EQ(element->placement, 2);
  // The provider is asked for again after the pick, because the page may have replaced it; the
  // earlier pointer is not used from here on.
  const auto* after = dynamic_cast<const CFuncLinearRangePlacement*>(page->placementPicker.Provider());
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->style, 3);
  EXPECT_EQ(page->placementPicker.currentKey, 2);

}

TEST_F(LineBand, PercentsAreHeldToTheirRangesWhateverTheRangeMode) {
  // Start is capped at 500 and span at -100 on the low side. Typing 600 as the start gives 500 and
  // leaves the span at 20; typing -150 as the span gives -100 and leaves the start at 80.
  const struct {
    int mode;
    int id;
    const wchar_t* typed;
    double start, span;
  } cases[] = {
      {1, 1009, L"-150", 80, -100}, {1, 1008, L"600", 500, 20}, {2, 1008, L"25", 25, 20}, {3, 1009, L"40", 80, 40},
  };
  for (const auto& c : cases) {
    // Each row starts again from 80 and 20, so a clamp in one row can't carry over into the next.
    element->rangeMode = c.mode;
    element->startPercent = 80;
    element->spanPercent = 20;
    page->LoadElement(element);
    Type(Edit(c.id), c.typed);
    EXPECT_EQ(element->rangeMode, c.mode) << c.typed;
    EXPECT_EQ(element->startPercent, c.start) << c.typed;
    EXPECT_EQ(element->spanPercent, c.span) << c.typed;
  }
}

TEST_F(RoundBand, ABandOfOwnAnglesKeepsItsModeAndItsOtherFields) {
  // These values are set before the load and differ from what is typed later. The edit of the span
  // alone must then commit without resetting them, though the span itself is still clamped from
  // -150 to -100.
  element->rangeMode = 2;
  element->arcStart = 33;
  element->valueLength = 7;
  element->fill.pictureType = 101;
  page->LoadElement(element);
  Type(Edit(1009), L"-150");
  EXPECT_EQ(element->rangeMode, 2);
  EXPECT_EQ(element->spanPercent, -100);
  EXPECT_EQ(element->arcStart, 33);
  EXPECT_EQ(element->valueLength, 7);
  EXPECT_EQ(element->fill.pictureType, 101);
}

TEST_F(LineScale, AnUprightScaleGetsTallPlacementPictures) {
  // Orientations 2 and 3 are the upright ones. Their picture is the flat one turned, 60 x 120 for
  // 120 x 60, and in both cases the cell is 20 wider and 10 higher than the picture.
  const struct {
    int orientation;
    int vertical, cellW, cellH, picW, picH;
  } cases[] = {{0, 0, 140, 70, 120, 60}, {1, 0, 140, 70, 120, 60}, {2, 1, 80, 130, 60, 120}, {3, 1, 80, 130, 60, 120}};
  for (const auto& c : cases) {
    // Orientation belongs to the layer and not to the range, so the element is loaded again for
    // the page to choose its pictures anew.
    layer->orientation = c.orientation;
    page->LoadElement(element);
    const auto* placements = dynamic_cast<const CFuncRangeLinePlacement*>(page->placementPicker.Provider());
    ASSERT_NE(placements, nullptr);
    EXPECT_EQ(placements->vertical, c.vertical);
    EXPECT_EQ(placements->cellWidth, c.cellW) << c.orientation;
    EXPECT_EQ(placements->cellHeight, c.cellH) << c.orientation;
    EXPECT_EQ(placements->pictureWidth, c.picW) << c.orientation;
    EXPECT_EQ(placements->pictureHeight, c.picH) << c.orientation;
    // The fill part must be told of the same direction as the placement pictures.
    EXPECT_EQ(Fill().orientationMode, c.vertical) << c.orientation;
  }
}

}  // namespace
}  // namespace pagetest
