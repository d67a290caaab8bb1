#pragma once
// Where a picture's pixels are opaque and where they need blending, row by row. A static
// picture of a live gauge is blended into every frame unchanged; testing each block of its
// pixels for opaque or clear every time costs a mispredicted branch at every change of kind,
// which its runs avoid.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Gdiplus::detail {

// Pixels [x, x + count) of one row: all opaque, or some of them neither opaque nor clear.
struct BlendRun {
  int32_t x;
  int32_t count;
  bool opaque;
};

struct BlendRuns {
  // Row y's runs are runs[rowStart[y]] up to runs[rowStart[y + 1]], left to right; clear
  // pixels lie in none.
  std::vector<uint32_t> rowStart;
  std::vector<BlendRun> runs;
};

// The runs of an ARGB32 picture, judged eight pixels at a time from each row's start.
void ScanBlendRuns(const unsigned char* data, int stride, int width, int height, BlendRuns& out);

// The runs kept with an ARGB32 image surface. A surface is only worth its runs when it is drawn
// again unchanged, so the first draw leaves a mark and the next one makes and keeps them. Null
// when none are kept (yet, or because runs would not pay for so broken a picture); the
// surface's pixels are then up to date all the same.
std::shared_ptr<const BlendRuns> BlendRunsOf(cairo_surface_t* surface);

// OverBlend (see over_blend.h) of the picture's pixels [u, u + width) x [v, v + height) by its
// runs; dst is the target pixel that (u, v) lands on.
void OverBlendByRuns(unsigned char* dst, int dstStride, const unsigned char* src, int srcStride, const BlendRuns& runs,
                     int u, int v, int width, int height);

}  // namespace Gdiplus::detail
