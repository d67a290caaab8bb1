// Date-time read-out: cell layout of the date and time parts, colons, fill and the off colour.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "draw/datetime_readout.h"
#include "tests/draw/readout_canvas.h"

namespace {

using Gdiplus::ARGB;
using Gdiplus::RectF;
using readout::Canvas;

// Lit segments a..g of the characters a date or a time shows.
const std::map<wchar_t, const char*> kLit = {
    {L'0', "1111110"}, {L'1', "0110000"}, {L'2', "1101101"}, {L'3', "1111001"},
    {L'4', "0110011"}, {L'5', "1011011"}, {L'6', "1011111"}, {L'7', "1110000"},
    {L'8', "1111111"}, {L'9', "1111011"}, {L'-', "0000001"},
};

std::string Expected(wchar_t c, char unlit) {
  std::string s;
  for (const char* p = kLit.at(c); *p; ++p) s += *p == '1' ? 'L' : unlit;
  return s + '.';  // the point square is never drawn here
}

constexpr double kScale = 5;  // pixels per unit in these tests

// A cell starting at x units: the digit box 8.2 x 14.3 sits at (x + 0.9, 0.75).
std::string CellAt(const Canvas& c, double xUnits) {
  return readout::CellState(c, (xUnits + 0.9) * kScale, 0.75 * kScale, 8.2 * kScale, 14.3 * kScale,
                            6 * 8.2 * kScale / 36, 0);
}

struct Layout {
  const char* name;
  int dateMode, timeMode;
  double widthUnits;  // without the two side margins
  // The characters shown and the x (units) of each cell; colons by their x.
  std::vector<std::pair<double, wchar_t>> cells;
  std::vector<double> colons;
};

std::vector<std::pair<double, wchar_t>> Cells(double x, const std::wstring& text) {
  std::vector<std::pair<double, wchar_t>> cells;
  for (wchar_t c : text) {
    cells.emplace_back(x, c);
    x += 10;
  }
  return cells;
}

template <typename... T>
std::vector<std::pair<double, wchar_t>> Join(T... parts) {
  std::vector<std::pair<double, wchar_t>> all;
  (all.insert(all.end(), parts.begin(), parts.end()), ...);
  return all;
}

TEST(GSegmentDateTime, StylesLayTheirCellsOut) {
  const Layout layouts[] = {
      // yyyy-mm-dd, a gap of 6 units, hh:mm:ss
      {"style 0", 0, 0, 176, Join(Cells(3, L"2024-03-05"), Cells(109, L"07"), Cells(134, L"08"), Cells(159, L"09")),
       {129, 154}},
      // yy-mm-dd hh:mm
      {"style 3", 1, 1, 131, Join(Cells(3, L"24-03-05"), Cells(89, L"07"), Cells(114, L"08")), {109}},
      // time only: the hours start at the margin, no gap
      {"style 6", 2, 0, 70, Join(Cells(3, L"07"), Cells(28, L"08"), Cells(53, L"09")), {23, 48}},
  };
  for (const ARGB off : {readout::kGreen, ARGB(0x00FFFFFF)}) {
    for (const Layout& l : layouts) {
      SCOPED_TRACE(std::string(l.name) + (off == readout::kGreen ? " with off colour" : " without"));
      const float width = float((l.widthUnits + 6) * kScale);
      Canvas canvas(int(width) + 4, 84);
      Draw3::GSegmentDateTime readout;
      readout.Prepare(RectF(0, 0, width, float(15.8 * kScale)), l.timeMode, readout::kRed, off, l.dateMode);
      canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      readout.DrawText(canvas.graphics, 2024, 3, 5, 7, 8, 9);
      EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeAntiAlias);
      const char unlit = off == readout::kGreen ? 'o' : '.';
      for (const auto& [x, c] : l.cells) EXPECT_EQ(CellAt(canvas, x), Expected(c, unlit)) << "cell at " << x;
      for (double x : l.colons) {
        // Two 1.4-unit dots, 3.95 and 10.45 units down; lit also when an off colour is set.
        for (double y : {3.95, 10.45})
          EXPECT_TRUE(readout::Near(canvas.At((x + 2.5) * kScale, (y + 0.7) * kScale), readout::kRed))
              << "colon at " << x;
        EXPECT_TRUE(readout::Near(canvas.At((x + 2.5) * kScale, 7.9 * kScale), readout::kWhite));
      }
      if (l.dateMode != 2) {
        // Nothing in the gap between the date and the time.
        const double gapX = 3 + (l.dateMode == 0 ? 100 : 80) + 3;
        EXPECT_TRUE(readout::Near(canvas.At(gapX * kScale, 7.9 * kScale), readout::kWhite));
      }
    }
  }
}

TEST(GSegmentDateTime, YearsAreZeroFilledAndCut) {
  struct Case {
    int dateMode;
    int year;
    std::wstring shown;
  };
  for (const Case& k : {Case{0, 123, L"0123"}, Case{1, 2024, L"24"}, Case{1, 5, L"05"}, Case{0, 12345, L"2345"}}) {
    SCOPED_TRACE(k.year);
    const double widthUnits = k.dateMode == 0 ? 100 : 80;
    const float width = float((widthUnits + 6) * kScale);
    Canvas canvas(int(width) + 4, 84);
    Draw3::GSegmentDateTime readout;
    readout.Prepare(RectF(0, 0, width, float(15.8 * kScale)), 2, readout::kRed, readout::kGreen, k.dateMode);
    readout.DrawText(canvas.graphics, k.year, 12, 31, 0, 0, 0);
    for (size_t i = 0; i < k.shown.size(); ++i)
      EXPECT_EQ(CellAt(canvas, 3 + 10.0 * double(i)), Expected(k.shown[i], 'o')) << "digit " << i;
  }
}

TEST(GSegmentDateTime, NothingToShowDrawsNothing) {
  Canvas canvas(300, 80), blank(300, 80);
  Draw3::GSegmentDateTime unprepared;
  unprepared.DrawText(canvas.graphics, 2024, 3, 5, 7, 8, 9);
  Draw3::GSegmentDateTime none;
  none.Prepare(RectF(0, 0, 300, 80), 2, readout::kRed, readout::kGreen, 2);
  none.DrawText(canvas.graphics, 2024, 3, 5, 7, 8, 9);
  Draw3::GSegmentDateTime released;
  released.Prepare(RectF(0, 0, 300, 80), 0, readout::kRed, readout::kGreen, 0);
  released.Release();
  released.DrawText(canvas.graphics, 2024, 3, 5, 7, 8, 9);
  EXPECT_TRUE(readout::SamePixels(canvas.bitmap, blank.bitmap));
}

}  // namespace
