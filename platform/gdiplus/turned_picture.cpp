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

// What every run of one draw shares: the source memory, the steps along a row in 16.16 fixed
// point, and whether pixels are blended.
struct TurnSource {
  const unsigned char* src;
  int stride;
  int64_t du, dv;
  bool blend;
  // Whether steps first look for one colour all round (see MostlySolid).
  bool solid;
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
// lane 0 holds pixels 0 and 1, lane 1 pixels 2 and 3.
__attribute__((target("avx2"), always_inline)) inline __m256i NeighbourPairs(const unsigned char* const* p, int offset) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(TwoPairs(p[0] + offset, p[1] + offset)),
                                 TwoPairs(p[2] + offset, p[3] + offset), 1);
}

// Bilinear weighting of one unpacked half of the neighbours: four words of the left and four of the right
// neighbour per 16-byte lane, both rows; the result is a pixel's four channels per lane.
__attribute__((target("avx2"), always_inline)) inline __m256i TurnPart(__m256i wyPair, __m256i wxPair, __m256i t16,
                                                                       __m256i b16, __m256i pick) {
  // t * (128 - wy) + b * wy, within signed 16 bits.
  const __m256i vert = _mm256_add_epi16(_mm256_slli_epi16(t16, 7),
                                        _mm256_mullo_epi16(_mm256_sub_epi16(b16, t16), _mm256_permutevar8x32_epi32(wyPair, pick)));
  const __m256i pairs = _mm256_unpacklo_epi16(vert, _mm256_srli_si256(vert, 8));
  return _mm256_srli_epi32(_mm256_madd_epi16(pairs, _mm256_permutevar8x32_epi32(wxPair, pick)), 14);
}

struct WeightConstants {
  __m256i seven, w128, zero;
  // Which pixel's weights each 16-byte lane of unpacked neighbours needs: pixels 0 to 3 hold 0
  // and 1 in the low lane, 2 and 3 in the high one.
  __m256i pick0, pick1, pick2, pick3;
};

// The eight pixels' bilinear weighting of their neighbours.
__attribute__((target("avx2"), always_inline)) inline __m256i Weighted(__m256i t0, __m256i t1, __m256i b0, __m256i b1,
                                                                     __m256i u, __m256i v, const WeightConstants& k) {
  const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(u, 9), k.seven), wy = _mm256_and_si256(_mm256_srli_epi32(v, 9), k.seven);
  const __m256i wyPair = _mm256_or_si256(wy, _mm256_slli_epi32(wy, 16));
  const __m256i wxPair = _mm256_or_si256(_mm256_sub_epi32(k.w128, wx), _mm256_slli_epi32(wx, 16));
  const __m256i p0 = TurnPart(wyPair, wxPair, _mm256_unpacklo_epi8(t0, k.zero), _mm256_unpacklo_epi8(b0, k.zero), k.pick0);
  const __m256i p1 = TurnPart(wyPair, wxPair, _mm256_unpackhi_epi8(t0, k.zero), _mm256_unpackhi_epi8(b0, k.zero), k.pick1);
  const __m256i p2 = TurnPart(wyPair, wxPair, _mm256_unpacklo_epi8(t1, k.zero), _mm256_unpacklo_epi8(b1, k.zero), k.pick2);
  const __m256i p3 = TurnPart(wyPair, wxPair, _mm256_unpackhi_epi8(t1, k.zero), _mm256_unpackhi_epi8(b1, k.zero), k.pick3);
  const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(p0, p1), _mm256_packs_epi32(p2, p3));
  return _mm256_permute4x64_epi64(bytes, 0xD8);
}

// Eight pixels a step; a run's last step takes what is left of it under a mask, its unused
// lanes sampling the run's first pixel and writing nothing.
__attribute__((target("avx2"))) void InnerWide8(const TurnSource& s, const TurnRun* runs, size_t n) {
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // The positions fit 32 bits: the source is at most kMaxSide a side.
  const __m256i du = _mm256_mullo_epi32(steps, _mm256_set1_epi32(int32_t(s.du)));
  const __m256i dv = _mm256_mullo_epi32(steps, _mm256_set1_epi32(int32_t(s.dv)));
  const __m256i du8 = _mm256_set1_epi32(int32_t(s.du * 8)), dv8 = _mm256_set1_epi32(int32_t(s.dv * 8));
  const __m256i stride = _mm256_set1_epi32(s.stride);
  const WeightConstants k{_mm256_set1_epi32(0x7F),
                          _mm256_set1_epi32(128),
                          _mm256_setzero_si256(),
                          _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2),
                          _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3),
                          _mm256_setr_epi32(4, 4, 4, 4, 6, 6, 6, 6),
                          _mm256_setr_epi32(5, 5, 5, 5, 7, 7, 7, 7)};
  const __m256i zero = k.zero;
  const __m256i opaque = _mm256_set1_epi32(int(0xFF000000u));
  const unsigned char* const src = s.src;
  const __m256i base = _mm256_set1_epi64x(reinterpret_cast<int64_t>(src));
  const int rowStep = s.stride;
  for (const TurnRun* r = runs; r != runs + n; ++r) {
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(int32_t(r->fu)), du);
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(int32_t(r->fv)), dv);
    const int32_t firstAt = int32_t(r->fv >> 16) * rowStep + int32_t(r->fu >> 16) * 4;
    for (int i = 0; i < r->count; i += 8, u = _mm256_add_epi32(u, du8), v = _mm256_add_epi32(v, dv8)) {
      __m256i offsets = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(v, 16), stride),
                                         _mm256_slli_epi32(_mm256_srai_epi32(u, 16), 2));
      const int left = r->count - i;
      __m256i keep = _mm256_set1_epi32(-1);
      if (left < 8) {
        keep = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), steps);
        offsets = _mm256_blendv_epi8(_mm256_set1_epi32(firstAt), offsets, keep);
      }
      // The eight addresses made in two vectors, read back one by one.
      alignas(32) const unsigned char* ps[8];
      _mm256_store_si256(reinterpret_cast<__m256i*>(ps),
                         _mm256_add_epi64(base, _mm256_cvtepi32_epi64(_mm256_castsi256_si128(offsets))));
      _mm256_store_si256(reinterpret_cast<__m256i*>(ps + 4),
                         _mm256_add_epi64(base, _mm256_cvtepi32_epi64(_mm256_extracti128_si256(offsets, 1))));
      const __m256i t0 = NeighbourPairs(ps, 0), t1 = NeighbourPairs(ps + 4, 0);
      const __m256i b0 = NeighbourPairs(ps, rowStep), b1 = NeighbourPairs(ps + 4, rowStep);
      const __m256i any = _mm256_or_si256(_mm256_or_si256(t0, t1), _mm256_or_si256(b0, b1));
      if (_mm256_testz_si256(any, any)) continue;
      // Inside a solid fill all four neighbours of every pixel are one colour, which the
      // weights give back unchanged.
      const __m256i first = _mm256_broadcastd_epi32(_mm256_castsi256_si128(t0));
      const bool same =
          s.solid &&
          _mm256_movemask_epi8(_mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi32(t0, first), _mm256_cmpeq_epi32(t1, first)),
                                                _mm256_and_si256(_mm256_cmpeq_epi32(b0, first), _mm256_cmpeq_epi32(b1, first)))) == -1;
      const __m256i px = same ? first : Weighted(t0, t1, b0, b1, u, v, k);
      int* const out = reinterpret_cast<int*>(r->out + i);
      const bool whole = left >= 8;
      const __m256i under = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out)) : _mm256_maskload_epi32(out, keep);
      __m256i result;
      if (!s.blend) {
        // Clear results leave the target as it is, as the plain kernel does.
        result = _mm256_or_si256(_mm256_and_si256(_mm256_cmpeq_epi32(px, zero), under), px);
      } else if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(px, opaque), opaque)) == -1) {
        result = px;
      } else {
        result = Over8(px, under);
      }
      if (whole)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), result);
      else
        _mm256_maskstore_epi32(out, keep, result);
    }
  }
  // Later SSE code would otherwise run with the upper halves dirty, which slows it severalfold
  // on some processors.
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

bool TurnPictureInto(cairo_surface_t* source, const cairo_matrix_t& imageToDevice, const PixelBox& box,
                     const TurnTarget& target) {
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
    thread_local std::vector<uint32_t> padded;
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
  const TurnSource turn{src, stride, Fixed16(toImage.xx), Fixed16(toImage.yx), target.blend,
                        solid == SolidSteps::Always || (solid == SolidSteps::Judged && mostlySolid)};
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
  thread_local std::vector<TurnRun> runs;
  runs.clear();
  const TurnRowGrid grid{toImage.xx, toImage.yx, toImage.xy, toImage.yy, toImage.x0, toImage.y0,
                         box.x, box.width, colFirst, colLast, turn.du, turn.dv, lowest, highestX, highestY,
                         target.data, target.originY, target.stride, box.x - target.originX};
  TurnRows(grid, firstRow, lastRow - firstRow + 1, lefts.data(), rights.data(), runs);
  inner(turn, runs.data(), runs.size());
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
