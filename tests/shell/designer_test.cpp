// The designer on the headless backend: start-up, the main window, the host's tabs and buttons,
// the gallery pick taken over by the design page, save as, and closing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "model/document.h"
#include "model/plot_layer.h"
#include "model/plot_parts.h"
#include "ui/message_params.h"
#include "platform/win/headless/headless_backend.h"
#include "shell/app.h"
#include "document/data_mgr.h"
#include "shell/main_frame.h"
#include "templates/start_up.h"

namespace {

// (1280 - 980) / 2 is 150 and (1024 - 600) / 2 is 212. Click adds these to turn window points into
// screen points.
constexpr int kLeft = 150, kTop = 212;  // the window centred on a 1280 x 1024 screen

// Starts the whole program for each test. The backend is declared before app, so it is built first
// and destroyed last. The pointers frame and host are borrowed from the running program and are
// not for use once the main window is destroyed.
class DesignerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before InitInstance, because the frame centres itself on the screen at start-up and
    // kLeft and kTop rely on this size.
    backend.SetScreenSize(SIZE{1280, 1024});
    app = std::make_unique<CDialCraftApp>();
    ASSERT_TRUE(app->InitInstance());
    frame = static_cast<CMainFrame*>(app->m_pMainWnd);
    host = &frame->host;
    backend.RunFor(100);
  }
  void TearDown() override {
    // A test may have closed the main window already, and then there is nothing to destroy. The
    // pump afterwards handles what is still queued while app exists.
    if (CWnd* main = AfxGetMainWnd()) main->DestroyWindow();
    backend.Pump();
    app.reset();
  }
  // A click at a point of the main window.
  void Click(int x, int y) {
    backend.Click(kLeft + x, kTop + y);
    backend.RunFor(100);
  }
  // Takes the middle of the button's screen rectangle, so it also serves buttons that are not
  // tabs, such as save as and close.
  void ClickTab(const CCartoonButton& tab) {
    RECT r{};
    tab.GetWindowRect(&r);
    backend.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    backend.RunFor(100);
  }
  CDataMgr& Manager() { return *g_pDataMgr; }

  win::HeadlessBackend backend;
  std::unique_ptr<CDialCraftApp> app;
  CMainFrame* frame = nullptr;
  CWndHost* host = nullptr;
};

// The origin is half the difference between screen and window, also when that is negative: (800 -
// 980) / 2 is -90 and (480 - 600) / 2 is -60. A spare single pixel, as with 981 by 601, rounds to
// 0.
TEST(MainFrame, CentresWithoutClamping) {
  struct Case {
    SIZE screen;
    POINT expected;
  } cases[] = {
      {{1280, 1024}, {150, 212}},
      {{1920, 1080}, {470, 240}},
      {{981, 601}, {0, 0}},
      {{800, 480}, {-90, -60}},
  };
  for (const Case& c : cases) {
    const POINT p = CMainFrame::CentredOrigin(c.screen, 980, 600);
    EXPECT_EQ(p.x, c.expected.x) << c.screen.cx << "x" << c.screen.cy;
    EXPECT_EQ(p.y, c.expected.y) << c.screen.cx << "x" << c.screen.cy;
  }
}

TEST_F(DesignerTest, StartsCentredOnTheGalleryWithTheStartUpGauge) {
  RECT r{};
  frame->GetWindowRect(&r);
  EXPECT_EQ(r.left, kLeft);
  EXPECT_EQ(r.top, kTop);
  EXPECT_EQ(r.right - r.left, 980);
  EXPECT_EQ(r.bottom - r.top, 600);
  EXPECT_EQ(GetClassNameString(frame->m_hWnd), L"Dravimont");
  // Masking with all three styles and expecting WS_POPUP alone also proves that the caption and
  // the sizing border are absent.
  EXPECT_EQ(frame->GetStyle() & (WS_POPUP | WS_CAPTION | WS_THICKFRAME), WS_POPUP);
  EXPECT_EQ(frame->GetExStyle() & WS_EX_CLIENTEDGE, 0u);
  const win::Region* region = GetWindowRegion(frame->m_hWnd);
  ASSERT_TRUE(region);
  EXPECT_FALSE(region->Contains(0, 0));  // the rounded corner is cut
  EXPECT_TRUE(region->Contains(490, 300));
  // The last column of the 980 wide frame, halfway down, where no corner cuts it.
  EXPECT_TRUE(region->Contains(979, 300));

  EXPECT_TRUE(host->galleryPage.IsWindowVisible());
  EXPECT_FALSE(host->designPage.IsWindowVisible());
  EXPECT_FALSE(host->viewPage.IsWindowVisible());
  ASSERT_TRUE(Manager().currentRoot);
  EXPECT_FALSE(Manager().currentRoot->layers.empty());
  // No pick is waiting, so opening the design page now would have nothing to take over.
  EXPECT_FALSE(Manager().pendingRoot);
  EXPECT_TRUE(host->undoButton.disabled);
  EXPECT_TRUE(host->redoButton.disabled);
  EXPECT_TRUE(host->saveAsButton.disabled);
  EXPECT_TRUE(host->openButton.disabled);
  EXPECT_TRUE(host->saveButton.disabled);
}

TEST_F(DesignerTest, TabsSwitchPagesAndTheShownTabIgnoresClicks) {
  // The expected state after a click on tab. Each tab comes twice in a row, and the second click
  // must leave the same state.
  struct Step {
    CCartoonButton* tab;
    CWnd* page;
    bool saveAs;
    bool simulating;
  } steps[] = {
      {&host->designTab, &host->designPage, true, false},
      {&host->designTab, &host->designPage, true, false},  // the shown tab: nothing changes
      {&host->previewTab, &host->viewPage, false, true},
      {&host->previewTab, &host->viewPage, false, true},
      {&host->galleryTab, &host->galleryPage, false, false},
      {&host->galleryTab, &host->galleryPage, false, false},
  };
  for (const Step& s : steps) {
    ClickTab(*s.tab);
    const int id = s.tab->GetDlgCtrlID();
    EXPECT_TRUE(s.page->IsWindowVisible()) << id;
    // Checks the other two pages as well, so that exactly one page is visible after each step.
    for (CWnd* other : {static_cast<CWnd*>(&host->galleryPage), static_cast<CWnd*>(&host->designPage),
                        static_cast<CWnd*>(&host->viewPage)}) {
      if (other != s.page) {
        EXPECT_FALSE(other->IsWindowVisible()) << id;
      }
    }
    EXPECT_EQ(s.tab->checked, 1) << id;
    EXPECT_EQ(s.tab->locked, 1) << id;
    // The button stores disabled while the table says enabled, hence the negation.
    EXPECT_EQ(!host->saveAsButton.disabled, s.saveAs) << id;
    // The preview strip's timer runs only while that page is shown; the step to the gallery proves
    // that leaving stops it.
    EXPECT_EQ(host->viewPage.strip.timerRunning != 0, s.simulating) << id;
  }
}

TEST_F(DesignerTest, AGalleryPickBecomesOneUndoStepOnTheDesignPage) {
  // Kept for comparing addresses: finding the same one after the undo shows that the old root
  // itself came back, not a copy.
  GGauge::GDataRoot* before = Manager().currentRoot.get();
  auto pick = std::make_unique<GGauge::GDataRoot>();
  pick->AddLayer(std::make_unique<GGauge::GGroupLayer>());
  // Puts a pick in place without a click in the gallery. Opening the design tab makes it the
  // current root, empties pendingRoot and adds one undo step.
  Manager().pendingRoot = std::move(pick);

  ClickTab(host->designTab);
  ASSERT_TRUE(Manager().currentRoot);
  EXPECT_NE(Manager().currentRoot.get(), before);
  EXPECT_EQ(Manager().currentRoot->layers.size(), 1u);
  EXPECT_FALSE(Manager().pendingRoot);
  EXPECT_EQ(Manager().commandStack.undoList.size(), 1u);
  EXPECT_FALSE(host->undoButton.disabled);
  EXPECT_TRUE(host->redoButton.disabled);

  host->OnUndo();
  EXPECT_EQ(Manager().currentRoot.get(), before);
  EXPECT_TRUE(host->undoButton.disabled);
  EXPECT_FALSE(host->redoButton.disabled);

  // Undo and redo are off on the other pages and back on the design page.
  ClickTab(host->previewTab);
  // The undone step is still there; only the button is off, as the return to the design page
  // shows.
  EXPECT_TRUE(host->redoButton.disabled);
  ClickTab(host->designTab);
  EXPECT_FALSE(host->redoButton.disabled);
}

TEST_F(DesignerTest, SaveAsWritesTheDocumentWhereTheDialogSays) {
  // The process id in the name keeps test runs at the same time from sharing a file.
  const auto path = std::filesystem::temp_directory_path() / ("designer_test_" + std::to_string(getpid()) + ".gauge");
  // A file left from an earlier run would bring up the replace prompt and could pass for a fresh
  // save.
  std::filesystem::remove(path);
  ClickTab(host->designTab);
  // Queued before the click, because the dialog asks for its answer while the click is being
  // handled.
  backend.QueueFileDialogAnswer(path.wstring());
  ClickTab(host->saveAsButton);
  const auto requests = backend.FileDialogRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].save);
  EXPECT_EQ(requests[0].initialFile, L"gauge1.gauge");
  EXPECT_EQ(requests[0].defaultExt, L"gauge");
  std::ifstream in(path, std::ios::binary);
  // sizeof counts the terminating zero of the signature, which is not compared, hence the 1 less.
  std::string head(sizeof(GGauge::kDocumentSignature) - 1, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  EXPECT_EQ(head, GGauge::kDocumentSignature);
  std::filesystem::remove(path);
}

TEST_F(DesignerTest, TheCloseButtonEndsTheProgramWithoutAsking) {
  // Taken over by the design page on the next click, which leaves a change that no save has
  // followed.
  Manager().pendingRoot = Templates::BuildStartUpGauge(160, 160);
  ClickTab(host->designTab);  // an unsaved edit
  ClickTab(host->closeButton);
  backend.Pump();
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
  EXPECT_TRUE(backend.MessageBoxCalls().empty());
  EXPECT_TRUE(backend.FileDialogRequests().empty());
  // Drains the thread's queue in search of WM_QUIT; quit stays true once the message is seen,
  // whatever follows it.
  MSG m{};
  bool quit = false;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) quit = quit || m.message == WM_QUIT;
  EXPECT_TRUE(quit);
}

}  // namespace

namespace {

using GGauge::GDataSystem;

GDataSystem* FindNamed(GGauge::GDataRoot& root, const std::wstring& name) { return GGauge::FindByName(name, &root); }

// Lists names by layer and then by child, so comparing two lists finds a changed order as well as
// a lost or added member. It looks at direct children of layers only.
std::vector<std::wstring> MemberNames(const GGauge::GDataRoot& root) {
  std::vector<std::wstring> names;
  for (const auto& layer : root.layers) {
    for (const auto& child : layer->children) names.push_back(child->instanceName);
  }
  return names;
}

TEST_F(DesignerTest, SelectingAPlotAxisOrLegendDisablesDeleteAndAChannelEnablesIt) {
  auto plot = std::make_unique<GGauge::GDataRoot>();
  plot->isPlot = 1;
  GGauge::GGroupLayer* layer = plot->AddLayer(std::make_unique<GGauge::DMPlotLayer>());
  // The order of these calls fixes the child indices used in the table: 0 is the axis, 1 the
  // legend and 2 the channel.
  plot->AddMember(layer, std::make_unique<GGauge::DMMbPlotAxesX>());
  plot->AddMember(layer, std::make_unique<GGauge::DMMbPlotLegend>());
  plot->AddMember(layer, std::make_unique<GGauge::DMMbPlotChannel>());
  Manager().pendingRoot = std::move(plot);
  ClickTab(host->designTab);
  // Fetched after the click, when the pending plot has become the current root.
  GGauge::GDataRoot& root = *Manager().currentRoot;
  CWndDeveloper& page = host->designPage;
  // The layer itself, the axis and the legend must not be deleted; the channel may be. The null
  // key means that nothing is selected and expects the button enabled.
  struct Case {
    GDataSystem* key;
    int deleteDisabled;
  } cases[] = {
      {root.layers[0].get(), 1},
      {root.layers[0]->children[0].get(), 1},
      {root.layers[0]->children[1].get(), 1},
      {root.layers[0]->children[2].get(), 0},
      {nullptr, 0},
  };
  for (const Case& c : cases) {
    msg::LayerSelected::Send(page.m_hWnd, c.key);
    EXPECT_EQ(page.strip.deleteButton.disabled, c.deleteDisabled) << (c.key ? c.key->typeName : L"none");
  }
}

TEST_F(DesignerTest, TheNewElementViewCoversThePageUntilCancelledAndASecondCancelDoesNothing) {
  ClickTab(host->designTab);
  CWndDeveloper& page = host->designPage;
  page.SendMessage(UM_SHOW_NEW_ELEMENT_PAGE);
  EXPECT_EQ(page.newPageShown, 1);
  EXPECT_TRUE(page.newElementPage.IsWindowVisible());
  EXPECT_FALSE(page.tree.IsWindowVisible());
  EXPECT_FALSE(page.strip.IsWindowVisible());
  // The second pass finds the view already closed and must leave the same state.
  for (int i = 0; i < 2; ++i) {
    page.SendMessage(UM_CANCEL_NEW_ELEMENT);
    EXPECT_EQ(page.newPageShown, 0);
    EXPECT_FALSE(page.newElementPage.IsWindowVisible());
    EXPECT_TRUE(page.tree.IsWindowVisible());
    EXPECT_TRUE(page.strip.IsWindowVisible());
  }
  // Opening the view and cancelling it is not an edit.
  EXPECT_TRUE(Manager().commandStack.undoList.empty());
  // Leaving the page while the view is open closes it.
  page.SendMessage(UM_SHOW_NEW_ELEMENT_PAGE);
  ClickTab(host->galleryTab);
  EXPECT_EQ(page.newPageShown, 0);
}

TEST_F(DesignerTest, AnElementFollowsTheDragAndTheDropMakesOneUndoStep) {
  ClickTab(host->designTab);
  GGauge::GDataRoot& root = *Manager().currentRoot;
  // Names are kept instead of pointers, so the check after the undo compares order and content
  // whichever objects then hold them.
  const std::vector<std::wstring> before = MemberNames(root);
  GDataSystem* cap = FindNamed(root, L"Cap1");
  GDataSystem* label = FindNamed(root, L"Label1");
  ASSERT_TRUE(cap && label);
  // The neighbour before the drag. It has to be read now, since the reorder message moves cap at
  // once.
  GDataSystem* oldPrevious = root.FindPrevious(cap);
  CWndDeveloper& page = host->designPage;
  // The drop message below carries the old and new neighbours but not cap itself, so cap is made
  // the selected item first.
  page.tree.SetSelection(page.tree.FindItem(cap));
  // Each reorder during a drag moves the element but records nothing, so the undo list is still
  // empty. The drop then records the whole way from oldPrevious to label as one step and leaves
  // the element where it is.
  msg::LayerItemReordered::Send(page.m_hWnd, cap, label);
  EXPECT_EQ(root.FindPrevious(cap), label);
  EXPECT_TRUE(Manager().commandStack.undoList.empty());
  msg::LayerItemDropped::Send(page.m_hWnd, oldPrevious, label);
  EXPECT_EQ(Manager().commandStack.undoList.size(), 1u);
  EXPECT_EQ(root.FindPrevious(cap), label);
  host->OnUndo();
  EXPECT_EQ(MemberNames(*Manager().currentRoot), before);
}

}  // namespace
