#include "platform/gdiplus/image_header.h"

#include <cstring>
#include <string_view>

namespace Gdiplus {

namespace {

using Bytes = std::span<const unsigned char>;

bool StartsWith(Bytes b, std::string_view magic) {
  return b.size() >= magic.size() && std::memcmp(b.data(), magic.data(), magic.size()) == 0;
}

std::uint32_t Read(Bytes b, std::size_t at, int size, bool littleEndian) {
  std::uint32_t v = 0;
  for (int i = 0; i < size; ++i) {
    const std::uint32_t byte = b[at + std::size_t(littleEndian ? size - 1 - i : i)];
    v = (v << 8) | byte;
  }
  return v;
}

// Work beyond any limit, for a part that is too large on its own.
constexpr std::uint64_t kTooMuch = std::uint64_t(1) << 62;

bool Fits(Bytes b, std::size_t at, std::size_t n) { return at <= b.size() && n <= b.size() - at; }

bool Png(Bytes b, ImageHeader& out) {
  if (!Fits(b, 12, 12) || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
  out.width = Read(b, 16, 4, false);
  out.height = Read(b, 20, 4, false);
  return true;
}

bool IsStartOfFrame(unsigned char m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

// The frame header comes before the first scan; every scan starts with a marker that cannot occur
// inside entropy-coded data, so counting the markers counts the scans.
bool Jpeg(Bytes b, ImageHeader& out) {
  std::size_t pos = 2;
  bool sized = false;
  while (!sized) {
    while (pos < b.size() && b[pos] != 0xFF) ++pos;
    while (pos < b.size() && b[pos] == 0xFF) ++pos;  // fill bytes
    if (pos >= b.size()) return false;
    const unsigned char marker = b[pos++];
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA || !Fits(b, pos, 2)) return false;  // no frame before the data
    const std::size_t length = Read(b, pos, 2, false);
    if (IsStartOfFrame(marker)) {
      if (length < 7 || !Fits(b, pos, 7)) return false;
      out.height = Read(b, pos + 3, 2, false);
      out.width = Read(b, pos + 5, 2, false);
      sized = true;
    }
    pos += length;
  }
  for (std::size_t i = 0; i + 1 < b.size(); ++i)
    if (b[i] == 0xFF && b[i + 1] == 0xDA) ++out.jpegScans;
  return true;
}

// Skips a chain of GIF data sub-blocks; false when it runs off the end.
bool SkipSubBlocks(Bytes b, std::size_t& pos) {
  while (pos < b.size()) {
    const std::size_t n = b[pos++];
    if (n == 0) return true;
    pos += n;
  }
  return false;
}

// The canvas is the logical screen; every frame is decoded on its own and drawn onto it.
bool Gif(Bytes b, ImageHeader& out) {
  if (!Fits(b, 0, 13)) return false;
  out.width = Read(b, 6, 2, true);
  out.height = Read(b, 8, 2, true);
  out.work = std::uint64_t(out.width) * out.height;
  std::size_t pos = 13;
  if (b[10] & 0x80) pos += std::size_t(3) << ((b[10] & 7) + 1);
  while (pos < b.size()) {
    const unsigned char kind = b[pos++];
    if (kind == 0x21) {
      ++pos;  // the extension's label
      if (!SkipSubBlocks(b, pos)) break;
    } else if (kind == 0x2C) {
      if (!Fits(b, pos, 9)) break;
      const std::uint32_t w = Read(b, pos + 4, 2, true), h = Read(b, pos + 6, 2, true);
      const std::uint64_t area = std::uint64_t(w) * h;
      out.work += w > kMaxImageSide || h > kMaxImageSide || area > kMaxImagePixels ? kTooMuch : area;
      const unsigned char flags = b[pos + 8];
      pos += 9;
      if (flags & 0x80) pos += std::size_t(3) << ((flags & 7) + 1);
      ++pos;  // the code size
      if (!SkipSubBlocks(b, pos)) break;
    } else {
      break;  // the trailer, or bytes the decoder will refuse
    }
  }
  return true;
}

// The sizes of the info headers that BMP files are written with. gdk-pixbuf reads whatever size
// a file claims into one buffer, so a claim of gigabytes is refused here.
bool KnownBmpHeader(std::uint32_t size) {
  for (std::uint32_t known : {12u, 16u, 40u, 52u, 56u, 64u, 108u, 124u})
    if (size == known) return true;
  return false;
}

bool Bmp(Bytes b, ImageHeader& out) {
  if (!Fits(b, 14, 4)) return false;
  const std::uint32_t header = Read(b, 14, 4, true);
  if (!KnownBmpHeader(header)) return false;
  if (header == 12) {
    if (!Fits(b, 18, 4)) return false;
    out.width = Read(b, 18, 2, true);
    out.height = Read(b, 20, 2, true);
    return true;
  }
  if (header < 40 || !Fits(b, 18, 8)) return false;
  const auto w = std::int32_t(Read(b, 18, 4, true)), h = std::int32_t(Read(b, 22, 4, true));
  if (w <= 0 || h == INT32_MIN) return false;
  out.width = std::uint32_t(w);
  out.height = std::uint32_t(h < 0 ? -h : h);  // negative: rows top-down
  return true;
}

// The first directory, which is the picture that is read. Tiles are allocated whole.
bool Tiff(Bytes b, ImageHeader& out) {
  if (!Fits(b, 0, 8)) return false;
  const bool le = b[0] == 'I';
  const std::size_t dir = Read(b, 4, 4, le);
  if (!Fits(b, dir, 2)) return false;
  const std::size_t count = Read(b, dir, 2, le);
  std::uint32_t tileWidth = 0, tileHeight = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = dir + 2 + 12 * i;
    if (!Fits(b, at, 12)) return false;
    const std::uint32_t tag = Read(b, at, 2, le), type = Read(b, at + 2, 2, le);
    if (type != 3 && type != 4) continue;
    const std::uint32_t v = type == 3 ? Read(b, at + 8, 2, le) : Read(b, at + 8, 4, le);
    if (tag == 256) out.width = v;
    if (tag == 257) out.height = v;
    if (tag == 322) tileWidth = v;
    if (tag == 323) tileHeight = v;
  }
  if (tileWidth > kMaxImageSide || tileHeight > kMaxImageSide) out.work = kTooMuch;
  return true;
}

}  // namespace

ImageFormat SniffImageFormat(Bytes bytes) {
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) return ImageFormat::Png;
  if (StartsWith(bytes, "BM")) return ImageFormat::Bmp;
  if (StartsWith(bytes, "\xFF\xD8\xFF")) return ImageFormat::Jpeg;
  if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) return ImageFormat::Gif;
  if (StartsWith(bytes, std::string_view("II*\0", 4)) || StartsWith(bytes, std::string_view("MM\0*", 4)))
    return ImageFormat::Tiff;
  return ImageFormat::None;
}

bool ReadImageHeader(Bytes bytes, ImageFormat format, ImageHeader& out) {
  out = ImageHeader{};
  bool read = false;
  switch (format) {
    case ImageFormat::Png: read = Png(bytes, out); break;
    case ImageFormat::Jpeg: read = Jpeg(bytes, out); break;
    case ImageFormat::Gif: read = Gif(bytes, out); break;
    case ImageFormat::Bmp: read = Bmp(bytes, out); break;
    case ImageFormat::Tiff: read = Tiff(bytes, out); break;
    case ImageFormat::None: break;
  }
  if (read && out.work == 0) out.work = std::uint64_t(out.width) * out.height;
  return read;
}

bool WithinImageLimits(const ImageHeader& h) {
  return h.width > 0 && h.height > 0 && h.width <= kMaxImageSide && h.height <= kMaxImageSide &&
         std::uint64_t(h.width) * h.height <= kMaxImagePixels && h.work <= kMaxImageWork &&
         h.jpegScans <= kMaxJpegScans;
}

}  // namespace Gdiplus
