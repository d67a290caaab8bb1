/*
 * Converts between UTF-32 wide strings and UTF-8 or UTF-16, one code point at a time. Both
 * directions are strict: the first invalid unit throws TextConversionError with its position, and
 * the partly built result is discarded. Encoders check each code point before writing it, while
 * decoders check the units as they join them.
 */
#include "platform/sys/utf.h"

#include <cstdint>
#include <string>

namespace sys {

static_assert(sizeof(wchar_t) == 4, "wide strings are expected to be UTF-32");

namespace {

bool IsSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Surrogates are refused as well as values past U+10FFFF, since they are halves of a UTF-16 pair
// and not characters. A negative wchar_t becomes a huge unsigned value and fails the first test.
uint32_t CheckedCodePoint(wchar_t w, size_t index) {
  const uint32_t c = static_cast<uint32_t>(w);
  if (c > 0x10FFFF || IsSurrogate(c)) {
    throw TextConversionError("invalid code point at index " + std::to_string(index));
  }
  return c;
}

[[noreturn]] void BadUtf8(size_t offset) {
  throw TextConversionError("invalid UTF-8 at byte " + std::to_string(offset));
}

}  // namespace

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const uint32_t c = CheckedCodePoint(text[i], i);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // The lead byte carries the top bits and each following byte six more: U+00E9 gives 0xC0 | 3
      // = 0xC3, then 0x80 | 0x29 = 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::wstring FromUtf8(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    uint32_t c;
    size_t length;
    // The smallest code point that needs this many bytes; anything lower is an overlong form.
    uint32_t minimum;
    if (b0 < 0x80) {
      c = b0, length = 1, minimum = 0;
    } else if ((b0 & 0xE0) == 0xC0) {
      c = b0 & 0x1F, length = 2, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      c = b0 & 0x0F, length = 3, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      c = b0 & 0x07, length = 4, minimum = 0x10000;
    } else {
      BadUtf8(i);
    }
    // Must precede the loop below, which reads length - 1 bytes ahead without checking the end.
    if (text.size() - i < length) BadUtf8(i);
    for (size_t k = 1; k < length; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) BadUtf8(i + k);
      c = (c << 6) | (b & 0x3F);
    }
    // For example C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused.
    if (c < minimum || c > 0x10FFFF || IsSurrogate(c)) BadUtf8(i);
    out += static_cast<wchar_t>(c);
    i += length;
  }
  return out;
}

std::u16string ToUtf16(std::wstring_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const uint32_t c = CheckedCodePoint(text[i], i);
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      // The 20 bits left after the subtraction are split in two: U+1F600 leaves 0xF600, giving
      // D83D and DE00.
      const uint32_t v = c - 0x10000;
      out += static_cast<char16_t>(0xD800 | (v >> 10));
      out += static_cast<char16_t>(0xDC00 | (v & 0x3FF));
    }
  }
  return out;
}

std::wstring FromUtf16(std::u16string_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const uint32_t u = text[i];
    if (u >= 0xD800 && u <= 0xDBFF) {
      // The end is tested first, so the next unit is read only when there is one.
      if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) {
        throw TextConversionError("unpaired high surrogate at index " + std::to_string(i));
      }
      const uint32_t low = text[++i];
      out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      throw TextConversionError("unpaired low surrogate at index " + std::to_string(i));
    } else {
      out += static_cast<wchar_t>(u);
    }
  }
  return out;
}

}  // namespace sys
