/*
 * Tests the manager that gives the standard controls of registered dialogs a wrapper object which
 * draws and handles them. Registration converts the children a dialog already has, and a hook
 * converts later ones as they are created. The manager is one shared instance, so each test
 * installs it in SetUp and uninstalls it in TearDown while the page still exists. The tests create
 * plain Win32 controls, look up their wrappers by handle, where null means the control stayed
 * standard, and then check clicks, colours and pixels.
 */
#include "controls/hook_manager.h"

#include "platform/win/dialog.h"
#include "platform/win/hooks.h"
#include "tests/controls/control_fixture.h"
#include "ui/ui_resources.h"

namespace ctltest {
namespace {

uint32_t Rgb(uint32_t argb) { return argb & 0xFFFFFFu; }
// Shift 16 gives red, 8 green and 0 blue.
int Channel(uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }

class HookTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // A fatal failure in SetUp makes the test framework skip the test body, but TearDown still
    // runs, so Uninstall is called even when Install failed.
    ASSERT_TRUE(CHookManager::Instance().Install());
  }
  void TearDown() override {
    CHookManager::Instance().Uninstall();
    ControlTest::TearDown();
  }
  HWND Child(const wchar_t* cls, DWORD style, RECT r, HWND parent, int id, const wchar_t* text = L"") {
    // For a child window the menu argument carries the control's id. The rectangle is in the
    // parent's client coordinates.
    return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent, reinterpret_cast<HMENU>(intptr_t(id)), nullptr, nullptr);
  }
  CHookManager& hooks = CHookManager::Instance();
};

TEST_F(HookTest, ConvertsExactlyTheStaticsGroupBoxesAndCheckBoxesOfRegisteredDialogs) {
  // Class names match in either case, and a static converts whatever its style. For buttons the
  // type decides, and similar types differ: BS_AUTO3STATE converts while BS_3STATE stays standard.
  struct Case {
    const wchar_t* cls;
    DWORD style;
    const char* becomes;  // "label", "group", "check" or "" (stays standard)
  } cases[] = {
      {L"Static", SS_LEFT, "label"},
      {L"STATIC", 0x0E /* a picture frame */, "label"},
      {L"Button", BS_GROUPBOX, "group"},
      {L"Button", BS_CHECKBOX, "check"},
      {L"Button", BS_AUTOCHECKBOX, "check"},
      {L"Button", BS_AUTO3STATE, "check"},
      {L"Button", BS_PUSHBOX, "check"},
      {L"Button", BS_PUSHBUTTON, ""},
      {L"Button", BS_DEFPUSHBUTTON, ""},
      {L"Button", BS_3STATE, ""},
      {L"Button", BS_RADIOBUTTON, ""},
      {L"Button", BS_AUTORADIOBUTTON, ""},
      {L"Button", BS_OWNERDRAW, ""},
      {L"Edit", 0, ""},
  };
  // Two parents alike except that only one gets registered, so a wrapper on the second would show
  // that the manager ignores registration.
  CWnd registered, other;
  registered.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 560, 380), &page, 1);
  other.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 560, 380), &page, 2);
  std::vector<HWND> before, after, unregistered;
  int top = 10;
  for (const Case& c : cases) before.push_back(Child(c.cls, c.style, RECT{20, top, 120, top + 40}, registered, 0));
  hooks.RegisterDialog(registered);  // converts the children it has
  for (const Case& c : cases) {
    after.push_back(Child(c.cls, c.style, RECT{20, top + 50, 120, top + 90}, registered, 0));  // at creation
    unregistered.push_back(Child(c.cls, c.style, RECT{20, top, 120, top + 40}, other, 0));
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string want = cases[i].becomes;
    // Both ways of conversion, by registration and at creation, must give the same result.
    for (HWND h : {before[i], after[i]}) {
      EXPECT_EQ(hooks.LabelOf(h) != nullptr, want == "label") << i;
      EXPECT_EQ(hooks.GroupOf(h) != nullptr, want == "group") << i;
      EXPECT_EQ(hooks.CheckBoxOf(h) != nullptr, want == "check") << i;
      if (want == "check") {
        // The low four bits hold the button type. Conversion overwrites them, so the original kind
        // of check box can no longer be read from the style.
        EXPECT_EQ(GetWindowLongPtrW(h, GWL_STYLE) & 0x0F, LONG_PTR(BS_OWNERDRAW)) << i;
      }
      if (want == "group") {
        RECT r{};
        // GetWindowRect answers in screen coordinates, so the corner is converted to the parent's.
        // The box was created at x 20, 100 wide and 40 high; conversion changes all of these and
        // keeps only the top.
        GetWindowRect(h, &r);
        POINT p{r.left, r.top};
        ScreenToClient(registered, &p);
        EXPECT_EQ(p.x, 6);
        EXPECT_EQ(p.y, h == before[i] ? 10 : 60) << "keeps its top";
        EXPECT_EQ(r.right - r.left, 525);
        EXPECT_EQ(r.bottom - r.top, 18);
      }
    }
    EXPECT_EQ(hooks.LabelOf(unregistered[i]), nullptr);
    EXPECT_EQ(hooks.GroupOf(unregistered[i]), nullptr);
    EXPECT_EQ(hooks.CheckBoxOf(unregistered[i]), nullptr);
  }
  // Registering again wraps nothing twice.
  CCheckBox* first = hooks.CheckBoxOf(before[4]);
  // before[4] is the BS_AUTOCHECKBOX. The same pointer afterwards proves that the existing wrapper
  // was kept and not replaced.
  hooks.RegisterDialog(registered);
  EXPECT_EQ(hooks.CheckBoxOf(before[4]), first);

  // A destroyed control's wrapper goes, and its own procedure handles its last message.
  DestroyWindow(before[4]);
  EXPECT_EQ(hooks.CheckBoxOf(before[4]), nullptr);
  // Destroying the parent destroys its children too, and their wrappers must go with them.
  registered.DestroyWindow();
  for (HWND h : after) EXPECT_EQ(hooks.CheckBoxOf(h) == nullptr && hooks.LabelOf(h) == nullptr, true);
  other.DestroyWindow();
}

TEST_F(HookTest, CheckBoxShowsThePagesFlagAndNeverFlipsIt) {
  int clicks = 0;
  page.OnMessage(WM_COMMAND, [&](WPARAM w, LPARAM) -> LRESULT {
    // The high word of wParam is the notification and the low word the control's id.
    if (HIWORD(w) == BN_CLICKED && LOWORD(w) == 42) ++clicks;
    return 0;
  });
  hooks.RegisterDialog(page);
  const HWND h = Child(L"Button", BS_AUTOCHECKBOX | WS_TABSTOP, RECT{100, 100, 120, 120}, page, 42);
  CCheckBox* box = hooks.CheckBoxOf(h);
  ASSERT_NE(box, nullptr);
  Pump();
  auto brightInBox = [&] {
    // Counts pixels with a blue above 224 in the 16 x 16 interior. The empty box has none, so a
    // count above zero reveals the tick.
    int n = 0;
    for (int y = 2; y < 18; ++y) {
      for (int x = 2; x < 18; ++x) n += Channel(backend.PixelAt(h, x, y), 0) > 0xE0;
    }
    return n;
  };
  EXPECT_EQ(brightInBox(), 0) << "the empty box";
  EXPECT_EQ(Rgb(backend.PixelAt(h, 0, 0)), 0x3C3C3Cu) << "on the page colour";
  backend.Click(110, 110);
  Pump();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box->checked, 0) << "the box does not flip itself";
  EXPECT_EQ(brightInBox(), 0);
  box->checked = 1;  // what the page does on BN_CLICKED
  // Setting checked does not repaint by itself, so whoever changes the flag must also invalidate
  // the box.
  box->Invalidate();
  Pump();
  EXPECT_GT(brightInBox(), 5) << "the tick";

  // A disabled page dims the box to 30 % over the page colour; a radio box does not dim.
  const uint32_t lit = backend.PixelAt(h, 10, 4);
  CRadioBox radio;
  // The manager leaves radio buttons alone, so this one is wrapped by hand.
  radio.SubclassWindow(Child(L"Button", BS_RADIOBUTTON, RECT{200, 100, 220, 120}, page, 43));
  radio.Invalidate();
  Pump();
  const uint32_t radioLit = backend.PixelAt(radio, 10, 10);
  page.EnableWindow(FALSE);
  box->Invalidate();
  radio.Invalidate();
  Pump();
  const uint32_t dim = backend.PixelAt(h, 10, 4);
  // The page colour 0x3C is 60, so a lit green of 200 would dim to 60 + 42 = 102.
  EXPECT_NEAR(Channel(dim, 8), 0.3 * Channel(lit, 8) + 0.7 * 0x3C, 2.0);
  EXPECT_EQ(backend.PixelAt(radio, 10, 10), radioLit);
  page.EnableWindow(TRUE);
  // The wrapper is a local object, so its window is destroyed before it goes out of scope.
  radio.DestroyWindow();
}

TEST_F(HookTest, LabelsAndGroupLinesDrawInThePageColours) {
  hooks.RegisterDialog(page);
  const HWND label = Child(L"Static", SS_LEFT, RECT{10, 10, 200, 30}, page, 0, L"Width");
  const HWND group = Child(L"Button", BS_GROUPBOX, RECT{40, 40, 300, 140}, page, 0, L"");
  Pump();
  UiColorTable& colors = SharedUiColors();
  // The label's colour answer, enabled and disabled.
  auto answer = [&](COLORREF* text) {
    // Asks the page the way a static does before it draws: the answer is a brush, and the text
    // colour is left in the device context, so it has to be read before the context is released.
    HDC dc = GetDC(label);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(page, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(label)));
    *text = GetTextColor(dc);
    ReleaseDC(label, dc);
    return brush;
  };
  COLORREF text = 0;
  EXPECT_EQ(answer(&text), HBRUSH(*colors.Brush(0)));
  EXPECT_EQ(text, colors.Color(0));
  EnableWindow(label, FALSE);
  EXPECT_EQ(answer(&text), HBRUSH(*colors.Brush(2)));
  EXPECT_EQ(text, 0x6F6F6Fu) << "disabled text";

  // An empty caption: the line starts at x 10, grey over the left half, fading to the page.
  const uint32_t start = backend.PixelAt(group, 10, 5), beforeLine = backend.PixelAt(group, 8, 5);
  // The group box was created 260 wide, but conversion makes it 525 wide, so x 520 lies near its
  // right end.
  const uint32_t end = backend.PixelAt(group, 520, 5);
  EXPECT_NEAR(Channel(start, 0), 0x78, 2);
  EXPECT_NE(Rgb(beforeLine), 0x787878u);
  EXPECT_LT(std::abs(Channel(end, 0) - 0x3C), 8) << "faded into the page colour";
}

}  // namespace
}  // namespace ctltest
