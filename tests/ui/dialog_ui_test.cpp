/*
 * Runs the dialog code on a headless window backend and checks fonts, layout, modal behaviour and
 * the about picture. Template text is parsed into fonts, and a built-in template is turned into a
 * real dialog whose controls are scrambled so that the relayout has something visible to repair.
 * The modal test queues its input as an idle callback before it enters the modal loop, because
 * nothing after that call runs until the dialog closes. All tests share one fixture, which frees
 * the layout record after each of them.
 */
#include <gtest/gtest.h>

#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"
#include "ui/about_box.h"
#include "ui/dialog_relayout.h"
#include "ui/main_layout.h"

namespace {

class DialogUi : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the backend still exists while the region
  // is deleted.
  void TearDown() override {
    // The region handle is read out of the layout record, so it must be deleted before Free drops
    // the record.
    DeleteObject(MainLayout::Get().windowRegion);
    MainLayout::Free();
  }
  win::HeadlessBackend backend;
};

// A parse failure is recorded with the parser's message but does not stop the test; the caller
// then goes on with an empty template.
win::DialogTemplate Parse(const char* text) {
  std::string error;
  auto t = win::ParseDialogTemplate(text, "test", &error);
  EXPECT_TRUE(t) << error;
  return t ? *t : win::DialogTemplate{};
}

TEST_F(DialogUi, TemplateFontsAreMadeFor96Dpi) {
  struct Case {
    const char* text;
    const wchar_t* face;
    LONG height, weight;
  } cases[] = {
      {"dialog 1\nfont \"Tahoma\" 8\nsize 10 10\n", L"Tahoma", -11, 400},
      {"dialog 1\nfont \"MS Shell Dlg\" 9 700\nsize 10 10\n", L"MS Shell Dlg", -12, 700},
      {"dialog 1\nsize 10 10\n", L"Tahoma", -11, 400},  // no font: 8-point Tahoma
  };
  // Heights are negative because they give the character height without internal leading: 8 points
  // at 96 dpi is 8 * 96 / 72 = 10.67, rounded to 11, and 9 points is exactly 12.
  for (const Case& c : cases) {
    HFONT f = win::CreateTemplateFont(Parse(c.text), 96);
    LOGFONTW lf;
    ASSERT_EQ(GetObjectW(f, sizeof(lf), &lf), int(sizeof(lf)));
    EXPECT_STREQ(lf.lfFaceName, c.face);
    EXPECT_EQ(lf.lfHeight, c.height);
    EXPECT_EQ(lf.lfWeight, c.weight);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    DeleteObject(f);
  }
}

TEST_F(DialogUi, RelayoutMovesControlsFromTheTemplateUntilOneIsMissing) {
  // Template 100: pictures 1000, links 1002 and 1001, OK 1, in that order.
  HWND dlg = CreateDialogParamW(nullptr, MAKEINTRESOURCEW(100), nullptr, nullptr, 0);
  ASSERT_NE(dlg, nullptr);
  const win::DialogTemplate* t = win::FindDialogTemplate(100);
  // Every control is parked at 500,500 with size 1 by 1, so a control that the relayout skips can
  // be told from one it placed.
  for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) MoveWindow(c, 500, 500, 1, 1, FALSE);
  DestroyWindow(GetDlgItem(dlg, 1001));  // the third template control has no window
  // Read before Attach replaces it; Detach has to put this same font back.
  const HFONT before = reinterpret_cast<HFONT>(SendMessageW(dlg, WM_GETFONT, 0, 0));

  DialogRelayout relayout;
  relayout.Attach(dlg, 100, 96, nullptr);
  ASSERT_NE(relayout.font, nullptr);
  EXPECT_EQ(relayout.previousFont, before);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(dlg, WM_GETFONT, 0, 0)), relayout.font);
  const SIZE base = win::DialogBaseUnits(relayout.font);
  // Dialog units become pixels as units * base / divisor, rounded to nearest: with a base width of
  // 6, 235 units give 235 * 6 / 4 = 352.5, so 353. Horizontal units are quarters of the base
  // width, vertical ones eighths of the base height.
  auto px = [](int u, LONG b, int d) { return static_cast<LONG>(u * double(b) / d + 0.5); };
  RECT client{};
  GetClientRect(dlg, &client);
  EXPECT_EQ(client.right, px(235, base.cx, 4));
  EXPECT_EQ(client.bottom, px(119, base.cy, 8));
  auto placed = [&](int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(dlg, id), &r);
    // A RECT is mapped as two points, from screen to dialog client coordinates, which are what the
    // template's positions refer to.
    MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  for (std::size_t i = 0; i < 2; ++i) {  // 1000 and 1002 re-laid out
    const win::DialogItem& it = t->items[i];
    const RECT r = placed(it.id);
    EXPECT_EQ(r.left, px(it.x, base.cx, 4)) << it.id;
    EXPECT_EQ(r.top, px(it.y, base.cy, 8)) << it.id;
    EXPECT_EQ(r.right - r.left, px(it.cx, base.cx, 4)) << it.id;
    EXPECT_EQ(r.bottom - r.top, px(it.cy, base.cy, 8)) << it.id;
    EXPECT_EQ(reinterpret_cast<HFONT>(SendDlgItemMessageW(dlg, it.id, WM_GETFONT, 0, 0)), relayout.font);
  }
  EXPECT_EQ(placed(IDOK).left, 500) << "the walk stopped at the missing control";

  relayout.Detach();
  EXPECT_EQ(relayout.window, nullptr);
  EXPECT_EQ(relayout.font, nullptr);
  // Detach must restore the font on the dialog and on its controls, since the relayout's own font
  // handle is gone by then.
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(dlg, WM_GETFONT, 0, 0)), before);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendDlgItemMessageW(dlg, 1000, WM_GETFONT, 0, 0)), before);
  DestroyWindow(dlg);
}

TEST_F(DialogUi, AboutBoxIsModalAndClosesWithOkEscapeAndClose) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 980, 600), nullptr, 0));
  struct Case {
    const char* name;
    std::function<void(HWND)> close;
    INT_PTR result;
  } cases[] = {
      {"OK clicked",
       [&](HWND dlg) {
         POINT p{3, 3};
         ClientToScreen(GetDlgItem(dlg, IDOK), &p);
         backend.Click(p.x, p.y);
       },
       IDOK},
      {"Enter", [&](HWND) { backend.PressKey(VK_RETURN); }, IDOK},
      {"Escape", [&](HWND) { backend.PressKey(VK_ESCAPE); }, IDCANCEL},
      {"system close", [&](HWND dlg) { PostMessageW(dlg, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    CAboutDlg about(&frame);
    bool ownerDisabled = false, drawnOnce = false;
    std::wstring title;
    // Registered before DoModal, which blocks until the dialog closes. The callback runs inside
    // the modal loop, gathers what can only be seen while the box is open, and then closes it.
    backend.WhenIdle([&] {
      const HWND dlg = about.m_hWnd;
      ownerDisabled = !frame.IsWindowEnabled();
      title = about.GetWindowText();
      // Covering and uncovering repaints from the cached picture.
      drawnOnce = about.Picture().HasCanvas();
      about.Picture().Invalidate();
      c.close(dlg);
    });
    const INT_PTR r = about.DoModal();
    EXPECT_EQ(r, c.result) << c.name;
    EXPECT_TRUE(ownerDisabled) << c.name;
    EXPECT_TRUE(drawnOnce) << c.name;
    EXPECT_EQ(title, L"About Dravimont - Dial Workbench Deluxe v6.9");
    // The window handle is cleared and the owner enabled again by the time DoModal returns, so the
    // same frame can own the next case's box.
    EXPECT_EQ(about.m_hWnd, nullptr) << "destroyed when it returns";
    EXPECT_TRUE(frame.IsWindowEnabled());
  }
  frame.DestroyWindow();
}

// The canvas is 440 wide and the artwork 420, so the artwork starts at x 20 and the sample at x 5
// lies outside it.
TEST_F(DialogUi, AboutPictureIsWhiteWithTheArtworkInTheBottomRightCorner) {
  GdiCanvas canvas;
  GdiCanvas::Create(canvas, 440, 160, Gdiplus::SmoothingModeDefault);
  CAboutPictureCtrl::DrawPicture(*canvas.graphics, RECT{0, 0, 440, 160});
  Gdiplus::Color c;
  canvas.bitmap->GetPixel(439, 159, &c);  // artwork (the sweep is blue there)
  EXPECT_LT(c.GetR(), 200);
  canvas.bitmap->GetPixel(5, 150, &c);  // left of the 420 px artwork: white
  EXPECT_EQ(c.GetValue(), 0xFFFFFFFFu);
  canvas.bitmap->GetPixel(380, 3, &c);  // above the artwork, right of the texts: white
  EXPECT_EQ(c.GetValue(), 0xFFFFFFFFu);
  bool ink = false;  // the product name in black near the top left
  // Scans an area instead of one pixel because the exact place of a glyph's strokes is not fixed;
  // the first dark pixel ends both loops.
  for (int x = 6; x < 120 && !ink; ++x)
    for (int y = 6; y < 36 && !ink; ++y) {
      canvas.bitmap->GetPixel(x, y, &c);
      ink = c.GetR() < 80;
    }
  EXPECT_TRUE(ink);
}

}  // namespace
