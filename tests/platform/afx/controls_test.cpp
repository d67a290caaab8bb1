/*
 * Checks on the headless backend that owner-draw and colour requests go first to the control they
 * concern, and to the parent only if the control has no answer. Parent counts the requests it
 * gets, while pixels show whose answer was painted. A second test drives CEdit through selection,
 * replacement and undo.
 */
#include <gtest/gtest.h>

#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"

namespace {

class Parent : public CWnd {
 public:
  int parentColorCalls = 0;
  int parentDrawCalls = 0;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override {
    ++parentColorCalls;
    return CWnd::OnCtlColor(dc, wnd, ctlColor);
  }
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override {
    ++parentDrawCalls;
    CWnd::OnDrawItem(id, dis);
  }
};

// A re-skinned check box: owner drawn, painting itself in the reflected WM_DRAWITEM.
class SkinnedCheck : public CButton {
 public:
  int draws = 0;
  // Runs while the window is being subclassed, so the check box type is already replaced when
  // SubclassDlgItem returns.
  void PreSubclassWindow() override { ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW); }
  void DrawItem(LPDRAWITEMSTRUCT dis) override {
    ++draws;
    CDC dc;
    dc.Attach(dis->hDC);
    dc.FillSolidRect(&dis->rcItem, RGB(255, 0, 0));
    // The device context came with the message and is only borrowed, so it is released before dc's
    // destructor runs.
    dc.Detach();
  }
};

class Label : public CStatic {
 public:
  CBrush brush{RGB(60, 60, 60)};
  HBRUSH CtlColor(CDC* dc, UINT) override {
    dc->SetTextColor(RGB(255, 255, 255));
    return brush;
  }
};

class AfxControls : public ::testing::Test {
 protected:
  win::HeadlessBackend backend;
};

TEST_F(AfxControls, ReflectedRequestsReachTheControlBeforeTheParent) {
  Parent parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  HWND check = CreateWindowExW(0, WC_BUTTON, L"", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, 10, 10, 16, 16, parent,
                               reinterpret_cast<HMENU>(1004), nullptr, nullptr);
  SkinnedCheck skinned;
  ASSERT_TRUE(skinned.SubclassDlgItem(1004, &parent));
  EXPECT_EQ(skinned.GetButtonStyle() & BS_TYPEMASK, BS_OWNERDRAW);
  skinned.Invalidate();
  skinned.UpdateWindow();
  EXPECT_EQ(skinned.draws, 1);
  EXPECT_EQ(parent.parentDrawCalls, 0);
  EXPECT_EQ(backend.PixelAt(check, 8, 8), 0xFFFF0000u);

  Label label;
  ASSERT_TRUE(label.Create(L"Text", WS_VISIBLE | SS_LEFT, CRect(10, 40, 110, 60), &parent, 222));
  label.UpdateWindow();
  EXPECT_EQ(parent.parentColorCalls, 0);
  // The point lies near the right edge, away from the text, so it shows the background. 0x3C is
  // 60, the label's brush.
  EXPECT_EQ(backend.PixelAt(label, 95, 10), 0xFF3C3C3Cu);

  CStatic plain;  // no answer of its own: the parent's handler decides
  ASSERT_TRUE(plain.Create(L"Text", WS_VISIBLE | SS_LEFT, CRect(10, 70, 110, 90), &parent, 223));
  plain.UpdateWindow();
  EXPECT_EQ(parent.parentColorCalls, 1);
  EXPECT_EQ(backend.PixelAt(plain, 95, 10), 0xFFF0F0F0u);
}

TEST_F(AfxControls, EditWrapperDrivesTheEdit) {
  Parent parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 30), &parent, 261));
  edit.SetWindowText(L"12.5");
  edit.SetSel(0, -1);
  int s = -1, e = -1;
  edit.GetSel(s, e);
  EXPECT_EQ(s, 0);
  // The range 0 to -1 selects everything, which for "12.5" is 0 to 4.
  EXPECT_EQ(e, 4);
  edit.ReplaceSel(L"7", TRUE);
  EXPECT_EQ(edit.GetWindowText(), L"7");
  EXPECT_TRUE(edit.CanUndo());
  edit.Undo();
  EXPECT_EQ(edit.GetWindowText(), L"12.5");
}

}  // namespace
