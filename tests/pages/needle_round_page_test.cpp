/*
 * Tests the round pointer page, one page class that serves both needles and markers. The fixture
 * makes its page from the registry row of a type id, so the same controls can be checked for
 * either element, down to the type of command they commit. Other tests cover clamping, the
 * interactive box, the switch between picture and drawn styles, and what changes when a marker is
 * shown after a needle. The last one checks the two style providers without a page.
 */
#include <optional>

#include "model/type_ids.h"
#include "page_changes.h"
#include "pages/command_normal.h"
#include "pages/needle_round_page.h"
#include "pages/page_table.h"

namespace pagetest {
namespace {

using GGauge::GMemberMarkerRound;
using GGauge::GMemberNeedleRound;

// The page as the registry makes it for the type id.
template <class Page>
std::unique_ptr<Page> RegistryPage(int typeId) {
  // Finds the first row with the type id and makes its page. The result is null when no row has
  // the id or when the row makes a page of another class.
  for (const SettingPageRow& row : SettingPageRows()) {
    if (row.typeId != typeId) continue;
    std::unique_ptr<CDlgSettingBase> made = row.make();
    auto* page = dynamic_cast<Page*>(made.get());
    // On this path the page is still owned by made, which deletes it on return.
    if (!page) return nullptr;
    // Ownership moves only after the cast has succeeded. Without the release, two unique_ptrs
    // would delete the same page.
    made.release();
    return std::unique_ptr<Page>(page);
  }
  return nullptr;
}

// Fixture for one element type and its registry id. The two must belong together: E is the element
// being edited, while TypeId picks the row that makes the page.
template <class E, int TypeId>
class RoundPointerPage : public ElementPageTest<CDlgSetting_Needle_Round, E> {
 public:
  using Base = ElementPageTest<CDlgSetting_Needle_Round, E>;
  // The registry's own row, so that a marker's page commits as a marker.
  std::unique_ptr<CDlgSetting_Needle_Round> MakePage() override {
    // Creating the page class directly would bypass the row, and it is the row that ties a page to
    // its element type.
    return RegistryPage<CDlgSetting_Needle_Round>(TypeId);
  }
  CDlgHelper_Border& Border() { return *this->page->BorderPage(); }
  CDlgHelper_Background& Fill() { return *this->page->FillPage(); }
  CDlgHelper_Shadow& Shadow() { return *this->page->ShadowPage(); }
  CDlgHelper_Mask& Mask() { return *this->page->MaskPage(); }
  CFloatEdit& Edit(int id) { return *this->page->EditOf(id); }

  // Every control once; the fill's first button holds the second colour (colours shown swapped).
  void PlayEveryControl() {
    using T = RoundPointerPage;
    using C = PageChange<T, E>;
    // Rows build on each other, because the player ends each one with a redo and the element keeps
    // the change. Every row must therefore alter what the earlier ones left behind. The
    // interactive row expects mode 1, which a click gives only when the mode was 5 before.
    const std::vector<C> changes = {
        {"style", [](T& t) { t.PickOption(t.page->stylePicker, 3); }, [](const E& e) { return e.style == 3; }},
        {"width", [](T& t) { T::Type(t.Edit(261), L"7.5"); }, [](const E& e) { return e.width == 7.5; }},
        {"length", [](T& t) { T::Type(t.Edit(262), L"333"); }, [](const E& e) { return e.length == 333.0; }},
        {"radius", [](T& t) { T::Type(t.Edit(230), L"-12"); }, [](const E& e) { return e.radius == -12.0; }},
        {"interactive", [](T& t) { T::Click(*t.page, 1004); }, [](const E& e) { return e.mode == 1; }},
        {"border colour", [](T& t) { T::PickColor(t.Border().colorButton, 0xFF123456u); },
         [](const E& e) { return e.border.color == 0xFF123456u; }},
        {"border dash", [](T& t) { t.PickOption(t.Border().stylePicker, 2); }, [](const E& e) { return e.border.type == 2; }},
        {"border width", [](T& t) { T::Type(t.Border().widthEdit, L"2.5"); },
         [](const E& e) { return e.border.width == 2.5f; }},
        {"fill first button", [](T& t) { T::PickColor(t.Fill().color1Button, 0xFF00FF00u); },
         [](const E& e) { return e.fill.color2 == 0xFF00FF00u; }},
        {"fill second button", [](T& t) { T::PickColor(t.Fill().color2Button, 0x800000FFu); },
         [](const E& e) { return e.fill.color1 == 0x800000FFu; }},
        {"fill kind", [](T& t) { t.PickOption(t.Fill().gradientPicker, 11); }, [](const E& e) { return e.fill.type == 11; }},
        {"shadow on", [](T& t) { T::Click(t.Shadow(), 251); }, [](const E& e) { return e.shadow.enabled != 0; }},
        {"shadow colour", [](T& t) { T::PickColor(t.Shadow().offsets.colorButton, 0x40FF0000u); },
         [](const E& e) { return e.shadow.color == 0x40FF0000u; }},
        {"shadow x", [](T& t) { T::Type(t.Shadow().offsets.xEdit, L"-3"); }, [](const E& e) { return e.shadow.dx == -3.0f; }},
        {"shadow y", [](T& t) { T::Type(t.Shadow().offsets.yEdit, L"4"); }, [](const E& e) { return e.shadow.dy == 4.0f; }},
        {"mask on", [](T& t) { T::Click(t.Mask(), 251); }, [](const E& e) { return e.mask.enabled != 0; }},
    };
    // The fixture derives from a template, so element needs this-> here. Test and element types
    // are taken from the change list.
    PlayEachAsOneCommand(*this, *this->element, changes);
  }
};

using NeedlePage = RoundPointerPage<GMemberNeedleRound, GGauge::kTypeGMemberNeedleRound>;
using RoundMarkerPage = RoundPointerPage<GMemberMarkerRound, GGauge::kTypeGMemberMarkerRound>;

TEST_F(NeedlePage, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) { PlayEveryControl(); }

TEST_F(RoundMarkerPage, EveryControlMakesOneMarkerCommandThatUndoesAndRedoesExactly) {
  PlayEveryControl();
  // One more edit puts a fresh command on top of the undo list. The value 9 differs from the 7.5
  // that the table left in the width.
  Type(Edit(261), L"9");
  // Calling back() on an empty list is undefined, so this has to be an assertion that ends the
  // test.
  ASSERT_FALSE(g_pDataMgr->commandStack.undoList.empty());
  // The dynamic_cast looks at the real type of the command; a command made for plain needles would
  // give null.
  EXPECT_NE(dynamic_cast<CCommandNormal<GMemberMarkerRound>*>(g_pDataMgr->commandStack.undoList.back().get()), nullptr)
      << "the marker's instance commits a marker command";
}

TEST_F(NeedlePage, AMarkerAfterANeedleSwapsTheOptionsAndTheLengthSlider) {
  // The fixture's own page handles needles; this adds a second page of the same class for markers,
  // so that Show has one for each element type.
  CDlgSetting_Needle_Round* markerPage = RegisterRowPage<CDlgSetting_Needle_Round>(GGauge::kTypeGMemberMarkerRound);
  ASSERT_NE(markerPage, nullptr);
  // Each case names the pointer to show, the page that must appear for it, the number of style
  // options and the top of the length slider. The marker comes first, so the second case also
  // covers the way back to a needle.
  const struct {
    GMemberNeedleRound* pointer;
    CDlgSetting_Needle_Round* shown;
    std::size_t options;
    double sliderHi;
  } cases[] = {{new GMemberMarkerRound, markerPage, 15, 25}, {new GMemberNeedleRound, page, 10, 100}};
  for (const auto& c : cases) {
    // The table holds raw pointers from new. From here the loop pass owns its pointer and deletes
    // it at the end.
    std::unique_ptr<GMemberNeedleRound> pointer(c.pointer);
    pointer->SetParent(layer);
    Show(pointer.get());
    ASSERT_TRUE(c.shown->IsWindowVisible());
    ASSERT_NE(c.shown->stylePicker.Provider(), nullptr);
    const std::vector<int> keys = OfferedKeys(*c.shown->stylePicker.Provider());
    EXPECT_EQ(keys.size(), c.options);
    // The user picture closes the list for both kinds, after the drawn shapes.
    EXPECT_EQ(keys.back(), GGauge::kStyleUserPicture);
    CFloatEdit& length = *c.shown->EditOf(262);
    ASSERT_NE(length.PopButton(), nullptr);
    EXPECT_EQ(length.PopButton()->minimum, 1.0);
    // The slider's range is narrower than the edit's. Typing 480 is far beyond a slider top of 25
    // or 100 and is still stored as typed, while 900 is cut to 500.
    EXPECT_EQ(length.PopButton()->maximum, c.sliderHi);
    Type(length, L"480");
    EXPECT_EQ(pointer->length, 480.0) << "the edit takes 0 to 500 either way";
    Type(length, L"900");
    EXPECT_EQ(pointer->length, 500.0);
  }
  // The pointer shown last ended with its loop pass, so the fixture's own element is put back on
  // show.
  Show(element);
}

TEST_F(NeedlePage, EditsClampToTheirRanges) {
  // The pointer to member lets one loop check different fields. Radius runs from -500 to 500,
  // width from 0 to 500.
  const struct {
    int id;
    const wchar_t* typed;
    double GMemberNeedleRound::*field;
    double stored;
  } cases[] = {
      {230, L"-600", &GMemberNeedleRound::radius, -500},
      {230, L"700", &GMemberNeedleRound::radius, 500},
      {261, L"-3", &GMemberNeedleRound::width, 0},
      {261, L"501", &GMemberNeedleRound::width, 500},
  };
  for (const auto& c : cases) {
    Type(Edit(c.id), c.typed);
    EXPECT_EQ(element->*c.field, c.stored) << c.id << " " << c.typed;
  }
}

TEST_F(NeedlePage, TheInteractiveBoxStoresModeOneOrFive) {
  // Two clicks cover both directions whatever the starting mode: from 5 the first click stores 1
  // and the second stores 5 again.
  for (int i = 0; i < 2; ++i) {
    const int before = element->mode;
    Click(*page, 1004);
    EXPECT_EQ(element->mode, before == 5 ? 1 : 5);
    // The tick is compared with the new mode: set for anything but 5, clear for 5.
    EXPECT_EQ(IsChecked(*page, 1004), element->mode != 5);
  }
  // A loaded display-only needle shows the box clear.
  GMemberNeedleRound shown;
  // The mode is set on a separate element and only loaded, so this part shows that the box follows
  // the element without a click.
  shown.mode = 5;
  page->LoadElement(&shown);
  EXPECT_FALSE(IsChecked(*page, 1004));
  shown.mode = 1;
  page->LoadElement(&shown);
  EXPECT_TRUE(IsChecked(*page, 1004));
}

TEST_F(NeedlePage, APictureNeedleLoadsWithShadowAndMaskOffAndADrawnShapeTurnsThemBackOn) {
  PictureFile picture("needle");
  backend.QueueFileDialogAnswer(picture.Path());
  PickOption(page->stylePicker, GGauge::kStyleUserPicture);
  ASSERT_EQ(element->style, GGauge::kStyleUserPicture);
  ASSERT_EQ(Commands(), 1u);
  // Loading the element again checks that these states come from the stored style and not just
  // from the act of picking.
  page->LoadElement(element);
  EXPECT_FALSE(Shadow().IsWindowEnabled());
  EXPECT_FALSE(Mask().IsWindowEnabled());
  EXPECT_EQ(Fill().imageMode, 1);
  EXPECT_EQ(Fill().chooseEnabled, 1);
  EXPECT_EQ(Border().enabled, 0);

  // The picture option again, cancelled: the picker stays, nothing is committed.
  backend.QueueFileDialogAnswer(std::nullopt);
  PickOption(page->stylePicker, 5);
  // Two in all: one for the picture, one for the drawn shape. The cancelled pick further down must
  // leave the count there.
  EXPECT_EQ(Commands(), 2u) << "a drawn shape applies at once";
  EXPECT_EQ(element->style, 5);
  EXPECT_EQ(Fill().imageMode, 0);
  EXPECT_EQ(Border().enabled, 1);
  EXPECT_TRUE(Shadow().IsWindowEnabled());
  backend.QueueFileDialogAnswer(std::nullopt);
  PickOption(page->stylePicker, GGauge::kStyleUserPicture);
  EXPECT_EQ(page->stylePicker.currentKey, 5);
  EXPECT_EQ(Commands(), 2u);
}

TEST(RoundPointerOptions, NeedleAndMarkerProvidersOfferTheirShapesThenThePicture) {
  win::HeadlessBackend backend;
  CFuncCircularNeedleStyle needles;
  CFuncCircularMarkerStyle markers;
  // Nine shapes and the picture make ten options; the markers' fourteen and the picture make
  // fifteen. The test that swaps needle and marker expects the same counts. The user picture's
  // key, -10, comes last although it is the smallest.
  EXPECT_EQ(OfferedKeys(needles), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, -10}));
  EXPECT_EQ(OfferedKeys(markers), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -10}));
  for (CSelectOnePicture* p : {static_cast<CSelectOnePicture*>(&needles), static_cast<CSelectOnePicture*>(&markers)}) {
    EXPECT_EQ(p->columns, 4);
    EXPECT_EQ(p->cellWidth, 76);
    EXPECT_EQ(p->pictureWidth, 60);
  }
  // One key asked: that option alone, drawn on white with something blue on it.
  OptionPictures pictures;
  std::vector<int> keys;
  markers.BuildPictures(pictures, keys, 60, 60, 4);
  // Must hold before pictures[0] is read below, since an empty result would leave nothing to
  // index.
  ASSERT_EQ(keys, std::vector<int>{4});
  EXPECT_GT(CountPixels(*pictures[0], IsBlue), 20) << "the marker shows in the picture";
}

}  // namespace
}  // namespace pagetest
