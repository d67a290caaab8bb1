#pragma once
// A table of user changes on a page: each one is played alone and must make exactly one command
// that reaches the element, and that command's undo and redo give back the exact bytes.
#include <functional>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "controls/value_popup.h"
#include "element_page_fixture.h"

namespace pagetest {

template <class Test, class E>
struct PageChange {
  const char* name;
  std::function<void(Test&)> play;
  std::function<bool(const E&)> reached;
};

template <class Test, class E>
void PlayEachChange(std::type_identity_t<Test>& t, const std::vector<PageChange<Test, E>>& changes) {
  for (const auto& change : changes) {
    g_pDataMgr->commandStack.Clear();  // the list keeps ten steps; each change starts afresh
    const std::vector<uint8_t> before = Bytes(*t.element);
    change.play(t);
    ASSERT_EQ(t.Commands(), 1u) << change.name;
    EXPECT_TRUE(change.reached(*t.element)) << change.name;
    const std::vector<uint8_t> after = Bytes(*t.element);
    EXPECT_NE(after, before) << change.name;
    t.Undo();
    EXPECT_EQ(Bytes(*t.element), before) << change.name;
    t.Redo();
    EXPECT_EQ(Bytes(*t.element), after) << change.name;
  }
}

// Whether the dialog's control is shown.
inline bool Shown(const CWnd& dialog, int id) {
  const HWND item = ::GetDlgItem(dialog.m_hWnd, id);
  return item && ::IsWindowVisible(item);
}

// Whether the edit and its slider button are both shown (shown true) or both hidden.
inline bool EditShownAs(const CFloatEdit* edit, bool shown) {
  if (!edit || !edit->PopButton()) return false;
  return (::IsWindowVisible(edit->m_hWnd) != FALSE) == shown &&
         (::IsWindowVisible(edit->PopButton()->m_hWnd) != FALSE) == shown;
}

}  // namespace pagetest
