#pragma once
// What a picture's header claims, read before anything is decoded, and the limits of ours that a
// picture must keep to: a picture claiming more is refused instead of being decoded.
#include <cstddef>
#include <cstdint>
#include <span>

namespace Gdiplus {

// Each side at most 32767 pixels (the most Cairo can hold; picture strips of many frames are long
// and narrow) and at most 64 Mi pixels (8192 x 8192, 256 MiB as ARGB32) in all: more than any
// screen a gauge is shown on.
inline constexpr std::uint32_t kMaxImageSide = 32767;
inline constexpr std::uint64_t kMaxImagePixels = std::uint64_t(8192) * 8192;
// A picture file larger than this is refused before it is read (an uncompressed 32-bit picture
// at the pixel limit fits).
inline constexpr std::uint64_t kMaxImageFileBytes = std::uint64_t(257) << 20;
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
