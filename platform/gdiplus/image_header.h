#pragma once
// What a picture's header claims, read before anything is decoded, and the limits of ours that a
// picture must keep to: a picture claiming more is refused instead of being decoded.
#include <cstddef>
#include <cstdint>
#include <span>

namespace Gdiplus {

// Each side at most 32767 pixels (the most Cairo can hold; picture strips of many frames are long
// and narrow) and at most 16 Mi pixels (4096 x 4096, 64 MiB as ARGB32) in all: twice a 4K
// screen, the largest a gauge is shown on, and a strip of 256 knob frames of 256 x 256. A picture
// at the limit decoded and used every way the designer uses one stays well within a second and a
// few hundred megabytes.
inline constexpr std::uint32_t kMaxImageSide = 32767;
inline constexpr std::uint64_t kMaxImagePixels = std::uint64_t(4096) * 4096;
// A picture file larger than this is refused before it is read (an uncompressed 32-bit picture
// at the pixel limit fits).
inline constexpr std::uint64_t kMaxImageFileBytes = kMaxImagePixels * 4 + (std::uint64_t(1) << 20);
// What a decoder may produce in all (a GIF's canvas and every frame it decodes).
inline constexpr std::uint64_t kMaxImageWork = 4 * kMaxImagePixels;
// Progressive JPEG pictures are decoded once per scan; real ones have a dozen or so.
inline constexpr int kMaxJpegScans = 100;

enum class ImageFormat { None, Png, Jpeg, Gif, Bmp, Tiff };

// The format of a block by its signature.
ImageFormat SniffImageFormat(std::span<const unsigned char> bytes);

struct ImageHeader {
  std::uint32_t width = 0, height = 0;
  // Pixels the decoder will produce in all: the frames of a GIF, otherwise width x height.
  std::uint64_t work = 0;
  int jpegScans = 0;
};

// Reads the picture's size from its header. False when the header is cut short or malformed.
bool ReadImageHeader(std::span<const unsigned char> bytes, ImageFormat format, ImageHeader& out);
// True when the header keeps to the limits above.
bool WithinImageLimits(const ImageHeader& header);

}  // namespace Gdiplus
