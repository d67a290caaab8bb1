/*
 * Composites one ARGB32 picture onto another row by row, choosing the row kernel once per call: a
 * plain copy for opaque sources, AVX2 where the processor has it, else SSE2, or scalar code off
 * x86-64. The blending kernels share two shortcuts: opaque source pixels are stored without
 * blending, and wholly zero ones leave the target as it is. Both give the bytes the full
 * arithmetic would give, so the kernels stay interchangeable. One process-wide flag can switch
 * AVX2 off.
 */
#include "platform/gdiplus/over_blend.h"

#include "platform/gdiplus/over_pixels.h"

#include <atomic>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#define DV_OVER_X86 1
#endif

namespace Gdiplus::detail {
namespace {

// Relaxed order is enough, as the flag guards no other data; a call already under way keeps the
// kernel it chose.
std::atomic<bool> forcePlain{false};

inline void OverRowScalar(std::uint32_t* dst, const std::uint32_t* src, int width) {
  for (int i = 0; i < width; ++i) {
    const std::uint32_t s = src[i];
    // Alpha is the top byte, so this one unsigned compare holds exactly when alpha is 255.
    if (s >= 0xFF000000u) dst[i] = s;
    else if (s) dst[i] = OverPixel(s, dst[i]);
  }
}

#if DV_OVER_X86

void OverRowSse2(std::uint32_t* dst, const std::uint32_t* src, int width) {
  const __m128i ones = _mm_set1_epi32(-1);
  int i = 0;
  for (; i + 4 <= width; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const int full = _mm_movemask_epi8(_mm_cmpeq_epi8(s, ones));
    // Bits 3, 7, 11 and 15 of the mask stand for the four alpha bytes, so 0x8888 demands that all
    // four be 0xFF; one translucent pixel among opaque ones sends the whole group to Over4.
    if ((full & 0x8888) == 0x8888) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
    } else if (_mm_movemask_epi8(_mm_cmpeq_epi8(s, _mm_setzero_si128())) != 0xFFFF) {
      __m128i* d = reinterpret_cast<__m128i*>(dst + i);
      _mm_storeu_si128(d, Over4(s, _mm_loadu_si128(d)));
    }
  }
  // The scalar loop takes the zero to three pixels left over, so nothing beyond width is read or
  // written.
  OverRowScalar(dst + i, src + i, width - i);
}

// Built for AVX2 whatever the rest of the file targets, so it may run only after HasAvx2 has said
// yes.
__attribute__((target("avx2"))) inline void OverRowAvx2(std::uint32_t* dst, const std::uint32_t* src, int width) {
  const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
  int i = 0;
  for (; i + 8 <= width; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    __m256i* d = reinterpret_cast<__m256i*>(dst + i);
    if (_mm256_testc_si256(s, alpha)) _mm256_storeu_si256(d, s);
    else if (!_mm256_testz_si256(s, s)) _mm256_storeu_si256(d, Over8(s, _mm256_loadu_si256(d)));
  }
  if (i < width && width >= 8) {
    // The row's last eight pixels again, those already blended read as clear, which gives them
    // back unchanged: a masked store costs a dozen plain ones on some processors. A clear tail
    // (the common case) leaves alone the target pixels just stored, whose reading would wait.
    const int at = width - 8;
    // With width 13 the loop stops at i = 8 and at is 5, so lanes 3 to 7 (pixels 8 to 12) exceed 2
    // and are kept, while lanes 0 to 2 are zeroed; without that, pixels 5 to 7 would be blended
    // twice.
    const __m256i fresh = _mm256_cmpgt_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(i - at - 1));
    const __m256i s = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + at)), fresh);
    if (!_mm256_testz_si256(s, s)) {
      __m256i* d = reinterpret_cast<__m256i*>(dst + at);
      _mm256_storeu_si256(d, Over8(s, _mm256_loadu_si256(d)));
    }
  } else if (i < width) {
    // The tail through a lane mask: the lanes left out read as clear and are not written.
    const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(width - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), mask);
    if (!_mm256_testz_si256(s, s)) {
      int* d = reinterpret_cast<int*>(dst + i);
      _mm256_maskstore_epi32(d, mask, Over8(s, _mm256_maskload_epi32(d, mask)));
    }
  }
}

// The row loop is an AVX2 function too, so that OverRowAvx2 can be inlined into it.
__attribute__((target("avx2"))) void OverBlendAvx2(unsigned char* dst, int dstStride, const unsigned char* src,
                                                   int srcStride, int width, int height) {
  for (int y = 0; y < height; ++y, dst += dstStride, src += srcStride)
    OverRowAvx2(reinterpret_cast<std::uint32_t*>(dst), reinterpret_cast<const std::uint32_t*>(src), width);
}

void OverRowPlain(std::uint32_t* dst, const std::uint32_t* src, int width) { OverRowSse2(dst, src, width); }

// Replaces whatever the top byte held: 0x00123456 becomes 0xFF123456.
void CopyOpaqueRow(std::uint32_t* dst, const std::uint32_t* src, int width) {
  const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
  int i = 0;
  for (; i + 4 <= width; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                     _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), alpha));
  for (; i < width; ++i) dst[i] = src[i] | 0xFF000000u;
}

// When this is false the rows still go through SSE2, which every x86-64 processor has.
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

bool OverBlendIsVector() {
#if DV_OVER_X86
  return UseAvx2();
#else
  return false;
#endif
}

void ForcePlainOverBlend(bool plain) { forcePlain.store(plain, std::memory_order_relaxed); }

}  // namespace Gdiplus::detail
