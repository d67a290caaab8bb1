/*
 * Checks conversion between wide text and UTF-8 or UTF-16 in both directions, then that malformed
 * input in each of the three forms throws TextConversionError. The wide cases rely on wchar_t
 * holding a whole code point, so that 0x110000 fits and a surrogate value is malformed.
 */
#include "platform/sys/utf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sys::TextConversionError;

TEST(Utf, RoundTripsThroughUtf8AndUtf16) {
  struct Case {
    std::wstring text;
    std::string utf8;
    std::u16string utf16;
  };
  // The last case gives explicit lengths because a plain literal would end at the embedded NUL; it
  // shows that conversion goes by length.
  const Case cases[] = {
      {L"", "", u""},
      {L"Dial 42", "Dial 42", u"Dial 42"},
      {L"\u00E9\u00DF", "\xC3\xA9\xC3\x9F", u"\u00E9\u00DF"},
      {L"\u7A0B\u5E8F\u8FDE\u63A5", "\xE7\xA8\x8B\xE5\xBA\x8F\xE8\xBF\x9E\xE6\x8E\xA5",
       u"\u7A0B\u5E8F\u8FDE\u63A5"},
      // Outside the basic plane: four UTF-8 bytes, a surrogate pair in UTF-16.
      {L"a\U0001F600b", "a\xF0\x9F\x98\x80" "b", u"a\xD83D\xDE00" u"b"},
      {L"\U0010FFFF", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
      {std::wstring(L"x\0y", 3), std::string("x\0y", 3), std::u16string(u"x\0y", 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sys::ToUtf8(c.text), c.utf8);
    EXPECT_EQ(sys::FromUtf8(c.utf8), c.text);
    EXPECT_EQ(sys::ToUtf16(c.text), c.utf16);
    EXPECT_EQ(sys::FromUtf16(c.utf16), c.text);
  }
}

TEST(Utf, InvalidWideTextIsRejected) {
  // The two ends of the surrogate range, the first value past U+10FFFF, and a bad element after
  // good text.
  const std::wstring bad[] = {
      std::wstring(1, static_cast<wchar_t>(0xD800)),
      std::wstring(1, static_cast<wchar_t>(0xDFFF)),
      std::wstring(1, static_cast<wchar_t>(0x110000)),
      L"ok" + std::wstring(1, static_cast<wchar_t>(-1)),
  };
  for (const auto& w : bad) {
    EXPECT_THROW(sys::ToUtf8(w), TextConversionError);
    EXPECT_THROW(sys::ToUtf16(w), TextConversionError);
  }
}

TEST(Utf, InvalidUtf8IsRejected) {
  const std::string bad[] = {
      "\x80",                  // continuation byte first
      "\xC3",                  // truncated
      "ab\xE7\xA8",            // truncated at the end
      "\xC3\x28",              // bad continuation
      "\xC0\xAF",              // overlong '/'
      "\xE0\x80\xAF",          // overlong
      "\xED\xA0\x80",          // encoded surrogate
      "\xF4\x90\x80\x80",      // past U+10FFFF
      "\xF8\x88\x80\x80\x80",  // five-byte form
      "\xFF",
  };
  for (const auto& s : bad) EXPECT_THROW(sys::FromUtf8(s), TextConversionError) << testing::PrintToString(s);
}

TEST(Utf, UnpairedUtf16SurrogatesAreRejected) {
  // A high surrogate at the end, one before a letter, a low one alone, and a pair in the wrong
  // order.
  const std::u16string bad[] = {u"\xD800", u"a\xD800" u"b", u"\xDC00", u"\xDE00\xD83D"};
  for (const auto& s : bad) EXPECT_THROW(sys::FromUtf16(s), TextConversionError);
}

}  // namespace
