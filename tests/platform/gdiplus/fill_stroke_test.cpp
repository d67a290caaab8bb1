/*
 * Draws fills, strokes and clipped shapes on small bitmaps and compares the resulting pixels with
 * coverage worked out by hand. In most tests a Canvas supplies both ends: drawing goes through its
 * Graphics member g, and the result is read back with At, Ink, InkMatches or Bytes. Transform,
 * clip and smoothing mode are state of that Graphics and affect the draws after them, so the order
 * of calls within a test matters and a fresh Canvas is used where old state or ink would
 * interfere. The last tests cover bad input, failed targets and drawing from several threads.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "tests/platform/gdiplus/canvas.h"

namespace {

using namespace Gdiplus;
using gdiplus_test::Canvas;
using gdiplus_test::ColorNear;
using gdiplus_test::InkMatches;
using gdiplus_test::kBlue;
using gdiplus_test::kRed;

constexpr REAL kNaN = std::numeric_limits<REAL>::quiet_NaN();
constexpr REAL kInf = std::numeric_limits<REAL>::infinity();

TEST(GraphicsFill, PixelCentresHaveIntegerCoordinates) {
  SolidBrush red(kRed);
  Canvas c(5, 5);
  ASSERT_EQ(c.g.FillRectangle(&red, 0, 0, 2, 2), Ok);
  EXPECT_TRUE(InkMatches(c, [](int x, int y) { return x < 2 && y < 2; }));
  EXPECT_EQ(c.At(1, 1), Color(kRed));

  // Anti-aliased, the same square covers half pixels round its edge: the pixel centred on a
  // corner gets a quarter, those centred on an edge a half.
  Canvas aa(5, 5);
  aa.g.SetSmoothingMode(SmoothingModeHighQuality);
  aa.g.FillRectangle(&red, 0, 0, 2, 2);
  EXPECT_EQ(aa.At(1, 1), Color(kRed));
  // Pixel (0, 0) spans -0.5 to 0.5 on both axes, so the square covers half of each: 255 / 4 is
  // about 64. Pixel (1, 0) is cut on one axis only, giving about 128. The tolerance of 2 allows
  // for rounding in the rasteriser.
  EXPECT_NEAR(aa.At(0, 0).GetA(), 64, 2);
  EXPECT_NEAR(aa.At(1, 0).GetA(), 128, 2);
  EXPECT_NEAR(aa.At(2, 2).GetA(), 64, 2);
  EXPECT_EQ(aa.At(3, 1).GetA(), 0);
}

TEST(GraphicsFill, SmoothingModesSplitIntoAliasedAndAntiAliased) {
  struct Case { SmoothingMode mode; bool antialiased; };
  for (const Case c : {Case{SmoothingModeDefault, false}, Case{SmoothingModeHighSpeed, false},
                       Case{SmoothingModeNone, false}, Case{SmoothingModeHighQuality, true},
                       Case{SmoothingModeAntiAlias, true}}) {
    Canvas canvas(20, 20);
    canvas.g.SetSmoothingMode(c.mode);
    EXPECT_EQ(canvas.g.GetSmoothingMode(), c.mode);
    SolidBrush red(kRed);
    // The fractional position and curved edge make the outline cut through pixels, so smoothing
    // has to leave some partial alpha.
    canvas.g.FillEllipse(&red, 2.3f, 2.3f, 15, 15);
    bool partial = false;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        const BYTE a = canvas.At(x, y).GetA();
        // One alpha strictly between 0 and 255 is enough to prove smoothing; an aliased fill must
        // give none on the whole canvas.
        partial = partial || (a != 0 && a != 255);
      }
    }
    EXPECT_EQ(partial, c.antialiased) << "mode " << c.mode;
  }
  Canvas canvas(2, 2);
  EXPECT_EQ(canvas.g.SetSmoothingMode(SmoothingModeInvalid), InvalidParameter);
}

TEST(GraphicsFill, DeviceContextOriginShiftsTheLayer) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
  DeviceContext dc;
  dc.surface = s;
  dc.originX = 5;
  dc.originY = 3;
  {
    // The Graphics lives only in this block, so it is finished with the surface before the pixels
    // are read. The origin (5, 3) moves the square from (0, 0) to columns 5 and 6, rows 3 and 4.
    Graphics g(&dc);
    SolidBrush red(kRed);
    g.FillRectangle(&red, 0, 0, 2, 2);
  }
  // The extra reference is for the Bitmap; the test still holds its own and drops it at the end.
  Bitmap view(cairo_surface_reference(s));
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(view.GetPixelArgb(x, y) != 0, x >= 5 && x < 7 && y >= 3 && y < 5) << x << "," << y;
    }
  }
  cairo_surface_destroy(s);
}

TEST(GraphicsFill, AlternateFillLeavesAHoleWindingDoesNot) {
  for (FillMode mode : {FillModeAlternate, FillModeWinding}) {
    Canvas c(20, 20);
    GraphicsPath p(mode);
    p.AddRectangle(RectF(0, 0, 20, 20));
    // A point in the inner square lies inside both outlines. Alternate counts two crossings, an
    // even number, and leaves it empty; winding adds two turns of the same direction and fills it.
    p.AddRectangle(RectF(5, 5, 10, 10));
    SolidBrush red(kRed);
    c.g.FillPath(&red, &p);
    const bool hole = mode == FillModeAlternate;
    EXPECT_TRUE(InkMatches(c, [hole](int x, int y) { return !(hole && x >= 5 && x < 15 && y >= 5 && y < 15); }));
  }
}

TEST(GraphicsTransform, RotationAboutACentre) {
  Canvas c(20, 20);
  // Each call is applied to points before the ones already made, so the last translation acts
  // first. (20, 10) moves to (10, 0), turns to (0, 10) and moves back to (10, 20), which the check
  // on Apply expects.
  c.g.TranslateTransform(10, 10);
  c.g.RotateTransform(90);
  c.g.TranslateTransform(-10, -10);
  SolidBrush red(kRed);
  // (x, y) turns to (20 - y, x): the box [10.3, 17.3) x [2.3, 5.3) lands on x in (14.7, 17.7],
  // y in [10.3, 17.3).
  c.g.FillRectangle(&red, 10.3f, 2.3f, 7, 3);
  EXPECT_TRUE(InkMatches(c, [](int x, int y) { return x >= 15 && x <= 17 && y >= 11 && y <= 17; }));

  Matrix m;
  c.g.GetTransform(&m);
  const PointF p = m.Apply({20, 10});
  EXPECT_NEAR(p.X, 10, 1e-4);
  EXPECT_NEAR(p.Y, 20, 1e-4);
  c.g.ResetTransform();
  c.g.GetTransform(&m);
  EXPECT_TRUE(m.IsIdentity());
}

// The right edge at 2 scales to 4 and then moves to 9, so columns 5 to 8 are inked. In the default
// order the translation would be scaled too and the square would start at 10.
TEST(GraphicsTransform, AppendedTranslationActsInDeviceSpace) {
  Canvas c(20, 20);
  c.g.ScaleTransform(2, 2);
  c.g.TranslateTransform(5, 0, MatrixOrderAppend);  // not scaled
  SolidBrush red(kRed);
  c.g.FillRectangle(&red, 0, 0, 2, 2);
  EXPECT_TRUE(InkMatches(c, [](int x, int y) { return x >= 5 && x < 9 && y < 4; }));
}

TEST(GraphicsStroke, PensThinnerThanAPixelDrawOnePixel) {
  struct Case { REAL width, scale; };
  for (const Case k : {Case{0.1f, 1}, Case{0, 1}, Case{0.5f, 1}, Case{1, 1}, Case{1, 0.25f}, Case{0.1f, 4}}) {
    for (SmoothingMode mode : {SmoothingModeDefault, SmoothingModeHighQuality}) {
      SCOPED_TRACE(testing::Message() << "width " << k.width << " scale " << k.scale << " mode " << mode);
      Canvas c(30, 11);
      c.g.SetSmoothingMode(mode);
      c.g.ScaleTransform(k.scale, k.scale);
      Pen pen{Color(kRed), k.width};
      // Dividing by the scale keeps the line at device (0, 5) to (20, 5) in every case, so only
      // the pen's device width varies, such as 1 * 0.25 or 0.1 * 4.
      c.g.DrawLine(&pen, 0, 5 / k.scale, 20 / k.scale, 5 / k.scale);
      // Anti-aliased, the end pixels are half covered: the ends are on their centres.
      const int last = mode == SmoothingModeDefault ? 19 : 20;
      EXPECT_TRUE(InkMatches(c, [last](int x, int y) { return y == 5 && x <= last; }));
      // Full red in the middle shows the pen was widened to a whole pixel rather than drawn thin
      // and faint.
      EXPECT_EQ(c.At(10, 5), Color(kRed));
    }
  }
  // Wider pens keep their world width.
  Canvas c(30, 11);
  Pen wide{Color(kRed), 3};
  c.g.DrawLine(&wide, 0, 5, 20, 5);
  // Three units centred on y = 5 span 3.5 to 6.5, which holds the centres of rows 4, 5 and 6.
  EXPECT_TRUE(InkMatches(c, [](int x, int y) { return y >= 4 && y <= 6 && x < 20; }));
}

TEST(GraphicsStroke, DashPatternsAreInUnitsOfThePenWidth) {
  // Each character of unit stands for one pen width of line, '#' drawn and '.' left blank.
  struct Case { DashStyle style; const char* unit; };
  const Case cases[] = {{DashStyleSolid, "#"},
                        {DashStyleDash, "###."},
                        {DashStyleDot, "#."},
                        {DashStyleDashDot, "###.#."},
                        {DashStyleDashDotDot, "###.#.#."}};
  for (const Case& k : cases) {
    for (int width : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "style " << k.style << " width " << width);
      std::string expected;
      // Each character is repeated once per pixel of width, so a dash at width 2 reads "######..".
      // The length 48 is a whole number of units in every case; the longest, eight characters at
      // width 2, fits three times.
      while (expected.size() < 48) {
        for (const char* ch = k.unit; *ch; ++ch) expected.append(size_t(width), *ch);
      }
      expected.resize(48);
      Canvas c(60, 6);
      Pen pen{Color(kRed), REAL(width)};
      pen.SetDashStyle(k.style);
      c.g.DrawLine(&pen, 0, 2, 48, 2);
      std::string row;
      for (int x = 0; x < 48; ++x) row += c.Ink(x, 2) ? '#' : '.';
      EXPECT_EQ(row, expected);
    }
  }
  Pen pen{Color(kRed)};
  // A rejected style must leave the pen as it was, here still solid.
  EXPECT_EQ(pen.SetDashStyle(DashStyle(9)), InvalidParameter);
  EXPECT_EQ(pen.GetDashStyle(), DashStyleSolid);
}

TEST(GraphicsStroke, ShapesOutlineWhereTheirEdgesAre) {
  Canvas c(20, 20);
  Pen pen{Color(kRed), 1};
  c.g.DrawRectangle(&pen, 2, 3, 10, 5);
  // A stroke is centred on the edges, so the far sides at 2 + 10 = 12 and 3 + 5 = 8 are inked,
  // where a fill of the same rectangle would stop short of them.
  EXPECT_TRUE(InkMatches(c, [](int x, int y) {
    const bool onX = (x == 2 || x == 12) && y >= 3 && y <= 8;
    const bool onY = (y == 3 || y == 8) && x >= 2 && x <= 12;
    return onX || onY;
  }));

  // An open figure stays open when stroked; a path with a brush pen draws in the brush's colour.
  Canvas open(20, 20);
  GraphicsPath p;
  const PointF pts[3] = {{2, 2}, {15, 2}, {15, 15}};
  p.AddLines(pts, 3);
  SolidBrush blue(kBlue);
  Pen brushPen(&blue, 1);
  open.g.DrawPath(&brushPen, &p);
  EXPECT_EQ(open.At(8, 2), Color(kBlue));
  EXPECT_EQ(open.At(15, 8), Color(kBlue));
  // (8, 8) lies on the straight line from (15, 15) back to (2, 2), so ink here would mean the
  // figure had been closed.
  EXPECT_FALSE(open.Ink(8, 8));  // no closing diagonal
}

TEST(GraphicsClip, ReplaceIntersectExcludeAndReset) {
  SolidBrush red(kRed);
  // The rectangle reaches past the canvas on all sides, so whatever is left blank was kept out by
  // the clip.
  auto fillAll = [&](Canvas& c) { c.g.FillRectangle(&red, -5, -5, 40, 40); };

  Canvas c(20, 20);
  c.g.SetClip(RectF(0, 0, 10, 20));
  fillAll(c);
  EXPECT_TRUE(InkMatches(c, [](int x, int) { return x < 10; }));

  Canvas i(20, 20);
  i.g.SetClip(RectF(0, 0, 10, 20));
  i.g.IntersectClip(RectF(0, 0, 20, 10));
  i.g.ExcludeClip(RectF(2, 2, 4, 4));
  fillAll(i);
  auto quarterWithHole = [](int x, int y) { return x < 10 && y < 10 && !(x >= 2 && x < 6 && y >= 2 && y < 6); };
  EXPECT_TRUE(InkMatches(i, quarterWithHole));

  // Replace drops what was there; reset makes it infinite.
  Canvas r(20, 20);
  r.g.SetClip(RectF(0, 0, 5, 5));
  r.g.SetClip(RectF(15, 15, 5, 5), CombineModeReplace);
  fillAll(r);
  EXPECT_TRUE(InkMatches(r, [](int x, int y) { return x >= 15 && y >= 15; }));
  r.g.ResetClip();
  fillAll(r);
  EXPECT_TRUE(InkMatches(r, [](int, int) { return true; }));

  // A union cannot be one Cairo clip path; it still clips exactly.
  Canvas u(20, 20);
  u.g.SetClip(RectF(0, 0, 5, 5));
  u.g.SetClip(RectF(15, 15, 5, 5), CombineModeUnion);
  // The exclusion cuts both corner squares down to L shapes: (4, 2) and (17, 15) stay, while (4,
  // 4) and (16, 16) go.
  u.g.SetClip(RectF(3, 3, 14, 14), CombineModeExclude);
  fillAll(u);
  EXPECT_TRUE(InkMatches(u, [](int x, int y) { return (x < 3 && y < 5) || (x < 5 && y < 3) || (x >= 17 && y >= 15) || (x >= 15 && y >= 17); }));
}

TEST(GraphicsClip, ClipStaysInDeviceSpaceAndIsReportedInWorldSpace) {
  Canvas c(20, 20);
  c.g.TranslateTransform(5, 5);
  c.g.SetClip(RectF(0, 0, 5, 5));  // device (5, 5, 5, 5)
  // Resetting the transform must not move the clip, which was fixed in device pixels when it was
  // set.
  c.g.ResetTransform();
  SolidBrush red(kRed);
  c.g.FillRectangle(&red, 0, 0, 20, 20);
  EXPECT_TRUE(InkMatches(c, [](int x, int y) { return x >= 5 && x < 10 && y >= 5 && y < 10; }));

  c.g.TranslateTransform(2, 0);
  Region clip;
  // The region comes back through the inverse of the current transform: device columns 5 to 10
  // less the shift of 2 give world 3 to 8, so 4 is in and 8.5 is out.
  c.g.GetClip(&clip);
  EXPECT_TRUE(clip.IsVisible(4, 6));    // device (6, 6)
  EXPECT_FALSE(clip.IsVisible(8.5f, 6));  // device (10.5, 6)
  EXPECT_FALSE(c.g.IsClipEmpty());
  c.g.IntersectClip(RectF(50, 50, 2, 2));
  EXPECT_TRUE(c.g.IsClipEmpty());

  // Path clips are not anti-aliased: a pixel is in when its centre is.
  Canvas p(20, 20);
  p.g.SetSmoothingMode(SmoothingModeHighQuality);
  GraphicsPath disc;
  disc.AddEllipse(2, 2, 16, 16);
  p.g.SetClip(&disc);
  p.g.FillRectangle(&red, 0, 0, 20, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const BYTE a = p.At(x, y).GetA();
      EXPECT_TRUE(a == 0 || a == 255) << x << "," << y;
    }
  }
  EXPECT_TRUE(p.Ink(10, 10));
  // The disc has centre (10, 10) and radius 8; (3, 3) is about 9.9 away and so outside.
  EXPECT_FALSE(p.Ink(3, 3));
}

TEST(GraphicsFill, RegionsFillWithoutAntiAliasing) {
  Canvas c(20, 20);
  c.g.SetSmoothingMode(SmoothingModeHighQuality);
  GraphicsPath disc, bite;
  disc.AddEllipse(0, 0, 19, 19);
  bite.AddEllipse(6, 0, 19, 19);
  Region crescent(&disc);
  crescent.Exclude(&bite);
  SolidBrush red(kRed);
  c.g.FillRegion(&red, &crescent);
  // The region's own hit test at each pixel centre is the reference, so filling and IsVisible must
  // agree along the curved edges as well.
  EXPECT_TRUE(InkMatches(c, [&](int x, int y) { return crescent.IsVisible(REAL(x), REAL(y)); }));
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) EXPECT_TRUE(c.At(x, y).GetA() == 0 || c.At(x, y) == Color(kRed));
  }
}

TEST(GraphicsFill, BadNumbersDrawNothingAndLaterDrawsStillWork) {
  Canvas c(20, 20);
  SolidBrush red(kRed), blue(kBlue);
  c.g.FillRectangle(&blue, 15, 15, 5, 5);
  // Taken after the blue corner is drawn, so the later comparison catches erased pixels as well as
  // added ones.
  const auto before = c.Bytes();
  Pen pen{Color(kRed), 1};
  const PointF nanPoly[3] = {{0, 0}, {kNaN, 5}, {5, 5}};
  const PointF hugePoly[3] = {{0, 0}, {1e30f, 5}, {5, 1e30f}};
  GraphicsPath arc;

  EXPECT_EQ(c.g.FillRectangle(&red, kNaN, 0, 5, 5), InvalidParameter);
  EXPECT_EQ(c.g.FillRectangle(&red, 0, 0, kInf, 5), InvalidParameter);
  EXPECT_EQ(c.g.FillEllipse(&red, 0, 0, 5, kNaN), InvalidParameter);
  EXPECT_EQ(c.g.FillPolygon(&red, nanPoly, 3), InvalidParameter);
  // These coordinates are finite but far too large to draw, and must be refused just like NaN.
  EXPECT_EQ(c.g.FillPolygon(&red, hugePoly, 3), InvalidParameter);
  EXPECT_EQ(c.g.DrawLine(&pen, 0, 0, kNaN, 5), InvalidParameter);
  EXPECT_EQ(c.g.DrawArc(&pen, 0, 0, 10, 10, kNaN, 90), InvalidParameter);
  EXPECT_EQ(c.g.RotateTransform(kNaN), InvalidParameter);
  EXPECT_EQ(c.g.SetClip(RectF(kNaN, 0, 1, 1)), InvalidParameter);
  EXPECT_EQ(c.g.FillRectangle(&red, 0, 0, 0, 5), Ok);   // zero size: nothing to draw
  EXPECT_EQ(c.g.FillRectangle(&red, 0, 0, 5, -5), Ok);
  EXPECT_EQ(c.g.FillRectangle(nullptr, 0, 0, 5, 5), InvalidParameter);
  c.g.ScaleTransform(0, 0);  // a transform that flattens everything draws nothing
  c.g.FillRectangle(&red, 0, 0, 5, 5);
  c.g.DrawLine(&pen, 0, 0, 5, 5);
  EXPECT_EQ(c.Bytes(), before);
  EXPECT_EQ(c.g.GetLastStatus(), InvalidParameter);

  c.g.ResetTransform();
  EXPECT_EQ(c.g.FillRectangle(&red, 0, 0, 5, 5), Ok);
  EXPECT_EQ(c.At(2, 2), Color(kRed));
  // A Cairo context that has failed stays failed and ignores later drawing, so the bad values must
  // have been stopped before reaching it.
  EXPECT_EQ(cairo_status(c.g.Context()), CAIRO_STATUS_SUCCESS);
}

TEST(Graphics, FailedTargetsDrawNothingWithoutCrashing) {
  Bitmap failed(0, 0);
  EXPECT_EQ(failed.GetLastStatus(), InvalidParameter);
  Graphics g(&failed);
  SolidBrush red(kRed);
  EXPECT_NE(g.FillRectangle(&red, 0, 0, 5, 5), Ok);
  // The cast picks the HDC constructor, since a bare nullptr could match other pointer overloads.
  Graphics none(static_cast<HDC>(nullptr));
  EXPECT_NE(none.Clear(Color(kRed)), Ok);
}

TEST(Graphics, ObjectsOfDifferentThreadsDrawAtTheSameTime) {
  Bitmap sprite(8, 8);
  {
    Graphics g(&sprite);
    LinearGradientBrush ramp(RectF(0, 0, 8, 8), Color(kRed), Color(kBlue), LinearGradientModeForwardDiagonal);
    g.FillRectangle(&ramp, 0, 0, 8, 8);
  }
  // The lambda holds the sprite by reference and takes its canvas as an argument. The sprite must
  // therefore outlive the threads, and is the one bitmap they share.
  auto draw = [&sprite](Canvas* c) {
    c->g.SetSmoothingMode(SmoothingModeHighQuality);
    for (int i = 0; i < 20; ++i) {
      GraphicsPath p;
      p.AddEllipse(REAL(i), 3, 40, 30);
      PathGradientBrush pg(&p);
      pg.SetCenterColor(Color(kRed));
      c->g.FillPath(&pg, &p);
      Pen pen{Color(kBlue), 1.5f};
      pen.SetDashStyle(DashStyleDashDot);
      c->g.DrawPath(&pen, &p);
      c->g.DrawImage(&sprite, REAL(i), REAL(2 * i));  // one image read by every thread
    }
  };
  Canvas reference(64, 64);
  // The same drawing made on one thread before the others start gives the expected bytes.
  draw(&reference);
  std::vector<std::unique_ptr<Canvas>> canvases;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) canvases.push_back(std::make_unique<Canvas>(64, 64));
  for (auto& c : canvases) threads.emplace_back(draw, c.get());
  // Each thread must be joined before its canvas is read, and a std::thread destroyed while
  // joinable would end the process.
  for (auto& t : threads) t.join();
  for (auto& c : canvases) EXPECT_EQ(c->Bytes(), reference.Bytes());
}

}  // namespace
