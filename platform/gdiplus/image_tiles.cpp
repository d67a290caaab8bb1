// A picture stored as PNG columns side by side (see image_codec.h), decoded when first used.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdiplus/cairo_util.h"
#include "platform/gdiplus/image_codec.h"
#include "platform/gdiplus/image_decoders.h"
#include "platform/gdiplus/image_header.h"

namespace Gdiplus {
namespace {

// Keeps a picture as undecoded PNG columns and decodes just those a request touches. Read checks
// the table and fills the sizes and tile views once; after that Decode and Block only read them,
// both mapping a column x to tile x / tileWidth_.
class PngTiles : public DeferredPixels {
 public:
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Widens a request to whole tiles, the widths Decode can write in place. With tiles 100 wide in
  // a picture 250 wide, x = 90, w = 30 gives block 0 to 200, while x = 210, w = 10 gives 200 to
  // 250, cut at the picture's edge.
  void Block(int x, int w, int* blockX, int* blockW) const override {
    *blockX = x / tileWidth_ * tileWidth_;
    *blockW = std::min(width_, ((x + w - 1) / tileWidth_ + 1) * tileWidth_) - *blockX;
  }

  cairo_surface_t* Decode(int x, int y, int w, int h) const override {
    // Compared as width_ - w, since x + w could overflow an int.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x > width_ - w || y > height_ - h) return nullptr;
    // Not cleared: the tiles cover every column.
    cairo_surface_t* s = detail::NewUnclearedImageSurface(w, h, CAIRO_FORMAT_ARGB32);
    if (!s) return nullptr;
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<unsigned char> scratch;
    // For x = 90, w = 30 and tiles 100 wide, k runs over 0 and 1, copying columns 90 to 99 and
    // then 100 to 119.
    for (int k = x / tileWidth_; k <= (x + w - 1) / tileWidth_; ++k) {
      const int x0 = k * tileWidth_;
      const int tw = std::min(tileWidth_, width_ - x0);
      const int from = std::max(x, x0), to = std::min(x + w, x0 + tw);
      bool ok;
      if (from == x0 && to == x0 + tw && y == 0 && h == height_) {
        // A whole tile lands in place.
        ok = detail::DecodePngPixels(tiles_[k], data + std::ptrdiff_t(x0 - x) * 4, stride, tw, height_);
      } else {
        // A PNG decodes only at its full size, so a partly wanted tile goes through scratch, whose
        // rows are packed at tw * 4 bytes, and the wanted rectangle is copied out.
        scratch.resize(std::size_t(tw) * 4 * std::size_t(height_));
        ok = detail::DecodePngPixels(tiles_[k], scratch.data(), tw * 4, tw, height_);
        for (int row = 0; ok && row < h; ++row) {
          std::memcpy(data + std::ptrdiff_t(row) * stride + std::ptrdiff_t(from - x) * 4,
                      scratch.data() + (std::size_t(y + row) * tw + std::size_t(from - x0)) * 4,
                      std::size_t(to - from) * 4);
        }
      }
      // One bad tile fails the whole request; columns already decoded go with the surface.
      if (!ok) {
        cairo_surface_destroy(s);
        return nullptr;
      }
    }
    cairo_surface_mark_dirty(s);
    return s;
  }

  // Reads the table; false when it is not a whole one of PNG tiles that match the picture's size.
  bool Read(std::span<const unsigned char> bytes) {
    std::size_t at = 4;
    // Reads a little-endian word. The subtraction is unsigned, so at must never pass the end: the
    // length test before the first call and the size test in the loop keep it so.
    auto word = [&](uint32_t& v) {
      if (bytes.size() - at < 4) return false;
      v = uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
          uint32_t(bytes[at + 3]) << 24;
      at += 4;
      return true;
    };
    uint32_t w = 0, h = 0, tw = 0, count = 0;
    if (bytes.size() < 4 || std::memcmp(bytes.data(), "DVPT", 4) != 0) return false;
    if (!word(w) || !word(h) || !word(tw) || !word(count)) return false;
    if (w == 0 || h == 0 || tw == 0 || !WithinImageLimits(ImageHeader{w, h}) || count != (w + tw - 1) / tw)
      return false;
    width_ = int(w), height_ = int(h), tileWidth_ = int(tw);
    for (uint32_t k = 0; k < count; ++k) {
      uint32_t size = 0;
      if (!word(size) || bytes.size() - at < size) return false;
      const std::span<const unsigned char> tile = bytes.subspan(at, size);
      at += size;
      ImageHeader header;
      // The last tile holds what remains: 250 wide with tiles of 100 leaves 50 for k = 2.
      const uint32_t expected = std::min(tw, w - k * tw);
      // Only headers are looked at here; damaged pixel data shows up later, as a null surface from
      // Decode.
      if (!ReadImageHeader(tile, ImageFormat::Png, header) || header.width != expected || header.height != h)
        return false;
      tiles_.push_back(tile);
    }
    return at == bytes.size();
  }

 private:
  int width_ = 0, height_ = 0, tileWidth_ = 1;
  // Views into the bytes given to Read, not copies: those bytes must outlive this object.
  std::vector<std::span<const unsigned char>> tiles_;
};

}  // namespace

// The bitmap shares ownership of the tiles but not of bytes, which the caller must keep alive as
// long as the bitmap may decode. status may be null.
std::unique_ptr<Bitmap> DecodePngTiles(std::span<const unsigned char> bytes, Status* status, int keptParts) {
  auto tiles = std::make_shared<PngTiles>();
  if (!tiles->Read(bytes)) {
    if (status) *status = InvalidParameter;
    return nullptr;
  }
  tiles->KeepParts(keptParts);
  if (status) *status = Ok;
  return std::make_unique<Bitmap>(std::shared_ptr<const DeferredPixels>(std::move(tiles)));
}

}  // namespace Gdiplus
