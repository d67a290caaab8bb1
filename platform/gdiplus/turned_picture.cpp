#include "platform/gdiplus/turned_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Gdiplus::detail {
namespace {

inline uint32_t Texel(const unsigned char* data, int stride, int w, int h, int x, int y, bool opaque) {
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  uint32_t p;
  std::memcpy(&p, data + size_t(y) * size_t(stride) + size_t(x) * 4, 4);
  return opaque ? (p | 0xFF000000u) : p;
}

// Weights in 7 bits: the vertical step stays within signed 16 bits, so the SSE2 form below
// and this one give the same bytes.
inline uint32_t Bilinear(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, int wx, int wy) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int left = int((tl >> shift) & 0xFF) * (128 - wy) + int((bl >> shift) & 0xFF) * wy;
    const int right = int((tr >> shift) & 0xFF) * (128 - wy) + int((br >> shift) & 0xFF) * wy;
    out |= uint32_t(((left * (128 - wx) + right * wx) >> 14) & 0xFF) << shift;
  }
  return out;
}

#if defined(__SSE2__)
// Both source rows' two neighbours lie inside the picture.
inline uint32_t BilinearInside(const unsigned char* top, const unsigned char* bottom, int wx, int wy) {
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
inline uint32_t BilinearInside(const unsigned char* top, const unsigned char* bottom, int wx, int wy) {
  uint32_t p[4];
  std::memcpy(p, top, 8);
  std::memcpy(p + 2, bottom, 8);
  return Bilinear(p[0], p[1], p[2], p[3], wx, wy);
}
#endif

// Narrows [first, last] to the whole i with lo < a + b * i < hi; empty when first > last.
void OpenRange(double a, double b, double lo, double hi, int limit, int& first, int& last) {
  if (b == 0) {
    if (!(a > lo && a < hi)) {
      first = 0;
      last = -1;
    }
    return;
  }
  double i0 = (lo - a) / b, i1 = (hi - a) / b;
  if (i0 > i1) std::swap(i0, i1);
  first = std::max(first, int(std::clamp(std::floor(i0) + 1, -1.0, double(limit) + 1)));
  last = std::min(last, int(std::clamp(std::ceil(i1) - 1, -1.0, double(limit) + 1)));
}

constexpr int64_t kMaxBoxPixels = int64_t(1) << 20;

}  // namespace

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

cairo_surface_t* TurnPicture(cairo_surface_t* source, const cairo_matrix_t& imageToDevice, const PixelBox& box) {
  if (cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  const cairo_format_t format = cairo_image_surface_get_format(source);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return nullptr;
  cairo_matrix_t toImage = imageToDevice;
  if (cairo_matrix_invert(&toImage) != CAIRO_STATUS_SUCCESS) return nullptr;
  // A long thin picture turned may span a box far larger than itself: Cairo's own draw of the
  // outline costs less there.
  if (box.width <= 0 || box.height <= 0 || int64_t(box.width) * box.height > kMaxBoxPixels) return nullptr;

  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
  if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(out);
    return nullptr;
  }
  cairo_surface_flush(source);
  const unsigned char* src = cairo_image_surface_get_data(source);
  const int sw = cairo_image_surface_get_width(source), sh = cairo_image_surface_get_height(source);
  const int sstride = cairo_image_surface_get_stride(source);
  const bool opaque = format == CAIRO_FORMAT_RGB24;
  unsigned char* dst = cairo_image_surface_get_data(out);
  const int dstride = cairo_image_surface_get_stride(out);

  for (int j = 0; j < box.height; ++j) {
    // Source position of the first pixel centre of the row, less half a pixel: the filter's grid.
    double u0 = box.x + 0.5, v0 = box.y + j + 0.5;
    cairo_matrix_transform_point(&toImage, &u0, &v0);
    u0 -= 0.5;
    v0 -= 0.5;
    const double du = toImage.xx, dv = toImage.yx;
    int first = 0, last = box.width - 1;
    OpenRange(u0, du, -1, sw, box.width - 1, first, last);
    OpenRange(v0, dv, -1, sh, box.width - 1, first, last);
    first = std::max(first, 0);
    auto* row = reinterpret_cast<uint32_t*>(dst + size_t(j) * size_t(dstride));
    // Pixels whose four source neighbours all lie inside the picture, with room for the
    // fixed-point steps' rounding.
    int inFirst = first, inLast = last;
    OpenRange(u0, du, 0.01, sw - 1.01, box.width - 1, inFirst, inLast);
    OpenRange(v0, dv, 0.01, sh - 1.01, box.width - 1, inFirst, inLast);
    if (opaque || inFirst > inLast) {
      inFirst = last + 1;
      inLast = last;
    }
    inFirst = std::max(inFirst, first);
    // 16.16 fixed point from here, stepped per pixel.
    auto fixed = [](double v) { return int64_t(std::floor(v * 65536 + 0.5)); };
    const int64_t fdu = fixed(du), fdv = fixed(dv);
    int64_t fu = fixed(u0 + du * first), fv = fixed(v0 + dv * first);
    auto edge = [&](int i) {
      const int x = int(fu >> 16), y = int(fv >> 16);
      if (x < -1 || y < -1 || x >= sw || y >= sh) return;
      row[i] = Bilinear(Texel(src, sstride, sw, sh, x, y, opaque), Texel(src, sstride, sw, sh, x + 1, y, opaque),
                        Texel(src, sstride, sw, sh, x, y + 1, opaque), Texel(src, sstride, sw, sh, x + 1, y + 1, opaque),
                        int((fu >> 9) & 0x7F), int((fv >> 9) & 0x7F));
    };
    int i = first;
    for (; i < inFirst && i <= last; ++i, fu += fdu, fv += fdv) edge(i);
    for (; i <= inLast; ++i, fu += fdu, fv += fdv) {
      const unsigned char* top = src + size_t(fv >> 16) * size_t(sstride) + size_t(fu >> 16) * 4;
      uint64_t t, b;
      std::memcpy(&t, top, 8);
      std::memcpy(&b, top + sstride, 8);
      // The picture starts clear: clear neighbours leave it so.
      if ((t | b) != 0) row[i] = BilinearInside(top, top + sstride, int((fu >> 9) & 0x7F), int((fv >> 9) & 0x7F));
    }
    for (; i <= last; ++i, fu += fdu, fv += fdv) edge(i);
  }
  cairo_surface_mark_dirty(out);
  return out;
}

}  // namespace Gdiplus::detail
