#include "platform/gdiplus/turned_picture.h"

#include "platform/gdiplus/ink_outline.h"
#include "platform/gdiplus/over_pixels.h"
#include "platform/gdiplus/surface_keep.h"
#include "platform/gdiplus/turn_aid.h"
#include "platform/gdiplus/turned_rows.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Gdiplus::detail {
namespace {

// Weights in 7 bits: the vertical step stays within signed 16 bits, so every form below gives
// the same bytes. Both source rows' two neighbours lie at top and bottom.
#if defined(__SSE2__)
inline uint32_t BilinearPair(const unsigned char* top, const unsigned char* bottom, int wx, int wy) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
  const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
  const __m128i v = _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(short(128 - wy))),
                                  _mm_mullo_epi16(b, _mm_set1_epi16(short(wy))));
  const __m128i pairs = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
  __m128i r = _mm_madd_epi16(pairs, _mm_set1_epi32(int((uint32_t(wx) << 16) | uint32_t(128 - wx))));
  r = _mm_srli_epi32(r, 14);
  r = _mm_packs_epi32(r, r);
  return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(r, r)));
}
#else
inline uint32_t BilinearPair(const unsigned char* top, const unsigned char* bottom, int wx, int wy) {
  uint32_t p[4];
  std::memcpy(p, top, 8);
  std::memcpy(p + 2, bottom, 8);
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int left = int((p[0] >> shift) & 0xFF) * (128 - wy) + int((p[2] >> shift) & 0xFF) * wy;
    const int right = int((p[1] >> shift) & 0xFF) * (128 - wy) + int((p[3] >> shift) & 0xFF) * wy;
    out |= uint32_t(((left * (128 - wx) + right * wx) >> 14) & 0xFF) << shift;
  }
  return out;
}
#endif

inline void Put(uint32_t* px, uint32_t s, bool blend) {
  if (!s) return;
  *px = (!blend || (s >> 24) == 0xFF) ? s : OverPixel(s, *px);
}

// Whether the picture's outermost pixels are all clear.
bool ClearRing(const unsigned char* data, int stride, int w, int h) {
  auto at = [&](int x, int y) {
    uint32_t p;
    std::memcpy(&p, data + size_t(y) * size_t(stride) + size_t(x) * 4, 4);
    return p;
  };
  uint32_t any = 0;
  for (int x = 0; x < w; ++x) any |= at(x, 0) | at(x, h - 1);
  for (int y = 1; y < h - 1; ++y) any |= at(0, y) | at(w - 1, y);
  return any == 0;
}

constexpr int64_t kMaxBoxPixels = int64_t(1) << 20;
// Sources larger than this are left to Cairo; within it positions fit 16.16 in 32 bits.
constexpr int kMaxSide = 16384;
constexpr int kMargin = 2;
constexpr int kMinPairWidth = 48;

// What every run of one draw shares: the source memory, the steps along a row in 16.16 fixed
// point, and whether pixels are blended.
struct TurnSource {
  const unsigned char* src;
  int stride;
  int64_t du, dv;
  bool blend;
  // Whether steps first look for one colour all round (see MostlySolid).
  bool solid;
  // Row y of the target starts at rows + (y - originY) * rowStride; only its pixels
  // [firstX, limitX) lie inside it.
  const unsigned char* rows = nullptr;
  int originY = 0;
  ptrdiff_t rowStride = 0;
  int limitX = 0;
  int firstX = 0;
};

void InnerPlain(const TurnSource& s, const TurnRun* runs, size_t n) {
  for (const TurnRun* r = runs; r != runs + n; ++r) {
    int64_t fu = r->fu, fv = r->fv;
    for (int i = 0; i < r->count; ++i, fu += s.du, fv += s.dv) {
      const unsigned char* top = s.src + ptrdiff_t(fv >> 16) * s.stride + ptrdiff_t(fu >> 16) * 4;
      uint64_t t, b;
      std::memcpy(&t, top, 8);
      std::memcpy(&b, top + s.stride, 8);
      if ((t | b) != 0)
        Put(r->out + i, BilinearPair(top, top + s.stride, int((fu >> 9) & 0x7F), int((fv >> 9) & 0x7F)), s.blend);
    }
  }
}

#if defined(__x86_64__)
// Two pixels' pairs of neighbours, each eight bytes from its address.
__attribute__((target("avx2"), always_inline)) inline __m128i TwoPairs(const unsigned char* a, const unsigned char* b) {
  return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a))),
                                       reinterpret_cast<const double*>(b)));
}

// Four pixels' pairs of neighbours in one row, offset bytes on from each pixel's top left one:
// lane 0 holds pixels a and b, lane 1 pixels c and d.
__attribute__((target("avx2"), always_inline)) inline __m256i NeighbourPairs(const unsigned char* a, const unsigned char* b,
                                                                             const unsigned char* c, const unsigned char* d,
                                                                             int offset) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(TwoPairs(a + offset, b + offset)), TwoPairs(c + offset, d + offset),
                                 1);
}

// Bilinear weighting of one unpacked half of the neighbours: four words of the left and four of the right
// neighbour per 16-byte lane, both rows; the result is a pixel's four channels per lane. Each lane's
// pixel has its weights in the lane's element `pick`.
template <int pick>
__attribute__((target("avx2"), always_inline)) inline __m256i TurnPart(__m256i wyPair, __m256i wxPair, __m256i t16,
                                                                       __m256i b16) {
  constexpr int spread = pick * 0x55;
  // t * (128 - wy) + b * wy, within signed 16 bits.
  const __m256i vert = _mm256_add_epi16(_mm256_slli_epi16(t16, 7),
                                        _mm256_mullo_epi16(_mm256_sub_epi16(b16, t16), _mm256_shuffle_epi32(wyPair, spread)));
  const __m256i pairs = _mm256_unpacklo_epi16(vert, _mm256_srli_si256(vert, 8));
  return _mm256_srli_epi32(_mm256_madd_epi16(pairs, _mm256_shuffle_epi32(wxPair, spread)), 14);
}

struct WeightConstants {
  __m256i seven, w128, zero;
};

// The order of the eight pixels in the position vectors: the unpacked neighbours hold pixels 0
// and 2 (then 1 and 3, 4 and 6, 5 and 7) in their two lanes, so each pair's weights then lie in
// one element of both lanes.
#define DV_TURN_ORDER 0, 1, 4, 5, 2, 3, 6, 7

// The eight pixels' bilinear weighting of their neighbours; u and v in the order above.
__attribute__((target("avx2"), always_inline)) inline __m256i Weighted(__m256i t0, __m256i t1, __m256i b0, __m256i b1,
                                                                     __m256i u, __m256i v, const WeightConstants& k) {
  const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(u, 9), k.seven), wy = _mm256_and_si256(_mm256_srli_epi32(v, 9), k.seven);
  const __m256i wyPair = _mm256_or_si256(wy, _mm256_slli_epi32(wy, 16));
  const __m256i wxPair = _mm256_or_si256(_mm256_sub_epi32(k.w128, wx), _mm256_slli_epi32(wx, 16));
  const __m256i p0 = TurnPart<0>(wyPair, wxPair, _mm256_unpacklo_epi8(t0, k.zero), _mm256_unpacklo_epi8(b0, k.zero));
  const __m256i p1 = TurnPart<1>(wyPair, wxPair, _mm256_unpackhi_epi8(t0, k.zero), _mm256_unpackhi_epi8(b0, k.zero));
  const __m256i p2 = TurnPart<2>(wyPair, wxPair, _mm256_unpacklo_epi8(t1, k.zero), _mm256_unpacklo_epi8(b1, k.zero));
  const __m256i p3 = TurnPart<3>(wyPair, wxPair, _mm256_unpackhi_epi8(t1, k.zero), _mm256_unpackhi_epi8(b1, k.zero));
  const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(p0, p1), _mm256_packs_epi32(p2, p3));
  return _mm256_permute4x64_epi64(bytes, 0xD8);
}

// The eight pixels whose top left neighbours lie at these offsets from the source memory,
// weighted by their positions u and v (all in the order above); false, with nothing in px, when
// all their neighbours are clear.
__attribute__((target("avx2"), always_inline)) inline bool Sampled(const unsigned char* src, int rowStep, bool solid,
                                                                   __m256i offsets, __m256i u, __m256i v,
                                                                   const WeightConstants& k, __m256i& px) {
  // The eight addresses taken out of the vector one by one (a store and eight loads would
  // wait on the store): pixels 0, 1, 4, 5 and 2, 3, 6, 7.
  const __m128i lo = _mm256_castsi256_si128(offsets), hi = _mm256_extracti128_si256(offsets, 1);
  const unsigned char* ps[8] = {src + _mm_cvtsi128_si32(lo),    src + _mm_extract_epi32(lo, 1),
                                src + _mm_extract_epi32(lo, 2), src + _mm_extract_epi32(lo, 3),
                                src + _mm_cvtsi128_si32(hi),    src + _mm_extract_epi32(hi, 1),
                                src + _mm_extract_epi32(hi, 2), src + _mm_extract_epi32(hi, 3)};
  const __m256i t0 = NeighbourPairs(ps[0], ps[1], ps[4], ps[5], 0), t1 = NeighbourPairs(ps[2], ps[3], ps[6], ps[7], 0);
  const __m256i b0 = NeighbourPairs(ps[0], ps[1], ps[4], ps[5], rowStep);
  const __m256i b1 = NeighbourPairs(ps[2], ps[3], ps[6], ps[7], rowStep);
  const __m256i any = _mm256_or_si256(_mm256_or_si256(t0, t1), _mm256_or_si256(b0, b1));
  if (_mm256_testz_si256(any, any)) return false;
  // Inside a solid fill all four neighbours of every pixel are one colour, which the
  // weights give back unchanged.
  const __m256i first = _mm256_broadcastd_epi32(_mm256_castsi256_si128(t0));
  const bool same =
      solid &&
      _mm256_movemask_epi8(_mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi32(t0, first), _mm256_cmpeq_epi32(t1, first)),
                                            _mm256_and_si256(_mm256_cmpeq_epi32(b0, first), _mm256_cmpeq_epi32(b1, first)))) == -1;
  px = same ? first : Weighted(t0, t1, b0, b1, u, v, k);
  return true;
}

// Eight pixels a step; a run's last step takes what is left of it under a mask, its unused
// lanes sampling the run's first pixel and writing nothing.
__attribute__((target("avx2"))) void InnerWide8(const TurnSource& s, const TurnRun* runs, size_t n) {
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), order = _mm256_setr_epi32(DV_TURN_ORDER);
  // The positions fit 32 bits: the source is at most kMaxSide a side.
  const __m256i du = _mm256_mullo_epi32(order, _mm256_set1_epi32(int32_t(s.du)));
  const __m256i dv = _mm256_mullo_epi32(order, _mm256_set1_epi32(int32_t(s.dv)));
  const __m256i du8 = _mm256_set1_epi32(int32_t(s.du * 8)), dv8 = _mm256_set1_epi32(int32_t(s.dv * 8));
  const __m256i stride = _mm256_set1_epi32(s.stride);
  const WeightConstants k{_mm256_set1_epi32(0x7F), _mm256_set1_epi32(128), _mm256_setzero_si256()};
  const __m256i zero = k.zero;
  const unsigned char* const src = s.src;
  const int rowStep = s.stride;
  const bool solid = s.solid;
  for (const TurnRun* r = runs; r != runs + n; ++r) {
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(int32_t(r->fu)), du);
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(int32_t(r->fv)), dv);
    const int32_t firstAt = int32_t(r->fv >> 16) * rowStep + int32_t(r->fu >> 16) * 4;
    // A last step with eight pixels of the row still ahead of it reads and writes all eight,
    // giving back the pixels past the run unchanged; masked loads and stores cost far more.
    const uint32_t* const rowEnd =
        reinterpret_cast<const uint32_t*>(s.rows + ptrdiff_t(r->y - s.originY) * s.rowStride) + s.limitX;
    const ptrdiff_t wholeUpTo = rowEnd - r->out;
    for (int i = 0; i < r->count; i += 8, u = _mm256_add_epi32(u, du8), v = _mm256_add_epi32(v, dv8)) {
      __m256i offsets = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(v, 16), stride),
                                         _mm256_slli_epi32(_mm256_srai_epi32(u, 16), 2));
      const int left = r->count - i;
      __m256i keep = _mm256_set1_epi32(-1);
      if (left < 8) {
        keep = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), steps);
        offsets = _mm256_blendv_epi8(_mm256_set1_epi32(firstAt), offsets,
                                     _mm256_cmpgt_epi32(_mm256_set1_epi32(left), order));
      }
      __m256i px;
      if (!Sampled(src, rowStep, solid, offsets, u, v, k, px)) continue;
      int* const out = reinterpret_cast<int*>(r->out + i);
      const bool whole = left >= 8, widened = !whole && i + 8 <= wholeUpTo;
      const __m256i under = whole || widened ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out))
                                             : _mm256_maskload_epi32(out, keep);
      __m256i result;
      if (!s.blend) {
        // Clear results leave the target as it is, as the plain kernel does.
        result = _mm256_or_si256(_mm256_and_si256(_mm256_cmpeq_epi32(px, zero), under), px);
      } else {
        // Opaque pixels come out of Over8 as they went in: a test for them would cost a
        // mispredicted branch at every edge of the picture.
        result = Over8(px, under);
      }
      if (whole)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), result);
      else if (widened)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_blendv_epi8(under, result, keep));
      else
        _mm256_maskstore_epi32(out, keep, result);
    }
  }
  // Later SSE code would otherwise run with the upper halves dirty, which slows it severalfold
  // on some processors.
  _mm256_zeroupper();
}

// A device row where both pictures of a pair have a run.
struct PairRow {
  const TurnRun* lower;
  const TurnRun* upper;
};

// What the steps of a pair kernel need of one source, kept in registers.
struct StepSource {
  const unsigned char* src;
  int stride;
  int32_t du, dv;
  bool solid;
  __m256i duOrder, dvOrder, strides;
};

__attribute__((target("avx2"), always_inline)) inline StepSource StepSourceOf(const TurnSource& s) {
  const __m256i order = _mm256_setr_epi32(DV_TURN_ORDER);
  return {s.src,
          s.stride,
          int32_t(s.du),
          int32_t(s.dv),
          s.solid,
          _mm256_mullo_epi32(order, _mm256_set1_epi32(int32_t(s.du))),
          _mm256_mullo_epi32(order, _mm256_set1_epi32(int32_t(s.dv))),
          _mm256_set1_epi32(s.stride)};
}

// Pixels [i, i + 8) of a run turned, those outside the run clear; false when all are clear.
__attribute__((target("avx2"), always_inline)) inline bool RunStep(const StepSource& s, const TurnRun& r, int i,
                                                                   const WeightConstants& k, __m256i& px) {
  const __m256i u = _mm256_add_epi32(_mm256_set1_epi32(int32_t(r.fu) + i * s.du), s.duOrder);
  const __m256i v = _mm256_add_epi32(_mm256_set1_epi32(int32_t(r.fv) + i * s.dv), s.dvOrder);
  __m256i offsets = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(v, 16), s.strides),
                                     _mm256_slli_epi32(_mm256_srai_epi32(u, 16), 2));
  const bool whole = i >= 0 && i + 8 <= r.count;
  if (!whole) {
    // Lanes off the run sample its first pixel, whose neighbours are known to lie in memory.
    const __m256i order = _mm256_setr_epi32(DV_TURN_ORDER);
    const int32_t firstAt = int32_t(r.fv >> 16) * s.stride + int32_t(r.fu >> 16) * 4;
    const __m256i in = _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(-i), order),
                                           _mm256_cmpgt_epi32(_mm256_set1_epi32(r.count - i), order));
    offsets = _mm256_blendv_epi8(_mm256_set1_epi32(firstAt), offsets, in);
  }
  if (!Sampled(s.src, s.stride, s.solid, offsets, u, v, k, px)) return false;
  if (!whole) {
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    px = _mm256_and_si256(px, _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(-i), steps),
                                                  _mm256_cmpgt_epi32(_mm256_set1_epi32(r.count - i), steps)));
  }
  return true;
}

// Both pictures of a pair along each row at once, eight pixels a step from the upper run's
// first pixel: a step the upper picture covers with eight opaque pixels leaves the lower one
// unsampled; any other gives each pixel the lower picture over the target, then the upper one
// over that, as two draws would. Pixels of a step outside both runs but inside the target row
// are written back unchanged.
__attribute__((target("avx2"))) void InnerPairWide8(const TurnSource& lowerTurn, const TurnSource& upperTurn,
                                                    const PairRow* rows, size_t n) {
  const StepSource lower = StepSourceOf(lowerTurn), upper = StepSourceOf(upperTurn);
  const unsigned char* const targetRows = upperTurn.rows;
  const int originY = upperTurn.originY, firstX = upperTurn.firstX, limitX = upperTurn.limitX;
  const ptrdiff_t rowStride = upperTurn.rowStride;
  const WeightConstants k{_mm256_set1_epi32(0x7F), _mm256_set1_epi32(128), _mm256_setzero_si256()};
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), alpha = _mm256_set1_epi32(int(0xFF000000u));
  for (const PairRow* p = rows; p != rows + n; ++p) {
    const TurnRun& up = *p->upper;
    const TurnRun& low = *p->lower;
    uint32_t* const base = up.out;
    const int lowAt = int(low.out - base);
    const uint32_t* const row = reinterpret_cast<const uint32_t*>(targetRows + ptrdiff_t(up.y - originY) * rowStride);
    // The target row's pixels as steps from base: [firstIn, endIn).
    const int firstIn = int(row + firstX - base), endIn = int(row + limitX - base);
    const int end = std::max(up.count, lowAt + low.count);
    int i = lowAt < 0 ? -((7 - lowAt) / 8) * 8 : 0;
    for (; i < end; i += 8) {
      __m256i top = k.zero, under;
      const bool hasTop = i < up.count && i + 8 > 0 && RunStep(upper, up, i, k, top);
      const bool whole = i >= firstIn && i + 8 <= endIn;
      const __m256i keep = whole ? _mm256_set1_epi32(-1)
                                 : _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(firstIn - i), steps),
                                                       _mm256_cmpgt_epi32(_mm256_set1_epi32(endIn - i), steps));
      int* const out = reinterpret_cast<int*>(base + i);
      if (hasTop && i >= 0 && i + 8 <= up.count && _mm256_testc_si256(top, alpha)) {
        // Eight opaque upper pixels, lanes all inside the run and so inside the target.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), top);
        continue;
      }
      __m256i bottom;
      const bool hasBottom = i < lowAt + low.count && i + 8 > lowAt && RunStep(lower, low, i - lowAt, k, bottom);
      if (!hasTop && !hasBottom) continue;
      under = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out)) : _mm256_maskload_epi32(out, keep);
      if (hasBottom) under = Over8(bottom, under);
      if (hasTop) under = Over8(top, under);
      if (whole)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), under);
      else
        _mm256_maskstore_epi32(out, keep, under);
    }
  }
  _mm256_zeroupper();
}
#endif

std::atomic<bool> g_wideWanted{true};
std::atomic<bool> g_alwaysPadded{false};
std::atomic<bool> g_outlined{true};
std::atomic<SolidSteps> g_solid{SolidSteps::Judged};

}  // namespace

void SetTurnKernelForTests(bool wide, bool alwaysPadded, bool outlined, SolidSteps solid) {
  g_wideWanted = wide;
  g_alwaysPadded = alwaysPadded;
  g_outlined = outlined;
  g_solid = solid;
}

PixelBox TurnedPictureBox(const cairo_matrix_t& imageToDevice, int width, int height) {
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  for (int corner = 0; corner < 4; ++corner) {
    double x = (corner & 1) ? width : 0, y = (corner & 2) ? height : 0;
    cairo_matrix_transform_point(&imageToDevice, &x, &y);
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
  // Bilinear sampling reaches half a source pixel past the edge; the scale is 1 here. A picture
  // far off any target gets no box (and Cairo's own draw).
  PixelBox box;
  constexpr double kFar = 1 << 24;
  if (!(x0 > -kFar && y0 > -kFar && x1 < kFar && y1 < kFar)) return box;
  box.x = int(std::floor(x0 - 1));
  box.y = int(std::floor(y0 - 1));
  box.width = int(std::ceil(x1 + 1)) - box.x;
  box.height = int(std::ceil(y1 + 1)) - box.y;
  return box;
}

namespace {

// A turn made ready: the memory the pixels are sampled from and the runs they are written in.
// The source memory may be the padded copy, which lives in the buffer the caller gives.
struct PreparedTurn {
  TurnSource turn{};
  void (*inner)(const TurnSource&, const TurnRun*, size_t) = nullptr;
};

// Everything of TurnPictureInto but the pixels: false where it refuses; true with no runs where
// nothing is to be written.
bool PrepareTurn(cairo_surface_t* source, const cairo_matrix_t& imageToDevice, const PixelBox& box,
                 const TurnTarget& target, std::vector<uint32_t>& padded, PreparedTurn& prepared,
                 std::vector<TurnRun>& runs) {
  runs.clear();
  if (cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  const cairo_format_t format = cairo_image_surface_get_format(source);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
  cairo_matrix_t toImage = imageToDevice;
  if (cairo_matrix_invert(&toImage) != CAIRO_STATUS_SUCCESS) return false;
  // A long thin picture turned may span a box far larger than itself: Cairo's own draw of the
  // outline costs less there.
  if (box.width <= 0 || box.height <= 0 || int64_t(box.width) * box.height > kMaxBoxPixels) return false;
  const int sw = cairo_image_surface_get_width(source), sh = cairo_image_surface_get_height(source);
  if (sw <= 0 || sh <= 0 || sw > kMaxSide || sh > kMaxSide || int64_t(sw) * sh > kMaxTurnedSourcePixels) return false;

  // Only pixels inside the ink's outline can give anything; the outline allows for the
  // fixed-point steps' stray.
  const double slack = TurnSlack(box.width);
  thread_local std::vector<OutlinePoint> outline;
  bool inkOnEdge = true, mostlySolid;
  const unsigned char* data;
  int sstride;
  if (format == CAIRO_FORMAT_RGB24 || !g_outlined) {
    FlushPicture(source);
    data = cairo_image_surface_get_data(source);
    if (!data) return false;
    sstride = cairo_image_surface_get_stride(source);
    BoxOutline(sw, sh, slack, outline);
    mostlySolid = MostlySolid(data, sstride, sw, sh);
  } else {
    const std::shared_ptr<const TurnAid> aid = TurnAidOf(source, slack);
    data = cairo_image_surface_get_data(source);
    if (!aid || !data) return false;
    sstride = cairo_image_surface_get_stride(source);
    outline = aid->outline;
    inkOnEdge = aid->inkOnEdge;
    mostlySolid = aid->mostlySolid;
  }
  if (outline.empty()) return true;

  // Every pixel of a row's span samples four neighbours in memory. A picture whose outermost
  // pixels are clear gives nothing where a neighbour would lie outside it, so its spans keep to
  // where all four lie inside; any other is copied inside a clear margin of two pixels.
  const unsigned char* src = data;
  int stride = sstride, lowest = 0, highestX = sw - 2, highestY = sh - 2;
  const bool clearRing = format == CAIRO_FORMAT_ARGB32 && (g_outlined ? !inkOnEdge : ClearRing(data, sstride, sw, sh));
  if (g_alwaysPadded || !clearRing) {
    const int pw = sw + 2 * kMargin, ph = sh + 2 * kMargin;
    padded.assign(size_t(pw) * size_t(ph), 0);
    const uint32_t fill = format == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0;
    for (int y = 0; y < sh; ++y) {
      uint32_t* row = padded.data() + size_t(y + kMargin) * size_t(pw) + kMargin;
      std::memcpy(row, data + size_t(y) * size_t(sstride), size_t(sw) * 4);
      if (fill)
        for (int x = 0; x < sw; ++x) row[x] |= fill;
    }
    stride = pw * 4;
    src = reinterpret_cast<const unsigned char*>(padded.data() + size_t(kMargin) * size_t(pw) + kMargin);
    lowest = -kMargin;
    highestX = sw + kMargin - 2;
    highestY = sh + kMargin - 2;
  }

  void (*inner)(const TurnSource&, const TurnRun*, size_t) = InnerPlain;
#if defined(__x86_64__)
  if (g_wideWanted && HasAvx2()) inner = InnerWide8;
#endif
  const SolidSteps solid = g_solid;
  const TurnSource turn{src,
                        stride,
                        Fixed16(toImage.xx),
                        Fixed16(toImage.yx),
                        target.blend,
                        solid == SolidSteps::Always || (solid == SolidSteps::Judged && mostlySolid),
                        target.data,
                        target.originY,
                        target.stride,
                        target.x1 - target.originX,
                        target.x0 - target.originX};
  const int rowFirst = std::max(box.y, target.y0), rowEnd = std::min(box.y + box.height, target.y1);
  // Columns of the box the target takes.
  const int colFirst = std::max(0, target.x0 - box.x), colLast = std::min(box.width, target.x1 - box.x) - 1;

  // The outline on the box's pixel grid: a position p lies at device imageToDevice(p + 0.5),
  // whose pixel is that less half a pixel.
  for (OutlinePoint& p : outline) {
    double x = p.x + 0.5, y = p.y + 0.5;
    cairo_matrix_transform_point(&imageToDevice, &x, &y);
    p = {x - 0.5 - box.x, y - 0.5};
  }
  double top = HUGE_VAL, bottom = -HUGE_VAL;
  for (const OutlinePoint& p : outline) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int firstRow = std::max(rowFirst, -int(FloorOf(-std::clamp(top, -1e9, 1e9))));
  const int lastRow = std::min(rowEnd - 1, int(FloorOf(std::clamp(bottom, -1e9, 1e9))));
  if (firstRow > lastRow) return true;
  thread_local std::vector<double> lefts, rights;
  lefts.resize(size_t(lastRow - firstRow + 1));
  rights.resize(lefts.size());
  ConvexRows(outline, firstRow, lastRow - firstRow + 1, lefts.data(), rights.data());

  // Every row's run first, then the pixels: the rows' set-up then overlaps.
  const TurnRowGrid grid{toImage.xx, toImage.yx, toImage.xy, toImage.yy, toImage.x0, toImage.y0,
                         box.x, box.width, colFirst, colLast, turn.du, turn.dv, lowest, highestX, highestY,
                         target.data, target.originY, target.stride, box.x - target.originX};
  TurnRows(grid, firstRow, lastRow - firstRow + 1, lefts.data(), rights.data(), runs);
  prepared.turn = turn;
  prepared.inner = inner;
  return true;
}

}  // namespace

bool TurnPictureInto(cairo_surface_t* source, const cairo_matrix_t& imageToDevice, const PixelBox& box,
                     const TurnTarget& target) {
  thread_local std::vector<TurnRun> runs;
  thread_local std::vector<uint32_t> padded;
  PreparedTurn prepared;
  if (!PrepareTurn(source, imageToDevice, box, target, padded, prepared, runs)) return false;
  if (!runs.empty()) prepared.inner(prepared.turn, runs.data(), runs.size());
  return true;
}

bool TurnedPairPays(cairo_surface_t* upper) {
  // Along a narrow picture's short rows a step of both pictures samples more pixels than the two
  // apart do, and eight opaque pixels in a row are rare.
  return cairo_surface_get_type(upper) == CAIRO_SURFACE_TYPE_IMAGE && cairo_image_surface_get_width(upper) >= kMinPairWidth;
}

bool TurnPicturePairInto(cairo_surface_t* lower, const cairo_matrix_t& lowerToDevice, const PixelBox& lowerBox,
                         cairo_surface_t* upper, const cairo_matrix_t& upperToDevice, const PixelBox& upperBox,
                         const TurnTarget& target) {
  if (!target.blend || !TurnedPairPays(upper)) return false;
  // Each picture may need a padded copy of its own while both are sampled.
  thread_local std::vector<uint32_t> lowerPadded, upperPadded;
  thread_local std::vector<TurnRun> lowerRuns, upperRuns;
  PreparedTurn low, up;
  if (!PrepareTurn(lower, lowerToDevice, lowerBox, target, lowerPadded, low, lowerRuns) ||
      !PrepareTurn(upper, upperToDevice, upperBox, target, upperPadded, up, upperRuns))
    return false;
#if defined(__x86_64__)
  if (low.inner == InnerWide8 && up.inner == InnerWide8) {
    // A picture has at most one run a row, in row order. Rows are independent: those with one
    // picture's run alone take its own kernel.
    thread_local std::vector<TurnRun> lowerAlone, upperAlone;
    thread_local std::vector<PairRow> both;
    lowerAlone.clear();
    upperAlone.clear();
    both.clear();
    size_t i = 0, j = 0;
    while (i < lowerRuns.size() || j < upperRuns.size()) {
      if (j == upperRuns.size() || (i < lowerRuns.size() && lowerRuns[i].y < upperRuns[j].y)) {
        lowerAlone.push_back(lowerRuns[i++]);
      } else if (i == lowerRuns.size() || upperRuns[j].y < lowerRuns[i].y) {
        upperAlone.push_back(upperRuns[j++]);
      } else {
        both.push_back({&lowerRuns[i++], &upperRuns[j++]});
      }
    }
    if (!lowerAlone.empty()) InnerWide8(low.turn, lowerAlone.data(), lowerAlone.size());
    if (!upperAlone.empty()) InnerWide8(up.turn, upperAlone.data(), upperAlone.size());
    if (!both.empty()) InnerPairWide8(low.turn, up.turn, both.data(), both.size());
    return true;
  }
#endif
  if (!lowerRuns.empty()) low.inner(low.turn, lowerRuns.data(), lowerRuns.size());
  if (!upperRuns.empty()) up.inner(up.turn, upperRuns.data(), upperRuns.size());
  return true;
}

cairo_surface_t* TurnPicture(cairo_surface_t* source, const cairo_matrix_t& imageToDevice, const PixelBox& box) {
  if (box.width <= 0 || box.height <= 0 || int64_t(box.width) * box.height > kMaxBoxPixels) return nullptr;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
  if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(out);
    return nullptr;
  }
  TurnTarget target;
  target.data = cairo_image_surface_get_data(out);
  target.stride = cairo_image_surface_get_stride(out);
  target.originX = target.x0 = box.x;
  target.originY = target.y0 = box.y;
  target.x1 = box.x + box.width;
  target.y1 = box.y + box.height;
  if (!TurnPictureInto(source, imageToDevice, box, target)) {
    cairo_surface_destroy(out);
    return nullptr;
  }
  cairo_surface_mark_dirty(out);
  return out;
}

}  // namespace Gdiplus::detail
