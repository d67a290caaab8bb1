// One picture, made once and never written again, drawn on four threads at once: turned (which
// keeps the ink's outline with it) and 1:1 (which keeps its blend runs), while another thread
// reads its pixels (a flush, which drops what is kept). Every thread must draw what one thread
// alone draws. The same for a strip in columns whose source keeps the parts last cut: threads
// cut, keep and share its frames at once.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/platform/gdiplus/canvas.h"
#include "tests/platform/gdiplus/tiled_picture.h"

namespace Gdiplus {
namespace {

using gdiplus_test::Canvas;

// A disc with a soft edge and a hole: opaque, translucent and clear runs in every row.
std::unique_ptr<Bitmap> MakePicture() {
  auto picture = std::make_unique<Bitmap>(64, 48);
  Graphics g(picture.get());
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  SolidBrush solid(Color(255, 200, 40, 40)), soft(Color(120, 20, 90, 200));
  g.FillEllipse(&solid, 4.5f, 3.5f, 54.f, 40.f);
  g.FillRectangle(&soft, 20.f, 10.f, 30.f, 30.f);
  return picture;
}

std::vector<unsigned char> DrawAll(const Bitmap& picture) {
  Canvas c(160, 120);
  for (int i = 0; i < 24; ++i) {
    c.g.ResetTransform();
    c.g.TranslateTransform(80.f, 60.f);
    c.g.RotateTransform(REAL(i * 15 + 7));
    c.g.DrawImage(&picture, -32.f, -24.f);
    c.g.ResetTransform();
    c.g.DrawImage(&picture, REAL(i % 5 * 20), REAL(i % 3 * 30));
  }
  return c.Bytes();
}

TEST(SharedPictureThreads, FourThreadsDrawOnePictureAsOneThreadDoes) {
  const std::unique_ptr<Bitmap> picture = MakePicture();
  const std::vector<unsigned char> alone = DrawAll(*MakePicture());
  std::atomic<int> differing{0};
  std::atomic<bool> drawing{true};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int round = 0; round < 6; ++round)
        if (DrawAll(*picture) != alone) ++differing;
    });
  }
  std::thread reader([&] {
    while (drawing) EXPECT_EQ(picture->GetPixelArgb(32, 24) >> 24, 255u);
  });
  for (auto& t : threads) t.join();
  drawing = false;
  reader.join();
  EXPECT_EQ(differing.load(), 0);
}

// Frames of a strip, each cut from a new copy of it (as new elements load and cut them), drawn
// turned, and the last one drawn into (its own copy from then on).
std::vector<unsigned char> DrawFrames(const Bitmap& strip, int round) {
  Canvas c(160, 120);
  for (int i = 0; i < 12; ++i) {
    std::unique_ptr<Bitmap> copy(static_cast<Bitmap*>(strip.Clone()));
    // Six frames for a source keeping four: cuts find, keep and drop parts at once.
    std::unique_ptr<Bitmap> frame(copy->Clone(1 + (i + round) % 6 * 40, 0, 38, 48));
    if (i == 11) frame->SetPixel(3, 3, Color(0xFF00FF00u));
    c.g.ResetTransform();
    c.g.TranslateTransform(80.f, 60.f);
    c.g.RotateTransform(REAL(i * 30 + 7));
    c.g.DrawImage(frame.get(), -19.f, -24.f);
  }
  return c.Bytes();
}

TEST(SharedPictureThreads, FourThreadsCutAndKeepTheFramesOfOneStripAsOneThreadDoes) {
  Bitmap wide(241, 48);
  {
    Graphics g(&wide);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    SolidBrush solid(Color(255, 200, 40, 40)), soft(Color(120, 20, 90, 200));
    for (int k = 0; k < 6; ++k) {
      g.FillEllipse(&solid, REAL(4 + 40 * k), 6.f, 30.f, 36.f - REAL(k));
      g.FillRectangle(&soft, REAL(12 + 40 * k), REAL(4 + 5 * k), 20.f, 12.f);
    }
  }
  const std::vector<unsigned char> table = gdiplus_test::Tiles(wide, 64);
  const std::unique_ptr<Bitmap> strip = DecodePngTiles(table, nullptr, 4);
  ASSERT_TRUE(strip);
  std::vector<std::vector<unsigned char>> alone;
  {
    const std::unique_ptr<Bitmap> single = DecodePngTiles(table);
    for (int round = 0; round < 6; ++round) alone.push_back(DrawFrames(*single, round));
  }
  std::atomic<int> differing{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 6; ++round)
        if (DrawFrames(*strip, (round + t) % 6) != alone[size_t((round + t) % 6)]) ++differing;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(differing.load(), 0);
}

}  // namespace
}  // namespace Gdiplus
