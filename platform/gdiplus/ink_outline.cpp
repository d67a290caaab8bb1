#include "platform/gdiplus/ink_outline.h"

#include "platform/gdiplus/over_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Gdiplus::detail {
namespace {

// Rows looked at together: fewer corners to wrap, a slightly larger outline.
constexpr int kBand = 16;

// Twice the signed area of o, a, b with y as the first coordinate: the order the corners are
// sorted in.
double Turn(const OutlinePoint& o, const OutlinePoint& a, const OutlinePoint& b) {
  return (a.y - o.y) * (b.x - o.x) - (a.x - o.x) * (b.y - o.y);
}

// The convex hull of points sorted by y, then x (monotone chain).
void Hull(const std::vector<OutlinePoint>& sorted, std::vector<OutlinePoint>& hull) {
  hull.clear();
  const size_t n = sorted.size();
  if (n < 3) {
    hull = sorted;
    return;
  }
  if (hull.capacity() < 2 * n) hull.reserve(2 * n);
  hull.resize(2 * n);
  size_t k = 0;
  for (size_t i = 0; i < n; ++i) {
    while (k >= 2 && Turn(hull[k - 2], hull[k - 1], sorted[i]) <= 0) --k;
    hull[k++] = sorted[i];
  }
  for (size_t i = n - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Turn(hull[k - 2], hull[k - 1], sorted[i]) <= 0) --k;
    hull[k++] = sorted[i];
  }
  hull.resize(k - 1);
}

// The rows' pixels x to x + 3 (those of them within the row) taken together: bits 4k to 4k + 3
// are set where pixel x + k is inked in any row. Pixel x of row y lies at data + y * stride + 4 * x.
uint32_t Column(const unsigned char* data, int stride, int width, int x, int y0, int y1) {
#if defined(__SSE2__)
  if (width >= 4) {
    // The last block of a row whose width is not a multiple of four is read from width - 4 on.
    const int from = std::min(x, width - 4);
    __m128i acc = _mm_setzero_si128();
    for (int y = y0; y < y1; ++y)
      acc = _mm_or_si128(acc, _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + size_t(y) * size_t(stride) + size_t(from) * 4)));
    return (uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi32(acc, _mm_setzero_si128())) ^ 0xFFFF)) >> (4 * (x - from));
  }
#endif
  uint32_t any = 0;
  for (int y = y0; y < y1; ++y)
    for (int k = x; k < std::min(width, x + 4); ++k) {
      uint32_t p;
      std::memcpy(&p, data + size_t(y) * size_t(stride) + size_t(k) * 4, 4);
      if (p) any |= 0xFu << (4 * (k - x));
    }
  return any;
}

#if defined(__x86_64__)
// Rows from, from + 1, ... of an edge four at a time, with ConvexRows' arithmetic; returns the
// first row left.
__attribute__((target("avx2"))) int EdgeRowsWide(const OutlinePoint& a, double slope, int firstRow, int from, int to,
                                                 double* left, double* right) {
  const __m256d ax = _mm256_set1_pd(a.x), ay = _mm256_set1_pd(a.y), k = _mm256_set1_pd(slope);
  int i = from;
  for (; i + 3 <= to; i += 4) {
    const __m256d row = _mm256_cvtepi32_pd(_mm_add_epi32(_mm_set1_epi32(firstRow + i), _mm_setr_epi32(0, 1, 2, 3)));
    const __m256d x = _mm256_add_pd(ax, _mm256_mul_pd(k, _mm256_sub_pd(row, ay)));
    // x where it is below (above) what the row has, as std::min (std::max) keeps the row's own on a tie.
    _mm256_storeu_pd(left + i, _mm256_min_pd(x, _mm256_loadu_pd(left + i)));
    _mm256_storeu_pd(right + i, _mm256_max_pd(x, _mm256_loadu_pd(right + i)));
  }
  return i;
}
#endif

}  // namespace

bool InkOutline(const unsigned char* data, int stride, int width, int height, double slack,
                std::vector<OutlinePoint>& outline) {
  outline.clear();
  if (width <= 0 || height <= 0) return false;
  bool edge = false;
  const double reach = 1 + slack;
  // Each inked band's four corners, grown by the reach: tops and bottoms each come in order.
  thread_local std::vector<OutlinePoint> tops, bottoms, sorted;
  tops.clear();
  bottoms.clear();
  for (int y0 = 0; y0 < height; y0 += kBand) {
    const int y1 = std::min(height, y0 + kBand);
    // Four columns at a time from the left until one is inked, then from the right.
    int x = 0;
    uint32_t mask = 0;
    for (; x < width; x += 4)
      if ((mask = Column(data, stride, width, x, y0, y1)) != 0) break;
    if (x >= width) continue;
    const int lo = x + __builtin_ctz(mask) / 4;
    int xr = (width - 1) & ~3;
    while ((mask = Column(data, stride, width, xr, y0, y1)) == 0) xr -= 4;
    const int hi = xr + (31 - __builtin_clz(mask)) / 4;
    edge = edge || lo == 0 || hi == width - 1;
    // The first and last rows on their own.
    for (int y : {0, height - 1})
      if (y >= y0 && y < y1)
        for (int at = lo & ~3; at <= hi && !edge; at += 4) edge = Column(data, stride, width, at, y, y + 1) != 0;
    tops.push_back({lo - reach, y0 - reach});
    tops.push_back({hi + reach, y0 - reach});
    bottoms.push_back({lo - reach, y1 - 1 + reach});
    bottoms.push_back({hi + reach, y1 - 1 + reach});
  }
  if (tops.empty()) return false;
  // Merged by y (pairs stay left then right); no top shares a y with a bottom.
  sorted.resize(tops.size() + bottoms.size());
  std::merge(tops.begin(), tops.end(), bottoms.begin(), bottoms.end(), sorted.begin(),
             [](const OutlinePoint& a, const OutlinePoint& b) { return a.y < b.y; });
  Hull(sorted, outline);
  return edge;
}

void BoxOutline(int width, int height, double slack, std::vector<OutlinePoint>& outline) {
  const double reach = 1 + slack;
  outline = {{-reach, -reach}, {width - 1 + reach, -reach}, {width - 1 + reach, height - 1 + reach},
             {-reach, height - 1 + reach}};
}

void ConvexRows(const std::vector<OutlinePoint>& polygon, int firstRow, int rows, double* left, double* right) {
  for (int i = 0; i < rows; ++i) {
    left[i] = HUGE_VAL;
    right[i] = -HUGE_VAL;
  }
  // Every row between an edge's ends meets the polygon where it meets that edge; a convex
  // polygon's span on a row runs between the edges it meets.
  const size_t n = polygon.size();
  for (size_t k = 0; k < n; ++k) {
    OutlinePoint a = polygon[k], b = polygon[k + 1 == n ? 0 : k + 1];
    if (a.y > b.y) std::swap(a, b);
    const int from = std::max(0, int(std::ceil(std::clamp(a.y, -1e9, 1e9))) - firstRow);
    const int to = std::min(rows - 1, int(std::floor(std::clamp(b.y, -1e9, 1e9))) - firstRow);
    if (from > to) continue;
    if (b.y - a.y <= 0) {
      // A level edge lying on a row: the whole of it.
      left[from] = std::min(left[from], std::min(a.x, b.x));
      right[from] = std::max(right[from], std::max(a.x, b.x));
      continue;
    }
    const double slope = (b.x - a.x) / (b.y - a.y);
    int i = from;
#if defined(__x86_64__)
    if (HasAvx2()) i = EdgeRowsWide(a, slope, firstRow, from, to, left, right);
#endif
    for (; i <= to; ++i) {
      const double x = a.x + slope * (firstRow + i - a.y);
      left[i] = std::min(left[i], x);
      right[i] = std::max(right[i], x);
    }
  }
}

}  // namespace Gdiplus::detail
