// The knob strips are embedded in columns: what they decode to must be the picture rendered at
// build time, whole or one frame at a time.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

}  // namespace
