// The layer and rotate-layer pages: the drag protocol of the position editor, the orientation
// radios, the clamps of the edits, one command per change with exact undo and redo.
#include <memory>
#include <type_traits>
#include <vector>

#include "model/data_root.h"
#include "model/label_element.h"
#include "page_changes.h"
#include "pages/layer_pages.h"

namespace pagetest {
namespace {

using GGauge::GGroupLayer;
using GGauge::GRotateLayer;

// A root of 300 x 200 pixels with one layer of class L at 10, 20, 50, 40, shown in its page.
template <class Page, class L>
class LayerPageFixture : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    g_pDataMgr->designPage = &design;
    root.canvas = Gdiplus::RectF(0, 0, 300.7f, 200.2f);
    layer = static_cast<L*>(root.AddLayer(std::make_unique<L>()));
    layer->rect = Gdiplus::RectF(10, 20, 50, 40);
    // The registry's page of the layer class, so that undo and redo reload it.
    auto made = std::make_unique<Page>();
    page = made.get();
    ASSERT_TRUE(page->Create(UINT(page->templateId), &container));
    registry->AddPage(layer->typeId, std::move(made));
    registry->ShowSettingDlg(layer);
    ASSERT_TRUE(page->IsWindowVisible());
    backend.Pump();
  }

 public:
  using Element = L;
  void Select(L* l) {
    Show(l);
  }
  std::size_t Commands() const { return g_pDataMgr->commandStack.undoList.size(); }
  void Undo() { g_pDataMgr->commandStack.Undo(); }
  void Redo() { g_pDataMgr->commandStack.Redo(); }
  CFloatEdit& Value(int which) { return page->values[which]; }
  CFloatEdit& Position(int which) { return page->position.edits[which]; }
  static void Type(CFloatEdit& edit, const wchar_t* text) {
    edit.SetWindowText(text);
    edit.Commit();
  }
  void Click(int id) {
    ::SendMessageW(page->m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(page->m_hWnd, id)));
  }
  // The mouse in the position editor, at a point of its client area.
  POINT OnEditor(int x, int y) const {
    RECT r{};
    ::GetWindowRect(page->position.editor.m_hWnd, &r);
    return POINT{r.left + x, r.top + y};
  }
  POINT RectCentre() const {
    const RECT& p = page->position.editor.pixelRect;
    return OnEditor((p.left + p.right) / 2, (p.top + p.bottom) / 2);
  }
  void Press(POINT at) {
    backend.RunFor(600, 600);  // not a double click
    backend.MoveMouse(at.x, at.y);
    backend.MouseDown(at.x, at.y);
    backend.Pump();
  }
  void MoveTo(POINT at) {
    backend.MoveMouse(at.x, at.y);
    backend.RunFor(70);  // past the editor's report period
  }
  void Release(POINT at) {
    backend.MouseUp(at.x, at.y);
    backend.Pump();
  }
  PercentRect LayerRect() const { return PercentRect{layer->rect.X, layer->rect.Y, layer->rect.Width, layer->rect.Height}; }

  CountingDesignPage design;
  GGauge::GDataRoot root;
  L* layer = nullptr;
  Page* page = nullptr;  // owned by the registry
};

template <class Pair>
class LayerPages : public LayerPageFixture<typename Pair::first_type, typename Pair::second_type> {};
using BothPages = ::testing::Types<std::pair<CDlgSetting_Layer, GGroupLayer>, std::pair<CDlgSetting_RotateLayer, GRotateLayer>>;
TYPED_TEST_SUITE(LayerPages, BothPages);

TYPED_TEST(LayerPages, LoadingShowsTheLayerInEditorEditsAndValues) {
  auto& page = *this->page;
  this->layer->startAngle = -45;
  this->layer->sweepAngle = 270;
  this->layer->minimum = -20;
  this->layer->span = 120.5;
  this->layer->divisions = 7;
  this->Select(this->layer);
  EXPECT_EQ(page.position.editor.gaugeWidth, 300) << "the root canvas, truncated";
  EXPECT_EQ(page.position.editor.gaugeHeight, 200);
  EXPECT_EQ(page.position.editor.current, (PercentRect{10, 20, 50, 40}));
  EXPECT_EQ(page.position.editor.rectAsSet, (PercentRect{10, 20, 50, 40}));
  const double shown[] = {10, 20, 50, 40};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(this->Position(i).value, shown[i]) << i;
  using P = std::remove_reference_t<decltype(page)>;
  EXPECT_EQ(this->Value(P::kDivisions).value, 7);
  EXPECT_EQ(this->Value(P::kStartAngle).value, -45);
  EXPECT_EQ(this->Value(P::kSweep).value, 270);
  EXPECT_EQ(this->Value(P::kMinimum).value, -20);
  EXPECT_EQ(this->Value(P::kSpan).value, 120.5);
  EXPECT_EQ(this->Commands(), 0u) << "loading commits nothing";
  const bool rotating = std::is_same_v<P, CDlgSetting_RotateLayer>;
  EXPECT_EQ(page.position.editor.rectColor, rotating ? 0xFFB089D8u : 0xFF66A4FFu);
  EXPECT_EQ(::GetDlgCtrlID(page.position.editor.m_hWnd), int(IDC_POSITION));
}

// The radios are the template's, drawn by the page, and a click of the mouse reaches it.
TYPED_TEST(LayerPages, AMouseClickOnTheHorizontalRadioChoosesIt) {
  auto& page = *this->page;
  ASSERT_EQ(page.horizontal, 0) << "a new layer is vertical";
  RECT r{};
  ::GetWindowRect(page.horizontalRadio.m_hWnd, &r);
  ASSERT_EQ(page.horizontalRadio.m_hWnd, ::GetDlgItem(page.m_hWnd, 268));
  this->backend.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  this->backend.Pump();
  EXPECT_EQ(page.horizontal, 1);
  EXPECT_EQ(this->layer->orientation, 0);
  EXPECT_EQ(this->Commands(), 1u);
}

// Press, moves, release: the layer follows live without a command, the release is one command,
// and undo gives back the exact layer of the press.
TYPED_TEST(LayerPages, ADragIsOneCommandThatUndoesToThePressRectangle) {
  const std::vector<uint8_t> before = Bytes(*this->layer);
  const POINT start = this->RectCentre();
  const int refreshes = this->design.refreshes;
  this->Press(start);
  this->MoveTo(POINT{start.x + 20, start.y + 10});
  EXPECT_EQ(this->Commands(), 0u) << "no command while dragging";
  EXPECT_GT(this->LayerRect().x, 10) << "the layer follows the drag";
  EXPECT_GT(this->design.refreshes, refreshes) << "and so do the previews";
  EXPECT_NEAR(this->Position(0).value, this->LayerRect().x, 0.05) << "the X edit follows";
  this->MoveTo(POINT{start.x + 40, start.y + 25});
  this->Release(POINT{start.x + 40, start.y + 25});
  ASSERT_EQ(this->Commands(), 1u);
  EXPECT_FALSE(this->page->DragPending());
  const PercentRect dropped = this->LayerRect();
  EXPECT_GT(dropped.x, 15);
  EXPECT_GT(dropped.y, 25);
  EXPECT_EQ(dropped.w, 50) << "a move keeps the size";
  EXPECT_EQ(this->page->position.editor.current, dropped);
  const std::vector<uint8_t> after = Bytes(*this->layer);

  this->Undo();
  EXPECT_EQ(Bytes(*this->layer), before);
  EXPECT_EQ(this->page->position.editor.current, (PercentRect{10, 20, 50, 40})) << "the page shows the undone layer";
  EXPECT_EQ(this->Position(0).value, 10);
  this->Redo();
  EXPECT_EQ(Bytes(*this->layer), after);
  EXPECT_EQ(this->page->position.editor.current, dropped);
}

// A press without a move makes no command; the next press takes a new snapshot, and a pending
// command of a press the page never saw released dies with the page (the leak check watches).
TYPED_TEST(LayerPages, APressWithoutAMoveMakesNoCommandAndTheNextPressSnapshotsAgain) {
  const POINT centre = this->RectCentre();
  this->Press(centre);
  this->Release(centre);
  EXPECT_EQ(this->Commands(), 0u);
  EXPECT_TRUE(this->page->DragPending());

  this->Type(this->Position(0), L"12");  // a typed change between the presses
  ASSERT_EQ(this->Commands(), 1u);
  const std::vector<uint8_t> typed = Bytes(*this->layer);
  const POINT start = this->RectCentre();
  this->Press(start);
  this->MoveTo(POINT{start.x + 30, start.y});
  this->Release(POINT{start.x + 30, start.y});
  ASSERT_EQ(this->Commands(), 2u);
  this->Undo();
  EXPECT_EQ(Bytes(*this->layer), typed) << "the second press's snapshot, not the first";

  this->Press(this->RectCentre());
  EXPECT_TRUE(this->page->DragPending());
  this->registry->RemoveAll();  // the page goes with the command pending
  EXPECT_EQ(this->Commands(), 1u);
}

// Every control of the page is one command holding all the page's values; undo and redo give
// back the exact bytes.
TYPED_TEST(LayerPages, EveryChangeIsOneCommandWithExactUndoAndRedo) {
  using T = LayerPageFixture<typename TypeParam::first_type, typename TypeParam::second_type>;
  using L = typename T::Element;
  using P = typename TypeParam::first_type;
  const std::vector<PageChange<T, L>> changes = {
      {"x", [](T& t) { t.Type(t.Position(0), L"-5"); }, [](const L& l) { return l.rect.X == -5; }},
      {"y", [](T& t) { t.Type(t.Position(1), L"33.5"); }, [](const L& l) { return l.rect.Y == 33.5f; }},
      {"w", [](T& t) { t.Type(t.Position(2), L"120"); }, [](const L& l) { return l.rect.Width == 120; }},
      {"h", [](T& t) { t.Type(t.Position(3), L"7"); }, [](const L& l) { return l.rect.Height == 7; }},
      {"start angle", [](T& t) { t.Type(t.Value(P::kStartAngle), L"-90"); }, [](const L& l) { return l.startAngle == -90; }},
      {"sweep", [](T& t) { t.Type(t.Value(P::kSweep), L"180"); }, [](const L& l) { return l.sweepAngle == 180; }},
      {"minimum", [](T& t) { t.Type(t.Value(P::kMinimum), L"-40"); }, [](const L& l) { return l.minimum == -40; }},
      {"span", [](T& t) { t.Type(t.Value(P::kSpan), L"250.5"); }, [](const L& l) { return l.span == 250.5; }},
      {"divisions", [](T& t) { t.Type(t.Value(P::kDivisions), L"5"); }, [](const L& l) { return l.divisions == 5; }},
      {"horizontal", [](T& t) { t.Click(268); }, [](const L& l) { return l.orientation == 0; }},
  };
  PlayEachAsOneCommand<T, L>(*this, *this->layer, changes);

  // Each command carries all the values the page shows, not only the typed one.
  const double sweep = this->layer->sweepAngle;
  this->Type(this->Position(2), L"60");
  this->Type(this->Value(P::kSweep), L"200");
  this->Undo();
  EXPECT_EQ(this->layer->rect.Width, 60) << "undoing the sweep keeps the width typed before";
  EXPECT_EQ(this->layer->sweepAngle, sweep);
  EXPECT_EQ(this->page->position.editor.current.w, 60);
}

TYPED_TEST(LayerPages, EditsClampAsTheirRangesSay) {
  using P = typename TypeParam::first_type;
  const struct {
    int edit;  // -1..-4: the position edits X, Y, W, H
    const wchar_t* typed;
    double stored;
  } cases[] = {
      {P::kDivisions, L"1", 2},       {P::kDivisions, L"400", 360},   {P::kDivisions, L"12.9", 12},
      {P::kStartAngle, L"-400", -360}, {P::kStartAngle, L"361", 360}, {P::kSweep, L"720", 360},
      {P::kSweep, L"-500", -360},     {P::kMinimum, L"-1000", -1000}, {P::kSpan, L"99999", 99999},
      {-1, L"-250", -250},            {-3, L"400", 400},              {-2, L"-7.5", -7.5},
  };
  for (const auto& c : cases) {
    CFloatEdit& edit = c.edit < 0 ? this->Position(-c.edit - 1) : this->Value(c.edit);
    this->Type(edit, c.typed);
    const GGroupLayer& l = *this->layer;
    const double stored[] = {double(l.divisions), l.startAngle, l.sweepAngle, l.minimum, l.span};
    const double rect[] = {l.rect.X, l.rect.Y, l.rect.Width, l.rect.Height};
    const double got = c.edit < 0 ? rect[-c.edit - 1] : stored[c.edit];
    EXPECT_NEAR(got, c.stored, 1e-6) << c.edit << " " << testing::PrintToString(std::wstring(c.typed));
  }
}

// Orientations 0 and 1 show the horizontal radio, 2 and 3 the vertical one, whatever the layer
// shown before; an edit of another field never rewrites the orientation; a click on the radio
// that is off writes 0 or 2 as one command, a click on the one that is on does nothing.
TYPED_TEST(LayerPages, OrientationLoadsFromEveryValueAndIsWrittenOnlyByARadio) {
  using L = typename TypeParam::second_type;
  L other;
  const struct {
    int orientation;
    int horizontal;
    int clickOff;      // the radio that is off
    int afterClick;    // orientation written by it
  } cases[] = {{0, 1, 270, 2}, {1, 1, 270, 2}, {2, 0, 268, 0}, {3, 0, 268, 0}};
  for (const auto& c : cases) {
    for (int previous : {0, 2}) {  // the radios as the layer before left them
      other.orientation = previous;
      this->Select(&other);
      this->layer->orientation = c.orientation;
      this->Select(this->layer);
      EXPECT_EQ(this->page->horizontal, c.horizontal) << c.orientation << " after " << previous;
      EXPECT_EQ(this->page->horizontalRadio.checked, c.horizontal) << c.orientation;
      EXPECT_EQ(this->page->verticalRadio.checked, 1 - c.horizontal) << c.orientation;

      g_pDataMgr->commandStack.Clear();
      this->Type(this->Position(0), previous ? L"11" : L"13");  // radios untouched
      ASSERT_EQ(this->Commands(), 1u);
      EXPECT_EQ(this->layer->orientation, c.orientation) << "an edit keeps orientation " << c.orientation;

      this->Click(c.clickOff == 268 ? 270 : 268);  // the radio already on
      EXPECT_EQ(this->Commands(), 1u) << "the radio that is on adds nothing";
      EXPECT_EQ(this->layer->orientation, c.orientation);

      this->Click(c.clickOff);
      ASSERT_EQ(this->Commands(), 2u);
      EXPECT_EQ(this->layer->orientation, c.afterClick) << c.orientation;
      EXPECT_EQ(this->page->horizontal, 1 - c.horizontal);
      EXPECT_EQ(this->page->horizontalRadio.checked, 1 - c.horizontal);
      this->Type(this->Position(1), previous ? L"21" : L"23");
      EXPECT_EQ(this->layer->orientation, c.afterClick) << "the next edit keeps the chosen one";
      this->Undo();
      this->Undo();
      EXPECT_EQ(this->layer->orientation, c.orientation) << "undo of the click restores " << c.orientation;
      EXPECT_EQ(this->page->horizontal, c.horizontal) << "and the radios";
    }
  }
}

// The commands hold the layer's own fields only: its elements, name and a rotate layer's value,
// changed after the command, stay on undo and redo.
TYPED_TEST(LayerPages, UndoAndRedoLeaveElementsNameAndValueInPlace) {
  this->Type(this->Position(0), L"30");
  this->root.AddMember(this->layer, std::make_unique<GGauge::GMemberLabel>());
  this->layer->instanceName = L"Renamed";
  if constexpr (std::is_same_v<typename TypeParam::second_type, GRotateLayer>) this->layer->value = 42;
  for (int step = 0; step < 2; ++step) {
    step == 0 ? this->Undo() : this->Redo();
    EXPECT_EQ(this->layer->rect.X, step == 0 ? 10 : 30);
    EXPECT_EQ(this->layer->children.size(), 1u);
    EXPECT_EQ(this->layer->instanceName, L"Renamed");
    if constexpr (std::is_same_v<typename TypeParam::second_type, GRotateLayer>) {
      EXPECT_EQ(this->layer->value, 42);
    }
  }
}

}  // namespace
}  // namespace pagetest
