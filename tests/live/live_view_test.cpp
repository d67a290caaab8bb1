/*
 * Runs the live preview page on a headless window backend and checks its layout, its simulated
 * values and its control strip. The fixture puts fake controls into the strip, so a test can read
 * what the strip asked for and send the messages that real controls would send. ShowGauge starts a
 * simulation: the strip gets a generator for each listed name, and timer ticks carry the generated
 * values into the preview's own gauge. Time advances only through the backend, and the calendar
 * clock is fixed. Reads of the preview's gauge hold its lock.
 */
#include "live/live_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "live/preview_picture.h"
#include "model/element_needles.h"
#include "model/element_readouts.h"
#include "model/element_state_lamp.h"
#include "model/image_states.h"
#include "model/label_element.h"
#include "model/rotate_layer.h"
#include "platform/afx/afx.h"
#include "platform/sys/crt_random.h"
#include "platform/win/headless/headless_backend.h"
#include "ui/messages.h"

namespace {

using namespace GGauge;

// The aspect is height over width. The largest fitting rectangle is found first, then its height
// is cut to 65 % and the result is centred with fractions dropped. For 900 x 500 and aspect 1 the
// fit is 500 x 500, the height becomes 325, left is (900 - 500) / 2 = 200 and top is 175 / 2 = 87.
// For aspect 0.25 the fit is 900 x 225, the height becomes 146 and top is (500 - 146) / 2 = 177.
TEST(LivePreviewRect, FitsTheDocumentThenScalesTheHeight) {
  struct Case {
    int w, h;
    double aspect;
    RECT expected;
  } cases[] = {
      {900, 500, 1.0, {200, 87, 700, 412}},
      {978, 500, 1.0, {239, 87, 739, 412}},
      {900, 500, 2.0, {325, 87, 575, 412}},   // tall document: the height fills
      {900, 500, 0.25, {0, 177, 900, 323}},   // wide document: the width fills
      {500, 900, 1.0, {0, 287, 500, 612}},
      {900, 500, NAN, {200, 87, 700, 412}},   // no usable shape: square
      {0, 0, 1.0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const RECT r = LivePreviewRect(c.w, c.h, c.aspect);
    EXPECT_EQ(r.left, c.expected.left) << c.w << "x" << c.h << " " << c.aspect;
    EXPECT_EQ(r.top, c.expected.top) << c.w << "x" << c.h << " " << c.aspect;
    EXPECT_EQ(r.right, c.expected.right) << c.w << "x" << c.h << " " << c.aspect;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.w << "x" << c.h << " " << c.aspect;
  }
}

// Controls that note what the strip asks of them; the three buttons are plain child windows
// with the strip's ids.
class FakeControls : public SimulationStripControls {
 public:
  // Real child windows are needed because the notifications sent by the tests carry the address of
  // the control they come from.
  void Create(CWnd& strip) override {
    LPCWSTR cls = AfxRegisterWndClass(0);
    play.Create(cls, L"", WS_CHILD | WS_VISIBLE, CRect(15, 5, 40, 27), &strip, IDC_SIM_PLAY);
    list.Create(cls, L"", WS_CHILD | WS_VISIBLE, CRect(40, 5, 176, 27), &strip, IDC_SIM_ELEMENTS);
    manual.Create(cls, L"", WS_CHILD | WS_VISIBLE, CRect(176, 5, 195, 27), &strip, IDC_SIM_MANUAL);
  }
  // Tests set this flag themselves before they report a click, as the real button would.
  bool IsPlayChecked() override { return playChecked; }
  void SetPlay(bool checked, int visualState, bool disabled) override {
    playChecked = checked;
    playState = visualState;
    playDisabled = disabled;
  }
  std::wstring ListCaption() override { return caption; }
  void SetListCaption(const std::wstring& c) override { caption = c; }
  void SetListDisabled(bool d) override { listDisabled = d; }
  void OpenList(CWnd&, const std::vector<std::wstring>& names, const std::wstring& current) override {
    listed = names;
    listedCurrent = current;
  }
  // In this fake the message parameter is the address of a wstring owned by the test. The string
  // must live until the send returns.
  std::wstring ChosenText(WPARAM popup) override { return *reinterpret_cast<std::wstring*>(popup); }
  void SetManualDisabled(bool d) override { manualDisabled = d; }
  void SetManualRange(int length, double lo, double hi) override {
    sliderLength = length;
    low = lo;
    high = hi;
  }
  // The slider position is whatever the test stored last.
  double ManualValue() override { return manualValue; }

  CWnd play, list, manual;
  bool playChecked = false, playDisabled = false, listDisabled = false, manualDisabled = false;
  // -1 is none of the states the tests expect, so a strip that never sets one is noticed.
  int playState = -1;
  std::wstring caption = L"(none)";
  std::vector<std::wstring> listed;
  std::wstring listedCurrent;
  int sliderLength = 0;
  double low = 0, high = 0, manualValue = 0;
};

// Seconds since 1970: 16787 whole days lead to 18 December 2015, and the remaining 59400 seconds
// are 16:30. The date-time read-out is checked against exactly this moment.
int64_t FixedClock() { return 1450456200; }

class LiveView : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is replaced before any gauge is shown, since the date-time read-out is filled as
    // soon as the simulation starts.
    sys::SetCalendarClock(&FixedClock);
    auto fake = std::make_unique<FakeControls>();
    // The strip takes ownership in the next line. The plain pointer is kept so that tests can
    // still reach the fake, and it must not be deleted here.
    controls = fake.get();
    view.strip.SetControls(std::move(fake));
    // The strip takes the lowest 30 of the 530 rows, which leaves the preview area at 900 x 500,
    // the size used in the rectangle cases above.
    host.CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 530),
                  nullptr, 0);
    ASSERT_TRUE(view.Create(AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP, CRect(0, 0, 900, 530), &host, 10006));
    root.RebuildNameSet();
    layer = root.AddLayer(std::make_unique<GGroupLayer>());
  }
  // Windows go first, then the clock override is taken back so that it does not leak into other
  // tests of the process.
  void TearDown() override {
    host.DestroyWindow();
    sys::SetCalendarClock(nullptr);
  }
  // The new element belongs to the gauge and the returned pointer only borrows it. Without an
  // argument it goes into the fixture's plain layer.
  template <typename T>
  T* Add(GGroupLayer* into = nullptr) {
    return static_cast<T*>(root.AddMember(into ? into : layer, std::make_unique<T>()));
  }
  // Names and generators run in parallel, so the index of a name is the index of its generator.
  // The result is null both for a name that is not listed and for a generator of another type,
  // which lets tests ask for the type and the presence in one step. Do not call it after
  // StopSimulation, which empties the generators but keeps the names.
  template <typename T>
  T* Generator(const std::wstring& name) {
    auto& names = view.strip.names;
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return dynamic_cast<T*>(view.strip.generators[i].get());
    return nullptr;
  }
  // Looks in the preview's copy, not in the fixture's root. A missing name gives a value far
  // outside the ranges used here, so a comparison fails instead of a null pointer being followed.
  double PreviewValue(const std::wstring& name) {
    sys::CriticalSectionLock hold(view.preview.lock);
    GDataSystem* object = FindByName(name, view.preview.root.get());
    return object ? object->GetValue() : -12345;
  }
  // SendMessage returns only after the strip has handled the message, so results can be checked on
  // the next line.
  void Send(UINT msg, WPARAM w) { view.strip.SendMessage(msg, w, 0); }

  // Declared before the windows so that it is constructed first and destroyed after them.
  win::HeadlessBackend backend;
  CWnd host;
  CWndView view;
  FakeControls* controls = nullptr;
  GDataRoot root;
  GGroupLayer* layer = nullptr;
};

TEST_F(LiveView, LaysOutThePreviewAboveTheStripAndSizesItForTheDocument) {
  EXPECT_EQ(view.areaWidth, 900);
  EXPECT_EQ(view.areaHeight, 500);
  RECT strip{};
  view.strip.GetWindowRect(&strip);
  EXPECT_EQ(strip.top, 500);
  EXPECT_EQ(strip.bottom, 530);
  EXPECT_EQ(view.strip.GetDlgCtrlID(), int(IDC_VIEW_BTNBOX));
  EXPECT_EQ(view.preview.GetDlgCtrlID(), int(IDC_VIEW_PREVIEW));
  // A square document in the 900 x 500 area is the first of the rectangle cases, hence 200, 87,
  // 500 and 325 below.
  view.ShowGauge(&root, 160, 160);
  RECT r{};
  view.preview.GetWindowRect(&r);
  EXPECT_EQ(r.left, 200);
  EXPECT_EQ(r.top, 87);
  EXPECT_EQ(r.right - r.left, 500);
  EXPECT_EQ(r.bottom - r.top, 325);
  backend.Pump();
  // The point lies outside the preview rectangle, so this is the page's own background. It can be
  // read only after Pump has let the window paint.
  EXPECT_EQ(backend.PixelAt(view, 5, 5), 0xFF3C3C3Cu);
}

TEST_F(LiveView, GivesEachValueDrivenElementItsGenerator) {
  auto* a = Add<GMemberNeedleRound>();
  auto* b = Add<GMemberNeedleRound>();
  std::vector<GMbIndicatorState*> lamps;
  for (int i = 0; i < 10; ++i) lamps.push_back(Add<GMbIndicatorState>());
  auto* single = Add<GMbIndicatorState>();
  // With a single state there is nothing to cycle through, so this lamp must stay out of the list.
  single->lampStyles.resize(1);
  std::vector<GMbNumericalLed*> leds;
  for (int i = 0; i < 3; ++i) leds.push_back(Add<GMbNumericalLed>());
  leds[1]->decimals = 2;
  Add<GMbImageBtnEx>();
  auto* clock = Add<GMbLedDateTime>();
  Add<GMemberLabel>();
  auto* turn = static_cast<GRotateLayer*>(root.AddLayer(std::make_unique<GRotateLayer>()));
  turn->minimum = 0;
  turn->span = 100;
  root.names.clear();

  view.ShowGauge(&root, 160, 160);
  CWndViewBtnBox& strip = view.strip;
  // Two walks (needles), ten cyclers, three counters and the rotate layer's walk.
  ASSERT_EQ(strip.names.size(), 16u);
  ASSERT_EQ(strip.generators.size(), 16u);
  ASSERT_EQ(strip.mins.size(), 16u);
  ASSERT_EQ(strip.maxs.size(), 16u);
  EXPECT_TRUE(std::is_sorted(strip.names.begin(), strip.names.end()));

  // The needle whose name sorts first is walk 0, the other walk 1.
  const std::wstring first = std::min(a->instanceName, b->instanceName);
  const std::wstring second = std::max(a->instanceName, b->instanceName);
  ASSERT_NE(Generator<CRandom>(first), nullptr);
  EXPECT_EQ(Generator<CRandom>(first)->step, 0.75);
  // The second walk's step comes to about 0.27, so two needles do not move at the same pace.
  EXPECT_DOUBLE_EQ(Generator<CRandom>(second)->step, 0.5 - 2.5 / 11);
  EXPECT_EQ(Generator<CRandom>(first)->value, 0);

  // Lamps in name order get holds 20, 40, ..., 180, then 20 again; a one-state lamp gets none
  // but still counts.
  std::vector<int> holds;
  for (const std::wstring& name : strip.names)
    if (auto* cycler = Generator<CRandomState>(name)) holds.push_back(cycler->hold);
  ASSERT_EQ(holds.size(), 10u);
  EXPECT_EQ(Generator<CRandomState>(single->instanceName), nullptr);
  std::vector<int> expected;
  // The large start value makes the first lamp wrap to 20. After that 160 still goes on to 180,
  // and only 180 wraps again.
  int hold = 10000;
  std::vector<std::wstring> lampNames;
  for (auto* l : lamps) lampNames.push_back(l->instanceName);
  lampNames.push_back(single->instanceName);
  std::sort(lampNames.begin(), lampNames.end());
  for (const std::wstring& name : lampNames) {
    // The hold advances before the one-state lamp is sorted out, so that lamp uses up a value: if
    // it sorted third, 60 would be missing from the expected list.
    hold = hold > 160 ? 20 : hold + 20;
    if (name != single->instanceName) expected.push_back(hold);
  }
  EXPECT_EQ(holds, expected);
  // This also requires that the one-state lamp does not sort first, since it would then have taken
  // the 20.
  EXPECT_EQ(expected.front(), 20);

  // Read-outs: up, down, up with holds 1, 2, 3; the step is one unit of the last decimal.
  std::vector<std::wstring> ledNames;
  for (auto* l : leds) ledNames.push_back(l->instanceName);
  std::sort(ledNames.begin(), ledNames.end());
  EXPECT_NE(Generator<CRandomAcc>(ledNames[0]), nullptr);
  EXPECT_NE(Generator<CRandomSubtracter>(ledNames[1]), nullptr);
  EXPECT_NE(Generator<CRandomAcc>(ledNames[2]), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Generator<CRandomCounter>(ledNames[size_t(i)])->hold, i + 1);
  // Looked up by the element's own name, because leds[1] need not be the second in name order. Two
  // decimals make the last unit 0.01.
  EXPECT_DOUBLE_EQ(Generator<CRandomCounter>(leds[1]->instanceName)->step, 0.01);

  // The rotate layer's slider reaches 30 % past each end.
  const auto at = std::find(strip.names.begin(), strip.names.end(), turn->instanceName) - strip.names.begin();
  // The layer runs from 0 over a span of 100, so 30 % is 30 and the limits become 0 - 30 and 100 +
  // 30.
  EXPECT_DOUBLE_EQ(strip.mins[size_t(at)], -30);
  EXPECT_DOUBLE_EQ(strip.maxs[size_t(at)], 130);

  // The date-time read-out shows the fixed moment at once.
  {
    // The read-out is not in the strip's list, so it is reached through the preview's gauge, and
    // the lock has to be held while its fields are read.
    sys::CriticalSectionLock hold(view.preview.lock);
    auto* shown = static_cast<GMbLedDateTime*>(FindByName(clock->instanceName, view.preview.root.get()));
    EXPECT_EQ(shown->year, 2015);
    EXPECT_EQ(shown->month, 12);
    EXPECT_EQ(shown->day, 18);
    EXPECT_EQ(shown->hour, 16);
    EXPECT_EQ(shown->minute, 30);
    EXPECT_EQ(shown->second, 0);
  }

  // Running: play unchecked and enabled, list and manual disabled, the first name shown.
  EXPECT_FALSE(controls->playChecked);
  EXPECT_EQ(controls->playState, 1);
  EXPECT_TRUE(controls->listDisabled);
  EXPECT_TRUE(controls->manualDisabled);
  EXPECT_EQ(controls->caption, strip.names.front());
  EXPECT_EQ(strip.timerRunning, 1);
}

TEST_F(LiveView, TheTimerFeedsThePreviewUntilPausedAndTheSliderSetsByHand) {
  auto* needle = Add<GMemberNeedleRound>();
  auto* other = Add<GMemberNeedleRound>();
  root.names.clear();
  view.ShowGauge(&root, 160, 160);
  CRandom* walk = Generator<CRandom>(needle->instanceName);
  ASSERT_NE(walk, nullptr);
  // 15 ms are enough for a first tick. The walk starts at 0, so a value other than 0 shows that
  // the generator ran, and the equality shows that its value reached the preview.
  backend.RunFor(15);
  EXPECT_EQ(PreviewValue(needle->instanceName), walk->value);
  EXPECT_NE(walk->value, 0);
  backend.RunFor(150);
  EXPECT_EQ(PreviewValue(needle->instanceName), walk->value);

  // Pause: the button has flipped its own flag before it reports.
  controls->playChecked = true;
  // The strip reads the flag through IsPlayChecked, so the flag must be set before the message is
  // sent.
  Send(UM_BUTTON_CLICKED, reinterpret_cast<WPARAM>(&controls->play));
  EXPECT_EQ(view.strip.timerRunning, 0);
  EXPECT_FALSE(controls->listDisabled);
  EXPECT_FALSE(controls->manualDisabled);
  // The walk must stand still while time goes on, which shows that the generator has stopped and
  // not merely its display.
  const double held = walk->value;
  backend.RunFor(100);
  EXPECT_EQ(walk->value, held);

  Send(UM_BUTTON_CLICKED, reinterpret_cast<WPARAM>(&controls->list));
  // Opening the list hands over the full set of names together with the caption, so that the
  // current choice can be marked.
  EXPECT_EQ(controls->listed, view.strip.names);
  EXPECT_EQ(controls->listedCurrent, controls->caption);
  std::wstring pick = other->instanceName;
  // Choosing a name changes both the caption and the slider range. Later slider messages act on
  // the chosen element.
  Send(UM_LIST_ITEM_CHOSEN, reinterpret_cast<WPARAM>(&pick));
  EXPECT_EQ(controls->caption, pick);
  EXPECT_EQ(controls->sliderLength, 100);
  EXPECT_EQ(controls->low, 0);
  EXPECT_EQ(controls->high, 100);
  controls->manualValue = 64;
  // The message carries only the control. The strip fetches the value itself through ManualValue,
  // so 64 has to be stored first.
  Send(UM_SLIDER_VALUE_CHANGED, reinterpret_cast<WPARAM>(&controls->manual));
  EXPECT_EQ(PreviewValue(other->instanceName), 64);

  std::wstring unknown = L"Nothing";
  Send(UM_LIST_ITEM_CHOSEN, reinterpret_cast<WPARAM>(&unknown));
  EXPECT_EQ(controls->high, 100);  // a name not in the list leaves the range

  // Resume: the generator takes over again at the next tick.
  controls->playChecked = false;
  Send(UM_BUTTON_CLICKED, reinterpret_cast<WPARAM>(&controls->play));
  EXPECT_EQ(view.strip.timerRunning, 1);
  EXPECT_TRUE(controls->listDisabled);
  // One tick is enough to replace the 64 set by hand with the generator's own value.
  backend.RunFor(15);
  EXPECT_EQ(PreviewValue(other->instanceName), Generator<CRandom>(other->instanceName)->value);

  // Leaving the page and coming back builds fresh walks from 0.
  view.strip.StopSimulation();
  // The generators are gone, so pointers such as walk must not be used from here on. The names
  // stay until the next gauge is shown.
  EXPECT_TRUE(view.strip.generators.empty());
  EXPECT_EQ(view.strip.names.size(), 2u);
  view.ShowGauge(&root, 160, 160);
  EXPECT_EQ(Generator<CRandom>(needle->instanceName)->value, 0);
}

// A label and an image button give the strip no names. It then shows play as checked but disabled,
// in state 4 instead of the 1 seen while running, with an empty caption and no timer.
TEST_F(LiveView, NothingToDriveLeavesTheStripInert) {
  Add<GMemberLabel>();
  Add<GMbImageBtnEx>();
  root.names.clear();
  view.ShowGauge(&root, 160, 160);
  EXPECT_TRUE(view.strip.names.empty());
  EXPECT_TRUE(controls->playChecked);
  EXPECT_EQ(controls->playState, 4);
  EXPECT_TRUE(controls->playDisabled);
  EXPECT_EQ(controls->caption, L"");
  EXPECT_TRUE(controls->listDisabled);
  EXPECT_TRUE(controls->manualDisabled);
  EXPECT_EQ(view.strip.timerRunning, 0);

  view.strip.StopSimulation();
  // The needle would normally be simulated, so the empty list below can only come from the plot
  // flag.
  Add<GMemberNeedleRound>();
  root.isPlot = 1;  // plot gauges are not simulated
  view.ShowGauge(&root, 160, 160);
  EXPECT_TRUE(view.strip.names.empty());
  EXPECT_EQ(view.strip.timerRunning, 0);
}

TEST(PreviewPicture, ClearsToItsBackgroundAndPaintsThePicture) {
  // Declared first so that it outlives the page and the picture control.
  win::HeadlessBackend backend;
  CWnd page;
  page.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0);
  CPreviewControl picture;
  ASSERT_TRUE(picture.Create(&page, CRect(10, 10, 110, 70)));
  EXPECT_EQ(picture.GetDlgCtrlID(), int(IDC_PREVIEW_IMAGE));
  picture.background = 0xFFFFFFFFu;
  // Clearing fills the picture with the background and returns the surface to draw on, so the
  // background must be set before. The test only borrows the pointer and does not delete it.
  Gdiplus::Graphics* g = picture.ClearBitmap();
  ASSERT_NE(g, nullptr);
  Gdiplus::SolidBrush red(Gdiplus::Color(0xFFFF0000u));
  g->FillRectangle(&red, 0, 0, 10, 10);
  // Drawing changes the bitmap only. The window shows it after it has been invalidated and the
  // backend has delivered the paint.
  picture.Invalidate(FALSE);
  backend.Pump();
  // The red square covers 0 to 9 in both directions, so (5, 5) is red, while (50, 30) lies in the
  // untouched part of the 100 x 60 control and shows the background.
  EXPECT_EQ(backend.PixelAt(picture, 5, 5), 0xFFFF0000u);
  EXPECT_EQ(backend.PixelAt(picture, 50, 30), 0xFFFFFFFFu);
  page.DestroyWindow();
}

}  // namespace
