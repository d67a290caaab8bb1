/*
 * Tests the two setting pages for linear pointers, the bar line and the marker line, through one
 * shared fixture template. Simulated user input goes into a page's controls, and the tests then
 * read the element, the fixture's command count and the state of the sub-pages. The tables of
 * changes run through PlayEachAsOneCommand, which also undoes and redoes each one. A last test
 * needs no page: it builds the option pictures straight from their providers, for both directions.
 */
#include <optional>

#include "page_changes.h"
#include "pages/linear_pointer_pages.h"

namespace pagetest {
namespace {

using GGauge::GMemberNeedleBarLine;
using GGauge::GMemberNeedleMarkerLine;

// Fixture for a page class and the element type it edits. Both test aliases share its accessors,
// change table and checks, so a control put in here must exist on both pages; what the marker page
// has beyond that is tested in its own TEST_F bodies.
template <class Page, class E>
class LinearPage : public ElementPageTest<Page, E> {
 public:
  // The base class depends on the template parameters, so its members are found only through
  // this->. The accessors dereference what the page returns and therefore need a page whose
  // sub-pages and edits exist.
  CDlgHelper_Border& Border() { return *this->page->BorderPage(); }
  CDlgHelper_Background& Fill() { return *this->page->FillPage(); }
  CDlgHelper_Shadow& Shadow() { return *this->page->ShadowPage(); }
  CFloatEdit& Edit(int id) { return *this->page->EditOf(id); }
  CBtnSelectOne& Placement() { return this->page->placementPicker; }

  // The controls both pages have, once each.
  template <class T>
  static std::vector<PageChange<T, E>> SharedChanges() {
    // Each row pairs an input with a test of the stored field. A value must differ from what the
    // element already holds, because the player expects the element's bytes to change. The
    // numbers, such as -7.5 and 22, are exact in binary, so comparing with == is sound.
    return {
        {"placement", [](T& t) { t.PickOption(t.Placement(), 2); }, [](const E& e) { return e.placement == 2; }},
        {"width", [](T& t) { T::Type(t.Edit(261), L"22"); }, [](const E& e) { return e.width == 22.0; }},
        {"offset", [](T& t) { T::Type(t.Edit(284), L"-7.5"); }, [](const E& e) { return e.offset == -7.5; }},
        {"border colour", [](T& t) { T::PickColor(t.Border().colorButton, 0xFF123456u); },
         [](const E& e) { return e.border.color == 0xFF123456u; }},
        {"border dash", [](T& t) { t.PickOption(t.Border().stylePicker, 1); }, [](const E& e) { return e.border.type == 1; }},
        {"border width", [](T& t) { T::Type(t.Border().widthEdit, L"3"); }, [](const E& e) { return e.border.width == 3.0f; }},
        {"fill first colour", [](T& t) { T::PickColor(t.Fill().color1Button, 0xFF00FF00u); },
         [](const E& e) { return e.fill.color1 == 0xFF00FF00u; }},
        {"fill second colour", [](T& t) { T::PickColor(t.Fill().color2Button, 0x800000FFu); },
         [](const E& e) { return e.fill.color2 == 0x800000FFu; }},
        {"fill kind", [](T& t) { t.PickOption(t.Fill().gradientPicker, 4); }, [](const E& e) { return e.fill.type == 4; }},
        {"shadow on", [](T& t) { T::Click(t.Shadow(), 251); }, [](const E& e) { return e.shadow.enabled != 0; }},
        {"shadow colour", [](T& t) { T::PickColor(t.Shadow().offsets.colorButton, 0x40FF0000u); },
         [](const E& e) { return e.shadow.color == 0x40FF0000u; }},
        {"shadow x", [](T& t) { T::Type(t.Shadow().offsets.xEdit, L"2"); }, [](const E& e) { return e.shadow.dx == 2.0f; }},
        {"shadow y", [](T& t) { T::Type(t.Shadow().offsets.yEdit, L"-1.5"); }, [](const E& e) { return e.shadow.dy == -1.5f; }},
    };
  }

  // Offset 600 is stored as 500, width -3 as 0.
  void EditsClamp() {
    // Overshooting on both sides shows both ends of the offset range: 600 gives 500 and -900 gives
    // -500. Width is tried below zero only.
    Type(Edit(284), L"600");
    EXPECT_EQ(this->element->offset, 500.0);
    Type(Edit(284), L"-900");
    EXPECT_EQ(this->element->offset, -500.0);
    Type(Edit(261), L"-3");
    EXPECT_EQ(this->element->width, 0.0);
  }

  // The layer's orientation decides the option pictures and the fill's quarter-turned gradients.
  template <class Provider>
  void OptionsFollowTheLayer(CBtnSelectOne& picker) {
    // Orientations 0 and 1 count as horizontal, 2 and 3 as vertical.
    const struct {
      int orientation;
      bool vertical;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
      this->layer->orientation = c.orientation;
      // The orientation is written straight into the layer, so the page is loaded again to take it
      // up. The provider is fetched after that, inside the loop, rather than kept from an earlier
      // pass.
      this->page->LoadElement(this->element);
      auto* provider = dynamic_cast<Provider*>(picker.Provider());
      // A failed assertion leaves this helper only; the calling test carries on with its next
      // statement.
      ASSERT_NE(provider, nullptr);
      EXPECT_EQ(provider->vertical, c.vertical) << c.orientation;
      EXPECT_EQ(Fill().orientationMode, c.vertical ? 1 : 0) << c.orientation;
    }
    // Neither changing the layer directly nor loading the element may count as a user's edit.
    EXPECT_EQ(this->Commands(), 0u);
  }

  // Forwards to the base class, whose static Type would not be found by its bare name inside this
  // template. With it, EditsClamp and the test bodies can call Type without a qualifier.
  static void Type(CFloatEdit& edit, const wchar_t* text) { ElementPageTest<Page, E>::Type(edit, text); }
};

using BarPage = LinearPage<CDlgSetting_Needle_Line_Bar, GMemberNeedleBarLine>;
using LinearMarkerPage = LinearPage<CDlgSetting_Needle_Line_Marker, GMemberNeedleMarkerLine>;

TEST_F(BarPage, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  // The player deduces its template arguments from the change list alone, so the test object
  // converts to its BarPage base without a cast.
  PlayEachAsOneCommand(*this, *element, SharedChanges<BarPage>());
}

TEST_F(LinearMarkerPage, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  auto changes = SharedChanges<LinearMarkerPage>();
  // Style and length exist on the marker page only, so they are added to the shared rows here.
  changes.push_back({"style", [](LinearMarkerPage& t) { t.PickOption(t.page->stylePicker, 6); },
                     [](const GMemberNeedleMarkerLine& e) { return e.style == 6; }});
  changes.push_back({"length", [](LinearMarkerPage& t) { Type(t.Edit(262), L"44"); },
                     [](const GMemberNeedleMarkerLine& e) { return e.length == 44.0; }});
  PlayEachAsOneCommand(*this, *element, changes);
}

TEST_F(BarPage, EditsClampToTheirRanges) { EditsClamp(); }
TEST_F(LinearMarkerPage, EditsClampToTheirRanges) {
  EditsClamp();
  // One past the limit is enough to show the upper end: 501 is stored as 500.
  Type(Edit(262), L"501");
  EXPECT_EQ(element->length, 500.0);
}

TEST_F(BarPage, APlacementPictureRunsTheWayTheLayerDoes) { OptionsFollowTheLayer<CFuncLinearBarPlacement>(Placement()); }
TEST_F(LinearMarkerPage, StyleAndPlacementPicturesRunTheWayTheLayerDoes) {
  OptionsFollowTheLayer<CFuncLinearMarker>(page->stylePicker);
  OptionsFollowTheLayer<CFuncLinearMarkerPlacement>(Placement());
}

TEST_F(BarPage, WithoutAStylePickerBorderAndFillStayEnabled) {
  // Set directly in the element, not through a control. The bar page has to keep its fill out of
  // image mode even when the loaded element carries this flag.
  element->fill.usePicture = 1;
  page->LoadElement(element);
  EXPECT_EQ(Border().enabled, 1);
  EXPECT_EQ(Fill().imageMode, 0);
  EXPECT_TRUE(Shadow().IsWindowEnabled());
}

TEST_F(LinearMarkerPage, ALoadedPictureTurnsTheFillToItsPlacementAndBorderAndShadowOff) {
  // An empty answer stands for a cancelled file dialog. It has to be queued before the pick, since
  // the pick itself asks for the file.
  backend.QueueFileDialogAnswer(std::nullopt);
  PickOption(page->stylePicker, GGauge::kStyleUserPicture);
  EXPECT_EQ(Commands(), 0u) << "a cancelled choice commits nothing";
  // The picker must fall back to the element's style, or it would show a choice that was never
  // stored.
  EXPECT_EQ(page->stylePicker.currentKey, element->style);

  PictureFile picture("linear_marker");
  backend.QueueFileDialogAnswer(picture.Path());
  PickOption(page->stylePicker, GGauge::kStyleUserPicture);
  // The cancelled try added nothing, so the count is one and not two.
  ASSERT_EQ(Commands(), 1u);
  EXPECT_EQ(element->style, GGauge::kStyleUserPicture);
  EXPECT_EQ(element->fill.pictureType, 100);
  EXPECT_EQ(Fill().imageMode, 1);
  EXPECT_EQ(Fill().chooseEnabled, 1);
  // The placement picker shows the same key, 100, that the element's pictureType received.
  EXPECT_EQ(Fill().placementPicker.currentKey, 100);
  EXPECT_EQ(Border().enabled, 0);
  EXPECT_FALSE(Shadow().IsWindowEnabled());
}

TEST(LinearPointerOptions, PlacementsShowTheScaleLineAcrossOrUp) {
  win::HeadlessBackend backend;
  for (const bool vertical : {false, true}) {
    CFuncLinearBarPlacement bars(vertical);
    CFuncLinearMarkerPlacement marks(vertical);
    CFuncLinearMarker styles(vertical);
    EXPECT_EQ(OfferedKeys(bars), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(OfferedKeys(marks), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(OfferedKeys(styles).size(), 15u);
    EXPECT_EQ(styles.columns, 5);
    for (CSelectOnePicture* p : {static_cast<CSelectOnePicture*>(&bars), static_cast<CSelectOnePicture*>(&marks)}) {
      OptionPictures pictures;
      std::vector<int> keys;
      // Key 0 asks for a single option. The assertion on the keys stops the test before
      // pictures[0] is read if the list came back different.
      p->BuildPictures(pictures, keys, 60, 60, 0);
      ASSERT_EQ(keys, std::vector<int>{0});
      auto* bitmap = static_cast<Gdiplus::Bitmap*>(pictures[0]->image);
      // Near the line's start, off the element: grey on the line's side only.
      const uint32_t onLine = vertical ? bitmap->GetPixelArgb(30, 7) : bitmap->GetPixelArgb(7, 30);
      // The sample lies 7 pixels from the start of the line and halfway across it: (7, 30) when
      // horizontal, (30, 7) when vertical. Any colour but opaque white passes.
      EXPECT_NE(onLine, 0xFFFFFFFFu) << vertical;
      EXPECT_GT(CountPixels(*pictures[0], IsBlue), 0) << vertical;
    }
  }
}

}  // namespace
}  // namespace pagetest
