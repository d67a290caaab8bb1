// Numeric and date-time read-outs: the renderer and colours each style chooses, the display
// limits and the value rules.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "draw/datetime_readout.h"
#include "draw/digital_display.h"
#include "draw/segment_display.h"
#include "tests/support/scene.h"
#include "model/element_readouts.h"

namespace {

using namespace GGauge;
using support::Scene;

constexpr Gdiplus::ARGB kDigit = 0xFF000000u, kDecimals = 0xFFDC143Cu, kUnlit = 0xFFE6E6E6u;
constexpr Gdiplus::ARGB kNone = 0x00FFFFFFu;
const Gdiplus::RectF kLayer(0, 0, 240, 80);

// What each style must draw, written out from the style table: renderer family (0 upright
// segments, 1 slanted segments, 2 and 3 the two text faces), fill character, second colour and
// unlit colour.
struct StyleCase {
  int style, family;
  wchar_t fill;
  Gdiplus::ARGB second, unlit;
};
const StyleCase kStyles[] = {
    {0, 0, L' ', kDigit, kUnlit},     {1, 0, L'0', kDigit, kUnlit},     {2, 0, L' ', kDigit, kNone},
    {3, 0, L'0', kDigit, kNone},      {4, 0, L' ', kDecimals, kUnlit},  {5, 0, L'0', kDecimals, kUnlit},
    {6, 0, L' ', kDecimals, kNone},   {7, 0, L'0', kDecimals, kNone},   {8, 1, L' ', kDigit, kUnlit},
    {9, 1, L'0', kDigit, kUnlit},     {10, 1, L' ', kDigit, kNone},     {11, 1, L'0', kDigit, kNone},
    {12, 1, L' ', kDecimals, kUnlit}, {13, 1, L'0', kDecimals, kUnlit}, {14, 1, L' ', kDecimals, kNone},
    {15, 1, L'0', kDecimals, kNone},  {16, 2, L' ', kDigit, 0},         {17, 2, L'0', kDigit, 0},
    {18, 2, L' ', kDecimals, 0},      {19, 2, L'0', kDecimals, 0},      {20, 3, L' ', kDigit, 0},
    {21, 3, L'0', kDigit, 0},         {22, 3, L' ', kDecimals, 0},      {23, 3, L'0', kDecimals, 0},
};

std::unique_ptr<support::Canvas> Expected(const StyleCase& c, int digits, int decimals, bool italic,
                                               double value) {
  auto canvas = std::make_unique<support::Canvas>(240, 80);
  auto& g = canvas->graphics;
  switch (c.family) {
    case 0: {
      Draw3::GSegmentDisplay d;
      d.Prepare(kLayer, digits, decimals, c.fill, italic, kDigit, c.second, c.unlit);
      d.DrawNumber(g, value);
      break;
    }
    case 1: {
      Draw3::GSegmentDisplaySlanted d;
      d.Prepare(kLayer, digits, decimals, c.fill, italic, kDigit, c.second, c.unlit);
      d.DrawNumber(g, value);
      break;
    }
    case 2: {
      Draw3::GDigitalDisplay3 d;
      d.Prepare(kLayer, digits, kDigit, c.second, decimals, c.fill);
      d.DrawNumber(g, value);
      break;
    }
    default: {
      Draw3::GDigitalDisplay4 d;
      d.Prepare(kLayer, digits, kDigit, c.second, decimals, c.fill);
      d.DrawNumber(g, value);
      break;
    }
  }
  return canvas;
}

TEST(NumericReadout, EachStyleDrawsWithItsRendererAndColours) {
  Scene s(400, 400, {0, 0, 60, 20});  // a 240 x 80 layer at the top left
  auto* led = s.Add<GMbNumericalLed>();
  led->value = -12.5;
  led->italic = 1;
  for (const StyleCase& c : kStyles) {
    led->style = c.style;
    const auto drawn = s.Render();
    const auto expected = Expected(c, 6, 1, true, -12.5);
    // Compare the layer's part of the canvas. The segment styles composite their cells from
    // pictures, which may round an edge pixel differently.
    int diff = 0, fx = -1, fy = -1;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 240; ++x)
        if (!support::Close(drawn->At(x, y), expected->At(x, y), 2)) { if (!diff++) { fx = x; fy = y; } }
    EXPECT_EQ(diff, 0) << "style " << c.style << " first " << fx << "," << fy << std::hex << " " << drawn->At(fx, fy) << " " << expected->At(fx, fy);
    EXPECT_FALSE(drawn->Blank()) << c.style;
  }
  for (int style : {24, 100, -1}) {
    led->style = style;
    EXPECT_TRUE(s.Render()->Blank()) << style;
  }
}

TEST(NumericReadout, DefaultStyleShowsTheDecimalsInTheSecondColour) {
  Scene s(240, 80);
  s.layer->rect = {0, 0, 60, 20};
  s.root.canvas = {0, 0, 400, 400};  // the layer: 240 x 80 at the top left
  auto* led = s.Add<GMbNumericalLed>();
  led->value = 12.5;
  const auto canvas = s.Render();
  const support::Box red = support::InkOf(*canvas, kDecimals, 40);
  const support::Box black = support::InkOf(*canvas, kDigit, 40);
  const support::Box unlit = support::InkOf(*canvas, kUnlit, 6);
  ASSERT_FALSE(red.Empty());
  ASSERT_FALSE(black.Empty());
  EXPECT_GT(red.left, black.right);  // the 5 after the black 1, 2 and point
  // The blank leading cells still show their unlit segments.
  EXPECT_LT(unlit.left, black.left - 40);
}

// Pixels of two canvases further apart than anti-aliasing rounding.
int Differing(const support::Canvas& a, const support::Canvas& b) {
  int n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) n += !support::Close(a.At(x, y), b.At(x, y), 2);
  return n;
}

// Edits reach the next draw whether made on the element, through assignment or on a copy; a
// copy never shares the pictures the element kept.
TEST(NumericReadout, EditsCopiesAndAssignmentsShowTheirOwnSettings) {
  Scene s(240, 80);
  s.layer->rect = {0, 0, 60, 20};
  s.root.canvas = {0, 0, 400, 400};  // the layer: 240 x 80 at the top left
  auto* led = s.Add<GMbNumericalLed>();
  led->value = 12.5;
  EXPECT_EQ(Differing(*s.Render(), *Expected(kStyles[4], 6, 1, false, 12.5)), 0);
  ASSERT_GT(led->cellPictures.PictureCount(), 0u);

  led->decimalsColor = 0xFF00A000u;  // a page changes a setting in place
  EXPECT_EQ(Differing(*s.Render(), *Expected({4, 0, L' ', 0xFF00A000u, kUnlit}, 6, 1, false, 12.5)), 0);

  GMbNumericalLed edited(*led);
  EXPECT_EQ(edited.cellPictures.PictureCount(), 0u);
  edited.style = 12;
  edited.italic = 1;
  edited.decimalsColor = kDecimals;
  edited.value = -3.5;
  *led = edited;
  EXPECT_EQ(led->cellPictures.PictureCount(), 0u);
  EXPECT_EQ(Differing(*s.Render(), *Expected(kStyles[12], 6, 1, true, -3.5)), 0);

  // A copy placed in another gauge draws its own settings; the original keeps its look.
  Scene other(240, 80);
  other.layer->rect = {0, 0, 60, 20};
  other.root.canvas = {0, 0, 400, 400};
  auto* copy = other.Add(std::make_unique<GMbNumericalLed>(*led));
  copy->style = 2;
  copy->digits = 4;
  EXPECT_EQ(Differing(*other.Render(), *Expected(kStyles[2], 4, 1, true, -3.5)), 0);
  EXPECT_EQ(Differing(*s.Render(), *Expected(kStyles[12], 6, 1, true, -3.5)), 0);
}

// Two threads drawing the same element at once (the cache serves one, the other draws
// directly) both get the right pixels.
TEST(NumericReadout, DrawnFromTwoThreadsAtOnce) {
  Scene s(240, 80);
  s.layer->rect = {0, 0, 60, 20};
  s.root.canvas = {0, 0, 400, 400};
  auto* led = s.Add<GMbNumericalLed>();
  led->value = 12.5;
  const auto expected = Expected(kStyles[4], 6, 1, false, 12.5);
  std::vector<int> wrong(2, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t)
    threads.emplace_back([&, t] {
      support::Canvas canvas(240, 80);
      for (int i = 0; i < 40; ++i) {
        canvas.graphics.Clear(Gdiplus::Color(support::kWhite));
        led->Draw(canvas.graphics);
        wrong[size_t(t)] += Differing(canvas, *expected) != 0;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong[0] + wrong[1], 0);
}

TEST(NumericReadout, DisplayLimitsFollowTheCells) {
  const struct {
    int digits, decimals;
    double min, max;
  } cases[] = {
      {6, 1, -999.9, 9999.9}, {4, 2, -0.99, 9.99}, {3, 0, -99, 999},   {1, 0, 0, 9},
      {2, 1, -0.9, 0.9},      {2, 5, -0.99999, 0.99999},              {0, 0, 0, 0},
      {-3, -1, 0, 0},
  };
  for (const auto& c : cases) {
    GMbNumericalLed led;
    led.digits = c.digits;
    led.decimals = c.decimals;
    led.value = 3.25;
    double min = 1, max = -1, value = 0;
    int decimals = -9;
    led.GetDisplayLimits(&min, &max, &decimals, &value);
    EXPECT_DOUBLE_EQ(min, c.min) << c.digits << "," << c.decimals;
    EXPECT_DOUBLE_EQ(max, c.max) << c.digits << "," << c.decimals;
    EXPECT_EQ(decimals, c.decimals);
    EXPECT_EQ(value, 3.25);
  }
  // Cells beyond what a double holds give infinite limits instead of an endless text.
  GMbNumericalLed huge;
  huge.digits = std::numeric_limits<int32_t>::max();
  huge.decimals = 0;
  double min = 0, max = 0;
  huge.GetDisplayLimits(&min, &max, nullptr, nullptr);
  EXPECT_EQ(max, INFINITY);
  EXPECT_EQ(min, -INFINITY);
}

TEST(NumericReadout, DisplayLimitsIgnoreTheLocale) {
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no locale with a decimal comma";
  GMbNumericalLed led;
  double min = 0, max = 0;
  led.GetDisplayLimits(&min, &max, nullptr, nullptr);
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_DOUBLE_EQ(min, -999.9);
  EXPECT_DOUBLE_EQ(max, 9999.9);
}

TEST(NumericReadout, ValueRulesUseTheLimitsAndNeverSmooth) {
  GMbNumericalLed led;
  led.digits = 4;
  led.decimals = 2;
  double n = 0;
  EXPECT_EQ(led.InRange(12, &n), 0);
  EXPECT_DOUBLE_EQ(n, 9.99);
  EXPECT_EQ(led.InRange(-5, &n), 0);
  EXPECT_DOUBLE_EQ(n, -0.99);
  n = 7;
  EXPECT_EQ(led.InRange(5, &n), 1);
  EXPECT_EQ(n, 7);
  led.smoothing = 80;
  double applied = 0;
  EXPECT_EQ(led.StepToward(1234, &applied), 1);
  EXPECT_EQ(led.value, 1234);
  EXPECT_EQ(applied, 1234);
  EXPECT_EQ(led.StepToward(1234, &applied), 0);
}

TEST(NumericReadout, PresetsSetDigitsColoursAndStyle) {
  GMbNumericalLed led;
  led.ApplyColorPreset(3);
  EXPECT_EQ(led.digits, 6);
  EXPECT_EQ(led.digitColor, 0xFFFF8000u);
  EXPECT_EQ(led.decimalsColor, 0xFF418CF0u);
  EXPECT_EQ(led.unlitColor, 0xC8AFAFAFu);
  EXPECT_EQ(led.italic, 0);
  EXPECT_EQ(led.style, 6);
  led.ApplyColorPreset(7);
  EXPECT_EQ(led.digits, 8);
  EXPECT_EQ(led.unlitColor, 0xFF000000u);
  EXPECT_EQ(led.style, 2);
  led.ApplyColorPreset(8);
  EXPECT_EQ(led.style, 2);
  EXPECT_EQ(led.decimals, 1);  // no preset touches the decimals
}

TEST(DateTimeReadout, StylesChooseWhichPartsShow) {
  const struct {
    int style, dateMode, timeMode;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 1, 1}, {4, 0, 2}, {5, 1, 2},
               {6, 2, 0}, {7, 2, 1}, {9, 2, 1}, {-3, 2, 1}};
  Scene s(240, 80);
  s.layer->rect = {0, 0, 60, 20};
  s.root.canvas = {0, 0, 400, 400};
  auto* clock = s.Add<GMbLedDateTime>();
  clock->SetDateTime(2015, 12, 18, 16, 30, 5);
  clock->unlitColor = 0x00FFFFFFu;
  for (const auto& c : cases) {
    clock->style = c.style;
    const auto drawn = s.Render();
    support::Canvas expected(240, 80);
    Draw3::GSegmentDateTime display;
    display.Prepare(kLayer, c.timeMode, 0xFF000000u, 0x00FFFFFFu, c.dateMode);
    display.DrawText(expected.graphics, 2015, 12, 18, 16, 30, 5);
    EXPECT_EQ(Differing(*drawn, expected), 0) << "style " << c.style;
    EXPECT_FALSE(drawn->Blank());
  }
  GMbLedDateTime loose;
  support::Canvas nothing(10, 10);
  loose.Draw(nothing.graphics);
  EXPECT_TRUE(nothing.Blank());
  // A colour preset changes nothing.
  GMbLedDateTime preset;
  preset.ApplyColorPreset(3);
  EXPECT_EQ(preset.litColor, 0xFF000000u);
  EXPECT_EQ(preset.style, 0);
}

}  // namespace
