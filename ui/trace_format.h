#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// printf-style formatting of trace lines, checked at compile time: the format must be a constant
// and every conversion must match its argument, so neither user data nor a wrong argument can
// ever reach the formatter. As in the platform's wide printf, %s and %c take wide strings and wide
// characters. Supported: flags "-+ #0", width and precision as digits, length letters (ignored,
// the argument's own type decides), conversions d i u o x X c s f F e E g G a A p and %%.

enum class TraceArgKind { kInteger, kFloating, kString, kPointer };

// One formatting argument, type-erased.
struct TraceArg {
  TraceArgKind kind = TraceArgKind::kInteger;
  long long asSigned = 0;            // integers, as signed
  unsigned long long asUnsigned = 0;  // integers, in their own width, as unsigned
  double floating = 0;
  std::wstring_view text;
  const void* pointer = nullptr;
};

namespace trace_detail {

template <class T>
inline constexpr bool kIsWideString =
    std::is_same_v<T, const wchar_t*> || std::is_same_v<T, wchar_t*> ||
    std::is_same_v<T, std::wstring> || std::is_same_v<T, std::wstring_view>;

template <class T>
consteval TraceArgKind KindOf() {
  using U = std::remove_cvref_t<std::decay_t<T>>;
  static_assert(!std::is_same_v<U, bool>, "trace arguments: no bool");
  static_assert(std::is_integral_v<U> || std::is_floating_point_v<U> || std::is_enum_v<U> ||
                    kIsWideString<U> || std::is_pointer_v<U>,
                "trace arguments: integers, floating point, wide strings or pointers");
  static_assert(!std::is_same_v<U, const char*> && !std::is_same_v<U, char*>,
                "trace arguments: narrow strings are not accepted");
  if constexpr (kIsWideString<U>) return TraceArgKind::kString;
  else if constexpr (std::is_floating_point_v<U>) return TraceArgKind::kFloating;
  else if constexpr (std::is_pointer_v<U>) return TraceArgKind::kPointer;
  else return TraceArgKind::kInteger;
}

template <class T, bool = std::is_enum_v<T>>
struct IntegerOf {
  using type = T;
};
template <class T>
struct IntegerOf<T, true> {
  using type = std::underlying_type_t<T>;
};

// Length letters: accepted and ignored, the argument's own type decides.
inline constexpr wchar_t kLengthLetters[] = L"hlLqjzt";

// Parses one conversion starting after '%'. Returns the index of the conversion letter, or the
// index of the terminating NUL when the conversion is incomplete.
constexpr size_t SkipToConversion(const wchar_t* f, size_t i) {
  auto in = [](wchar_t c, const wchar_t* set) {
    for (; *set != 0; ++set) {
      if (*set == c) return true;
    }
    return false;
  };
  while (f[i] != 0 && in(f[i], L"-+ #0")) ++i;
  while (f[i] >= L'0' && f[i] <= L'9') ++i;
  if (f[i] == L'.') {
    ++i;
    while (f[i] >= L'0' && f[i] <= L'9') ++i;
  }
  while (f[i] != 0 && in(f[i], kLengthLetters)) ++i;
  return i;
}

// The argument kind a conversion letter takes; false for an unknown letter.
constexpr bool KindOfConversion(wchar_t c, TraceArgKind& kind) {
  switch (c) {
    case L'd': case L'i': case L'u': case L'o': case L'x': case L'X': case L'c':
      kind = TraceArgKind::kInteger;
      return true;
    case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A':
      kind = TraceArgKind::kFloating;
      return true;
    case L's':
      kind = TraceArgKind::kString;
      return true;
    case L'p':
      kind = TraceArgKind::kPointer;
      return true;
    default:
      return false;
  }
}

constexpr bool FormatMatches(const wchar_t* f, const TraceArgKind* kinds, size_t count) {
  size_t next = 0;
  for (size_t i = 0; f[i] != 0; ++i) {
    if (f[i] != L'%') continue;
    if (f[i + 1] == L'%') {
      ++i;
      continue;
    }
    i = SkipToConversion(f, i + 1);
    TraceArgKind kind{};
    if (f[i] == 0 || !KindOfConversion(f[i], kind)) return false;
    if (next >= count || kinds[next] != kind) return false;
    ++next;
  }
  return next == count;
}

}  // namespace trace_detail

// A format string checked against the argument types at compile time.
template <class... Args>
class TraceFormatString {
 public:
  template <class S>
    requires std::is_convertible_v<const S&, const wchar_t*>
  consteval TraceFormatString(const S& format) : text_(format) {
    constexpr TraceArgKind kinds[sizeof...(Args) + 1] = {trace_detail::KindOf<Args>()...};
    if (!trace_detail::FormatMatches(text_, kinds, sizeof...(Args))) {
      throw "trace format does not match its arguments";
    }
  }
  const wchar_t* text() const { return text_; }

 private:
  const wchar_t* text_;
};

template <class T>
TraceArg MakeTraceArg(const T& value) {
  using U = std::remove_cvref_t<std::decay_t<T>>;
  TraceArg a;
  a.kind = trace_detail::KindOf<T>();
  if constexpr (trace_detail::kIsWideString<U>) {
    if constexpr (std::is_pointer_v<U>) {
      const wchar_t* p = value;
      a.text = p != nullptr ? std::wstring_view(p) : std::wstring_view(L"(null)");
    } else {
      a.text = value;
    }
  } else if constexpr (std::is_floating_point_v<U>) {
    a.floating = static_cast<double>(value);
  } else if constexpr (std::is_pointer_v<U>) {
    a.pointer = static_cast<const void*>(value);
  } else {
    using I = typename trace_detail::IntegerOf<U>::type;
    const I v = static_cast<I>(value);
    a.asSigned = static_cast<long long>(v);
    a.asUnsigned = static_cast<unsigned long long>(static_cast<std::make_unsigned_t<I>>(v));
  }
  return a;
}

// Formats `format` with already checked arguments. A conversion without a matching argument
// produces nothing.
std::wstring FormatTraceText(const wchar_t* format, std::span<const TraceArg> args);

template <class... Args>
std::wstring FormatTrace(TraceFormatString<std::type_identity_t<Args>...> format, const Args&... args) {
  const TraceArg packed[sizeof...(Args) + 1] = {MakeTraceArg(args)...};
  return FormatTraceText(format.text(), std::span<const TraceArg>(packed, sizeof...(Args)));
}
