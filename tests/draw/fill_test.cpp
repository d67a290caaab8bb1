/*
 * Checks fills and border pens by painting on an in-memory canvas and reading single pixels, or by
 * looking at the brush or pen they build. Pixel tests go through the fixture: Make creates the
 * canvas, FillRect or Fill paints on it, and At reads the result. The GFill and GBorder tests need
 * no canvas and cover cloning, picture modes and the kind of brush or pen per type. Picture fills
 * take their image from a fake picture that also records the value it was asked for.
 */
#include "draw/fill.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "canvas/gdi_canvas.h"
#include "draw/border.h"

namespace {

using namespace Draw3;
using Gdiplus::ARGB;
using Gdiplus::RectF;

constexpr ARGB kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

// The shift picks the channel: 24 alpha, 16 red, 8 green, 0 blue. The result is a signed int, so
// that Near can subtract two channels and get a negative difference.
int Channel(ARGB c, int shift) { return int((c >> shift) & 0xFF); }

// Colours equal within tol per channel.
::testing::AssertionResult Near(ARGB actual, ARGB expected, int tol) {
  // The first channel that is too far off decides, and the message shows both whole colours. For
  // example, 0xFF800080 against 0xFF7B0080 differs by 5 in red, which passes with tol 5 and fails
  // with tol 4.
  for (int s : {24, 16, 8, 0}) {
    if (std::abs(Channel(actual, s) - Channel(expected, s)) > tol) {
      char text[64];
      std::snprintf(text, sizeof text, "0x%08X vs 0x%08X", actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// Holds one canvas per test. Make has to run before At or FillRect, since both go straight through
// the pointers in canvas_; calling it again in a loop gives the next case a new surface without
// the previous case's paint.
class FillTest : public ::testing::Test {
 protected:
  void Make(int w, int h) { GdiCanvas::Create(canvas_, w, h, Gdiplus::SmoothingModeHighQuality); }
  ARGB At(int x, int y) const { return canvas_.bitmap->GetPixelArgb(x, y); }
  // Passes the same rectangle as the path and as the bounds, so the gradient is laid out over
  // exactly the area that gets painted.
  void FillRect(GFill& fill, const RectF& r) {
    Gdiplus::GraphicsPath path;
    path.AddRectangle(r);
    fill.Fill(*canvas_.graphics, &path, r);
  }
  GdiCanvas canvas_;
};

TEST_F(FillTest, LinearGradientsRunFromColour1ToColour2) {
  // Pixel 0 is only half inside the rectangle (pixel centres are on whole numbers), so the first
  // whole pixels are 1 and 98; they sit about two pixels into the ramp, which is laid over the
  // rectangle grown by one pixel on every side.
  struct Case { int type; int x1, y1; int x2, y2; } cases[] = {
      {FillLinearHorizontal, 1, 10, 98, 10},
      {FillLinearVertical, 50, 1, 50, 98},
      {FillLinearForwardDiagonal, 1, 1, 98, 98},
      {FillLinearBackwardDiagonal, 98, 1, 1, 98},
  };
  for (const auto& c : cases) {
    Make(100, 100);
    GFill fill(c.type);
    fill.color1 = kRed;
    fill.color2 = kBlue;
    FillRect(fill, RectF(0, 0, 100, 100));
    EXPECT_TRUE(Near(At(c.x1, c.y1), kRed, 10)) << "type " << c.type;
    EXPECT_TRUE(Near(At(c.x2, c.y2), kBlue, 10)) << "type " << c.type;
    // Half way, red and blue are each about 255 / 2, or 0x80, whichever way the ramp runs.
    EXPECT_TRUE(Near(At(50, 50), 0xFF800080u, 12)) << "type " << c.type;
  }
}

TEST_F(FillTest, TubeHasColour2AlongTheMiddle) {
  struct Case { int type; int midX, midY, edgeX1, edgeY1, edgeX2, edgeY2; } cases[] = {
      {FillTubeHorizontal, 50, 10, 1, 10, 99, 10},
      {FillTubeVertical, 10, 50, 10, 1, 10, 99},
  };
  for (const auto& c : cases) {
    // An odd size gives the canvas a true middle pixel, 50, with 50 pixels on either side.
    Make(101, 101);
    GFill fill(c.type);
    fill.color1 = kWhite;
    fill.color2 = kBlue;
    FillRect(fill, RectF(0, 0, 101, 101));
    EXPECT_TRUE(Near(At(c.midX, c.midY), kBlue, 6)) << c.type;
    EXPECT_TRUE(Near(At(c.edgeX1, c.edgeY1), kWhite, 12)) << c.type;
    EXPECT_TRUE(Near(At(c.edgeX2, c.edgeY2), kWhite, 12)) << c.type;
    // Half way between middle and edge the blend is 0.5 at 0.3 of the ramp: between the two.
    const ARGB quarter = c.type == FillTubeHorizontal ? At(30, 10) : At(10, 30);
    EXPECT_TRUE(Near(quarter, 0xFF8080FFu, 12)) << c.type;
  }
}

TEST_F(FillTest, PathGradientIsColour2AtTheCentre) {
  Make(101, 101);
  GFill fill(FillPathGradient);
  fill.color1 = kRed;
  fill.color2 = kBlue;
  Gdiplus::GraphicsPath circle;
  const RectF r(0, 0, 100, 100);
  circle.AddEllipse(r);
  fill.Fill(*canvas_.graphics, &circle, r);
  // The rim probes lie 48 pixels from the centre on a radius of 50, so about 4 percent of the way
  // back to blue, or 10 steps per channel; the tolerance of 30 leaves room for that. The last
  // probe, (3, 3), is about 66 pixels out.
  EXPECT_TRUE(Near(At(50, 50), kBlue, 8));
  EXPECT_TRUE(Near(At(50, 2), kRed, 30));   // near the rim
  EXPECT_TRUE(Near(At(2, 50), kRed, 30));
  EXPECT_EQ(At(3, 3), 0u);                  // outside the circle nothing is painted
}

TEST_F(FillTest, TypesWithoutBrushLeaveTheTargetUnchanged) {
  Make(40, 30);
  canvas_.graphics->Clear(Gdiplus::Color(0xFF336699u));
  // Size in bytes of all 30 rows. The stride is used because a row can be padded beyond its 40
  // pixels.
  const size_t bytes = size_t(cairo_image_surface_get_stride(canvas_.bitmap->Surface())) * 30;
  std::vector<unsigned char> before(cairo_image_surface_get_data(canvas_.bitmap->Surface()),
                                    cairo_image_surface_get_data(canvas_.bitmap->Surface()) + bytes);
  // All types share one canvas and one snapshot, so a type that did paint would make the later
  // ones fail too. The first type reported is the one to look at.
  for (int type : {2, 11, 12, 102, 103, 100, -1, 1000}) {
    GFill fill(type);  // picture types without a picture draw nothing either
    fill.color1 = kRed;
    FillRect(fill, RectF(0, 0, 40, 30));
    // Cairo requires a flush before the surface memory is read directly; without it, drawing still
    // pending could be missed.
    cairo_surface_flush(canvas_.bitmap->Surface());
    EXPECT_EQ(std::memcmp(before.data(), cairo_image_surface_get_data(canvas_.bitmap->Surface()), bytes), 0)
        << "type " << type;
  }
}

TEST(GFill, CloneRotatedTurnsTheGradients) {
  const ARGB a = 0xFF111111u, b = 0xFF222222u;
  // Each row gives a type, its type after the turn, and the colours expected then. Type 1 turns
  // into 3 with its colours exchanged, and 3 into 1 with them kept, so two turns of (a, b) give
  // type 1 with (b, a). Types 0, 6 and 11 come back as they were.
  struct Case { int type, rotated; ARGB c1, c2; } cases[] = {
      {1, 3, b, a}, {3, 1, a, b}, {4, 5, b, a}, {5, 4, b, a}, {7, 8, a, b}, {8, 7, a, b},
      {9, 10, a, b}, {10, 9, a, b}, {0, 0, a, b}, {6, 6, a, b}, {11, 11, a, b},
  };
  for (const auto& c : cases) {
    GFill fill(c.type);
    fill.color1 = a;
    fill.color2 = b;
    const auto r = fill.CloneRotated();
    EXPECT_EQ(r->type, c.rotated) << c.type;
    EXPECT_EQ(r->color1, c.c1) << c.type;
    EXPECT_EQ(r->color2, c.c2) << c.type;
    EXPECT_EQ(r->brush, nullptr);
  }
}

// A picture with a fixed image and cell count, for the picture fills.
class FakePicture : public GShapePicture {
 public:
  // Fills the whole bitmap with one colour, so that any pixel of the cell is recognisable on the
  // canvas. After Attach the class keeps no pointer to the bitmap except through holder_.
  FakePicture(int w, int h, ARGB colour, int cells, int mode) : cells_(cells), mode_(mode) {
    auto* b = new Gdiplus::Bitmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) b->SetPixel(x, y, Gdiplus::Color(colour));
    ImageHolder::Attach(holder_, b);
  }
  // Records the value for the test to check and returns the address of a member, which is valid
  // only as long as this object lives.
  ImageHolder* GetPicture(double value) override {
    lastValue = value;
    return &holder_;
  }
  int GetCellCount() override { return cells_; }
  int GetMode() override { return mode_; }
  // Starts at -1, which differs from the 42 used in the test, so a fill that did not ask for the
  // picture would be noticed.
  double lastValue = -1;

 private:
  ImageHolder holder_;
  int cells_, mode_;
};

TEST_F(FillTest, PictureFillsPlaceTheCell) {
  // Fit scales by the tighter side: 200 x 100 in a square of 100 shrinks by half. An outsideX of
  // -1 means there is no outside probe, as a stretched picture leaves no pixel uncovered.
  struct Case { int type; int imgW, imgH; int insideX, insideY, outsideX, outsideY; } cases[] = {
      {FillPictureFit, 200, 100, 50, 30, 50, 20},      // 100 x 50, top at 25
      {FillPictureFit, 50, 100, 30, 50, 20, 50},       // 50 x 100, left at 25
      {FillPictureStretch, 10, 10, 2, 97, -1, -1},     // the whole rectangle
      {FillPictureCentered, 20, 10, 45, 50, 35, 50},   // own size in the middle: x 40..60, y 45..55
  };
  for (const auto& c : cases) {
    Make(100, 100);
    // Declared before the fill, so it is destroyed after it; the fill holds only a pointer to it.
    FakePicture picture(c.imgW, c.imgH, kBlue, 1, 1);
    GFill fill(c.type, &picture);
    fill.cellValue = 42;
    FillRect(fill, RectF(0, 0, 100, 100));
    EXPECT_EQ(picture.lastValue, 42) << c.type;
    EXPECT_TRUE(Near(At(c.insideX, c.insideY), kBlue, 4)) << c.type;
    if (c.outsideX >= 0) {
      EXPECT_EQ(At(c.outsideX, c.outsideY), 0u) << c.type;
    }
    EXPECT_EQ(canvas_.graphics->GetSmoothingMode(), Gdiplus::SmoothingModeHighQuality) << c.type;
  }
}

TEST(GFill, PictureModeAndPictureKeptOnlyForPictureTypes) {
  // The last two arguments are the cell count and the picture's own mode. One cell gives fill mode
  // 0; several cells give 1 if the picture's mode is 1, and 2 if it is 0. A null picture or a type
  // that takes no picture also gives 0.
  FakePicture one(2, 2, kBlue, 1, 0), stripMode0(2, 2, kBlue, 3, 0), stripMode1(2, 2, kBlue, 2, 1);
  struct Case { int type; GShapePicture* picture; int mode; } cases[] = {
      {100, &one, 0}, {100, &stripMode0, 2}, {103, &stripMode1, 1}, {1, &stripMode0, 0}, {100, nullptr, 0},
  };
  for (const auto& c : cases) {
    GFill fill(c.type, c.picture);
    EXPECT_EQ(fill.GetPictureMode(), c.mode) << c.type;
  }
  GFill solid(0, &one);
  EXPECT_EQ(solid.picture, nullptr);
  GFill pic(101, &one);
  pic.color1 = kRed;
  auto copy = pic.Clone();
  // The clone points at the same picture object instead of a copy, so that picture has to outlive
  // both fills.
  EXPECT_EQ(copy->picture, &one);
  EXPECT_EQ(copy->color1, kRed);
}

TEST(GFill, CreateBrushKeepsTheBrush) {
  Gdiplus::GraphicsPath path;
  path.AddRectangle(RectF(0, 0, 10, 10));
  // Where brush is false, kind is only a filler and is not compared. A matrix is expected only
  // beside a linear gradient brush.
  struct Case { int type; bool brush; Gdiplus::BrushType kind; bool matrix; } cases[] = {
      {0, true, Gdiplus::BrushTypeSolidColor, false},
      {1, true, Gdiplus::BrushTypeLinearGradient, true},
      {10, true, Gdiplus::BrushTypeLinearGradient, true},
      {6, true, Gdiplus::BrushTypePathGradient, false},
      {11, false, Gdiplus::BrushTypeSolidColor, false},
      {2, false, Gdiplus::BrushTypeSolidColor, false},
  };
  for (const auto& c : cases) {
    GFill fill(c.type);
    fill.CreateBrush(&path, RectF(0, 0, 10, 10));
    ASSERT_EQ(fill.brush != nullptr, c.brush) << c.type;
    if (c.brush) {
      EXPECT_EQ(fill.brush->GetType(), c.kind) << c.type;
    }
    EXPECT_EQ(fill.matrix != nullptr, c.matrix) << c.type;
  }
}

TEST(GBorder, PenPerType) {
  // BorderNone is the one type here without a pen; the unknown codes 7 and -1 fall back to a solid
  // line.
  struct Case { int type; bool pen; Gdiplus::DashStyle dash; } cases[] = {
      {BorderDash, true, Gdiplus::DashStyleDash},       {BorderDashDot, true, Gdiplus::DashStyleDashDot},
      {BorderDashDotDot, true, Gdiplus::DashStyleDashDotDot}, {BorderDot, true, Gdiplus::DashStyleDot},
      {BorderSolid, true, Gdiplus::DashStyleSolid},     {BorderNone, false, Gdiplus::DashStyleSolid},
      {7, true, Gdiplus::DashStyleSolid},               {-1, true, Gdiplus::DashStyleSolid},
  };
  for (const auto& c : cases) {
    GBorder border;
    border.type = c.type;
    border.width = 2.5f;
    border.color = kRed;
    const auto pen = border.CreatePen();
    ASSERT_EQ(pen != nullptr, c.pen) << c.type;
    if (!pen) continue;
    EXPECT_EQ(pen->GetDashStyle(), c.dash) << c.type;
    EXPECT_FLOAT_EQ(pen->GetWidth(), 2.5f);
    Gdiplus::Color colour;
    pen->GetColor(&colour);
    EXPECT_EQ(colour.GetValue(), kRed);
  }
  const GBorder defaults;
  EXPECT_EQ(defaults.type, BorderSolid);
  EXPECT_FLOAT_EQ(defaults.width, 1.0f);
  EXPECT_EQ(defaults.color, 0xFF000000u);
}

TEST_F(FillTest, DashedBorderLeavesGaps) {
  Make(100, 10);
  GBorder border;
  border.type = BorderDash;
  border.width = 2;
  const auto pen = border.CreatePen();
  canvas_.graphics->DrawLine(pen.get(), 0.0f, 5.0f, 100.0f, 5.0f);
  double ink = 0;
  int gaps = 0;
  // Pixels 1 to 98 are counted, 98 in all, to stay clear of the line's ends. At width 2 a dash is
  // 6 pixels and a gap 2, a period of 8. With pixel centres on whole numbers, a gap from 6 to 8
  // leaves only pixel 7 wholly empty, so about 12 empty pixels are expected.
  for (int x = 1; x < 99; ++x) {
    ink += (At(x, 5) >> 24) / 255.0;
    if ((At(x, 5) >> 24) == 0) ++gaps;
  }
  // Dashes 3 widths long, gaps 1 width: three quarters ink, and pixels with none at all.
  EXPECT_NEAR(ink, 0.75 * 98, 4);
  EXPECT_GT(gaps, 10);
}

}  // namespace
