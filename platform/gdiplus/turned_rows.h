#pragma once
// The runs a turned picture's box rows are sampled in: each row's span of the ink's outline, cut
// to the target and to where all four neighbours of a position lie in the source's memory.
#include <cstdint>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Gdiplus::detail {

// floor for values well within 64 bits, without a library call or a branch (the fractions of
// a turned picture's row ends are as good as random).
inline double FloorOf(double x) {
#if defined(__x86_64__)
  const __m128d v = _mm_set_sd(x);
  const __m128d t = _mm_cvtsi64_sd(v, _mm_cvttsd_si64(v));
  return _mm_cvtsd_f64(_mm_sub_sd(t, _mm_and_pd(_mm_cmplt_sd(v, t), _mm_set_sd(1.0))));
#else
  const double t = double(int64_t(x));
  return t - double(t > x);
#endif
}

// A position in 16.16 fixed point, rounded to the nearest; those in reach lie well within 32 bits.
inline int64_t Fixed16(double v) {
  double w = v * 65536 + 0.5;
  w = w < -0x1p40 ? -0x1p40 : (0x1p40 < w ? 0x1p40 : w);
  return int64_t(FloorOf(w));
}

// A run of pixels whose four neighbours all lie in the source's memory: the first pixel's
// source position (16.16, less half a pixel: the filter's grid), where it lands and how many
// pixels follow it, and its device row.
struct TurnRun {
  int64_t fu, fv;
  uint32_t* out;
  int count;
  int y = 0;
};

// What every row of one draw shares.
struct TurnRowGrid {
  // Device to picture: a device point (x, y) lies at (xx x + xy y + x0, yx x + yy y + y0).
  double xx, yx, xy, yy, x0, y0;
  // The box's first column and width; the box columns the target takes.
  int boxX, boxWidth, colFirst, colLast;
  // A step along a row in the source, 16.16.
  int64_t du, dv;
  // The source positions whose four neighbours lie in memory: [lowest, highestX] x [lowest, highestY].
  int lowest, highestX, highestY;
  // Box pixel (column i, row y) lands at data + (y - originY) * stride + (shift + i) * 4.
  unsigned char* data;
  int originY;
  int64_t stride;
  int shift;
};

// The runs of rows [firstRow, firstRow + rows), appended in order; left[i] and right[i] bound the
// outline on row firstRow + i (empty where left is above right). Rows that take nothing give
// no run.
void TurnRows(const TurnRowGrid& grid, int firstRow, int rows, const double* left, const double* right,
              std::vector<TurnRun>& runs);

// The same, a row at a time, for tests and processors without AVX2.
void TurnRowsPlain(const TurnRowGrid& grid, int firstRow, int rows, const double* left, const double* right,
                   std::vector<TurnRun>& runs);

}  // namespace Gdiplus::detail
