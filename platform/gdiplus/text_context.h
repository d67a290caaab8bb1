#pragma once
// The drawing layer's own access to Pango: the calling thread's context on our font configuration,
// and the wide-to-UTF-8 conversion the text calls use.
#include <pango/pango.h>

#include <string>
#include <string_view>

namespace Gdiplus::detail {

// A Pango font map and its contexts must not be used by two threads at once, so every thread
// borrows a font map of its own (on the shared font configuration) for as long as it runs, with
// two contexts: one for drawing, whose options follow the graphics' text hint, and one with fixed
// unhinted options for font metrics.
PangoContext* ThreadDrawContext();
PangoContext* ThreadMetricsContext();

// Wide text (one code point per wchar_t) as UTF-8; values that are not code points become U+FFFD,
// so drawing never fails on bad text.
std::string WideToUtf8(std::wstring_view text);

}  // namespace Gdiplus::detail
