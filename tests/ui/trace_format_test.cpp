#include "ui/trace_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(TraceFormat, FormatsLikeTheWidePrintfFamily) {
  const std::wstring name = L"Needle";
  enum class Kind : uint8_t { kSeven = 7 };
  struct Case {
    std::wstring got, want;
  };
  const Case cases[] = {
      {FormatTrace(L"SetDevModify"), L"SetDevModify"},
      {FormatTrace(L"InitPreviewCtrl \u5185"), L"InitPreviewCtrl \u5185"},
      {FormatTrace(L"100%% %d", 5), L"100% 5"},
      // %s and %c take wide text; the argument's own width decides, not the length letters.
      {FormatTrace(L"[%s|%ls|%c]", name, L"\u5185", L'\u00E9'), L"[Needle|\u5185|\u00E9]"},
      {FormatTrace(L"%x %u %d", -1, -1, -1), L"ffffffff 4294967295 -1"},
      {FormatTrace(L"%llx %hd", int64_t{-1}, 70000), L"ffffffffffffffff 70000"},
      {FormatTrace(L"%5.1f|%-4d|%04X|%e", 3.14159, 7, 255u, 0.5), L"  3.1|7   |00FF|5.000000e-01"},
      {FormatTrace(L"%d", Kind::kSeven), L"7"},
      {FormatTrace(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
      {FormatTrace(L"%s", std::wstring_view(L"abcdef").substr(1, 3)), L"bcd"},
      {FormatTrace(L"%.2s", name), L"Ne"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(TraceFormat, LongTextIsFormattedWhole) {
  const std::wstring big(5000, L'q');
  EXPECT_EQ(FormatTrace(L"<%s>", big), L"<" + big + L">");
}

// A format that does not match its arguments does not compile, for example
// FormatTrace(L"%d"), FormatTrace(L"%s", 5), FormatTrace(L"%d", "narrow") or FormatTrace(name).

}  // namespace
