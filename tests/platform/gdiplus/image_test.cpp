/*
 * Checks bitmap pixel access and cloning, then the pixels DrawImage leaves on a small canvas for
 * unscaled, scaled, recoloured and refused draws. Sprite supplies a picture of varied colour and
 * alpha, drawn where the result must match the source exactly. Where scaling or a colour matrix
 * takes part, the sources are plain red and blue, so the expected colours can be worked out by
 * hand. Each test builds its own bitmaps and canvases, and no state passes between them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/platform/gdiplus/canvas.h"

namespace {

using namespace Gdiplus;
using gdiplus_test::Canvas;
using gdiplus_test::ColorNear;
using gdiplus_test::InkMatches;
using gdiplus_test::kBlue;
using gdiplus_test::kRed;
using gdiplus_test::kWhite;

// A picture whose pixels all differ, some of them translucent.
std::unique_ptr<Bitmap> Sprite(int w, int h) {
  auto b = std::make_unique<Bitmap>(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Alpha is 255 where x + y divides by 3 and 90 + 20 * x elsewhere. The byte casts wrap from
      // x = 9 on (90 + 180 = 270), so keep sprites narrow if the values are to stay distinct.
      const BYTE a = BYTE((x + y) % 3 == 0 ? 255 : 90 + 20 * x);
      b->SetPixel(x, y, Color(a, BYTE(30 * x + 7), BYTE(40 * y + 3), BYTE(200 - 10 * x - 15 * y)));
    }
  }
  return b;
}

TEST(Bitmap, StartsTransparentAndClonesAreDeepCopies) {
  Bitmap b(3, 2);
  EXPECT_EQ(b.GetWidth(), 3u);
  EXPECT_EQ(b.GetHeight(), 2u);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(b.GetPixelArgb(x, y), 0u);
  }
  b.SetPixel(1, 1, Color(0x80FF0000u));
  Color c;
  b.GetPixel(1, 1, &c);
  EXPECT_TRUE(ColorNear(c, Color(0x80FF0000u), 1));  // reported without premultiplication

  std::unique_ptr<Image> copy(b.Clone());
  // Changing the original after the clone shows that the copy does not share its pixels.
  b.SetPixel(1, 1, Color(kBlue));
  EXPECT_TRUE(ColorNear(Color(copy->GetPixelArgb(1, 1)), Color(0x80FF0000u), 1));

  // The part starts at (1, 1), so its pixel (0, 0) is the one just set to blue.
  std::unique_ptr<Bitmap> part(b.Clone(1, 1, 2, 1));
  EXPECT_EQ(part->GetWidth(), 2u);
  EXPECT_EQ(part->GetPixelArgb(0, 0), kBlue);
  // Columns 2 to 3 and rows 1 to 2 reach past a 3 x 2 bitmap. The part is refused, not clipped,
  // and the error is read from the returned object.
  std::unique_ptr<Bitmap> outside(b.Clone(2, 1, 2, 2));
  EXPECT_EQ(outside->GetLastStatus(), InvalidParameter);
  EXPECT_EQ(outside->Surface(), nullptr);
}

TEST(DrawImage, UnscaledDrawsOnWholePixelsAreExactCopies) {
  auto sprite = Sprite(7, 5);
  for (SmoothingMode mode : {SmoothingModeDefault, SmoothingModeHighQuality}) {
    for (InterpolationMode interp : {InterpolationModeDefault, InterpolationModeHighQualityBicubic}) {
      Canvas c(16, 16);
      c.g.SetSmoothingMode(mode);
      c.g.SetInterpolationMode(interp);
      ASSERT_EQ(c.g.DrawImage(sprite.get(), 3, 2), Ok);
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
          // A 7 x 5 sprite at (3, 2) covers columns 3 to 9 and rows 2 to 6; all other pixels must
          // stay zero. Translucent pixels match exactly too, as they are drawn onto a transparent
          // canvas.
          const bool inside = x >= 3 && x < 10 && y >= 2 && y < 7;
          ASSERT_EQ(c.bitmap.GetPixelArgb(x, y), inside ? sprite->GetPixelArgb(x - 3, y - 2) : 0u) << x << "," << y;
        }
      }
    }
  }
  // A source rectangle in pixels, drawn one to one, and a translation by whole pixels.
  Canvas c(16, 16);
  c.g.TranslateTransform(4, 0);
  c.g.DrawImage(sprite.get(), RectF(0, 0, 3, 2), 2, 1, 3, 2, UnitPixel);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The translation puts the 3 x 2 part at columns 4 to 6 of rows 0 and 1, so canvas pixel (4,
      // 0) takes sprite pixel (2, 1).
      const bool inside = x >= 4 && x < 7 && y < 2;
      ASSERT_EQ(c.bitmap.GetPixelArgb(x, y), inside ? sprite->GetPixelArgb(x - 4 + 2, y + 1) : 0u) << x << "," << y;
    }
  }
}

TEST(DrawImage, ScaledIntoARectangle) {
  std::unique_ptr<Bitmap> two(new Bitmap(2, 1));
  two->SetPixel(0, 0, Color(kRed));
  two->SetPixel(1, 0, Color(kBlue));
  Canvas c(8, 4);
  c.g.SetInterpolationMode(InterpolationModeNearestNeighbor);
  c.g.DrawImage(two.get(), 0, 0, 8, 4);
  for (int y = 0; y < 4; ++y) {
    // Each source pixel becomes four columns wide, so the colour changes sharply between columns 3
    // and 4.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(c.At(x, y), Color(x < 4 ? kRed : kBlue)) << x << "," << y;
  }
  // Bilinear: a blend where the two source pixels meet, pure colours at the far ends.
  Canvas b(8, 4);
  b.g.DrawImage(two.get(), 0, 0, 8, 4);
  // The ends must stay pure: edge pixels may not mix with the transparency outside the picture.
  EXPECT_EQ(b.At(0, 1), Color(kRed));
  EXPECT_EQ(b.At(7, 1), Color(kBlue));
  EXPECT_GT(b.At(4, 1).GetR(), 0);
  EXPECT_GT(b.At(4, 1).GetB(), 0);
}

TEST(DrawImage, ColourMatrixScalesAlphaOrMixesChannels) {
  auto red = std::make_unique<Bitmap>(4, 4);
  {
    // The inner scope ends the Graphics before the bitmap serves as a source.
    Graphics g(red.get());
    g.Clear(Color(kRed));
  }
  ColorMatrix alpha{};
  for (int i = 0; i < 5; ++i) alpha.m[i][i] = 1;
  alpha.m[3][3] = 0.3f;
  ImageAttributes attrs;
  attrs.SetColorMatrix(&alpha, ColorMatrixFlagsDefault, ColorAdjustTypeBitmap);

  Canvas onWhite(4, 4);
  onWhite.g.Clear(Color(kWhite));
  onWhite.g.DrawImage(red.get(), RectF(0, 0, 4, 4), 0, 0, 4, 4, UnitPixel, &attrs);
  // With alpha 0.3 over white, green and blue keep 0.7 * 255 = 178.5, rounded to 0xB3, while red
  // stays full.
  EXPECT_TRUE(ColorNear(onWhite.At(1, 1), Color(0xFFFFB3B3u), 1));

  Canvas clear(4, 4);
  clear.g.DrawImage(red.get(), RectF(0, 0, 4, 4), 0, 0, 4, 4, UnitPixel, &attrs);
  // On a transparent canvas the alpha itself shows: 0.3 * 255 = 76.5, rounded to 0x4D.
  EXPECT_TRUE(ColorNear(clear.At(2, 2), Color(0x4DFF0000u), 1));

  // Rows are input channels and columns are outputs. The matrix starts as zeros, so red leaves its
  // own channel entirely, and opaque red comes out as blue at half alpha.
  ColorMatrix swap{};
  swap.m[0][2] = 1;  // red feeds blue
  swap.m[2][0] = 1;
  swap.m[1][1] = 1;
  swap.m[3][3] = 0.5f;
  swap.m[4][4] = 1;
  ImageAttributes swapAttrs;
  swapAttrs.SetColorMatrix(&swap);
  Canvas swapped(4, 4);
  swapped.g.DrawImage(red.get(), RectF(0, 0, 4, 4), 0, 0, 4, 4, UnitPixel, &swapAttrs);
  EXPECT_TRUE(ColorNear(swapped.At(0, 0), Color(0x800000FFu), 1));
}

TEST(DrawImage, BadInputDrawsNothing) {
  auto sprite = Sprite(4, 4);
  Canvas c(8, 8);
  const auto before = c.Bytes();
  const REAL nan = std::numeric_limits<REAL>::quiet_NaN();
  EXPECT_EQ(c.g.DrawImage(sprite.get(), nan, 0), InvalidParameter);
  EXPECT_EQ(c.g.DrawImage(sprite.get(), RectF(0, 0, 4, 4), 0, 0, nan, 4, UnitPixel), InvalidParameter);
  EXPECT_EQ(c.g.DrawImage(nullptr, 0, 0), InvalidParameter);
  Bitmap failed(-1, 4);
  EXPECT_EQ(c.g.DrawImage(&failed, 0, 0), InvalidParameter);
  // An empty target is not an error, unlike a NaN: the call succeeds and draws nothing.
  EXPECT_EQ(c.g.DrawImage(sprite.get(), 0, 0, 0, 4), Ok);
  EXPECT_EQ(c.Bytes(), before);
  // A valid draw after the refusals shows that they left the Graphics usable.
  EXPECT_EQ(c.g.DrawImage(sprite.get(), 0, 0), Ok);
  EXPECT_EQ(c.bitmap.GetPixelArgb(1, 1), sprite->GetPixelArgb(1, 1));
}

}  // namespace
