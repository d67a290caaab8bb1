// A band of boxes standing side by side filled as vertical runs must give what filling its outline
// as one polygon gives.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/platform/gdiplus/canvas.h"

namespace {

using namespace Gdiplus;
using gdiplus_test::Canvas;

// Translucent colours everywhere, so the blend's rounding shows.
void Noise(Canvas& c) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const BYTE a = BYTE((x * 37 + y * 91) % 256);
      c.bitmap.SetPixel(x, y, Color(a, BYTE(x * 7 % 256), BYTE(y * 11 % 256), BYTE((x + y) * 5 % 256)));
    }
}

// A band like a dense curve's: one box a column, the ends cut at fractional x.
struct Band {
  std::vector<PointF> corners;  // top left, bottom right of each box
  std::vector<PointF> outline;
};

Band MakeBand(float first, float last, float phase) {
  Band band;
  struct Box {
    float left, right, top, bottom;
  };
  std::vector<Box> boxes;
  for (long c = long(std::floor(first + 0.5f)); c <= long(std::floor(last + 0.5f)); ++c) {
    const float mid = 40 + 25 * std::sin(c * 0.11f + phase) + 7 * std::sin(c * 1.7f);
    const float spread = 0.3f + 4 * std::fabs(std::sin(c * 0.9f + phase));
    boxes.push_back({std::max(c - 0.5f, first), std::min(c + 0.5f, last), mid - spread, mid + spread});
  }
  for (const Box& b : boxes) {
    band.corners.emplace_back(b.left, b.top);
    band.corners.emplace_back(b.right, b.bottom);
  }
  auto add = [&band](float x, float y) {
    const PointF p{x, y};
    if (band.outline.empty() || !(band.outline.back() == p)) band.outline.push_back(p);
  };
  for (const Box& b : boxes) {
    add(b.left, b.top);
    add(b.right, b.top);
  }
  for (auto b = boxes.rbegin(); b != boxes.rend(); ++b) {
    add(b->right, b->bottom);
    add(b->left, b->bottom);
  }
  return band;
}

TEST(ColumnFill, GivesWhatFillingTheOutlineGives) {
  struct Case {
    const char* what;
    float first, last, phase;
    ARGB color;
    bool clip;
    float scaleY, offsetY;
  } cases[] = {
      {"plain", 3.3f, 150.7f, 0, 0xFFFF0000u, false, 1, 0},
      {"under a clip", 0.2f, 159.9f, 1.3f, 0xFF0080FFu, true, 1, 0},
      {"scaled and moved", 10.6f, 120.2f, 2.1f, 0xFF20C040u, true, 0.75f, 13.37f},
      {"flipped", 5.5f, 140.5f, 0.7f, 0xFFFFFF00u, false, -1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Band band = MakeBand(c.first, c.last, c.phase);
    Canvas runs(160, 100), polygon(160, 100);
    Noise(runs);
    Noise(polygon);
    for (Canvas* canvas : {&runs, &polygon}) {
      canvas->g.SetSmoothingMode(SmoothingModeHighQuality);
      if (c.clip) canvas->g.SetClip(RectF(20, 12, 100, 60));
      canvas->g.TranslateTransform(0, c.offsetY);
      canvas->g.ScaleTransform(1, c.scaleY);
    }
    ASSERT_EQ(runs.g.FillColumnBoxes(Color(c.color), band.corners.data(), int(band.corners.size() / 2)), Ok);
    SolidBrush brush{Color(c.color)};
    polygon.g.FillPolygon(&brush, band.outline.data(), int(band.outline.size()));
    // Cairo cuts each of the boxes it splits the outline into to eight bits on its own, so where
    // a column's run is split, a pixel may come out one level apart; nowhere more.
    const std::vector<unsigned char> a = runs.Bytes(), b = polygon.Bytes();
    ASSERT_EQ(a.size(), b.size());
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_LE(std::abs(int(a[i]) - int(b[i])), 1) << "byte " << i << " (pixel " << i / 4 % 160 << ", " << i / 640 << ")";
      differing += a[i] != b[i];
    }
    EXPECT_LT(differing, a.size() / 1000);
  }
}

// Where the runs cannot stand for the polygon, nothing is drawn and the caller fills the outline.
TEST(ColumnFill, LeavesWhatItCannotDrawToTheCaller) {
  const Band band = MakeBand(3.3f, 150.7f, 0);
  struct Case {
    const char* what;
    SmoothingMode smoothing;
    ARGB color;
    float shiftX;  // half a pixel puts every box into two pixel columns
    bool turned;
  } cases[] = {
      {"no anti-aliasing", SmoothingModeNone, 0xFFFF0000u, 0, false},
      {"a translucent colour", SmoothingModeHighQuality, 0x80FF0000u, 0, false},
      {"boxes sharing pixel columns", SmoothingModeHighQuality, 0xFFFF0000u, 0.5f, false},
      {"a turned transform", SmoothingModeHighQuality, 0xFFFF0000u, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas(160, 100);
    Noise(canvas);
    const std::vector<unsigned char> before = canvas.Bytes();
    canvas.g.SetSmoothingMode(c.smoothing);
    canvas.g.TranslateTransform(c.shiftX, 0);
    if (c.turned) canvas.g.RotateTransform(10);
    EXPECT_EQ(canvas.g.FillColumnBoxes(Color(c.color), band.corners.data(), int(band.corners.size() / 2)),
              NotImplemented);
    EXPECT_EQ(canvas.Bytes(), before);
  }
}

}  // namespace
