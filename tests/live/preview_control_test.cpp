#include "live/preview_control.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "canvas/png_resource.h"
#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"
#include "platform/win/headless/message_spy.h"
#include "tests/live/typical_gauge.h"
#include "ui/messages.h"

namespace {

using namespace GGauge;
using Clock = std::chrono::steady_clock;

std::atomic<int> g_overruns{0};
void CountOverrun(WorkerThread&) { ++g_overruns; }

// An element whose draw takes a while and tells when it starts.
class SlowElement : public GMember {
 public:
  SlowElement* Clone() const override { return new SlowElement(*this); }
  void Draw(Gdiplus::Graphics&) override {
    ++drawsStarted;
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
  }
  static inline std::atomic<int> drawsStarted{0};
};

class PreviewControl : public ::testing::Test {
 protected:
  void SetUp() override {
    g_overruns = 0;
    WorkerThread::SetOverrunHandler(&CountOverrun);
    parent.CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), L"", WS_POPUP | WS_VISIBLE,
                    CRect(0, 0, 400, 300), nullptr, 0);
    ASSERT_TRUE(preview.Create(&parent, CRect(10, 10, 210, 210), 10003));
    gauge = live_test::MakeTypicalGauge();
    gauge.needle->SetInteractive(1);
    gauge.needle->value = 50;
  }
  void TearDown() override {
    if (::IsWindow(preview.GetSafeHwnd())) preview.DestroyWindow();
    parent.DestroyWindow();
    EXPECT_EQ(g_overruns, 0);
    WorkerThread::SetOverrunHandler(nullptr);
  }

  // Pumps the UI thread until the condition holds; false after the time-out.
  bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < end) {
      backend.Pump();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    backend.Pump();
    return done();
  }
  // The render thread has run its last pass and sleeps.
  bool WaitIdle() {
    return WaitFor([&] { return !preview.worker.work.IsSet(); });
  }
  double CloneValue(const std::wstring& name) {
    sys::CriticalSectionLock hold(preview.lock);
    GDataSystem* object = FindByName(name, preview.root.get());
    return object ? object->GetValue() : -12345;
  }

  win::HeadlessBackend backend;
  CWnd parent;
  CPreviewPartControl2 preview;
  live_test::TypicalGauge gauge;
};

TEST_F(PreviewControl, StartsWithAThreadAndTheEmptyFrame) {
  EXPECT_EQ(preview.GetStyle(), 0x56010000u);
  EXPECT_TRUE(preview.worker.IsRunning());
  ASSERT_TRUE(WaitIdle());
  {
    sys::CriticalSectionLock hold(preview.lock);
    EXPECT_NE(dynamic_cast<CImageNullClass*>(preview.cache.get()), nullptr);
    EXPECT_EQ(preview.mouse, nullptr);
    EXPECT_EQ(preview.frame.width, 200);
  }
  backend.Pump();
  auto tile = LoadPngResourceChecked(133);
  EXPECT_EQ(backend.PixelAt(preview, 5, 40), tile->GetPixelArgb(5, 8));
  preview.SetValueByName(L"Anything", 3);  // no gauge: nothing set, the thread still wakes
  EXPECT_TRUE(WaitIdle());
}

TEST_F(PreviewControl, ShowsAClonedGaugeAndSetsValuesByNameOnTheCloneOnly) {
  win::MessageSpy spy(preview);
  preview.SetGauge(gauge.root.get());
  ASSERT_TRUE(WaitIdle());
  EXPECT_GE(spy.Count(UM_FRAME_READY), 1);
  EXPECT_NE(preview.root.get(), gauge.root.get());
  // The gauge fills the control: the centre is the cap, not the checkerboard.
  auto tile = LoadPngResourceChecked(133);
  EXPECT_NE(backend.PixelAt(preview, 100, 100), tile->GetPixelArgb(100 % 32, 100 % 32));

  const std::wstring name = gauge.needle->instanceName;
  preview.SetValueByName(name, 87.5);
  preview.SetValueByName(gauge.readout->instanceName, NAN);
  preview.SetValueByName(L"NoSuchElement", 4);
  EXPECT_EQ(CloneValue(name), 87.5);
  EXPECT_EQ(gauge.needle->value, 50);
  spy.Clear();
  ASSERT_TRUE(WaitIdle());
  EXPECT_GE(spy.Count(UM_FRAME_READY), 1);

  // A name that matches nothing still redraws.
  spy.Clear();
  preview.SetValueByName(L"NoSuchElement", 1);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(spy.Count(UM_FRAME_READY), 1);
}

TEST_F(PreviewControl, ABurstOfValuesCostsAtMostTwoFramesThenTheThreadSleeps) {
  win::MessageSpy spy(preview);
  preview.SetGauge(gauge.root.get());
  ASSERT_TRUE(WaitIdle());
  spy.Clear();
  const std::wstring name = gauge.needle->instanceName;
  for (int i = 0; i < 100; ++i) preview.SetValueByName(name, i);
  ASSERT_TRUE(WaitIdle());
  const int frames = spy.Count(UM_FRAME_READY);
  EXPECT_GE(frames, 1);
  EXPECT_LE(frames, 2);
  EXPECT_EQ(CloneValue(name), 99);
  // Asleep without a time-out: nothing more comes.
  spy.Clear();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  backend.Pump();
  EXPECT_EQ(spy.Count(UM_FRAME_READY), 0);
  EXPECT_FALSE(preview.worker.work.IsSet());
  EXPECT_EQ(preview.extraPasses, -1);
}

TEST_F(PreviewControl, StoppingWhileWaitingRenderingOrPostingJoinsPromptly) {
  preview.SetGauge(gauge.root.get());
  ASSERT_TRUE(WaitIdle());
  auto t0 = Clock::now();
  EXPECT_EQ(preview.worker.Stop(), WorkerStopResult::kStopped);  // asleep
  EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(500));

  // While a pass draws a slow element.
  gauge.layer->children.insert(gauge.layer->children.begin(), std::make_unique<SlowElement>());
  static_cast<GMember*>(gauge.layer->children.front().get())->mode = 5;
  static_cast<GMember*>(gauge.layer->children.front().get())->typeId = kTypeGMemberNeedleRound;  // drawn live
  SlowElement::drawsStarted = 0;
  preview.SetGauge(gauge.root.get());
  ASSERT_TRUE(WaitFor([] { return SlowElement::drawsStarted > 0; }));
  t0 = Clock::now();
  EXPECT_EQ(preview.worker.Stop(), WorkerStopResult::kStopped);
  EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(1000));

  // A tree replaced again and again while frames are drawn and posted.
  for (int i = 0; i < 20; ++i) {
    preview.SetGauge(i % 3 ? gauge.root.get() : nullptr);
    preview.SetValueByName(gauge.needle->instanceName, i);
    std::this_thread::sleep_for(std::chrono::milliseconds(i % 4 * 5));
    backend.Pump();
  }
  preview.DestroyWindow();  // stops the thread before the window goes
  EXPECT_FALSE(preview.worker.IsRunning());
  backend.Pump();  // frames posted to the gone window are dropped
}

TEST_F(PreviewControl, TheMouseDragsTheNeedleAndTheCursorShowsWhatItHits) {
  preview.SetGauge(gauge.root.get());
  ASSERT_TRUE(WaitIdle());
  // The control is at (10, 10) in the parent, which is at the screen origin; the gauge is 200 x
  // 200 with its centre at (100, 100) of the control. Value 50 points up.
  auto screen = [](int x, int y) { return POINT{x + 10, y + 10}; };
  POINT hub = screen(100, 100);
  backend.MoveMouse(hub.x, hub.y);
  backend.Pump();
  EXPECT_EQ(backend.Cursor(), win::CursorShape::Arrow);  // the cap shields the needle's hub
  POINT shaft = screen(100, 40);
  backend.MoveMouse(shaft.x, shaft.y);
  backend.Pump();
  EXPECT_EQ(backend.Cursor(), win::CursorShape::Hand);

  win::MessageSpy spy(preview);
  backend.MouseDown(shaft.x, shaft.y);
  backend.Pump();
  EXPECT_EQ(::GetCapture(), preview.GetSafeHwnd());
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(spy.Count(UM_FRAME_READY), 0);  // a needle press changes nothing
  const std::wstring name = gauge.needle->instanceName;
  POINT right = screen(180, 100);  // dial angle 270 on an arc from 45 over 270: value 83.3
  backend.MoveMouse(right.x, right.y);
  backend.Pump();
  EXPECT_NEAR(CloneValue(name), 100.0 * 225 / 270, 0.5);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(spy.Count(UM_FRAME_READY), 1);
  spy.Clear();
  backend.MoveMouse(right.x + 60, right.y);  // further out at the same angle: no change, no frame
  backend.Pump();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(spy.Count(UM_FRAME_READY), 0);
  backend.MoveMouse(screen(100, 190).x, screen(100, 190).y);  // outside the needle, still captured
  backend.Pump();
  EXPECT_NEAR(CloneValue(name), 0, 0.5);  // dial angle 0 is past the start
  backend.MouseUp(screen(100, 190).x, screen(100, 190).y);
  backend.Pump();
  EXPECT_EQ(::GetCapture(), nullptr);
  {
    sys::CriticalSectionLock hold(preview.lock);
    EXPECT_EQ(preview.mouse->active, nullptr);
  }
  EXPECT_EQ(gauge.needle->value, 50);
}

TEST_F(PreviewControl, AResizeWithoutANewGaugeKeepsTheGaugeSize) {
  preview.SetGauge(gauge.root.get());
  ASSERT_TRUE(WaitIdle());
  preview.MoveWindow(10, 10, 300, 250);
  preview.SetValueByName(gauge.needle->instanceName, 10);
  ASSERT_TRUE(WaitIdle());
  sys::CriticalSectionLock hold(preview.lock);
  EXPECT_EQ(preview.frame.width, 300);
  EXPECT_EQ(preview.frame.height, 250);
  EXPECT_EQ(preview.cache->settings.width, 200);
  EXPECT_EQ(preview.root->canvas.Width, 200);
}

TEST_F(PreviewControl, DegenerateGaugesDrawOnlyTheCheckerboard) {
  GDataRoot noLayers;
  preview.SetGauge(&noLayers);
  ASSERT_TRUE(WaitIdle());
  {
    sys::CriticalSectionLock hold(preview.lock);
    EXPECT_NE(dynamic_cast<CImageNullClass*>(preview.cache.get()), nullptr);
  }
  preview.MoveWindow(10, 10, 0, 0);
  preview.SetGauge(gauge.root.get());
  ASSERT_TRUE(WaitIdle());
  preview.SetValueByName(gauge.needle->instanceName, NAN);
  ASSERT_TRUE(WaitIdle());
}

}  // namespace
