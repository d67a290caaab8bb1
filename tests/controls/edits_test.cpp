/*
 * Tests the number edit and the text edit by typing, pasting, tabbing and moving the pointer on a
 * headless page. The fixture puts one of each on the page and turns the page's messages into two
 * lists, committed values and reported texts. Typed characters change only the held text; Enter or
 * the loss of focus turns it into a value or a report. Tests of commits therefore do one of these
 * before they read the lists, and they move the focus between the two edits to trigger it.
 */
#include "controls/float_edit.h"

#include <cmath>

#include "controls/text_edit.h"
#include "platform/win/paint.h"
#include "tests/controls/control_fixture.h"
#include "ui/message_params.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

// A pixel of the whole window, frame included (RGB only).
uint32_t FramePixel(HWND hwnd, int x, int y) {
  // Coordinates count from the window's corner, not the client area's, so the frame can be read.
  // Rows are located by the stride, which may exceed the visible width. The surface belongs to
  // this function, and the pixel is copied before the surface is destroyed. A failed composition
  // gives 0, the same as black.
  cairo_surface_t* s = win::ComposeWindow(hwnd);
  if (!s) return 0;
  const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  cairo_surface_destroy(s);
  return p & 0xFFFFFFu;
}

class EditTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    page.Record(UM_VALUE_CHANGED);
    page.Record(UM_TEXT_CHANGED);
    page.onReceive = [this](UINT m, WPARAM w, LPARAM) {
      // W(w) gives a pointer here, so the number is copied while the message is being handled and
      // the list does not depend on how long the sender keeps it.
      if (m == UM_VALUE_CHANGED) committed.push_back(*msg::ValueChanged::W(w));
      if (m == UM_TEXT_CHANGED) texts.push_back(msg::TextChanged::W(w));
    };
    edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(100, 100, 180, 122), &page, 5);
    other.Create(WS_VISIBLE | WS_TABSTOP, CRect(100, 200, 180, 222), &page, 6);
  }
  void TearDown() override {
    edit.DestroyWindow();
    other.DestroyWindow();
    ControlTest::TearDown();
  }
  void Type(const std::wstring& s) {
    for (wchar_t c : s) backend.TypeChar(c);
    Pump();
  }
  // Replaces the whole text by typing.
  void Retype(const std::wstring& s) {
    // Typed characters go to the focused window, and the tests often leave the focus on the other
    // edit. With an empty s the edit simply ends up empty, which the commit test uses as a case.
    edit.SetFocus();
    edit.SetSel(0, -1);
    backend.TypeChar(wchar_t(8));  // clears the selection
    Type(s);
  }
  std::pair<int, int> Selection() {
    int a = 0, b = 0;
    edit.GetSel(a, b);
    return {a, b};
  }

  CFloatEdit edit;
  CTextEdit other;
  std::vector<double> committed;
  std::vector<std::wstring> texts;
};

TEST_F(EditTest, TypedCharactersAreFiltered) {
  EXPECT_EQ(edit.GetWindowText(), L"0.0") << "a new edit shows 0 with one decimal";
  // The filter works on single characters: digits, '-' and '.' stay and the rest are dropped, so
  // 1e5 becomes 15. It does not look at the order, which is why 1-2 and -.5. are held; making a
  // number of them is left to the commit.
  struct Case {
    const wchar_t* typed;
    const wchar_t* held;
  } cases[] = {{L"1-2", L"1-2"}, {L"1a2", L"12"}, {L"1e5", L"15"}, {L"+3", L"3"}, {L"1,5", L"15"},
               {L"-.5.", L"-.5."}, {L" 7", L"7"}, {L"\x00E9" L"8", L"8"}};
  for (const Case& c : cases) {
    Retype(c.typed);
    EXPECT_EQ(edit.GetWindowText(), c.held) << c.typed;
  }
}

TEST_F(EditTest, CommitFormatsClampsAndReportsEachChangeOnce) {
  // Parsing stops where the number ends, so 1-2 gives 1, and text without a number gives 0. A
  // rangeFlag of 1 limits the value to 0 to 100. The decimals affect only the display, which is
  // cut and not rounded: 2.7 shows as 2 while the value stays 2.7. Since each case starts from 7,
  // typing 7 or 7.00 is no change and is not reported.
  struct Case {
    int decimals;
    int rangeFlag;
    const wchar_t* typed;
    const wchar_t* shown;
    double value;
    bool reported;
  } cases[] = {
      {1, 0, L"1-2", L"1.0", 1.0, true},
      {0, 0, L"2.7", L"2", 2.7, true},
      {0, 0, L"-2.7", L"-2", -2.7, true},
      {1, 1, L"150", L"100.0", 100.0, true},
      {1, 1, L"-5", L"0.0", 0.0, true},
      {1, 0, L"", L"0.0", 0.0, true},
      {1, 0, L"-", L"0.0", 0.0, true},
      {1, 0, L"..", L"0.0", 0.0, true},
      {1, 0, L"7", L"7.0", 7.0, false},
      {1, 1, L"7.00", L"7.0", 7.0, false},
      {2, 0, L"3.14159", L"3.14", 3.14159, true},
      {0, 0, L"99999999999", L"99999999999", 99999999999.0, true},
  };
  for (const Case& c : cases) {
    edit.decimals = c.decimals;
    edit.rangeFlag = c.rangeFlag;
    edit.SetValue(7);  // the value before the change
    // Drops whatever the previous case or SetValue put in the list, so the counts below cover this
    // case alone.
    committed.clear();
    Retype(c.typed);
    backend.TypeChar(L'\r');
    Pump();
    EXPECT_EQ(edit.GetWindowText(), c.shown) << c.typed;
    EXPECT_DOUBLE_EQ(edit.value, c.value) << c.typed;
    // Must be an ASSERT, because committed[0] is read next.
    ASSERT_EQ(committed.size(), c.reported ? 1u : 0u) << c.typed;
    if (c.reported) {
      EXPECT_DOUBLE_EQ(committed[0], c.value);
    }
    EXPECT_EQ(Selection(), std::make_pair(0, int(edit.GetWindowText().size()))) << "all selected";
    // Enter again, then the focus leaving: the same change is not reported twice.
    backend.TypeChar(L'\r');
    Pump();
    other.SetFocus();
    Pump();
    EXPECT_EQ(committed.size(), c.reported ? 1u : 0u) << c.typed;
    EXPECT_DOUBLE_EQ(edit.value, c.value) << c.typed;
  }
}

TEST_F(EditTest, FocusLossCommits) {
  Retype(L"42");
  other.SetFocus();
  Pump();
  ASSERT_EQ(committed.size(), 1u);
  EXPECT_DOUBLE_EQ(committed[0], 42);
  EXPECT_EQ(edit.GetWindowText(), L"42.0");
}

TEST_F(EditTest, PastesAreFilteredLikeTyping) {
  // Unlike typing, a paste is taken or refused as a whole: a1 and a trailing line break leave 435
  // untouched instead of losing only the bad characters. An accepted paste replaces the selection,
  // so 12 over the 3 gives 4125.
  struct Case {
    const wchar_t* text;
    int selStart, selEnd;
    const wchar_t* clipboard;
    const wchar_t* held;
  } cases[] = {
      {L"435", 1, 2, L"12", L"4125"},
      {L"435", 0, 0, L"a1", L"435"},
      {L"435", 0, 3, L"1\r\n", L"435"},
      {L"435", 3, 3, L"-.5", L"435-.5"},
  };
  for (const Case& c : cases) {
    edit.SetFocus();
    edit.SetWindowText(c.text);
    edit.SetSel(c.selStart, c.selEnd);
    backend.SetClipboardText(c.clipboard);
    backend.TypeChar(wchar_t(22));  // Ctrl+V
    Pump();
    EXPECT_EQ(edit.GetWindowText(), c.held) << c.clipboard;
    // Equal texts mark the refused cases, in which the caret also jumps to the start.
    if (std::wstring(c.held) == c.text) {
      EXPECT_EQ(Selection(), std::make_pair(0, 0)) << "caret to the start";
    }
  }
  // Over the limit: judged on the first limit characters, and cut there.
  edit.SetLimitText(6);
  edit.SetWindowText(L"");
  // The x is the eighth character, beyond the limit of 6, so it is cut off before it could cause a
  // refusal.
  backend.SetClipboardText(L"1234567x");
  backend.TypeChar(wchar_t(22));
  Pump();
  EXPECT_EQ(edit.GetWindowText(), L"123456");
  // A paste that does not come from the keyboard follows the same rule.
  edit.SetLimitText(100);
  edit.SetWindowText(L"5");
  edit.SetSel(1, 1);
  backend.SetClipboardText(L"nan");
  edit.Paste();
  EXPECT_EQ(edit.GetWindowText(), L"5");
  // Cut to 100 nines, which is about 1e100 and well within the range of a double.
  backend.SetClipboardText(std::wstring(100000, L'9'));
  edit.SetSel(0, -1);
  edit.Paste();
  EXPECT_EQ(edit.GetWindowText().size(), 100u);
  backend.TypeChar(L'\r');
  Pump();
  EXPECT_TRUE(std::isfinite(edit.value));
  EXPECT_GT(edit.value, 1e99) << "a huge number stays a number";
}

TEST_F(EditTest, TabMovesAlongTheTabStops) {
  // Three tab stops are needed to tell the directions apart: with two, forwards and backwards from
  // edit would both reach other.
  CFloatEdit third;
  third.Create(WS_VISIBLE | WS_TABSTOP, CRect(100, 300, 180, 322), &page, 7);
  edit.SetFocus();
  backend.KeyDown(VK_RSHIFT);
  backend.TypeChar(L'\t');
  Pump();
  EXPECT_EQ(GetFocus(), other.m_hWnd) << "the right Shift key does not reverse";
  backend.KeyUp(VK_RSHIFT);
  edit.SetFocus();
  backend.KeyDown(VK_LSHIFT);
  backend.TypeChar(L'\t');
  Pump();
  EXPECT_EQ(GetFocus(), third.m_hWnd) << "left Shift: backwards, round the end";
  backend.KeyUp(VK_LSHIFT);
  Pump();
  third.DestroyWindow();
}

TEST_F(EditTest, FocusFromTheKeyboardOrAFirstClickSelectsAll) {
  edit.SetValue(12.5);
  edit.SetFocus();
  Pump();
  EXPECT_EQ(Selection(), std::make_pair(0, 4));
  other.SetFocus();
  Pump();
  backend.Click(160, 110);  // into the unfocused edit
  Pump();
  EXPECT_EQ(Selection(), std::make_pair(0, 4));
  // Longer than the default double-click time of 500 ms, so the next click counts as a single one.
  Run(1000);
  // Only 3 pixels inside the left edge, so the caret lands before the first character.
  backend.Click(103, 110);  // into the focused edit: the caret goes where clicked
  Pump();
  EXPECT_EQ(Selection(), std::make_pair(0, 0));
}

TEST_F(EditTest, FrameColoursFollowHoverAndEnabling) {
  Pump();
  EXPECT_EQ(FramePixel(edit, 0, 0), 0x3C3C3Cu) << "corners in the page colour";
  EXPECT_EQ(FramePixel(edit, 10, 0), 0x999999u);
  EXPECT_EQ(FramePixel(edit, 10, 1), 0x505050u);
  backend.MoveMouse(140, 110);
  Pump();
  EXPECT_EQ(FramePixel(edit, 10, 0), 0x5187C5u) << "hover";
  EXPECT_EQ(FramePixel(edit, 10, 1), 0x646464u);
  backend.MoveMouse(400, 390);
  Pump();
  EXPECT_EQ(FramePixel(edit, 10, 0), 0x999999u) << "the pointer left";
  page.EnableWindow(FALSE);
  // The page is disabled, not the edit itself. Calling the paint function directly redraws the
  // frame at once instead of depending on a paint message.
  PaintEditFrame(&edit);
  EXPECT_EQ(FramePixel(edit, 10, 0), 0x505050u) << "disabled";
  EXPECT_EQ(FramePixel(edit, 10, 1), 0x585858u);
  page.EnableWindow(TRUE);
  // The text edit keeps its colours when disabled.
  other.EnableWindow(FALSE);
  PaintTextEditFrame(&other);
  EXPECT_EQ(FramePixel(other, 10, 0), 0x999999u);
  other.EnableWindow(TRUE);
}

TEST_F(EditTest, TextEditReportsAChangedTextOnEnterOrFocusLoss) {
  other.SetFocus();
  for (wchar_t c : std::wstring(L"Arial")) backend.TypeChar(c);
  backend.TypeChar(L'\r');
  Pump();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], L"Arial");
  edit.SetFocus();
  Pump();
  EXPECT_EQ(texts.size(), 1u) << "unchanged";
  other.SetFocus();
  backend.TypeChar(L'X');
  Pump();
  edit.SetFocus();
  Pump();
  ASSERT_EQ(texts.size(), 2u);
  // Compared with storedText and not a literal, because whether X replaces Arial or joins it
  // depends on the selection made when the edit got the focus.
  EXPECT_EQ(texts[1], other.storedText);
}

}  // namespace
}  // namespace ctltest
