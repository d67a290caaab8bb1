#pragma once
// Scale settings turned into tick values and label texts, and the number formats of the kit.
#include <string>
#include <vector>

namespace Draw3 {

// Counts from stored or edited values held to what can be shown, so that drawing stays bounded
// whatever they are; the stored values stay as they are.
// A double has at most 1074 digits after the point; past them only zeros follow.
inline constexpr int kMostExactDecimals = 1074;
// No scale draws more marks than this, however long it is.
inline constexpr int kMostScaleMarks = 1 << 16;
// A length in pixels (0 when not finite or negative), for the holds below.
double PixelsOf(double length);
// The length of an arc of the given radius (pixels) and sweep (degrees, at most a full turn).
double ArcPixels(double radius, double sweep);
// A scale of n majors and m minors in each interval holds to no more marks than it has pixels:
// first n, then m. n stays at least 2 when it was, m at least 1 when it was.
void HoldScaleCounts(int& n, int& m, double pixels);
// Labels of the values vmin to vmax hold like marks, and their decimals to what all n labels
// together have room for (one pixel a character; up to 20 decimals are always kept); then n
// again so that n texts as long as the longer end's fit in that room. n stays at least 2 when it
// was.
void HoldLabelCounts(int& n, int& decimals, double pixels, double vmin, double vmax);
// A read-out cannot show more digits than it has pixels across.
int HoldDigitCount(int digits, double width);

// n majors over [vmin, vmax] with m minors in every interval, appended to the lists. Nothing when
// n < 2. The first major only when showFirst is nonzero, vmax only when showLast is nonzero;
// minors are appended whatever the flags.
void BuildScaleValues(int n, std::vector<double>& majors, int m, std::vector<double>& minors, int showFirst,
                      int showLast, double vmin, double vmax);
// The texts of the n majors with decimals places, appended to the list (the first and the last
// only when their flags are nonzero). Nothing when n <= 1 or decimals < 0.
void BuildScaleLabels(std::vector<std::wstring>& texts, int showFirst, int showLast, int n, int decimals,
                      double vmin, double vmax);
// decimals 0: the integer part (truncated toward zero); otherwise fixed with that many decimals,
// held to kMostExactDecimals. Always with '.' as the decimal point, whatever the process locale.
void FormatScaleNumber(double value, std::wstring& text, int decimals);
// FormatScaleNumber padded on the left with fill, then cut to its last width characters. Exact for
// any decimals: zeros past the exact digits are counted, not formatted.
std::wstring FormatNumberPadded(double value, int decimals, int width, wchar_t fill);
// The parts between commas, in order; every comma ends a part. Nothing is trimmed.
std::vector<std::wstring> SplitCommaList(const std::wstring& text);

}  // namespace Draw3
