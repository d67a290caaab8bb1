#include "platform/gdiplus/over_blend.h"

#include <atomic>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#define DV_OVER_X86 1
#endif

namespace Gdiplus::detail {
namespace {

std::atomic<bool> forcePlain{false};

// x * a / 255 rounded as pixman does, on two channels held in the 0x00FF00FF lanes.
inline std::uint32_t MulPairs(std::uint32_t x, std::uint32_t a) {
  std::uint32_t t = x * a + 0x00800080u;
  return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Per-lane saturating add of two 0x00FF00FF pairs.
inline std::uint32_t AddPairs(std::uint32_t x, std::uint32_t y) {
  std::uint32_t t = x + y;
  t |= 0x01000100u - ((t >> 8) & 0x00FF00FFu);
  return t & 0x00FF00FFu;
}

inline std::uint32_t OverPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t ia = 255 - (s >> 24);
  const std::uint32_t rb = AddPairs(MulPairs(d & 0x00FF00FFu, ia), s & 0x00FF00FFu);
  const std::uint32_t ag = AddPairs(MulPairs((d >> 8) & 0x00FF00FFu, ia), (s >> 8) & 0x00FF00FFu);
  return rb | (ag << 8);
}

inline void OverRowScalar(std::uint32_t* dst, const std::uint32_t* src, int width) {
  for (int i = 0; i < width; ++i) {
    const std::uint32_t s = src[i];
    if (s >= 0xFF000000u) dst[i] = s;
    else if (s) dst[i] = OverPixel(s, dst[i]);
  }
}

#if DV_OVER_X86

// Four pixels of src over dst, both unpacked to 16 bits a channel.
inline __m128i Over4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i ia = _mm_xor_si128(s, _mm_set1_epi32(-1));
  __m128i alo = _mm_unpacklo_epi8(ia, zero), ahi = _mm_unpackhi_epi8(ia, zero);
  alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(alo, 0xFF), 0xFF);
  ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(ahi, 0xFF), 0xFF);
  const __m128i half = _mm_set1_epi16(0x80), scale = _mm_set1_epi16(0x0101);
  __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), alo), half);
  __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), ahi), half);
  lo = _mm_mulhi_epu16(lo, scale);  // (t + (t >> 8)) >> 8
  hi = _mm_mulhi_epu16(hi, scale);
  return _mm_adds_epu8(_mm_packus_epi16(lo, hi), s);
}

void OverRowSse2(std::uint32_t* dst, const std::uint32_t* src, int width) {
  const __m128i ones = _mm_set1_epi32(-1);
  int i = 0;
  for (; i + 4 <= width; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const int full = _mm_movemask_epi8(_mm_cmpeq_epi8(s, ones));
    if ((full & 0x8888) == 0x8888) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
    } else if (_mm_movemask_epi8(_mm_cmpeq_epi8(s, _mm_setzero_si128())) != 0xFFFF) {
      __m128i* d = reinterpret_cast<__m128i*>(dst + i);
      _mm_storeu_si128(d, Over4(s, _mm_loadu_si128(d)));
    }
  }
  OverRowScalar(dst + i, src + i, width - i);
}

__attribute__((target("avx2"))) inline __m256i Over8(__m256i s, __m256i d) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i ia = _mm256_xor_si256(s, _mm256_set1_epi32(-1));
  __m256i alo = _mm256_unpacklo_epi8(ia, zero), ahi = _mm256_unpackhi_epi8(ia, zero);
  alo = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(alo, 0xFF), 0xFF);
  ahi = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(ahi, 0xFF), 0xFF);
  const __m256i half = _mm256_set1_epi16(0x80), scale = _mm256_set1_epi16(0x0101);
  __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), alo), half);
  __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), ahi), half);
  lo = _mm256_mulhi_epu16(lo, scale);
  hi = _mm256_mulhi_epu16(hi, scale);
  return _mm256_adds_epu8(_mm256_packus_epi16(lo, hi), s);
}

__attribute__((target("avx2"))) inline void OverRowAvx2(std::uint32_t* dst, const std::uint32_t* src, int width) {
  const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
  int i = 0;
  for (; i + 8 <= width; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    __m256i* d = reinterpret_cast<__m256i*>(dst + i);
    if (_mm256_testc_si256(s, alpha)) _mm256_storeu_si256(d, s);
    else if (!_mm256_testz_si256(s, s)) _mm256_storeu_si256(d, Over8(s, _mm256_loadu_si256(d)));
  }
  if (i < width) {
    // The tail through a lane mask: the lanes left out read as clear and are not written.
    const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(width - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), mask);
    if (!_mm256_testz_si256(s, s)) {
      int* d = reinterpret_cast<int*>(dst + i);
      _mm256_maskstore_epi32(d, mask, Over8(s, _mm256_maskload_epi32(d, mask)));
    }
  }
}

__attribute__((target("avx2"))) void OverBlendAvx2(unsigned char* dst, int dstStride, const unsigned char* src,
                                                   int srcStride, int width, int height) {
  for (int y = 0; y < height; ++y, dst += dstStride, src += srcStride)
    OverRowAvx2(reinterpret_cast<std::uint32_t*>(dst), reinterpret_cast<const std::uint32_t*>(src), width);
}

void OverRowPlain(std::uint32_t* dst, const std::uint32_t* src, int width) { OverRowSse2(dst, src, width); }

void CopyOpaqueRow(std::uint32_t* dst, const std::uint32_t* src, int width) {
  const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
  int i = 0;
  for (; i + 4 <= width; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                     _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), alpha));
  for (; i < width; ++i) dst[i] = src[i] | 0xFF000000u;
}

bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}

bool UseAvx2() { return !forcePlain.load(std::memory_order_relaxed) && HasAvx2(); }

#else

void OverRowPlain(std::uint32_t* dst, const std::uint32_t* src, int width) { OverRowScalar(dst, src, width); }

void CopyOpaqueRow(std::uint32_t* dst, const std::uint32_t* src, int width) {
  for (int i = 0; i < width; ++i) dst[i] = src[i] | 0xFF000000u;
}

#endif

}  // namespace

void OverBlend(unsigned char* dst, int dstStride, const unsigned char* src, int srcStride, int width, int height,
               bool opaqueSource) {
  if (width <= 0 || height <= 0) return;
  if (opaqueSource) {
    for (int y = 0; y < height; ++y, dst += dstStride, src += srcStride)
      CopyOpaqueRow(reinterpret_cast<std::uint32_t*>(dst), reinterpret_cast<const std::uint32_t*>(src), width);
    return;
  }
#if DV_OVER_X86
  if (UseAvx2()) {
    OverBlendAvx2(dst, dstStride, src, srcStride, width, height);
    return;
  }
#endif
  for (int y = 0; y < height; ++y, dst += dstStride, src += srcStride)
    OverRowPlain(reinterpret_cast<std::uint32_t*>(dst), reinterpret_cast<const std::uint32_t*>(src), width);
}

void ForcePlainOverBlend(bool plain) { forcePlain.store(plain, std::memory_order_relaxed); }

}  // namespace Gdiplus::detail
