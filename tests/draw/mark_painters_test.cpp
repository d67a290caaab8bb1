/*
 * Checks where painters put a mark for each value on a dial, a horizontal line or a vertical line,
 * and what that mark looks like once drawn. The main path fills in a painter's values, rect,
 * placement and offset, asks GetHitPath for the outline and DrawMarks for the pixels, and compares
 * both with the same expected rectangle. Around it stand tests of a mark rendered to a picture and
 * cached, of picture fills that pick a cell by value, and of empty lists, broken numbers and the
 * caller's smoothing mode.
 */
#include "draw/mark_painters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "draw/picture_cells.h"
#include "draw/shape_paint.h"
#include "draw/shapes_basic.h"
#include "tests/support/canvas.h"

namespace {

using namespace Draw3;
using Gdiplus::RectF;
using support::Canvas;
using support::kBlue;
using support::kRed;

GShapeRect Mark(float w, float h) {
  GShapeRect mark;
  mark.Width = w;
  mark.Height = h;
  return mark;
}

struct SolidFill : GFill {
  explicit SolidFill(Gdiplus::ARGB c) : GFill(FillSolid) { color1 = c; }
};

::testing::AssertionResult SameRect(const RectF& a, const RectF& b, float tol) {
  // The limits are inclusive, so a tolerance of 0 asks for exact equality, and a NaN in either
  // rectangle fails because every comparison with it is false.
  if (std::fabs(a.X - b.X) <= tol && std::fabs(a.Y - b.Y) <= tol && std::fabs(a.Width - b.Width) <= tol &&
      std::fabs(a.Height - b.Height) <= tol) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << a.X << ", " << a.Y << ", " << a.Width << ", " << a.Height
                                       << ") vs (" << b.X << ", " << b.Y << ", " << b.Width << ", " << b.Height << ")";
}

TEST(ShapePaint, MarkPictureCarriesAMarginOfTwoPlusTheBorder) {
  // A negative border stands for passing no border at all. Otherwise the pad is 2 plus the width
  // rounded up: 1.5 gives 2 + 2 = 4 and 0.2 gives 2 + 1 = 3.
  struct Case { float border; float pad; } cases[] = {{-1, 2}, {1.0f, 3}, {1.5f, 4}, {0.2f, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.border);
    GShapeRect shape = Mark(30, 40);
    shape.X = 10;
    shape.Y = 20;
    GBorder border;
    border.width = c.border;
    border.color = kBlue;
    const SolidFill fill(kRed);
    RectF where;
    const std::unique_ptr<ImageHolder> picture = RenderMarkPicture(shape, c.border < 0 ? nullptr : &border, &fill, &where);
    EXPECT_TRUE(SameRect(where, RectF(10 - c.pad, 20 - c.pad, 30 + 2 * c.pad, 40 + 2 * c.pad), 0));
    ASSERT_NE(picture->image, nullptr);
    EXPECT_EQ(picture->image->GetWidth(), unsigned(30 + 2 * c.pad));
    EXPECT_EQ(picture->image->GetHeight(), unsigned(40 + 2 * c.pad));
    EXPECT_EQ(picture->image->GetPixelArgb(int(c.pad) + 15, int(c.pad) + 20), kRed) << "the shape sits at the pad";
    EXPECT_EQ(picture->image->GetPixelArgb(0, 0), 0u) << "the margin stays transparent";
  }
}

enum class Kind { Dial, Horizontal, Vertical };

std::unique_ptr<GPaintCircular> Painter(Kind kind) {
  switch (kind) {
    case Kind::Dial: return std::make_unique<GPaintCircular>();
    case Kind::Horizontal: return std::make_unique<GPaintLinearH>();
    case Kind::Vertical: return std::make_unique<GPaintLinearV>();
  }
  return nullptr;
}

// Where one mark lands, from its hit path, and that the drawn mark covers the same pixels.
TEST(ShapePaint, MarkPictureCacheKeepsItsPictureWhileTheInputsStayTheSame) {
  MarkPictureCache cache;
  GShapeWedge wedge;
  wedge.Width = 12;
  wedge.Height = 40;
  SolidFill red(kRed);
  // The address serves for comparison alone. Later requests may free the picture behind it, so it
  // must not be dereferenced.
  const Gdiplus::Image* kept = cache.Picture(wedge, nullptr, &red).image;
  GShapeWedge again = wedge;  // a new shape of the same outline, as each frame makes
  EXPECT_EQ(cache.Picture(again, nullptr, &red).image, kept);
  // Anything that changes the picture makes it again (a new picture is made before the old one
  // goes, so its address differs): the outline alone within the same rectangle, the rectangle,
  // the fill.
  const std::function<void(GShapeWedge&, SolidFill&)> changes[] = {
      [](GShapeWedge& s, SolidFill&) { s.tipRatio = 0.5f; },
      [](GShapeWedge& s, SolidFill&) { s.Height = 41; },
      [](GShapeWedge&, SolidFill& f) { f.color1 = kBlue; },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE("change " + std::to_string(i));
    GShapeWedge changed = wedge;
    SolidFill fill(kRed);
    changes[i](changed, fill);
    const Gdiplus::Image* made = cache.Picture(changed, nullptr, &fill).image;
    EXPECT_NE(made, kept);
    EXPECT_EQ(cache.Picture(changed, nullptr, &fill).image, made);
    // Going back to the first inputs must miss as well, as the cache has moved on to the changed
    // picture. This also gives the next round its starting point.
    kept = cache.Picture(wedge, nullptr, &red).image;
    EXPECT_NE(kept, made);
  }
}

TEST(MarkPainters, MarksLandWhereTheScaleSays) {
  // Dial: rect (50, 50, 100, 100), centre (100, 100), mark 10 x 20. Horizontal line: from x 20 to
  // 380 at y 70, mark 10 x 10. Vertical line: from y 380 up to 20 at x 70, mark 10 x 4, which
  // stands 4 wide and 10 tall once turned.
  struct Case {
    const char* name;
    Kind kind;
    int placement;
    // Pushes the mark away from the centre of the dial, up from the horizontal line or left from
    // the vertical one, so 5 at value 270 moves x from 130 to 135.
    float offset;
    // An angle on the dial, 0 at the bottom and clockwise. Both lines are 360 pixels long, so one
    // unit is one pixel: 180 centres the mark at x 20 + 180 = 200, or at y 380 - 180 = 200. A
    // value of 380 runs on past the end and is not clamped.
    double value;
    RectF expected;
  } cases[] = {
      {"dial top", Kind::Dial, 0, 0, 180, {95, 50, 10, 20}},
      {"dial right", Kind::Dial, 0, 0, 270, {130, 95, 20, 10}},
      {"dial bottom", Kind::Dial, 0, 0, 0, {95, 130, 10, 20}},
      {"dial left", Kind::Dial, 0, 0, 90, {50, 95, 20, 10}},
      {"dial on the rim", Kind::Dial, 1, 0, 180, {95, 40, 10, 20}},
      {"dial outside", Kind::Dial, 2, 0, 180, {95, 30, 10, 20}},
      {"dial offset outward", Kind::Dial, 0, 5, 180, {95, 45, 10, 20}},
      {"dial offset at the right", Kind::Dial, 0, 5, 270, {135, 95, 20, 10}},
      {"dial unknown placement", Kind::Dial, 9, 0, 180, {0, 0, 10, 20}},
      {"line start", Kind::Horizontal, 1, 0, 0, {15, 65, 10, 10}},
      {"line end", Kind::Horizontal, 1, 0, 360, {375, 65, 10, 10}},
      {"line past the end", Kind::Horizontal, 1, 0, 380, {395, 65, 10, 10}},
      {"line below", Kind::Horizontal, 0, 0, 180, {195, 70, 10, 10}},
      {"line above", Kind::Horizontal, 2, 0, 180, {195, 60, 10, 10}},
      {"line offset up", Kind::Horizontal, 0, 4, 180, {195, 66, 10, 10}},
      {"line unknown placement", Kind::Horizontal, 7, 0, 36, {36, 0, 10, 10}},
      {"column bottom", Kind::Vertical, 0, 0, 0, {70, 375, 4, 10}},
      {"column top", Kind::Vertical, 0, 0, 360, {70, 15, 4, 10}},
      {"column centred", Kind::Vertical, 1, 0, 180, {68, 195, 4, 10}},
      {"column left", Kind::Vertical, 2, 0, 180, {66, 195, 4, 10}},
      {"column offset left", Kind::Vertical, 0, 3, 180, {67, 195, 4, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<GPaintCircular> painter = Painter(c.kind);
    painter->values = {c.value};
    painter->placement = c.placement;
    painter->offset = c.offset;
    GShapeRect mark = Mark(10, 20);
    if (c.kind == Kind::Dial) painter->rect = Position(RectF(50, 50, 100, 100));
    // The comma keeps both assignments under the one condition. As two statements the second would
    // run for every kind and give the dial a 10 x 10 mark.
    if (c.kind == Kind::Horizontal) painter->rect = Position(RectF(20, 50, 360, 40)), mark = Mark(10, 10);
    if (c.kind == Kind::Vertical) painter->rect = Position(RectF(50, 20, 40, 360)), mark = Mark(10, 4);

    const std::unique_ptr<Gdiplus::GraphicsPath> hit = painter->GetHitPath(mark);
    ASSERT_NE(hit, nullptr);
    RectF bounds;
    hit->GetBounds(&bounds);
    EXPECT_TRUE(SameRect(bounds, c.expected, 0.01f));

    Canvas canvas(420, 420);
    SolidFill fill(kRed);
    painter->DrawMarks(canvas.graphics, mark, &fill, nullptr);
    const support::Box ink = canvas.Ink(128);
    ASSERT_FALSE(ink.Empty());
    // Pixel centres are whole numbers, so a mark from x to x + w covers pixels x .. x + w - 1.
    EXPECT_NEAR(ink.left, std::max(0.0f, c.expected.X), 1);
    EXPECT_NEAR(ink.top, std::max(0.0f, c.expected.Y), 1);
    EXPECT_NEAR(ink.right, c.expected.X + c.expected.Width - 1, 1);
    EXPECT_NEAR(ink.bottom, c.expected.Y + c.expected.Height - 1, 1);
  }
}

TEST(MarkPainters, HitPathHoldsEveryMarkWithoutJoiningThem) {
  GPaintCircular dial;
  dial.values = {180, 270};
  dial.rect = Position(RectF(50, 50, 100, 100));
  const std::unique_ptr<Gdiplus::GraphicsPath> hit = dial.GetHitPath(Mark(10, 20));
  // Value 180 covers x 95 to 105, y 50 to 70, and value 270 covers x 130 to 150, y 95 to 105, so
  // the first two points are the mark centres. A mark for 0 would hold (100, 140), and (120, 80)
  // lies halfway between the two centres.
  EXPECT_TRUE(hit->IsVisible(100, 60));
  EXPECT_TRUE(hit->IsVisible(140, 100));
  EXPECT_FALSE(hit->IsVisible(100, 140));
  EXPECT_FALSE(hit->IsVisible(120, 80)) << "no figure joins the two marks";
}

TEST(MarkPainters, ClearedListDrawsNothing) {
  for (Kind kind : {Kind::Dial, Kind::Horizontal, Kind::Vertical}) {
    std::unique_ptr<GPaintCircular> painter = Painter(kind);
    EXPECT_EQ(painter->values, std::vector<double>{0.0}) << "a new painter holds one value, 0";
    painter->values.clear();
    Canvas canvas(120, 120);
    SolidFill fill(kRed);
    painter->DrawMarks(canvas.graphics, Mark(10, 10), &fill, nullptr);
    painter->DrawMarksRotated(canvas.graphics, Mark(10, 10), &fill, nullptr);
    const std::unique_ptr<ImageHolder> picture = RenderMarkPicture(Mark(10, 10), nullptr, &fill, nullptr);
    painter->DrawPictureAt(canvas.graphics, *picture, 180, -100, -100, -100, -100);
    EXPECT_TRUE(canvas.Blank());
    const std::unique_ptr<Gdiplus::GraphicsPath> hit = painter->GetHitPath(Mark(10, 10));
    // With no values the dial returns a path without points, while the lines return null, so a
    // caller has to test the pointer before using the path.
    if (kind == Kind::Dial) {
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->GetPointCount(), 0);
    } else {
      EXPECT_EQ(hit, nullptr);
    }
  }
}

TEST(MarkPainters, PictureAtValueTakesOwnSizesAndPad) {
  // A 10 x 20 picture; with a mark of its own size it stands at (95, 50) at the top of the dial;
  // a 14-wide picture around a 10-wide mark is placed 2 pixels up and left of the mark.
  struct Case { double pictureWidth, markWidth, markHeight; float x, y; } cases[] = {
      {GPaintCircular::kOwnSize, GPaintCircular::kOwnSize, 0, 95, 50},
      {14, 10, 16, 93, 48},
  };
  for (const auto& c : cases) {
    ImageHolder picture;
    ImageHolder::CreateBitmap(nullptr, picture, 10, 20);
    Gdiplus::Graphics(picture.image).Clear(Gdiplus::Color(kRed));
    GPaintCircular dial;
    dial.rect = Position(RectF(50, 50, 100, 100));
    Canvas canvas(200, 200);
    // At value 180 a 10 wide mark starts at x 100 - 5 = 95. Half the surplus width, (14 - 10) / 2
    // = 2, moves the picture to 93, and y goes from 50 to 48.
    dial.DrawPictureAt(canvas.graphics, picture, 180, c.pictureWidth, 0, c.markWidth, c.markHeight);
    const support::Box ink = canvas.Ink(128);
    EXPECT_NEAR(ink.left, c.x, 1);
    EXPECT_NEAR(ink.top, c.y, 1);
    EXPECT_NEAR(ink.Width(), 10, 1);
    EXPECT_NEAR(ink.Height(), 20, 1);
  }
}

// A two-cell sheet: red for [0, 180), blue for [180, 360).
struct TwoCellPicture {
  explicit TwoCellPicture(int mode) {
    auto* sheet = new Gdiplus::Bitmap(20, 10);
    Gdiplus::Graphics g(sheet);
    const Gdiplus::SolidBrush red{Gdiplus::Color(kRed)}, blue{Gdiplus::Color(kBlue)};
    // Pixel centres are whole numbers, so a rectangle from -0.5 to 9.5 covers pixels 0 to 9
    // exactly. Starting at 0 could leave blended pixels on the seam between the cells.
    g.FillRectangle(&red, RectF(-0.5f, -0.5f, 10, 10));
    g.FillRectangle(&blue, RectF(9.5f, -0.5f, 10, 10));
    picture.image.image = sheet;
    picture.AddCell(PictureCellRect{0, 0, 10, 10}, 0, 180);
    picture.AddCell(PictureCellRect{10, 0, 10, 10}, 180, 360);
    picture.SetMode(mode);
  }
  GShapePictureSingle picture;
};

TEST(MarkPainters, PictureFillsShowEachValuesOwnCell) {
  const auto at = [](const Canvas& c, int x, int y) { return c.At(x, y); };
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    TwoCellPicture sheet(mode);
    GFill fill(FillPictureStretch, &sheet.picture);
    // 42 falls in the red cell and is neither of the marks' values, so a painter that writes its
    // own values into the fill without putting 42 back is caught.
    fill.cellValue = 42;
    GPaintCircular dial;
    dial.rect = Position(RectF(50, 50, 100, 100));
    dial.values = {90, 270};
    Canvas canvas(200, 200);
    dial.DrawMarks(canvas.graphics, Mark(20, 20), &fill, nullptr);
    EXPECT_EQ(fill.cellValue, 42) << "the caller's fill keeps its value";
    if (mode == 0) {
      // Every cell upright at the top; the last value's cell is on top.
      EXPECT_TRUE(support::Near(at(canvas, 100, 60), kBlue, 40));
      EXPECT_EQ(at(canvas, 60, 100), support::kWhite);
      EXPECT_EQ(at(canvas, 140, 100), support::kWhite);
    } else {
      // In mode 1 each cell stands at its own value: 90 lies in [0, 180) and shows red on the
      // left, 270 lies in [180, 360) and shows blue on the right.
      EXPECT_TRUE(support::Near(at(canvas, 60, 100), kRed, 40));
      EXPECT_TRUE(support::Near(at(canvas, 140, 100), kBlue, 40));
      EXPECT_EQ(at(canvas, 100, 60), support::kWhite);
    }
  }
  // Turned marks ignore picture modes: the fill's own cell (value 42: red) stands at each value.
  TwoCellPicture sheet(0);
  GFill fill(FillPictureStretch, &sheet.picture);
  fill.cellValue = 42;
  GPaintCircular dial;
  dial.rect = Position(RectF(50, 50, 100, 100));
  dial.values = {90, 270};
  Canvas canvas(200, 200);
  dial.DrawMarksRotated(canvas.graphics, Mark(20, 20), &fill, nullptr);
  EXPECT_TRUE(support::Near(at(canvas, 60, 100), kRed, 40));
  EXPECT_TRUE(support::Near(at(canvas, 140, 100), kRed, 40));
}

TEST(MarkPainters, SmoothingModeIsAsTheCallerLeftIt) {
  const SolidFill fill(kRed);
  // Keeps its default width and colour, which must leave visible ink, as three of the calls pass
  // no fill and draw with the border alone.
  GBorder border;
  std::function<void(Gdiplus::Graphics&)> calls[] = {
      [&](Gdiplus::Graphics& g) { GPaintCircular().DrawMarks(g, Mark(5, 5), nullptr, &border); },
      [&](Gdiplus::Graphics& g) { GPaintCircular().DrawMarksRotated(g, Mark(5, 5), &fill, &border); },
      [&](Gdiplus::Graphics& g) { GPaintLinearH().DrawMarks(g, Mark(5, 5), nullptr, &border); },
      [&](Gdiplus::Graphics& g) { GPaintLinearV().DrawMarks(g, Mark(5, 5), nullptr, &border); },
      [&](Gdiplus::Graphics& g) { PaintShape(g, Mark(5, 5), &fill, &border); },
  };
  for (auto& call : calls) {
    Canvas canvas(100, 100);
    canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
    call(canvas.graphics);
    EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeHighSpeed);
    // Without this, a call that returned early would pass the check above without having touched
    // the mode.
    EXPECT_FALSE(canvas.Blank());
  }
}

TEST(MarkPainters, VerticalMarksUseTheTurnedFill) {
  // A left-to-right red-to-blue gradient turns into a top-to-bottom blue-to-red one.
  GFill fill(FillLinearHorizontal);
  fill.color1 = kRed;
  fill.color2 = kBlue;
  GPaintLinearV column;
  column.placement = 1;
  column.values = {180};
  Canvas canvas(100, 100);
  column.DrawMarks(canvas.graphics, Mark(60, 20), &fill, nullptr);  // stands 20 wide, 60 tall
  // The samples lie 26 pixels either side of (50, 50), near the ends of the 60 tall mark. The
  // gradient is already mixed there, so the test compares blue (shift 0) with red (shift 16)
  // instead of asking for pure colours.
  const Gdiplus::ARGB top = canvas.At(50, 24), bottom = canvas.At(50, 76);
  EXPECT_GT(support::Channel(top, 0), support::Channel(top, 16));
  EXPECT_GT(support::Channel(bottom, 16), support::Channel(bottom, 0));
}

}  // namespace

namespace {

using namespace Draw3;

// Values and sizes that are no numbers, or huge, draw nothing and leave the graphics fit for the
// next drawing.
TEST(MarkPainters, DegenerateNumbersDrawNothingAndBreakNothing) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  // A huge angle is still an angle: its mark may show, but nothing may break.
  struct Case { const char* name; double value; float markWidth; bool blank; } cases[] = {
      {"value not a number", nan, 10, true}, {"infinite value", inf, 10, true}, {"huge value", 1e30, 10, false},
      {"mark width not a number", 180, float(nan), true}, {"huge mark", 180, 1e30f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    support::Canvas canvas(100, 100);
    SolidFill fill(support::kRed);
    GShapeRect mark = Mark(c.markWidth, 10);
    GPaintCircular dial;
    dial.values = {c.value};
    dial.DrawMarks(canvas.graphics, mark, &fill, nullptr);
    dial.DrawMarksRotated(canvas.graphics, mark, &fill, nullptr);
    GPaintLinearH line;
    line.values = {c.value};
    line.DrawMarks(canvas.graphics, mark, &fill, nullptr);
    GPaintLinearV column;
    column.values = {c.value};
    column.DrawMarks(canvas.graphics, mark, &fill, nullptr);
    const std::unique_ptr<Gdiplus::GraphicsPath> hit = dial.GetHitPath(mark);
    if (c.blank) {
      EXPECT_TRUE(canvas.Blank());
      if (!std::isfinite(c.value)) {
        EXPECT_EQ(hit->GetPointCount(), 0);
      }
    }
    // The graphics still draws.
    SolidFill blue(support::kBlue);
    // Covers 40 to 60 both ways, so (50, 50) is well inside and must be pure blue. The colour
    // differs from the red marks, so one left by the huge angle cannot pass for this box.
    GShapeRect box = Mark(20, 20);
    box.X = 40;
    box.Y = 40;
    PaintShape(canvas.graphics, box, &blue, nullptr);
    EXPECT_EQ(canvas.At(50, 50), support::kBlue);
  }
}

}  // namespace
