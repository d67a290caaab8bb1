/*
 * Checks text alignment codes and the font wrapper that creates, draws with and measures by a GDI+
 * font. The usual order is to set the fields, call Create with a graphics, then draw or measure;
 * DrawStringOnce does without a separate Create. Glyph shapes depend on the installed fonts, so
 * the drawing tests look at the box around all visible ink and allow some slack. They also check
 * that the graphics gets its transform and rendering hint back.
 */
#include "draw/font.h"

#include <gtest/gtest.h>

#include "canvas/gdi_canvas.h"
#include "draw/position.h"
#include "tests/support/canvas.h"

namespace {

using namespace Draw3;
using Gdiplus::RectF;
using Gdiplus::StringAlignment;

TEST(ApplyTextAlign, RowGivesLineAlignmentColumnGivesAlignment) {
  const StringAlignment N = Gdiplus::StringAlignmentNear, C = Gdiplus::StringAlignmentCenter,
                        F = Gdiplus::StringAlignmentFar;
  // The nine codes form a 3 x 3 grid read row by row. Code 5 is row 1, column 2, which gives
  // centre for the line alignment and far for the alignment.
  const StringAlignment line[9] = {N, N, N, C, C, C, F, F, F};
  const StringAlignment align[9] = {N, C, F, N, C, F, N, C, F};
  for (int code = 0; code < 9; ++code) {
    Gdiplus::StringFormat f;
    ApplyTextAlign(code, f);
    EXPECT_EQ(f.GetLineAlignment(), line[code]) << code;
    EXPECT_EQ(f.GetAlignment(), align[code]) << code;
  }
  for (int code : {-1, 9, 100}) {
    Gdiplus::StringFormat f;
    // Values other than the near alignment are set first, so a code outside 0 to 8 that reset the
    // format would be noticed.
    f.SetAlignment(F);
    f.SetLineAlignment(C);
    ApplyTextAlign(code, f);
    EXPECT_EQ(f.GetAlignment(), F) << code;
    EXPECT_EQ(f.GetLineAlignment(), C) << code;
  }
}

// The box of all pixels with visible ink.
using Ink = support::Box;

// Each test starts with an empty 200 x 200 canvas, and InkBox covers everything drawn since the
// last SetUp.
class FontTest : public ::testing::Test {
 protected:
  void SetUp() override { GdiCanvas::Create(canvas_, 200, 200, Gdiplus::SmoothingModeHighQuality); }
  Ink InkBox() const { return support::AlphaInk(*canvas_.bitmap); }
  GdiCanvas canvas_;
};

TEST_F(FontTest, CreateMakesACellHeightFontAndBrush) {
  GFont font;
  EXPECT_EQ(font.face, L"Verdana");
  EXPECT_EQ(font.height, 30);
  EXPECT_EQ(font.weight, 400);
  font.height = 40;
  font.color = 0xFF00FF00u;
  font.Create(*canvas_.graphics);
  ASSERT_NE(font.font, nullptr);
  ASSERT_NE(font.brush, nullptr);
  // The height is the cell height: the font's line spacing.
  EXPECT_NEAR(font.font->GetHeight(), 40.0f, 1.5f);
  Gdiplus::Color c;
  font.brush->GetColor(&c);
  EXPECT_EQ(c.GetValue(), 0xFF00FF00u);

  GFont bold;
  bold.face = std::wstring(40, L'x');  // longer than a logical font holds: cut, not a fault
  bold.weight = 700;
  bold.Create(*canvas_.graphics);
  EXPECT_NE(bold.font, nullptr);
  auto copy = font.Clone();
  EXPECT_EQ(copy->height, 40);
  EXPECT_EQ(copy->color, 0xFF00FF00u);
  // Clone copies the settings but not the created font, so the copy needs its own Create before it
  // can draw.
  EXPECT_EQ(copy->font, nullptr);
}

TEST_F(FontTest, AnchorsTheTextOnThePoint) {
  struct Case { int alignment; bool leftOf, above; } cases[] = {
      {AnchorBottomRight, true, true}, {AnchorTopLeft, false, false}, {AnchorBottomLeft, false, true},
  };
  for (const auto& c : cases) {
    // Called again by hand to clear the canvas; otherwise the ink of the previous alignment would
    // widen the box.
    SetUp();
    GFont font;
    font.height = 20;
    font.Create(*canvas_.graphics);
    font.DrawString(L"Wg", *canvas_.graphics, c.alignment, 100, 100, 0);
    const Ink ink = InkBox();
    ASSERT_FALSE(ink.Empty()) << c.alignment;
    // Each side has two limits: the ink may not cross the anchor by more than a pixel, and it may
    // not lie far from it either. Text ending at the anchor must have its right edge between 93
    // and 101.
    if (c.leftOf) {
      EXPECT_LE(ink.right, 101) << c.alignment;
      EXPECT_GT(ink.right, 92) << c.alignment;
    } else {
      EXPECT_GE(ink.left, 99) << c.alignment;
      EXPECT_LT(ink.left, 108) << c.alignment;
    }
    if (c.above) {
      EXPECT_LE(ink.bottom, 101) << c.alignment;
      EXPECT_GT(ink.top, 75) << c.alignment;
    } else {
      EXPECT_GE(ink.top, 99) << c.alignment;
      EXPECT_LT(ink.bottom, 125) << c.alignment;
    }
  }
}

TEST_F(FontTest, TurnedTextRunsDownwardAndStateIsRestored) {
  GFont font;
  font.height = 20;
  font.Create(*canvas_.graphics);
  canvas_.graphics->SetTextRenderingHint(Gdiplus::TextRenderingHintSingleBitPerPixel);
  font.DrawString(L"MMMMMM", *canvas_.graphics, AnchorTopLeft, 100, 50, 90);
  const Ink ink = InkBox();
  ASSERT_FALSE(ink.Empty());
  // A long word turned a quarter clockwise about its top-left corner: tall, narrow, below the
  // point and to its left.
  EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
  EXPECT_GE(ink.top, 49);
  EXPECT_LE(ink.right, 101);
  EXPECT_EQ(canvas_.graphics->GetTextRenderingHint(), Gdiplus::TextRenderingHintSingleBitPerPixel);
  Gdiplus::Matrix m;
  canvas_.graphics->GetTransform(&m);
  EXPECT_TRUE(m.IsIdentity());
}

TEST_F(FontTest, MeasureIsCentredAndIgnoresTheTurn) {
  GFont font;
  font.height = 24;
  font.Create(*canvas_.graphics);
  RectF flat, turned;
  // The point is the centre of the measured box, so X plus half the width must give 80 again. The
  // second call differs only in its angle of 90, and its width and height must not swap.
  font.MeasureString(L"Scale", *canvas_.graphics, 80, 60, 0, flat);
  font.MeasureString(L"Scale", *canvas_.graphics, 80, 60, 90, turned);
  EXPECT_GT(flat.Width, 30);
  EXPECT_NEAR(flat.Height, 24, 1.5);
  EXPECT_NEAR(flat.X + flat.Width / 2, 80, 0.5);
  EXPECT_NEAR(flat.Y + flat.Height / 2, 60, 0.5);
  EXPECT_NEAR(turned.Width, flat.Width, 0.01);
  EXPECT_NEAR(turned.Height, flat.Height, 0.01);
  Gdiplus::Matrix m;
  canvas_.graphics->GetTransform(&m);
  EXPECT_TRUE(m.IsIdentity());
}

TEST_F(FontTest, DrawOnceCentresAndReleases) {
  GFont font;
  font.height = 20;
  font.DrawString(L"nothing yet", *canvas_.graphics, AnchorCenter, 100, 100, 0);  // before Create
  EXPECT_TRUE(InkBox().Empty());
  // This font has had no Create call, so DrawStringOnce has to make the font and brush itself;
  // both pointers must be null again afterwards.
  font.DrawStringOnce(L"OO", *canvas_.graphics, 100, 100, 0);
  const Ink ink = InkBox();
  ASSERT_FALSE(ink.Empty());
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 100, 3);
  EXPECT_EQ(font.font, nullptr);
  EXPECT_EQ(font.brush, nullptr);
}

}  // namespace
