#pragma once
// The table of PNG columns the build writes for a long strip, cut from a picture at hand
// (image_codec.h, DecodePngTiles).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdiplus/image_codec.h"

namespace gdiplus_test {

inline void Word(std::vector<unsigned char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

inline std::vector<unsigned char> Tiles(const Gdiplus::Bitmap& picture, int tileWidth) {
  const int w = int(picture.GetWidth()), h = int(picture.GetHeight());
  const int count = (w + tileWidth - 1) / tileWidth;
  std::vector<unsigned char> out = {'D', 'V', 'P', 'T'};
  Word(out, uint32_t(w));
  Word(out, uint32_t(h));
  Word(out, uint32_t(tileWidth));
  Word(out, uint32_t(count));
  for (int k = 0; k < count; ++k) {
    const int x0 = k * tileWidth;
    std::unique_ptr<Gdiplus::Bitmap> part(picture.Clone(x0, 0, std::min(tileWidth, w - x0), h));
    std::vector<unsigned char> png;
    EXPECT_TRUE(Gdiplus::EncodePng(*part, &png));
    Word(out, uint32_t(png.size()));
    out.insert(out.end(), png.begin(), png.end());
  }
  return out;
}

}  // namespace gdiplus_test
