// The plot pages: the plot layer page (its drag of the plot area, its edits and fills, the plain
// plot's direction) and the pages of the plot's parts (axis, channel, legend), with their option
// pictures.
#include <algorithm>

#include "controls/font_popup.h"
#include "model/plot_layer.h"
#include "model/type_ids.h"
#include "page_changes.h"
#include "pages/option_providers.h"
#include "pages/page_table.h"
#include "pages/plot_layer_page.h"
#include "pages/plot_member_pages.h"
#include "pages/plot_options.h"

namespace pagetest {
namespace {

using GGauge::DMMbPlotAxesX;
using GGauge::DMMbPlotAxesY;
using GGauge::DMMbPlotChannel;
using GGauge::DMMbPlotLegend;
using GGauge::DMPlotLayer;
using GGauge::DMXYPlotLayer;

// --- Plot layer page ----------------------------------------------------------------------------

// A 400 x 300 plot document: a plain plot layer and an XY plot layer, each with both axes, the
// page showing the plain one.
class PlotLayerPage : public PagesFixture {
 protected:
  // The base set-up has to run first: it makes the data manager, the registry and the container
  // that the lines below use. The document is filled before the page exists, and the last step
  // selects the plain plot, so each test starts with a loaded page.
  void SetUp() override {
    PagesFixture::SetUp();
    g_pDataMgr->designPage = &design;
    root.canvas = Gdiplus::RectF(0, 0, 400, 300);
    root.isPlot = 1;
    // The root takes ownership of both layers, so plot and xy are borrowed pointers that stay good
    // as long as root does. The cast back to the XY type holds because that very object was passed
    // in.
    plot = AddPlot(std::make_unique<DMPlotLayer>());
    xy = static_cast<DMXYPlotLayer*>(AddPlot(std::make_unique<DMXYPlotLayer>()));
    // The test makes this page itself instead of leaving it to the registry, so that it can reach
    // the page's controls directly and decide when the page goes.
    page = std::make_unique<CDlgSetting_PlotLayer>();
    ASSERT_TRUE(page->Create(UINT(page->templateId), &container));
    page->ShowWindow(SW_SHOW);
    // Undo and redo reload the page the registry holds for the layer.
    registry->registry[GGauge::kTypeDMPlotLayer] = registry->registry[GGauge::kTypeDMXYPlotLayer] = page.get();
    Select(plot);
  }
  void TearDown() override {
    // The registry's entries are plain pointers to a page owned by this fixture. They are taken
    // out before the page is destroyed, and the page goes before the base class frees the data
    // manager's resources.
    registry->registry.erase(GGauge::kTypeDMPlotLayer);
    registry->registry.erase(GGauge::kTypeDMXYPlotLayer);
    page.reset();
    PagesFixture::TearDown();
  }
  // The layer is handed over first, because AddMember needs the layer as it sits in the document.
  // Both axes are added to it there, and the returned pointer doesn't own anything.
  DMPlotLayer* AddPlot(std::unique_ptr<DMPlotLayer> layer) {
    auto* added = static_cast<DMPlotLayer*>(root.AddLayer(std::move(layer)));
    root.AddMember(added, std::make_unique<DMMbPlotAxesX>());
    root.AddMember(added, std::make_unique<DMMbPlotAxesY>());
    return added;
  }

 public:
  void Select(DMPlotLayer* layer) {
    Show(layer);
  }
  // Counts the steps that could be undone now. The tests compare it before and after an action to
  // tell a live change, which adds none, from a committed one.
  std::size_t Commands() const { return g_pDataMgr->commandStack.undoList.size(); }
  void Undo() { g_pDataMgr->commandStack.Undo(); }
  void Redo() { g_pDataMgr->commandStack.Redo(); }
  // Sends the picker the message of a chosen option with the key as its parameter, so no popup has
  // to be opened. Pumping afterwards lets messages posted in response be handled before the test
  // looks at the result.
  void PickOption(CBtnSelectOne& picker, int key) {
    ::SendMessageW(picker.m_hWnd, UM_OPTION_CHOSEN, static_cast<WPARAM>(key), 0);
    backend.Pump();
  }
  // The message carries just the swatch, so the new colour must be in the swatch before it is
  // sent. The receiver is looked up as the swatch's parent, which lets one helper serve the page's
  // own swatches and those of its fill sub pages.
  static void PickColor(CPopColorCtrl_Button& swatch, Gdiplus::ARGB color) {
    swatch.color = color;
    msg::ColorChanged::Send(::GetParent(swatch.m_hWnd), &swatch);
  }
  // Setting the text merely fills the edit; Commit then ends the entry, and the checks that follow
  // read the value after clamping.
  static void Type(CFloatEdit& edit, const wchar_t* text) {
    edit.SetWindowText(text);
    edit.Commit();
  }
  // Returns a copy, so a rectangle taken before a drag or an edit keeps its old numbers while the
  // layer's own one changes.
  static Gdiplus::RectF Area(const DMPlotLayer& layer) { return layer.control->plotArea; }

  // The mouse pressed inside the plot area's rectangle in the position editor, moved by each step
  // in turn (pixels), then released (unless told).
  void DragArea(std::initializer_list<POINT> steps, bool release = true) {
    // The mouse works in screen coordinates and pixelRect is relative to the editor, so the
    // editor's corner is added. With the editor at left 300 and a rectangle from 20 to 120, the
    // press lands at x = 300 + 70 = 370. The middle is used to grab the rectangle for moving, away
    // from its edges.
    RECT editor{};
    ::GetWindowRect(page->position.editor.m_hWnd, &editor);
    const RECT& r = page->position.editor.pixelRect;
    POINT at{editor.left + (r.left + r.right) / 2, editor.top + (r.top + r.bottom) / 2};
    backend.RunFor(1000);  // never a double click with the press before
    backend.MoveMouse(at.x, at.y);
    backend.MouseDown(at.x, at.y);
    backend.Pump();
    // Each step counts from the last position, not from the press: {10, 0}, {10, 5}, {0, 5} ends
    // 20 pixels right and 10 down. The clock is advanced and the messages are pumped for each
    // step, so the page sees separate moves. An empty list gives a press and release on one spot.
    for (const POINT& step : steps) {
      backend.RunFor(70);
      at.x += step.x;
      at.y += step.y;
      backend.MoveMouse(at.x, at.y);
      backend.Pump();
    }
    // With release false the button is still down on return, and the caller has to send the
    // MouseUp itself.
    if (!release) return;
    backend.RunFor(70);
    backend.MouseUp(at.x, at.y);
    backend.Pump();
  }

  // Pixels of the whole document drawn at its size that have exactly this colour.
  int PixelsOfColour(Gdiplus::ARGB colour) {
    // The size matches the canvas set in SetUp, so the loops below visit the whole document at one
    // pixel per unit.
    Gdiplus::Bitmap bitmap(400, 300);
    {
      // The inner scope ends the Graphics before the pixels are read, so that all drawing has
      // reached the bitmap.
      Gdiplus::Graphics g(&bitmap);
      root.Draw(g);
    }
    // The comparison is exact, alpha included. Pixels blended at a smoothed edge or inside a
    // gradient don't count, which is why the tests ask for lower bounds or zero instead of precise
    // totals.
    int count = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) count += bitmap.GetPixelArgb(x, y) == colour ? 1 : 0;
    return count;
  }

  // The data manager holds a plain pointer to this member. It outlives that use, since TearDown
  // deletes the manager before the fixture's members are destroyed.
  CountingDesignPage design;
  GGauge::GDataRoot root;
  DMPlotLayer* plot = nullptr;
  DMXYPlotLayer* xy = nullptr;
  std::unique_ptr<CDlgSetting_PlotLayer> page;
};

// The changes that both layer kinds share, as a name, an action on the page and a check on the
// layer. It is a template because the checks must take the concrete layer type that the command is
// made for.
template <class L>
std::vector<PageChange<PlotLayerPage, L>> PlotLayerChanges() {
  using T = PlotLayerPage;
  using C = PageChange<T, L>;
  // In position.edits, index 0 is X, 2 the width and 3 the height. The typed fractions, 30.5 and
  // 2.5, have exact binary forms, so the checks can compare with == in float as well as in double.
  return {
      C{"x", [](T& t) { T::Type(t.page->position.edits[0], L"20"); }, [](const L& l) { return T::Area(l).X == 20; }},
      C{"height", [](T& t) { T::Type(t.page->position.edits[3], L"30.5"); },
        [](const L& l) { return T::Area(l).Height == 30.5f; }},
      C{"line width", [](T& t) { T::Type(t.page->lineWidthEdit, L"2.5"); },
        [](const L& l) { return l.control->gridWidth == 2.5; }},
      C{"grid colour", [](T& t) { T::PickColor(t.page->gridColorButton, 0xFF2040C0u); },
        [](const L& l) { return l.control->gridColor == 0xFF2040C0u; }},
      C{"grid style", [](T& t) { t.PickOption(t.page->gridStylePicker, 6); },
        [](const L& l) { return l.control->gridStyle == 6; }},
      C{"no grid", [](T& t) { t.PickOption(t.page->gridStylePicker, 7); },
        [](const L& l) { return l.control->gridStyle == 7; }},
      C{"background colour", [](T& t) { T::PickColor(t.page->backgroundFill.color2Button, 0xFF303030u); },
        [](const L& l) { return l.control->backColor2 == 0xFF303030u; }},
      C{"background kind", [](T& t) { t.PickOption(t.page->backgroundFill.gradientPicker, 4); },
        [](const L& l) { return l.control->backFillType == 4; }},
      C{"grid background colour", [](T& t) { T::PickColor(t.page->gridBackgroundFill.color1Button, 0xFFF0E0D0u); },
        [](const L& l) { return l.control->areaColor1 == 0xFFF0E0D0u; }},
      C{"grid background off", [](T& t) { t.PickOption(t.page->gridBackgroundFill.gradientPicker, kNoFillKey); },
        [](const L& l) { return l.control->areaFillType == kNoFillKey; }},
  };
}

TEST_F(PlotLayerPage, EveryControlMakesOnePlotCommandThatUndoesAndRedoesExactly) {
  // Direction is added for the plain plot alone, since the page hides that picker for an XY layer
  // and the shared list has to work for both.
  auto changes = PlotLayerChanges<DMPlotLayer>();
  changes.push_back({"direction", [](PlotLayerPage& t) { t.PickOption(t.page->directionPicker, 1); },
                     [](const DMPlotLayer& l) { return l.control->mirrorX == 1; }});
  PlayEachAsOneCommand<PlotLayerPage, DMPlotLayer>(*this, *plot, changes);
  // This must hold before the next line, because back() on an empty list is undefined.
  ASSERT_EQ(Commands(), 1u);
  // The two layer kinds share a page, so the command's own type is checked: it must not be the XY
  // one here, and it must be after the XY layer is selected.
  EXPECT_EQ(dynamic_cast<CCommandNormal<DMXYPlotLayer>*>(g_pDataMgr->commandStack.undoList.back().get()), nullptr);

  Select(xy);
  PlayEachAsOneCommand<PlotLayerPage, DMXYPlotLayer>(*this, *xy, PlotLayerChanges<DMXYPlotLayer>());
  EXPECT_NE(dynamic_cast<CCommandNormal<DMXYPlotLayer>*>(g_pDataMgr->commandStack.undoList.back().get()), nullptr)
      << "the XY layer's change is an XY command";
}

// The width is held to 0.1 through 50, so 80 is stored as 50 and 0 as 0.1, while 12.5 passes as
// typed. The plot area takes 120 and even -15 unchanged.
TEST_F(PlotLayerPage, TheLineWidthIsClampedAndThePlotAreaIsNot) {
  struct Case {
    CFloatEdit* edit;
    const wchar_t* typed;
    double stored;
    double (*read)(const DMPlotLayer&);
  };
  // These lambdas capture nothing, which lets them convert to the plain function pointer in Case.
  // The rectangle's floats are widened to double so that one comparison serves every row.
  auto width = [](const DMPlotLayer& l) { return l.control->gridWidth; };
  auto w = [](const DMPlotLayer& l) { return double(l.control->plotArea.Width); };
  auto x = [](const DMPlotLayer& l) { return double(l.control->plotArea.X); };
  const Case cases[] = {
      {&page->lineWidthEdit, L"80", 50, width},     {&page->lineWidthEdit, L"0", 0.1, width},
      {&page->lineWidthEdit, L"12.5", 12.5, width}, {&page->position.edits[2], L"120", 120, w},
      {&page->position.edits[0], L"-15", -15, x},
  };
  // The cases build on one another with no undo in between. After the loop the layer therefore has
  // both the width 120 and the X of -15, which the last two checks read from the position editor.
  for (const Case& c : cases) {
    Type(*c.edit, c.typed);
    EXPECT_DOUBLE_EQ(c.read(*plot), c.stored) << c.typed;
  }
  EXPECT_EQ(page->position.Rect().w, 120.0f) << "the editor's rectangle follows the typed width";
  EXPECT_EQ(page->position.Rect().x, -15.0f);
}

// A drag changes the layer at each move but must become a single command at the release, whose
// undo state is the one from before the press. The drag is split here: moves first, then the
// checks with the button still down, then the release.
TEST_F(PlotLayerPage, ADragMovesThePlotLiveAndIsOneStepBackToThePress) {
  // The whole layer is kept as bytes, so undo and redo are held to every stored field and not just
  // to the rectangle.
  const std::vector<uint8_t> beforePress = Bytes(*plot);
  const Gdiplus::RectF start = Area(*plot);
  const int refreshes = design.refreshes;
  DragArea({{10, 0}, {10, 5}, {0, 5}}, false);
  EXPECT_EQ(Commands(), 0u) << "moves make no command";
  EXPECT_GT(design.refreshes, refreshes) << "the previews follow the moves";
  EXPECT_NE(Area(*plot).X, start.X) << "the plot area follows the mouse";
  backend.RunFor(70);
  // The release is made where the cursor already is, so it adds no movement of its own to the
  // drag.
  POINT at{};
  ::GetCursorPos(&at);
  backend.MouseUp(at.x, at.y);
  backend.Pump();
  ASSERT_EQ(Commands(), 1u);
  const Gdiplus::RectF moved = Area(*plot);
  // The steps add up to 20 pixels right and 10 down, so both coordinates must grow. An unchanged
  // width shows that the press moved the rectangle and didn't resize it.
  EXPECT_GT(moved.X, start.X);
  EXPECT_GT(moved.Y, start.Y);
  EXPECT_EQ(moved.Width, start.Width);
  EXPECT_NEAR(page->position.edits[0].value, moved.X, 0.05) << "the edits show the dragged rectangle";
  const std::vector<uint8_t> afterDrag = Bytes(*plot);
  Undo();
  EXPECT_EQ(Bytes(*plot), beforePress);
  // The layer's bytes alone wouldn't show a stale page, so the editor's rectangle is checked too.
  // It depends on the page registered for this layer type in SetUp.
  EXPECT_EQ(page->position.Rect().x, start.X) << "the reloaded page shows the rectangle again";
  Redo();
  EXPECT_EQ(Bytes(*plot), afterDrag);
}

// A press keeps a copy of the layer's state before it is known whether a move will follow. If that
// copy were reused for the next drag, undoing the drag would also take back whatever was changed
// in between.
TEST_F(PlotLayerPage, APressWithoutAMoveMakesNoCommandAndTheNextDragStartsFromItsOwnPress) {
  DragArea({});
  EXPECT_EQ(Commands(), 0u);
  EXPECT_TRUE(page->DragPending()) << "left for the next press";
  Type(page->lineWidthEdit, L"1.5");  // a change in between
  ASSERT_EQ(Commands(), 1u);
  // Taken after the width became 1.5. Undoing the second drag must give these bytes, with 1.5
  // still in them; the state of the first press has the older width.
  const std::vector<uint8_t> beforeDrag = Bytes(*plot);
  DragArea({{-20, 0}});
  ASSERT_EQ(Commands(), 2u);
  EXPECT_FALSE(page->DragPending());
  Undo();
  EXPECT_EQ(Bytes(*plot), beforeDrag) << "undo goes back to the second press, not the first";
  // A press left pending goes with the page (the leak check of the test run sees to it).
  DragArea({});
  EXPECT_TRUE(page->DragPending());
  // The entry is removed before the page, so the registry can't hand out the destroyed page for
  // this layer type. TearDown repeats both steps for it, and the second time they do nothing.
  registry->registry.erase(GGauge::kTypeDMPlotLayer);
  page.reset();
}

// A hidden control must not write into the layer. The direction is put into the XY layer before
// the page loads it, then another field is edited, and the direction has to survive that commit.
TEST_F(PlotLayerPage, AnXYLayerHidesTheDirectionAndKeepsIt) {
  EXPECT_TRUE(Shown(*page, 226));
  EXPECT_TRUE(::IsWindowVisible(page->directionPicker.m_hWnd));
  // Set on the layer directly and not through the picker, so no command is made and the page first
  // meets the value when the layer is selected.
  xy->control->mirrorX = 1;
  Select(xy);
  EXPECT_FALSE(Shown(*page, 226));
  EXPECT_FALSE(::IsWindowVisible(page->directionPicker.m_hWnd));
  Type(page->lineWidthEdit, L"4");
  EXPECT_EQ(xy->control->gridWidth, 4.0);
  EXPECT_EQ(xy->control->mirrorX, 1);
  // The same page object goes back to the plain plot, so hiding has to be reversed at each load.
  Select(plot);
  EXPECT_TRUE(Shown(*page, 226));
}

TEST_F(PlotLayerPage, UndoShowsBothFillsAgain) {
  // Looks for a sub page by address in the page's own list.
  const auto has = [this](CDlgSettingBase* sub) {
    return std::find(page->subPages.begin(), page->subPages.end(), sub) != page->subPages.end();
  };
  EXPECT_TRUE(has(&page->backgroundFill));
  EXPECT_TRUE(has(&page->gridBackgroundFill)) << "repainted with the page";
  // Copies of the old values, taken before two separate changes. Each change is its own command,
  // so it takes two undos to come back to them.
  const Gdiplus::ARGB colour1 = plot->control->areaColor1, colour2 = plot->control->areaColor2;
  const int kind = plot->control->areaFillType;
  PickOption(page->gridBackgroundFill.gradientPicker, 5);
  PickColor(page->gridBackgroundFill.color2Button, 0xFF00FF00u);
  Undo();
  Undo();
  EXPECT_EQ(plot->control->areaFillType, kind);
  EXPECT_EQ(plot->control->areaColor1, colour1);
  EXPECT_EQ(plot->control->areaColor2, colour2);
  // The sub page's controls are checked as well as the layer: an undo that restored the data but
  // left the fill's swatch and picker alone would fail here.
  EXPECT_EQ(page->gridBackgroundFill.color2Button.color, colour2);
  EXPECT_EQ(page->gridBackgroundFill.gradientPicker.currentKey, kind);
}

TEST_F(PlotLayerPage, ThePlotSettingsReachThePlotAsItIsDrawn) {
  // Two strong colours that can be told apart by exact match. The check for no kGrid pixels at the
  // start makes sure that later ones come from the picked grid colour.
  constexpr Gdiplus::ARGB kGrid = 0xFFFF00FFu, kArea = 0xFF00FFFFu;
  EXPECT_EQ(PixelsOfColour(kGrid), 0);
  PickColor(page->gridBackgroundFill.color1Button, kArea);
  // The count needs pixels in exactly kArea, so the fill is switched to a kind that leaves color1
  // unmixed.
  PickOption(page->gridBackgroundFill.gradientPicker, 0);
  PickColor(page->gridColorButton, kGrid);
  Type(page->lineWidthEdit, L"3");
  const int gridPixels = PixelsOfColour(kGrid);
  EXPECT_GT(gridPixels, 300) << "grid lines in the new colour and width";
  const int areaPixels = PixelsOfColour(kArea);
  EXPECT_GT(areaPixels, 0);
  Type(page->position.edits[2], L"30");  // a narrower plot area
  // Multiplied before dividing, as integer 2 / 3 would be 0: for 900 pixels the limit is 600. The
  // narrower area must lose more than a third of its pixels.
  EXPECT_LT(PixelsOfColour(kArea), areaPixels * 2 / 3);
  PickOption(page->gridStylePicker, 7);
  EXPECT_EQ(PixelsOfColour(kGrid), 0) << "no grid";
}

// --- Axis, channel and legend pages -------------------------------------------------------------

template <class Page>
Page* FindChild(CWnd& dialog, int id) {
  // Gives null when the dialog has no such control, when no permanent object is attached to the
  // handle, or when that object is of another class. The accessors below dereference the result at
  // once, so they need an id that the page really has.
  return dynamic_cast<Page*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog.m_hWnd, id)));
}

// Shortcuts shared by the axis, channel and legend tests. Members of a class template are compiled
// on use, so a page needs to have a font part or a colour swatch only if its tests ask for it.
template <class Page, class E>
class PartPage : public ElementPageTest<Page, E> {
 public:
  CFloatEdit& Edit(int id) { return *this->page->EditOf(id); }
  CBtnSelectOne& Picker() { return *FindChild<CBtnSelectOne>(*this->page, IDC_SELECT_ONE); }
  CPopColorCtrl_Button& Colour() { return *FindChild<CPopColorCtrl_Button>(*this->page, 10001); }
  CTextEdit& Text(int id) { return *FindChild<CTextEdit>(*this->page, id); }
  CDlgHelper_Font& Font() { return this->page->font; }
  static void TypeText(CTextEdit& edit, const wchar_t* text) {
    edit.SetWindowText(text);
    edit.Commit();
  }
  // The popup never gets a window. It serves as the carrier of the chosen face, which has to be
  // set before the message goes to the font part.
  void ChooseFace(const wchar_t* face) {
    CFontComboPopWnd popup;
    popup.face = face;
    msg::FontChosen::Send(Font().m_hWnd, &popup);
  }
};

using AxisPage = PartPage<CDlgSetting_PlotAxes, DMMbPlotAxesX>;
using ChannelPage = PartPage<CDlgSetting_PlotChannel, DMMbPlotChannel>;
using LegendPage = PartPage<CDlgSetting_PlotLegend, DMMbPlotLegend>;

TEST_F(AxisPage, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using T = AxisPage;
  using E = DMMbPlotAxesX;
  using C = PageChange<T, E>;
  // Boxes 1015 and 1016 mean "hide", so a click ticks them and the stored flag becomes 0. The
  // font's controls are sought in the font part and not in the page, because their ids, such as
  // 251, are its own.
  const std::vector<C> changes = {
      C{"placement", [](T& t) { t.PickOption(t.Picker(), 1); }, [](const E& e) { return e.settings.position == 1; }},
      C{"start", [](T& t) { T::Type(t.Edit(265), L"-40"); }, [](const E& e) { return e.settings.minimum == -40; }},
      C{"negative span", [](T& t) { T::Type(t.Edit(266), L"-250"); }, [](const E& e) { return e.settings.span == -250; }},
      C{"hide axis", [](T& t) { T::Click(*t.page, 1015); }, [](const E& e) { return e.settings.visible == 0; }},
      C{"width", [](T& t) { T::Type(t.Edit(259), L"0.5"); }, [](const E& e) { return e.settings.lineWidth == 0.5; }},
      C{"major count", [](T& t) { T::Type(t.Edit(253), L"11"); }, [](const E& e) { return e.settings.tickCount == 11; }},
      C{"major length", [](T& t) { T::Type(t.Edit(248), L"7.5"); },
        [](const E& e) { return e.settings.majorLength == 7.5; }},
      C{"minor count", [](T& t) { T::Type(t.Edit(256), L"4"); }, [](const E& e) { return e.settings.minorCount == 4; }},
      C{"minor length", [](T& t) { T::Type(t.Edit(258), L"3"); }, [](const E& e) { return e.settings.minorLength == 3; }},
      C{"tick offset", [](T& t) { T::Type(t.Edit(250), L"5"); }, [](const E& e) { return e.settings.axisOffset == 5; }},
      C{"colour", [](T& t) { T::PickColor(t.Colour(), 0xFF10A010u); },
        [](const E& e) { return e.settings.lineColor == 0xFF10A010u; }},
      C{"label offset", [](T& t) { T::Type(t.Edit(254), L"-6"); }, [](const E& e) { return e.settings.labelOffset == -6; }},
      C{"decimals", [](T& t) { T::Type(t.Edit(286), L"2"); }, [](const E& e) { return e.settings.decimals == 2; }},
      C{"unit label", [](T& t) { T::TypeText(t.Text(267), L" bar"); }, [](const E& e) { return e.settings.suffix == L" bar"; }},
      C{"hide labels", [](T& t) { T::Click(*t.page, 1016); }, [](const E& e) { return e.settings.showLabels == 0; }},
      C{"font colour", [](T& t) { T::PickColor(t.Font().colorButton, 0xFF000080u); },
        [](const E& e) { return e.settings.fontColor == 0xFF000080u; }},
      C{"font bold", [](T& t) { T::Click(t.Font(), 251); }, [](const E& e) { return e.settings.fontBold == 1; }},
      C{"font size", [](T& t) { T::Type(t.Font().sizeEdit, L"6"); }, [](const E& e) { return e.settings.fontSize == 6; }},
      C{"font face", [](T& t) { t.ChooseFace(L"DejaVu Sans"); },
        [](const E& e) { return e.settings.fontFace == L"DejaVu Sans"; }},
  };
  PlayEachChange<T, E>(*this, changes);
}

TEST_F(AxisPage, EditsClampAsTheirFieldsNeedAndTheRangeIsFree) {
  // The rows show the limits: major ticks 2 to 101, minor ticks 0 to 50, line width 0.1 to 10.
  // Start and span have no such limit here, so -1e6 and -0.5 are kept. Decimals stop at 10, so 12
  // becomes 10.
  const struct {
    int id;
    const wchar_t* typed;
    double stored;
  } cases[] = {
      {253, L"1", 2},       {253, L"200", 101},   {253, L"7.9", 7},  // counts are truncated
      {256, L"-3", 0},      {256, L"80", 50},     {259, L"0", 0.1},  {259, L"25", 10},
      {248, L"0", 0.1},     {250, L"-700", -100}, {254, L"150", 100}, {286, L"12", 10},
      {265, L"-1e6", -1e6}, {266, L"-0.5", -0.5},
  };
  // Maps a control id to the setting it edits, with integers widened to double for one comparison.
  // Id 266 falls to the default, so a new row in the table needs its own case here or it would be
  // read as the span.
  const auto field = [](const DMMbPlotAxesX& e, int id) -> double {
    const GGauge::PlotAxisSettings& s = e.settings;
    switch (id) {
      case 253: return s.tickCount;
      case 256: return s.minorCount;
      case 259: return s.lineWidth;
      case 248: return s.majorLength;
      case 250: return s.axisOffset;
      case 254: return s.labelOffset;
      case 286: return s.decimals;
      case 265: return s.minimum;
      default: return s.span;
    }
  };
  for (const auto& c : cases) {
    Type(Edit(c.id), c.typed);
    EXPECT_DOUBLE_EQ(field(*element, c.id), c.stored) << c.id << " " << c.typed;
  }
}

// The box says "hide" while the field says "visible", so ticked goes with 0 and unticked with 1.
// Undo has to bring both back together.
TEST_F(AxisPage, HidingTheAxisIsOneStepAndUndoUnticksTheBox) {
  Click(*page, 1015);
  EXPECT_TRUE(IsChecked(*page, 1015));
  EXPECT_EQ(element->settings.visible, 0);
  Undo();
  EXPECT_EQ(element->settings.visible, 1);
  EXPECT_FALSE(IsChecked(*page, 1015));
}

TEST_F(AxisPage, AYAxisCommitsAYCommandAndOffersTallPlacements) {
  // The Y axis joins the same layer as the fixture's X axis, so the last check can show that the
  // edit reached the selected element alone.
  auto* yAxis = static_cast<DMMbPlotAxesY*>(root.AddMember(layer, std::make_unique<DMMbPlotAxesY>()));
  // The page class is the one used for the X axis, registered here under the Y type. That has to
  // come before Show, which finds the page through the registry.
  auto* yPage = RegisterRowPage<CDlgSetting_PlotAxes>(GGauge::kTypeDMMbPlotAxesY);
  ASSERT_NE(yPage, nullptr);
  Show(yAxis);
  CBtnSelectOne& picker = *FindChild<CBtnSelectOne>(*yPage, IDC_SELECT_ONE);
  auto* placements = dynamic_cast<CFuncPlotAxesPlacement*>(picker.Provider());
  ASSERT_NE(placements, nullptr);
  EXPECT_EQ(placements->kind, 1);
  EXPECT_EQ(picker.currentKey, 2) << "the Y axis's own placement";
  Type(*yPage->EditOf(265), L"10");
  ASSERT_EQ(Commands(), 1u);
  // One page class serves both axes, so the command's type must follow the element being edited
  // and not the page.
  EXPECT_NE(dynamic_cast<CCommandNormal<DMMbPlotAxesY>*>(g_pDataMgr->commandStack.undoList.back().get()), nullptr);
  EXPECT_EQ(yAxis->settings.minimum, 10);
  EXPECT_EQ(element->settings.minimum, 0) << "the X axis is untouched";
}

// The box round the dark pixels of a picture.
Gdiplus::Rect DarkBox(const ImageHolder& picture) {
  auto* bitmap = static_cast<Gdiplus::Bitmap*>(picture.image);
  // Left and top start far beyond any picture and right and bottom below zero, so the first dark
  // pixel sets all four. Dark pixels from x = 10 to x = 59 give a width of 59 - 10 + 1 = 50.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  for (int y = 0; y < int(bitmap->GetHeight()); ++y) {
    for (int x = 0; x < int(bitmap->GetWidth()); ++x) {
      const uint32_t p = bitmap->GetPixelArgb(x, y);
      // A pixel is dark if red, green and blue are each at most 80: 0x505050 counts and 0x515151
      // doesn't. Alpha plays no part.
      if (((p >> 16) & 0xFF) > 80 || ((p >> 8) & 0xFF) > 80 || (p & 0xFF) > 80) continue;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
  }
  return Gdiplus::Rect(left, top, right - left + 1, bottom - top + 1);
}

TEST(PlotOptions, ProvidersOfferTheirKeysInOrderAndTheAxisDrawsAlongItsKind) {
  CFuncPlotGridStyle grid;
  CFuncPlotMove move;
  CFuncPlotAxesPlacement xPlacements(0), yPlacements(1);
  CFuncPlotChannelStyle channel;
  EXPECT_EQ(OfferedKeys(grid), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(OfferedKeys(move), (std::vector<int>{1, 0}));
  EXPECT_EQ(OfferedKeys(xPlacements), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(OfferedKeys(channel), (std::vector<int>{0, 1}));
  OptionPictures pictures;
  std::vector<int> keys;
  xPlacements.BuildPictures(pictures, keys, 70, 70, 1);
  EXPECT_EQ(keys, (std::vector<int>{2, 1, 0})) << "every placement, whatever is asked";
  // The pictures are appended to those of the X axis, three and three. Index 1 is therefore the
  // second X placement and index 4 the second Y placement.
  yPlacements.BuildPictures(pictures, keys, 70, 70, kAllOptions);
  ASSERT_EQ(pictures.size(), 6u);
  const Gdiplus::Rect wide = DarkBox(*pictures[1]), tall = DarkBox(*pictures[4]);
  EXPECT_GT(wide.Width, 2 * wide.Height) << "the X axis runs across";
  EXPECT_GT(tall.Height, 2 * tall.Width) << "the Y axis runs down";

  // The two directions are the two halves of one picture: drawn, and not the same.
  OptionPictures halves;
  keys.clear();
  move.BuildPictures(halves, keys, 70, 40, kAllOptions);
  ASSERT_EQ(halves.size(), 2u);
  const auto blue = [](const ImageHolder& p) { return CountPixels(p, IsBlue); };
  EXPECT_GT(blue(*halves[0]), 20);
  EXPECT_GT(blue(*halves[1]), 20);
  auto* left = static_cast<Gdiplus::Bitmap*>(halves[0]->image);
  auto* right = static_cast<Gdiplus::Bitmap*>(halves[1]->image);
  // Equal amounts of blue wouldn't prove a difference, since a picture and its mirror image have
  // the same count. The two are compared pixel by pixel over the 70 x 40 size asked for above.
  int differing = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 70; ++x) differing += left->GetPixelArgb(x, y) != right->GetPixelArgb(x, y) ? 1 : 0;
  EXPECT_GT(differing, 100);
}

TEST_F(ChannelPage, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using T = ChannelPage;
  using E = DMMbPlotChannel;
  using C = PageChange<T, E>;
  element->FillSampleData(0);  // the points travel with every command
  const std::vector<C> changes = {
      C{"style", [](T& t) { t.PickOption(t.Picker(), 1); }, [](const E& e) { return e.settings.lineStyle == 1; }},
      C{"width", [](T& t) { T::Type(t.Edit(259), L"3.5"); }, [](const E& e) { return e.settings.lineWidth == 3.5; }},
      C{"name", [](T& t) { T::TypeText(t.Text(260), L"Pressure"); }, [](const E& e) { return e.settings.name == L"Pressure"; }},
      C{"colour", [](T& t) { T::PickColor(t.Colour(), 0xFF00A0FFu); },
        [](const E& e) { return e.settings.color == 0xFF00A0FFu; }},
  };
  PlayEachChange<T, E>(*this, changes);
  // The sample points must still be there in full after all the undos and redos, although no
  // control on the page edits them.
  EXPECT_EQ(element->settings.points.size(), 15u);
}

TEST_F(ChannelPage, TheWidthIsNeverNegativeAndItsSliderStaysAtZeroOrMore) {
  // The width is held to 0 through 500: -5 is stored as 0 and 600 as 500. Zero itself is allowed,
  // unlike the axis line width, which stops at 0.1.
  const struct {
    const wchar_t* typed;
    double stored;
  } cases[] = {{L"-5", 0}, {L"0", 0}, {L"3.5", 3.5}, {L"600", 500}};
  for (const auto& c : cases) {
    Type(Edit(259), c.typed);
    EXPECT_EQ(element->settings.lineWidth, c.stored) << c.typed;
  }
  // The slider has a range of its own, so it is checked apart from the clamp on typed text.
  CButtonPopValue* slider = Edit(259).PopButton();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->minimum, 0.0);
  EXPECT_GT(slider->maximum, slider->minimum);
}

TEST_F(LegendPage, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using T = LegendPage;
  using E = DMMbPlotLegend;
  using C = PageChange<T, E>;
  const std::vector<C> changes = {
      C{"x offset", [](T& t) { T::Type(t.Edit(259), L"-12"); }, [](const E& e) { return e.settings.offsetX == -12; }},
      C{"y offset", [](T& t) { T::Type(t.Edit(260), L"4.5"); }, [](const E& e) { return e.settings.offsetY == 4.5; }},
      C{"spacing", [](T& t) { T::Type(t.Edit(261), L"3"); }, [](const E& e) { return e.settings.spacing == 3; }},
      C{"hide", [](T& t) { T::Click(*t.page, 1015); }, [](const E& e) { return e.settings.visible == 0; }},
      C{"font face", [](T& t) { t.ChooseFace(L"DejaVu Serif"); },
        [](const E& e) { return e.settings.fontFace == L"DejaVu Serif"; }},
      C{"font size", [](T& t) { T::Type(t.Font().sizeEdit, L"8"); }, [](const E& e) { return e.settings.fontSize == 8; }},
  };
  PlayEachChange<T, E>(*this, changes);
}

// Each row names its field by a pointer to member, so no mapping from id to field is needed.
// Spacing is tried at both ends, where 150 becomes 100 and -150 becomes -100.
TEST_F(LegendPage, OffsetsAndSpacingClampToTheirRanges) {
  const struct {
    int id;
    const wchar_t* typed;
    double stored;
    double GGauge::PlotLegendSettings::*field;
  } cases[] = {
      {259, L"-700", -500, &GGauge::PlotLegendSettings::offsetX},
      {260, L"45", 45, &GGauge::PlotLegendSettings::offsetY},  // beyond the slider, inside the clamp
      {261, L"150", 100, &GGauge::PlotLegendSettings::spacing},
      {261, L"-150", -100, &GGauge::PlotLegendSettings::spacing},
  };
  for (const auto& c : cases) {
    Type(Edit(c.id), c.typed);
    EXPECT_EQ(element->settings.*c.field, c.stored) << c.id << " " << c.typed;
  }
}

}  // namespace
}  // namespace pagetest
