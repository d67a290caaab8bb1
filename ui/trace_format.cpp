/*
 * Expands a trace format by copying plain text and passing each conversion to swprintf on its own.
 * Parsing goes through the same trace_detail helpers as the compile-time check, so both split a
 * format alike. Arguments are consumed in order, and each length is rewritten to fit the widened
 * value held in TraceArg.
 */
#include "ui/trace_format.h"

#include <cwchar>
#include <vector>

namespace {

constexpr size_t kMaxPieceUnits = size_t{1} << 20;

// Formats one conversion with the platform formatter; the argument was checked already.
template <class T>
void AppendPiece(std::wstring& out, const std::wstring& spec, T value) {
  std::vector<wchar_t> buffer(256);
  for (;;) {
    // swprintf reports a short buffer only as a negative result, without the size needed, so the
    // buffer grows fourfold from 256 up to 1048576 units, terminator included.
    const int n = std::swprintf(buffer.data(), buffer.size(), spec.c_str(), value);
    if (n >= 0) {
      out.append(buffer.data(), static_cast<size_t>(n));
      return;
    }
    if (buffer.size() >= kMaxPieceUnits) return;  // absurd width or precision: leave it out
    buffer.resize(buffer.size() * 4);
  }
}

}  // namespace

std::wstring FormatTraceText(const wchar_t* format, std::span<const TraceArg> args) {
  std::wstring out;
  size_t next = 0;
  for (size_t i = 0; format[i] != 0; ++i) {
    if (format[i] != L'%') {
      out += format[i];
      continue;
    }
    if (format[i + 1] == L'%') {
      out += L'%';
      ++i;
      continue;
    }
    const size_t start = i;
    const size_t conv = trace_detail::SkipToConversion(format, i + 1);
    const wchar_t c = format[conv];
    TraceArgKind kind{};
    // An incomplete or unknown conversion ends the output here; the text before it is still
    // returned.
    if (c == 0 || !trace_detail::KindOfConversion(c, kind)) break;
    i = conv;
    // A mismatched argument is not consumed: "%d %s" given just a string skips %d and uses the
    // string for %s.
    if (next >= args.size() || args[next].kind != kind) continue;
    const TraceArg& a = args[next++];

    // Flags, width and precision as written; the length follows the converted argument.
    std::wstring spec(format + start, conv - start);
    // Stops at the latest at the leading '%'. "%-5hd" is cut to "%-5" and then becomes "%-5lld".
    while (!spec.empty() && std::wstring_view(trace_detail::kLengthLetters).find(spec.back()) != std::wstring_view::npos) {
      spec.pop_back();
    }
    switch (c) {
      case L'd': case L'i':
        AppendPiece(out, spec + L"ll" + c, a.asSigned);
        break;
      case L'u': case L'o': case L'x': case L'X':
        // asUnsigned was widened from the argument's own width, so a 32-bit -1 prints with %x as
        // ffffffff, not as sixteen digits.
        AppendPiece(out, spec + L"ll" + c, a.asUnsigned);
        break;
      case L'c':
        AppendPiece(out, spec + L"lc", static_cast<wint_t>(a.asUnsigned));
        break;
      case L's':
        // The view need not end in a NUL, so a terminated copy is made; it lives until the call
        // returns.
        AppendPiece(out, spec + L"ls", std::wstring(a.text).c_str());
        break;
      case L'p':
        AppendPiece(out, spec + L"p", a.pointer);
        break;
      default:
        AppendPiece(out, spec + c, a.floating);
        break;
    }
  }
  return out;
}
