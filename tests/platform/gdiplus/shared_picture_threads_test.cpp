// One picture, made once and never written again, drawn on four threads at once: turned (which
// keeps the ink's outline with it) and 1:1 (which keeps its blend runs), while another thread
// reads its pixels (a flush, which drops what is kept). Every thread must draw what one thread
// alone draws.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/platform/gdiplus/canvas.h"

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

}  // namespace
}  // namespace Gdiplus
