/*
 * Checks screen geometry, the shared layout record, fonts, colours and images, and the painting of
 * sliced skins against exact numbers. The shell tests share a fixture that supplies a headless
 * desktop. The skin tests need no window: they cut slices from a source bitmap whose colours
 * encode coordinates, paint them onto an empty canvas and read single pixels back. A pixel's
 * colour therefore tells which source pixel landed there, and zero alpha tells that nothing was
 * painted.
 */
#include <gtest/gtest.h>

#include "platform/win/headless/headless_backend.h"
#include "platform/win/win.h"
#include "ui/main_layout.h"
#include "ui/screen_helpers.h"
#include "ui/skin.h"
#include "ui/ui_resources.h"

namespace {

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class ShellUi : public ::testing::Test {
 protected:
  win::HeadlessBackend backend;
};

LRESULT CALLBACK_TrayProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcW(h, m, w, l); }

TEST_F(ShellUi, WorkAreaLeavesOutTheTaskbarOnItsEdge) {
  WNDCLASSW wc;
  wc.lpfnWndProc = CALLBACK_TrayProc;
  wc.lpszClassName = L"Shell_TrayWnd";
  RegisterClassW(&wc);
  RECT area{};
  GetWorkArea(&area);
  EXPECT_TRUE(Same(area, RECT{0, 0, 1920, 1080})) << "no taskbar: the whole desktop";
  struct Case {
    RECT tray;
    RECT expected;
  } cases[] = {
      {{0, 1040, 1920, 1080}, {0, 0, 1920, 1040}},   // bottom
      {{0, 0, 60, 1080}, {60, 0, 1920, 1080}},       // left
      {{1880, 0, 1920, 1080}, {0, 0, 1880, 1080}},   // right
      {{0, 0, 1920, 40}, {0, 40, 1920, 1080}},       // top
      {{-10, 1040, 1930, 1100}, {0, 0, 1920, 1040}},  // clipped to the desktop first
  };
  for (const Case& c : cases) {
    HWND tray = CreateWindowExW(0, L"Shell_TrayWnd", L"", WS_POPUP, c.tray.left, c.tray.top, c.tray.right - c.tray.left,
                                c.tray.bottom - c.tray.top, nullptr, nullptr, nullptr, nullptr);
    GetWorkArea(&area);
    EXPECT_TRUE(Same(area, c.expected)) << c.tray.left << "," << c.tray.top;
    // Destroyed before the next case so that the lookup can find only one tray window.
    DestroyWindow(tray);
  }
  // A class can be unregistered only once no window uses it, so this follows the loop.
  UnregisterClassW(L"Shell_TrayWnd", nullptr);
}

TEST(ScreenHelpers, MovingInsideAndClamping) {
  struct Move {
    RECT r, bounds, expected;
  } moves[] = {
      {{-10, -10, 90, 90}, {0, 0, 800, 600}, {0, 0, 100, 100}},
      {{750, 550, 850, 650}, {0, 0, 800, 600}, {700, 500, 800, 600}},
      {{10, 10, 110, 110}, {0, 0, 800, 600}, {10, 10, 110, 110}},
      {{-50, -50, 950, 750}, {0, 0, 800, 600}, {-200, -200, 800, 600}},  // too large: right and bottom win
  };
  for (Move& m : moves) {
    // The rectangle is shifted, never resized. 750..850 passes the right bound of 800 by 50 and
    // becomes 700..800; the 1000 by 800 one is aligned to the right and bottom bounds, giving 800
    // - 1000 = -200 and 600 - 800 = -200.
    MoveRectInside(&m.r, m.bounds);
    EXPECT_TRUE(Same(m.r, m.expected)) << m.r.left << "," << m.r.top;
  }
  // The second argument is a signed length from the first: 10 and -5 span 5..10, 10 and 5 span
  // 10..15. The third is clamped into that span, so 12 becomes 10 and 20 becomes 15.
  EXPECT_EQ(ClampToSpan(10, -5, 12), 10);
  EXPECT_EQ(ClampToSpan(10, -5, 3), 5);
  EXPECT_EQ(ClampToSpan(10, -5, 7), 7);
  EXPECT_EQ(ClampToSpan(10, 5, 3), 10);
  EXPECT_EQ(ClampToSpan(10, 5, 20), 15);
  // The two bounds may come in either order; 1, 5 and 5, 1 describe the same range.
  EXPECT_EQ(ClampBetween(5, 1, 7), 5);
  EXPECT_EQ(ClampBetween(5, 1, -7), 1);
  EXPECT_EQ(ClampBetween(1, 5, 3), 3);
}

TEST_F(ShellUi, TheLayoutRecordIsBuiltOnce) {
  MainLayout& a = MainLayout::Get();
  MainLayout& b = MainLayout::Get();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(a.windowRegion, b.windowRegion);
  EXPECT_EQ(a.edition, L"Dial Workbench Deluxe v6.9");
  EXPECT_EQ(a.caption, L"Dravimont - Dial Workbench Deluxe v6.9");
  EXPECT_EQ(a.aboutCaption, L"About Dravimont - Dial Workbench Deluxe v6.9");
  EXPECT_EQ(a.productName, L"Dravimont");
  EXPECT_TRUE(a.extraLine.empty());
  EXPECT_TRUE(Same(a.pageArea, RECT{1, 26, 979, 556}));
  // Region bottoms are exclusive: row 599 is the last one inside a window 600 high.
  EXPECT_TRUE(PtInRegion(a.windowRegion, 490, 599));
  EXPECT_FALSE(PtInRegion(a.windowRegion, 490, 600));
  EXPECT_FALSE(PtInRegion(a.windowRegion, 0, 0));  // the rounded corner
  // The handle comes from the record, so it is deleted while the record still exists.
  DeleteObject(a.windowRegion);
  MainLayout::Free();
}

TEST_F(ShellUi, SharedResourcesHoldTheirTablesInOrder) {
  UiFontSet fonts;
  struct Font {
    const wchar_t* face;
    LONG height, weight;
  } wantFonts[] = {{L"Verdana", 16, 400}, {L"Verdana", 16, 700}, {L"Tahoma", 13, 400}, {L"Tahoma", 13, 700}};
  // Positive heights ask for the full cell height, internal leading included, unlike the negative
  // heights of template fonts.
  for (std::size_t i = 0; i < UiFontSet::kCount; ++i) {
    LOGFONTW lf;
    ASSERT_EQ(fonts[i].GetLogFont(&lf), int(sizeof(lf)));
    EXPECT_STREQ(lf.lfFaceName, wantFonts[i].face);
    EXPECT_EQ(lf.lfHeight, wantFonts[i].height);
    EXPECT_EQ(lf.lfWeight, wantFonts[i].weight);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
  }
  UiColorTable colors;
  // COLORREF keeps red in the low byte, so 0xFFE6E6 is blue 255, green 230 and red 230.
  const COLORREF wantColors[] = {0xFFE6E6, 0x3C3C3C, 0x6F6F6F, 0x3C3C3C, 0x000000, 0xFFFFFF, 0x2B2B2B, 0x767676, 0x787878};
  for (std::size_t i = 0; i < UiColorTable::kColors; ++i) EXPECT_EQ(colors.Color(i), wantColors[i]) << i;
  // Each brush fills with its colour.
  const COLORREF wantBrushes[] = {0x3C3C3C, 0xFFFFFF, 0x3C3C3C, 0x767676};
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(dc, 4, 4);
  SelectObject(dc, bmp);
  for (std::size_t i = 0; i < UiColorTable::kBrushes; ++i) {
    RECT r{0, 0, 4, 4};
    FillRect(dc, &r, *colors.Brush(i));
    EXPECT_EQ(GetPixel(dc, 2, 2), wantBrushes[i]) << i;
  }
  // A bitmap cannot be deleted while it is selected into a DC, so the DC goes first.
  DeleteDC(dc);
  DeleteObject(bmp);
  SharedImageSet images;
  ASSERT_TRUE(images[0].bitmap);
  EXPECT_EQ(images[0].bitmap->GetWidth(), 1120u);
  EXPECT_EQ(images[0].bitmap->GetHeight(), 28u);
  ASSERT_TRUE(images[1].bitmap);
  EXPECT_EQ(images[1].bitmap->GetWidth(), 32u);
}

// A source picture whose every pixel tells where it came from: red = x, green = y.
GdiCanvas CodedSource(int w, int h) {
  GdiCanvas c;
  GdiCanvas::Create(c, w, h, Gdiplus::SmoothingModeNone);
  // Coordinates are stored in single bytes and stay unique only below 256; the largest source here
  // is 60 by 60. Full alpha keeps painted pixels distinct from untouched ones.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.bitmap->SetPixel(x, y, Gdiplus::Color(255, BYTE(x), BYTE(y), 7));
  return c;
}

// Render takes no arguments and works from the slice's fields, so the source and rectangle are set
// first.
void Cut(ImageSlice& s, GdiCanvas& source, int x, int y, int w, int h) {
  s.source = &source;
  s.x = x;
  s.y = y;
  s.width = w;
  s.height = h;
  s.Render();
}

Gdiplus::Color At(GdiCanvas& c, int x, int y) {
  Gdiplus::Color col;
  c.bitmap->GetPixel(x, y, &col);
  return col;
}

// With a width of 30 the left cap takes x 0..4 and the right cap, 6 wide, starts at 30 - 6 = 24,
// which leaves x 5..23 for the middle.
TEST(Skins, ThreeSliceStripFillsExactlyItsWidth) {
  GdiCanvas source = CodedSource(30, 10);
  SkinStrip strip;
  Cut(strip.slices[0], source, 0, 0, 5, 10);   // left cap: x 0..4
  Cut(strip.slices[1], source, 10, 0, 4, 10);  // middle: x 10..13
  Cut(strip.slices[2], source, 20, 0, 6, 10);  // right cap: x 20..25
  GdiCanvas target;
  GdiCanvas::Create(target, 40, 12, Gdiplus::SmoothingModeNone);
  PaintThreeSliceH(*target.graphics, 30, strip);
  EXPECT_EQ(At(target, 0, 3).GetR(), 0);
  EXPECT_EQ(At(target, 4, 3).GetR(), 4);
  // The middle repeats mirrored from x 5 (tiles anchored at the origin): x 5..7 lie in the
  // second tile, which runs backwards.
  for (int x = 5; x < 24; ++x) {
    // For x 5 the tile is 1 and the offset 1; odd tiles run backwards, so the red value is 10 + 3
    // - 1 = 12. At x 8 tile 2 runs forwards again and starts at 10.
    const int tile = x / 4, inTile = x % 4;
    const int want = 10 + ((tile % 2) ? 3 - inTile : inTile);
    EXPECT_EQ(At(target, x, 3).GetR(), want) << x;
  }
  EXPECT_EQ(At(target, 24, 3).GetR(), 20);
  EXPECT_EQ(At(target, 29, 9).GetR(), 25);
  EXPECT_EQ(At(target, 30, 3).GetAlpha(), 0) << "nothing right of the width";
  EXPECT_EQ(At(target, 10, 10).GetAlpha(), 0) << "nothing below the slices' height";
}

// The same layout turned upright: the bottom cap is 6 high and starts at 30 - 6 = 24. The middle
// is 8 wide against the caps' 10, which shows that it is not stretched to match them.
TEST(Skins, VerticalThreeSliceTrackFillsExactlyItsHeight) {
  GdiCanvas source = CodedSource(10, 40);
  SkinStrip track;
  Cut(track.slices[0], source, 0, 0, 10, 5);    // top cap: y 0..4
  Cut(track.slices[1], source, 0, 10, 8, 4);    // middle: y 10..13, narrower
  Cut(track.slices[2], source, 0, 30, 10, 6);   // bottom cap: y 30..35
  GdiCanvas target;
  GdiCanvas::Create(target, 12, 40, Gdiplus::SmoothingModeNone);
  PaintThreeSliceV(*target.graphics, 30, track);
  EXPECT_EQ(At(target, 3, 0).GetG(), 0);
  EXPECT_EQ(At(target, 3, 4).GetG(), 4);
  // The middle repeats mirrored from y 5, its tiles anchored at the origin.
  for (int y = 5; y < 24; ++y) {
    const int tile = y / 4, inTile = y % 4;
    const int want = 10 + ((tile % 2) ? 3 - inTile : inTile);
    EXPECT_EQ(At(target, 3, y).GetG(), want) << y;
  }
  EXPECT_EQ(At(target, 9, 12).GetAlpha(), 0) << "the middle keeps its own width";
  EXPECT_EQ(At(target, 3, 24).GetG(), 30);
  EXPECT_EQ(At(target, 9, 29).GetG(), 35);
  EXPECT_EQ(At(target, 3, 30).GetAlpha(), 0) << "nothing below the height";
}

// Slices 0 to 3 are the corners clockwise from the top left, 4 to 7 the left, top, right and
// bottom edges. Their sizes all differ from one another, so a slice placed with another one's size
// would show wrong coordinates.
TEST(Skins, EightSliceFramePlacesEachCornerFlushAndLeavesTheCentre) {
  GdiCanvas source = CodedSource(60, 60);
  SkinFrame frame;
  frame.width = 50;
  frame.height = 40;
  const int cuts[8][4] = {{0, 0, 6, 5},   {40, 0, 8, 7},  {40, 40, 9, 9},  {0, 40, 7, 8},
                          {0, 20, 4, 10}, {20, 0, 10, 5}, {50, 20, 5, 10}, {20, 50, 10, 6}};
  for (int i = 0; i < 8; ++i) Cut(frame.slices[i], source, cuts[i][0], cuts[i][1], cuts[i][2], cuts[i][3]);
  GdiCanvas target;
  GdiCanvas::Create(target, 50, 40, Gdiplus::SmoothingModeNone);
  frame.Draw(*target.graphics);
  ASSERT_TRUE(frame.canvas.bitmap);
  // Corners: each slice's own corner pixel on the frame's corner.
  EXPECT_EQ(At(target, 0, 0).GetR(), 0);
  // The top right slice starts at source x 40 and is 8 wide, so its last column, 47, must land on
  // the frame's last column, 49.
  EXPECT_EQ(At(target, 49, 0).GetR(), 47);
  EXPECT_EQ(At(target, 49, 39).GetR(), 48);
  EXPECT_EQ(At(target, 49, 39).GetG(), 48);
  EXPECT_EQ(At(target, 0, 39).GetG(), 47);
  // Edges inside their bands; the centre untouched.
  EXPECT_EQ(At(target, 1, 20).GetR(), 1);  // left edge, slice x 0..3
  // The right edge is 5 wide and its band starts at 50 - 5 = 45, so x 48 shows source column 50 +
  // 3 = 53.
  EXPECT_EQ(At(target, 48, 20).GetR(), 53);  // right edge anchored at its own band
  // The bottom edge is 6 high and starts at 40 - 6 = 34, so row 39 shows source row 50 + 5 = 55.
  EXPECT_EQ(At(target, 25, 39).GetG(), 55);  // bottom edge, slice y 50..55
  EXPECT_EQ(At(target, 25, 20).GetAlpha(), 0);
  // The painted canvas is kept: a second draw does not paint again.
  Gdiplus::Bitmap* kept = frame.canvas.bitmap.get();
  frame.Draw(*target.graphics);
  EXPECT_EQ(frame.canvas.bitmap.get(), kept);
}

}  // namespace
