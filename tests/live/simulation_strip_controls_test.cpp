/*
 * Drives the simulation strip's buttons, list popup and slider with synthetic mouse input on a
 * headless window backend. The fixture puts the live view in a host window and builds a gauge with
 * a needle and a rotating layer. A test first passes a gauge to ShowGauge and runs the backend,
 * because the later clicks and checks depend on the state this sets up. Values set by hand are
 * read back from the preview's tree.
 */
#include "live/simulation_strip_controls.h"

#include <gtest/gtest.h>

#include "controls/list_popup.h"
#include "live/live_view.h"
#include "live/preview_picture.h"
#include "model/element_needles.h"
#include "model/rotate_layer.h"
#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"

namespace {

using namespace GGauge;

// The live view with the real strip controls, the strip at screen y 500-530.
class StripControls : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = std::make_unique<CSimulationStripControls>();
    controls = made.get();
    view.strip.SetControls(std::move(made));
    host.CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 530),
                  nullptr, 0);
    ASSERT_TRUE(view.Create(AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP, CRect(0, 0, 900, 530), &host, 10006));
    root.RebuildNameSet();
    GGroupLayer* layer = root.AddLayer(std::make_unique<GGroupLayer>());
    needle = static_cast<GMemberNeedleRound*>(root.AddMember(layer, std::make_unique<GMemberNeedleRound>()));
    turn = static_cast<GRotateLayer*>(root.AddLayer(std::make_unique<GRotateLayer>()));
    turn->minimum = 0;
    turn->span = 100;
    root.names.clear();
  }
  void TearDown() override { host.DestroyWindow(); }
  void Click(int x, int y) {
    backend.Click(x, y);
    backend.RunFor(400);
  }
  // Searches the preview's tree while holding the preview's lock. A missing name gives -12345,
  // which lies outside the slider range of -30 to 130 and so cannot pass for a value set by hand.
  double PreviewValue(const std::wstring& name) {
    sys::CriticalSectionLock hold(view.preview.lock);
    GDataSystem* object = FindByName(name, view.preview.root.get());
    return object ? object->GetValue() : -12345;
  }

  win::HeadlessBackend backend;
  CWnd host;
  CWndView view;
  CSimulationStripControls* controls = nullptr;
  GDataRoot root;
  GMemberNeedleRound* needle = nullptr;
  GRotateLayer* turn = nullptr;
};

TEST_F(StripControls, PauseChooseAnElementAndSetItsValueByHand) {
  view.ShowGauge(&root, 160, 160);
  backend.RunFor(100);
  ASSERT_EQ(view.strip.names.size(), 2u);
  EXPECT_EQ(controls->playButton.GetDlgCtrlID(), 11000);
  EXPECT_EQ(controls->listButton.GetDlgCtrlID(), 11001);
  EXPECT_EQ(controls->manualButton.GetDlgCtrlID(), 11002);
  RECT list{}, manual{};
  controls->listButton.GetWindowRect(&list);
  controls->manualButton.GetWindowRect(&manual);
  EXPECT_EQ(list.right - list.left, 136);
  EXPECT_EQ(manual.left, list.right);
  EXPECT_EQ(controls->ListCaption(), view.strip.names.front());
  EXPECT_FALSE(controls->manualButton.IsWindowEnabled()) << "running";

  Click(27, 515);  // pause
  // A checked play button means paused: the timer has stopped and a value can be set by hand.
  EXPECT_TRUE(controls->IsPlayChecked());
  EXPECT_EQ(view.strip.timerRunning, 0);
  EXPECT_TRUE(controls->manualButton.IsWindowEnabled());

  Click(100, 515);  // the element list
  const HWND popup = GetFocus();
  auto* shown = dynamic_cast<CPopListWnd*>(CWnd::FromHandlePermanent(popup));
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->items.size(), 2u);
  const int turnRow = shown->FindItem(turn->instanceName);
  ASSERT_GE(turnRow, 0);
  const RECT at = shown->ScreenPosition();
  EXPECT_EQ(at.left, list.left + 5 - 10);
  // Rows are 22 px high and start 21 px below the popup's top; 11 more reaches the middle of a
  // row. Row 1 is thus hit 54 px down, before the scroll term.
  Click(at.left + 60, at.top + 21 + 22 * turnRow + 11 + shown->ScrollY());
  EXPECT_FALSE(IsWindow(popup));
  EXPECT_EQ(controls->ListCaption(), turn->instanceName);
  // For minimum 0 and span 100 the slider reaches 30 beyond each end of the scale.
  EXPECT_DOUBLE_EQ(controls->manualButton.minimum, -30);
  EXPECT_DOUBLE_EQ(controls->manualButton.maximum, 130);

  // The slider sets the chosen element's value in the preview at once.
  backend.MoveMouse(manual.left + 5, manual.top + 5);
  backend.MouseDown(manual.left + 5, manual.top + 5);
  backend.Pump();
  // The press opens the slider, which takes the mouse capture, so the capture gives the test its
  // window handle.
  const HWND slider = GetCapture();
  ASSERT_NE(slider, nullptr);
  RECT s{};
  GetWindowRect(slider, &s);
  backend.MoveMouse(s.left + 16, s.top + 10 + 20);
  backend.Pump();
  // The maximum sits 10 px below the slider's top and 100 px of travel cover the range of 160, so
  // 20 px further down gives 130 - 32 = 98.
  EXPECT_DOUBLE_EQ(controls->ManualValue(), 130 - 160.0 * 20 / 100);
  backend.MouseUp(s.left + 16, s.top + 30);
  backend.RunFor(100);
  EXPECT_FALSE(IsWindow(slider));
  EXPECT_DOUBLE_EQ(PreviewValue(turn->instanceName), controls->ManualValue());
}

TEST_F(StripControls, AGaugeWithoutValuesLeavesTheStripInert) {
  GDataRoot empty;
  view.ShowGauge(&empty, 160, 160);
  backend.RunFor(100);
  EXPECT_TRUE(controls->IsPlayChecked());
  EXPECT_EQ(controls->playButton.TargetState(), 4);
  EXPECT_EQ(controls->playButton.disabled, 1);
  EXPECT_EQ(controls->listButton.disabled, 1);
  EXPECT_FALSE(controls->manualButton.IsWindowEnabled());
  // The same point opens the list in the test above, so here the disabled button is what keeps it
  // shut.
  Click(100, 515);
  EXPECT_EQ(dynamic_cast<CPopListWnd*>(CWnd::FromHandlePermanent(GetFocus())), nullptr) << "no list opens";
  // The strip's skin is painted behind the buttons.
  EXPECT_EQ(backend.PixelAt(view.strip, 500, 15) >> 24, 0xFFu);
}

}  // namespace
