/*
 * Exercises painting on the headless backend: how invalid areas gather into WM_PAINT, what a
 * resize or a hidden window leaves to paint, and how surfaces are composed and copied. Most
 * windows get a Filler handler, which draws one flat colour through cairo and can report the paint
 * count and the painted rectangle to the test. Those paints arrive while backend.Pump works the
 * queue, so a test changes state, pumps, then reads pixels or counters. The last test uses no
 * window and draws between a memory device context and GDI+ bitmaps that share pixels.
 */
#include "tests/platform/win/test_window.h"

#include "platform/gdiplus/graphics.h"

namespace wintest {
namespace {

using Paint = WinTest;

// Fills the whole client area with one opaque colour on WM_PAINT.
Handler Filler(uint32_t argb, int* paints = nullptr, RECT* lastPaint = nullptr) {
  // Captures by value, so the handler outlives this call, but paints and lastPaint remain
  // pointers: the test's variables must live as long as the window can still be painted.
  return [=](HWND h, UINT m, WPARAM, LPARAM, bool& handled) {
    // Other messages leave handled false, so CALLBACK_TestProc passes them, creation included, on
    // to DefWindowProcW.
    handled = m == WM_PAINT || m == WM_ERASEBKGND;
    if (m == WM_ERASEBKGND) return LRESULT{TRUE};
    if (m != WM_PAINT) return LRESULT{0};
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    cairo_t* cr = cairo_create(dc->surface);
    // Splits 0xAARRGGBB into cairo's range of 0 to 1: 0xFF2040A0 gives 32/255, 64/255 and 160/255.
    // The alpha byte is ignored; the colour is drawn with alpha 1.
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    EndPaint(h, &ps);
    if (paints) ++*paints;
    if (lastPaint) *lastPaint = ps.rcPaint;
    return LRESULT{0};
  };
}

// Flushes cairo's pending drawing before reading its memory. The stride counts bytes, so the row
// offset is added before the cast, after which x counts 32-bit pixels. The point must lie inside
// the surface.
uint32_t PixelOf(cairo_surface_t* s, int x, int y) {
  cairo_surface_flush(s);
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
}

TEST_F(Paint, InvalidationsMergeIntoOnePaintOnceTheQueueIsEmpty) {
  int paints = 0;
  RECT area{};
  HWND w = Make(nullptr, {0, 0, 100, 80}, kPopup, Filler(0xFF2040A0, &paints, &area));
  backend.Pump();
  ASSERT_EQ(paints, 1);  // shown: painted once
  // Attached after the first paint, so its counts cover only what follows.
  win::MessageSpy spy(w);
  RECT a{10, 10, 20, 20}, b{50, 30, 60, 40};
  InvalidateRect(w, &a, FALSE);
  PostMessageW(w, WM_USER, 0, 0);
  InvalidateRect(w, &b, FALSE);
  backend.Pump();
  EXPECT_EQ(paints, 2);
  // The first invalidation came before WM_USER, yet the paint comes last, because WM_PAINT waits
  // until no posted message is left.
  EXPECT_EQ(spy.Messages({WM_USER, WM_PAINT}), (std::vector<UINT>{WM_USER, WM_PAINT}));
  // The paint rectangle is the bounding box of both areas: (10, 10, 20, 20) and (50, 30, 60, 40)
  // join to (10, 10, 60, 40).
  EXPECT_EQ(area.left, 10);
  EXPECT_EQ(area.bottom, 40);
  EXPECT_EQ(spy.Count(WM_ERASEBKGND), 0);
  InvalidateRect(w, nullptr, TRUE);
  backend.Pump();
  EXPECT_EQ(spy.Count(WM_ERASEBKGND), 1);
  EXPECT_EQ(backend.PixelAt(w, 99, 79), 0xFF2040A0u);
  EXPECT_GT(backend.Native(w)->presents, 0);
}

// The handler claims WM_PAINT without calling BeginPaint, so nothing in it validates the window.
// The request must still count as answered, or each pump would bring it back.
TEST_F(Paint, AHandlerThatDoesNotPaintIsNotAskedAgain) {
  int asked = 0;
  HWND w = Make(nullptr, {0, 0, 10, 10}, kPopup, [&](HWND, UINT m, WPARAM, LPARAM, bool& handled) {
    handled = m == WM_PAINT;
    if (handled) ++asked;
    return LRESULT{0};
  });
  backend.Pump();
  backend.Pump();
  EXPECT_EQ(asked, 1);
  (void)w;
}

TEST_F(Paint, HiddenWindowsWaitAndResizingKeepsContent) {
  int paints = 0;
  HWND frame = Make(nullptr, {0, 0, 200, 200}, kPopup, Filler(0xFF000000));
  // WS_CHILD without WS_VISIBLE: the child stays hidden until ShowWindow, and its paint waits with
  // it.
  HWND child = Make(frame, {0, 0, 40, 40}, WS_CHILD, Filler(0xFFFF0000, &paints));
  backend.Pump();
  EXPECT_EQ(paints, 0);  // never shown yet
  ShowWindow(child, SW_SHOW);
  backend.Pump();
  EXPECT_EQ(paints, 1);
  MoveWindow(child, 0, 0, 60, 40, TRUE);  // grows without the redraw class styles
  RECT update{};
  // Read before the next pump, since painting would empty the update area. Only the gained strip,
  // x 40 to 60, is invalid.
  EXPECT_TRUE(GetUpdateRect(child, &update, FALSE));
  EXPECT_EQ(update.left, 40);
  EXPECT_EQ(update.right, 60);
  EXPECT_EQ(backend.PixelAt(child, 10, 10), 0xFFFF0000u);  // old pixels kept
}

// Without a class style, a resize invalidates only the strip gained. CS_HREDRAW invalidates the
// whole client area when the width changes and CS_VREDRAW when the height does, so "hredraw,
// taller only" still yields just the new strip, (0, 40, 40, 50).
TEST_F(Paint, RedrawClassStylesDecideWhatAResizeInvalidates) {
  HWND frame = Make(nullptr, {0, 0, 400, 300}, kPopup, Filler(0xFF000000));
  struct Case {
    const char* name;
    UINT classStyle;
    SIZE to;
    RECT expected;  // empty: nothing to paint
  } cases[] = {
      {"no styles, wider", 0, {60, 40}, {40, 0, 60, 40}},
      {"no styles, taller", 0, {40, 50}, {0, 40, 40, 50}},
      {"no styles, smaller", 0, {30, 30}, {}},
      {"hredraw, wider", CS_HREDRAW, {60, 40}, {0, 0, 60, 40}},
      {"hredraw, narrower", CS_HREDRAW, {30, 40}, {0, 0, 30, 40}},
      {"hredraw, taller only", CS_HREDRAW, {40, 50}, {0, 40, 40, 50}},
      {"vredraw, shorter", CS_VREDRAW, {40, 30}, {0, 0, 40, 30}},
      {"both, narrower", CS_HREDRAW | CS_VREDRAW, {30, 40}, {0, 0, 30, 40}},
  };
  for (const auto& c : cases) {
    HWND w = Make(frame, {0, 0, 40, 40}, kChild, Filler(0xFFFF0000), c.classStyle);
    // Paints the new child first, so that the update area read below comes from the resize alone.
    backend.Pump();
    MoveWindow(w, 0, 0, c.to.cx, c.to.cy, TRUE);
    RECT update{};
    const bool invalid = GetUpdateRect(w, &update, FALSE) != FALSE;
    EXPECT_EQ(invalid, c.expected.right > c.expected.left) << c.name;
    if (invalid) {
      EXPECT_EQ(update.left, c.expected.left) << c.name;
      EXPECT_EQ(update.top, c.expected.top) << c.name;
      EXPECT_EQ(update.right, c.expected.right) << c.name;
      EXPECT_EQ(update.bottom, c.expected.bottom) << c.name;
    }
    MoveWindow(w, 0, 0, 40, 40, FALSE);  // no repaint asked: nothing new to paint
    backend.Pump();
    DestroyWindow(w);
  }
}

// The sample points tell the layers apart: (5, 5) is frame only, (40, 40) lies in both visible
// children and shows the upper, green one, (60, 60) lies only in the red one, and (85, 85) lies in
// the hidden child, so the frame's blue shows.
TEST_F(Paint, ComposedWindowShowsVisibleChildrenInZOrder) {
  HWND frame = Make(nullptr, {0, 0, 100, 100}, kPopup, Filler(0xFF0000FF));
  Make(frame, {10, 10, 50, 50}, kChild, Filler(0xFF00FF00));
  Make(frame, {30, 30, 70, 70}, kChild, Filler(0xFFFF0000));   // below the first child
  Make(frame, {80, 80, 90, 90}, WS_CHILD, Filler(0xFFFFFFFF));  // hidden
  backend.Pump();
  // The caller owns the returned surface and destroys it at the end.
  cairo_surface_t* s = win::ComposeWindow(frame);
  EXPECT_EQ(PixelOf(s, 5, 5), 0xFF0000FFu);
  EXPECT_EQ(PixelOf(s, 40, 40), 0xFF00FF00u);
  EXPECT_EQ(PixelOf(s, 60, 60), 0xFFFF0000u);
  EXPECT_EQ(PixelOf(s, 85, 85), 0xFF0000FFu);
  cairo_surface_destroy(s);
}

TEST_F(Paint, BitBltCopiesAMemorySurface) {
  HWND w = Make(nullptr, {0, 0, 20, 20}, kPopup);
  backend.Pump();
  cairo_surface_t* mem = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 5, 5);
  cairo_t* cr = cairo_create(mem);
  cairo_set_source_rgb(cr, 1, 1, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  // A source context built by hand around the surface, which must stay alive until the copy is
  // done.
  DeviceContext src;
  src.surface = mem;
  HDC dc = GetDC(w);
  EXPECT_TRUE(BitBlt(dc, 3, 4, 5, 5, &src, 0, 0, SRCCOPY));
  ReleaseDC(w, dc);
  // Five columns copied to x 3 cover 3 to 7, so x 8 is the first one left untouched. It reads 0
  // because this window has no handler that fills it.
  EXPECT_EQ(backend.PixelAt(w, 3, 4), 0xFFFFFF00u);
  EXPECT_EQ(backend.PixelAt(w, 8, 4), 0u);
  cairo_surface_destroy(mem);
}

TEST_F(Paint, ADrawWhollyClippedOnAMemorySurfaceDrawnAsAPictureLeavesItIntact) {
  // A picture drawn 1:1 again and again keeps what it learns of its pixels with its surface; a
  // GDI draw that the clip takes away entirely must still leave the surface usable.
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 16, 16);
  SelectObject(dc, bitmap);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT all{0, 0, 16, 16};
  FillRect(dc, &all, red);
  // The extra reference lets picture and dc share one surface, so later GDI fills change the
  // picture too.
  Gdiplus::Bitmap picture(cairo_surface_reference(dc->surface));
  Gdiplus::Bitmap canvas(16, 16);
  {
    Gdiplus::Graphics g(&canvas);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(g.DrawImage(&picture, 0.0f, 0.0f), Gdiplus::Ok);
  }
  const int saved = SaveDC(dc);
  // Left equals right and top equals bottom, so the clip is empty: the fill and the text below
  // reach no pixel, yet both must report success.
  IntersectClipRect(dc, 4, 4, 4, 4);
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  EXPECT_EQ(FillRect(dc, &all, blue), 1);
  EXPECT_TRUE(TextOutW(dc, 2, 2, L"A", 1));
  RestoreDC(dc, saved);
  // Drawn again after an unclipped change: the picture as it is now.
  RECT corner{0, 0, 8, 8};
  FillRect(dc, &corner, blue);
  Gdiplus::Bitmap again(16, 16);
  {
    Gdiplus::Graphics g(&again);
    ASSERT_EQ(g.DrawImage(&picture, 0.0f, 0.0f), Gdiplus::Ok);
  }
  // (2, 2) lies in the corner filled blue after the clip was lifted; red there would mean a stale
  // picture. (12, 12) lies outside it; blue there would mean the clipped fill had got through.
  EXPECT_EQ(again.GetPixelArgb(2, 2), 0xFF0000FFu);
  EXPECT_EQ(again.GetPixelArgb(12, 12), 0xFFFF0000u);
  DeleteObject(blue);
  DeleteObject(red);
  // The bitmap is still selected into dc, and GDI does not delete a selected bitmap, so the
  // context goes first.
  DeleteDC(dc);
  DeleteObject(bitmap);
}

}  // namespace
}  // namespace wintest
