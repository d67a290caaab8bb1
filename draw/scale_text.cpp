/*
 * Holds mark, label and digit counts to the pixels available, and turns a range with such counts
 * into tick values and label texts. The holds change their arguments in place and bound the work
 * only if they run before the builders, which loop over whatever n and m they are given. The
 * builders append, so a list used again has to be emptied first.
 */
#include "draw/scale_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace Draw3 {

double PixelsOf(double length) { return std::isfinite(length) && length > 0 ? length : 0; }

double ArcPixels(double radius, double sweep) {
  // The outer call turns a NaN sweep or an overflowing product into 0.
  return PixelsOf(PixelsOf(radius) * std::min(std::fabs(sweep), 360.0) * std::numbers::pi / 180);
}

// Whole pixels, at least 1 and at most kMostScaleMarks.
long long Budget(double pixels) {
  // The limit is applied while the value is still a double, since converting one beyond the
  // integer's range is undefined.
  return std::max(1LL, (long long)std::min(PixelsOf(pixels), double(kMostScaleMarks)));
}

// With 100 pixels, n = 1000 and m = 4 become 51 and 1: 51 majors and 50 minors, one mark over the
// budget because n majors bound n - 1 intervals.
void HoldScaleCounts(int& n, int& m, double pixels) {
  const long long most = Budget(pixels);
  // Minors, when there are any, keep one an interval at least.
  const long long fewestMinors = m > 0 ? 1 : 0;
  if (n > most / (fewestMinors + 1) + 1) n = int(std::max(most / (fewestMinors + 1) + 1, 2LL));
  if (m < 0 || n < 2) return;
  const long long intervals = n - 1;
  if ((long long)m + 1 > most / intervals) m = int(std::max(most / intervals - 1, fewestMinors));
}

void HoldLabelCounts(int& n, int& decimals, double pixels, double vmin, double vmax) {
  int m = 0;
  HoldScaleCounts(n, m, pixels);
  constexpr int kAlwaysKept = 20;
  if (decimals > kAlwaysKept) {
    const long long room = Budget(pixels) / std::max(n, 1);
    // With 300 pixels, 6 labels and 100 decimals the room is 50 characters each, so 50 decimals
    // stay. If the longer end is 100, its text has 54 characters, and n then falls to 300 / 54 =
    // 5.
    decimals = int(std::clamp<long long>(room, kAlwaysKept, decimals));
  }
  // The integer digits of a huge range count as well: 1e300 has 301 of them.
  std::wstring first, last;
  FormatScaleNumber(vmin, first, decimals);
  FormatScaleNumber(vmax, last, decimals);
  const long long longest = (long long)std::max(first.size(), last.size());
  if (n > 2 && (long long)n * longest > Budget(pixels)) n = int(std::max(Budget(pixels) / longest, 2LL));
}

int HoldDigitCount(int digits, double width) {
  const long long most = Budget(width);
  return digits > most ? int(most) : digits;
}

void BuildScaleValues(int n, std::vector<double>& majors, int m, std::vector<double>& minors, int showFirst,
                      int showLast, double vmin, double vmax) {
  if (n < 2) return;
  const double step = (vmax - vmin) / (n - 1);
  for (int i = 0; i <= n - 2; ++i) {
    // Multiplying from vmin avoids the rounding error that repeated adding would gather.
    const double major = vmin + i * step;
    if (i != 0 || showFirst) majors.push_back(major);
    for (int j = 1; j <= m; ++j) minors.push_back(major + j * step / (double(m) + 1));
  }
  if (showLast) majors.push_back(vmax);
}

void BuildScaleLabels(std::vector<std::wstring>& texts, int showFirst, int showLast, int n, int decimals,
                      double vmin, double vmax) {
  if (n <= 1 || decimals < 0) return;
  for (int i = 0; i < n; ++i) {
    if (i == 0 && !showFirst) continue;
    if (i == n - 1 && !showLast) continue;
    std::wstring text;
    // With decimals 0 the value is truncated, not rounded, so 0 to 10 in 5 labels reads 0, 2, 5,
    // 7, 10.
    FormatScaleNumber(vmin + i * (vmax - vmin) / (n - 1), text, decimals);
    texts.push_back(std::move(text));
  }
}

void FormatScaleNumber(double value, std::wstring& text, int decimals) {
  text.clear();
  decimals = std::clamp(decimals, 0, kMostExactDecimals);
  // The integer form prints the truncated value in full, also past the 32-bit range; + 0.0 turns
  // a truncated -0 into 0.
  const double v = decimals == 0 && std::isfinite(value) ? std::trunc(value) + 0.0 : value;
  // Most numbers fit the stack buffer; the largest doubles in full need a few hundred characters.
  char small[64];
  const auto r = std::to_chars(small, small + sizeof small, v, std::chars_format::fixed, decimals);
  if (r.ec == std::errc()) {
    text.assign(small, r.ptr);
    return;
  }
  // Doubling ends because the decimals are clamped: 1e300 without decimals needs 301 characters
  // and fits at 512.
  std::string buffer(sizeof small * 2, '\0');
  for (;;) {
    const auto big = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed,
                                   decimals);
    if (big.ec == std::errc()) {
      buffer.resize(size_t(big.ptr - buffer.data()));
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  text.assign(buffer.begin(), buffer.end());
}

// Cutting keeps the right end, so 1234.5 with one decimal and width 4 gives 34.5. The fill goes in
// front of a minus sign.
std::wstring FormatNumberPadded(double value, int decimals, int width, wchar_t fill) {
  if (width <= 0) return std::wstring();
  // Only the last width characters are kept: zeros past the exact digits are counted instead.
  const long long zeros = std::isfinite(value) ? (long long)decimals - kMostExactDecimals : 0;
  if (zeros >= width) return std::wstring(size_t(width), L'0');
  std::wstring text;
  FormatScaleNumber(value, text, decimals);
  if (zeros > 0) text.append(size_t(zeros), L'0');
  if (text.size() < size_t(width)) text.insert(0, size_t(width) - text.size(), fill);
  if (text.size() > size_t(width)) text.erase(0, text.size() - size_t(width));
  return text;
}

// The result has one part more than there are commas: "a,,b," gives a, empty, b, empty, and an
// empty text gives one empty part.
std::vector<std::wstring> SplitCommaList(const std::wstring& text) {
  std::vector<std::wstring> parts;
  size_t begin = 0;
  for (;;) {
    const size_t comma = text.find(L',', begin);
    if (comma == std::wstring::npos) {
      parts.push_back(text.substr(begin));
      return parts;
    }
    parts.push_back(text.substr(begin, comma - begin));
    begin = comma + 1;
  }
}

}  // namespace Draw3
