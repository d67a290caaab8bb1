#pragma once
// A table of user changes played into a page one by one: each must be exactly one command that
// reaches the element, and undo and redo must give back the exact bytes before and after it.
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
void PlayEachAsOneCommand(std::type_identity_t<Test>& t, std::type_identity_t<E>& element, const std::vector<PageChange<Test, E>>& changes) {
  for (const PageChange<Test, E>& change : changes) {
    g_pDataMgr->commandStack.Clear();  // the list keeps ten steps; each change starts afresh
    const std::vector<uint8_t> before = Bytes(element);
    change.play(t);
    ASSERT_EQ(t.Commands(), 1u) << change.name;
    EXPECT_TRUE(change.reached(element)) << change.name;
    const std::vector<uint8_t> after = Bytes(element);
    EXPECT_NE(after, before) << change.name;
    t.Undo();
    EXPECT_EQ(Bytes(element), before) << change.name;
    t.Redo();
    EXPECT_EQ(Bytes(element), after) << change.name;
  }
}

// The same for the fixture's own element.
template <class Test, class E>
void PlayEachChange(std::type_identity_t<Test>& t, const std::vector<PageChange<Test, E>>& changes) {
  PlayEachAsOneCommand<Test, E>(t, *t.element, changes);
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

// The keys a provider offers, in display order (built at a small size).
inline std::vector<int> OfferedKeys(CSelectOnePicture& provider) {
  OptionPictures pictures;
  std::vector<int> keys;
  provider.BuildPictures(pictures, keys, 24, 24, kAllOptions);
  return keys;
}

// How many pixels of the picture pass the test (ARGB).
inline int CountPixels(const ImageHolder& picture, const std::function<bool(uint32_t)>& test) {
  auto* bitmap = static_cast<Gdiplus::Bitmap*>(picture.image);
  int count = 0;
  for (UINT y = 0; y < bitmap->GetHeight(); ++y)
    for (UINT x = 0; x < bitmap->GetWidth(); ++x) count += test(bitmap->GetPixelArgb(int(x), int(y))) ? 1 : 0;
  return count;
}
// Clearly blue: a strong blue well above the red (the pointers' blues, also translucent on white).
inline bool IsBlue(uint32_t argb) {
  const int b = int(argb & 0xFF), r = int((argb >> 16) & 0xFF);
  return b > 200 && b - r > 60;
}

}  // namespace pagetest
