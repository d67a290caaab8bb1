// Text drawing and picture decoding on two threads at once, each on its own objects.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image_codec.h"

namespace Gdiplus {
namespace {

using Bytes = std::vector<unsigned char>;

// Fills take RGBA, so the colour moves up a byte: 0x11AA33 becomes 0x11AA33FF. The encoder's
// buffer is copied into the result and then released with g_free.
Bytes SaveSolid(const char* type, std::uint32_t rgb) {
  GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 24, 24);
  gdk_pixbuf_fill(p, (rgb << 8) | 0xFF);
  gchar* buffer = nullptr;
  gsize size = 0;
  gdk_pixbuf_save_to_buffer(p, &buffer, &size, type, nullptr, nullptr);
  Bytes out(buffer, buffer + size);
  g_free(buffer);
  g_object_unref(p);
  return out;
}

// Stops at the first pixel more than about half opaque; the shift binds tighter than the
// comparison.
bool HasInk(const Bitmap& b) {
  for (int y = 0; y < int(b.GetHeight()); ++y)
    for (int x = 0; x < int(b.GetWidth()); ++x)
      if (b.GetPixelArgb(x, y) >> 24 > 0x80) return true;
  return false;
}

TEST(TextThreads, TwoThreadsDrawTextAndDecodePicturesAtOnce) {
  // Made before the threads start; each thread only reads them.
  const Bytes png = SaveSolid("png", 0x11AA33), bmp = SaveSolid("bmp", 0x2244CC), jpeg = SaveSolid("jpeg", 0xFFFFFF);
  // Failures are only counted inside the threads and asserted once after they end; the counter is
  // atomic because three threads add to it.
  std::atomic<int> failures{0};
  auto work = [&](const wchar_t* face, int seed) {
    for (int i = 0; i < 25; ++i) {
      LogFont lf;
      // Heights run from 12 to 20, and the seed shifts the sequence: at i = 0 the seeds 0, 4 and 2
      // give 12, 16 and 14, so the threads ask for different sizes at the same step.
      lf.height = 12 + (i + seed) % 9;
      lf.weight = i % 2 ? 700 : 400;
      lf.faceName = face;
      Font font(lf);
      Font sized(L"Verdana", 10, FontStyleItalic, UnitPoint);
      SolidBrush brush(Color(0xFF000000u));
      Bitmap canvas(160, 60);
      Graphics g(&canvas);
      g.SetTextRenderingHint(i % 3 ? TextRenderingHintAntiAlias : TextRenderingHintAntiAliasGridFit);
      g.TranslateTransform(80, 30);
      g.RotateTransform(REAL(i * 7));  // about the canvas centre, where the text is
      RectF box;
      g.MeasureString(L"Thread \u4E2D", -1, &font, PointF(0, 0), &box);
      g.DrawString(L"Thread \u4E2D", -1, &font, PointF(-20, -10), &brush);
      g.DrawString(L"12.5 %", -1, &sized, RectF(-30, 0, 60, 30), nullptr, &brush);
      if (!HasInk(canvas) || box.Width <= 0) ++failures;

      auto a = DecodePng(png);
      auto b = DecodeImage(bmp);
      auto c = DecodeImage(jpeg);
      if (!a || a->GetPixelArgb(3, 3) != 0xFF11AA33u) ++failures;
      if (!b || b->GetPixelArgb(3, 3) != 0xFF2244CCu) ++failures;
      // JPEG is lossy, so only full opacity is checked, not the exact colour.
      if (!c || (c->GetPixelArgb(3, 3) & 0xFF000000u) != 0xFF000000u) ++failures;
      Bytes encoded;
      if (!EncodePng(canvas, &encoded) || !DecodePng(encoded)) ++failures;
      InstalledFontCollection families;
      if (families.FamilyNames().empty()) ++failures;
    }
  };
  std::thread first(work, L"Tahoma", 0), second(work, L"Verdana", 4);
  work(L"Arial", 2);  // the test's own thread joins in
  // Both joins must come before the count is read and before the pictures and the counter, which
  // the lambda holds by reference, go out of scope.
  first.join();
  second.join();
  EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace Gdiplus
