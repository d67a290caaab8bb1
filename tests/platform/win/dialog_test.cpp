/*
 * Checks dialog templates in two stages: first as parsed data, then as live windows built from
 * that data. The plain tests turn template text into a structure, or into an error message, and
 * compare the result field by field. The fixture tests parse the same page again, adjust its style
 * or items, and hand it to the Win32 dialog calls. There one shared dialog procedure writes what
 * it receives into a log that each test passes in as the init parameter. Input is simulated
 * through the backend and takes effect only when a message loop runs.
 */
#include <string>
#include <vector>

#include "tests/platform/win/test_window.h"

namespace wintest {
namespace {

// Both the parser test and the fixture's Page() read this text. The edit lines carry no caption,
// and words after the four numbers add or remove styles. Changing a control here also changes the
// expected table, the tab order and the item indexes used below.
constexpr const char* kPage = R"(# a page in the style of the property pages
dialog 248 IDD_TEST_PAGE
style child clipchildren
font "MS Shell Dlg" 8
size 200 120

group   269  "General"      4   4 192  60
static  222  "Style"       10  16  40   8
static  232  ""            60  14  30  30 hidden
edit    261                10  40  40  12
check   1004 ""           100  40  10  10
static  -1   "Name:"       10  70  30   8
edit    262                60  70  40  12 readonly -tabstop
autoradio 268 "Horizontal " 10  90  60  10 group tabstop
autoradio 270 "Vertical"    80  90  60  10
control 300  "Button" "Go" 150 100  40  14 0x1 tabstop
)";

TEST(DialogTemplates, EveryControlKeepsItsIdKindCaptionAndStyle) {
  std::string error;
  auto t = win::ParseDialogTemplate(kPage, "test", &error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->id, 248);
  EXPECT_EQ(t->name, L"IDD_TEST_PAGE");
  // The style line names only child and clipchildren; DS_SETFONT comes from the font line.
  EXPECT_EQ(t->style, WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT);
  EXPECT_EQ(t->face, L"MS Shell Dlg");
  EXPECT_EQ(t->pointSize, 8);
  EXPECT_EQ(t->cx, 200);
  EXPECT_EQ(t->cy, 120);
  constexpr DWORD V = WS_CHILD | WS_VISIBLE;
  // The expected styles include each kind's defaults: a static brings WS_GROUP, an edit WS_BORDER
  // and WS_TABSTOP. "hidden" takes WS_VISIBLE away and "-tabstop" takes WS_TABSTOP away, while 0x1
  // on control 300 is BS_DEFPUSHBUTTON. The RECT holds x, y, width and height rather than edges,
  // so its bottom is a height.
  struct Want {
    int id;
    const wchar_t* cls;
    const wchar_t* text;
    DWORD style;
    RECT r;
  } want[] = {
      {269, WC_BUTTON, L"General", V | BS_GROUPBOX, {4, 4, 192, 60}},
      {222, WC_STATIC, L"Style", V | SS_LEFT | WS_GROUP, {10, 16, 40, 8}},
      {232, WC_STATIC, L"", WS_CHILD | SS_LEFT | WS_GROUP, {60, 14, 30, 30}},
      {261, WC_EDIT, L"", V | WS_BORDER | WS_TABSTOP, {10, 40, 40, 12}},
      {1004, WC_BUTTON, L"", V | BS_CHECKBOX | WS_TABSTOP, {100, 40, 10, 10}},
      {-1, WC_STATIC, L"Name:", V | WS_GROUP, {10, 70, 30, 8}},
      {262, WC_EDIT, L"", V | WS_BORDER | ES_READONLY, {60, 70, 40, 12}},
      {268, WC_BUTTON, L"Horizontal ", V | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, {10, 90, 60, 10}},
      {270, WC_BUTTON, L"Vertical", V | BS_AUTORADIOBUTTON, {80, 90, 60, 10}},
      {300, L"Button", L"Go", V | BS_DEFPUSHBUTTON | WS_TABSTOP, {150, 100, 40, 14}},
  };
  // Fatal on a mismatch, because the loop indexes items by the table's length.
  ASSERT_EQ(t->items.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const win::DialogItem& it = t->items[i];
    EXPECT_EQ(it.id, want[i].id) << i;
    EXPECT_EQ(it.className, want[i].cls) << i;
    EXPECT_EQ(it.text, want[i].text) << i;
    EXPECT_EQ(it.style, want[i].style) << i;
    EXPECT_EQ((RECT{it.x, it.y, it.cx, it.cy}.left), want[i].r.left) << i;
    EXPECT_EQ(it.cy, want[i].r.bottom) << i;
  }
}

TEST(DialogTemplates, FaultsNameTheTemplateAndTheLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"size 10 10\n", "dialog template t, line 1: the template must start with 'dialog <id>'"},
      {"dialog 5\nsize 10 10\nedt 3 1 2 3 4\n", "dialog template t, line 3: unknown control kind 'edt'"},
      {"dialog 5\n\nsize 10 10\nstatic 3 \"A\" 1 2 3\n", "dialog template t, line 4: expected x, y, width and height of control 3"},
      {"dialog 5\nsize 10 10\npush 3 \"OK\" 1 2 3 4 bold\n", "dialog template t, line 3: unknown style 'bold'"},
      {"dialog 5\nsize 10 10\nstatic 3 \"open 1 2 3 4\n", "dialog template t, line 3: unterminated quoted text"},
      {"dialog 5\nsize 10 x\n", "dialog template t, line 2: expected a number for the height, found 'x'"},
      {"dialog 5\nstatic 1 \"A\" 1 2 3 4\n", "dialog template t, line 3: no 'size' line"},
      {"dialog 5\nsize 10 10\nstatic 1 1 2 3 4\n", "dialog template t, line 3: expected the quoted caption of control 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(win::ParseDialogTemplate(c.text, "t", &error)) << c.text;
    EXPECT_EQ(error, c.message);
  }
}

TEST(DialogTemplates, EmbeddedTemplatesAreSound) {
  EXPECT_EQ(win::LoadDialogTemplates(), std::vector<std::string>{});
  const win::DialogTemplate* about = win::FindDialogTemplate(100);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->style, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
  EXPECT_EQ(about->items.size(), 4u);
  EXPECT_EQ(win::FindDialogTemplate(99999), nullptr);
}

struct DialogLog {
  std::vector<std::pair<UINT, UINT>> commands;  // (id, code)
  LPARAM initParam = 0;
  bool endOnCommand = false;
};

INT_PTR CALLBACK_LogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Set by WM_INITDIALOG and shared by every dialog using this procedure, so the latest one
  // initialized receives the log entries. Commands that arrive before the first initialization are
  // not logged.
  static DialogLog* log = nullptr;
  if (msg == WM_INITDIALOG) {
    log = reinterpret_cast<DialogLog*>(lParam);
    log->initParam = lParam;
    // TRUE lets the dialog manager focus the first tab stop, which the Tab test relies on.
    return TRUE;
  }
  if (msg == WM_COMMAND && log) {
    log->commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
    // The added 40 shows that the modal call returns EndDialog's value and not the command id:
    // IDOK is 1, so the result is 41.
    if (log->endOnCommand && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) EndDialog(hwnd, LOWORD(wParam) + 40);
    return TRUE;
  }
  return FALSE;
}

class Dialogs : public WinTest {
 protected:
  // Returns a copy, so a test can change styles or append items without affecting another.
  win::DialogTemplate Page() {
    std::string error;
    auto t = win::ParseDialogTemplate(kPage, "test", &error);
    EXPECT_TRUE(t) << error;
    return *t;
  }
};

TEST_F(Dialogs, ADialogFromATemplateHasEveryControlInPixelsOfItsFont) {
  HWND frame = Make(nullptr, {0, 0, 800, 600}, kPopup);
  win::DialogTemplate t = Page();
  t.style |= WS_VISIBLE;
  DialogLog log;
  HWND dlg = CreateDialogIndirectParamW(nullptr, &t, frame, CALLBACK_LogProc, reinterpret_cast<LPARAM>(&log));
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(log.initParam, reinterpret_cast<LPARAM>(&log));
  EXPECT_EQ(GetParent(dlg), frame);
  const SIZE base = win::DialogBaseUnits(reinterpret_cast<HFONT>(SendMessageW(dlg, WM_GETFONT, 0, 0)));
  EXPECT_GT(base.cx, 3);
  EXPECT_GT(base.cy, 10);
  // Dialog units are quarters of the base width and eighths of the base height, rounded half up.
  // With a base width of 7, 10 units give 17.5, which becomes 18.
  auto px = [](int u, LONG b, int d) { return static_cast<LONG>(u * double(b) / d + 0.5); };
  RECT client{};
  GetClientRect(dlg, &client);
  EXPECT_EQ(client.right, px(200, base.cx, 4));
  EXPECT_EQ(client.bottom, px(120, base.cy, 8));
  int n = 0;
  // The children are expected in template order, so n serves as the index into the items.
  for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT), ++n) {
    const win::DialogItem& it = t.items[static_cast<std::size_t>(n)];
    EXPECT_EQ(GetDlgCtrlID(c), it.id & 0xFFFF) << "template ids are 16-bit: -1 is 65535";
    EXPECT_EQ(GetClassNameString(c), it.className);
    EXPECT_EQ(GetWindowTextString(c), it.text);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(c, GWL_STYLE)), it.style);
    RECT r{};
    GetWindowRect(c, &r);
    // Converts the rectangle's two corners from screen to dialog client coordinates, in which the
    // template's positions are given.
    MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, px(it.x, base.cx, 4)) << it.id;
    EXPECT_EQ(r.bottom - r.top, px(it.cy, base.cy, 8)) << it.id;
  }
  EXPECT_EQ(n, static_cast<int>(t.items.size()));
  RECT r{1, 2, 4, 8};
  MapDialogRect(dlg, &r);
  EXPECT_EQ(r.right, px(4, base.cx, 4));
  EXPECT_EQ(r.bottom, base.cy);
}

TEST_F(Dialogs, TabMovesBetweenUsableTabStopsAndEnterAndEscapeCommand) {
  win::DialogTemplate t = Page();
  // Replaces the child style, since this dialog has no parent.
  t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT;
  DialogLog log;
  HWND dlg = CreateDialogIndirectParamW(nullptr, &t, nullptr, CALLBACK_LogProc, reinterpret_cast<LPARAM>(&log));
  ASSERT_NE(dlg, nullptr);
  const HWND edit = GetDlgItem(dlg, 261), check = GetDlgItem(dlg, 1004), radio = GetDlgItem(dlg, 268),
             go = GetDlgItem(dlg, 300);
  EXPECT_EQ(GetFocus(), edit) << "the first tab stop gets the focus";
  // The keys are queued first and the queue is drained afterwards. IsDialogMessageW must see each
  // message before normal dispatch, as it is what turns Tab, Enter and Escape into focus moves and
  // commands.
  auto press = [&](UINT vk, bool shift = false) {
    if (shift) backend.KeyDown(VK_SHIFT);
    backend.PressKey(vk);
    if (shift) backend.KeyUp(VK_SHIFT);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageW(dlg, &m)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
      }
    }
  };
  // Starting from 261, the order skips 262 and 270, which have no WS_TABSTOP, and wraps from 300
  // back to 261.
  const std::vector<HWND> forward = {check, radio, go, edit};
  for (HWND want : forward) {
    press(VK_TAB);
    EXPECT_EQ(GetFocus(), want);
  }
  press(VK_TAB, true);
  EXPECT_EQ(GetFocus(), go);
  EnableWindow(check, FALSE);
  // The first Tab wraps from 300 to 261; the second passes over 1004 and reaches 268.
  press(VK_TAB);
  press(VK_TAB);
  EXPECT_EQ(GetFocus(), radio) << "the disabled check box is skipped";

  SetWindowTextW(edit, L"12");
  SetFocus(edit);
  // Focus leaves the edit and comes back by Tab, because SetFocus alone would not test the
  // selection made by tabbing.
  press(VK_TAB, true);
  press(VK_TAB);
  DWORD s = 0, e = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  EXPECT_EQ(std::make_pair(s, e), std::make_pair(DWORD{0}, DWORD{2})) << "an edit reached by Tab selects all";

  // Drops notifications from the earlier steps, such as those of the text change, so only the next
  // two keys are compared.
  log.commands.clear();
  press(VK_RETURN);  // the default push button is 300
  press(VK_ESCAPE);
  EXPECT_EQ(log.commands, (std::vector<std::pair<UINT, UINT>>{{300, BN_CLICKED}, {IDCANCEL, BN_CLICKED}}));
  DestroyWindow(dlg);
}

TEST_F(Dialogs, AModalDialogDisablesItsOwnerUntilEndDialog) {
  HWND frame = Make(nullptr, {0, 0, 800, 600}, kPopup);
  win::DialogTemplate t = Page();
  // WS_VISIBLE is not needed here, as the modal call shows the dialog itself.
  t.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
  t.items.push_back(win::DialogItem{IDOK, WC_BUTTON, L"OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 0, 4, 100, 40, 14});
  DialogLog log;
  log.endOnCommand = true;
  bool ownerDisabled = false;
  // Must be registered before the modal call, which blocks until EndDialog. The callback runs
  // inside that call's loop, reads the owner's state while the dialog is up, and clicks OK to end
  // it.
  backend.WhenIdle([&] {
    ownerDisabled = !IsWindowEnabled(frame);
    HWND dlg = GetActiveWindow();
    POINT p{2, 2};
    ClientToScreen(GetDlgItem(dlg, IDOK), &p);
    backend.Click(p.x, p.y);
  });
  const INT_PTR r = DialogBoxIndirectParamW(nullptr, &t, frame, CALLBACK_LogProc, reinterpret_cast<LPARAM>(&log));
  EXPECT_EQ(r, IDOK + 40);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(frame));
  EXPECT_EQ(GetActiveWindow(), frame);
}

}  // namespace
}  // namespace wintest
