// The background frame pages and the knob pages on their elements.
#include <functional>
#include <optional>

#include "element_page_fixture.h"
#include "pages/background_pages.h"
#include "pages/knob_pages.h"

namespace pagetest {
namespace {

using GGauge::GMbFrameFanShaped;
using GGauge::GMbImageKnob;
using GGauge::GMbKnob;
using GGauge::GMemberFrameRect;
using GGauge::GMemberFrameRound;
using GGauge::GMemberFrameSemiCircular;

// Collects the keys a provider offers, in the order it offers them. The provider's own picture
// size goes back in, and the drawn pictures are dropped on return, so a comparison sees the order
// of the keys and nothing of the drawing.
std::vector<int> AllKeys(CSelectOnePicture& provider) {
  OptionPictures pictures;
  std::vector<int> keys;
  provider.BuildPictures(pictures, keys, provider.pictureWidth, provider.pictureHeight, kAllOptions);
  return keys;
}

TEST(BackgroundAndKnobOptions, StyleListsInDisplayOrder) {
  // Declared ahead of the providers, so it is destroyed after them.
  win::HeadlessBackend backend;
  CFuncBackgroundStyle round;
  // The keys 0 to 37 occur once each, but not in numeric order: 17 stands third, between 1 and 2.
  // The user picture, -10, closes the list. A new style needs its key put at its display position
  // here, not at the end.
  const std::vector<int> roundKeys{0, 1, 17, 2, 3, 13, 14, 15, 16, 4, 5, 18, 6, 7, 8, 19, 9, 26, 27, 28,
                                   29, 10, 11, 20, 12, 25, 21, 22, 23, 24, 32, 33, 30, 31, 34, 35, 36, 37, -10};
  EXPECT_EQ(AllKeys(round), roundKeys) << "38 frame styles, then the user picture";
  CFuncBgFanShapedStyle fan;
  EXPECT_EQ(AllKeys(fan), (std::vector<int>{0, 1, 3, 2}));
  CFuncBgSemiCircularStyle semi;
  EXPECT_EQ(AllKeys(semi), (std::vector<int>{0, 1, 2}));
  CFuncBgSemiCircularAspect aspect;
  EXPECT_EQ(AllKeys(aspect), (std::vector<int>{0, 1, 2, 3}));
  CFuncKnobStyle knobs;
  EXPECT_EQ(AllKeys(knobs), (std::vector<int>{0, 1, 2, 60, 61, 62, 63, 64, 65, 66}));
  CFuncImageKnobStyle pictures;
  EXPECT_EQ(AllKeys(pictures), KeyRange(0, 15, {-10}));
}

// A table of changes: each one command that undoes and redoes to the exact bytes.
template <class Fixture>
struct Change {
  // Printed with a failed check, since the loop gives no other sign of which row broke.
  const char* name;
  std::function<void(Fixture&)> play;
};

// Plays the rows on one element without resetting it, so a row starts from what the earlier rows
// left behind. A failed ASSERT returns from this helper alone: the remaining rows are skipped,
// while the calling test goes on with its next statement.
template <class Fixture>
void EachChangeIsOneUndoStep(Fixture& t, const std::vector<Change<Fixture>>& changes) {
  for (const auto& change : changes) {
    // The previous row ended with a redo, so its command is still on the stack. Without clearing,
    // the count below would be 2 for the second row.
    g_pDataMgr->commandStack.Clear();
    const std::vector<uint8_t> before = Bytes(*t.element);
    change.play(t);
    ASSERT_EQ(t.Commands(), 1u) << change.name;
    const std::vector<uint8_t> after = Bytes(*t.element);
    // A command that altered nothing would pass both the undo and the redo comparison, so the
    // bytes have to differ first.
    EXPECT_NE(after, before) << change.name;
    t.Undo();
    EXPECT_EQ(Bytes(*t.element), before) << change.name;
    t.Redo();
    EXPECT_EQ(Bytes(*t.element), after) << change.name;
  }
}

class RoundPage : public ElementPageTest<CDlgSetting_BackgroundRound, GMemberFrameRound> {};

TEST_F(RoundPage, EveryControlIsOneUndoStepAndTheRimTravelsThroughItsSubPage) {
  using C = Change<RoundPage>;
  // The template argument must be named. Deduced from *this it would be the class TEST_F
  // generates, and a list of Change<RoundPage> would not fit that.
  EachChangeIsOneUndoStep<RoundPage>(
      *this, {
                 C{"style", [](RoundPage& t) { t.PickOption(t.page->stylePicker, 7); }},
                 C{"border width", [](RoundPage& t) { Type(t.page->BorderPage()->widthEdit, L"2.5"); }},
                 C{"rim width", [](RoundPage& t) { Type(t.page->FramePage()->widthEdit, L"12"); }},
                 C{"rim colour", [](RoundPage& t) { PickColor(t.page->FramePage()->color2Button, 0xFF102030u); }},
                 C{"rim kind", [](RoundPage& t) { t.PickOption(t.page->FramePage()->gradientPicker, 8); }},
                 C{"face colour", [](RoundPage& t) { PickColor(t.page->FillPage()->color1Button, 0xFF405060u); }},
             });
  // The rim width was typed in the third row. Three more rows were played, undone and redone after
  // it, so 12 here also shows that they left the rim width alone.
  EXPECT_EQ(element->rim.rimWidth, 12.0);
}

TEST_F(RoundPage, APictureStyleTurnsBorderAndRimOffAndADrawnOneBackOn) {
  PickOption(page->stylePicker, 14);
  EXPECT_EQ(element->style, 14);
  EXPECT_EQ(page->FillPage()->imageMode, 1);
  EXPECT_EQ(page->FillPage()->placementPicker.currentKey, 100);
  EXPECT_EQ(page->BorderPage()->enabled, 0);
  EXPECT_EQ(page->FramePage()->enabled, 0);
  // The answer is queued before the pick because choosing -10 asks for the file while the pick is
  // still being handled. An empty optional stands for a cancelled dialog.
  backend.QueueFileDialogAnswer(std::nullopt);
  PickOption(page->stylePicker, -10);
  EXPECT_EQ(page->stylePicker.currentKey, 14) << "a cancelled picture puts the picker back";
  PickOption(page->stylePicker, 3);
  EXPECT_EQ(page->BorderPage()->enabled, 1);
  EXPECT_EQ(page->FramePage()->enabled, 1);
  EXPECT_EQ(page->FillPage()->imageMode, 0);
  // Styles 14 and 3 made one command each; the cancelled picture between them added none.
  EXPECT_EQ(Commands(), 2u);
}

TEST_F(RoundPage, ARectangleFrameKeepsItsTypeIdThroughUndo) {
  // The root takes over the new member, and rect is a plain pointer to it that stays usable while
  // the root holds the member.
  GMemberFrameRect* rect =
      static_cast<GMemberFrameRect*>(root.AddMember(layer, std::make_unique<GMemberFrameRect>()));
  Show(rect);
  // Taken after the page has loaded the frame, so the comparison after the undo covers the typed
  // width and nothing that loading might do.
  const std::vector<uint8_t> before = Bytes(*rect);
  Type(page->FramePage()->widthEdit, L"3");
  // The id is checked after the change and again after the undo, so losing it on either path shows
  // up.
  EXPECT_EQ(rect->typeId, 1510);
  Undo();
  EXPECT_EQ(Bytes(*rect), before);
  EXPECT_EQ(rect->typeId, 1510);
}

class FanPage : public ElementPageTest<CDlgSetting_Bg_FanShaped, GMbFrameFanShaped> {};

TEST_F(FanPage, AStyleAppliesAtOnceAndNeverDisablesBorderOrRim) {
  // No two neighbouring styles are equal, so a pick always asks for something new and four picks
  // give four commands.
  for (const int style : {1, 3, 2, 0}) {
    PickOption(page->stylePicker, style);
    EXPECT_EQ(element->style, style);
    EXPECT_EQ(page->BorderPage()->enabled, 1);
    EXPECT_EQ(page->FramePage()->enabled, 1);
  }
  EXPECT_EQ(Commands(), 4u);
}

class SemiPage : public ElementPageTest<CDlgSetting_Background_SemiCircular, GMemberFrameSemiCircular> {};

TEST_F(SemiPage, ANewOrientationAppliesAtOnceAndLeavesThePictureModeAlone) {
  // Set directly on the element, behind the page's back. The page is loaded again before the
  // snapshot so that its controls agree with the element when the orientation is picked.
  element->fill.pictureType = 101;
  page->LoadElement(element);
  const std::vector<uint8_t> before = Bytes(*element);
  PickOption(page->placementPicker, 3);
  ASSERT_EQ(Commands(), 1u);
  EXPECT_EQ(element->orientation, 3);
  EXPECT_EQ(element->fill.pictureType, 101);
  PickOption(page->stylePicker, 2);
  EXPECT_EQ(element->style, 2);
  // Two commands were made, so two undos are needed: the first takes back the style, the second
  // the orientation.
  Undo();
  Undo();
  EXPECT_EQ(Bytes(*element), before);
}

class KnobPage : public ElementPageTest<CDlgSetting_Knob, GMbKnob> {};

TEST_F(KnobPage, EachPartsFillGoesToItsPartAndAStyleKeepsThePartsColours) {
  using C = Change<KnobPage>;
  EachChangeIsOneUndoStep<KnobPage>(
      *this, {
                 C{"size", [](KnobPage& t) { Type(*t.page->EditOf(230), L"40"); }},
                 C{"band switch", [](KnobPage& t) { Click(*t.page, 1016); }},
                 C{"body border", [](KnobPage& t) { PickColor(t.page->BorderPage()->colorButton, 0xFF0000AAu); }},
             });
  // The three fills, first colour button shows colour 2 (orientation 2).
  struct Part {
    int placeholder;
    GGauge::FillHelper& (*fill)(GMbKnob&);
  } parts[] = {{245, [](GMbKnob& k) -> GGauge::FillHelper& { return k.background.fill; }},
               {246, [](GMbKnob& k) -> GGauge::FillHelper& { return k.handle.fill; }},
               {247, [](GMbKnob& k) -> GGauge::FillHelper& { return k.top.fill; }}};
  std::vector<CDlgHelper_Background*> fills;
  // Walks the direct children of the page. FromHandlePermanent gives null for a window without a
  // lasting CWnd object, and the cast turns null or another class into null, so just the fill
  // sub-pages are collected.
  for (HWND c = ::GetWindow(page->m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    if (auto* f = dynamic_cast<CDlgHelper_Background*>(CWnd::FromHandlePermanent(c))) fills.push_back(f);
  }
  ASSERT_EQ(fills.size(), 3u);
  for (const Part& p : parts) {
    const RECT spot = ControlRect(*page, p.placeholder);
    CDlgHelper_Background* fill = nullptr;
    for (CDlgHelper_Background* f : fills) {
      RECT r{};
      f->GetWindowRect(&r);
      // GetWindowRect answers in screen coordinates, while the placeholder's rectangle is compared
      // in the page's own. Without the conversion the corners would match only with the page at
      // the screen's origin.
      page->ScreenToClient(&r);
      if (r.left == spot.left && r.top == spot.top) fill = f;
    }
    ASSERT_NE(fill, nullptr) << p.placeholder;
    EXPECT_EQ(fill->color1Button.color, p.fill(*element).color2) << "orientation 2 shows colour 2 first";
    // Copies, not references: they must keep the colours from before the pick for the count below.
    const GGauge::FillHelper others[] = {element->background.fill, element->handle.fill, element->top.fill};
    PickColor(fill->color1Button, 0xFF123456u);
    EXPECT_EQ(p.fill(*element).color2, 0xFF123456u) << p.placeholder;
    int changed = 0;
    const GGauge::FillHelper now[] = {element->background.fill, element->handle.fill, element->top.fill};
    // A comparison adds 0 or 1. For placeholder 246 the sum is 0 + 1 + 0; a pick that also reached
    // the body or the top would give 2.
    for (int i = 0; i < 3; ++i) changed += now[i].color2 != others[i].color2;
    EXPECT_EQ(changed, 1) << "only the part of " << p.placeholder;
  }
  const Gdiplus::ARGB handle = element->handle.fill.color1;
  PickOption(page->stylePicker, 61);
  EXPECT_EQ(element->style, 61);
  EXPECT_EQ(element->handle.fill.color1, handle) << "a style keeps the parts' colours";
  // 700 lies above the edit's upper limit, so the element receives 500.
  Type(*page->EditOf(230), L"700");
  EXPECT_EQ(element->size, 500.0);
}

class ImageKnobPage : public ElementPageTest<CDlgSetting_ImageKnob, GMbImageKnob> {};

TEST_F(ImageKnobPage, ACancelledPictureLeavesStyleAndPictureAsTheyWere) {
  PickOption(page->stylePicker, 3);
  ASSERT_EQ(Commands(), 1u);
  EXPECT_FALSE(page->fillPage.IsWindowEnabled()) << "a built-in picture: no placement, no Choose";
  const std::vector<uint8_t> builtIn = Bytes(*element);
  backend.QueueFileDialogAnswer(std::nullopt);
  PickOption(page->stylePicker, -10);
  EXPECT_EQ(page->stylePicker.currentKey, 3) << "the picker goes back";
  EXPECT_EQ(Commands(), 1u);
  // Typing a size makes the page write again. Had the cancelled -10 stayed in the picker or the
  // page, it would reach the element now, so the style is checked after this change too.
  Type(*page->EditOf(230), L"20");
  EXPECT_EQ(element->style, 3) << "the next change keeps the built-in picture";
  EXPECT_EQ(Commands(), 2u);
  Undo();
  EXPECT_EQ(Bytes(*element), builtIn);

  // Kept in a local because the file has to exist when the queued path is opened during the pick.
  PictureFile file("knob");
  backend.QueueFileDialogAnswer(file.Path());
  PickOption(page->stylePicker, -10);
  EXPECT_EQ(element->style, -10);
  EXPECT_TRUE(page->fillPage.IsWindowEnabled());
  EXPECT_EQ(page->fillPage.chooseEnabled, 1);
}

}  // namespace
}  // namespace pagetest
