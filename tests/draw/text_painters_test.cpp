/*
 * Checks how text labels are set around a circle and along straight lines. The angle and distance
 * rules are compared as plain numbers; the painters are judged by the bounding box of the ink they
 * leave on a canvas. On the circle 0 lies at the bottom, 90 at the left, 180 at the top and 270 at
 * the right; on a line, 0 to 360 spans the whole length. A drawing test fills in a painter's
 * values and texts, prepares a font through LabelFont and passes it to Draw, which has to release
 * the font's objects again.
 */
#include "draw/text_painters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/canvas.h"

namespace {

using namespace Draw3;
using Gdiplus::RectF;
using support::Canvas;

// Sets up the caller's font and hands back the same reference, so the call can stand inside a Draw
// call. The caller keeps the font alive.
GFont& LabelFont(GFont& font) {
  font.height = 20;
  font.color = 0xFF000000u;
  return font;
}

// The measured layout box of a text in the label font.
RectF Measure(const std::wstring& text) {
  // The canvas only lends its graphics for measuring. Nothing is drawn, so its size does not
  // matter.
  Canvas scratch(10, 10);
  GFont font;
  LabelFont(font).Create(scratch.graphics);
  RectF box;
  font.MeasureString(text, scratch.graphics, 0, 0, 0, box);
  return box;
}

// The mode 1 cases fit 180 being added from 90 up to, but not including, 270: 100 gives 280 while
// 270 stays. The sum is not brought back into one turn, so 450 gives 630. Mode 2 adds 180 to its
// value, mode 3 passes it on, and modes 0 and 9 give 0.
TEST(TextPainters, LabelAngleByRotationMode) {
  struct Case { int mode; float v; double angle; } cases[] = {
      {0, 123, 0},   {1, 180, 360}, {1, 0, 0},     {1, 90, 270},  {1, 100, 280},  {1, 270, 270},
      {1, 359, 359}, {1, 450, 630}, {2, 30, 210}, {3, 30, 30}, {9, 30, 0},
      // Counter-clockwise scales give negative angles; they turn like their positive twins.
      {1, -180, 0}, {1, -100, 80}, {1, -270, -90}, {1, -45, -45}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(GPaintStringCircular::LabelAngle(c.mode, c.v), c.angle) << c.mode << " " << c.v;
  }
}

// Placement 1 puts the label's centre on the circle, even in mode 9. A turned label inside is
// limited by its outer corners, sqrt(100^2 - 20^2) - 10 = 87.98; outside, its long side touches at
// 100 + 10. An upright label at 270 has the width in place of the height: 10000 + 500 - 100 * 40 =
// 6500. Placement 4 and mode 7 give 0.
TEST(TextPainters, LabelOffsetByPlacementAndMode) {
  // r 100, label 40 x 20: half diagonal d = sqrt(500), so for upright labels at the top
  // R^2 = r^2 + d^2 -/+ r h.
  struct Case { int p, m; double v, want; } cases[] = {
      {1, 0, 33, 100},  {1, 2, 33, 100}, {1, 9, 33, 100},
      {0, 1, 33, std::sqrt(10000.0 - 400) - 10}, {2, 3, 33, 110}, {4, 2, 33, 0},
      {0, 0, 180, std::sqrt(8500.0)}, {2, 0, 180, std::sqrt(12500.0)}, {0, 0, 270, std::sqrt(6500.0)},
      {0, 7, 180, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(GPaintStringCircular::LabelOffset(c.p, c.m, c.v, 100, 40, 20), c.want, 1e-9)
        << "p " << c.p << " m " << c.m << " v " << c.v;
  }
  // The sweep meets negative angles and angles past a whole turn. An upright label has to stay on
  // its own side of the circle at each step, and a full turn added to the value must not change
  // its distance.
  for (double v = -360; v <= 720; v += 7.5) {
    const double inside = GPaintStringCircular::LabelOffset(0, 0, v, 100, 40, 20);
    const double outside = GPaintStringCircular::LabelOffset(2, 0, v, 100, 40, 20);
    EXPECT_LT(inside, 100) << v;
    EXPECT_GT(outside, 100) << v;
    EXPECT_NEAR(inside, GPaintStringCircular::LabelOffset(0, 0, v + 360, 100, 40, 20), 1e-9) << v;
  }
}

// Four values a quarter turn apart pin down both the zero point and the sense of turning; a
// mirrored scale would swap 90 and 270.
TEST(TextPainters, CircularLabelsStandAtTheirAngles) {
  // Circle of radius 100 about (150, 150); labels centred on it.
  struct Case { double v; double x, y; } cases[] = {{180, 150, 50}, {270, 250, 150}, {0, 150, 250}, {90, 50, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    Canvas canvas(300, 300);
    // Both settings are read back after the draw, so a painter that changes them for its own work
    // must restore them.
    canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
    canvas.graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintSingleBitPerPixel);
    GPaintStringCircular labels;
    labels.rect = Position(RectF(50, 50, 200, 200));
    labels.placement = 1;
    labels.values = {c.v};
    labels.texts = {L"H"};
    GFont font;
    labels.Draw(canvas.graphics, LabelFont(font));
    const support::Box ink = canvas.Ink();
    ASSERT_FALSE(ink.Empty());
    // The ink of a letter need not be centred in its layout box, hence the 3 pixels of play.
    EXPECT_NEAR(ink.CentreX(), c.x, 3);
    EXPECT_NEAR(ink.CentreY(), c.y, 3);
    EXPECT_EQ(font.font, nullptr) << "the font's objects are released after the draw";
    EXPECT_EQ(font.brush, nullptr);
    EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeHighSpeed);
    EXPECT_EQ(canvas.graphics.GetTextRenderingHint(), Gdiplus::TextRenderingHintSingleBitPerPixel);
  }
}

TEST(TextPainters, TurnedLabelsFollowTheRotationMode) {
  // A long label at the left (v 90) is upright in mode 0 and runs vertically in the turned modes;
  // at the top (v 180) mode 1 turns it a whole turn, so it is upright again.
  struct Case { int mode; double v; bool upright; } cases[] = {{0, 90, true}, {1, 90, false}, {3, 90, false}, {1, 180, true}};
  for (const auto& c : cases) {
    Canvas canvas(300, 300);
    GPaintStringCircular labels;
    labels.rect = Position(RectF(50, 50, 200, 200));
    labels.placement = 1;
    labels.rotationMode = c.mode;
    labels.values = {c.v};
    labels.texts = {L"HHHHH"};
    GFont font;
    labels.Draw(canvas.graphics, LabelFont(font));
    const support::Box ink = canvas.Ink();
    ASSERT_FALSE(ink.Empty());
    // Five letters in a row are wider than tall while level, so comparing the sides of the ink box
    // tells whether the label was turned.
    EXPECT_EQ(ink.Width() > ink.Height(), c.upright) << "mode " << c.mode << " v " << c.v;
  }
}

TEST(TextPainters, ValuesWithoutTextsGetNoLabel) {
  Canvas canvas(300, 300);
  GPaintStringCircular circular;
  circular.rect = Position(RectF(50, 50, 200, 200));
  circular.placement = 1;
  circular.values = {180, 270, 0};
  circular.texts = {L"H"};
  GFont font;
  circular.Draw(canvas.graphics, LabelFont(font));
  // A label for the value 0 would put ink near y 250 and pull the centre from 50 down to about
  // 150.
  const support::Box ink = canvas.Ink();
  EXPECT_NEAR(ink.CentreY(), 50, 3) << "only the first value has a text";

  Canvas line(400, 100);
  GPaintStringH h;
  h.rect = Position(RectF(20, 50, 360, 0));
  // These values fall at x 20, 200 and 380. The limit of 220 lets the second label pass and
  // catches a third.
  h.values = {0, 180, 360};
  h.texts = {L"H", L"H"};
  h.Draw(line.graphics, LabelFont(font));
  EXPECT_LT(line.Ink().right, 220);
}

TEST(TextPainters, LineLabelsSitOnBesideOrAcrossTheLine) {
  // Placements 0 and 2 shift by half the measured box, so the expected centres follow the font in
  // use and not fixed numbers.
  const RectF box = Measure(L"H");
  struct Case {
    bool vertical;
    int placement;
    float offset;
    double dx, dy;  // expected label centre relative to the point on the line
  } cases[] = {
      {false, 1, 0, 0, 0},
      {false, 0, 0, 0, box.Height / 2},
      {false, 2, 0, 0, -box.Height / 2},
      {false, 1, 6, 0, -6},
      {true, 1, 0, 0, 0},
      {true, 0, 0, box.Width / 2, 0},
      {true, 2, 0, -box.Width / 2, 0},
      {true, 1, 6, -6, 0},
  };
  // One label at 90: a quarter along the horizontal line from x 20 at y 100, a quarter up the
  // vertical line from y 380 at x 100.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.vertical ? "vertical" : "horizontal") << " placement " << c.placement
                                      << " offset " << c.offset);
    Canvas canvas(400, 400);
    canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
    GPaintStringV v;
    GPaintStringH h;
    // Setup goes through the base class reference, yet the vertical cases must still come out
    // vertical when Draw is called on it.
    GPaintStringH& labels = c.vertical ? static_cast<GPaintStringH&>(v) : h;
    labels.rect = Position(c.vertical ? RectF(100, 20, 0, 360) : RectF(20, 100, 360, 0));
    labels.placement = c.placement;
    labels.offset = c.offset;
    labels.values = {90};
    labels.texts = {L"H"};
    GFont font;
    labels.Draw(canvas.graphics, LabelFont(font));
    EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeHighSpeed);
    EXPECT_EQ(font.font, nullptr);
    const support::Box ink = canvas.Ink();
    ASSERT_FALSE(ink.Empty());
    // 90 is a quarter of 360: 20 + 90 = 110 across, and 380 - 90 = 290 going up, since y grows
    // downwards. A positive offset moves the label up from a horizontal line and left from a
    // vertical one.
    const double x = c.vertical ? 100 : 110, y = c.vertical ? 290 : 100;
    EXPECT_NEAR(ink.CentreX(), x + c.dx, 3);
    EXPECT_NEAR(ink.CentreY(), y + c.dy, 3);
  }
}

TEST(TextPainters, AnglesThatAreNoNumbersGetNoLabel) {
  Canvas canvas(300, 300);
  GPaintStringCircular labels;
  labels.rect = Position(RectF(50, 50, 200, 200));
  labels.values = {std::nan(""), HUGE_VAL, 180};
  labels.texts = {L"H", L"H", L"H"};
  GFont font;
  labels.Draw(canvas.graphics, LabelFont(font));
  const support::Box ink = canvas.Ink();
  EXPECT_NEAR(ink.CentreX(), 150, 3) << "only the label at the top";
  // A stray label at the bottom would also be centred on x 150, so the ink must end above the
  // middle as well.
  EXPECT_LT(ink.bottom, 150);
}

TEST(TextPainters, EmptyValuesDrawNothing) {
  Canvas canvas(100, 100);
  GFont font;
  GPaintStringCircular circular;
  // Cleared by hand, so the test does not depend on the values a new painter starts with. The text
  // left without a value must not be drawn.
  circular.values.clear();
  circular.texts = {L"H"};
  circular.Draw(canvas.graphics, LabelFont(font));
  GPaintStringH h;
  h.values.clear();
  h.texts = {L"H"};
  h.Draw(canvas.graphics, font);
  EXPECT_TRUE(canvas.Blank());
}

}  // namespace
