/*
 * Plays a user's mouse and file dialog actions into the pages of two elements that keep their
 * pictures as a list of states: an indicator whose list can grow and shrink, and a two-state
 * switch. The gestures live in a shared template fixture; each page's own fixture sets the
 * starting states and reloads the page. A change must come out as one undo step and agree in the
 * element, the state strip and the pickers, whereas selecting a tile alters the element's current
 * state without making a command.
 */
#include <optional>
#include <string>
#include <vector>

#include "element_page_fixture.h"
#include "page_changes.h"
#include "page_shot.h"
#include "pages/image_state_pages.h"

namespace pagetest {
namespace {

using GGauge::GMbImageBtnEx;
using GGauge::GMbImageState;

// One key serves as a state's style, as the switch's layout and as the picker's option, so the
// tests compare all three with it.
constexpr int kUser = GGauge::kStyleUserPicture;

// The user's hands on a page with a state strip: clicks on tiles and buttons, a drag of a tile.
template <class Page, class E>
class StripPageTest : public ElementPageTest<Page, E> {
 public:
  CIndicatorStateControl& Strip() { return this->page->strip; }
  // Takes the point by value and returns it converted, because the backend's mouse works in screen
  // coordinates while the strip gives its rectangles in its own client coordinates.
  POINT OnScreen(POINT p) {
    ::ClientToScreen(Strip().m_hWnd, &p);
    return p;
  }
  POINT TileCentre(int i) {
    // Read anew on each call, since adding, removing or dragging states can move the tiles. An
    // index past the end throws instead of clicking somewhere else.
    const RECT& t = Strip().TileRects().at(std::size_t(i));
    return OnScreen(POINT{(t.left + t.right) / 2, (t.top + t.bottom) / 2});
  }
  void ClickAt(POINT p) {
    this->backend.Click(p.x, p.y);
    this->backend.RunFor(300);
  }
  void ClickTile(int i) { ClickAt(TileCentre(i)); }
  void ClickAdd() { ClickAt(OnScreen(POINT{Strip().AddButtonRect().left + 5, Strip().AddButtonRect().top + 5})); }
  void ClickRemove() {
    ClickAt(OnScreen(POINT{Strip().RemoveButtonRect().left + 5, Strip().RemoveButtonRect().top + 5}));
  }
  // Tile from dragged sideways onto tile to and let go there.
  void Drag(int from, int to) {
    const POINT a = TileCentre(from), b = TileCentre(to);
    auto& backend = this->backend;
    backend.MoveMouse(a.x, a.y);
    backend.MouseDown(a.x, a.y);
    backend.Pump();
    // A short step of 10 toward the target comes first, to the left for a drag from tile 5 to 0,
    // so the strip sees movement with the button held before the jump. Pumping in between delivers
    // each event before the next one is made.
    backend.MoveMouse(a.x + (b.x > a.x ? 10 : -10), a.y);
    backend.Pump();
    backend.MoveMouse(b.x, b.y);
    backend.Pump();
    backend.MouseUp(b.x, b.y);
    backend.RunFor(300);
  }
  bool AddEnabled() { return Strip().AddButton().disabled == 0; }
  bool RemoveEnabled() { return Strip().RemoveButton().disabled == 0; }
  // "Choose..." in the fill sub-page, the file dialog answered.
  void Choose(const std::optional<std::wstring>& answer) {
    // The answer has to be waiting before the button message is sent, because the dialog is opened
    // and answered while that message is handled. An empty optional stands for a cancelled dialog.
    this->backend.QueueFileDialogAnswer(answer);
    msg::ButtonClicked::Send(this->page->fillPage.m_hWnd, &this->page->fillPage.chooseButton);
  }
  // With DV_SHOT_DIR: the page in a container of the design page's size, then its style popup.
  void ShootPage(const std::string& name) {
    this->container.MoveWindow(0, 0, 540, 560);
    Shot(this->backend, this->container.m_hWnd, name);
    ::SendMessageW(this->page->stylePicker.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(2, 2));
    // The pointer is null when no popup opened. The popup is destroyed after its picture, so the
    // next shot starts with the page alone.
    if (CPopDlgSelectOne* popup = this->page->stylePicker.lastPopup) {
      Shot(this->backend, popup->m_hWnd, name + "_styles");
      popup->DestroyWindow();
    }
  }
  // The picture style picked, the file dialog answered.
  void PickUserPicture(const std::optional<std::wstring>& answer) {
    this->backend.QueueFileDialogAnswer(answer);
    this->PickOption(this->page->stylePicker, kUser);
  }
};

// Keeps list order, so comparing the result checks the position of each state as well as its
// style.
std::vector<int> Styles(const GMbImageState& e) {
  std::vector<int> out;
  for (const auto& s : e.states) out.push_back(s->style);
  return out;
}

// The width of state i's own picture (0 without one): tells the test pictures apart.
int PictureWidth(GMbImageState& e, int i) {
  const GGauge::GOneImageState* s = e.GetState(i);
  auto* bitmap = s ? static_cast<Gdiplus::Bitmap*>(s->picture.image.image) : nullptr;
  return bitmap ? int(bitmap->GetWidth()) : 0;
}

// State i's picture as written.
std::vector<uint8_t> PictureRow(const GMbImageState& e, int i) {
  ByteStream stream;
  // The cast is needed because Serialize is not const. An index outside the list gives an empty
  // row instead of reading past the end.
  if (i >= 0 && std::size_t(i) < e.states.size()) const_cast<Draw3::GShapePictureSingle&>(e.states[std::size_t(i)]->picture).Serialize(stream);
  return stream.bytes;
}

TEST(ImageStateOptions, StylesInDisplayOrder) {
  win::HeadlessBackend backend;
  CFuncImageBtnStyle switches;
  EXPECT_EQ(OfferedKeys(switches), KeyRange(0, 8, {kUser}));
  EXPECT_EQ(switches.columns, 4);
  CFuncImageStateStyle pictures;
  EXPECT_EQ(OfferedKeys(pictures), KeyRange(0, 3, {kUser}));
  EXPECT_EQ(pictures.columns, 3);
}

// --- Picture state indicator --------------------------------------------------------------------

class ImageStatePage : public StripPageTest<CDlgSetting_ImageState, GMbImageState> {
 public:
  // The element's states become these styles, the current one selected, and the page shows them.
  void Have(const std::vector<int>& styles, int current) {
    // States must exist before one can be made current, and the page is loaded after both so its
    // strip and pickers match. Clearing the stack last makes Commands() count only what the test
    // does next.
    element->ClearStates();
    for (const int style : styles) element->AddState(style);
    element->SetState(current);
    page->LoadElement(element);
    g_pDataMgr->commandStack.Clear();
  }
};

// Each change of the list: the styles and the selection afterwards, the strip's buttons, and one
// command that undoes and redoes to the exact bytes.
TEST_F(ImageStatePage, AddAndRemoveAtTheEndsOfTheList) {
  struct Case {
    const char* name;
    std::vector<int> styles;
    int current;
    bool add;  // else remove
    std::vector<int> after;
    int selected;
    bool addEnabled, removeEnabled;
  };
  // A new state goes right after the current one with the style that follows it: {2, 0, 1} at 0
  // gets style 3 at position 1. Removing selects the state before, or stays at 0 when the first
  // goes: {0, 1, 2, 3} at 2 leaves {0, 1, 3} at 1. Adding stops at six states and removing at one.
  const Case cases[] = {
      {"add to a single state", {0}, 0, true, {0, 1}, 1, true, true},
      {"add after the first", {2, 0, 1}, 0, true, {2, 3, 0, 1}, 1, true, true},
      {"add after the last", {0, 1, 2}, 2, true, {0, 1, 2, 3}, 3, true, true},
      {"the sixth state", {0, 1, 2, 3, 0}, 4, true, {0, 1, 2, 3, 0, 1}, 5, false, true},
      {"remove the first of six", {0, 1, 2, 3, 0, 1}, 0, false, {1, 2, 3, 0, 1}, 0, true, true},
      {"remove the last of six", {0, 1, 2, 3, 0, 1}, 5, false, {0, 1, 2, 3, 0}, 4, true, true},
      {"remove inside", {0, 1, 2, 3}, 2, false, {0, 1, 3}, 1, true, true},
      {"down to one state", {3, 1}, 1, false, {3}, 0, true, false},
      {"the first of two", {3, 1}, 0, false, {1}, 0, true, false},
  };
  for (const Case& c : cases) {
    Have(c.styles, c.current);
    const std::vector<uint8_t> before = Bytes(*element);
    if (c.add) {
      ClickAdd();
    } else {
      ClickRemove();
    }
    // Fatal, because the undo and redo below only make sense when there is exactly one command.
    ASSERT_EQ(Commands(), 1u) << c.name;
    EXPECT_EQ(Styles(*element), c.after) << c.name;
    EXPECT_EQ(element->state, c.selected) << c.name;
    EXPECT_EQ(Strip().Selected(), c.selected) << c.name;
    EXPECT_EQ(Strip().Pictures().size(), c.after.size()) << c.name;
    EXPECT_EQ(AddEnabled(), c.addEnabled) << c.name;
    EXPECT_EQ(RemoveEnabled(), c.removeEnabled) << c.name;
    const std::vector<uint8_t> after = Bytes(*element);
    Undo();
    EXPECT_EQ(Bytes(*element), before) << c.name;
    Redo();
    EXPECT_EQ(Bytes(*element), after) << c.name;
  }
}

TEST_F(ImageStatePage, TheStateAddedAfterEachStyle) {
  // Styles 0 to 3 run in a circle, so 3 is followed by 0, and a user picture is followed by 0 as
  // well. The second state of style 2 shows that the new one is inserted, not appended.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {kUser, 0}};
  for (const auto& [style, inserted] : cases) {
    Have({style, 2}, 0);
    ClickAdd();
    EXPECT_EQ(Styles(*element), (std::vector<int>{style, inserted, 2})) << style;
    EXPECT_EQ(element->state, 1) << style;
    EXPECT_EQ(page->stylePicker.currentKey, inserted) << "the picker shows the new state";
  }
}

TEST_F(ImageStatePage, AFullListCannotGrowAndASingleStateCannotGo) {
  Have({0}, 0);
  EXPECT_TRUE(AddEnabled());
  EXPECT_FALSE(RemoveEnabled());
  ClickRemove();
  EXPECT_EQ(Commands(), 0u);
  EXPECT_EQ(element->states.size(), 1u);
  for (int n = 2; n <= 6; ++n) ClickAdd();
  EXPECT_EQ(element->states.size(), 6u);
  EXPECT_FALSE(AddEnabled());
  EXPECT_TRUE(RemoveEnabled());
  const std::size_t made = Commands();
  ClickAdd();
  EXPECT_EQ(element->states.size(), 6u);
  EXPECT_EQ(Commands(), made) << "the disabled button makes nothing";
}

TEST_F(ImageStatePage, DraggingAStateToEitherEndMovesItAndMakesItCurrent) {
  // The dragged state is taken out and put back at the target's position. From 0 to 5, the leading
  // 0 leaves {1, 2, 3, user, 1} behind and is then added at the end.
  struct Case {
    int from, to;
    std::vector<int> after;
  } cases[] = {
      {0, 5, {1, 2, 3, kUser, 1, 0}},
      {5, 0, {1, 0, 1, 2, 3, kUser}},
      {1, 0, {1, 0, 2, 3, kUser, 1}},
  };
  for (const Case& c : cases) {
    Have({0, 1, 2, 3, kUser, 1}, c.from);
    const std::vector<uint8_t> before = Bytes(*element);
    Drag(c.from, c.to);
    ASSERT_EQ(Commands(), 1u) << c.from << " to " << c.to;
    EXPECT_EQ(Styles(*element), c.after);
    EXPECT_EQ(element->state, c.to);
    EXPECT_EQ(Strip().Selected(), c.to);
    const std::vector<uint8_t> after = Bytes(*element);
    Undo();
    EXPECT_EQ(Bytes(*element), before);
    Redo();
    EXPECT_EQ(Bytes(*element), after);
  }
}

TEST_F(ImageStatePage, SelectingAStateShowsItAndTheElementFollowsWithoutACommand) {
  Have({0, kUser, 2}, 0);
  // Gives state 0 a placement that differs from the others, so that the picker's return to Fit
  // below proves it follows the selection.
  PickOption(page->fillPage.placementPicker, kPlacementStretch);  // state 0 is stretched
  ASSERT_EQ(Commands(), 1u);
  EXPECT_EQ(element->states[0]->fillType, kPlacementStretch);
  const int refreshes = design.refreshes;
  ClickTile(1);
  EXPECT_EQ(element->state, 1);
  EXPECT_EQ(Commands(), 1u) << "selecting is no undo step";
  EXPECT_GT(design.refreshes, refreshes) << "the previews show the new state";
  EXPECT_EQ(page->stylePicker.currentKey, kUser);
  EXPECT_EQ(page->fillPage.placementPicker.currentKey, kPlacementFit);
  EXPECT_EQ(page->fillPage.chooseEnabled, 1) << "a user picture can be chosen again";
  ClickTile(2);
  EXPECT_EQ(page->stylePicker.currentKey, 2);
  EXPECT_EQ(page->fillPage.chooseEnabled, 0);
  EXPECT_EQ(Commands(), 1u);
}

TEST_F(ImageStatePage, PicturesAndPlacementOfTheCurrentStateAreOneCommandEach) {
  // The files differ in width, 6 against 9, which is how the checks further down tell which one a
  // state holds.
  PictureFile file("state", 6, 4);
  PictureFile other("state_other", 9, 9);
  Have({0, 1, 2}, 1);
  using C = PageChange<ImageStatePage, GMbImageState>;
  PlayEachChange<ImageStatePage, GMbImageState>(
      *this, {
                 C{"built-in picture", [](ImageStatePage& t) { t.PickOption(t.page->stylePicker, 3); },
                   [](const GMbImageState& e) { return Styles(e) == std::vector<int>{0, 3, 2}; }},
                 C{"placement with a built-in picture",
                   [](ImageStatePage& t) { t.PickOption(t.page->fillPage.placementPicker, kPlacementStretch); },
                   [](const GMbImageState& e) { return e.states[1]->fillType == kPlacementStretch; }},
                 C{"user picture", [&](ImageStatePage& t) { t.PickUserPicture(file.Path()); },
                   [](const GMbImageState& e) { return Styles(e) == std::vector<int>{0, kUser, 2}; }},
                 C{"another picture by Choose", [&](ImageStatePage& t) { t.Choose(other.Path()); },
                   [](const GMbImageState& e) { return e.states[1]->style == kUser; }},
             });
  EXPECT_EQ(PictureWidth(*element, 1), 9);
  EXPECT_EQ(element->states[1]->fillType, kPlacementFit) << "a replaced state starts fitted";
  EXPECT_EQ(page->fillPage.chooseEnabled, 1);

  // Back to a built-in picture: this state's picture goes, the others stay.
  PickOption(page->stylePicker, 1);
  EXPECT_EQ(Styles(*element), (std::vector<int>{0, 1, 2}));
  // The built-in picture is 100 wide, so neither test file could still be in place.
  EXPECT_EQ(PictureWidth(*element, 1), 100);
  EXPECT_EQ(page->fillPage.chooseEnabled, 0);
}

TEST_F(ImageStatePage, ACancelledOrRefusedPictureChangesNothing) {
  Have({0, 2}, 1);
  PictureFile spoiled("state_spoiled");
  spoiled.Spoil();
  for (const std::optional<std::wstring>& answer : {std::optional<std::wstring>{}, std::optional(spoiled.Path())}) {
    const std::vector<uint8_t> before = Bytes(*element);
    PickUserPicture(answer);
    EXPECT_EQ(page->stylePicker.currentKey, 2) << "the picker goes back to the state's picture";
    EXPECT_EQ(Commands(), 0u);
    EXPECT_EQ(Bytes(*element), before);
    // No image may be left waiting, or a later change could pick it up; the add below confirms
    // that by inserting style 3 after the current 2.
    EXPECT_EQ(page->pendingImage, nullptr);
  }
  ClickAdd();
  EXPECT_EQ(Styles(*element), (std::vector<int>{0, 2, 3})) << "the next change knows nothing of it";
}

TEST_F(ImageStatePage, LooksAsTheUserSeesIt) {
  PictureFile file("state_shot", 30, 20);
  Have({0, 1, 2}, 1);
  PickUserPicture(file.Path());
  ShootPage("CDlgSetting_ImageState_user");
  // This view and the next show the list at its limits: six states, where adding is off, then one,
  // where removing is off.
  Have({0, 1, 2, 3, 0, 1}, 5);
  ShootPage("CDlgSetting_ImageState_six");
  Have({3}, 0);
  ShootPage("CDlgSetting_ImageState_one");
}

// --- Switch -------------------------------------------------------------------------------------

class ImageBtnPage : public StripPageTest<CDlgSetting_ImageBtn, GMbImageBtnEx> {
 public:
  void SetUp() override {
    // The base creates the element and loads the page first, so after the built-in set is chosen
    // here the page has to be loaded again.
    StripPageTest::SetUp();
    element->SetButtonStyle(0);
    page->LoadElement(element);
  }
};

TEST_F(ImageBtnPage, EachChangeIsOneCommandAndTheStripCannotAddOrRemove) {
  PictureFile file("switch", 6, 4);
  element->SetState(1);
  page->LoadElement(element);
  // The second state's picture is kept as bytes before anything moves; after the drag the first
  // state must hold the same bytes.
  const std::vector<uint8_t> down = PictureRow(*element, 1);
  using C = PageChange<ImageBtnPage, GMbImageBtnEx>;
  PlayEachChange<ImageBtnPage, GMbImageBtnEx>(
      *this, {
                 // Pressing a tile makes it current at once (no command): the drag starts from the current one.
                 C{"second before first", [](ImageBtnPage& t) { t.Drag(1, 0); },
                   [&](const GMbImageBtnEx& e) { return e.state == 0 && PictureRow(e, 0) == down; }},
                 C{"picture set", [](ImageBtnPage& t) { t.PickOption(t.page->stylePicker, 7); },
                   [](const GMbImageBtnEx& e) { return e.layout == 7 && e.states.size() == 2; }},
                 C{"user picture", [&](ImageBtnPage& t) { t.PickUserPicture(file.Path()); },
                   [](const GMbImageBtnEx& e) { return e.layout == kUser; }},
                 C{"placement", [](ImageBtnPage& t) { t.PickOption(t.page->fillPage.placementPicker, kPlacementStretch); },
                   [](const GMbImageBtnEx& e) { return e.states[size_t(e.state)]->fillType == kPlacementStretch; }},
             });
  EXPECT_FALSE(AddEnabled());
  EXPECT_FALSE(RemoveEnabled());
  g_pDataMgr->commandStack.Clear();
  const std::vector<uint8_t> before = Bytes(*element);
  ClickAdd();
  ClickRemove();
  EXPECT_EQ(Commands(), 0u);
  EXPECT_EQ(Bytes(*element), before);
}

TEST_F(ImageBtnPage, ThePictureGoesToBothStatesFirstAndThenOnlyToTheCurrentOne) {
  EXPECT_FALSE(page->fillPage.IsWindowEnabled()) << "a built-in set has no placement";
  EXPECT_EQ(page->fillPage.chooseEnabled, 0);
  PictureFile first("switch_a", 6, 4);
  PictureFile second("switch_b", 9, 9);
  // The switch still has a built-in set, so the picture fills both states and both are 6 wide.
  // From then on the layout is the user one, and later pictures go to the current state alone.
  PickUserPicture(first.Path());
  EXPECT_EQ(element->layout, kUser);
  EXPECT_EQ(PictureWidth(*element, 0), 6);
  EXPECT_EQ(PictureWidth(*element, 1), 6);
  EXPECT_TRUE(page->fillPage.IsWindowEnabled());
  EXPECT_EQ(page->fillPage.chooseEnabled, 1);

  ClickTile(1);
  Choose(second.Path());
  EXPECT_EQ(PictureWidth(*element, 0), 6);
  EXPECT_EQ(PictureWidth(*element, 1), 9) << "only the current state";
  PickUserPicture(first.Path());
  EXPECT_EQ(PictureWidth(*element, 1), 6) << "the picture option again: the current state only";
  EXPECT_EQ(PictureWidth(*element, 0), 6);
  // Two picks and one Choose make three; the click on the tile adds none.
  EXPECT_EQ(Commands(), 3u);
}

TEST_F(ImageBtnPage, ACancelledPictureLeavesTheSetAndTheSelectionIsNoUndoStep) {
  PickOption(page->stylePicker, 4);
  ASSERT_EQ(Commands(), 1u);
  const std::vector<uint8_t> set = Bytes(*element);
  PickUserPicture(std::nullopt);
  EXPECT_EQ(page->stylePicker.currentKey, 4);
  EXPECT_EQ(Commands(), 1u);
  EXPECT_EQ(Bytes(*element), set);

  const int refreshes = design.refreshes;
  ClickTile(1);
  EXPECT_EQ(element->state, 1);
  EXPECT_EQ(Strip().Selected(), 1);
  EXPECT_GT(design.refreshes, refreshes);
  EXPECT_EQ(Commands(), 1u);
  // The last command is the change to set 4, made before the tile was clicked, so one undo returns
  // to set 0 from the fixture's setup.
  Undo();
  EXPECT_EQ(element->layout, 0) << "the undo takes back the set, not the selection";
}

TEST_F(ImageBtnPage, LooksAsTheUserSeesIt) {
  ShootPage("CDlgSetting_ImageBtn_set0");
  PictureFile file("switch_shot", 30, 20);
  PickUserPicture(file.Path());
  ShootPage("CDlgSetting_ImageBtn_user");
}

}  // namespace
}  // namespace pagetest
