#include "platform/gdiplus/turned_rows.h"

#include "platform/gdiplus/over_pixels.h"

#include <algorithm>

namespace Gdiplus::detail {
namespace {

uint32_t* RowAt(const TurnRowGrid& g, int y) { return reinterpret_cast<uint32_t*>(g.data + (y - g.originY) * g.stride); }

// One row's run; false where the row takes nothing.
bool RowRun(const TurnRowGrid& g, int y, double left, double right, TurnRun& run) {
  const double width = g.boxWidth;
  int from = std::max(g.colFirst, -int(FloorOf(-std::clamp(left, -1.0, width))));
  int to = std::min(g.colLast, int(FloorOf(std::clamp(right, -1.0, width))));
  if (from > to) return false;
  // Source position of the row's first box pixel centre, less half a pixel.
  const double cx = g.boxX + 0.5, cy = y + 0.5;
  const double u0 = g.xx * cx + g.xy * cy + g.x0 - 0.5;
  const double v0 = g.yx * cx + g.yy * cy + g.y0 - 0.5;
  // Steps from the row's first box pixel: a pixel's position is the same whatever the span.
  const int64_t fu0 = Fixed16(u0), fv0 = Fixed16(v0);
  // The steps' rounding may carry an end of the span past what lies in memory: nothing is
  // drawn there anyway.
  auto inMemory = [&](int i) {
    const int64_t x = (fu0 + g.du * i) >> 16, yy = (fv0 + g.dv * i) >> 16;
    return x >= g.lowest && x <= g.highestX && yy >= g.lowest && yy <= g.highestY;
  };
  while (from <= to && !inMemory(from)) ++from;
  while (from <= to && !inMemory(to)) --to;
  if (from > to) return false;
  run.fu = fu0 + g.du * from;
  run.fv = fv0 + g.dv * from;
  run.out = RowAt(g, y) + (g.shift + from);
  run.count = to - from + 1;
  run.y = y;
  return true;
}

#if defined(__x86_64__)

__attribute__((target("avx2"))) inline __m256d Clamp4(__m256d x, __m256d lo, __m256d hi) {
  return _mm256_min_pd(_mm256_max_pd(x, lo), hi);
}

// Whole numbers within 2^51 to 64-bit integers.
__attribute__((target("avx2"))) inline __m256i Int64Of(__m256d x) {
  const __m256d magic = _mm256_set1_pd(0x1.8p52);
  return _mm256_sub_epi64(_mm256_castpd_si256(_mm256_add_pd(x, magic)), _mm256_castpd_si256(magic));
}

__attribute__((target("avx2"))) inline __m256i Fixed16x4(__m256d v) {
  const __m256d w = _mm256_add_pd(_mm256_mul_pd(v, _mm256_set1_pd(65536)), _mm256_set1_pd(0.5));
  return Int64Of(_mm256_floor_pd(Clamp4(w, _mm256_set1_pd(-0x1p40), _mm256_set1_pd(0x1p40))));
}

// Lanes where lo <= p < hi.
__attribute__((target("avx2"))) inline __m256i Within(__m256i p, __m256i lo, __m256i hi) {
  return _mm256_andnot_si256(_mm256_cmpgt_epi64(lo, p), _mm256_cmpgt_epi64(hi, p));
}

// Four rows at a time with the same arithmetic as RowRun, so the runs come out the same.
__attribute__((target("avx2"))) void TurnRowsWide(const TurnRowGrid& g, int firstRow, int rows, const double* left,
                                                  const double* right, std::vector<TurnRun>& runs) {
  const __m256d minusOne = _mm256_set1_pd(-1.0), width = _mm256_set1_pd(g.boxWidth);
  const __m256d colFirst = _mm256_set1_pd(g.colFirst), colLast = _mm256_set1_pd(g.colLast);
  const double cx = g.boxX + 0.5;
  const __m256d xxcx = _mm256_set1_pd(g.xx * cx), yxcx = _mm256_set1_pd(g.yx * cx);
  const __m256d xy = _mm256_set1_pd(g.xy), yy = _mm256_set1_pd(g.yy);
  const __m256d x0 = _mm256_set1_pd(g.x0), y0 = _mm256_set1_pd(g.y0), half = _mm256_set1_pd(0.5);
  const __m256i du = _mm256_set1_epi64x(g.du), dv = _mm256_set1_epi64x(g.dv);
  // (p >> 16) within [lo, hi] is p within [lo << 16, (hi + 1) << 16).
  const __m256i lowest = _mm256_set1_epi64x(int64_t(g.lowest) * 65536);
  const __m256i endX = _mm256_set1_epi64x((int64_t(g.highestX) + 1) * 65536);
  const __m256i endY = _mm256_set1_epi64x((int64_t(g.highestY) + 1) * 65536);
  int i = 0;
  for (; i + 4 <= rows; i += 4) {
    const __m256d from = _mm256_max_pd(_mm256_ceil_pd(Clamp4(_mm256_loadu_pd(left + i), minusOne, width)), colFirst);
    const __m256d to = _mm256_min_pd(_mm256_floor_pd(Clamp4(_mm256_loadu_pd(right + i), minusOne, width)), colLast);
    const __m256d cy = _mm256_add_pd(_mm256_cvtepi32_pd(_mm_add_epi32(_mm_set1_epi32(firstRow + i), _mm_setr_epi32(0, 1, 2, 3))), half);
    const __m256d u0 = _mm256_sub_pd(_mm256_add_pd(_mm256_add_pd(xxcx, _mm256_mul_pd(xy, cy)), x0), half);
    const __m256d v0 = _mm256_sub_pd(_mm256_add_pd(_mm256_add_pd(yxcx, _mm256_mul_pd(yy, cy)), y0), half);
    const __m256i fu0 = Fixed16x4(u0), fv0 = Fixed16x4(v0);
    __m256i from64 = _mm256_cvtepi32_epi64(_mm256_cvttpd_epi32(from));
    __m256i to64 = _mm256_cvtepi32_epi64(_mm256_cvttpd_epi32(to));
    // The ends step inwards, as RowRun's do, while they lie outside memory; the positions in
    // memory are one stretch of the row, so both ends stop at its ends. Rows still stepping
    // after a few steps go to RowRun.
    __m256i fuFrom, fvFrom, some, inside;
    for (int step = 0;; ++step) {
      // Both factors of each product fit 32 bits.
      fuFrom = _mm256_add_epi64(fu0, _mm256_mul_epi32(du, from64));
      fvFrom = _mm256_add_epi64(fv0, _mm256_mul_epi32(dv, from64));
      const __m256i fuTo = _mm256_add_epi64(fu0, _mm256_mul_epi32(du, to64));
      const __m256i fvTo = _mm256_add_epi64(fv0, _mm256_mul_epi32(dv, to64));
      const __m256i fromIn = _mm256_and_si256(Within(fuFrom, lowest, endX), Within(fvFrom, lowest, endY));
      const __m256i toIn = _mm256_and_si256(Within(fuTo, lowest, endX), Within(fvTo, lowest, endY));
      some = _mm256_andnot_si256(_mm256_cmpgt_epi64(from64, to64), _mm256_set1_epi64x(-1));
      inside = _mm256_and_si256(fromIn, toIn);
      const __m256i fromOut = _mm256_andnot_si256(fromIn, some), toOut = _mm256_andnot_si256(toIn, some);
      if (step == 3 || _mm256_testz_si256(_mm256_or_si256(fromOut, toOut), _mm256_set1_epi64x(-1))) break;
      from64 = _mm256_sub_epi64(from64, fromOut);
      to64 = _mm256_add_epi64(to64, toOut);
    }
    const int whole = _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_and_si256(inside, some)));
    const int empty = ~_mm256_movemask_pd(_mm256_castsi256_pd(some));
    alignas(32) int64_t fu[4], fv[4], first[4], last[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(fu), fuFrom);
    _mm256_store_si256(reinterpret_cast<__m256i*>(fv), fvFrom);
    _mm256_store_si256(reinterpret_cast<__m256i*>(first), from64);
    _mm256_store_si256(reinterpret_cast<__m256i*>(last), to64);
    for (int k = 0; k < 4; ++k) {
      const int y = firstRow + i + k;
      if (whole >> k & 1) {
        runs.push_back(TurnRun{fu[k], fv[k], RowAt(g, y) + (g.shift + int(first[k])),
                               int(last[k] - first[k]) + 1, y});
      } else if (!(empty >> k & 1)) {
        TurnRun run;
        if (RowRun(g, y, left[i + k], right[i + k], run)) runs.push_back(run);
      }
    }
  }
  TurnRowsPlain(g, firstRow + i, rows - i, left + i, right + i, runs);
}

#endif

}  // namespace

void TurnRowsPlain(const TurnRowGrid& grid, int firstRow, int rows, const double* left, const double* right,
                   std::vector<TurnRun>& runs) {
  TurnRun run;
  for (int i = 0; i < rows; ++i)
    if (RowRun(grid, firstRow + i, left[i], right[i], run)) runs.push_back(run);
}

void TurnRows(const TurnRowGrid& grid, int firstRow, int rows, const double* left, const double* right,
              std::vector<TurnRun>& runs) {
#if defined(__x86_64__)
  if (HasAvx2()) {
    TurnRowsWide(grid, firstRow, rows, left, right, runs);
    return;
  }
#endif
  TurnRowsPlain(grid, firstRow, rows, left, right, runs);
}

}  // namespace Gdiplus::detail
