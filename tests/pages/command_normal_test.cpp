/*
 * Drives edits of elements and layers through the command stack and checks what undo and redo
 * leave behind. An edit goes to whatever the registry shows as selected, so the element tests
 * select first, commit a lambda that writes the fields, and compare serialized bytes or single
 * fields around each step. Later tests cover layer edits, drags held as a pending command, and an
 * undo that must move the selection in a real layer tree back. Commands only point to their
 * targets, so an element must outlive any command still to be undone or redone.
 */
#include <functional>
#include <vector>

#include <tuple>
#include <type_traits>

#include "model/element_cap.h"
#include "model/element_columns.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/element_state_lamp.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "model/image_states.h"
#include "model/knobs.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "model/plot_parts.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/rotate_layer.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "pages/command_normal.h"
#include "pages/setting_none.h"
#include "pages_fixture.h"
#include "ui/message_params.h"
#include "document/design_page_link.h"
#include "controls/layer_items.h"
#include "controls/layer_tree.h"
#include "platform/win/headless/message_spy.h"

namespace {

using GGauge::GDataSystem;

std::vector<uint8_t> Bytes(GDataSystem& object) {
  ByteStream stream;
  object.Serialize(stream);
  return stream.bytes;
}

// Counts preview refreshes; has no layer tree.
class FakeDesignPage : public IDesignPage {
 public:
  void RefreshPreviews() override { ++refreshes; }
  void RebuildLayerList() override {}
  std::unique_ptr<LayerObj> MakeLayerItem(GDataSystem*) override { return nullptr; }
  CMultiLayerControl* GetLayerTree() override { return nullptr; }
  int refreshes = 0;
};

// A page whose Apply commits one edit of the current element through the shared helper.
template <class T>
class EditPage : public CDlgSettingBase {
 public:
  explicit EditPage(std::function<void(T&)> write) : CDlgSettingBase(260), write_(std::move(write)) {}
  void Apply() override { CommitElementEdit<T>(write_); }

 private:
  // Kept for the page's lifetime because it runs again on each Apply. A lambda that captures by
  // reference therefore writes the value its variable has at that moment.
  std::function<void(T&)> write_;
};

// Fixture whose design page only counts refreshes, with Select standing in for a click in the
// layer tree. Having no tree here lets undo be tested apart from moving the selection.
class Commands : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    g_pDataMgr->designPage = &design;
  }
  CommandStack& Stack() { return g_pDataMgr->commandStack; }
  // The element becomes the selection through the registry, as the layer tree selects it; a type
  // without a page of its own here gets a blank one.
  void Select(GDataSystem* element) {
    const int32_t key = element ? element->typeId : 0;
    if (!registry->registry.count(key)) {
      // Created and hidden while still held here, because the move into the registry hands over
      // ownership. A key that already has a page skips this, so a page registered by a test is
      // kept.
      auto blank = std::make_unique<CDlgSetting_None>();
      ASSERT_TRUE(blank->Create(CDlgSetting_None::IDD, &container));
      blank->ShowWindow(SW_HIDE);
      registry->AddPage(key, std::move(blank));
    }
    Show(element);
  }
  FakeDesignPage design;
};

// Executes a change, then undo, redo, undo: the element's written bytes go before, after,
// before, after.
template <class T>
void CheckRoundTrip(CommandStack& stack, T& element, const std::function<void(T&)>& write) {
  const std::vector<uint8_t> before = Bytes(element);
  ASSERT_TRUE(CommitElementEdit<T>(write));
  const std::vector<uint8_t> after = Bytes(element);
  // Without this check an edit that touches no serialized field would pass all the comparisons
  // below, since before and after would be equal.
  EXPECT_NE(after, before) << "the change reached the element";
  stack.Undo();
  EXPECT_EQ(Bytes(element), before);
  stack.Redo();
  EXPECT_EQ(Bytes(element), after);
  // The second undo shows that the stored old state survives an undo and a redo and can be applied
  // again.
  stack.Undo();
  EXPECT_EQ(Bytes(element), before);
}

TEST_F(Commands, UndoRedoUndoRestoresTheElementExactly) {
  GGauge::GMemberCap cap;
  Select(&cap);
  CheckRoundTrip<GGauge::GMemberCap>(Stack(), cap, [](GGauge::GMemberCap& c) {
    c.radius = 12.5;
    c.fill.color1 = 0xFF102030;
    c.border.width = 0.7f;
    c.mask.enabled = 1;
    c.shadow.enabled = 1;
    c.SetStyle(9);  // a built-in picture travels with the settings
  });
  GGauge::GMemberNeedleRound needle;
  Select(&needle);
  CheckRoundTrip<GGauge::GMemberNeedleRound>(Stack(), needle, [](GGauge::GMemberNeedleRound& n) {
    n.width = 4;
    n.length = 80;
    n.SetInteractive(1);
  });
  GGauge::GMemberLabel label;
  Select(&label);
  CheckRoundTrip<GGauge::GMemberLabel>(Stack(), label, [](GGauge::GMemberLabel& l) {
    l.text = L"kPa";
    l.font.face = L"Verdana";
    l.angle = -30;
  });
  EXPECT_EQ(design.refreshes, 3);
}

// Every element class with a page. Those without a copy assignment get their settings copy
// with their page.
using PagedElements = std::tuple<
    GGauge::GMemberFrameRound, GGauge::GMbFrameCapsule, GGauge::GMemberFrameRect, GGauge::GMemberFrameSemiCircular,
    GGauge::GMbFrameFanShaped, GGauge::GMemberCap, GGauge::GMemberNeedleRound, GGauge::GMemberMarkerRound,
    GGauge::GMemberNeedleMarkerLine, GGauge::GMemberNeedleBarLine, GGauge::GMbNeedleThermometer,
    GGauge::GMbNeedleLabware, GGauge::GMemberScalesRound, GGauge::GMbAdvTickMarks, GGauge::GMemberScalesLine,
    GGauge::GMemberScalesTextLine, GGauge::GMemberRangeLinearRect, GGauge::GMemberRangeLinearAdom,
    GGauge::GMemberScalesTextRound, GGauge::GMbAdvTickLabels, GGauge::GMemberRangeRound, GGauge::GMbRangeCircularAdom,
    GGauge::GMemberLabel, GGauge::GMbIndicatorState, GGauge::GMbImageState, GGauge::GMbNumericalLed,
    GGauge::GMbLedDateTime, GGauge::GMbKnob, GGauge::GMbImageKnob, GGauge::GMbImageBtnEx, GGauge::GMbImage,
    GGauge::DMMbPlotLegend, GGauge::DMMbPlotChannel, GGauge::DMMbPlotAxesX, GGauge::DMMbPlotAxesY>;

TEST_F(Commands, EveryPagedElementClassWithACopyComesBackExactly) {
  // The tuple only carries types: the fold calls the inner lambda once per listed class, and that
  // lambda makes a fresh element from the argument's type and never uses its value.
  std::apply(
      [&](auto... tag) {
        auto one = [&](auto typed) {
          using T = decltype(typed);
          // For a class without copy assignment the body is discarded at compile time, so the
          // commit helper is not instantiated for it here.
          if constexpr (std::is_copy_assignable_v<T>) {
            T element;
            SCOPED_TRACE(element.typeId);
            Select(&element);
            CheckRoundTrip<T>(Stack(), element, [](T& e) {
              // At least one of these three shared members must change the written bytes of each
              // class, or the round trip reports that nothing reached the element.
              e.ApplyColorPreset(1);
              e.value = 42;
              e.smoothing = 30;
            });
            // The element dies at the end of this block while its command points to it, so the
            // stack is emptied first.
            Stack().Clear();
          }
        };
        (one(tag), ...);
      },
      PagedElements{});
}

TEST_F(Commands, TheCommandBorrowsItsTargetAndItsStatesStayOutOfTheTree) {
  GGauge::GGroupLayer layer;
  auto owned = std::make_unique<GGauge::GMemberCap>();
  GGauge::GMemberCap* cap = owned.get();
  cap->SetParent(&layer);
  layer.children.push_back(std::move(owned));
  cap->instanceName = L"Cap1";
  Select(cap);
  ASSERT_TRUE(CommitElementEdit<GGauge::GMemberCap>([](GGauge::GMemberCap& c) { c.radius = 20; }));
  EXPECT_EQ(cap->radius, 20);
  EXPECT_EQ(cap->parent, &layer) << "the element stays in its layer";
  EXPECT_EQ(cap->instanceName, L"Cap1");
  ASSERT_EQ(Stack().undoList.size(), 1u);
  auto* command = dynamic_cast<CCommandNormal<GGauge::GMemberCap>*>(Stack().undoList.back().get());
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->target, cap);
  // The cap was never given a radius before the edit, so the old state holds the default 7.5 while
  // the element already has 20.
  EXPECT_EQ(command->oldState.radius, 7.5);
  EXPECT_EQ(command->newState.parent, nullptr);
  Stack().Clear();  // destroys the command, never its target
  EXPECT_EQ(layer.children.size(), 1u);
}

TEST_F(Commands, ANeverExecutedCommandFailsToUndoAndAnEditWithoutAMatchingSelectionMakesNone) {
  CCommandNormal<GGauge::GMemberCap> idle;
  EXPECT_EQ(idle.Undo(), 0);
  EXPECT_EQ(idle.Redo(), 0);

  GGauge::GMemberLabel label;
  Select(&label);
  // The selection is a label, so the type asked for does not match; the second attempt below has
  // no selection at all. Both must fail without pushing a command or moving the edit counter.
  EXPECT_FALSE(CommitElementEdit<GGauge::GMemberCap>([](GGauge::GMemberCap&) {}));
  Select(nullptr);
  EXPECT_FALSE(CommitElementEdit<GGauge::GMemberCap>([](GGauge::GMemberCap&) {}));
  EXPECT_TRUE(Stack().undoList.empty());
  EXPECT_EQ(g_pDataMgr->editCounter, 0);
}

TEST_F(Commands, EveryCommittedChangeOfAPageIsOneUndoStep) {
  double typed = 0;
  // The variable is captured by reference, so the one stored lambda writes 10, 20 and 30 in turn.
  auto owned = std::make_unique<EditPage<GGauge::GMemberCap>>([&](GGauge::GMemberCap& c) { c.radius = typed; });
  CDlgSettingBase* page = owned.get();
  ASSERT_TRUE(page->Create(260, &container));
  registry->AddPage(GGauge::kTypeGMemberCap, std::move(owned));
  GGauge::GMemberCap cap;
  registry->ShowSettingDlg(&cap);
  for (double v : {10.0, 20.0, 30.0}) {
    typed = v;
    msg::ValueChanged::Send(page->m_hWnd, &v, nullptr);
  }
  EXPECT_EQ(Stack().undoList.size(), 3u);
  EXPECT_EQ(cap.radius, 30);
  // Undo walks back one value at a time, from 30 to 20 to 10, and ends at the default the cap had
  // before the first change.
  for (double expected : {20.0, 10.0, 7.5}) {
    Stack().Undo();
    EXPECT_EQ(cap.radius, expected);
  }
  EXPECT_EQ(Stack().redoList.size(), 3u);
}

TEST_F(Commands, ATypedLayerChangeIsOneStepAndUndoRestoresOnlyTheLayersOwnFields) {
  GGauge::GRotateLayer layer;
  // Set before the edit and changed to 55 after it, so an undo that copied the whole layer back
  // would show up as 40.
  layer.value = 40;
  Select(&layer);
  CommitLayerEdit(layer, [](GGauge::GRotateLayer& l) {
    l.rect = {5, 6, 70, 80};
    l.startAngle = 10;
    l.sweepAngle = 90;
    l.minimum = -5;
    l.span = 50;
    l.divisions = 6;
    l.orientation = 0;
  });
  ASSERT_EQ(Stack().undoList.size(), 1u);
  EXPECT_EQ(layer.rect.Width, 70);
  // Elements added since, and the layer's value, are not the command's business.
  layer.children.push_back(std::make_unique<GGauge::GMemberCap>());
  layer.value = 55;
  Stack().Undo();
  // The edited fields were at their defaults before the commit, so an untouched layer supplies the
  // values undo should restore.
  const GGauge::GGroupLayer fresh;
  EXPECT_EQ(layer.rect.X, fresh.rect.X);
  EXPECT_EQ(layer.rect.Width, fresh.rect.Width);
  EXPECT_EQ(layer.startAngle, fresh.startAngle);
  EXPECT_EQ(layer.sweepAngle, fresh.sweepAngle);
  EXPECT_EQ(layer.minimum, fresh.minimum);
  EXPECT_EQ(layer.span, fresh.span);
  EXPECT_EQ(layer.divisions, fresh.divisions);
  EXPECT_EQ(layer.orientation, fresh.orientation);
  EXPECT_EQ(layer.children.size(), 1u);
  EXPECT_EQ(layer.value, 55);
  Stack().Redo();
  EXPECT_EQ(layer.rect.Y, 6);
  EXPECT_EQ(layer.orientation, 0);
}

TEST_F(Commands, APlotLayerChangeRestoresTheRenderersSettingsAndLeavesItsPartsAlone) {
  GGauge::DMXYPlotLayer plot;
  Select(&plot);
  const std::vector<uint8_t> before = Bytes(plot);  // identity and renderer settings
  CommitLayerEdit(plot, [](GGauge::DMXYPlotLayer& p) {
    p.control->plotArea.Width = 55;
    p.control->gridColor = 0xFF123456;
    p.control->gridWidth = 2.5;
    p.control->mirrorX = 1;
    p.control->areaFillType = 3;
  });
  const std::vector<uint8_t> after = Bytes(plot);
  ASSERT_NE(after, before);
  // A part added after the commit must survive both steps. The byte comparisons cannot show that,
  // since the plot's own bytes leave its children out, so the count is checked separately.
  plot.children.push_back(std::make_unique<GGauge::DMMbPlotChannel>());
  Stack().Undo();
  EXPECT_EQ(Bytes(plot), before);
  EXPECT_EQ(plot.children.size(), 1u);
  Stack().Redo();
  EXPECT_EQ(Bytes(plot), after);
}

TEST_F(Commands, ADragIsOneUndoStepBackToTheRectangleBeforeThePress) {
  GGauge::GGroupLayer layer;
  layer.rect = {10, 10, 50, 50};
  Select(&layer);
  PendingLayerCommand<GGauge::GGroupLayer> drag;

  // A press without a move leaves the command pending; the next press takes the layer again.
  drag.Begin(layer);
  EXPECT_TRUE(drag.IsPending());
  layer.rect = {12, 12, 50, 50};  // a typed change between the two presses
  // Takes the rectangle afresh, replacing the state kept at the first press. Undo must therefore
  // return to X 12; a stale first state would give 10.
  drag.Begin(layer);
  for (float x : {14.0f, 18.0f, 25.0f}) layer.rect.X = x;  // the moves write into the layer
  EXPECT_TRUE(Stack().undoList.empty()) << "no command while dragging";
  drag.Commit(layer);
  EXPECT_FALSE(drag.IsPending());
  ASSERT_EQ(Stack().undoList.size(), 1u);

  Stack().Undo();
  EXPECT_EQ(layer.rect.X, 12);
  Stack().Redo();
  EXPECT_EQ(layer.rect.X, 25);
  drag.Commit(layer);  // a release without press makes nothing
  EXPECT_EQ(Stack().undoList.size(), 1u);

  PendingLayerCommand<GGauge::GGroupLayer> abandoned;
  abandoned.Begin(layer);  // never released: freed with its owner
}

// The design page's part in a selection: the tree's 3007 shows the element's page.
class DesignWindow : public CWnd, public IDesignPage {
 public:
  DesignWindow() {
    // The tree reports a selection to its parent window, so this route must exist before the first
    // selection is made, or the registry would not learn of it.
    msg::LayerSelected::Route(this, &DesignWindow::OnLayerSelected);
  }
  void OnLayerSelected(msg::Key key) {
    ++selections;
    CDevDataMgr::Get()->ShowSettingDlg(key);
  }
  void RefreshPreviews() override {}
  void RebuildLayerList() override {}
  std::unique_ptr<LayerObj> MakeLayerItem(GDataSystem*) override { return nullptr; }
  CMultiLayerControl* GetLayerTree() override { return &tree; }
  CMultiLayerControl tree;
  int selections = 0;
};

// Logs what it is loaded with.
class LoadLogPage : public CDlgSettingBase {
 public:
  LoadLogPage() : CDlgSettingBase(260) {}
  void LoadElement(GDataSystem* element) override { loads.push_back(element); }
  void Refresh() override { ++refreshes; }
  std::vector<GDataSystem*> loads;
  int refreshes = 0;
};

TEST_F(Commands, UndoSelectsItsElementAgainWhenTheSelectionHasMovedOn) {
  DesignWindow designWnd;
  ASSERT_TRUE(designWnd.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 980, 600), &frame,
                              1));
  ASSERT_TRUE(designWnd.tree.Create(CRect(0, 0, 250, 500), &designWnd));
  g_pDataMgr->designPage = &designWnd;
  registry->layerTree = &designWnd.tree;
  auto owned = std::make_unique<LoadLogPage>();
  LoadLogPage* page = owned.get();
  ASSERT_TRUE(page->Create(260, &container));
  registry->AddPage(GGauge::kTypeGMemberCap, std::move(owned));

  GGauge::GGroupLayer layer;
  // Both are caps and share one page, so the visible page alone cannot tell them apart; the load
  // log can.
  GGauge::GMemberCap a, b;
  auto group = std::make_unique<LayerDataGroup>();
  group->key = &layer;
  for (GDataSystem* key : {static_cast<GDataSystem*>(&a), static_cast<GDataSystem*>(&b)}) {
    auto member = std::make_unique<LayerDataMember>();
    member->key = key;
    group->members.push_back(std::move(member));
  }
  designWnd.tree.InsertGroup(0, std::move(group));

  ASSERT_EQ(designWnd.tree.SelectByKey(&a), 1);
  ASSERT_TRUE(CommitElementEdit<GGauge::GMemberCap>([](GGauge::GMemberCap& c) { c.radius = 30; }));
  ASSERT_EQ(designWnd.tree.SelectByKey(&b), 1);
  page->loads.clear();
  designWnd.selections = 0;

  // The edit belongs to a while b is selected. Undo has to restore the radius and also select a in
  // the tree, whose message then sets the current element and loads the page.
  Stack().Undo();
  EXPECT_EQ(a.radius, 7.5);
  EXPECT_EQ(designWnd.tree.GetSelectedKey(), &a);
  EXPECT_EQ(designWnd.selections, 1);
  EXPECT_EQ(registry->currentElement, &a);
  ASSERT_FALSE(page->loads.empty());
  EXPECT_EQ(page->loads.back(), &a);

  // Still selected: the page is reloaded and refreshed, the tree is left alone.
  page->loads.clear();
  const int refreshes = page->refreshes;
  // Watches the design window from here on: no selection message may arrive, because a is already
  // selected when redo runs.
  win::MessageSpy spy(designWnd.m_hWnd);
  Stack().Redo();
  EXPECT_EQ(a.radius, 30);
  EXPECT_EQ(spy.Count(UM_LAYER_SELECTED), 0);
  EXPECT_EQ(page->loads, std::vector<GDataSystem*>{&a});
  EXPECT_EQ(page->refreshes, refreshes + 1);
  // Both pointers refer to a local of this test and are cleared before it is destroyed, since the
  // fixture outlives it.
  registry->layerTree = nullptr;
  g_pDataMgr->designPage = nullptr;
}

}  // namespace
