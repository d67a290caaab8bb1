/*
 * Paints linear gradient, path gradient and texture brushes into small bitmaps and checks the
 * pixels read back, at a few telling points or across the whole canvas. Expected colours are
 * constants or are worked out here from the geometry, apart from the brush code. A pixel (x, y) is
 * taken to be centred on device point (x, y), so whole coordinates fall on pixel centres. Where
 * drawing is transformed, the inverted matrix takes a pixel back to the world before its colour is
 * computed. Two tests compare two ways of producing one picture instead: stepped against computed
 * fan rows, and opaque against nearly opaque gradients.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/gdiplus/cairo_util.h"
#include "platform/gdiplus/fan_raster.h"
#include "tests/platform/gdiplus/canvas.h"

namespace {

using namespace Gdiplus;
using gdiplus_test::Canvas;
using gdiplus_test::ColorNear;
using gdiplus_test::InkMatches;
using gdiplus_test::kBlack;
using gdiplus_test::kBlue;
using gdiplus_test::kGreen;
using gdiplus_test::kRed;
using gdiplus_test::kWhite;

TEST(LinearGradientBrush, ColoursSitOnTheRectangleEdges) {
  struct Case { LinearGradientMode mode; int startX, startY, endX, endY; };
  // Start pixels are centred exactly on the first colour's edge; end pixels one pixel in from the
  // other edge (at the edge itself the tiled ramp starts again).
  for (const Case k : {Case{LinearGradientModeHorizontal, 0, 5, 99, 5}, Case{LinearGradientModeVertical, 5, 0, 5, 99}}) {
    Canvas c(100, 100);
    LinearGradientBrush b(RectF(0, 0, 100, 100), Color(kRed), Color(kBlue), k.mode);
    c.g.FillRectangle(&b, 0, 0, 100, 100);
    EXPECT_EQ(c.At(k.startX, k.startY), Color(kRed)) << "mode " << k.mode;
    // At pixel 99 the ramp is 99/100 done: red is 255 * 0.01, about 3, and blue 255 * 0.99, about
    // 252, which gives 0xFF0300FC.
    EXPECT_TRUE(ColorNear(c.At(k.endX, k.endY), Color(0xFF0300FC), 2)) << "mode " << k.mode;
    EXPECT_TRUE(ColorNear(c.At(50, 50), Color(0xFF800080), 2)) << "mode " << k.mode;
  }
  // Isolines run across the ramp: the same colour all along a column.
  Canvas c(100, 10);
  LinearGradientBrush b(RectF(0, 0, 100, 10), Color(kRed), Color(kBlue), LinearGradientModeHorizontal);
  c.g.FillRectangle(&b, 0, 0, 100, 10);
  // Compared exactly, without a tolerance: along an isoline the position on the ramp does not
  // change, so rounding has nothing to differ by.
  for (int y = 1; y < 10; ++y) EXPECT_EQ(c.At(37, y), c.At(37, 0));
}

TEST(LinearGradientBrush, DiagonalsRunCornerToCornerOnANonSquareRectangle) {
  // One pixel more than the rectangle each way, so that all four of its corners fall on pixel
  // centres: (100, 0), (0, 50) and (100, 50) can be read directly.
  Canvas c(101, 51);
  LinearGradientBrush fwd(RectF(0, 0, 100, 50), Color(kRed), Color(kBlue), LinearGradientModeForwardDiagonal);
  c.g.FillRectangle(&fwd, 0, 0, 101, 51);
  EXPECT_EQ(c.At(0, 0), Color(kRed));
  // The position works out as (x/100 + y/50) / 2, here (0.99 + 0.98) / 2 = 0.985, which leaves
  // nearly 4 levels of red. The corner itself would already show the tiled ramp starting again.
  EXPECT_TRUE(ColorNear(c.At(99, 49), Color(kBlue), 4));
  // The other diagonal is an isoline: its two ends and the centre are the middle colour.
  EXPECT_TRUE(ColorNear(c.At(100, 0), Color(0xFF800080), 2));
  EXPECT_TRUE(ColorNear(c.At(0, 50), Color(0xFF800080), 2));
  EXPECT_TRUE(ColorNear(c.At(50, 25), Color(0xFF800080), 2));

  Canvas back(101, 51);
  LinearGradientBrush bwd(RectF(0, 0, 100, 50), Color(kRed), Color(kBlue), LinearGradientModeBackwardDiagonal);
  back.g.FillRectangle(&bwd, 0, 0, 101, 51);
  EXPECT_EQ(back.At(100, 0), Color(kRed));
  // Mirrored in x, the start is the top right corner and the end the bottom left, so (1, 49) is
  // again 0.985 of the way along.
  EXPECT_TRUE(ColorNear(back.At(1, 49), Color(kBlue), 4));
  EXPECT_TRUE(ColorNear(back.At(0, 0), Color(0xFF800080), 2));
  EXPECT_TRUE(ColorNear(back.At(100, 50), Color(0xFF800080), 2));
}

TEST(LinearGradientBrush, BlendShapesTheRamp) {
  // The tube: out and back, the second colour at the middle.
  const REAL factors[5] = {0, 0.5f, 1, 0.5f, 0};
  // The positions are uneven on purpose: half strength comes at 0.3 and 0.7, where an even spread
  // would put it at 0.25 and 0.75, so ignoring the positions would show at pixels 30 and 70.
  const REAL positions[5] = {0, 0.3f, 0.5f, 0.7f, 1};
  Canvas c(100, 4);
  LinearGradientBrush b(RectF(0, 0, 100, 4), Color(kBlack), Color(kWhite), LinearGradientModeHorizontal);
  ASSERT_EQ(b.SetBlend(factors, positions, 5), Ok);
  c.g.FillRectangle(&b, 0, 0, 100, 4);
  EXPECT_EQ(c.At(0, 1), Color(kBlack));
  EXPECT_EQ(c.At(50, 1), Color(kWhite));
  EXPECT_TRUE(ColorNear(c.At(30, 1), Color(0xFF808080), 2));
  EXPECT_TRUE(ColorNear(c.At(70, 1), Color(0xFF808080), 2));
  // Between 0.7 and 1 the factor falls from 0.5 to 0, so at 0.99 it is 0.5 * 0.01 / 0.3, about
  // 0.017, or 4 levels of white.
  EXPECT_TRUE(ColorNear(c.At(99, 1), Color(0xFF040404), 2));
  // Rising up to the middle and falling after it, with equal neighbours allowed, rules out a jump
  // or dip between the points read above.
  for (int x = 1; x < 100; ++x) {
    if (x <= 50) {
      EXPECT_GE(c.At(x, 1).GetR(), c.At(x - 1, 1).GetR()) << x;
    } else {
      EXPECT_LE(c.At(x, 1).GetR(), c.At(x - 1, 1).GetR()) << x;
    }
  }

  // Positions have to begin at 0. A refused blend must leave the earlier one in place, which the
  // count of 5 shows.
  const REAL badPositions[3] = {0.1f, 0.5f, 1};
  EXPECT_EQ(b.SetBlend(factors, badPositions, 3), InvalidParameter);
  EXPECT_EQ(b.GetBlendCount(), 5);
}

TEST(LinearGradientBrush, TileWrapRepeatsTheRampBeyondTheRectangle) {
  Canvas c(60, 2);
  LinearGradientBrush b(RectF(10, 0, 20, 2), Color(kRed), Color(kBlue), LinearGradientModeHorizontal);
  EXPECT_EQ(b.GetWrapMode(), WrapModeTile);
  c.g.FillRectangle(&b, 0, 0, 60, 2);
  EXPECT_EQ(c.At(10, 0), Color(kRed));
  EXPECT_EQ(c.At(30, 0), Color(kRed));  // the ramp starts again at its end edge
  // Pixel 9 lies at (9 - 10) / 20 = -0.05, which tiling turns into 0.95: red 13 (0x0D) and blue
  // 242 (0xF2).
  EXPECT_TRUE(ColorNear(c.At(9, 0), Color(0xFF0D00F2), 2));  // just before the start: near the end colour
  // The ramp is 20 wide, so pixels 20 apart show the same place on it. Stopping at 40 keeps x + 20
  // within the 60 pixel canvas.
  for (int x = 0; x < 40; ++x) EXPECT_TRUE(ColorNear(c.At(x, 0), c.At(x + 20, 0), 1)) << x;
}

TEST(LinearGradientBrush, EveryPixelTakesTheColourOfItsPlaceOnTheRamp) {
  // A ramp from (30, 20) back to (10, 10) under a turned world, beyond its ends tiled, clamped or
  // mirrored; half-transparent colours, mixed unpremultiplied.
  const PointF from(30, 20), to(10, 10);
  const Color first(0xFFFF8000u), second(0x800040FFu);
  struct Case { WrapMode wrap; const char* name; };
  for (const Case k : {Case{WrapModeTile, "tile"}, Case{WrapModeClamp, "clamp"}, Case{WrapModeTileFlipX, "mirror"}}) {
    SCOPED_TRACE(k.name);
    Canvas c(60, 50);
    c.g.TranslateTransform(8, 3);
    c.g.RotateTransform(20);
    Matrix toWorld;
    c.g.GetTransform(&toWorld);
    // Until here the matrix takes world to device; inverted it takes a pixel to its world point.
    // Only this copy changes, so the drawing below still uses the forward transform.
    ASSERT_EQ(toWorld.Invert(), Ok);
    LinearGradientBrush b(from, to, first, second);
    ASSERT_EQ(b.SetWrapMode(k.wrap), Ok);
    // Large enough to cover the whole canvas under the turn, so each pixel has a colour to check.
    ASSERT_EQ(c.g.FillRectangle(&b, -100, -100, 300, 300), Ok);
    const double dx = to.X - from.X, dy = to.Y - from.Y;
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 60; ++x) {
        const PointF w = toWorld.Apply(PointF(REAL(x), REAL(y)));
        // Projects the world point onto the line from start to end: 0 at the start, 1 at the end.
        // The point (20, 15) gives (-10 * -20 + -5 * -10) / 500 = 0.5.
        double t = ((w.X - from.X) * dx + (w.Y - from.Y) * dy) / (dx * dx + dy * dy);
        if (k.wrap == WrapModeTile) {
          // At a whole number the colour jumps from the second back to the first, so a tiny
          // difference in t may put a pixel on either side. Pixels within 0.02 of the jump are
          // left out.
          if (std::fabs(t - std::round(t)) < 0.02) continue;  // the seam where the ramp starts again
          // Keeps the fractional part and also works before the start, where -0.25 becomes 0.75.
          t -= std::floor(t);
        } else if (k.wrap == WrapModeClamp) {
          t = std::clamp(t, 0.0, 1.0);
        } else {
          // Folds t into a wave of period 2 by taking the distance to the nearest even number:
          // 1.25 gives |1.25 - 2| = 0.75, and -0.25 gives 0.25.
          t = std::fabs(t - 2 * std::floor(t / 2 + 0.5));
        }
        // Alpha is mixed like the other channels and on its own, with no weighting of the colours
        // by alpha. By now t lies within 0 to 1, so the result fits a byte.
        auto mix = [t](int a, int b) { return BYTE(std::lround(a + (b - a) * t)); };
        const Color expected(mix(first.GetA(), second.GetA()), mix(first.GetR(), second.GetR()),
                             mix(first.GetG(), second.GetG()), mix(first.GetB(), second.GetB()));
        ASSERT_TRUE(ColorNear(c.At(x, y), expected, 2)) << x << "," << y << " t " << t;
      }
    }
  }
}

TEST(LinearGradientBrush, DegenerateRectanglesPaintNothing) {
  Canvas c(10, 10);
  LinearGradientBrush b(RectF(0, 0, 0, 10), Color(kRed), Color(kBlue), LinearGradientModeHorizontal);
  // A constructor cannot return a status, so the zero width is reported through the brush's last
  // status. Filling with such a brush must then leave the canvas clear.
  EXPECT_EQ(b.GetLastStatus(), InvalidParameter);
  c.g.FillRectangle(&b, 0, 0, 10, 10);
  EXPECT_TRUE(InkMatches(c, [](int, int) { return false; }));
}

TEST(PathGradientBrush, CentreColourAtTheCentreSurroundAtTheBoundaryNothingOutside) {
  Canvas c(101, 101);
  GraphicsPath circle;
  circle.AddEllipse(0, 0, 100, 100);
  PathGradientBrush b(&circle);
  b.SetCenterColor(Color(kRed));
  Color surround(kBlue);
  // The count is passed by address and so needs a variable. One colour serves the whole boundary.
  INT one = 1;
  ASSERT_EQ(b.SetSurroundColors(&surround, &one), Ok);
  PointF centre;
  b.GetCenterPoint(&centre);
  EXPECT_NEAR(centre.X, 50, 0.01);
  EXPECT_NEAR(centre.Y, 50, 0.01);
  // Filled over a larger rectangle: the boundary still limits the paint.
  c.g.FillRectangle(&b, 0, 0, 101, 101);
  EXPECT_TRUE(ColorNear(c.At(50, 50), Color(kRed), 3));
  EXPECT_TRUE(ColorNear(c.At(50, 25), Color(0xFF800080), 4));  // half way out
  EXPECT_TRUE(ColorNear(c.At(75, 50), Color(0xFF800080), 4));
  // Pixel (50, 1) is 49 of 50 out from the centre, so about 5 levels of red remain; the tolerance
  // of 8 takes that in.
  EXPECT_TRUE(ColorNear(c.At(50, 1), Color(kBlue), 8));
  EXPECT_TRUE(ColorNear(c.At(99, 50), Color(kBlue), 8));
  for (int y = 0; y < 101; ++y) {
    for (int x = 0; x < 101; ++x) {
      const double r = std::hypot(x - 50.0, y - 50.0);
      // Pixels between 49.5 and 50.5 from the centre straddle the circle and may be partly
      // covered, so they are not checked either way.
      if (r > 50.5) {
        ASSERT_FALSE(c.Ink(x, y)) << x << "," << y;
      } else if (r < 49.5) {
        ASSERT_TRUE(c.Ink(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(PathGradientBrush, MovedCentreAndPerPointColours) {
  Canvas c(41, 41);
  const PointF square[4] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  PathGradientBrush b(square, 4);
  b.SetCenterPoint(PointF(10, 20));
  b.SetCenterColor(Color(kWhite));
  const Color corners[4] = {Color(kRed), Color(kGreen), Color(kBlue), Color(kBlack)};
  INT n = 4;
  ASSERT_EQ(b.SetSurroundColors(corners, &n), Ok);
  c.g.FillRectangle(&b, 0, 0, 41, 41);
  EXPECT_TRUE(ColorNear(c.At(10, 20), Color(kWhite), 8));
  // The ray from (10, 20) through (1, 1) meets the top edge, and the pixel is 19/20 of the way
  // there. A twentieth of white, about 13 levels, is still mixed in, hence the wide tolerance.
  EXPECT_TRUE(ColorNear(c.At(1, 1), Color(kRed), 16));
  EXPECT_TRUE(ColorNear(c.At(39, 1), Color(kGreen), 16));
  EXPECT_TRUE(ColorNear(c.At(39, 39), Color(kBlue), 16));
  EXPECT_TRUE(ColorNear(c.At(1, 39), Color(kBlack), 16));

  // More colours than the path has points is an error; the square has four.
  INT tooMany = 9;
  EXPECT_EQ(b.SetSurroundColors(corners, &tooMany), InvalidParameter);
}

TEST(PathGradientBrush, EveryPixelTakesTheColourOfItsRayFromTheCentre) {
  // A convex pentagon, centre off the middle: along each ray from the centre the colour runs
  // linearly from the centre colour to the surround colour at the boundary.
  const PointF shape[5] = {{4, 6}, {50, 2}, {58, 40}, {30, 58}, {2, 44}};
  const PointF centre(22, 24);
  const Color inner(0xFFFF8000u), outer(0x800040FFu);
  // How far out along its ray a world point lies: 0 at the centre, 1 on the boundary.
  auto reach = [&](double x, double y) {
    double out = -1e9;
    for (int i = 0; i < 5; ++i) {
      const PointF a = shape[i], b = shape[(i + 1) % 5];
      const double nx = b.Y - a.Y, ny = a.X - b.X;
      out = std::max(out, (nx * (x - centre.X) + ny * (y - centre.Y)) / (nx * (a.X - centre.X) + ny * (a.Y - centre.Y)));
    }
    return out;
  };
  struct Case { const char* name; SmoothingMode smoothing; REAL turn, scale, dx, dy; };
  for (const Case k : {Case{"plain", SmoothingModeDefault, 0, 1, 0, 0},
                       Case{"turned and scaled", SmoothingModeHighQuality, 30, 1.3f, 50, 4},
                       Case{"shifted by a fraction", SmoothingModeHighQuality, 0, 1, 10.25f, 7.5f}}) {
    SCOPED_TRACE(k.name);
    Canvas c(100, 100);
    c.g.SetSmoothingMode(k.smoothing);
    // Each call is applied ahead of those before it, so the shape is scaled first, then turned,
    // then moved.
    c.g.TranslateTransform(k.dx, k.dy);
    c.g.RotateTransform(k.turn);
    c.g.ScaleTransform(k.scale, k.scale);
    Matrix toWorld;
    c.g.GetTransform(&toWorld);
    ASSERT_EQ(toWorld.Invert(), Ok);
    PathGradientBrush b(shape, 5);
    b.SetCenterPoint(centre);
    b.SetCenterColor(inner);
    INT one = 1;
    b.SetSurroundColors(&outer, &one);
    ASSERT_EQ(c.g.FillPolygon(&b, shape, 5), Ok);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        // Each pixel's square: wholly outside when one edge's line separates it from the shape
        // (the shape is convex), wholly inside when its corners are.
        PointF corners[4];
        // Bit 0 of i picks the left or right side and bit 1 the top or bottom. The corners are
        // taken to the world, so both tests below can use the untransformed shape.
        for (int i = 0; i < 4; ++i) corners[i] = toWorld.Apply(PointF(x + (i & 1 ? 0.5f : -0.5f), y + (i & 2 ? 0.5f : -0.5f)));
        bool outside = false;
        double most = -1e9;
        for (int e = 0; e < 5; ++e) {
          const PointF a = shape[e], b = shape[(e + 1) % 5];
          bool beyond = true;
          // Positive means on the outer side of the edge. That depends on the shape's points
          // running clockwise on screen; listed the other way round, the sign would flip.
          for (const PointF q : corners) beyond = beyond && (b.Y - a.Y) * (q.X - a.X) + (a.X - b.X) * (q.Y - a.Y) > 0;
          outside = outside || beyond;
        }
        for (const PointF q : corners) most = std::max(most, reach(q.X, q.Y));
        // Pixels neither wholly outside nor wholly inside are cut by the boundary and are not
        // checked, since their ink depends on coverage.
        if (outside) {
          ASSERT_FALSE(c.Ink(x, y)) << x << "," << y;
        } else if (most < 1) {
          const PointF w = toWorld.Apply(PointF(REAL(x), REAL(y)));
          const double t = reach(w.X, w.Y);
          // Stays in floating point, so that each channel is rounded just once, when the expected
          // colour is put together.
          auto mix = [t](int a, int b) { return a + (b - a) * t; };
          const double alpha = mix(inner.GetA(), outer.GetA());
          // Read back un-premultiplied: rounding of the stored premultiplied value costs up to 2 levels.
          const Color expected(BYTE(std::lround(alpha)), BYTE(std::lround(mix(inner.GetR(), outer.GetR()))),
                               BYTE(std::lround(mix(inner.GetG(), outer.GetG()))),
                               BYTE(std::lround(mix(inner.GetB(), outer.GetB()))));
          ASSERT_TRUE(ColorNear(c.At(x, y), expected, 2)) << x << "," << y << " t " << t;
        }
      }
    }
  }
}

TEST(PathGradientBrush, SteppedRowsMatchRowsWorkedOutAfresh) {
  // Fans that turn once round their centre, rasterised both ways. Rays through pixel centres
  // must give their pixels to a wedge either way, so nothing differs by more than rounding.
  using detail::FanTriangle;
  auto polygon = [](const std::vector<PointF>& points, Color colour) {
    // One triangle for each edge, the last joining the final point to the first, so the fan closes
    // round the centre. Both outer corners get the same colour, so the colour varies only
    // outwards.
    std::vector<FanTriangle> fan;
    for (size_t i = 0; i < points.size(); ++i) {
      const PointF a = points[i], b = points[(i + 1) % points.size()];
      fan.push_back({a.X, a.Y, b.X, b.Y, colour, colour});
    }
    return fan;
  };
  auto star = [](double cx, double cy, int tips, double outer, double inner, double turn) {
    std::vector<PointF> points;
    for (int i = 0; i < 2 * tips; ++i) {
      // Radii alternate between outer and inner at even angles. Equal radii give a regular
      // polygon, so 24 tips at 15 and 15 make one of 48 sides.
      const double r = i % 2 ? inner : outer, a = turn + i * M_PI / tips;
      points.emplace_back(REAL(cx + r * std::cos(a)), REAL(cy + r * std::sin(a)));
    }
    return points;
  };
  struct Case {
    const char* name;
    double cx, cy;
    std::vector<PointF> boundary;
    Color centre, surround;
    // The window to rasterise: image pixel (0, 0) stands for device pixel (x0, y0), and x0 or y0
    // may be negative.
    int x0, y0, w, h;
  };
  const Case cases[] = {
      {"many-sided, centre between pixels", 20.5, 17.25, star(20.5, 17.25, 24, 15, 15, 0.1), Color(kWhite),
       Color(0xFF006400u), 0, 0, 48, 40},
      {"square on pixel centres", 12, 12, {{2, 2}, {22, 2}, {22, 22}, {2, 22}}, Color(kRed), Color(kBlue), 0, 0, 26, 26},
      {"octagon with rays through pixel centres", 20, 20,
       {{30, 20}, {40, 30}, {30, 40}, {20, 36}, {10, 40}, {4, 20}, {10, 0}, {20, 8}}, Color(kBlack), Color(kWhite), 0, 0,
       44, 44},
      {"star, see-through, window cut on two sides", 30, 25, star(30, 25, 5, 24, 9, 0.3), Color(0x80FF8000u),
       Color(0x200040FFu), 12, -4, 40, 40},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::vector<FanTriangle> fan = polygon(k.boundary, k.surround);
    cairo_surface_t* stepped = detail::RasterizeFan(k.cx, k.cy, k.centre, fan, k.x0, k.y0, k.w, k.h, detail::FanRows::Stepped);
    cairo_surface_t* computed =
        detail::RasterizeFan(k.cx, k.cy, k.centre, fan, k.x0, k.y0, k.w, k.h, detail::FanRows::Computed);
    // Both must exist before pixels are read from them. The two images belong to the test, which
    // destroys them after comparing.
    ASSERT_NE(stepped, nullptr);
    ASSERT_NE(computed, nullptr);
    auto pixel = [&](cairo_surface_t* s, int x, int y) {
      // The stride counts bytes, so the row is found on the byte pointer before it is read as
      // 32-bit pixels.
      const unsigned char* row = cairo_image_surface_get_data(s) + size_t(y) * cairo_image_surface_get_stride(s);
      return Color(reinterpret_cast<const std::uint32_t*>(row)[x]);
    };
    for (int y = 0; y < k.h; ++y) {
      for (int x = 0; x < k.w; ++x) {
        // The stored values are compared as they are, without un-premultiplying, which would
        // magnify a one-level difference at low alpha.
        ASSERT_TRUE(ColorNear(pixel(stepped, x, y), pixel(computed, x, y), 1)) << k.x0 + x << "," << k.y0 + y;
      }
    }
    cairo_surface_destroy(stepped);
    cairo_surface_destroy(computed);
  }
}

TEST(GradientFill, OpaqueGradientsDrawLikeTheirAlmostOpaqueTwins) {
  // Opaque gradients take their own way into the target (replacing it through the coverage);
  // colours one alpha level short of opaque take the general one. Over a background of stripes,
  // partly transparent, both must give the same picture: edges blend alike, the clip and the
  // transform hold, and nothing outside the shape changes.
  struct Case {
    const char* name;
    // linear picks the brush, and wider fills a rectangle beyond the shape, so that the path
    // gradient's own boundary has to limit the paint.
    bool linear, antiAliased, clipped, turned, wider;
  };
  const Case cases[] = {
      {"path gradient", false, true, false, false, false},
      {"path gradient, turned and scaled", false, true, false, true, false},
      {"path gradient, clipped", false, true, true, false, false},
      {"path gradient over a wider fill", false, true, false, false, true},
      {"path gradient, aliased", false, false, false, false, false},
      {"linear gradient", true, true, false, false, false},
      {"linear gradient, clipped, turned and scaled", true, true, true, true, false},
  };
  auto draw = [](const Case& k, BYTE alpha, Canvas* c) {
    // Stripes three pixels wide; the left quarter is see-through.
    for (int x = 0; x < c->Width(); x += 3) {
      SolidBrush stripe(Color(x < c->Width() / 4 ? 0x60 : 0xFF, (x / 3) % 2 ? 0x20 : 0xC0, 0x80, (x / 3) % 2 ? 0xE0 : 0x30));
      c->g.FillRectangle(&stripe, REAL(x), 0, 3, REAL(c->Height()));
    }
    c->g.SetSmoothingMode(k.antiAliased ? SmoothingModeAntiAlias : SmoothingModeNone);
    if (k.turned) {
      c->g.TranslateTransform(40, 2);
      c->g.RotateTransform(25);
      c->g.ScaleTransform(1.2f, 0.9f);
    }
    if (k.clipped) {
      // Set after the transform, so the clip turns and scales with the shape. The ellipse then
      // cuts the rectangle down further, leaving a curved clip edge.
      c->g.SetClip(RectF(7.5f, 5.25f, 50, 44));
      GraphicsPath round;
      round.AddEllipse(20, 0, 50, 50);
      c->g.SetClip(&round, CombineModeIntersect);
    }
    GraphicsPath shape;
    // Fractional bounds leave edge pixels partly covered, which is where replacing through the
    // coverage and ordinary blending could part.
    shape.AddEllipse(4.25f, 3.5f, 52, 47);
    const Color inner(alpha, 0xFF, 0xF0, 0x20), outer(alpha, 0x10, 0x30, 0x90);
    if (k.linear) {
      LinearGradientBrush b(RectF(4, 3, 52, 47), inner, outer, LinearGradientModeForwardDiagonal);
      c->g.FillPath(&b, &shape);
      return;
    }
    PathGradientBrush b(&shape);
    b.SetCenterColor(inner);
    INT one = 1;
    b.SetSurroundColors(&outer, &one);
    if (k.wider) c->g.FillRectangle(&b, 0, 0, 64, 56);
    else c->g.FillPath(&b, &shape);
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas opaque(72, 60), twin(72, 60);
    draw(k, 255, &opaque);
    draw(k, 254, &twin);
    for (int y = 0; y < opaque.Height(); ++y) {
      // At alpha 254 the twin lets 1/255 of the background through, at most one level a channel;
      // the rest of the tolerance is for rounding.
      for (int x = 0; x < opaque.Width(); ++x) ASSERT_TRUE(ColorNear(opaque.At(x, y), twin.At(x, y), 3)) << x << "," << y;
    }
  }
  // And the first way is the one taken.
  GraphicsPath shape;
  // The pictures above would agree even if both took the general way, so the pattern itself is
  // checked to be one that qualifies. No colours are set: the brush's defaults have to be opaque.
  shape.AddEllipse(4, 3, 52, 47);
  PathGradientBrush b(&shape);
  cairo_matrix_t pixels;
  cairo_matrix_init_identity(&pixels);
  cairo_pattern_t* p = b.CreateDevicePattern(pixels, 0, 0, 72, 60);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(detail::OpaqueImagePattern(p));
  // The pattern was created for the caller, who has to release it.
  cairo_pattern_destroy(p);
}

// A 2 x 2 picture of four colours.
Bitmap* Quad() {
  // The caller owns the bitmap; the tests here hold it in a unique_ptr that outlives the brushes
  // made from it.
  auto* b = new Bitmap(2, 2);
  b->SetPixel(0, 0, Color(kRed));
  b->SetPixel(1, 0, Color(kGreen));
  b->SetPixel(0, 1, Color(kBlue));
  b->SetPixel(1, 1, Color(kWhite));
  return b;
}

TEST(TextureBrush, TilesFromTheWorldOriginPlainOrFlipped) {
  std::unique_ptr<Bitmap> quad(Quad());
  auto texel = [&](int u, int v) { return Color(quad->GetPixelArgb(u, v)); };
  // The texel a pixel shows, for each wrap mode: flipping mirrors every other tile.
  auto plain = [](int p) { return p % 2; };
  // Runs 0, 1, 1, 0 and repeats after four pixels: a tile followed by its mirror image.
  auto mirrored = [](int p) { return (p % 4 == 1 || p % 4 == 2) ? 1 : 0; };
  struct Case { WrapMode mode; bool flipX, flipY; };
  for (const Case k : {Case{WrapModeTile, false, false}, Case{WrapModeTileFlipX, true, false},
                       Case{WrapModeTileFlipY, false, true}, Case{WrapModeTileFlipXY, true, true}}) {
    SCOPED_TRACE(testing::Message() << "wrap " << k.mode);
    Canvas c(12, 12);
    TextureBrush b(quad.get(), k.mode);
    c.g.FillRectangle(&b, 3, 3, 9, 9);  // starts mid-pattern: anchored at (0, 0), not at the fill
    for (int y = 3; y < 12; ++y) {
      for (int x = 3; x < 12; ++x) {
        // Pixel (3, 3) shows texel (1, 1), white, when plain, but texel (0, 0), red, when flipped
        // both ways.
        const int u = k.flipX ? mirrored(x) : plain(x), v = k.flipY ? mirrored(y) : plain(y);
        ASSERT_EQ(c.At(x, y), texel(u, v)) << x << "," << y;
      }
    }
    EXPECT_FALSE(c.Ink(2, 2));
  }
}

TEST(TextureBrush, SourceRectangleAndTransform) {
  std::unique_ptr<Bitmap> quad(Quad());
  Canvas c(6, 6);
  TextureBrush column(quad.get(), WrapModeTile, RectF(1, 0, 1, 2));  // green over white
  c.g.FillRectangle(&column, 0, 0, 6, 6);
  // The tile is one texel wide and two high, so the colour changes from row to row but not along a
  // row.
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(c.At(x, 0), Color(kGreen));
    EXPECT_EQ(c.At(x, 1), Color(kWhite));
  }
  Canvas shifted(6, 6);
  TextureBrush moved(quad.get(), WrapModeTile);
  moved.TranslateTransform(1, 0);
  shifted.g.FillRectangle(&moved, 0, 0, 6, 6);
  EXPECT_EQ(shifted.At(1, 0), Color(kRed));
  // Moving the brush right by one puts texel 0 at pixel 1. Pixel 0 then shows the end of the tile
  // before it, which is texel 1, green.
  EXPECT_EQ(shifted.At(0, 0), Color(kGreen));

  // The rectangle reaches to 5 in a picture of 2 x 2. It is refused rather than cut to fit, and
  // the brush then paints nothing.
  TextureBrush outside(quad.get(), WrapModeTile, RectF(1, 1, 4, 4));
  EXPECT_EQ(outside.GetLastStatus(), InvalidParameter);
  Canvas none(4, 4);
  none.g.FillRectangle(&outside, 0, 0, 4, 4);
  EXPECT_TRUE(InkMatches(none, [](int, int) { return false; }));
}

}  // namespace
