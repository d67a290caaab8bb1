// Small pictures drawn turned are sampled ahead of compositing; what lands on the canvas must be
// what Cairo's own bilinear draw of the turned rectangle gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdiplus/matrix.h"
#include "platform/gdiplus/turned_picture.h"
#include "tests/platform/gdiplus/canvas.h"
#include "tests/platform/gdiplus/picture_changes.h"

namespace {

using namespace Gdiplus;
using gdiplus_test::Canvas;
using gdiplus_test::ColorNear;
using gdiplus_test::PictureChange;
using gdiplus_test::PictureChanges;

// A needle-like picture: a two-pixel transparent margin round a body of colour and alpha ramps.
std::unique_ptr<Bitmap> MarginPicture(int w, int h, bool translucent) {
  auto b = std::make_unique<Bitmap>(w, h);
  for (int y = 2; y < h - 2; ++y) {
    for (int x = 2; x < w - 2; ++x) {
      const BYTE a = translucent ? BYTE(60 + (x * 13 + y * 7) % 190) : BYTE(255);
      b->SetPixel(x, y, Color(a, BYTE(20 * x % 256), BYTE(5 * y % 256), BYTE(255 - 9 * x % 256)));
    }
  }
  return b;
}

// Grey and white squares of 3 pixels, so blending with the background shows.
void Checker(Canvas& c) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      c.bitmap.SetPixel(x, y, Color((x / 3 + y / 3) % 2 ? 0xFF808080u : 0xFFFFFFFFu));
}

Matrix Turn(float angle, PointF centre) {
  Matrix m;
  m.Translate(centre.X, centre.Y);
  m.Rotate(angle);
  m.Translate(-centre.X, -centre.Y);
  return m;
}

// The straightforward draw: the turned rectangle filled with the bilinear-sampled picture.
void CairoTurnedDraw(Canvas& c, const Bitmap& picture, const Matrix& turn, float x, float y) {
  cairo_surface_t* target = c.bitmap.Surface();
  cairo_t* cr = cairo_create(target);
  REAL e[6];
  turn.GetElements(e);
  cairo_matrix_t ctm;
  cairo_matrix_init(&ctm, e[0], e[1], e[2], e[3], e[4], e[5]);
  cairo_set_matrix(cr, &ctm);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(picture.Surface());
  cairo_matrix_t pm;
  cairo_matrix_init_translate(&pm, -x, -y);
  cairo_pattern_set_matrix(p, &pm);
  cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, x, y, picture.GetWidth(), picture.GetHeight());
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_destroy(cr);
  cairo_surface_mark_dirty(target);
}

TEST(TurnedImage, MatchesCairosBilinearDrawAtEveryAngle) {
  const float angles[] = {0.0001f, 17.5f, 45, 90.0001f, 133.3f, 180.0001f, 251, 315.7f};
  for (const bool translucent : {false, true}) {
    const std::unique_ptr<Bitmap> picture = MarginPicture(12, 40, translucent);
    for (const float angle : angles) {
      SCOPED_TRACE(::testing::Message() << "angle " << angle << (translucent ? " translucent" : " opaque"));
      Canvas fast(64, 64), plain(64, 64);
      Checker(fast);
      Checker(plain);
      const Matrix turn = Turn(angle, PointF(32.3f, 31.6f));
      fast.g.SetTransform(&turn);
      ASSERT_EQ(fast.g.DrawImage(picture.get(), 26.3f, 8.6f, 12.0f, 40.0f), Ok);
      CairoTurnedDraw(plain, *picture, turn, 26.3f, 8.6f);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
          ASSERT_TRUE(ColorNear(fast.At(x, y), plain.At(x, y), 2)) << "pixel " << x << ", " << y;
    }
  }
}

// A needle of a gauge shown large (here 110 x 720, beyond 64 Ki pixels) is turned the same way.
// Cairo rounds its positions to 16.16 before it steps along a row, so far from the picture's
// origin its weights may stray by one 128th: across this picture's sharp colour steps that is one
// level more than on a small picture.
TEST(TurnedImage, LargePicturesMatchCairosBilinearDraw) {
  const std::unique_ptr<Bitmap> picture = MarginPicture(110, 720, true);
  for (const float angle : {17.5f, 133.3f, 251.0f}) {
    SCOPED_TRACE(::testing::Message() << "angle " << angle);
    Canvas fast(760, 760), plain(760, 760);
    Checker(fast);
    Checker(plain);
    const Matrix turn = Turn(angle, PointF(380.3f, 379.6f));
    fast.g.SetTransform(&turn);
    ASSERT_EQ(fast.g.DrawImage(picture.get(), 325.3f, 19.6f, 110.0f, 720.0f), Ok);
    CairoTurnedDraw(plain, *picture, turn, 325.3f, 19.6f);
    int differing = 0;
    for (int y = 0; y < 760; ++y) {
      for (int x = 0; x < 760; ++x) {
        ASSERT_TRUE(ColorNear(fast.At(x, y), plain.At(x, y), 3)) << "pixel " << x << ", " << y;
        differing += fast.At(x, y).GetValue() != plain.At(x, y).GetValue();
      }
    }
    // Cairo's draw and the sampled one round differently here and there; none would mean the
    // draw fell back to Cairo.
    EXPECT_GT(differing, 0);
  }
}

TEST(TurnedImage, KeepsToTheClipAndToTheSourceRectangle) {
  const std::unique_ptr<Bitmap> picture = MarginPicture(12, 40, false);
  Canvas c(64, 64);
  c.g.SetClip(RectF(0, 0, 32, 64));
  const Matrix turn = Turn(30, PointF(32, 32));
  c.g.SetTransform(&turn);
  c.g.DrawImage(picture.get(), 26.0f, 12.0f, 12.0f, 40.0f);
  bool inkLeft = false;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (x >= 32) {
        ASSERT_EQ(c.At(x, y).GetA(), 0) << "ink outside the clip at " << x << ", " << y;
      }
      inkLeft = inkLeft || c.At(x, y).GetA() != 0;
    }
  }
  EXPECT_TRUE(inkLeft);

  // The right half of a strip of two cells, turned: the left cell is not drawn (its red may only
  // tint the shared edge).
  Bitmap strip(20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) strip.SetPixel(x, y, Color(x < 10 ? 0xFFFF0000u : 0xFF0000FFu));
  Canvas cell(40, 40);
  const Matrix cellTurn = Turn(30, PointF(20, 20));
  cell.g.SetTransform(&cellTurn);
  cell.g.DrawImage(&strip, RectF(15, 15, 10, 20), 10, 0, 10, 20, UnitPixel);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_LT(cell.At(x, y).GetR(), 192) << "red at " << x << ", " << y;
}

TEST(TurnedImage, LongThinAndFarAwayPicturesDrawAsCairoDoes) {
  // A line of 2 x 30000 pixels turned half way spans a box of about 21000 x 21000: drawn by
  // Cairo's outline, not sampled over that box.
  Bitmap line(2, 30000);
  for (int y = 0; y < 30000; ++y)
    for (int x = 0; x < 2; ++x) line.SetPixel(x, y, Color(0xFFCC2200u));
  Canvas fast(64, 64), plain(64, 64);
  const Matrix turn = Turn(45, PointF(32, 32));
  fast.g.SetTransform(&turn);
  fast.g.SetSmoothingMode(SmoothingModeAntiAlias);
  ASSERT_EQ(fast.g.DrawImage(&line, 31.0f, -14968.0f, 2.0f, 30000.0f), Ok);
  CairoTurnedDraw(plain, line, turn, 31.0f, -14968.0f);
  EXPECT_EQ(fast.Bytes(), plain.Bytes());

  // Far off the target: nothing drawn, nothing undefined.
  const std::unique_ptr<Bitmap> picture = MarginPicture(12, 40, false);
  Canvas far(16, 16);
  const Matrix farTurn = Turn(30, PointF(3e9f, 3e9f));
  far.g.SetTransform(&farTurn);
  far.g.DrawImage(picture.get(), 3e9f, 3e9f, 12.0f, 40.0f);
  EXPECT_EQ(far.Bytes(), std::vector<unsigned char>(far.Bytes().size(), 0));
}

// Where two canvases' bytes first differ, for failure messages.
std::string FirstDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int stride) {
  for (size_t i = 0; i < a.size() && i < b.size(); i += 4)
    if (std::memcmp(&a[i], &b[i], 4) != 0) {
      char text[96];
      std::snprintf(text, sizeof text, "pixel %d, %d: %02x%02x%02x%02x against %02x%02x%02x%02x", int(i % stride / 4),
                    int(i / stride), a[i + 3], a[i + 2], a[i + 1], a[i], b[i + 3], b[i + 2], b[i + 1], b[i]);
      return text;
    }
  return a.size() == b.size() ? "" : "sizes differ";
}

// Translucent colours everywhere, so blending rounds differently from storing.
void Noise(Canvas& c) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const BYTE a = BYTE((x * 37 + y * 91) % 256);
      c.bitmap.SetPixel(x, y, Color(a, BYTE(x * 7 % 256), BYTE(y * 11 % 256), BYTE((x + y) * 5 % 256)));
    }
}

// The turned picture sampled into a box of its own, then composited by Cairo: what drawing
// straight into the target must equal, byte for byte.
void TwoStepDraw(Canvas& c, const Bitmap& picture, const cairo_matrix_t& toDevice, const RectF* clip) {
  const detail::PixelBox box = detail::TurnedPictureBox(toDevice, int(picture.GetWidth()), int(picture.GetHeight()));
  cairo_surface_t* turned = detail::TurnPicture(picture.Surface(), toDevice, box);
  ASSERT_NE(turned, nullptr);
  cairo_t* cr = cairo_create(c.bitmap.Surface());
  if (clip) {
    cairo_rectangle(cr, clip->X, clip->Y, clip->Width, clip->Height);
    cairo_clip(cr);
  }
  cairo_set_source_surface(cr, turned, box.x, box.y);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(turned);
}

TEST(TurnedImage, StraightIntoTheTargetEqualsTurningThenCompositing) {
  const float angles[] = {0.0001f, 17.5f, 45, 90.0001f, 133.3f, 200, 315.7f};
  const RectF clip(10, 6, 37, 41);
  for (const bool wide : {true, false}) {
    detail::SetTurnKernelForTests(wide, false, true);
    for (const bool translucent : {false, true}) {
      const std::unique_ptr<Bitmap> picture = MarginPicture(13, 41, translucent);
      for (const float angle : angles) {
        for (const bool clipped : {false, true}) {
          SCOPED_TRACE(::testing::Message() << "angle " << angle << (translucent ? " translucent" : " opaque")
                                            << (wide ? " wide" : " plain") << (clipped ? " clipped" : ""));
          Canvas direct(64, 64), twoStep(64, 64);
          Noise(direct);
          Noise(twoStep);
          const Matrix turn = Turn(angle, PointF(30.3f, 33.6f));
          if (clipped) direct.g.SetClip(clip);
          direct.g.SetTransform(&turn);
          ASSERT_EQ(direct.g.DrawImage(picture.get(), 24.3f, 9.6f, 13.0f, 41.0f), Ok);
          REAL e[6];
          turn.GetElements(e);
          cairo_matrix_t toDevice;
          cairo_matrix_init(&toDevice, e[0], e[1], e[2], e[3], e[4], e[5]);
          cairo_matrix_t place;
          cairo_matrix_init_translate(&place, double(24.3f), double(9.6f));
          cairo_matrix_multiply(&toDevice, &place, &toDevice);
          TwoStepDraw(twoStep, *picture, toDevice, clipped ? &clip : nullptr);
          ASSERT_EQ(FirstDifference(direct.Bytes(), twoStep.Bytes(), 256), "");
        }
      }
    }
  }
  detail::SetTurnKernelForTests(true, false, true);
}

// The canvas made noisy, its pixels to be written through the window.
detail::TurnTarget NoisyTarget(Canvas& c, const Rect& window, bool blend) {
  Noise(c);
  cairo_surface_flush(c.bitmap.Surface());
  detail::TurnTarget target;
  target.data = cairo_image_surface_get_data(c.bitmap.Surface());
  target.stride = cairo_image_surface_get_stride(c.bitmap.Surface());
  target.x0 = window.X;
  target.y0 = window.Y;
  target.x1 = window.X + window.Width;
  target.y1 = window.Y + window.Height;
  target.blend = blend;
  return target;
}

// The picture turned straight into a noisy 100 x 100 canvas through a window cutting the box,
// with the kernel chosen: what every kernel must give alike.
struct KernelChoice {
  bool wide, padded, outlined;
  detail::SolidSteps solid = detail::SolidSteps::Judged;
};

std::vector<unsigned char> TurnedInto(const Bitmap& picture, float angle, double dx, double dy, bool blend,
                                      KernelChoice kernel) {
  detail::SetTurnKernelForTests(kernel.wide, kernel.padded, kernel.outlined, kernel.solid);
  const Matrix turn = Turn(angle, PointF(50, 50));
  REAL e[6];
  turn.GetElements(e);
  cairo_matrix_t toDevice;
  cairo_matrix_init(&toDevice, e[0], e[1], e[2], e[3], e[4], e[5]);
  cairo_matrix_translate(&toDevice, dx, dy);
  const int w = int(picture.GetWidth()), h = int(picture.GetHeight());
  const detail::PixelBox box = detail::TurnedPictureBox(toDevice, w, h);
  Canvas c(100, 100);
  const detail::TurnTarget target = NoisyTarget(c, Rect(20, 15, 63, 85), blend);
  EXPECT_TRUE(detail::TurnPictureInto(picture.Surface(), toDevice, box, target));
  cairo_surface_mark_dirty(c.bitmap.Surface());
  detail::SetTurnKernelForTests(true, false, true);
  return c.Bytes();
}

TEST(TurnedImage, EveryKernelGivesTheSameBytes) {
  // Long rows (more than one eight-pixel step); opaque RGB24, translucent, clear-edged and flat
  // sources, sampled in their own memory or in a copy with a margin; rows kept to the ink's
  // outline or taken whole; steps looking for one colour all round or not; a target window
  // cutting the box; storing and blending.
  Bitmap rgb(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 30, 90));
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 30; ++x) rgb.SetPixel(x, y, Color(255, BYTE(x * 8), BYTE(y * 2), BYTE(x * y % 256)));
  const std::unique_ptr<Bitmap> translucent = MarginPicture(30, 90, true);
  Bitmap bleed(30, 90);
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 30; ++x) bleed.SetPixel(x, y, Color(BYTE(40 + (x * 31 + y * 17) % 210), BYTE(x * 8), 90, BYTE(y)));
  // A shadow: one translucent colour with smooth edges, and a patch of a second colour in it.
  Bitmap flat(30, 90);
  {
    Graphics g(&flat);
    g.SetSmoothingMode(SmoothingModeHighQuality);
    SolidBrush shade(Color(0x80808080u)), patch(Color(0xFF2040C0u));
    const PointF needle[] = {PointF(3.5f, 86.2f), PointF(15.2f, 2.7f), PointF(26.6f, 86.9f)};
    g.FillPolygon(&shade, needle, 3);
    g.FillRectangle(&patch, 11.0f, 40.0f, 8.0f, 30.0f);
  }
  const KernelChoice kernels[] = {{false, false, false},
                                  {true, false, true},
                                  {true, true, true},
                                  {false, false, true},
                                  {true, false, false},
                                  {true, false, true, detail::SolidSteps::Always},
                                  {true, true, false, detail::SolidSteps::Always},
                                  {true, false, true, detail::SolidSteps::Never}};
  for (const Bitmap* picture : {static_cast<const Bitmap*>(&rgb), static_cast<const Bitmap*>(translucent.get()),
                                static_cast<const Bitmap*>(&bleed), static_cast<const Bitmap*>(&flat)}) {
    for (const float angle : {3.0f, 61.0f, 178.0f, 289.0f}) {
      for (const bool blend : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "angle " << angle << (blend ? " blend" : " store"));
        const std::vector<unsigned char> reference = TurnedInto(*picture, angle, 35.25, 5.5, blend, kernels[0]);
        // Nothing outside the window.
        Canvas untouched(100, 100);
        Noise(untouched);
        const std::vector<unsigned char> before = untouched.Bytes();
        const int stride = 400;
        for (int y = 0; y < 100; ++y)
          for (int x = 0; x < 100; ++x)
            if (x < 20 || x >= 83 || y < 15) {
              ASSERT_EQ(std::memcmp(&reference[size_t(y) * stride + x * 4], &before[size_t(y) * stride + x * 4], 4), 0)
                  << x << ", " << y;
            }
        for (const KernelChoice& kernel : kernels) {
          SCOPED_TRACE(::testing::Message() << (kernel.wide ? "wide" : "plain") << (kernel.padded ? " padded" : "")
                                            << (kernel.outlined ? " outlined" : "") << " solid " << int(kernel.solid));
          EXPECT_EQ(FirstDifference(TurnedInto(*picture, angle, 35.25, 5.5, blend, kernel), reference, stride), "");
        }
      }
    }
  }
}

TEST(TurnedImage, RowsKeptToTheInkOutlineLoseNothing) {
  // Ink that is not convex, ink in the corners and on the edges, a lone pixel, faint ink (alpha
  // 1), widths that are not a multiple of four, and no ink at all: rows kept to the outline give
  // the same bytes as whole rows at every angle and sub-pixel offset.
  struct Shape {
    const char* name;
    int w, h;
    bool (*inked)(int x, int y, int w, int h);
  };
  const Shape shapes[] = {
      {"two blobs", 23, 61, [](int x, int y, int, int) { return (x - 5) * (x - 5) + (y - 8) * (y - 8) < 12 || (x > 15 && y > 50); }},
      {"corners", 17, 33, [](int x, int y, int w, int h) { return (x == 0 || x == w - 1) && (y == 0 || y == h - 1); }},
      {"lone pixel", 9, 14, [](int x, int y, int, int) { return x == 4 && y == 11; }},
      {"ell", 38, 45, [](int x, int y, int, int) { return (x >= 2 && x < 6 && y >= 2 && y < 43) || (y >= 39 && y < 43 && x >= 2 && x < 35); }},
      {"tapered", 38, 206, [](int x, int y, int, int) { return y > 1 && y < 204 && std::abs(2 * x - 37) < 4 + (y * 30) / 206; }},
      {"one column", 1, 40, [](int, int y, int, int) { return y % 7 != 3; }},
      {"three wide", 3, 12, [](int x, int y, int, int) { return x == 2 && y > 4; }},
      {"empty", 12, 12, [](int, int, int, int) { return false; }},
  };
  for (const Shape& shape : shapes) {
    Bitmap picture(shape.w, shape.h);
    for (int y = 0; y < shape.h; ++y)
      for (int x = 0; x < shape.w; ++x)
        if (shape.inked(x, y, shape.w, shape.h))
          picture.SetPixel(x, y, Color(BYTE((x + y) % 3 ? 255 : 1), BYTE(x * 9), BYTE(200 - y), 60));
    for (const float angle : {0.0f, 0.4f, 33.0f, 90.0f, 135.0f, 251.7f, 359.9f}) {
      for (const double offset : {0.0, 0.37, 0.5, 0.996}) {
        for (const bool blend : {false, true}) {
          SCOPED_TRACE(::testing::Message() << shape.name << " angle " << angle << " offset " << offset
                                            << (blend ? " blend" : " store"));
          const double dx = 50 - shape.w / 2.0 + offset, dy = 50 - shape.h / 2.0 - offset;
          EXPECT_EQ(FirstDifference(TurnedInto(picture, angle, dx, dy, blend, {true, false, true}),
                                    TurnedInto(picture, angle, dx, dy, blend, {true, false, false}), 400),
                    "");
          EXPECT_EQ(FirstDifference(TurnedInto(picture, angle, dx, dy, blend, {false, false, true}),
                                    TurnedInto(picture, angle, dx, dy, blend, {false, false, false}), 400),
                    "");
        }
      }
    }
  }
}

TEST(TurnedImage, APictureChangedSinceItsLastTurnedDrawIsDrawnAsItIsNow) {
  // What a turned draw learns of a picture (where its ink is, whether it reaches the edge, whether
  // it is mostly one colour) must not outlive a change to the picture, however it is written:
  // each change puts new ink outside the old ink and on the picture's edge.
  for (const PictureChange& change : PictureChanges(Rect(0, 30, 6, 12), Color(0xFF20C040u))) {
    SCOPED_TRACE(change.name);
    const std::unique_ptr<Bitmap> picture = MarginPicture(12, 42, true);
    const Matrix turn = Turn(33, PointF(32.3f, 31.6f));
    Canvas before(64, 64);
    before.g.SetTransform(&turn);
    ASSERT_EQ(before.g.DrawImage(picture.get(), 26.3f, 10.6f, 12.0f, 42.0f), Ok);
    change.apply(*picture);
    // The changed picture against a copy of it that was never drawn.
    const std::unique_ptr<Image> fresh(picture->Clone());
    Canvas after(64, 64), expected(64, 64);
    after.g.SetTransform(&turn);
    expected.g.SetTransform(&turn);
    ASSERT_EQ(after.g.DrawImage(picture.get(), 26.3f, 10.6f, 12.0f, 42.0f), Ok);
    ASSERT_EQ(expected.g.DrawImage(fresh.get(), 26.3f, 10.6f, 12.0f, 42.0f), Ok);
    EXPECT_EQ(after.Bytes(), expected.Bytes());
    EXPECT_NE(after.Bytes(), before.Bytes());
  }
}

}  // namespace

// A needle over its shadow: the shadow a flat translucent colour inside a clear margin, the
// needle an opaque (or translucent) body; both turned alike, the shadow moved off a little.
std::unique_ptr<Bitmap> FlatPicture(int w, int h, Color color) {
  auto b = std::make_unique<Bitmap>(w, h);
  for (int y = 2; y < h - 2; ++y)
    for (int x = 2 + y % 3; x < w - 2 - y % 5; ++x) b->SetPixel(x, y, color);
  return b;
}

cairo_matrix_t TurnedAt(float angle, PointF centre, double x, double y) {
  const Matrix turn = Turn(angle, centre);
  REAL e[6];
  turn.GetElements(e);
  cairo_matrix_t toDevice;
  cairo_matrix_init(&toDevice, e[0], e[1], e[2], e[3], e[4], e[5]);
  cairo_matrix_translate(&toDevice, x, y);
  return toDevice;
}

// Both pictures into a noisy canvas through a window, as a pair or one after the other.
std::vector<unsigned char> PairInto(const Bitmap& lower, const cairo_matrix_t& lowerAt, const Bitmap& upper,
                                    const cairo_matrix_t& upperAt, bool together) {
  Canvas c(150, 150);
  const detail::TurnTarget target = NoisyTarget(c, Rect(9, 4, 132, 133), true);
  const auto boxOf = [](const Bitmap& b, const cairo_matrix_t& m) {
    return detail::TurnedPictureBox(m, int(b.GetWidth()), int(b.GetHeight()));
  };
  if (together) {
    EXPECT_TRUE(detail::TurnPicturePairInto(lower.Surface(), lowerAt, boxOf(lower, lowerAt), upper.Surface(), upperAt,
                                            boxOf(upper, upperAt), target));
  } else {
    EXPECT_TRUE(detail::TurnPictureInto(lower.Surface(), lowerAt, boxOf(lower, lowerAt), target));
    EXPECT_TRUE(detail::TurnPictureInto(upper.Surface(), upperAt, boxOf(upper, upperAt), target));
  }
  cairo_surface_mark_dirty(c.bitmap.Surface());
  return c.Bytes();
}

TEST(TurnedImage, APairTurnedTogetherGivesTheBytesOfTwoDraws) {
  // Shadows moved right and down, up and left, and not at all, and more than one step of eight
  // either way (a row's shadow reaching past the needle's on either side); opaque and
  // translucent needles (where nothing of the shadow may be left out); boxes cut by the window,
  // in its middle and across its left and top edges; both kernels.
  const std::unique_ptr<Bitmap> shadow = FlatPicture(60, 118, Color(0x80, 0x40, 0x40, 0x40));
  const std::unique_ptr<Bitmap> opaque = MarginPicture(60, 118, false);
  const std::unique_ptr<Bitmap> translucent = MarginPicture(60, 118, true);
  const float angles[] = {0.0001f, 17.5f, 45, 90.0001f, 133.3f, 200, 315.7f};
  const double shifts[][2] = {{2, 2}, {-3.5, -1.25}, {0, 0}, {-11.5, 3}, {13.25, -6}};
  const double places[][2] = {{0, 0}, {-62, -58}};
  for (const bool wide : {true, false}) {
    detail::SetTurnKernelForTests(wide, false, true);
    for (const Bitmap* needle : {opaque.get(), translucent.get()}) {
      for (const float angle : angles) {
        for (const auto& shift : shifts) {
          for (const auto& place : places) {
            SCOPED_TRACE(::testing::Message() << "angle " << angle << " shift " << shift[0] << ", " << shift[1]
                                              << " place " << place[0] << ", " << place[1]
                                              << (needle == opaque.get() ? " opaque" : " translucent")
                                              << (wide ? " wide" : " plain"));
            const float cx = 75.5f + float(place[0]), cy = 70.25f + float(place[1]);
            const double x = 45.5 + place[0], y = 12.25 + place[1];
            const cairo_matrix_t upperAt = TurnedAt(angle, PointF(cx, cy), x, y);
            const cairo_matrix_t lowerAt =
                TurnedAt(angle, PointF(cx + float(shift[0]), cy + float(shift[1])), x + shift[0], y + shift[1]);
            ASSERT_EQ(FirstDifference(PairInto(*shadow, lowerAt, *needle, upperAt, true),
                                      PairInto(*shadow, lowerAt, *needle, upperAt, false), 600),
                      "");
          }
        }
      }
    }
  }
  detail::SetTurnKernelForTests(true, false, true);
}

TEST(TurnedImage, DrawImagePairDrawsWhatTwoDrawImagesDraw) {
  // Wide pictures take the shared pass, a narrow one, a clip and a scaled draw the two draws.
  const std::unique_ptr<Bitmap> shadow = FlatPicture(60, 100, Color(0x70, 0x20, 0x30, 0x40));
  const std::unique_ptr<Bitmap> needle = MarginPicture(60, 100, false);
  const std::unique_ptr<Bitmap> narrowShadow = FlatPicture(14, 100, Color(0x70, 0x20, 0x30, 0x40));
  const std::unique_ptr<Bitmap> narrow = MarginPicture(14, 100, false);
  struct Case {
    const char* name;
    const Bitmap* lower;
    const Bitmap* upper;
    bool clipped, scaled;
  };
  const Case cases[] = {{"wide", shadow.get(), needle.get(), false, false},
                        {"narrow", narrowShadow.get(), narrow.get(), false, false},
                        {"clipped", shadow.get(), needle.get(), true, false},
                        {"scaled", shadow.get(), needle.get(), false, true}};
  for (const Case& k : cases) {
    for (const float angle : {33.3f, 161.0001f, 287.5f}) {
      SCOPED_TRACE(::testing::Message() << k.name << " angle " << angle);
      Matrix lowerWorld = Turn(angle, PointF(82, 79)), upperWorld = Turn(angle, PointF(80, 77));
      if (k.scaled) upperWorld.Scale(1.5f, 1.5f, MatrixOrderAppend);
      const PointF lowerAt(52.25f, 18.5f), upperAt(50.25f, 16.5f);
      Canvas apart(160, 160), together(160, 160);
      for (Canvas* c : {&apart, &together}) {
        Noise(*c);
        if (k.clipped) c->g.SetClip(RectF(20, 10, 111, 95));
      }
      const Matrix kept = Turn(5, PointF(1, 1));
      together.g.SetTransform(&kept);
      ASSERT_EQ(together.g.DrawImagePair(k.lower, lowerWorld, lowerAt, k.upper, upperWorld, upperAt), Ok);
      Matrix after;
      together.g.GetTransform(&after);
      EXPECT_TRUE(after.Equals(&kept));
      apart.g.SetTransform(&lowerWorld);
      apart.g.DrawImage(k.lower, lowerAt.X, lowerAt.Y, REAL(k.lower->GetWidth()), REAL(k.lower->GetHeight()));
      apart.g.SetTransform(&upperWorld);
      apart.g.DrawImage(k.upper, upperAt.X, upperAt.Y, REAL(k.upper->GetWidth()), REAL(k.upper->GetHeight()));
      ASSERT_EQ(FirstDifference(together.Bytes(), apart.Bytes(), 640), "");
    }
  }
}
