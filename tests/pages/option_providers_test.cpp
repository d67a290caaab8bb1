/*
 * Tests the providers that draw the pictures for the option pickers: fills, border styles, picture
 * placements and caps. Each is asked for one key or for all of them, and answers with a list of
 * pictures and a matching list of keys. The tests compare the keys and their order, then read
 * single pixels to see what was drawn. No page is involved, but each test first sets up a headless
 * backend to draw with.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "pages/cap_image_pages.h"
#include "pages/option_providers.h"
#include "platform/win/headless/headless_backend.h"

namespace {

// Returns the keys a provider gives for the one asked, and checks on the way that each key has a
// picture of exactly the requested size.
std::vector<int> KeysOf(CSelectOnePicture& provider, int key, int w = 36, int h = 36) {
  OptionPictures pictures;
  std::vector<int> keys;
  provider.BuildPictures(pictures, keys, w, h, key);
  EXPECT_EQ(pictures.size(), keys.size());
  for (const auto& p : pictures) {
    EXPECT_TRUE(p && p->image && p->image->GetWidth() == UINT(w) && p->image->GetHeight() == UINT(h));
  }
  return keys;
}

TEST(OptionProviders, KeysAskedGiveTheirOptionsInDisplayOrder) {
  win::HeadlessBackend backend;
  // A case holds a factory rather than a provider, so each row gets a new object that no earlier
  // row has used.
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CSelectOnePicture>()> make;
    int key;
    std::vector<int> expected;
  };
  // Takes the flag and returns a factory. The inner lambda copies the flag because it is called
  // later, when the outer call's parameter is gone.
  auto gradient = [](int offerNoFill) {
    return [offerNoFill] {
      auto p = std::make_unique<CFuncGraduatedFill>(0xFF000000u, 0xFFFFFFFFu, 0);
      p->offerNoFill = offerNoFill;
      // The conversion to the base pointer is spelled out so that the lambda returns the type the
      // case table expects.
      return std::unique_ptr<CSelectOnePicture>(std::move(p));
    };
  };
  auto border = [] { return std::unique_ptr<CSelectOnePicture>(std::make_unique<CFuncBorderStyle>()); };
  auto placement = [] { return std::unique_ptr<CSelectOnePicture>(std::make_unique<CFuncPicturePos>()); };
  auto caps = [] { return std::unique_ptr<CSelectOnePicture>(std::make_unique<CFuncCapStyle>()); };
  // Caps run from 0 to 17 with the user picture last, nineteen keys in all. That makes 18 the
  // first unknown key.
  std::vector<int> capKeys;
  for (int k = 0; k <= 17; ++k) capKeys.push_back(k);
  capKeys.push_back(-10);
  // The kinds treat a key differently. Borders add key 5 to whatever matches, so 3 gives {3, 5}
  // and the unknown 42 gives {5}. Gradients return their full list whatever is asked. Placements
  // and caps return the match alone, or nothing.
  const Case cases[] = {
      {"border, all", border, kAllOptions, {0, 3, 2, 1, 4, 5}},
      {"border, dotted and always no border", border, 3, {3, 5}},
      {"border, unknown key: only no border", border, 42, {5}},
      {"gradient ignores the key", gradient(1), 4, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"gradient without no fill", gradient(0), kAllOptions, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"placement, all", placement, kAllOptions, {100, 101}},
      {"placement, stretch", placement, 101, {101}},
      {"placement, unknown key", placement, 7, {}},
      {"caps, all", caps, kAllOptions, capKeys},
      {"caps, the user picture", caps, -10, {-10}},
      {"caps, unknown key", caps, 18, {}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CSelectOnePicture> provider = c.make();
    EXPECT_EQ(KeysOf(*provider, c.key), c.expected) << c.name;
  }
}

// The colour of the picture's centre.
uint32_t Centre(CSelectOnePicture& provider, int key, int w = 36, int h = 36) {
  OptionPictures pictures;
  std::vector<int> keys;
  provider.BuildPictures(pictures, keys, w, h, key);
  // The wanted picture is looked up by key, not taken from the front, because a gradient provider
  // returns its whole list even when asked for one key.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return static_cast<Gdiplus::Bitmap*>(pictures[i]->image)->GetPixelArgb(w / 2, h / 2);
  }
  return 0;
}

TEST(OptionProviders, OrientationTwoSwapsTheColoursOfTheLinearKindsOnly) {
  win::HeadlessBackend backend;
  const Gdiplus::ARGB a = 0xFFFF0000u, b = 0xFF0000FFu;
  // Same two colours, different third argument: 0 keeps their order and 2 swaps them for the
  // linear kinds.
  CFuncGraduatedFill plain(a, b, 0), swapped(a, b, 2);
  // Solid: colour 1 in both modes.
  EXPECT_EQ(Centre(plain, 0), a);
  EXPECT_EQ(Centre(swapped, 0), a);
  // A horizontal linear gradient: the left edge shows the first colour drawn.
  auto left = [](CSelectOnePicture& p) {
    OptionPictures pictures;
    std::vector<int> keys;
    p.BuildPictures(pictures, keys, 36, 36, kAllOptions);
    // Index 1 is key 1, as the gradient list starts 0, 1, 3. The point lies one pixel in from the
    // left edge at half the height.
    return static_cast<Gdiplus::Bitmap*>(pictures[1]->image)->GetPixelArgb(1, 18);
  };
  const uint32_t plainLeft = left(plain), swappedLeft = left(swapped);
  // The shift binds tighter than the mask, so this reads the red byte and compares it with the
  // blue one. Pure red, 0xFFFF0000, would give 255 against 0. A comparison is used because the
  // gradient may already be slightly mixed at this pixel.
  EXPECT_GT(plainLeft >> 16 & 0xFF, plainLeft & 0xFF) << "red first";
  EXPECT_GT(swappedLeft & 0xFF, swappedLeft >> 16 & 0xFF) << "blue first when swapped";
}

TEST(OptionProviders, PicturesStartWhiteAndTheUserPictureOptionIsDrawn) {
  win::HeadlessBackend backend;
  CFuncPicturePos placement;
  // Both sizes draw something on white: the scaled picture and caption in a button, the full
  // picture and caption in the popup.
  for (const int h : {26, 71}) {
    OptionPictures pictures;
    std::vector<int> keys;
    // Height 26 goes with width 78 for the button, height 71 with width 180 for the popup.
    placement.BuildPictures(pictures, keys, h == 26 ? 78 : 180, h, 100);
    ASSERT_EQ(pictures.size(), 1u);
    auto* bitmap = static_cast<Gdiplus::Bitmap*>(pictures[0]->image);
    // Counts the pixels that are not opaque white; each comparison adds 0 or 1.
    int ink = 0;
    for (UINT y = 0; y < bitmap->GetHeight(); ++y)
      for (UINT x = 0; x < bitmap->GetWidth(); ++x) ink += bitmap->GetPixelArgb(int(x), int(y)) != 0xFFFFFFFFu;
    EXPECT_GT(ink, 50) << h;
    // The top right corner must stay white, which shows that the drawing leaves the background
    // visible.
    EXPECT_EQ(bitmap->GetPixelArgb(int(bitmap->GetWidth()) - 1, 0), 0xFFFFFFFFu) << h;
  }
  CFuncCapStyle caps;
  // Key -10 is the user picture option; its symbol has to cover the middle of the cell.
  EXPECT_NE(Centre(caps, -10, 60, 60), 0xFFFFFFFFu) << "the picture symbol";
  EXPECT_NE(Centre(caps, 0, 60, 60), 0xFFFFFFFFu) << "a cap over the centre";
}

}  // namespace
