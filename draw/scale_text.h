#pragma once
// Scale settings turned into tick values and label texts, and the number formats of the kit.
#include <string>
#include <vector>

namespace Draw3 {

// n majors over [vmin, vmax] with m minors in every interval, appended to the lists. Nothing when
// n < 2. The first major only when showFirst is nonzero, vmax only when showLast is nonzero;
// minors are appended whatever the flags.
void BuildScaleValues(int n, std::vector<double>& majors, int m, std::vector<double>& minors, int showFirst,
                      int showLast, double vmin, double vmax);
// The texts of the n majors with decimals places, appended to the list (the first and the last
// only when their flags are nonzero). Nothing when n <= 1 or decimals < 0.
void BuildScaleLabels(std::vector<std::wstring>& texts, int showFirst, int showLast, int n, int decimals,
                      double vmin, double vmax);
// decimals 0: the integer part (truncated toward zero); otherwise fixed with that many decimals.
// Always with '.' as the decimal point, whatever the process locale.
void FormatScaleNumber(double value, std::wstring& text, int decimals);
// FormatScaleNumber padded on the left with fill, then cut to its last width characters.
std::wstring FormatNumberPadded(double value, int decimals, int width, wchar_t fill);
// The parts between commas, in order; every comma ends a part. Nothing is trimmed.
std::vector<std::wstring> SplitCommaList(const std::wstring& text);

}  // namespace Draw3
