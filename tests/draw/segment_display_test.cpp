// Seven-segment number renderers: which segments of which cell light, in which colour.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "draw/segment_display.h"
#include "draw/segment_geometry.h"
#include "tests/draw/readout_canvas.h"

namespace {

using Gdiplus::ARGB;
using Gdiplus::PointF;
using Gdiplus::RectF;
using readout::Canvas;
using readout::CellState;

// Alpha zero alone switches the unlit segments off: the case with 0x00123456 expects the same
// empty segments, so the colour part does not count.
constexpr ARGB kNoOff = 0x00FFFFFF;

// Letters are matched exactly: 'A' has segments but 'a' has none. A character without an entry,
// such as 'x', looks like a space, and the point lights no segment but is the one row with point
// mode 1.
TEST(CharToSegments, MapIsCaseSensitiveAndKnowsThePoint) {
  struct Row {
    wchar_t c;
    const char* lit;  // a..g
    int pointMode;
  };
  const Row rows[] = {
      {L'0', "1111110", 2}, {L'O', "1111110", 2}, {L'1', "0110000", 2}, {L'2', "1101101", 2},
      {L'4', "0110011", 2}, {L'7', "1110000", 2}, {L'9', "1111011", 2}, {L'A', "1110111", 2},
      {L'a', "0000000", 2}, {L'H', "0110111", 2}, {L'(', "1001110", 2}, {L')', "1111000", 2},
      {L'-', "0000001", 2}, {L'=', "0001001", 2}, {L'_', "0001000", 2}, {L'.', "0000000", 1},
      {L' ', "0000000", 2}, {L'x', "0000000", 2},
  };
  for (const Row& r : rows) {
    const Draw3::SegmentFlags f = Draw3::CharToSegments(r.c);
    std::string lit;
    // Turns the flags into text in the order a to g. A flag other than 0 or 1 gives another
    // character and fails the comparison.
    for (int v : f.lit) lit += char('0' + v);
    EXPECT_EQ(lit, r.lit) << "character " << char(r.c);
    EXPECT_EQ(f.pointMode, r.pointMode) << "character " << char(r.c);
  }
}

TEST(SegmentGeometry, ItalicShearLeansTheDigitRight) {
  Draw3::SegmentPaths upright, italic;
  // The three sets share one box, 36 wide and 60 high with thickness 6, so any difference between
  // them comes from the style and the lean.
  Draw3::BuildSegmentPaths(upright, 0, 0, 36, 60, 6, 1.15, 0.4, false);
  Draw3::BuildSegmentPaths(italic, 0, 0, 36, 60, 6, 1.15, 0.4, true);
  Draw3::SegmentPaths slanted;
  Draw3::BuildSegmentPathsSlanted(slanted, 0, 0, 36, 60, 6, 1.15, 0.4, true);
  // The bottom segment's points move left by factor * y; the top's first row (y 0) stays.
  const auto& d0 = upright[Draw3::SegmentD]->Points();
  const auto& d1 = italic[Draw3::SegmentD]->Points();
  const auto& d2 = slanted[Draw3::SegmentD]->Points();
  ASSERT_EQ(d0.size(), 6u);
  // The upright points serve as reference for both styles. At y = 60 the lean is 6 to the left
  // with factor 0.10 and 8.4 with 0.14.
  for (size_t i = 0; i < d0.size(); ++i) {
    EXPECT_NEAR(d1[i].X, d0[i].X - 0.10 * d0[i].Y, 1e-4);
    EXPECT_NEAR(d2[i].X, d0[i].X - 0.14 * d0[i].Y, 1e-4);
  }
  // b and c stop one pixel short of their ends; the point square sits at the bottom left.
  const auto& b = upright[Draw3::SegmentB]->Points();
  EXPECT_NEAR(b[2].Y, 1.15 + 2 * 2.4 + 1, 1e-4);
  const auto& pt = upright[Draw3::SegmentPoint]->Points();
  ASSERT_EQ(pt.size(), 4u);
  // Points 0 and 2 are opposite corners of a square with side 6, the thickness. As y grows
  // downwards, 60 is the bottom of the box.
  EXPECT_EQ(pt[0], PointF(0, 60));
  EXPECT_EQ(pt[2], PointF(6, 54));

  // Translating yields a new path, (0, 60) moved to (10, 80), and must leave the source as it was,
  // so that one set of paths can serve many cells.
  auto moved = Draw3::TranslateSegmentPaths(Draw3::SegmentPoint, upright, 10, 20);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->Points()[0], PointF(10, 80));
  EXPECT_EQ(upright[Draw3::SegmentPoint]->Points()[0], PointF(0, 60));
}

// Each string in cells describes one cell from left to right: segments a to g, then the point. L
// is the lit colour, D the decimals colour, o the unlit colour and a dot the background.
struct NumberCase {
  const char* name;
  int digits;
  int decimals;
  wchar_t fill;
  bool italic;
  double value;
  ARGB off;
  std::vector<std::string> cells;
};

TEST(GSegmentDisplay, LightsTheSegmentsOfEachCell) {
  // For the 3 in 2.34, "DDDDooD." means a, b, c, d and g in the decimals colour with e and f
  // unlit. The last letter stays background even with an unlit colour, since only the point's own
  // cell draws the square.
  const NumberCase cases[] = {
      // The text 2.34 fills four cells; the point takes its own cell; 3 and 4 follow the point.
      {"cut to four cells", 4, 2, L' ', false, 12.34, readout::kGreen,
       {"LLoLLoL.", "oooooooL", "DDDDooD.", "oDDooDD."}},
      {"italic", 4, 2, L' ', true, 12.34, readout::kGreen,
       {"LLoLLoL.", "oooooooL", "DDDDooD.", "oDDooDD."}},
      {"zero fill", 5, 0, L'0', false, 42, kNoOff,
       {"LLLLLL..", "LLLLLL..", "LLLLLL..", ".LL..LL.", "LL.LL.L."}},
      {"space fill shows unlit cells", 5, 0, L' ', false, 42, readout::kGreen,
       {"ooooooo.", "ooooooo.", "ooooooo.", "oLLooLL.", "LLoLLoL."}},
      {"space fill without off colour", 5, 0, L' ', false, 42, 0x00123456,
       {"........", "........", "........", ".LL..LL.", "LL.LL.L."}},
      {"no decimals truncates", 2, 0, L' ', false, 3.9, kNoOff, {"........", "LLLL..L."}},
  };
  for (const NumberCase& k : cases) {
    SCOPED_TRACE(k.name);
    // A rectangle of the box's own aspect at scale 2: origin (6, 10), pitch 84, digit 72 x 120.
    const float width = float(2 * (6 + 42 * k.digits));
    Canvas canvas(int(width) + 4, 144);
    Draw3::GSegmentDisplay display;
    display.Prepare(RectF(0, 0, width, 140), k.digits, k.decimals, k.fill, k.italic, readout::kRed,
                    readout::kBlue, k.off);
    // Without smoothing the pixels carry the plain palette colours. The mode is also checked after
    // drawing, so the renderer must give back whatever it changes.
    canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    display.DrawNumber(canvas.graphics, k.value);
    EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeNone);
    // In the first cell the upright probes start at x = 12. The italic ones start at 18 and move
    // left by a tenth of y, reaching 6 at the bottom, y = 120.
    const double x0 = k.italic ? 12 : 6, shear = k.italic ? -0.10 : 0;
    // The loop below indexes the expected cells by digit, so a table row of the wrong length has
    // to stop here.
    ASSERT_EQ(int(k.cells.size()), k.digits);
    for (int i = 0; i < k.digits; ++i)
      EXPECT_EQ(CellState(canvas, 6 + 84 * i + x0, 10, 72, 120, 12, shear), k.cells[i]) << "cell " << i;
  }
}

TEST(GSegmentDisplay, ReleasedRendererDrawsNothing) {
  Canvas canvas(200, 100), blank(200, 100);
  Draw3::GSegmentDisplay display;
  display.Prepare(RectF(0, 0, 200, 100), 3, 0, L'0', false, readout::kRed, readout::kBlue, readout::kGreen);
  // A second Release has to be accepted, and drawing afterwards must leave every pixel untouched.
  display.Release();
  display.Release();
  display.DrawNumber(canvas.graphics, 888);
  EXPECT_TRUE(readout::SamePixels(canvas.bitmap, blank.bitmap));
}

TEST(GSegmentDisplaySlanted, PointRidesOnTheDigitBeforeIt) {
  // The point takes no cell here, so all four digits of 12.34 fit where the upright style loses
  // the 1. The 2 carries the lit dot, giving "LLoLLoLL"; the other digits show an unlit dot, or
  // none without an unlit colour.
  const NumberCase cases[] = {
      {"with off colour", 4, 2, L' ', false, 12.34, readout::kGreen,
       {"oLLooooo", "LLoLLoLL", "DDDDooDo", "oDDooDDo"}},
      {"without off colour", 4, 2, L' ', false, 12.34, kNoOff,
       {".LL.....", "LL.LL.LL", "DDDD..D.", ".DD..DD."}},
      {"zero fill", 5, 0, L'0', false, 42, kNoOff,
       {"LLLLLL..", "LLLLLL..", "LLLLLL..", ".LL..LL.", "LL.LL.L."}},
  };
  for (const NumberCase& k : cases) {
    SCOPED_TRACE(k.name);
    // Height 190 gives scale 10: pitch 126, digit box 82 x 143 at (12.5, 23.5), dot 13.5 at (102.1, 153).
    const float width = float(126 * k.digits);
    Canvas canvas(int(width) + 4, 194);
    Draw3::GSegmentDisplaySlanted display;
    display.Prepare(RectF(0, 0, width, 190), k.digits, k.decimals, k.fill, k.italic, readout::kRed,
                    readout::kBlue, k.off);
    display.DrawNumber(canvas.graphics, k.value);
    // The centre of the dot is its corner plus half of 13.5, less the origin of the digit box,
    // because CellState adds that origin again. The result, (96.35, 136.25), lies right of the 82
    // wide box, in the gap before the next digit.
    const PointF dot(float(102.1 + 6.75 - 12.5), float(153 + 6.75 - 23.5));  // relative to the digit box
    for (int i = 0; i < k.digits; ++i)
      EXPECT_EQ(CellState(canvas, 126 * i + 12.5, 23.5, 82, 143, 82.0 / 6, 0, &dot), k.cells[i]) << "cell " << i;
  }
}

}  // namespace
