// The option pictures of the tick-mark, tick-label and range pages: their keys in display order,
// their grids, and pictures that show what tells the options apart.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/range_pages.h"
#include "pages/tick_label_pages.h"
#include "pages/tick_mark_pages.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image_codec.h"
#include "platform/win/headless/headless_backend.h"

namespace {

struct Built {
  OptionPictures pictures;
  std::vector<int> keys;
};

// Asks for the pictures at the provider's own size. kAllOptions as the key gives the whole list,
// an option's key gives that one, and a key outside the list leaves the keys empty.
Built Build(CSelectOnePicture& provider, int key) {
  Built b;
  provider.BuildPictures(b.pictures, b.keys, provider.pictureWidth, provider.pictureHeight, key);
  return b;
}

// The cast is unchecked, so the holder must contain a Bitmap. The reference lasts no longer than
// the holder's picture, so the Built it came from has to be a named object in the caller.
Gdiplus::Bitmap& BitmapOf(const std::unique_ptr<ImageHolder>& holder) { return *static_cast<Gdiplus::Bitmap*>(holder->image); }

// Pixels that differ between two pictures of one size.
int Differing(Gdiplus::Bitmap& a, Gdiplus::Bitmap& b) {
  // Walks a's size, so both must be the same size for the count to mean anything. The comparison
  // is exact, alpha included, and adds 1 for each unequal pixel.
  int n = 0;
  for (UINT y = 0; y < a.GetHeight(); ++y)
    for (UINT x = 0; x < a.GetWidth(); ++x) n += a.GetPixelArgb(int(x), int(y)) != b.GetPixelArgb(int(x), int(y));
  return n;
}

// Pixels that are not white.
int Ink(Gdiplus::Bitmap& a) {
  // Only opaque white counts as blank; a transparent pixel is ink whatever its colour.
  int n = 0;
  for (UINT y = 0; y < a.GetHeight(); ++y)
    for (UINT x = 0; x < a.GetWidth(); ++x) n += a.GetPixelArgb(int(x), int(y)) != 0xFFFFFFFFu;
  return n;
}

struct ProviderCase {
  const char* name;
  std::function<std::unique_ptr<CSelectOnePicture>()> make;
  OptionGrid grid;
  std::vector<int> keys;
};

// Keeps the constructor arguments by value and builds a new provider at each call. The table below
// is filled before a test runs, while the providers themselves are made inside the test, after its
// backend exists.
template <class P, class... Args>
std::function<std::unique_ptr<CSelectOnePicture>()> Maker(Args... args) {
  return [=] { return std::unique_ptr<CSelectOnePicture>(std::make_unique<P>(args...)); };
}

// The keys 0 to last, with the user picture's key at the end if wanted: Styles(13, true) is 0 to
// 13 and then -10, 15 keys; Styles(4, false) is 0 to 4.
std::vector<int> Styles(int last, bool userPicture) {
  std::vector<int> keys;
  for (int k = 0; k <= last; ++k) keys.push_back(k);
  if (userPicture) keys.push_back(-10);
  return keys;
}

// The order of the keys is part of the expectation: placements on a line run 2, 1, 0 and round
// ones 0, 1, 2. Where a maker takes a first argument, 1 is upright and 0 is wide.
const ProviderCase kProviders[] = {
    {"line tick styles, upright", Maker<CFuncLineScalesStyle>(1), {10, 5, 70, 130, 50, 120}, Styles(13, true)},
    {"line tick styles, wide", Maker<CFuncLineScalesStyle>(0), {10, 4, 140, 60, 120, 50}, Styles(13, true)},
    {"line tick placements, upright", Maker<CFuncLineScalesPlacement>(1), {10, 3, 86, 78, 70, 70}, {2, 1, 0}},
    {"line tick placements, wide", Maker<CFuncLineScalesPlacement>(0), {10, 3, 86, 78, 70, 70}, {2, 1, 0}},
    {"round tick styles", Maker<CFuncCircularScalesStyle>(), {10, 4, 86, 78, 70, 70}, Styles(13, true)},
    {"round tick placements", Maker<CFuncCircularScalesPlacement>(), {10, 3, 86, 78, 70, 70}, {0, 1, 2}},
    {"advanced tick styles", Maker<CFuncCircularScalesAdvStyle>(), {10, 4, 86, 78, 70, 70}, Styles(13, true)},
    {"advanced tick placements", Maker<CFuncCircularScalesAdvPlacement>(), {10, 3, 86, 78, 70, 70}, {0, 1, 2}},
    {"line label placements, upright", Maker<CFuncLineScalesTextPlacement>(1), {10, 3, 80, 130, 60, 120}, {2, 1, 0}},
    {"line label placements, wide", Maker<CFuncLineScalesTextPlacement>(0), {10, 3, 140, 70, 120, 60}, {2, 1, 0}},
    {"round labels", Maker<CFuncScalesTextCircular>(), {10, 4, 86, 78, 70, 70}, Styles(11, false)},
    {"advanced labels", Maker<CFuncScalesTextCircularAdv>(), {10, 4, 86, 78, 70, 70}, Styles(11, false)},
    {"line scale placements, upright", Maker<CFuncRangeLinePlacement>(1), {10, 3, 80, 130, 60, 120}, {2, 1, 0}},
    {"line scale placements, wide", Maker<CFuncRangeLinePlacement>(0), {10, 3, 140, 70, 120, 60}, {2, 1, 0}},
    {"line band styles, upright", Maker<CFuncLinearRangeStyle>(1), {10, 5, 70, 100, 50, 90}, Styles(4, false)},
    {"line band styles, wide", Maker<CFuncLinearRangeStyle>(0), {10, 5, 100, 60, 80, 50}, Styles(4, false)},
    {"line band placements, upright", Maker<CFuncLinearRangePlacement>(1, 2), {10, 3, 80, 130, 60, 120}, {2, 1, 0}},
    {"line band placements, wide", Maker<CFuncLinearRangePlacement>(0, 2), {10, 3, 140, 70, 120, 60}, {2, 1, 0}},
    {"round scale placements", Maker<CFuncRangeRoundPlacement>(), {10, 3, 116, 102, 96, 96}, {0, 1, 2}},
    {"round band placements", Maker<CFuncCircularRangePlacement>(), {10, 3, 116, 102, 96, 96}, {0, 1, 2}},
};

// With DV_SHOT_DIR set, the options laid out as the popup's grid, for a look.
void ShotGrid(const char* name, const CSelectOnePicture& grid, const Built& all) {
  const char* dir = std::getenv("DV_SHOT_DIR");
  if (!dir || all.pictures.empty()) return;
  const int n = int(all.pictures.size());
  // Rounded up, so a part-filled last row gets its space: 15 options in 4 columns make (15 + 3) /
  // 4 = 4 rows.
  const int rows = (n + grid.columns - 1) / grid.columns;
  Gdiplus::Bitmap sheet(2 * grid.margin + grid.columns * grid.cellWidth, 2 * grid.margin + rows * grid.cellHeight);
  Gdiplus::Graphics g(&sheet);
  const Gdiplus::SolidBrush back{Gdiplus::Color(0xFF3C3C3Cu)};
  g.FillRectangle(&back, 0, 0, int(sheet.GetWidth()), int(sheet.GetHeight()));
  for (int i = 0; i < n; ++i) {
    const int x = grid.margin + (i % grid.columns) * grid.cellWidth + (grid.cellWidth - grid.pictureWidth) / 2;
    const int y = grid.margin + (i / grid.columns) * grid.cellHeight + (grid.cellHeight - grid.pictureHeight) / 2;
    g.DrawImage(all.pictures[std::size_t(i)]->image, x, y);
  }
  std::vector<unsigned char> png;
  // A failed assertion here leaves this function only; the calling test goes on and is reported as
  // failed.
  ASSERT_TRUE(Gdiplus::EncodePng(sheet, &png));
  std::string file = std::string(dir) + "/options_" + name + ".png";
  for (char& ch : file)
    if (ch == ' ' || ch == ',') ch = '_';
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// Every option in display order, each a drawn picture unlike the others; one key gives its one
// option, a key no option has gives nothing.
TEST(ScaleProviders, EveryOptionInOrderEachDrawnAndDistinct) {
  win::HeadlessBackend backend;
  for (const ProviderCase& c : kProviders) {
    std::unique_ptr<CSelectOnePicture> provider = c.make();
    EXPECT_EQ(provider->margin, c.grid.margin) << c.name;
    EXPECT_EQ(provider->columns, c.grid.columns) << c.name;
    EXPECT_EQ(provider->cellWidth, c.grid.cellWidth) << c.name;
    EXPECT_EQ(provider->cellHeight, c.grid.cellHeight) << c.name;
    EXPECT_EQ(provider->pictureWidth, c.grid.pictureWidth) << c.name;
    EXPECT_EQ(provider->pictureHeight, c.grid.pictureHeight) << c.name;

    Built all = Build(*provider, kAllOptions);
    // The lists must match before the loops below index them together, so these checks stop the
    // test where the grid checks let it go on.
    ASSERT_EQ(all.keys, c.keys) << c.name;
    ASSERT_EQ(all.pictures.size(), all.keys.size()) << c.name;
    ShotGrid(c.name, *provider, all);
    for (std::size_t i = 0; i < all.pictures.size(); ++i) {
      EXPECT_GT(Ink(BitmapOf(all.pictures[i])), 0) << c.name << " option " << all.keys[i];
      // Each pair is compared once, the later option against those before it: 15 options make 105
      // pairs.
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_GT(Differing(BitmapOf(all.pictures[i]), BitmapOf(all.pictures[j])), 0)
            << c.name << " options " << all.keys[j] << " and " << all.keys[i] << " look the same";
    }

    // The middle key, so that neither the first nor the last option can pass by being a default: 7
    // of the 15 tick styles, 1 of 2, 1, 0.
    const int one = c.keys[c.keys.size() / 2];
    EXPECT_EQ(Build(*provider, one).keys, std::vector<int>{one}) << c.name;
    EXPECT_TRUE(Build(*provider, 77).keys.empty()) << c.name;
  }
}

// Both providers draw the same placement, key 1, at the same size and differ only in the second
// argument, the band's style. A provider that ignored the style would give two equal pictures and
// a count of 0.
TEST(ScaleProviders, BandPlacementsAreDrawnInTheBandsStyle) {
  win::HeadlessBackend backend;
  for (const int upright : {0, 1}) {
    CFuncLinearRangePlacement plain(upright, 0), cut(upright, 3);
    Built a = Build(plain, 1), b = Build(cut, 1);
    ASSERT_EQ(a.pictures.size(), 1u);
    ASSERT_EQ(b.pictures.size(), 1u);
    EXPECT_GT(Differing(BitmapOf(a.pictures[0]), BitmapOf(b.pictures[0])), 0) << upright;
  }
}

}  // namespace
