// Pictures kept as PNG columns: decoded when used, a part decoding only its columns, copies
// owning their own pixels once they are drawn into, the parts last cut kept when asked.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image_codec.h"
#include "tests/platform/gdiplus/tiled_picture.h"

namespace {

using namespace Gdiplus;

// Every pixel different, some translucent, so a shifted or swapped column shows.
std::unique_ptr<Bitmap> Picture(int w, int h) {
  auto b = std::make_unique<Bitmap>(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const BYTE a = BYTE(x % 4 == 0 ? 255 : 60 + 7 * ((x + 3 * y) % 25));
      b->SetPixel(x, y, Color(a, BYTE(11 * x), BYTE(29 * y), BYTE(x * y)));
    }
  }
  return b;
}

using gdiplus_test::Tiles;

void ExpectSamePixels(const Image& a, const Image& b, int ax = 0, int ay = 0) {
  ASSERT_GE(a.GetWidth(), b.GetWidth() + ax);
  for (int y = 0; y < int(b.GetHeight()); ++y) {
    for (int x = 0; x < int(b.GetWidth()); ++x) {
      ASSERT_EQ(a.GetPixelArgb(ax + x, ay + y), b.GetPixelArgb(x, y)) << "at " << x << ", " << y;
    }
  }
}

TEST(PngTiles, WholePictureAndPartsMatchThePictureCut) {
  const std::unique_ptr<Bitmap> picture = Picture(23, 6);
  const std::vector<unsigned char> table = Tiles(*picture, 5);  // the last column is 3 wide
  std::unique_ptr<Bitmap> tiled = DecodePngTiles(table);
  ASSERT_TRUE(tiled);
  EXPECT_TRUE(tiled->IsDeferred());
  EXPECT_EQ(tiled->GetWidth(), 23u);
  EXPECT_EQ(tiled->GetHeight(), 6u);

  struct Part {
    int x, y, w, h;
  };
  // Inside one column (twice, the second from the column kept), across several, the short last
  // one, the whole picture.
  const Part parts[] = {{6, 1, 3, 4}, {5, 0, 5, 2}, {3, 0, 14, 6}, {20, 2, 3, 4}, {0, 0, 23, 6}};
  for (const Part& p : parts) {
    SCOPED_TRACE(testing::Message() << p.x << " " << p.y << " " << p.w << " " << p.h);
    std::unique_ptr<Bitmap> part(tiled->Clone(p.x, p.y, p.w, p.h));
    ASSERT_EQ(part->GetLastStatus(), Ok);
    EXPECT_TRUE(tiled->IsDeferred());  // a part leaves the rest undecoded
    ExpectSamePixels(*picture, *part, p.x, p.y);
  }
  std::unique_ptr<Bitmap> outside(tiled->Clone(20, 0, 4, 6));
  EXPECT_NE(outside->GetLastStatus(), Ok);

  ASSERT_NE(tiled->Surface(), nullptr);
  EXPECT_FALSE(tiled->IsDeferred());
  ExpectSamePixels(*picture, *tiled);
  std::vector<unsigned char> a, b;
  ASSERT_TRUE(EncodePng(*picture, &a));
  ASSERT_TRUE(EncodePng(*tiled, &b));
  EXPECT_EQ(a, b);
}

TEST(PngTiles, CopiesShareTheSourceButNotEdits) {
  const std::unique_ptr<Bitmap> picture = Picture(12, 4);
  const std::vector<unsigned char> table = Tiles(*picture, 4);
  std::unique_ptr<Bitmap> first = DecodePngTiles(table);
  ASSERT_TRUE(first);
  std::unique_ptr<Image> second(first->Clone());
  EXPECT_TRUE(second->IsDeferred());

  first->SetPixel(5, 2, Color(0xFF00FF00u));
  {
    Graphics g(first.get());
    SolidBrush brush(Color(0xFF0000FFu));
    g.FillRectangle(&brush, 0, 0, 3, 3);
  }
  EXPECT_EQ(first->GetPixelArgb(5, 2), 0xFF00FF00u);
  EXPECT_EQ(first->GetPixelArgb(1, 1), 0xFF0000FFu);
  ExpectSamePixels(*picture, *second);

  // A copy of the edited picture keeps the edits; the first picture's later edits stay its own.
  std::unique_ptr<Image> third(first->Clone());
  first->SetPixel(5, 2, Color(0xFFFF0000u));
  EXPECT_EQ(third->GetPixelArgb(5, 2), 0xFF00FF00u);
}

TEST(PngTiles, TheLatestPartsCutAreKeptForEveryCopyAndNeverWritten) {
  const std::unique_ptr<Bitmap> picture = Picture(24, 5);
  const std::vector<unsigned char> table = Tiles(*picture, 8);
  const std::unique_ptr<Bitmap> plain = DecodePngTiles(table);
  const std::unique_ptr<Bitmap> keeping = DecodePngTiles(table, nullptr, 2);
  ASSERT_TRUE(plain && keeping);
  // Each cut from a fresh copy, as a new element cuts its frame from a new load.
  auto cut = [](const Bitmap& source, int x) {
    std::unique_ptr<Bitmap> copy(static_cast<Bitmap*>(source.Clone()));
    return std::unique_ptr<Bitmap>(copy->Clone(x, 1, 5, 3));
  };
  const std::unique_ptr<Bitmap> a = cut(*keeping, 2), b = cut(*keeping, 2);
  ASSERT_EQ(b->GetLastStatus(), Ok);
  EXPECT_EQ(a->Surface(), b->Surface());  // the second cut decoded nothing
  EXPECT_NE(cut(*plain, 2)->Surface(), cut(*plain, 2)->Surface());
  ExpectSamePixels(*picture, *b, 2, 1);

  // Drawing into a part leaves the kept one as it was.
  a->SetPixel(0, 0, Color(0xFF00FF00u));
  const std::unique_ptr<Bitmap> c = cut(*keeping, 2);
  EXPECT_EQ(c->Surface(), b->Surface());
  ExpectSamePixels(*picture, *c, 2, 1);

  // Only the latest two are kept: after two others, the first is cut anew.
  const std::unique_ptr<Bitmap> d = cut(*keeping, 9), e = cut(*keeping, 17);
  EXPECT_EQ(cut(*keeping, 17)->Surface(), e->Surface());
  const std::unique_ptr<Bitmap> again = cut(*keeping, 2);
  EXPECT_NE(again->Surface(), b->Surface());
  ExpectSamePixels(*picture, *again, 2, 1);
  ExpectSamePixels(*picture, *d, 9, 1);
}

TEST(PngTiles, BrokenTablesAreRefused) {
  const std::unique_ptr<Bitmap> picture = Picture(10, 3);
  const std::vector<unsigned char> good = Tiles(*picture, 4);
  ASSERT_TRUE(DecodePngTiles(good));
  auto with = [&](size_t at, unsigned char v) {
    std::vector<unsigned char> t = good;
    t[at] = v;
    return t;
  };
  const std::vector<std::vector<unsigned char>> bad = {
      {},
      with(0, 'X'),                                            // not a table
      with(4, 11),                                             // wider than its columns
      with(12, 5),                                             // column width not the one cut
      with(16, 2),                                             // a column missing from the count
      std::vector<unsigned char>(good.begin(), good.end() - 1),  // cut short
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(i);
    Status status = Ok;
    EXPECT_FALSE(DecodePngTiles(bad[i], &status));
    EXPECT_EQ(status, InvalidParameter);
  }
  // A column that passes the header check but whose pixels are damaged fails when decoded.
  std::vector<unsigned char> damaged = good;
  damaged[20 + 60] ^= 0xFF;
  std::unique_ptr<Bitmap> b = DecodePngTiles(damaged);
  if (b) {
    EXPECT_EQ(b->Surface(), nullptr);
    EXPECT_NE(b->GetLastStatus(), Ok);
  }
}

}  // namespace
