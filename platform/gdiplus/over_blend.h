#pragma once
// Premultiplied ARGB32 pictures composited OVER a premultiplied ARGB32 target with the same
// arithmetic as pixman, so a draw that skips Cairo gives the bytes Cairo would have given.

namespace Gdiplus::detail {

// Rows of `width` x `height` pixels from src onto dst (strides in bytes): per channel
// dst = src + dst * (255 - src alpha) / 255, rounded as pixman rounds, saturating. An opaque
// source (RGB24: its unused byte is ignored) is copied with alpha 0xFF.
void OverBlend(unsigned char* dst, int dstStride, const unsigned char* src, int srcStride, int width, int height,
               bool opaqueSource);

// Whether OverBlend runs the vector kernel, which OverBlendByRuns (blend_runs.h) needs.
bool OverBlendIsVector();

// Tests compare the vector kernel against the plain one: true forces the plain one.
void ForcePlainOverBlend(bool plain);

}  // namespace Gdiplus::detail
