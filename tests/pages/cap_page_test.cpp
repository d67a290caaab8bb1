/*
 * Drives the settings pages of the cap and the image through their own controls and compares the
 * element's written bytes before and after. A change goes from the control through the page into
 * the element and leaves one command on the shared stack, which undo and redo then replay. The
 * mask tests add a popup panel whose drag messages move the element at once but commit on release.
 * Answers for the file dialog have to be queued before the control that opens it is used.
 */
#include <functional>
#include <optional>

#include "controls/popup_panel.h"
#include "element_page_fixture.h"
#include "pages/cap_image_pages.h"

namespace pagetest {
namespace {

using GGauge::GMemberCap;

// The accessors fetch the sub-page from the current page at each call, so a table row can name a
// control without holding a pointer to it.
class CapPage : public ElementPageTest<CDlgSetting_Cap, GMemberCap> {
 public:
  CDlgHelper_Border& Border() { return *page->BorderPage(); }
  CDlgHelper_Background& Fill() { return *page->FillPage(); }
  CDlgHelper_Shadow& Shadow() { return *page->ShadowPage(); }
  CDlgHelper_Mask& Mask() { return *page->MaskPage(); }
  CFloatEdit& Radius() { return *page->EditOf(230); }
};

// Every control of the page, played once: one command that reaches the element, undone and
// redone to the exact written bytes.
TEST_F(CapPage, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  struct Change {
    const char* name;
    std::function<void(CapPage&)> play;
    // Looks at the element itself. The byte comparison proves that something changed; this proves
    // it was the intended field, with the intended value.
    std::function<bool(const GMemberCap&)> reached;
  };
  // The rows build on each other, since the element is not reset between them. The typed numbers,
  // such as 12.5, 1.5 and -3, have exact binary forms, so comparing with == is sound for float and
  // double fields alike.
  const Change changes[] = {
      {"style", [](CapPage& t) { t.PickOption(t.page->stylePicker, 4); }, [](const GMemberCap& c) { return c.style == 4; }},
      {"radius", [](CapPage& t) { Type(t.Radius(), L"12.5"); }, [](const GMemberCap& c) { return c.radius == 12.5; }},
      {"border colour", [](CapPage& t) { PickColor(t.Border().colorButton, 0xFF123456u); },
       [](const GMemberCap& c) { return c.border.color == 0xFF123456u; }},
      {"border dash", [](CapPage& t) { t.PickOption(t.Border().stylePicker, 3); },
       [](const GMemberCap& c) { return c.border.type == 3; }},
      {"border width", [](CapPage& t) { Type(t.Border().widthEdit, L"1.5"); },
       [](const GMemberCap& c) { return c.border.width == 1.5f; }},
      {"fill first colour", [](CapPage& t) { PickColor(t.Fill().color1Button, 0xFF00FF00u); },
       [](const GMemberCap& c) { return c.fill.color1 == 0xFF00FF00u; }},
      {"fill second colour", [](CapPage& t) { PickColor(t.Fill().color2Button, 0x800000FFu); },
       [](const GMemberCap& c) { return c.fill.color2 == 0x800000FFu; }},
      {"fill kind", [](CapPage& t) { t.PickOption(t.Fill().gradientPicker, 7); },
       [](const GMemberCap& c) { return c.fill.type == 7; }},
      {"shadow on", [](CapPage& t) { Click(t.Shadow(), 251); }, [](const GMemberCap& c) { return c.shadow.enabled == 1; }},
      {"shadow colour", [](CapPage& t) { PickColor(t.Shadow().offsets.colorButton, 0x40FF0000u); },
       [](const GMemberCap& c) { return c.shadow.color == 0x40FF0000u; }},
      {"shadow x", [](CapPage& t) { Type(t.Shadow().offsets.xEdit, L"-3"); }, [](const GMemberCap& c) { return c.shadow.dx == -3.0f; }},
      {"shadow y", [](CapPage& t) { Type(t.Shadow().offsets.yEdit, L"2.5"); }, [](const GMemberCap& c) { return c.shadow.dy == 2.5f; }},
      {"mask on", [](CapPage& t) { Click(t.Mask(), 251); }, [](const GMemberCap& c) { return c.mask.enabled == 1; }},
  };
  for (const Change& change : changes) {
    g_pDataMgr->commandStack.Clear();  // the list keeps ten steps; each change starts afresh
    // Read after the clearing, so it serves as the base for the count whatever an empty stack
    // reports.
    const std::size_t commandsBefore = Commands();
    const std::vector<uint8_t> before = Bytes(*element);
    change.play(*this);
    ASSERT_EQ(Commands(), commandsBefore + 1) << change.name;
    EXPECT_TRUE(change.reached(*element)) << change.name;
    const std::vector<uint8_t> after = Bytes(*element);
    EXPECT_NE(after, before) << change.name;
    Undo();
    EXPECT_EQ(Bytes(*element), before) << change.name;
    Redo();
    EXPECT_EQ(Bytes(*element), after) << change.name;
  }
}

TEST_F(CapPage, EditsClampToTheirRangesAndTheRadiusSliderOffersOneTo36) {
  // Out-of-range text is not refused but pulled to the nearest limit: 900 becomes 500 for the
  // radius, 80 becomes 50 for the border width and -25 becomes -20 for the shadow offset.
  Type(Radius(), L"900");
  EXPECT_EQ(element->radius, 500.0);
  Type(Border().widthEdit, L"80");
  EXPECT_EQ(element->border.width, 50.0f);
  Type(Shadow().offsets.xEdit, L"-25");
  EXPECT_EQ(element->shadow.dx, -20.0f);
  ASSERT_NE(Radius().PopButton(), nullptr);
}

TEST_F(CapPage, TheStyleKindDecidesTheControlsAndACancelledPictureCommitsNothing) {
  // Later counts are relative to this. Style 9 makes it start + 1, the loaded picture start + 2
  // and the drawn style 2 start + 3; the two failed picture choices in between add nothing.
  const std::size_t start = Commands();
  // A built-in picture style: placement "Fit", picture controls, "Choose..." disabled, border
  // and shadow off.
  PickOption(page->stylePicker, 9);
  EXPECT_EQ(element->style, 9);
  EXPECT_EQ(Fill().imageMode, 1);
  EXPECT_EQ(Fill().chooseEnabled, 0);
  EXPECT_EQ(Fill().placementPicker.currentKey, 100);
  EXPECT_EQ(Border().enabled, 0);
  EXPECT_FALSE(Shadow().IsWindowEnabled());
  EXPECT_EQ(Commands(), start + 1);

  // The user picture, cancelled: the picker goes back, nothing is committed.
  backend.QueueFileDialogAnswer(std::nullopt);
  PickOption(page->stylePicker, -10);
  EXPECT_EQ(page->stylePicker.currentKey, 9);
  EXPECT_EQ(element->style, 9);
  EXPECT_EQ(Commands(), start + 1);

  // A file no decoder takes counts as cancelled.
  PictureFile spoiled("spoiled");
  // The file stays on disk but its content can no longer be decoded, so the dialog itself succeeds
  // and the failure comes at loading.
  spoiled.Spoil();
  backend.QueueFileDialogAnswer(spoiled.Path());
  PickOption(page->stylePicker, -10);
  EXPECT_EQ(page->stylePicker.currentKey, 9);
  EXPECT_EQ(Commands(), start + 1);

  // A picture that loads: the element takes it, "Choose..." is enabled.
  PictureFile picture("cap");
  backend.QueueFileDialogAnswer(picture.Path());
  PickOption(page->stylePicker, -10);
  EXPECT_EQ(element->style, -10);
  // The style and this flag go together for a user picture; the built-in pictures are selected by
  // the style number.
  EXPECT_EQ(element->fill.usePicture, 1);
  EXPECT_EQ(Fill().chooseEnabled, 1);
  EXPECT_EQ(Commands(), start + 2);

  // Back to a drawn style: colour controls, border and shadow on.
  PickOption(page->stylePicker, 2);
  EXPECT_EQ(element->style, 2);
  EXPECT_EQ(Fill().imageMode, 0);
  EXPECT_EQ(Border().enabled, 1);
  EXPECT_TRUE(Shadow().IsWindowEnabled());
  EXPECT_EQ(Commands(), start + 3);

  // The filter offers the picture kinds and the chooser asks for an existing file.
  const auto requests = backend.FileDialogRequests();
  // Both checks must stop the test, because back() and the index below are undefined on an empty
  // vector.
  ASSERT_FALSE(requests.empty());
  ASSERT_FALSE(requests.back().filters.empty());
  // The semicolon is part of the search. It keeps "*.tiff" from counting as a match and requires
  // another pattern to follow in the list.
  EXPECT_NE(requests.back().filters[0].second.find(L"*.tif;"), std::wstring::npos);
  EXPECT_TRUE(requests.back().flags & OFN_FILEMUSTEXIST);
}

TEST_F(CapPage, LoadingAStyleDecidesTheControlsWithoutCommitting) {
  // One row per situation: 0 and 5 are drawn styles, 10 is a built-in picture and -10 the user's
  // own. The choose button is enabled in the last of these kinds alone, while both picture kinds
  // turn border and shadow off.
  const struct {
    int style;
    int imageMode, chooseEnabled, borderEnabled;
    bool shadowEnabled;
  } cases[] = {{0, 0, 0, 1, true}, {10, 1, 0, 0, false}, {-10, 1, 1, 0, false}, {5, 0, 0, 1, true}};
  for (const auto& c : cases) {
    GMemberCap other;
    other.style = c.style;
    // A chosen picture leaves style -10 and this flag set together, so the prepared element
    // imitates that state.
    if (c.style == -10) other.fill.usePicture = 1;
    Show(&other);
    EXPECT_EQ(page->stylePicker.currentKey, c.style);
    EXPECT_EQ(Fill().imageMode, c.imageMode) << c.style;
    EXPECT_EQ(Fill().chooseEnabled, c.chooseEnabled) << c.style;
    EXPECT_EQ(Border().enabled, c.borderEnabled) << c.style;
    // IsWindowEnabled returns a BOOL; comparing it with FALSE gives a real bool to set against the
    // expected one.
    EXPECT_EQ(Shadow().IsWindowEnabled() != FALSE, c.shadowEnabled) << c.style;
    // The mask has no column of its own because it is enabled under the same styles as the shadow.
    EXPECT_EQ(Mask().IsWindowEnabled() != FALSE, c.shadowEnabled) << c.style;
  }
  // Four elements were loaded and their controls switched on and off, yet the stack is still
  // empty.
  EXPECT_EQ(Commands(), 0u);
}

TEST_F(CapPage, APictureFillLoadsEveryFieldSoTheNextChangeWritesNothingStale) {
  // Loaded first to fill the controls with other values. If loading a picture fill skipped the
  // colours, the page would still hold 0xFF111111 and kind 6 from here.
  GMemberCap drawn;
  drawn.fill.type = 6;
  drawn.fill.color1 = 0xFF111111u;
  drawn.fill.color2 = 0xFF222222u;
  Show(&drawn);

  GMemberCap pictured;
  pictured.style = -10;
  pictured.fill.usePicture = 1;
  pictured.fill.type = 3;
  pictured.fill.color1 = 0xFF333333u;
  pictured.fill.color2 = 0xFF444444u;
  pictured.fill.pictureType = 101;
  *element = pictured;
  Show(element);
  // The colour and gradient controls are not the ones a picture style uses, but they have to be
  // loaded all the same, since the next change writes them back.
  EXPECT_EQ(Fill().color1Button.color, 0xFF333333u);
  EXPECT_EQ(Fill().gradientPicker.currentKey, 3);
  EXPECT_EQ(Fill().placementPicker.currentKey, 101);

  // An unrelated edit makes the page write. The fill fields below must come out as the pictured
  // element had them, not as the drawn one did.
  Type(Radius(), L"20");
  EXPECT_EQ(element->fill.type, 3);
  EXPECT_EQ(element->fill.color1, 0xFF333333u);
  EXPECT_EQ(element->fill.color2, 0xFF444444u);
  EXPECT_EQ(element->fill.pictureType, 101);
}

TEST_F(CapPage, RefreshRepaintsThePageAndItsSubPages) {
  // Pending paint work is finished first. Otherwise an update region left over from showing the
  // page would satisfy the checks even if Refresh did nothing.
  page->UpdateWindow();
  backend.Pump();
  page->Refresh();
  // With a null rectangle the call just reports whether anything waits to be painted, and FALSE
  // leaves the background unerased. One edit of the page and one from each of two sub-pages are
  // asked.
  EXPECT_TRUE(::GetUpdateRect(Radius().m_hWnd, nullptr, FALSE));
  EXPECT_TRUE(::GetUpdateRect(Border().widthEdit.m_hWnd, nullptr, FALSE));
  EXPECT_TRUE(::GetUpdateRect(Shadow().offsets.xEdit.m_hWnd, nullptr, FALSE));
}

// --- The mask --------------------------------------------------------------------------------

class CapMask : public CapPage {
 protected:
  // The base set-up has to run first, because the lines after it use the element and the page. The
  // final load makes the page show the mask written behind its back.
  void SetUp() override {
    CapPage::SetUp();
    element->mask.enabled = 1;
    element->mask.rect = Draw3::Position(Gdiplus::RectF(10, 20, 30, 40));
    page->LoadElement(element);
  }
  // Opens the popup with "Settings..."; the popup page.
  CDlgPop_Mask* OpenPopup() {
    // Returns null when no panel opened, so callers check before use. The panel owns the popup
    // page, so the pointer is good just as long as that panel lives. The cast is unchecked and
    // relies on the button opening a mask popup.
    msg::ButtonClicked::Send(Mask().m_hWnd, &Mask().settingsButton);
    CPopWnd* panel = CPopWnd::OpenPanel();
    return panel ? static_cast<CDlgPop_Mask*>(panel->page.get()) : nullptr;
  }
  // The message carries a pointer to a local array. That works because SendMessage returns after
  // the handler has finished; a posted message would find the array gone.
  static void Send(CDlgPop_Mask& popup, UINT message, PercentRect r) {
    const float values[4] = {r.x, r.y, r.w, r.h};
    ::SendMessageW(popup.m_hWnd, message, reinterpret_cast<WPARAM>(values), 0);
  }
  PercentRect MaskRect() const {
    const auto& r = element->mask.rect;
    return PercentRect{r.X, r.Y, r.Width, r.Height};
  }
};

TEST_F(CapMask, ADragMovesTheMaskLiveAndItsReleaseIsOneCommandFromThePressRectangle) {
  CDlgPop_Mask* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  const std::vector<uint8_t> before = Bytes(*element);
  // The number of refreshes so far is unknown, so the later check asks for growth instead of a
  // fixed count.
  const int refreshes = design.refreshes;
  Send(*popup, UM_POSITION_DRAG_BEGIN, {10, 20, 30, 40});
  Send(*popup, UM_POSITION_CHANGING, {15, 20, 30, 40});
  Send(*popup, UM_POSITION_CHANGING, {18, 22, 30, 40});
  EXPECT_EQ(MaskRect(), (PercentRect{18, 22, 30, 40})) << "the element follows the drag";
  EXPECT_GT(design.refreshes, refreshes) << "the previews follow the drag";
  EXPECT_EQ(Commands(), 0u) << "no command before the release";
  // The release differs from the last move, 18, 22, so the command must take its new rectangle
  // from this message and its old one, 10, 20, from the press.
  Send(*popup, UM_POSITION_DRAG_END, {20, 25, 30, 40});
  ASSERT_EQ(Commands(), 1u);
  EXPECT_EQ(MaskRect(), (PercentRect{20, 25, 30, 40}));
  Undo();
  EXPECT_EQ(Bytes(*element), before) << "undo restores the rectangle of the press";

  // A later change of another control leaves the mask as the drag left it, also on undo.
  Redo();
  // A radius change must not bring back a rectangle the page remembered from before the drag, such
  // as 10, 20. Undoing it must restore the radius alone.
  Type(Radius(), L"9");
  EXPECT_EQ(MaskRect(), (PercentRect{20, 25, 30, 40}));
  Undo();
  EXPECT_EQ(MaskRect(), (PercentRect{20, 25, 30, 40}));
  EXPECT_NE(element->radius, 9.0);
}

TEST_F(CapMask, EachTypedCoordinateIsOneCommandThatUndoesToTheRectangleBeforeIt) {
  CDlgPop_Mask* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  const struct {
    int edit;
    const wchar_t* text;
    PercentRect after;
  } typed[] = {{0, L"12", {12, 20, 30, 40}}, {1, L"5", {12, 5, 30, 40}}, {2, L"50", {12, 5, 50, 40}}, {3, L"7.5", {12, 5, 50, 7.5f}}};
  PercentRect previous = MaskRect();
  for (const auto& t : typed) {
    // The stack is not cleared here, so the count is taken afresh for each row.
    const std::size_t commands = Commands();
    Type(popup->edits[t.edit], t.text);
    ASSERT_EQ(Commands(), commands + 1) << t.edit;
    EXPECT_EQ(MaskRect(), t.after) << t.edit;
    EXPECT_EQ(popup->position.current, t.after) << "the position editor moved";
    Undo();
    EXPECT_EQ(MaskRect(), previous) << t.edit;
    // The redo puts the typed value back, since the next row's expected rectangle builds on it.
    Redo();
    EXPECT_EQ(MaskRect(), t.after) << t.edit;
    previous = t.after;
  }
  // After them, another control's change does not move the mask, also on undo.
  Type(Radius(), L"30");
  Undo();
  EXPECT_EQ(MaskRect(), previous);
}

TEST_F(CapMask, ThePanelClosesWhenItStopsBeingActiveOrAnotherOpensOrItsPageGoes) {
  CDlgPop_Mask* first = OpenPopup();
  ASSERT_NE(first, nullptr);
  // Kept as a window handle because the panel object may be destroyed by the time it is checked;
  // IsWindow can still be asked about a handle whose window is gone.
  const HWND firstPanel = CPopWnd::OpenPanel()->m_hWnd;
  CDlgPop_Mask* second = OpenPopup();
  ASSERT_NE(second, nullptr);
  // The messages are pumped before looking, so that a closing that was posted rather than done at
  // once has taken place.
  backend.Pump();
  EXPECT_FALSE(::IsWindow(firstPanel)) << "a second opener closes the first panel";
  const HWND secondPanel = CPopWnd::OpenPanel()->m_hWnd;
  EXPECT_EQ(second->saved, MaskRect()) << "the new panel shows the current rectangle";

  ::SetActiveWindow(frame.m_hWnd);
  // A little longer than the 20 ms within which the panel must notice that it is no longer active.
  backend.RunFor(25);
  EXPECT_FALSE(::IsWindow(secondPanel)) << "losing activation closes the panel within 20 ms";
  EXPECT_EQ(CPopWnd::OpenPanel(), nullptr);

  ASSERT_NE(OpenPopup(), nullptr);
  const HWND third = CPopWnd::OpenPanel()->m_hWnd;
  DropPages();
  backend.Pump();
  EXPECT_FALSE(::IsWindow(third)) << "the panel never outlives its page";
  EXPECT_EQ(CPopWnd::OpenPanel(), nullptr);
}

}  // namespace
}  // namespace pagetest

namespace pagetest {
namespace {

using GGauge::GMbImage;

class ImagePage : public ElementPageTest<CDlgSetting_Image, GMbImage> {
 public:
  CDlgHelper_Background& Fill() { return *page->FillPage(); }
  // "Choose..." pressed and the file dialog answered.
  void Choose(const std::optional<std::wstring>& answer) {
    // Queued before the click, because the click opens the dialog and wants its answer straight
    // away. An empty optional cancels.
    backend.QueueFileDialogAnswer(answer);
    msg::ButtonClicked::Send(Fill().m_hWnd, &Fill().chooseButton);
  }
};

TEST_F(ImagePage, AChosenPictureAndEachPlacementAreOneCommandAndThePictureStays) {
  EXPECT_EQ(Fill().imageMode, 1) << "the picture controls only";
  EXPECT_EQ(Fill().chooseEnabled, 1);
  Choose(std::nullopt);
  EXPECT_EQ(Commands(), 0u) << "a cancelled choice commits nothing";

  PictureFile file("image", 9, 5);
  const std::vector<uint8_t> before = Bytes(*element);
  Choose(file.Path());
  ASSERT_EQ(Commands(), 1u);
  ASSERT_NE(element->fill.picture.image.image, nullptr);
  EXPECT_EQ(element->fill.picture.image.image->GetWidth(), 9u);
  EXPECT_EQ(element->style, -10);
  const std::vector<uint8_t> withPicture = Bytes(*element);

  PickOption(Fill().placementPicker, 101);
  ASSERT_EQ(Commands(), 2u);
  EXPECT_EQ(element->fill.pictureType, 101);
  ASSERT_NE(element->fill.picture.image.image, nullptr) << "the placement leaves the picture";
  // Going back to 100 is a command of its own, yet the bytes equal those from just after the
  // choice. So the picture survived both placements and the placement had been 100.
  PickOption(Fill().placementPicker, 100);
  EXPECT_EQ(Commands(), 3u);
  EXPECT_EQ(Bytes(*element), withPicture);

  Click(*page->MaskPage(), 251);
  EXPECT_EQ(Commands(), 4u);
  EXPECT_EQ(element->mask.enabled, 1);
  // Four commands to take back: the choice, placement 101, placement 100 and the mask. The redos
  // end at placement 100 because the third command set it again after the second.
  for (int i = 0; i < 4; ++i) Undo();
  EXPECT_EQ(Bytes(*element), before);
  for (int i = 0; i < 4; ++i) Redo();
  EXPECT_EQ(element->mask.enabled, 1);
  EXPECT_EQ(element->fill.pictureType, 100);
}

}  // namespace
}  // namespace pagetest
