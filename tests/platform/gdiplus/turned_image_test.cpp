// Small pictures drawn turned are sampled ahead of compositing; what lands on the canvas must be
// what Cairo's own bilinear draw of the turned rectangle gives.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gdiplus/matrix.h"
#include "tests/platform/gdiplus/canvas.h"

namespace {

using namespace Gdiplus;
using gdiplus_test::Canvas;
using gdiplus_test::ColorNear;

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
      if (x >= 32) ASSERT_EQ(c.At(x, y).GetA(), 0) << "ink outside the clip at " << x << ", " << y;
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

}  // namespace
