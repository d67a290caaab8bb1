// Text-digit read-outs: one character per cell, the decimals in their own colour when it is set.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "draw/digital_display.h"
#include "tests/draw/readout_canvas.h"

namespace {

using Gdiplus::ARGB;
using Gdiplus::RectF;
using readout::Canvas;

// Pixel counts per colour for one cell, which tell in what colour a character was drawn without
// depending on its exact shape.
struct Ink {
  int red = 0, blue = 0;
};

// Red and blue pixels inside a cell box.
Ink InkIn(const Canvas& c, double x, double y, double w, double h) {
  Ink ink;
  // The box can have fractional edges, such as y 23.5 to 166.5; truncation turns that into rows 23
  // to 165.
  for (int py = int(y); py < int(y + h); ++py)
    for (int px = int(x); px < int(x + w); ++px) {
      const ARGB p = c.bitmap.GetPixelArgb(px, py);
      if (readout::Near(p, readout::kRed, 120)) ++ink.red;
      if (readout::Near(p, readout::kBlue, 120)) ++ink.blue;
    }
  return ink;
}

TEST(GDigitalDisplay, DecimalsTakeColourTwoUnlessItIsTheNoColourValue) {
  struct Style {
    const char* name;
    std::function<std::unique_ptr<Draw3::GDigitalDisplay3>()> make;
    double pitch, offsetX;  // units
  };
  // Pitch is the step from cell to cell and offsetX the space before the digit box: cell 2 of the
  // regular style starts at (2 * 10.6 + 1.2) * 10 = 224 pixels.
  const Style styles[] = {
      {"regular", [] { return std::make_unique<Draw3::GDigitalDisplay3>(); }, 10.6, 1.2},
      {"heavy", [] { return std::make_unique<Draw3::GDigitalDisplay4>(); }, 8.2, 0},
  };
  for (const Style& s : styles) {
    for (const ARGB colour2 : {readout::kBlue, ARGB(0x00FFFFFF)}) {
      SCOPED_TRACE(std::string(s.name) + (colour2 == readout::kBlue ? " blue decimals" : " no decimals colour"));
      // Height 190: scale 10, digit boxes 82 x 143 at y 23.5.
      const double scale = 10;
      Canvas canvas(int(4 * s.pitch * scale) + 4, 194);
      auto display = s.make();
      display->Prepare(RectF(0, 0, float(4 * s.pitch * scale), 190), 4, readout::kRed, colour2, 2, L' ');
      canvas.graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintSingleBitPerPixel);
      display->DrawNumber(canvas.graphics, 12.34);  // shows 2.34
      EXPECT_EQ(canvas.graphics.GetTextRenderingHint(), Gdiplus::TextRenderingHintSingleBitPerPixel);
      auto cell = [&](int i) {
        return InkIn(canvas, (i * s.pitch + s.offsetX) * scale, 2.35 * scale, 8.2 * scale, 14.3 * scale);
      };
      const bool blue = colour2 == readout::kBlue;
      // Only the last four characters of 12.34 fit, so cell 0 holds the 2, cell 1 the point, which
      // is not checked, and cells 2 and 3 the decimals.
      EXPECT_GT(cell(0).red, 100);
      EXPECT_EQ(cell(0).blue, 0);
      // Without a colour of their own the decimals must be red, so the expected and the forbidden
      // colour change places.
      for (int i : {2, 3}) {
        EXPECT_GT(blue ? cell(i).blue : cell(i).red, 100) << "cell " << i;
        EXPECT_EQ(blue ? cell(i).red : cell(i).blue, 0) << "cell " << i;
      }
    }
  }
}

}  // namespace
