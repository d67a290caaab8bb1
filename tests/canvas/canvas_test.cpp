/*
 * Checks the drawing helpers by reading back single pixels, sizes and status values. Most picture
 * tests draw from one marked bitmap, blue with a red first and a green last pixel, so a shift,
 * crop or turn shows up as the wrong colour at a known place. The tests also pin how the helpers
 * treat empty, zero-sized and failing input, and who frees an image. Some ownership checks have no
 * visible assertion and count only when the tests run under a memory checker.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "canvas/elapsed_clock.h"
#include "canvas/gdi_canvas.h"
#include "canvas/image_draw.h"
#include "canvas/image_holder.h"
#include "canvas/interpolate_color.h"
#include "canvas/memory_dc.h"
#include "canvas/png_resource.h"
#include "platform/gdiplus/image_codec.h"

namespace {

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;

constexpr int kCheckerboard = 133;  // an embedded 32 x 32 PNG
constexpr ARGB kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kGreen = 0xFF00FF00u;

// A w x h opaque blue bitmap with a red top-left and a green bottom-right pixel.
Bitmap* Marked(int w, int h) {
  // The caller owns the raw pointer, so each use hands it to a unique_ptr or a holder. Of the two
  // corner pixels green is written last, so a 1 x 1 bitmap would be green.
  auto* b = new Bitmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->SetPixel(x, y, Color(kBlue));
  b->SetPixel(0, 0, Color(kRed));
  b->SetPixel(w - 1, h - 1, Color(kGreen));
  return b;
}

TEST(PngResource, LoadsByIdAndRejectsWhatIsNotThere) {
  std::unique_ptr<Bitmap> png = LoadPngResourceChecked(kCheckerboard);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->GetWidth(), 32u);
  EXPECT_EQ(png->GetHeight(), 32u);
  EXPECT_NE(LoadPngResource(kCheckerboard), nullptr);
  // 987654 stands for an id that no resource has; both loaders answer it with null and differ only
  // on bytes that fail to decode.
  EXPECT_EQ(LoadPngResource(987654), nullptr);
  EXPECT_EQ(LoadPngResourceChecked(987654), nullptr);

  // A resource whose bytes are no picture: the checked loader gives null, the plain one a failed
  // bitmap that says so.
  const unsigned char junk[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  EXPECT_EQ(DecodePngResourceBytes(junk, true), nullptr);
  std::unique_ptr<Bitmap> failed = DecodePngResourceBytes(junk, false);
  ASSERT_NE(failed, nullptr);
  EXPECT_NE(failed->GetLastStatus(), Gdiplus::Ok);
}

TEST(GdiCanvas, CreateReplacesAndCopiesParts) {
  GdiCanvas canvas;
  ASSERT_EQ(GdiCanvas::Create(canvas, 10, 8, Gdiplus::SmoothingModeHighQuality), 1);
  // The last argument is the graphics of the very canvas being replaced, so Create has to finish
  // with it before freeing it.
  ASSERT_EQ(GdiCanvas::Create(canvas, 6, 5, Gdiplus::SmoothingModeDefault, canvas.graphics.get()), 1);
  ASSERT_NE(canvas.bitmap, nullptr);
  ASSERT_NE(canvas.graphics, nullptr);
  EXPECT_EQ(canvas.bitmap->GetWidth(), 6u);
  EXPECT_EQ(canvas.bitmap->GetHeight(), 5u);
  EXPECT_EQ(canvas.graphics->GetSmoothingMode(), Gdiplus::SmoothingModeDefault);
  EXPECT_EQ(canvas.bitmap->GetPixelArgb(3, 3), 0u);  // starts transparent

  std::unique_ptr<Bitmap> marked(Marked(6, 5));
  ASSERT_EQ(GdiCanvas::CreateFromImage(canvas, marked.get()), 1);
  EXPECT_EQ(canvas.bitmap->GetPixelArgb(0, 0), kRed);
  EXPECT_EQ(canvas.bitmap->GetPixelArgb(5, 4), kGreen);

  GdiCanvas part;
  // The part covers columns 4 to 5 and rows 3 to 4, so the green pixel at (5, 4) arrives at (1, 1)
  // and the blue one at (4, 3) at (0, 0).
  GdiCanvas::CopyFrom(part, canvas, 4, 3, 2, 2);
  EXPECT_EQ(part.bitmap->GetWidth(), 2u);
  EXPECT_EQ(part.bitmap->GetPixelArgb(1, 1), kGreen);
  EXPECT_EQ(part.bitmap->GetPixelArgb(0, 0), kBlue);
  EXPECT_EQ(part.graphics->GetSmoothingMode(), Gdiplus::SmoothingModeHighQuality);

  // Copying a canvas onto itself reads the pixels it had.
  GdiCanvas::CopyFrom(canvas, canvas, 0, 0, 3, 3);
  EXPECT_EQ(canvas.bitmap->GetWidth(), 3u);
  EXPECT_EQ(canvas.bitmap->GetPixelArgb(0, 0), kRed);

  // A canvas without pixels is made, drawn on and released without fault.
  GdiCanvas none;
  // The result 1 does not promise any pixels: a 0 x 0 canvas still gets a graphics object that can
  // be called.
  EXPECT_EQ(GdiCanvas::Create(none, 0, 0, Gdiplus::SmoothingModeDefault), 1);
  none.graphics->DrawImage(marked.get(), 0.0f, 0.0f);
  ImageHolder noPixels;
  EXPECT_EQ(ImageHolder::CreateBitmap(nullptr, noPixels, 0, -4), 1);
  DrawImageAt(*none.graphics, 0, 0, noPixels);

  GdiCanvas empty, fromEmpty;
  // The source was never created, yet the target gets a bitmap whose pixels are transparent.
  GdiCanvas::CopyFrom(fromEmpty, empty, 0, 0, 4, 4);
  ASSERT_NE(fromEmpty.bitmap, nullptr);
  EXPECT_EQ(fromEmpty.bitmap->GetPixelArgb(1, 1), 0u);

  EXPECT_EQ(GdiCanvas::CreateFromPng(part, kCheckerboard), 1);
  EXPECT_EQ(part.bitmap->GetWidth(), 32u);
  EXPECT_EQ(GdiCanvas::CreateFromPng(part, 987654), 0);
  GdiCanvas::Release(part);
  EXPECT_EQ(part.bitmap, nullptr);
  EXPECT_EQ(part.graphics, nullptr);
}

TEST(ImageHolder, OwnershipRules) {
  Bitmap shared(2, 2);
  ImageHolder holder;
  holder.image = &shared;
  // The bitmap lives on the stack, so a Reset that ignored this flag would delete memory that was
  // never allocated with new.
  holder.borrowed = 1;
  ImageHolder::Reset(holder);  // forgets, never deletes (ASan would object)
  EXPECT_EQ(holder.image, nullptr);
  EXPECT_EQ(holder.borrowed, 0);
  EXPECT_EQ(shared.GetWidth(), 2u);

  Bitmap* own = Marked(3, 3);
  ImageHolder::Attach(holder, own);
  // If Attach freed the old image before comparing, the holder would keep a dangling pointer and
  // the pixel read below would touch freed memory.
  ImageHolder::Attach(holder, own);  // its own image again: kept
  ASSERT_EQ(holder.image, own);
  EXPECT_EQ(own->GetPixelArgb(0, 0), kRed);

  // A strip of the holder's own image, copied into the same holder.
  ImageHolder::CopyPart(holder, holder, 1, 0, 2, 3);
  ASSERT_NE(holder.image, nullptr);
  EXPECT_EQ(holder.image->GetWidth(), 2u);
  EXPECT_EQ(holder.image->GetPixelArgb(1, 2), kGreen);
  EXPECT_EQ(holder.image->GetPixelArgb(0, 0), kBlue);

  ImageHolder empty;
  // A holder without an image gives no graphics, so callers have to test the result.
  EXPECT_EQ(ImageHolder::CreateGraphics(empty, Gdiplus::SmoothingModeDefault), nullptr);
  ASSERT_EQ(ImageHolder::CreateBitmap(nullptr, empty, 4, 3), 1);
  EXPECT_EQ(empty.image->GetWidth(), 4u);
  auto g = ImageHolder::CreateGraphics(empty, Gdiplus::SmoothingModeHighQuality);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->GetSmoothingMode(), Gdiplus::SmoothingModeHighQuality);

  auto* heap = new ImageHolder;
  ImageHolder::Attach(*heap, new Bitmap(1, 1));
  DeleteImageHolder(heap);  // frees both (LeakSanitizer checks)
}

TEST(ImageHolder, LoadsFilesAndResources) {
  ImageHolder holder;
  // Each failure returns 0 and leaves the holder empty, which the null check after the three calls
  // confirms.
  EXPECT_EQ(ImageHolder::LoadFile(L"", holder), 0);
  EXPECT_EQ(ImageHolder::LoadFile(L"/nonexistent/picture.png", holder), 0);
  EXPECT_EQ(ImageHolder::LoadPng(987654, holder), 0);
  EXPECT_EQ(holder.image, nullptr);

  ASSERT_EQ(ImageHolder::LoadPng(kCheckerboard, holder), 1);
  EXPECT_EQ(holder.image->GetWidth(), 32u);

  // The process id in the name keeps test processes that run at the same time from writing each
  // other's file.
  const std::string path = std::filesystem::temp_directory_path() / ("dv_canvas_" + std::to_string(getpid()) + ".png");
  std::unique_ptr<Bitmap> marked(Marked(5, 4));
  std::vector<unsigned char> png;
  ASSERT_TRUE(Gdiplus::EncodePng(*marked, &png));
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  ASSERT_EQ(ImageHolder::LoadFile(std::wstring(path.begin(), path.end()), holder), 1);
  EXPECT_EQ(holder.image->GetWidth(), 5u);
  EXPECT_EQ(holder.image->GetPixelArgb(4, 3), kGreen);
  std::ofstream(path, std::ios::binary) << "garbage";
  EXPECT_EQ(ImageHolder::LoadFile(std::wstring(path.begin(), path.end()), holder), 0);
  EXPECT_EQ(holder.image->GetWidth(), 5u);  // a failed load leaves the holder as it was
  std::filesystem::remove(path);

  // A refusal is a message for the user that names the file.
  const std::string folder = std::filesystem::temp_directory_path().string();
  std::wstring error;
  // The holder still has the 5-wide picture from before, and this refusal must not disturb it
  // either.
  EXPECT_EQ(ImageHolder::LoadFile(std::wstring(folder.begin(), folder.end()), holder, &error), 0);
  EXPECT_EQ(error, L"Cannot use \"" + std::wstring(folder.begin(), folder.end()) + L"\" as a picture: it is a folder.");
  EXPECT_EQ(holder.image->GetWidth(), 5u);
}

// Every test gets a fresh 20 x 20 canvas and a 4 x 4 marked picture, which marked_ owns.
class ImageDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    GdiCanvas::Create(canvas_, 20, 20, Gdiplus::SmoothingModeHighQuality);
    ImageHolder::Attach(marked_, Marked(4, 4));
  }
  ARGB At(int x, int y) const { return canvas_.bitmap->GetPixelArgb(x, y); }
  GdiCanvas canvas_;
  ImageHolder marked_;
};

TEST_F(ImageDraw, AtAndRotatedPlaceThePixels) {
  Gdiplus::Graphics& g = *canvas_.graphics;
  // The picture covers columns 2 to 5 and rows 3 to 6, so (6, 7) is the first pixel diagonally
  // outside and stays transparent.
  DrawImageAt(g, 2, 3, marked_);
  EXPECT_EQ(At(2, 3), kRed);
  EXPECT_EQ(At(5, 6), kGreen);
  EXPECT_EQ(At(6, 7), 0u);

  DrawImageRotated(Gdiplus::PointF(0, 0), g, marked_, 12, 3, 0);
  EXPECT_EQ(At(12, 3), kRed);
  EXPECT_EQ(At(15, 6), kGreen);

  // Half a turn about the image's own centre: upside down in the same place.
  DrawImageRotated(Gdiplus::PointF(4, 14), g, marked_, 2, 12, 180);
  EXPECT_EQ(At(2, 12), kGreen);
  EXPECT_EQ(At(5, 15), kRed);
  Gdiplus::Matrix m;
  g.GetTransform(&m);
  // A rotation left on the graphics would turn whatever is drawn next.
  EXPECT_TRUE(m.IsIdentity());

  ImageHolder empty;
  DrawImageAt(g, 10, 10, empty);
  DrawImageRotated(Gdiplus::PointF(10, 10), g, empty, 10, 10, 45);
  DrawImageWithAlpha(empty, g, 10, 10, 1);
  EXPECT_EQ(At(10, 10), 0u);
}

TEST_F(ImageDraw, WithAlphaScalesOpacity) {
  DrawImageWithAlpha(marked_, *canvas_.graphics, 1, 1, 0.5);
  // This is source pixel (1, 1), a plain blue one. Half of 255 is 127.5, so the alpha may round
  // either way, while the colour itself must not darken.
  const ARGB p = At(2, 2);
  EXPECT_NEAR(int(p >> 24), 128, 2);
  EXPECT_EQ(p & 0xFFFFFFu, kBlue & 0xFFFFFFu);
  DrawImageWithAlpha(marked_, *canvas_.graphics, 10, 10, 1);
  EXPECT_EQ(At(10, 10), kRed);
}

TEST_F(ImageDraw, KeepAspectCentresAndRestoresSmoothing) {
  // Replaces the 20 x 20 canvas from SetUp, which is too small for this picture.
  GdiCanvas::Create(canvas_, 100, 100, Gdiplus::SmoothingModeHighQuality);
  Bitmap wide(200, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) wide.SetPixel(x, y, Color(kBlue));
  // Width is the tighter limit: 100 / 200 gives a scale of 0.5, so the height becomes 50 and 25
  // rows stay free above and below.
  DrawImageKeepAspect(0, 0, 100, 100, *canvas_.graphics, &wide);
  EXPECT_EQ(At(50, 20), 0u);       // above the band
  EXPECT_EQ(At(50, 30), kBlue);    // the 100 x 50 band spans rows 25..75
  EXPECT_EQ(At(2, 70), kBlue);
  EXPECT_EQ(At(50, 80), 0u);
  EXPECT_EQ(canvas_.graphics->GetSmoothingMode(), Gdiplus::SmoothingModeHighQuality);
  DrawImageKeepAspect(0, 0, 0, 100, *canvas_.graphics, &wide);  // nothing, no fault
  DrawImageKeepAspect(0, 0, 100, 100, *canvas_.graphics, nullptr);
}

TEST(InterpolateColor, ChannelsAndAlpha) {
  // A negative alpha means that alpha is interpolated like the colours; otherwise it replaces both
  // alphas. Channels are cut, not rounded: at t = 0.25 red is 191.25, giving BF, and blue is
  // 63.75, giving 3F.
  struct Case { ARGB c1, c2; double t, alpha; ARGB expected; } cases[] = {
      {0xFF000000u, 0xFFFFFFFFu, 0.5, -1, 0xFF7F7F7Fu},
      {0xFF000000u, 0xFFFFFFFFu, 0.5, 0.5, 0x7F7F7F7Fu},
      {0x00102030u, 0xFF203040u, 0, -1, 0x00102030u},
      {0x00102030u, 0xFF203040u, 1, -1, 0xFF203040u},
      {0xFFFF0000u, 0xFF0000FFu, 0.25, 1, 0xFFBF003Fu},
      {0xFF000000u, 0xFFFFFFFFu, 1e300, -1, 0xFF000000u},  // no integer holds it: 0, no fault
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InterpolateColor(c.c1, c.c2, c.t, c.alpha), c.expected) << std::hex << c.c1 << " t " << c.t;
  }
}

TEST(MemoryDC, CreateReplacesAndReleases) {
  MemoryDC dc;
  EXPECT_EQ(MemoryDC::Create(dc, 30, 20), 1);
  EXPECT_EQ(MemoryDC::Create(dc, 40, 10), 1);
  ASSERT_NE(dc.dc, nullptr);
  // The device context draws on the same surface that the bitmap member points to, so pixels drawn
  // through one can be read through the other.
  EXPECT_EQ(dc.dc->surface, dc.bitmap);
  EXPECT_EQ(cairo_image_surface_get_width(dc.bitmap), 40);
  EXPECT_EQ(cairo_image_surface_get_height(dc.bitmap), 10);
  EXPECT_EQ(dc.width, 40);
  EXPECT_EQ(dc.height, 10);

  // The drawing layer draws into it.
  {
    // The inner scope ends the Graphics before the pixels are read.
    Gdiplus::Graphics g(dc.dc.get());
    Gdiplus::SolidBrush red{Color(kRed)};
    g.FillRectangle(&red, 0.0f, 0.0f, 40.0f, 10.0f);
  }
  // Cairo requires a flush before the surface memory is read directly.
  cairo_surface_flush(dc.bitmap);
  const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(dc.bitmap));
  // Index 5 lies in the first row, so the row stride does not matter, and an opaque colour is the
  // same with or without premultiplied alpha.
  EXPECT_EQ(px[5], kRed);

  // A negative width is taken as 0 and still counts as success.
  EXPECT_EQ(MemoryDC::Create(dc, -3, 5), 1);
  EXPECT_EQ(dc.width, 0);
  MemoryDC::Release(dc);
  EXPECT_EQ(dc.dc, nullptr);
  EXPECT_EQ(dc.bitmap, nullptr);
  EXPECT_EQ(dc.width, 0);
}

TEST(ElapsedMilliseconds, StartsNearZeroAndGrows) {
  const int64_t start = PerformanceCounterNow();
  const float first = ElapsedMilliseconds(start);
  EXPECT_GE(first, 0.0f);
  EXPECT_LT(first, 50.0f);
  // The sleep lasts at least 2 ms, so only a lower bound is checked; a busy machine may take
  // longer.
  usleep(2000);
  EXPECT_GE(ElapsedMilliseconds(start), 2.0f);
  // Whole microseconds: the value is a multiple of 0.001.
  const float later = ElapsedMilliseconds(start);
  EXPECT_NEAR(later * 1000, std::round(later * 1000), 0.01);
  // Counts of a long interval do not overflow.
  EXPECT_GT(ElapsedMilliseconds(start - int64_t(1e9) * 86400 * 30), 2.5e9f);
}

}  // namespace
