#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sys {

// Raised for text that is not valid in its encoding (a lone surrogate, a code point past
// U+10FFFF, a malformed or overlong UTF-8 sequence). Nothing is ever replaced silently.
class TextConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Wide strings hold one code point per wchar_t (UTF-32).
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);
std::u16string ToUtf16(std::wstring_view text);
std::wstring FromUtf16(std::u16string_view text);

}  // namespace sys
