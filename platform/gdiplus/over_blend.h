#pragma once
// Premultiplied ARGB32 pictures composited OVER a premultiplied ARGB32 target with the same
// arithmetic as pixman, so a draw that skips Cairo gives the bytes Cairo would have given.
#include <cstdint>

namespace Gdiplus::detail {

// dst = src + dst * (255 - src alpha) / 255 per channel, saturating; `width` pixels of one row.
void OverRow(std::uint32_t* dst, const std::uint32_t* src, int width);

// Rows of `width` x `height` pixels from src onto dst (strides in bytes). An opaque source
// (RGB24: its unused byte is not read) is copied with alpha 0xFF.
void OverBlend(unsigned char* dst, int dstStride, const unsigned char* src, int srcStride, int width, int height,
               bool opaqueSource);

// Tests compare the vector kernel against the plain one: true forces the plain one.
void ForcePlainOverBlend(bool plain);

}  // namespace Gdiplus::detail
