#pragma once
// Premultiplied source pixels OVER premultiplied destination pixels, rounded as pixman rounds:
// per channel dst = src + dst * (255 - src alpha) / 255, the division done as
// t = x * a + 0x80; (t + (t >> 8)) >> 8, then a saturating add.
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Gdiplus::detail {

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

// One pixel.
inline std::uint32_t OverPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t ia = 255 - (s >> 24);
  const std::uint32_t rb = AddPairs(MulPairs(d & 0x00FF00FFu, ia), s & 0x00FF00FFu);
  const std::uint32_t ag = AddPairs(MulPairs((d >> 8) & 0x00FF00FFu, ia), (s >> 8) & 0x00FF00FFu);
  return rb | (ag << 8);
}

#if defined(__x86_64__)

// Whether the processor runs the AVX2 kernels (Over8 and those built on it).
inline bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}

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

// Eight pixels, likewise.
__attribute__((target("avx2"))) inline __m256i Over8(__m256i s, __m256i d) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i ia = _mm256_xor_si256(s, _mm256_set1_epi32(-1));
  // Each pixel's inverse alpha in all four of its words, straight from the bytes.
  const __m256i spreadLo = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1,
                                            3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
  const __m256i spreadHi = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1,
                                            11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
  const __m256i alo = _mm256_shuffle_epi8(ia, spreadLo), ahi = _mm256_shuffle_epi8(ia, spreadHi);
  const __m256i half = _mm256_set1_epi16(0x80), scale = _mm256_set1_epi16(0x0101);
  __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), alo), half);
  __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), ahi), half);
  lo = _mm256_mulhi_epu16(lo, scale);
  hi = _mm256_mulhi_epu16(hi, scale);
  return _mm256_adds_epu8(_mm256_packus_epi16(lo, hi), s);
}

#endif

}  // namespace Gdiplus::detail
