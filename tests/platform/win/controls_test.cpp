/*
 * Drives edit, button and static controls with input from a test backend, then checks their state,
 * their notifications and the pixels they draw. The fixture's frame window is the parent that
 * records what the controls send, so tests clear the record before a step whose codes they
 * compare. Backend input is followed by Pump before its results are read, whereas SendMessageW and
 * SetFocus act directly.
 */
#include <string>
#include <vector>

#include "tests/platform/win/test_window.h"

namespace wintest {
namespace {

// A parent that records the notifications (id, code) its controls send.
class Controls : public WinTest {
 protected:
  void SetUp() override {
    frame = Make(nullptr, {100, 100, 500, 400}, kPopup, [this](HWND, UINT m, WPARAM w, LPARAM, bool& handled) {
      // Left false so that recording a message doesn't claim it; the page in the colour test sets
      // it true to answer with its brush.
      handled = false;
      // In a control's WM_COMMAND the low word of wParam is the control's id and the high word the
      // notification code.
      if (m == WM_COMMAND) notes.emplace_back(LOWORD(w), HIWORD(w));
      if (m == WM_DRAWITEM) ++drawItems;
      return LRESULT{0};
    });
  }
  HWND Control(LPCWSTR cls, LPCWSTR text, DWORD style, RECT r, int id) {
    // For a child window the menu argument carries the control id that WM_COMMAND later reports.
    // The rectangle's edges become a size here: {10, 10, 210, 32} gives 200 by 22.
    return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, frame, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr,
                           nullptr);
  }
  std::vector<UINT> Codes(int id) const {
    std::vector<UINT> out;
    for (auto& [i, c] : notes)
      if (int(i) == id) out.push_back(c);
    return out;
  }
  // Control codes go the same way as letters: \b is Backspace, and \x03 is the character Ctrl+C
  // produces.
  void Type(const std::wstring& s) {
    for (wchar_t c : s) backend.TypeChar(c);
    backend.Pump();
  }
  void Key(UINT vk, bool shift = false, bool ctrl = false) {
    // Modifiers go down before the key and come up after it, so none stays held for the next step.
    if (shift) backend.KeyDown(VK_SHIFT);
    if (ctrl) backend.KeyDown(VK_CONTROL);
    backend.PressKey(vk);
    if (ctrl) backend.KeyUp(VK_CONTROL);
    if (shift) backend.KeyUp(VK_SHIFT);
    backend.Pump();
  }
  // The end is one past the last selected character, so equal numbers mean a bare caret with
  // nothing selected.
  static std::pair<int, int> Sel(HWND edit) {
    DWORD s = 0, e = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    return {int(s), int(e)};
  }

  HWND frame = nullptr;
  std::vector<std::pair<UINT, UINT>> notes;
  int drawItems = 0;
};

TEST_F(Controls, EditTypesSelectsAndEditsByKeys) {
  HWND edit = Control(WC_EDIT, L"", WS_BORDER | ES_AUTOHSCROLL, {10, 10, 210, 32}, 261);
  SetFocus(edit);
  EXPECT_EQ(Codes(261), std::vector<UINT>{EN_SETFOCUS});
  notes.clear();
  Type(L"hello world");
  EXPECT_EQ(GetWindowTextString(edit), L"hello world");
  EXPECT_EQ(Codes(261).size(), 22u);  // EN_UPDATE and EN_CHANGE per character
  EXPECT_EQ(Sel(edit), std::make_pair(11, 11));

  struct Step {
    const char* name;
    UINT vk;
    bool shift, ctrl;
    std::pair<int, int> sel;
  } steps[] = {
      {"home", VK_HOME, false, false, {0, 0}},
      {"right", VK_RIGHT, false, false, {1, 1}},
      {"shift+end", VK_END, true, false, {1, 11}},
      {"left collapses to the start", VK_LEFT, false, false, {1, 1}},
      {"ctrl+right to the next word", VK_RIGHT, false, true, {6, 6}},
      {"shift+ctrl+left back over the word", VK_LEFT, true, true, {0, 6}},
  };
  // Each step starts from the selection the one before left, so their order matters. Shift+End
  // stretches 1 to 11, Left then collapses to 1 instead of moving on to 0, and Ctrl+Right stops at
  // 6, after the space.
  for (const Step& s : steps) {
    Key(s.vk, s.shift, s.ctrl);
    EXPECT_EQ(Sel(edit), s.sel) << s.name;
  }
  Type(L"J");  // replaces "hello "
  EXPECT_EQ(GetWindowTextString(edit), L"Jworld");
  // The caret stands after the J, so Delete takes the w and the Backspace below takes the J.
  Key(VK_DELETE);
  EXPECT_EQ(GetWindowTextString(edit), L"Jorld");
  Type(L"\b");
  EXPECT_EQ(GetWindowTextString(edit), L"orld");
  EXPECT_EQ(SendMessageW(edit, EM_GETMODIFY, 0, 0), TRUE);

  // Setting the text resets caret, undo and the modified flag, and still notifies.
  notes.clear();
  SetWindowTextW(edit, L"abc");
  EXPECT_EQ(Sel(edit), std::make_pair(0, 0));
  EXPECT_EQ(SendMessageW(edit, EM_CANUNDO, 0, 0), FALSE);
  EXPECT_EQ(SendMessageW(edit, EM_GETMODIFY, 0, 0), FALSE);
  EXPECT_EQ(Codes(261), (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));

  // A start of 0 with an end of -1 selects the whole text, here 0 to 3.
  SendMessageW(edit, EM_SETSEL, 0, -1);
  EXPECT_EQ(Sel(edit), std::make_pair(0, 3));
  SetFocus(frame);
  EXPECT_EQ(Codes(261).back(), EN_KILLFOCUS);
}

TEST_F(Controls, EditClipboardUndoLimitAndReadOnly) {
  HWND edit = Control(WC_EDIT, L"", WS_BORDER, {10, 10, 210, 32}, 7);
  SetFocus(edit);
  Type(L"12345");
  // Selects "23"; copying leaves the selection in place, so the cut below removes the same two
  // characters.
  SendMessageW(edit, EM_SETSEL, 1, 3);
  Type(L"\x03");  // Ctrl+C
  EXPECT_EQ(backend.Clipboard(), std::optional<std::wstring>(L"23"));
  Type(L"\x18");  // Ctrl+X
  EXPECT_EQ(GetWindowTextString(edit), L"145");
  // The cut left the caret at 1; End moves it to 3 so that the paste appends.
  Key(VK_END);
  Type(L"\x16");  // Ctrl+V
  EXPECT_EQ(GetWindowTextString(edit), L"14523");
  Type(L"\x1A");  // Ctrl+Z undoes the paste
  EXPECT_EQ(GetWindowTextString(edit), L"145");
  Type(L"\x1A");  // and a second undo redoes it
  EXPECT_EQ(GetWindowTextString(edit), L"14523");

  // Only the clipboard's first line is pasted, cut at the limit, which is reported.
  backend.SetClipboardText(L"abcdef\r\nsecond line");
  // Five characters are present, so a limit of 8 leaves room for three of the six in the first
  // line.
  SendMessageW(edit, EM_LIMITTEXT, 8, 0);
  EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 8);
  SendMessageW(edit, EM_SETSEL, 5, 5);
  notes.clear();
  SendMessageW(edit, WM_PASTE, 0, 0);
  EXPECT_EQ(GetWindowTextString(edit), L"14523abc");
  EXPECT_EQ(Codes(7).front(), EN_MAXTEXT);
  notes.clear();
  Type(L"z");
  EXPECT_EQ(GetWindowTextString(edit), L"14523abc");
  EXPECT_EQ(Codes(7), std::vector<UINT>{EN_MAXTEXT});

  // Read-only: no typing, cutting, pasting or undo; copying and selecting still work.
  SendMessageW(edit, EM_SETREADONLY, TRUE, 0);
  // With two characters selected, a typed letter, Backspace, cut or paste that got through would
  // visibly change the text.
  SendMessageW(edit, EM_SETSEL, 0, 2);
  Type(L"x\b\x18\x16\x1A");
  Key(VK_DELETE);
  EXPECT_EQ(GetWindowTextString(edit), L"14523abc");
  Type(L"\x03");
  EXPECT_EQ(backend.Clipboard(), std::optional<std::wstring>(L"14"));
}

TEST_F(Controls, EditSelectsByMouse) {
  HWND edit = Control(WC_EDIT, L"", WS_BORDER, {10, 10, 310, 32}, 7);
  SetWindowTextW(edit, L"one two three");
  RECT r{};
  GetWindowRect(edit, &r);
  POINT c{0, 0};
  ClientToScreen(edit, &c);
  // EM_POSFROMCHAR gives client coordinates with x in the low word; the client origin is added
  // because the backend takes screen positions.
  auto xOf = [&](int i) { return c.x + LOWORD(SendMessageW(edit, EM_POSFROMCHAR, i, 0)); };
  const int y = c.y + 6;
  backend.Click(xOf(4), y);
  backend.Pump();
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(Sel(edit), std::make_pair(4, 4));
  backend.MouseDown(xOf(4), y);
  backend.MoveMouse(xOf(7), y);
  backend.MouseUp(xOf(7), y);
  backend.Pump();
  EXPECT_EQ(Sel(edit), std::make_pair(4, 7));
  EXPECT_EQ(GetCapture(), nullptr);
  // Moves time on so that the next press can't pair with the drag's; the two clicks after it have
  // no time between them and form a double click. Character 9 lies in "three", which spans 8 to
  // 13.
  backend.AdvanceClock(1000);
  backend.Click(xOf(9), y);
  backend.Click(xOf(9), y);  // a double click selects the word
  backend.Pump();
  EXPECT_EQ(Sel(edit), std::make_pair(8, 13));
}

TEST_F(Controls, CheckBoxesAndRadiosChangeAndNotifyAsTheirKindSays) {
  HWND autoCheck = Control(WC_BUTTON, L"Auto", BS_AUTOCHECKBOX | WS_TABSTOP, {10, 10, 110, 30}, 1);
  HWND plainCheck = Control(WC_BUTTON, L"Plain", BS_CHECKBOX, {10, 40, 110, 60}, 2);
  // WS_GROUP starts a group that runs in creation order up to the next control with that style, so
  // A, B and C exclude one another and the last radio stands apart.
  HWND r1 = Control(WC_BUTTON, L"A", BS_AUTORADIOBUTTON | WS_GROUP, {10, 70, 110, 90}, 3);
  HWND r2 = Control(WC_BUTTON, L"B", BS_AUTORADIOBUTTON, {10, 100, 110, 120}, 4);
  HWND r3 = Control(WC_BUTTON, L"C", BS_AUTORADIOBUTTON, {10, 130, 110, 150}, 5);
  HWND other = Control(WC_BUTTON, L"Other group", BS_AUTORADIOBUTTON | WS_GROUP, {10, 160, 110, 180}, 6);
  SendMessageW(other, BM_SETCHECK, BST_CHECKED, 0);
  auto click = [&](HWND h) {
    POINT p{5, 5};
    ClientToScreen(h, &p);
    backend.Click(p.x, p.y);
    backend.AdvanceClock(1000);  // never a double click
    backend.Pump();
  };
  auto check = [](HWND h) { return SendMessageW(h, BM_GETCHECK, 0, 0); };

  click(autoCheck);
  EXPECT_EQ(check(autoCheck), BST_CHECKED);
  EXPECT_EQ(GetFocus(), autoCheck);
  click(autoCheck);
  EXPECT_EQ(check(autoCheck), BST_UNCHECKED);
  click(plainCheck);  // the parent decides: nothing flips by itself
  EXPECT_EQ(check(plainCheck), BST_UNCHECKED);
  EXPECT_EQ(Codes(1), (std::vector<UINT>{BN_CLICKED, BN_CLICKED}));
  EXPECT_EQ(Codes(2), std::vector<UINT>{BN_CLICKED});

  click(r2);
  click(r3);
  EXPECT_EQ(check(r1), BST_UNCHECKED);
  EXPECT_EQ(check(r2), BST_UNCHECKED);
  EXPECT_EQ(check(r3), BST_CHECKED);
  EXPECT_EQ(check(other), BST_CHECKED);  // another group is left alone
  // Only its own click is reported: losing the check to C sends B's parent nothing.
  EXPECT_EQ(Codes(4), std::vector<UINT>{BN_CLICKED});

  // A press released outside is no click; Space clicks the focused button.
  notes.clear();
  POINT in{5, 5}, out{300, 300};
  ClientToScreen(autoCheck, &in);
  ClientToScreen(autoCheck, &out);
  backend.MouseDown(in.x, in.y);
  backend.MoveMouse(out.x, out.y);
  backend.MouseUp(out.x, out.y);
  backend.Pump();
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(check(autoCheck), BST_UNCHECKED);
  SetFocus(autoCheck);
  Key(VK_SPACE);
  EXPECT_EQ(check(autoCheck), BST_CHECKED);
  EXPECT_EQ(Codes(1), std::vector<UINT>{BN_CLICKED});
  // A disabled button takes no click.
  EnableWindow(autoCheck, FALSE);
  click(autoCheck);
  // Still checked from the Space press; a click that got through would have cleared it.
  EXPECT_EQ(check(autoCheck), BST_CHECKED);
}

TEST_F(Controls, OwnerDrawnButtonsAskTheParentAndReportDoubleClicksOnly) {
  HWND owner = Control(WC_BUTTON, L"", BS_OWNERDRAW, {10, 10, 40, 40}, 9);
  // Forces the paint now, so that WM_DRAWITEM has reached the parent before the count is read.
  UpdateWindow(owner);
  EXPECT_GE(drawItems, 1);
  POINT p{5, 5};
  ClientToScreen(owner, &p);
  // The clock isn't advanced between the clicks, so the second is a double click and reports
  // BN_DOUBLECLICKED in place of another BN_CLICKED.
  backend.Click(p.x, p.y);
  backend.Click(p.x, p.y);
  backend.Pump();
  EXPECT_EQ(Codes(9), (std::vector<UINT>{BN_CLICKED, BN_DOUBLECLICKED}));
}

TEST_F(Controls, StaticsLetClicksThroughUnlessTheyNotify) {
  HWND plain = Control(WC_STATIC, L"Label", SS_LEFT, {10, 10, 110, 30}, 20);
  HWND notify = Control(WC_STATIC, L"Link", SS_LEFT | SS_NOTIFY, {10, 40, 110, 60}, 21);
  POINT a{5, 5}, b{5, 5};
  ClientToScreen(plain, &a);
  ClientToScreen(notify, &b);
  // Without SS_NOTIFY the label is transparent to hit testing, so the point belongs to the frame
  // beneath it.
  EXPECT_EQ(WindowFromPoint(a), frame);
  EXPECT_EQ(WindowFromPoint(b), notify);
  backend.Click(b.x, b.y);
  backend.Pump();
  EXPECT_EQ(Codes(21), std::vector<UINT>{STN_CLICKED});
  EXPECT_EQ(SendMessageW(plain, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST_F(Controls, ControlsFillWithTheParentsColourBrushAndDrawTextInk) {
  HBRUSH brush = CreateSolidBrush(RGB(60, 60, 60));
  // The label asks its direct parent for colours, so this page answers, not the frame. It sets the
  // text colour on the device context passed in wParam and returns the brush for the background.
  HWND page = Make(frame, {0, 0, 300, 200}, kChild, [&](HWND, UINT m, WPARAM w, LPARAM, bool& handled) {
    handled = m == WM_CTLCOLORSTATIC;
    if (handled) SetTextColor(reinterpret_cast<HDC>(w), RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(brush);
  });
  HWND label = CreateWindowExW(0, WC_STATIC, L"MMMM", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, page, nullptr,
                               nullptr, nullptr);
  UpdateWindow(label);
  // Each channel of 60 is 0x3C, so an opaque brush pixel reads 0xFF3C3C3C.
  EXPECT_EQ(backend.PixelAt(label, 95, 15), 0xFF3C3C3Cu);  // the brush beyond the text
  bool ink = false;
  // Searches an area instead of fixed points, so the check doesn't depend on exact glyph shapes.
  // The background's low byte is 0x3C, well under 0xA0, so only the light text can pass.
  for (int x = 0; x < 40 && !ink; ++x)
    for (int y = 0; y < 20 && !ink; ++y) ink = (backend.PixelAt(label, x, y) & 0xFF) > 0xA0;
  EXPECT_TRUE(ink) << "white text drawn";
  // The page's handler uses the brush for painting, so it is deleted only after the last pixel is
  // read.
  DeleteObject(brush);
}

}  // namespace
}  // namespace wintest
