// DrawString and MeasureString: where the line box goes, what takes room, and what the pixels show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/gdiplus/graphics.h"

namespace Gdiplus {
namespace {

// The box round the painted pixels. It starts inside out, so the first pixel found sets all four
// sides through min and max, and right stays -1 when nothing is painted: check Any() before using
// the sides. The centres are in pixel indexes, so columns 10 to 13 give 11.5, not the geometric
// middle 12.
struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive pixel indexes
  bool Any() const { return right >= 0; }
  double CentreX() const { return (left + right) / 2.0; }
  double CentreY() const { return (top + bottom) / 2.0; }
};

// Reads the surface memory directly, so pending drawing has to be flushed first. The stride is in
// bytes, hence the row offset is added before the cast to 32-bit pixels; alpha is the top byte.
BYTE Alpha(const Bitmap& b, int x, int y) {
  cairo_surface_t* s = b.Surface();
  cairo_surface_flush(s);
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                y * cairo_image_surface_get_stride(s))[x] >> 24;
}

// The default threshold passes over faint anti-aliased fringes, so the box follows the solid
// strokes. The clipping tests pass 1 instead, where a single faint pixel outside must count.
Ink FindInk(const Bitmap& b, BYTE threshold = 0x60) {
  Ink ink;
  for (int y = 0; y < int(b.GetHeight()); ++y) {
    for (int x = 0; x < int(b.GetWidth()); ++x) {
      if (Alpha(b, x, y) < threshold) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

// Works on a clone because the generic format is a shared object: setting alignments on it
// directly would leak into the other tests. The caller owns the copy.
std::unique_ptr<StringFormat> Typographic(StringAlignment h, StringAlignment v) {
  std::unique_ptr<StringFormat> f(StringFormat::GenericTypographic()->Clone());
  f->SetAlignment(h);
  f->SetLineAlignment(v);
  return f;
}

// Sets the height as a LogFont cell rather than an em size, which lets the tests expect a line box
// exactly as tall as the number given here.
Font CellFont(const wchar_t* face, int cell) {
  LogFont lf;
  lf.height = cell;
  lf.faceName = face;
  return Font(lf);
}

// The share of the box, or of the spare room, that lies before the aligned point. A box 40 wide
// centred on x = 150 starts at 150 - 40 * 0.5 = 130.
double Factor(StringAlignment a) { return a == StringAlignmentNear ? 0 : a == StringAlignmentCenter ? 0.5 : 1; }

TEST(TextLayout, ZeroSizeBoxPutsTheAlignedPointOnTheOrigin) {
  const Font font = CellFont(L"Tahoma", 20);
  SolidBrush black(Color(0xFF000000u));
  const REAL x = 150, y = 60;
  struct Case {
    StringAlignment h, v;
  };
  // Each axis goes through its three alignments with the other one Near, then both are centred
  // together, so a mix-up of the two axes shows.
  for (const Case c : {Case{StringAlignmentNear, StringAlignmentNear}, Case{StringAlignmentCenter, StringAlignmentNear},
                       Case{StringAlignmentFar, StringAlignmentNear}, Case{StringAlignmentNear, StringAlignmentCenter},
                       Case{StringAlignmentNear, StringAlignmentFar}, Case{StringAlignmentCenter, StringAlignmentCenter}}) {
    SCOPED_TRACE(testing::Message() << "alignment " << c.h << " line alignment " << c.v);
    Bitmap bitmap(300, 120);
    Graphics g(&bitmap);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    const auto format = Typographic(c.h, c.v);
    RectF box;
    ASSERT_EQ(g.MeasureString(L"Hello", -1, &font, PointF(x, y), format.get(), &box), Ok);
    EXPECT_NEAR(box.Height, 20.0, 0.01);  // the line box is the cell
    EXPECT_NEAR(box.X, x - box.Width * Factor(c.h), 0.01);
    EXPECT_NEAR(box.Y, y - box.Height * Factor(c.v), 0.01);

    ASSERT_EQ(g.DrawString(L"Hello", -1, &font, PointF(x, y), format.get(), &black), Ok);
    const Ink ink = FindInk(bitmap);
    ASSERT_TRUE(ink.Any());
    switch (c.h) {
      // The ink starts about a pixel after the box because of the first letter's side bearing; the
      // tolerance of 2 covers the hinting and the threshold.
      case StringAlignmentNear: EXPECT_NEAR(ink.left, x + 1, 2); break;
      case StringAlignmentCenter: EXPECT_NEAR(ink.CentreX(), x, 2); break;
      // Pixel indexes are inclusive, so ink that ends exactly at x has x - 1 as its last column.
      case StringAlignmentFar: EXPECT_NEAR(ink.right, x - 1, 2); break;
    }
    // "Hello" sits on the baseline, which is the ascent below the line box's top, whatever the
    // ink's own height (centring uses the line box).
    EXPECT_NEAR(ink.bottom + 0.5, box.Y + font.Ascent(), 1.0);
    EXPECT_GE(ink.top, box.Y);
  }
}

TEST(TextLayout, LayoutRectangleAlignsInsideIt) {
  const Font font = CellFont(L"Verdana", 16);
  SolidBrush black(Color(0xFF000000u));
  const RectF rect(20, 10, 200, 80);
  for (StringAlignment a : {StringAlignmentNear, StringAlignmentCenter, StringAlignmentFar}) {
    Bitmap bitmap(260, 100);
    Graphics g(&bitmap);
    const auto format = Typographic(a, a);
    ASSERT_EQ(g.DrawString(L"Mid", -1, &font, rect, format.get(), &black), Ok);
    RectF box;
    g.MeasureString(L"Mid", -1, &font, rect, format.get(), &box);
    EXPECT_NEAR(box.X, rect.X + (rect.Width - box.Width) * Factor(a), 0.01) << a;
    // The spare height is worked out from the 16-pixel cell, not from the measured box, so a wrong
    // line height fails here too. Centred: 10 + (80 - 16) * 0.5 = 42; Far: 10 + 64 = 74.
    EXPECT_NEAR(box.Y, rect.Y + (rect.Height - 16) * Factor(a), 0.01) << a;
    const Ink ink = FindInk(bitmap);
    EXPECT_GE(ink.left, box.X - 1);
    EXPECT_LE(ink.right, box.GetRight() + 1);
  }
}

TEST(TextLayout, DefaultFormatKeepsASixthOfAnEmOnEachSide) {
  const Font font(L"Tahoma", 24, FontStyleRegular, UnitPixel);
  Bitmap bitmap(200, 60);
  Graphics g(&bitmap);
  RectF plain, padded;
  g.MeasureString(L"Hello", -1, &font, PointF(40, 10), StringFormat::GenericTypographic(), &plain);
  g.MeasureString(L"Hello", -1, &font, PointF(40, 10), &padded);  // no format: the generic default
  // A sixth of 24 is 4 pixels on each side, 8 in all, which is 24 / 3.
  EXPECT_NEAR(padded.Width - plain.Width, 24.0 / 3, 0.01);
  // The padding lies inside the measured box: the box still starts at the origin and only the ink
  // moves in.
  EXPECT_EQ(padded.X, 40);
  EXPECT_EQ(padded.Height, plain.Height);

  SolidBrush black(Color(0xFF000000u));
  g.DrawString(L"Hello", -1, &font, PointF(40, 10), &black);
  // Origin 40, padding 4, and about one pixel of side bearing before the stem of the H.
  EXPECT_NEAR(FindInk(bitmap).left, 40 + 4 + 1, 2);
}

TEST(TextMeasure, WidthFollowsTheAdvancesWithoutTrailingSpaces) {
  const Font font = CellFont(L"Verdana", 20);
  Bitmap bitmap(10, 10);
  Graphics g(&bitmap);
  const StringFormat* f = StringFormat::GenericTypographic();
  // Measures with the typographic format, which adds no side padding, so widths can be compared
  // directly.
  auto width = [&](const std::wstring& s, INT length = -1) {
    RectF box;
    EXPECT_EQ(g.MeasureString(s, length, &font, PointF(0, 0), f, &box), Ok);
    return box.Width;
  };
  const REAL hello = width(L"Hello");
  EXPECT_GT(hello, 30);
  EXPECT_GT(width(L"Hello world"), hello + 20);
  EXPECT_FLOAT_EQ(width(L"Hello   "), hello);
  EXPECT_GT(width(L"   Hello"), hello + 10);  // leading spaces take room
  // An explicit length cuts the string: the first 5 characters are "Hello".
  EXPECT_FLOAT_EQ(width(L"Hello world", 5), hello);
  // The count of 11 makes the wstring keep the embedded NUL and the text after it; built from the
  // bare literal, it would end at "Hello" and the check would prove nothing.
  EXPECT_FLOAT_EQ(width(std::wstring(L"Hello\0world", 11)), hello);  // -1 stops at the first NUL

  // The box of a rotated graphics is the same.
  RectF straight, turned;
  g.MeasureString(L"Hello", -1, &font, PointF(5, 5), f, &straight);
  g.RotateTransform(37);
  g.MeasureString(L"Hello", -1, &font, PointF(5, 5), f, &turned);
  // Measured boxes are in world units, so the rotation must not change them at all, not even by
  // rounding.
  EXPECT_EQ(straight, turned);

  RectF two;
  INT lines = 0;
  // A layout rectangle of zero width and height sets no limit, so only the newline breaks the
  // text: two lines of 20 make 40.
  g.MeasureString(L"one\ntwo", -1, &font, RectF(0, 0, 0, 0), f, &two, nullptr, &lines);
  EXPECT_EQ(lines, 2);
  EXPECT_NEAR(two.Height, 40, 0.01);
}

TEST(TextDraw, RotatedTextDrawsAlongTheTurnedAxis) {
  const Font font = CellFont(L"Tahoma", 20);
  SolidBrush black(Color(0xFF000000u));
  Bitmap bitmap(200, 200);
  Graphics g(&bitmap);
  // A quarter turn clockwise about (100, 100): the text runs downwards, its top towards +x.
  g.TranslateTransform(100, 100);
  // Transforms are prepended by default, so a point goes through these three calls from last to
  // first: moved to the origin, turned, moved back. With y pointing down, 90 degrees takes +x to
  // +y and +y to -x.
  g.RotateTransform(90);
  g.TranslateTransform(-100, -100);
  RectF box;
  g.MeasureString(L"Hello World", -1, &font, PointF(100, 100), StringFormat::GenericTypographic(), &box);
  ASSERT_EQ(g.DrawString(L"Hello World", -1, &font, PointF(100, 100), StringFormat::GenericTypographic(), &black), Ok);
  const Ink ink = FindInk(bitmap);
  ASSERT_TRUE(ink.Any());
  EXPECT_GE(ink.top, 99);
  // The measured width now runs down the canvas from y = 100.
  EXPECT_NEAR(ink.bottom, 100 + box.Width, 3);
  EXPECT_LE(ink.right, 101);
  // The 20-pixel line box reaches from x = 100 back to 80; the extra 1 allows for anti-aliasing.
  EXPECT_GE(ink.left, 100 - 20 - 1);
  EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left));
}

TEST(TextDraw, EllipsisKeepsTooLongTextInsideTheWidth) {
  const Font font(L"Tahoma", 14, FontStyleRegular, UnitPixel);
  SolidBrush black(Color(0xFF000000u));
  const std::wstring text = L"A caption that is much too long for its box";
  const RectF rect(10, 10, 100, 20);

  // No clipping in either: only the ellipsis keeps the text in.
  std::unique_ptr<StringFormat> trimmed(StringFormat::GenericDefault()->Clone());
  trimmed->SetTrimming(StringTrimmingEllipsisCharacter);
  trimmed->SetLineAlignment(StringAlignmentCenter);
  trimmed->SetFormatFlags(StringFormatFlagsNoClip);
  std::unique_ptr<StringFormat> overflowing(StringFormat::GenericDefault()->Clone());
  overflowing->SetTrimming(StringTrimmingNone);
  // NoWrap keeps this text on one line, so it has to run out past the right edge.
  overflowing->SetFormatFlags(StringFormatFlagsNoWrap | StringFormatFlagsNoClip);

  Bitmap a(400, 40), b(400, 40);
  Graphics ga(&a), gb(&b);
  ASSERT_EQ(ga.DrawString(text, -1, &font, rect, trimmed.get(), &black), Ok);
  ASSERT_EQ(gb.DrawString(text, -1, &font, rect, overflowing.get(), &black), Ok);
  const Ink cut = FindInk(a), full = FindInk(b);
  ASSERT_TRUE(cut.Any());
  EXPECT_LE(cut.right, rect.GetRight());
  // The right edge is at 110, so the last ink must fall between 90 and 110.
  EXPECT_GT(cut.right, rect.GetRight() - 20);  // the room is used up to the ellipsis
  // The control: untrimmed, the same text reaches beyond 210, so the limit above is the work of
  // the ellipsis.
  EXPECT_GT(full.right, rect.GetRight() + 100);

  EXPECT_GE(cut.top, rect.Y);
  EXPECT_LE(cut.bottom, rect.GetBottom());  // one line: the rest is not wrapped below

  RectF box;
  INT lines = 0;
  ga.MeasureString(text, -1, &font, rect, trimmed.get(), &box, nullptr, &lines);
  EXPECT_LE(box.Width, rect.Width);
  EXPECT_EQ(lines, 1);

  // Text that fits is left whole.
  RectF shortBox, plainBox;
  ga.MeasureString(L"Short", -1, &font, rect, trimmed.get(), &shortBox);
  ga.MeasureString(L"Short", -1, &font, PointF(0, 0), &plainBox);
  // Both calls use the generic default's padding, one through the clone and one by passing no
  // format, so the widths are comparable.
  EXPECT_FLOAT_EQ(shortBox.Width, plainBox.Width);
}

TEST(TextDraw, WrapsAtTheLayoutWidthAndClipsToTheBox) {
  const Font font(L"Verdana", 12, FontStyleRegular, UnitPixel);
  SolidBrush black(Color(0xFF000000u));
  const std::wstring text = L"several words that need more than one line here";
  Bitmap bitmap(300, 200);
  Graphics g(&bitmap);
  const RectF rect(10, 10, 90, 40);
  INT lines = 0;
  RectF box;
  // The height of 0 lifts the vertical limit, so the lines that the 40-pixel box would hide are
  // counted too.
  g.MeasureString(text, -1, &font, RectF(rect.X, rect.Y, rect.Width, 0), nullptr, &box, nullptr, &lines);
  // More than three lines of a 12-pixel font need over 40 pixels, so the drawing below really has
  // something to clip.
  EXPECT_GT(lines, 3);
  ASSERT_EQ(g.DrawString(text, -1, &font, rect, nullptr, &black), Ok);
  const Ink ink = FindInk(bitmap, 1);
  ASSERT_TRUE(ink.Any());
  EXPECT_GE(ink.left, rect.X);
  EXPECT_LE(ink.right, rect.GetRight());
  EXPECT_LE(ink.bottom, rect.GetBottom());  // the lines below the box are clipped away
}

TEST(TextDraw, HonoursTheClip) {
  const Font font(L"Tahoma", 20, FontStyleRegular, UnitPixel);
  SolidBrush black(Color(0xFF000000u));
  Bitmap bitmap(300, 40);
  Graphics g(&bitmap);
  g.SetClip(RectF(0, 0, 60, 40));
  g.DrawString(L"Clipped text that runs on", -1, &font, PointF(5, 5), &black);
  const Ink ink = FindInk(bitmap, 1);
  ASSERT_TRUE(ink.Any());
  // The text would run far past 60 unclipped; the threshold of 1 above makes even a faint stray
  // pixel fail this.
  EXPECT_LE(ink.right, 60);
}

TEST(TextDraw, HintDecidesBetweenAntiAliasedAndBilevelGlyphs) {
  const Font font(L"Verdana", 15, FontStyleRegular, UnitPixel);
  const Color colour(0xFF2040C0u);
  SolidBrush brush(colour);
  for (TextRenderingHint hint : {TextRenderingHintAntiAlias, TextRenderingHintSingleBitPerPixelGridFit}) {
    Bitmap bitmap(120, 30);
    Graphics g(&bitmap);
    g.SetTextRenderingHint(hint);
    g.DrawString(L"Rounded sample", -1, &font, PointF(2, 2), &brush);
    int partial = 0, opaque = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 120; ++x) {
        const BYTE a = Alpha(bitmap, x, y);
        partial += a > 0 && a < 255;
        if (a == 255) {
          ++opaque;
          // Full coverage must give the brush colour exactly, with no rounding from blending.
          EXPECT_EQ(bitmap.GetPixelArgb(x, y), colour.GetValue());
        }
      }
    }
    // Without this, a blank bitmap would pass the bilevel case, which only asks for no partial
    // pixels.
    EXPECT_GT(opaque, 0) << hint;
    if (hint == TextRenderingHintAntiAlias) EXPECT_GT(partial, 20);
    else EXPECT_EQ(partial, 0);
  }
}

TEST(TextDraw, BadArgumentsDrawNothingAndLaterDrawingStillWorks) {
  const Font font(L"Tahoma", 16, FontStyleRegular, UnitPixel);
  const Font failed(L"Tahoma", 0, FontStyleRegular, UnitPixel);
  SolidBrush black(Color(0xFF000000u));
  const REAL nan = std::numeric_limits<REAL>::quiet_NaN();
  Bitmap bitmap(100, 40);
  Graphics g(&bitmap);
  EXPECT_EQ(g.DrawString(L"x", -1, nullptr, PointF(5, 5), &black), InvalidParameter);
  EXPECT_EQ(g.DrawString(L"x", -1, &failed, PointF(5, 5), &black), InvalidParameter);
  EXPECT_EQ(g.DrawString(L"x", -1, &font, PointF(5, 5), nullptr), InvalidParameter);
  EXPECT_EQ(g.DrawString(L"x", -1, &font, PointF(nan, 5), &black), InvalidParameter);
  // Of the negative lengths, -1 has a meaning of its own (up to the NUL); others are refused.
  EXPECT_EQ(g.DrawString(L"x", -7, &font, PointF(5, 5), &black), InvalidParameter);
  // A lone surrogate and a value above U+10FFFF do not fail the call. The space after each escape
  // ends it; otherwise the "c" of "code" would be read as another hex digit.
  EXPECT_EQ(g.DrawString(L"bad \xD800 \x110000 code points", -1, &font, RectF(5, 5, 0, 0), nullptr, &black), Ok);
  // The call just before returned Ok, yet the earlier failure is still reported.
  EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
  // A fresh bitmap, since the first one has been drawn on by the Ok call.
  Bitmap clean(100, 40);
  Graphics gc(&clean);
  gc.DrawString(L"x", -1, nullptr, PointF(5, 5), &black);
  gc.DrawString(L"x", -1, &font, RectF(nan, 0, 10, 10), nullptr, &black);
  EXPECT_FALSE(FindInk(clean, 1).Any());
  EXPECT_EQ(gc.DrawString(L"x", -1, &font, PointF(5, 5), &black), Ok);
  EXPECT_TRUE(FindInk(clean).Any());
}

TEST(TextDraw, EmptyTextMeasuresAsNothing) {
  const Font font(L"Tahoma", 16, FontStyleRegular, UnitPixel);
  Bitmap bitmap(10, 10);
  Graphics g(&bitmap);
  // Filled with ones beforehand, so the zeros below show that the call wrote the box.
  RectF box(1, 1, 1, 1);
  EXPECT_EQ(g.MeasureString(L"", -1, &font, PointF(3, 4), StringFormat::GenericTypographic(), &box), Ok);
  EXPECT_EQ(box.Width, 0);
  EXPECT_EQ(box.Height, 0);
}

}  // namespace
}  // namespace Gdiplus
