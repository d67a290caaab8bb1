// The knob strips are embedded in columns: what they decode to must be the picture rendered at
// build time, whole or one frame at a time. A resource is decoded once a run, and a frame cut
// from a strip is kept: every load shares those pixels until it draws into its own copy.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdiplus/graphics.h"

#include "canvas/image_holder.h"
#include "canvas/png_resource.h"
#include "platform/gdiplus/image_codec.h"

namespace {

using Gdiplus::Bitmap;

// The PNG the build rendered before cutting it (DV_RENDERED_PNG_DIR is the build's folder).
std::unique_ptr<Bitmap> Rendered(int id) {
  std::ifstream in(std::string(DV_RENDERED_PNG_DIR) + "/" + std::to_string(id) + ".png", std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Gdiplus::DecodePng(bytes);
}

bool SamePixels(const Gdiplus::Image& a, const Gdiplus::Image& b, int ax, int ay, int w, int h) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (a.GetPixelArgb(ax + x, ay + y) != b.GetPixelArgb(x, y)) return false;
    }
  }
  return true;
}

TEST(StripResource, EveryStripDecodesToTheRenderedPicture) {
  for (int id = 145; id <= 160; ++id) {
    SCOPED_TRACE(id);
    std::unique_ptr<Bitmap> rendered = Rendered(id);
    ASSERT_TRUE(rendered);
    std::unique_ptr<Bitmap> strip = LoadPngResourceChecked(id);
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->IsDeferred());
    ASSERT_EQ(strip->GetWidth(), rendered->GetWidth());
    ASSERT_EQ(strip->GetHeight(), rendered->GetHeight());
    const int h = int(strip->GetHeight());
    // Frames cut from the undecoded strip: the first, one inside, the last.
    for (int frame : {0, 37, 71}) {
      ImageHolder source, cell;
      ImageHolder::Attach(source, strip->Clone());
      ImageHolder::CopyPart(cell, source, 1 + frame * (h - 1), 1, h - 2, h - 2);
      EXPECT_TRUE(source.image->IsDeferred());
      ASSERT_NE(cell.image, nullptr);
      EXPECT_TRUE(SamePixels(*rendered, *cell.image, 1 + frame * (h - 1), 1, h - 2, h - 2)) << frame;
    }
    // The whole strip, as a saved document holds it: the same words, row by row.
    cairo_surface_t* want = rendered->Surface();
    cairo_surface_t* got = strip->Surface();
    ASSERT_NE(got, nullptr);
    bool same = true;
    for (int y = 0; y < h && same; ++y) {
      same = std::memcmp(cairo_image_surface_get_data(want) + y * cairo_image_surface_get_stride(want),
                         cairo_image_surface_get_data(got) + y * cairo_image_surface_get_stride(got),
                         std::size_t(strip->GetWidth()) * 4) == 0;
    }
    EXPECT_TRUE(same);
  }
}

constexpr int kCapPolished = 137;  // a plain PNG of 236 x 236
constexpr int kKnobStrip = 150;    // a strip embedded in columns

TEST(KeptResource, LoadsShareOneDecodedPictureEachFreesItsOwnAndEditsStayTheirs) {
  ImageHolder first, second;
  ASSERT_EQ(ImageHolder::LoadPng(kCapPolished, first), 1);
  ASSERT_EQ(ImageHolder::LoadPng(kCapPolished, second), 1);
  ASSERT_NE(first.image, second.image);  // each holder owns a picture of its own to free
  EXPECT_EQ(first.image->Surface(), second.image->Surface());  // decoded once
  const Gdiplus::ARGB centre = second.image->GetPixelArgb(118, 118);

  // Drawing into one load leaves the kept pixels, and so the other loads, as they were.
  {
    Gdiplus::Graphics g(first.image);
    Gdiplus::SolidBrush red(Gdiplus::Color(0xFFFF0000u));
    g.FillRectangle(&red, 100, 100, 40, 40);
  }
  EXPECT_EQ(first.image->GetPixelArgb(118, 118), 0xFFFF0000u);
  EXPECT_EQ(second.image->GetPixelArgb(118, 118), centre);
  ImageHolder::Reset(second);
  std::unique_ptr<Bitmap> third = LoadPngResourceChecked(kCapPolished);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->GetPixelArgb(118, 118), centre);
  EXPECT_NE(third->Surface(), first.image->Surface());
}

TEST(KeptResource, AFrameCutFromAStripIsDecodedOnceForEveryLoad) {
  const int h = 233, frame = 9, x = 1 + frame * (h - 1);
  ImageHolder a, b, cellA, cellB;
  ASSERT_EQ(ImageHolder::LoadPng(kKnobStrip, a), 1);
  ASSERT_EQ(ImageHolder::LoadPng(kKnobStrip, b), 1);
  ImageHolder::CopyPart(cellA, a, x, 1, h - 2, h - 2);
  ImageHolder::CopyPart(cellB, b, x, 1, h - 2, h - 2);
  ASSERT_NE(cellA.image, nullptr);
  ASSERT_NE(cellB.image, nullptr);
  EXPECT_TRUE(a.image->IsDeferred());
  EXPECT_TRUE(b.image->IsDeferred());
  // The second load's frame is the first one's pixels, not a second decode.
  EXPECT_EQ(cellA.image->Surface(), cellB.image->Surface());
  const std::unique_ptr<Bitmap> rendered = Rendered(kKnobStrip);
  ASSERT_TRUE(rendered);
  EXPECT_TRUE(SamePixels(*rendered, *cellB.image, x, 1, h - 2, h - 2));

  // A frame drawn into is a copy of its own; the frame cut again is still the strip's.
  {
    Gdiplus::Graphics g(cellA.image);
    Gdiplus::SolidBrush red(Gdiplus::Color(0xFFFF0000u));
    g.FillRectangle(&red, 0, 0, h - 2, h - 2);
  }
  ImageHolder::Reset(b);
  ImageHolder cellC;
  ImageHolder::CopyPart(cellC, a, x, 1, h - 2, h - 2);
  ASSERT_NE(cellC.image, nullptr);
  EXPECT_EQ(cellA.image->GetPixelArgb(100, 100), 0xFFFF0000u);
  EXPECT_TRUE(SamePixels(*rendered, *cellB.image, x, 1, h - 2, h - 2));
  EXPECT_TRUE(SamePixels(*rendered, *cellC.image, x, 1, h - 2, h - 2));
}

}  // namespace
