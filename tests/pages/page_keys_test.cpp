// Keys typed into the pages' edits as the designer's message loop delivers them: every message is
// offered to the windows' PreTranslateMessage first, so a page's dialog manager sees Enter before
// the edit does.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/float_edit.h"
#include "controls/text_edit.h"
#include "element_page_fixture.h"
#include "model/label_element.h"
#include "model/plot_parts.h"
#include "model/tick_labels.h"
#include "pages/setting_base.h"
#include "platform/afx/app.h"

namespace pagetest {
namespace {

using GGauge::GDataSystem;

// Every skinned edit of the page and its sub-pages that a user can reach.
std::vector<CSkinnedEdit*> ReachableEdits(HWND page) {
  std::vector<CSkinnedEdit*> edits;
  std::vector<HWND> pending{::GetWindow(page, GW_CHILD)};
  while (!pending.empty()) {
    const HWND w = pending.back();
    pending.pop_back();
    if (!w) continue;
    pending.push_back(::GetWindow(w, GW_HWNDNEXT));
    pending.push_back(::GetWindow(w, GW_CHILD));
    auto* edit = dynamic_cast<CSkinnedEdit*>(CWnd::FromHandlePermanent(w));
    if (edit && ::IsWindowVisible(w) && ::IsWindowEnabled(w) && ::IsWindowEnabled(::GetParent(w))) edits.push_back(edit);
  }
  return edits;
}

class PageKeys : public RegisteredPagesTest {
 protected:
  // The designer's loop until nothing is left: PreTranslateMessage, then translate and dispatch.
  static void RunLoop() {
    MSG m;
    while (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (AfxPreTranslateMessage(&m)) continue;
      ::TranslateMessage(&m);
      ::DispatchMessageW(&m);
    }
  }
  // Selects the edit's text and types over it, one character at a time, as the keyboard would.
  static void TypeOver(HWND edit, const std::wstring& text) {
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    for (wchar_t ch : text) ::PostMessageW(edit, WM_CHAR, ch, 1);
    RunLoop();
  }
  // Enter on the main keyboard or the keypad (the extended key), down and up.
  static void PressEnter(HWND edit, bool keypad) {
    const LPARAM flags = 0x001C0001 | (keypad ? 0x01000000 : 0);
    ::PostMessageW(edit, WM_KEYDOWN, VK_RETURN, flags);
    ::PostMessageW(edit, WM_KEYUP, VK_RETURN, flags | LPARAM(0xC0000000));
    RunLoop();
  }
};

// A number the edit takes that differs from its value (after the clamp).
std::wstring OtherNumber(const CFloatEdit& edit) {
  for (double candidate : {3.0, 1.0, 2.0, 0.0, 5.0, -1.0}) {
    double v = candidate;
    if (edit.rangeFlag) v = std::fmax(edit.min, std::fmin(edit.max, v));
    if (v != edit.value) return std::to_wstring(int(candidate));
  }
  return L"7";
}

TEST_F(PageKeys, EnterInEveryEditOfEveryPageCommitsOneCommandWithoutTheFocusMoving) {
  int edits = 0;
  for (const SettingPageRow& row : SettingPageRows()) {
    if (row.typeId == 0) continue;
    CDlgSettingBase* page = registry->registry.at(row.typeId);
    bool keypad = false;
    // Each edit on an element of its own, so that no earlier value decides whether it is taken.
    for (std::size_t i = 0;; ++i) {
      GDataSystem* element = Add(row.typeId);
      ASSERT_NE(element, nullptr) << row.pageClass;
      Show(element);
      ASSERT_TRUE(page->IsWindowVisible()) << row.pageClass;
      const std::vector<CSkinnedEdit*> reachable = ReachableEdits(page->m_hWnd);
      if (i >= reachable.size()) break;
      CSkinnedEdit* edit = reachable[i];
      SCOPED_TRACE(std::string(row.pageClass) + " " + std::to_string(row.typeId) + ", edit " +
                   std::to_string(::GetDlgCtrlID(edit->m_hWnd)));
      ::SetFocus(edit->m_hWnd);
      RunLoop();
      g_pDataMgr->commandStack.Clear();  // the undo list keeps only the last few
      const std::size_t before = Commands();
      const std::vector<uint8_t> bytes = Bytes(*element);
      auto* number = dynamic_cast<CFloatEdit*>(edit);
      const std::wstring typed = number ? OtherNumber(*number) : L"Typed " + std::to_wstring(edits);
      TypeOver(edit->m_hWnd, typed);
      EXPECT_EQ(Commands(), before) << "typing alone commits nothing";
      PressEnter(edit->m_hWnd, keypad = !keypad);
      EXPECT_EQ(::GetFocus(), edit->m_hWnd);
      EXPECT_EQ(Commands(), before + 1);
      EXPECT_NE(Bytes(*element), bytes) << "the element took the value";
      if (auto* text = dynamic_cast<CTextEdit*>(edit)) {
        EXPECT_EQ(text->storedText, typed);
      }
      // Enter again with nothing changed is no command.
      PressEnter(edit->m_hWnd, keypad);
      EXPECT_EQ(Commands(), before + 1);
      ++edits;
      // The focus leaves before the next selection, so that no commit is left to a focus change.
      ::SetFocus(frame.m_hWnd);
      RunLoop();
    }
  }
  EXPECT_GT(edits, 0);
}

// The text edits, each with what its element holds after Enter.
TEST_F(PageKeys, EnterCommitsTheTypedTextIntoTheElement) {
  using namespace GGauge;
  const struct {
    int32_t typeId;
    int id;
    std::function<std::wstring(GDataSystem&)> held;
  } cases[] = {
      {kTypeGMemberLabel, 259, [](GDataSystem& e) { return static_cast<GMemberLabel&>(e).text; }},
      {kTypeGMbAdvTickLabels, 246, [](GDataSystem& e) { return static_cast<GMbAdvTickLabels&>(e).labels; }},
      {kTypeDMMbPlotChannel, 260, [](GDataSystem& e) { return static_cast<DMMbPlotChannel&>(e).settings.name; }},
      {kTypeDMMbPlotAxesX, 267, [](GDataSystem& e) { return static_cast<DMMbPlotAxesX&>(e).settings.suffix; }},
  };
  for (const auto& c : cases) {
    for (bool keypad : {false, true}) {
      GDataSystem* element = Add(c.typeId);
      Show(element);
      CDlgSettingBase* page = registry->FindSettingDlg(element);
      CTextEdit* edit = nullptr;
      for (CSkinnedEdit* e : ReachableEdits(page->m_hWnd))
        if (auto* t = dynamic_cast<CTextEdit*>(e); t && ::GetDlgCtrlID(t->m_hWnd) == c.id) edit = t;
      ASSERT_NE(edit, nullptr) << c.typeId;
      ::SetFocus(edit->m_hWnd);
      RunLoop();
      const std::size_t before = Commands();
      const std::wstring typed = keypad ? L"Keypad, 12" : L"Main 7";
      TypeOver(edit->m_hWnd, typed);
      PressEnter(edit->m_hWnd, keypad);
      EXPECT_EQ(Commands(), before + 1) << c.typeId;
      EXPECT_EQ(c.held(*element), typed) << c.typeId;
    }
  }
}

}  // namespace
}  // namespace pagetest
