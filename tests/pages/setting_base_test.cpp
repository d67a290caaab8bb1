/*
 * Checks the behaviour that setting pages inherit from CDlgSettingBase, on page windows in the
 * headless backend. A private message sent to a page goes to one of its operations, and a change
 * by default ends in Apply(); RoutePage overrides the operations to watch the first step,
 * ApplyCountPage overrides Apply() to watch the last. CDlgSetting_None, whose template holds a
 * single greeting, serves for keys, layout, painting and refreshing. A page has to be created in
 * the container before it can receive messages. The last test feeds the picture chooser queued
 * file dialog answers.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/hook_manager.h"
#include "pages/setting_none.h"
#include "pages_fixture.h"
#include "platform/win/dialog.h"
#include "resources/resource_registry.h"
#include "ui/dialog_relayout.h"
#include "ui/messages.h"

namespace {

// Names the operation each private message reaches, and counts applies.
class RoutePage : public CDlgSettingBase {
 public:
  RoutePage() : CDlgSettingBase(260) {}
  // None of these overrides calls the base, so nothing is applied and UM_CHOOSE_IMAGE opens no
  // file dialog.
  void OnColorChanged(WPARAM w, LPARAM l) override { Note("color", w, l); }
  void OnPictureChanged(WPARAM w, LPARAM l) override { Note("picture", w, l); }
  void OnValueChanged(WPARAM w, LPARAM l) override { Note("value", w, l); }
  void OnFillChanged(WPARAM w, LPARAM l) override { Note("fill", w, l); }
  void OnBorderChanged(WPARAM w, LPARAM l) override { Note("border", w, l); }
  void OnShadowChanged(WPARAM w, LPARAM l) override { Note("shadow", w, l); }
  void OnMaskChanged(WPARAM w, LPARAM l) override { Note("mask", w, l); }
  void OnMaskRectChanging(WPARAM w, LPARAM l) override { Note("maskrect", w, l); }
  void OnFontChanged(WPARAM w, LPARAM l) override { Note("font", w, l); }
  void OnChooseImage(WPARAM w, LPARAM l) override { Note("image", w, l); }
  void Note(const char* op, WPARAM w, LPARAM l) {
    // Appended, not overwritten, so a message that reaches two operations leaves two names.
    calls.push_back(op);
    lastW = w;
    lastL = l;
  }
  std::vector<std::string> calls;
  WPARAM lastW = 0;
  LPARAM lastL = 0;
};

// Only counts applies: every default operation ends there or nowhere.
class ApplyCountPage : public CDlgSettingBase {
 public:
  ApplyCountPage() : CDlgSettingBase(260) {}
  void Apply() override {
    ++applies;
    // Looked at during the call, since a picture has to be pending by the time the change applies.
    // pendingImage is left where it is, so it's still set after the message returns.
    sawImage = pendingImage && pendingImage->image;
    if (sawImage) imageWidth = pendingImage->image->GetWidth();
  }
  int applies = 0;
  bool sawImage = false;
  UINT imageWidth = 0;
};

using PageBase = PagesFixture;

TEST_F(PageBase, EachPrivateMessageReachesItsOperationWithItsParameters) {
  RoutePage page;
  ASSERT_TRUE(page.Create(260, &container));
  const struct {
    UINT msg;
    const char* op;
  } routes[] = {
      {UM_COLOR_CHANGED, "color"},   {UM_PICTURE_CHANGED, "picture"}, {UM_VALUE_CHANGED, "value"},
      {UM_FILL_CHANGED, "fill"},     {UM_BORDER_CHANGED, "border"},   {UM_SHADOW_CHANGED, "shadow"},
      {UM_MASK_CHANGED, "mask"},     {UM_MASK_RECT_CHANGING, "maskrect"}, {UM_FONT_CHANGED, "font"},
      {UM_TEXT_CHANGED, "font"},     {UM_CHOOSE_IMAGE, "image"},
  };
  // Different values for each message, so stale ones can't pass, and l is twice w so that swapped
  // parameters show: the first message carries 0x1235 and 0x246A.
  WPARAM w = 0x1234;
  for (const auto& r : routes) {
    page.calls.clear();
    ++w;
    const LPARAM l = static_cast<LPARAM>(w * 2);
    EXPECT_EQ(::SendMessageW(page.m_hWnd, r.msg, w, l), 0);
    EXPECT_EQ(page.calls, std::vector<std::string>{r.op}) << r.msg;
    EXPECT_EQ(page.lastW, w);
    EXPECT_EQ(page.lastL, l);
  }
  // A posted picture change arrives the same way.
  page.calls.clear();
  ::PostMessageW(page.m_hWnd, UM_PICTURE_CHANGED, 7, 0);
  backend.Pump();
  EXPECT_EQ(page.calls, std::vector<std::string>{"picture"});
}

TEST_F(PageBase, ChangesApplyOnceEachAndALiveMaskRectangleDoesNothing) {
  ApplyCountPage page;
  ASSERT_TRUE(page.Create(260, &container));
  for (UINT msg : {UM_COLOR_CHANGED, UM_PICTURE_CHANGED, UM_VALUE_CHANGED, UM_FILL_CHANGED, UM_BORDER_CHANGED,
                   UM_SHADOW_CHANGED, UM_MASK_CHANGED, UM_FONT_CHANGED, UM_TEXT_CHANGED}) {
    const int before = page.applies;
    ::SendMessageW(page.m_hWnd, msg, 0, 0);
    EXPECT_EQ(page.applies, before + 1) << msg;
  }
  const int before = page.applies;
  ::SendMessageW(page.m_hWnd, UM_MASK_RECT_CHANGING, 0, 0);
  page.OnOtherChanged(0, 0);  // declared, and applies, though no message reaches it
  EXPECT_EQ(page.applies, before + 1);
}

// A dialog turns Enter and Escape into IDOK and IDCANCEL, and the default handling of those ends
// it; a page embedded in the container must outlive both.
TEST_F(PageBase, EnterAndEscapeNeverCloseOrHideAPage) {
  CDlgSetting_None page;
  ASSERT_TRUE(page.Create(CDlgSetting_None::IDD, &container));
  page.ShowWindow(SW_SHOW);
  // An edit takes the focus, as keys go to the focused control and the template has only a static.
  const HWND edit = ::CreateWindowExW(0, L"Edit", L"12", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 40, 80, 20,
                                      page.m_hWnd, reinterpret_cast<HMENU>(300), nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  ::SetFocus(edit);
  for (UINT key : {VK_RETURN, VK_ESCAPE}) {
    MSG m{edit, WM_KEYDOWN, key, 0, 0, {}};
    // The order of a message loop: the dialog sees the key first, and it's dispatched only if it
    // wasn't consumed there. The command is then sent directly too, so that it's tested even when
    // the key never becomes one.
    if (!AfxPreTranslateMessage(&m)) ::DispatchMessageW(&m);
    ::SendMessageW(page.m_hWnd, WM_COMMAND, key == VK_RETURN ? IDOK : IDCANCEL, 0);
    backend.Pump();
    EXPECT_TRUE(::IsWindow(page.m_hWnd)) << key;
    EXPECT_TRUE(page.IsWindowVisible()) << key;
  }
}

TEST_F(PageBase, TheTemplateIsReLaidOutAt96DpiAndItsControlsReSkinned) {
  CDlgSetting_None page;
  ASSERT_TRUE(page.Create(CDlgSetting_None::IDD, &container));
  ASSERT_NE(page.relayout.font, nullptr);
  EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(page.m_hWnd, WM_GETFONT, 0, 0)), page.relayout.font);
  const HWND greeting = ::GetWindow(page.m_hWnd, GW_CHILD);
  ASSERT_NE(greeting, nullptr);
  EXPECT_NE(CHookManager::Instance().LabelOf(greeting), nullptr) << "the hook's label took the static";
  const win::DialogTemplate* t = win::FindDialogTemplate(260);
  ASSERT_NE(t, nullptr);
  // Template sizes are in dialog units, a quarter of the base width and an eighth of the base
  // height. The base comes from the page's own font, and adding 0.5 rounds to the nearest pixel:
  // 101 units at a base width of 7 are 176.75, so 177.
  const SIZE base = win::DialogBaseUnits(page.relayout.font);
  RECT client{};
  page.GetClientRect(&client);
  EXPECT_EQ(client.right, LONG(t->cx * double(base.cx) / 4 + 0.5));
  EXPECT_EQ(client.bottom, LONG(t->cy * double(base.cy) / 8 + 0.5));
  // The greeting is the template's one control.
  ASSERT_EQ(t->items.size(), 1u);
  EXPECT_EQ(t->items[0].text, L"欢迎您使用本软件");
  EXPECT_EQ(t->items[0].className, L"Static");
}

TEST_F(PageBase, PaintsFlatInThePageColourAndAnswersTheDialogColourWithTheSharedBrush) {
  CDlgSetting_None page;
  ASSERT_TRUE(page.Create(CDlgSetting_None::IDD, &container));
  EXPECT_EQ(page.backgroundColor, g_pDataMgr->colorTable->Color(1));
  page.ShowWindow(SW_SHOW);
  page.UpdateWindow();
  RECT r{};
  page.GetClientRect(&r);
  EXPECT_EQ(backend.PixelAt(page.m_hWnd, r.right - 3, r.bottom - 3), 0xFF3C3C3Cu);
  ASSERT_NE(page.backgroundCanvas.bitmap, nullptr);
  EXPECT_EQ(int(page.backgroundCanvas.bitmap->GetWidth()), r.right);

  // The canvas keeps the size of the first paint.
  page.MoveWindow(0, 0, r.right + 50, r.bottom + 50);
  page.Invalidate(FALSE);
  page.UpdateWindow();
  // r still holds the first client size, so this passes although the window is now 50 wider.
  EXPECT_EQ(int(page.backgroundCanvas.bitmap->GetWidth()), r.right);

  CClientDC dc(&page);
  // Windows passes the device context in the first parameter and the window in the second, and
  // takes the result as the brush. The page must hand out the colour table's own brush, not a new
  // one that nobody would delete.
  const LRESULT brush = ::SendMessageW(page.m_hWnd, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc.m_hDC),
                                       reinterpret_cast<LPARAM>(page.m_hWnd));
  EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), static_cast<HBRUSH>(*g_pDataMgr->colorTable->Brush(0)));
}

TEST_F(PageBase, PagesOfOneSizeAndColourPaintOneSharedFace) {
  CDlgSetting_None first, second;
  for (CDlgSetting_None* page : {&first, &second}) {
    ASSERT_TRUE(page->Create(CDlgSetting_None::IDD, &container));
    page->ShowWindow(SW_SHOW);
    page->UpdateWindow();
    ASSERT_NE(page->backgroundCanvas.bitmap, nullptr);
  }
  // A page's first paint makes no face of its own: the pixels are those of the first page's.
  EXPECT_EQ(first.backgroundCanvas.bitmap->Surface(), second.backgroundCanvas.bitmap->Surface());
  RECT r{};
  second.GetClientRect(&r);
  EXPECT_EQ(backend.PixelAt(second.m_hWnd, r.right / 2, r.bottom - 3), 0xFF3C3C3Cu);
}

TEST_F(PageBase, RefreshRepaintsItsListAndThenEverySubPage) {
  class Page : public CDlgSetting_None {
   public:
    // Counts and then calls the base, which does the repainting and goes on to the sub-pages;
    // without that call the sub-pages' counts would stay 0.
    void Refresh() override {
      ++refreshes;
      CDlgSetting_None::Refresh();
    }
    int refreshes = 0;
  };
  Page page, sub1, sub2;
  ASSERT_TRUE(page.Create(260, &container));
  ASSERT_TRUE(sub1.Create(260, &page));
  ASSERT_TRUE(sub2.Create(260, &page));
  for (CDlgSettingBase* p : {static_cast<CDlgSettingBase*>(&page), static_cast<CDlgSettingBase*>(&sub1),
                             static_cast<CDlgSettingBase*>(&sub2)})
    p->ShowWindow(SW_SHOW);
  // One control for each outcome: a is in the page's list, b in a sub-page's list, and c is on the
  // page but in no list.
  CStatic a, b, c;
  ASSERT_TRUE(a.Create(L"a", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &page, 501));
  ASSERT_TRUE(b.Create(L"b", WS_CHILD | WS_VISIBLE, CRect(0, 30, 20, 50), &sub1, 502));
  ASSERT_TRUE(c.Create(L"c", WS_CHILD | WS_VISIBLE, CRect(0, 60, 20, 80), &page, 503));
  page.repaintList = {&a};
  sub1.repaintList = {&b};
  page.subPages = {&sub1, &sub2};
  // Painting clears what creation left to be drawn, so an update rectangle found after Refresh()
  // comes from Refresh().
  for (CWnd* w : {static_cast<CWnd*>(&a), static_cast<CWnd*>(&b), static_cast<CWnd*>(&c)}) {
    w->UpdateWindow();
    ASSERT_FALSE(::GetUpdateRect(w->m_hWnd, nullptr, FALSE));
  }

  page.Refresh();
  EXPECT_TRUE(::GetUpdateRect(a.m_hWnd, nullptr, FALSE));
  EXPECT_TRUE(::GetUpdateRect(b.m_hWnd, nullptr, FALSE)) << "a sub-page's control";
  EXPECT_FALSE(::GetUpdateRect(c.m_hWnd, nullptr, FALSE)) << "not in the list";
  EXPECT_EQ(page.refreshes, 1);
  EXPECT_EQ(sub1.refreshes, 1);
  EXPECT_EQ(sub2.refreshes, 1);
}

TEST_F(PageBase, TheCheckBoxTogglesFlipTheBoxAndApply) {
  // Installed before the buttons are created, so that the hook can wrap each new one in a
  // CCheckBox, which CheckBoxOf() then finds.
  ASSERT_TRUE(CHookManager::Instance().Install());
  ApplyCountPage page;
  ASSERT_TRUE(page.Create(260, &container));
  for (int id : {1005, 1010})
    ASSERT_NE(::CreateWindowExW(0, L"Button", L"", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, id - 990, 16, 16,
                                page.m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr),
              nullptr);
  CCheckBox* first = CHookManager::Instance().CheckBoxOf(::GetDlgItem(page.m_hWnd, 1005));
  CCheckBox* last = CHookManager::Instance().CheckBoxOf(::GetDlgItem(page.m_hWnd, 1010));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);
  page.UpdateWindow();
  first->UpdateWindow();

  page.OnToggleCheck1005();
  EXPECT_EQ(first->checked, 1);
  EXPECT_EQ(last->checked, 0);
  EXPECT_EQ(page.applies, 1);
  EXPECT_TRUE(::GetUpdateRect(first->m_hWnd, nullptr, FALSE));
  page.OnToggleCheck1010();
  page.OnToggleCheck1005();
  EXPECT_EQ(first->checked, 0);
  EXPECT_EQ(last->checked, 1);
  // Three toggles, three applies. 1005 went 0, 1, 0 and 1010 went 0, 1, so neither toggle touches
  // the other's box.
  EXPECT_EQ(page.applies, 3);
  CHookManager::Instance().Uninstall();
}

class PictureChoice : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    dir = std::filesystem::temp_directory_path() / ("dv_pages_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto png = dvres::Find(dvres::kPng, 133);  // 32 x 32
    ASSERT_FALSE(png.empty());
    std::ofstream(dir / "tile.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    std::ofstream(dir / "broken.png", std::ios::binary) << "not a picture";
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    PagesFixture::TearDown();
  }
  std::filesystem::path dir;
};

TEST_F(PictureChoice, AChosenPictureIsPendingWhenTheChangeAppliesAndNothingHappensOtherwise) {
  ApplyCountPage page;
  ASSERT_TRUE(page.Create(260, &container));
  // The order matters: the second choice comes while the first picture is still pending, and the
  // cancelled one follows it. An empty answer is a cancelled dialog.
  struct Case {
    const char* name;
    std::optional<std::wstring> answer;
    int applies;
  } cases[] = {
      {"decoded", (dir / "tile.png").wstring(), 1},
      {"a second choice while one is pending", (dir / "tile.png").wstring(), 1},
      {"cancelled", std::nullopt, 0},
      {"does not decode", (dir / "broken.png").wstring(), 0},
      {"missing", (dir / "gone.png").wstring(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page.applies = 0;
    page.sawImage = false;
    backend.QueueFileDialogAnswer(c.answer);
    ::SendMessageW(page.m_hWnd, UM_CHOOSE_IMAGE, 0, 0);
    EXPECT_EQ(page.applies, c.applies);
    if (c.applies) {
      EXPECT_TRUE(page.sawImage);
      EXPECT_EQ(page.imageWidth, 32u);
      EXPECT_NE(page.pendingImage, nullptr) << "this page's apply keeps it; the next choice frees it";
    } else {
      // Null even after a choice that left a picture pending, so an old picture is dropped
      // although no new one replaces it.
      EXPECT_EQ(page.pendingImage, nullptr);
    }
  }
  const auto requests = backend.FileDialogRequests();
  ASSERT_EQ(requests.size(), 5u);
  const auto& r = requests[0];
  EXPECT_FALSE(r.save);
  EXPECT_TRUE(r.owner == page.m_hWnd || r.owner == ::GetAncestor(page.m_hWnd, GA_ROOT));
  EXPECT_TRUE(r.defaultExt.empty());
  EXPECT_TRUE(r.initialFile.empty());
  ASSERT_EQ(r.filters.size(), 1u);
  EXPECT_EQ(r.filters[0].first, L"image files ");
  EXPECT_EQ(r.filters[0].second, L"*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff");
  // The flag asks the dialog to refuse missing files. The queued answer passes over that check, so
  // the missing case above tests the page's own handling.
  EXPECT_TRUE(r.flags & OFN_FILEMUSTEXIST);
}

}  // namespace
