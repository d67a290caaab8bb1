/*
 * Splits a picture's rows into runs of eight-pixel blocks and draws by run: opaque stretches are
 * copied, clear ones skipped and the rest blended. BlendRunsOf decides over successive draws
 * whether a surface gets runs, keeping its progress on the surface itself under one key.
 * ScanBlendRuns makes the runs and OverBlendByRuns draws a window of the picture with them. Runs
 * hold positions, not pixels, so the source passed for drawing must be the picture they were
 * scanned from.
 */
#include "platform/gdiplus/blend_runs.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/gdiplus/over_pixels.h"
#include "platform/gdiplus/surface_keep.h"

namespace Gdiplus::detail {
namespace {

constexpr char kBlendRunsMime[] = "application/x-dravimont-blend-runs";

// Marks kept in place of runs: drawn once unchanged, or not worth runs.
struct DrawnOnce {
  char unused;
};
// BlendRunsOf tells the two marks apart by size alone, 1 byte against 2, so their sizes must stay
// different.
struct NotWorthRuns {
  char unused[2];
};
const DrawnOnce kDrawnOnce{};
const NotWorthRuns kNotWorthRuns{};

enum Kind { kClear, kOpaque, kMixed };

// ANDs and ORs the pixels together so that the block is judged once at the end. Clear needs every
// pixel to be zero, opaque needs alpha 255 in each; seven opaque pixels and one clear one AND to
// alpha 0 and count as mixed.
Kind KindOf(const uint32_t* p, int n) {
  uint32_t all = 0xFFFFFFFFu, any = 0;
  for (int i = 0; i < n; ++i) {
    all &= p[i];
    any |= p[i];
  }
  return any == 0 ? kClear : (all >> 24) == 0xFF ? kOpaque : kMixed;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void CopyRun(uint32_t* d, const uint32_t* s, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)));
  if (i == n) return;
  // With n = 13 the loop copies pixels 0 to 7 and this step 5 to 12.
  if (n >= 8) {
    // Copying the last eight again writes the same pixels.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + n - 8),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + n - 8)));
    return;
  }
  // Fewer than eight pixels in all: the mask turns on the first n lanes, so nothing past the run
  // is read or written.
  const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask,
                         _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask));
}

// Ends with a mask instead of CopyRun's overlapping step, because blending a pixel twice would
// change it. With n = 13 the last step touches 5 lanes.
__attribute__((target("avx2"))) void BlendRun8(uint32_t* d, const uint32_t* s, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i* at = reinterpret_cast<__m256i*>(d + i);
    _mm256_storeu_si256(at, Over8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)), _mm256_loadu_si256(at)));
  }
  if (i == n) return;
  const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  int* at = reinterpret_cast<int*>(d + i);
  _mm256_maskstore_epi32(
      at, mask,
      Over8(_mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask), _mm256_maskload_epi32(at, mask)));
}

__attribute__((target("avx2"))) void BlendByRunsAvx2(unsigned char* dst, int dstStride, const unsigned char* src,
                                                     int srcStride, const BlendRuns& runs, int u, int v, int width,
                                                     int height) {
  const int end = u + width;
  for (int y = 0; y < height; ++y, dst += dstStride) {
    const auto* from = reinterpret_cast<const uint32_t*>(src + ptrdiff_t(v + y) * srcStride);
    auto* to = reinterpret_cast<uint32_t*>(dst);
    const BlendRun* r = runs.runs.data() + runs.rowStart[size_t(v + y)];
    // The next row's start is this row's end; rowStart has one entry more than there are rows, so
    // this holds for the last row too.
    const BlendRun* last = runs.runs.data() + runs.rowStart[size_t(v + y) + 1];
    // A window on a wide picture (one frame of a strip) starts at the first run reaching into it.
    if (u > 0) r = std::partition_point(r, last, [u](const BlendRun& run) { return run.x + run.count <= u; });
    for (; r != last && r->x < end; ++r) {
      // Clips the run to the window: with u = 20 and width = 10, a run of 8 from x = 16 gives a =
      // 20 and b = 24, so 4 pixels land at the row's start.
      const int a = std::max(r->x, u), b = std::min(r->x + r->count, end);
      if (a >= b) continue;
      if (r->opaque)
        CopyRun(to + (a - u), from + a, b - a);
      else
        BlendRun8(to + (a - u), from + a, b - a);
    }
  }
  // Clears the upper register halves so that SSE code run afterwards pays no transition penalty.
  _mm256_zeroupper();
}
#endif

}  // namespace

void ScanBlendRuns(const unsigned char* data, int stride, int width, int height, BlendRuns& out) {
  out.rowStart.assign(size_t(height) + 1, 0);
  out.runs.clear();
  for (int y = 0; y < height; ++y) {
    out.rowStart[size_t(y)] = uint32_t(out.runs.size());
    const auto* row = reinterpret_cast<const uint32_t*>(data + ptrdiff_t(y) * stride);
    // Starting each row as clear keeps runs from crossing rows, and means back() below is a run of
    // this row.
    Kind previous = kClear;
    for (int x = 0; x < width; x += 8) {
      const int n = std::min(8, width - x);
      const Kind kind = KindOf(row + x, n);
      if (kind == kClear) {
      } else if (kind == previous) {
        // 20 opaque pixels arrive as blocks of 8, 8 and 4 and leave one run of 20.
        out.runs.back().count += n;
      } else {
        out.runs.push_back({x, n, kind == kOpaque});
      }
      // Set for clear blocks too, so that a gap ends the run before it.
      previous = kind;
    }
  }
  out.rowStart[size_t(height)] = uint32_t(out.runs.size());
}

std::shared_ptr<const BlendRuns> BlendRunsOf(cairo_surface_t* surface) {
  unsigned long mark = 0;
  if (auto runs = KeptWith<BlendRuns>(surface, kBlendRunsMime, &mark)) return runs;
  // An earlier scan gave up on these pixels; the mark saves scanning them again on each draw.
  if (mark == sizeof kNotWorthRuns) return nullptr;
  if (mark != sizeof kDrawnOnce) {
    FlushPicture(surface);
    MarkWith(surface, kBlendRunsMime, &kDrawnOnce, sizeof kDrawnOnce);
    return nullptr;
  }
  // Drawn before and unchanged since: the mark would have gone with any change.
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (!data) return nullptr;
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  auto made = std::make_shared<BlendRuns>();
  ScanBlendRuns(data, cairo_image_surface_get_stride(surface), width, height, *made);
  // A run for every few blocks would cost more to follow than the tests it saves.
  if (made->runs.size() * 4 > (size_t(width) + 7) / 8 * size_t(height)) {
    // A 100 by 10 picture has 13 * 10 = 130 blocks, so 32 runs are kept and 33 refused.
    MarkWith(surface, kBlendRunsMime, &kNotWorthRuns, sizeof kNotWorthRuns);
    return nullptr;
  }
  return KeepWith<BlendRuns>(surface, kBlendRunsMime, std::move(made));
}

void OverBlendByRuns(unsigned char* dst, int dstStride, const unsigned char* src, int srcStride, const BlendRuns& runs,
                     int u, int v, int width, int height) {
#if defined(__x86_64__)
  BlendByRunsAvx2(dst, dstStride, src, srcStride, runs, u, v, width, height);
#endif
}

}  // namespace Gdiplus::detail
