/*
 * Checks the settings pages of the thermometer and labware needles, which share one fixture
 * template because their controls match apart from the picker and the fields behind some edits.
 * The template finds sub-pages by window position, builds the common table of changes and tests
 * the numeric edits. A test completes the table's last row for its own element before playing it.
 * The remaining tests cover the geometry picture and the order of the offered options.
 */
#include "page_changes.h"
#include "pages/column_pointer_pages.h"

namespace pagetest {
namespace {

using GGauge::GMbNeedleLabware;
using GGauge::GMbNeedleThermometer;

// The page type and its element type vary together. Members of the base are reached through this->
// since the base depends on the template parameters and plain names would not be looked up in it.
template <class Page, class E>
class ColumnPage : public ElementPageTest<Page, E> {
 public:
  using T = ColumnPage;
  // The two fills are the rows' first and second fill sub-pages, found by their places.
  CDlgHelper_Background& FillAt(int placeholder) {
    for (HWND c = ::GetWindow(this->page->m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
      auto* fill = dynamic_cast<CDlgHelper_Background*>(CWnd::FromHandlePermanent(c));
      RECT r{};
      ::GetWindowRect(c, &r);
      POINT at{r.left, r.top};
      ::ScreenToClient(this->page->m_hWnd, &at);
      // Only the top edge is compared, so a sub-page counts as found when it sits in the
      // placeholder's row, wherever it starts horizontally.
      if (fill && at.y == ControlRect(*this->page, placeholder).top) return *fill;
    }
    // Records the failure without leaving the function, which an ASSERT could not do here because
    // a reference must be returned. The caller then goes on with another fill sub-page.
    ADD_FAILURE() << "no fill sub-page over " << placeholder;
    return *this->page->FillPage();
  }
  CDlgHelper_Background& Fill() { return FillAt(256); }
  CDlgHelper_Background& Background() { return FillAt(255); }
  CDlgHelper_Border& Border() { return *this->page->BorderPage(); }
  CFloatEdit& Edit(int id) { return *this->page->EditOf(id); }
  // Takes the first picker among the page's direct children. Pickers inside the sub-pages, such as
  // the border's dash picker, are not visited because the walk stays on one level. With none found
  // there is no reference to return, so the program stops.
  CBtnSelectOne& Picker() {
    for (HWND c = ::GetWindow(this->page->m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
      if (auto* picker = dynamic_cast<CBtnSelectOne*>(CWnd::FromHandlePermanent(c))) return *picker;
    std::abort();
  }

  // The controls besides the five edits, once each.
  static std::vector<PageChange<T, E>> Changes(int pickedKey) {
    std::vector<PageChange<T, E>> changes = {
        {"border colour", [](T& t) { T::PickColor(t.Border().colorButton, 0xFF123456u); },
         [](const E& e) { return e.border.color == 0xFF123456u; }},
        {"border dash", [](T& t) { t.PickOption(t.Border().stylePicker, 3); }, [](const E& e) { return e.border.type == 3; }},
        {"border width", [](T& t) { T::Type(t.Border().widthEdit, L"2"); }, [](const E& e) { return e.border.width == 2.0f; }},
        {"fill first colour", [](T& t) { T::PickColor(t.Fill().color1Button, 0xFF00FF00u); },
         [](const E& e) { return e.fill.color1 == 0xFF00FF00u; }},
        {"fill second colour", [](T& t) { T::PickColor(t.Fill().color2Button, 0xFF0000FFu); },
         [](const E& e) { return e.fill.color2 == 0xFF0000FFu; }},
        {"fill kind", [](T& t) { t.PickOption(t.Fill().gradientPicker, 6); }, [](const E& e) { return e.fill.type == 6; }},
        {"background first colour", [](T& t) { T::PickColor(t.Background().color1Button, 0xFFAA0000u); },
         [](const E& e) { return e.background.color1 == 0xFFAA0000u; }},
        {"background second colour", [](T& t) { T::PickColor(t.Background().color2Button, 0xFF00AA00u); },
         [](const E& e) { return e.background.color2 == 0xFF00AA00u; }},
        {"background kind", [](T& t) { t.PickOption(t.Background().gradientPicker, 11); },
         [](const E& e) { return e.background.type == 11; }},
    };
    // The check is left empty because the picker writes a different field in each element. The
    // caller must set it through back() before playing, as calling an empty std::function throws;
    // this row therefore has to stay last. The key is captured by value since the lambda outlives
    // this call.
    changes.push_back({"picker", [pickedKey](T& t) { t.PickOption(t.Picker(), pickedKey); }, nullptr});
    return changes;
  }

  struct Field {
    int id;
    // A pointer to member, so one loop can read the right field of either element type.
    double E::*field;
    double sliderLo, sliderHi;
  };
  // Each edit writes its field, clamps at 500 when typed, and has its slider's range.
  void EditsWriteTheirFields(const std::vector<Field>& map) {
    for (const Field& f : map) {
      // Drops the commands of the previous field, so that the count after typing 20 is exactly 1.
      g_pDataMgr->commandStack.Clear();
      const std::vector<uint8_t> before = Bytes(*this->element);
      this->Type(Edit(f.id), L"20");
      ASSERT_EQ(this->Commands(), 1u) << f.id;
      EXPECT_EQ(this->element->*f.field, 20.0) << f.id;
      this->Undo();
      EXPECT_EQ(Bytes(*this->element), before) << f.id;
      // The undo must reach the edit as well as the element; a stale 20 left in the edit could be
      // written back by the next change.
      EXPECT_EQ(Edit(f.id).value, this->element->*f.field) << "undo reloads the page: " << f.id;
      this->Redo();
      EXPECT_EQ(this->element->*f.field, 20.0) << f.id;
      // Typing has wider limits than the slider: 600 becomes 500 and -600 becomes -500, even where
      // the slider stops at 30.
      this->Type(Edit(f.id), L"600");
      EXPECT_EQ(this->element->*f.field, 500.0) << f.id;
      this->Type(Edit(f.id), L"-600");
      EXPECT_EQ(this->element->*f.field, -500.0) << f.id;
      ASSERT_NE(Edit(f.id).PopButton(), nullptr) << f.id;
      EXPECT_EQ(Edit(f.id).PopButton()->sliderLength, 110) << f.id;
      EXPECT_EQ(Edit(f.id).PopButton()->minimum, f.sliderLo) << f.id;
      EXPECT_EQ(Edit(f.id).PopButton()->maximum, f.sliderHi) << f.id;
    }
  }

};

using ThermometerPage = ColumnPage<CDlgSetting_Needle_Line_Thermometer, GMbNeedleThermometer>;
using LabwarePage = ColumnPage<CDlgSetting_Needle_Line_Labware, GMbNeedleLabware>;

TEST_F(ThermometerPage, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  auto changes = Changes(0);
  // Placement 0 has to differ from the one the element starts with, or the pick would change no
  // bytes. The same holds for shape 27 in the labware test.
  changes.back().reached = [](const GMbNeedleThermometer& e) { return e.placement == 0; };
  PlayEachAsOneCommand(*this, *element, changes);
}

TEST_F(LabwarePage, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  auto changes = Changes(27);
  changes.back().reached = [](const GMbNeedleLabware& e) { return e.shapeStyle == 27; };
  PlayEachAsOneCommand(*this, *element, changes);
}

TEST_F(ThermometerPage, EachEditWritesItsFieldWithItsSlider) {
  EditsWriteTheirFields({{230, &GMbNeedleThermometer::offset, -55, 55},
                         {231, &GMbNeedleThermometer::w1, 0, 50},
                         {238, &GMbNeedleThermometer::w2, 0, 50},
                         {233, &GMbNeedleThermometer::h1, 0, 30},
                         {237, &GMbNeedleThermometer::h2, 0, 30}});
}

// "W2", "H1" and "H2" show the vessel's second, third and fourth numbers.
TEST_F(LabwarePage, EachEditWritesItsFieldWithItsSlider) {
  // The edits do not follow the thermometer's order: 238 writes h1 and 237 writes w2 here, where
  // the thermometer has w2 and h2. Copying one map to the other page would check the wrong fields.
  EditsWriteTheirFields({{230, &GMbNeedleLabware::offset, -55, 55},
                         {231, &GMbNeedleLabware::w1, 0, 100},
                         {238, &GMbNeedleLabware::h1, 0, 100},
                         {233, &GMbNeedleLabware::h2, 0, 50},
                         {237, &GMbNeedleLabware::w2, 0, 50}});
}

TEST_F(LabwarePage, APickedShapeCarriesEveryControlAndItsUndoShowsTheOldShape) {
  element->shapeStyle = 4;
  page->LoadElement(element);
  // First command. The pick after it is the second, and the single undo below takes back the pick
  // alone, so w1 stays 33 while the shape returns to 4.
  Type(Edit(231), L"33");
  PickOption(Picker(), 19);
  ASSERT_EQ(Commands(), 2u);
  EXPECT_EQ(element->shapeStyle, 19);
  EXPECT_EQ(element->w1, 33.0) << "the shape's command carries the other controls";
  Undo();
  EXPECT_EQ(element->shapeStyle, 4);
  EXPECT_EQ(element->w1, 33.0);
  EXPECT_EQ(Picker().currentKey, 4);
}

TEST_F(ThermometerPage, TheGeometryPictureIsDrawnCentredOverItsPlaceholder) {
  const RECT place = ControlRect(*page, 239);
  ASSERT_NE(page->geometry.m_hWnd, nullptr);
  RECT r{};
  page->geometry.GetClientRect(&r);
  // A client rectangle starts at 0, 0, so its right edge is the width and can be compared with the
  // placeholder's.
  EXPECT_EQ(r.right, place.right - place.left);
  auto* picture = page->geometry.picture.bitmap.get();
  ASSERT_NE(picture, nullptr);
  // White around, ink in the middle.
  EXPECT_EQ(picture->GetPixelArgb(0, 0), 0xFFFFFFFFu);
  // Counts the pixels that are not pure white, softened edges included. The limit of 500 shows
  // that something of real size was drawn without fixing its exact shape.
  int ink = 0;
  for (UINT y = 0; y < picture->GetHeight(); ++y)
    for (UINT x = 0; x < picture->GetWidth(); ++x) ink += picture->GetPixelArgb(int(x), int(y)) != 0xFFFFFFFFu;
  EXPECT_GT(ink, 500);
}

TEST(ColumnOptions, ThermometerPlacementsAndTheTwentyEightVessels) {
  win::HeadlessBackend backend;
  CFuncLinearThermometerPlacement placements;
  EXPECT_EQ(OfferedKeys(placements), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(placements.cellWidth, 116);
  EXPECT_EQ(placements.pictureHeight, 75);

  CFuncLabwareStyle vessels;
  // The keys 0 to 27, once each, with 17, 18, 19 and 27 moved up behind 1. At six columns those
  // fill the first row, and the 28 vessels take four full rows and four places of a fifth.
  const std::vector<int> expected{0, 1, 17, 18, 19, 27, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                  14, 15, 16, 20, 21, 22, 23, 24, 25, 26};
  EXPECT_EQ(OfferedKeys(vessels), expected);
  EXPECT_EQ(vessels.columns, 6);
  // Whatever key is asked, all of them come (the picker shows its own).
  OptionPictures pictures;
  std::vector<int> keys;
  vessels.BuildPictures(pictures, keys, 60, 60, 19);
  EXPECT_EQ(keys, expected);
  // Index 4 is a place in the list, not a key; the fifth key of the expected order is 19.
  EXPECT_GT(CountPixels(*pictures[4], IsBlue), 20) << "the vessel shows blue";
}

}  // namespace
}  // namespace pagetest
