/*
 * Shows a number, or a date and time, as display digits in the layer's rectangle. The style number
 * picks the display class and its options; Draw builds a short-lived display, prepares it with the
 * rectangle and colours and then draws, while cellPictures outlives the display. For numbers,
 * digits counts character cells, and GetDisplayLimits derives from it the range that InRange tests
 * against. StepToward does not test the range itself, so a caller that needs the limit asks
 * InRange first.
 */
#include "model/element_readouts.h"

#include <locale.h>
#include <wchar.h>

#include <algorithm>
#include <cwchar>
#include <string>

#include "draw/datetime_readout.h"
#include "draw/digital_display.h"
#include "draw/segment_display.h"
#include "model/layer.h"

namespace GGauge {
namespace {

// Beyond this many nines the number no longer changes (it is infinite, or the fraction is 1).
constexpr int kMostNines = 400;

// A negative count gives an empty text, which the callers rely on when there are too few digits
// for a whole part.
std::wstring Nines(long long n) { return std::wstring(size_t(std::clamp<long long>(n, 0, kMostNines)), L'9'); }

// The longest valid prefix, as the runtime's wide-text conversion reads it: "-" alone gives 0.
// Read in the C locale: the texts always use "." for the point, whatever locale the program runs in.
double TextToDouble(const std::wstring& text) {
  // Created once and kept for the life of the program. Under a locale with a decimal comma,
  // "999.99" would be read as 999.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
  if (!cLocale) return std::wcstod(text.c_str(), nullptr);
  return wcstod_l(text.c_str(), nullptr, cLocale);
}

// Alpha 0 makes the unlit segments fully transparent.
constexpr Gdiplus::ARGB kNoUnlit = 0x00FFFFFFu;

}  // namespace

// ---- numeric read-out ----

GMbNumericalLed::GMbNumericalLed() {
  typeId = kTypeGMbNumericalLed;
  typeName = L"DigitalIndicator";
}

void GMbNumericalLed::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  stream.Serialize(digits);
  stream.Serialize(decimals);
  stream.Serialize(digitColor);
  stream.Serialize(decimalsColor);
  stream.Serialize(unlitColor);
  stream.Serialize(italic);
  stream.Serialize(style);
}

void GMbNumericalLed::Draw(Gdiplus::Graphics& graphics) {
  // With style held to 0-23, the remainders below are never negative.
  if (!parent || style < 0 || style > 23) return;
  Gdiplus::RectF r;
  parent->GetLayoutRect(&r);
  if (style < 16) {
    // The remainder packs three choices. Style 13 gives s = 5: odd, so zeros fill the empty cells;
    // 4 or more, so the decimals have their own colour; 5 % 4 = 1, so unlit segments show. Being 8
    // or more, it uses the slanted display.
    const int s = style % 8;
    const wchar_t fillChar = s % 2 == 0 ? L' ' : L'0';
    const Gdiplus::ARGB second = s < 4 ? digitColor : decimalsColor;
    const Gdiplus::ARGB unlit = (s % 4) < 2 ? unlitColor : kNoUnlit;
    const auto draw = [&](auto&& display) {
      display.Prepare(r, digits, decimals, fillChar, italic != 0, digitColor, second, unlit);
      display.DrawNumber(graphics, value, &cellPictures);
    };
    if (style < 8) {
      draw(Draw3::GSegmentDisplay());
    } else {
      draw(Draw3::GSegmentDisplaySlanted());
    }
    return;
  }
  // The same scheme without unlit segments: style 18 gives s = 2, so blanks as filler and a
  // separate colour for the decimals.
  const int s = (style - 16) % 4;
  const Gdiplus::ARGB second = s < 2 ? digitColor : decimalsColor;
  const wchar_t fillChar = s % 2 == 0 ? L' ' : L'0';
  const auto draw = [&](auto&& display) {
    display.Prepare(r, digits, digitColor, second, decimals, fillChar);
    display.DrawNumber(graphics, value, &cellPictures);
  };
  if (style < 20) {
    draw(Draw3::GDigitalDisplay3());
  } else {
    draw(Draw3::GDigitalDisplay4());
  }
}

void GMbNumericalLed::GetDisplayLimits(double* min, double* max, int* decimalsOut, double* valueOut) {
  const long long n = digits, k = decimals;  // the differences below may pass the int range
  std::wstring high, low;
  if (k <= 0) {
    high = Nines(n);
    low = L"-" + Nines(n - 1);
  } else {
    // The point and the minus sign each take a cell. With 6 digits and 2 decimals the limits are
    // 999.99 and -99.99, both six characters long.
    high = Nines(n - k - 1) + L"." + Nines(k);
    low = L"-" + Nines(n - k - 2) + L"." + Nines(k);
  }
  if (min) *min = TextToDouble(low);
  if (max) *max = TextToDouble(high);
  if (decimalsOut) *decimalsOut = decimals;
  if (valueOut) *valueOut = value;
}

void GMbNumericalLed::ApplyColorPreset(int preset) {
  struct Preset {
    int32_t digits;
    Gdiplus::ARGB digitColor, decimalsColor, unlitColor;
    int32_t italic, style;
  };
  static constexpr Preset kPresets[] = {
      {8, 0xFF2363B8u, 0xFFDC143Cu, 0xFFE6E6E6u, 1, 4}, {8, 0xFF2363B8u, 0xFFDC143Cu, 0xFFE6E6E6u, 1, 5},
      {7, 0xFFFFFFFFu, 0xFFDC143Cu, 0xC8AFAFAFu, 0, 0}, {6, 0xFFFF8000u, 0xFF418CF0u, 0xC8AFAFAFu, 0, 6},
      {7, 0xFF9FA7B3u, 0xFF418CF0u, 0xC8AFAFAFu, 1, 3}, {8, 0xFF000000u, 0xFFDC143Cu, 0xFFE6E6E6u, 1, 7},
      {8, 0xFF000000u, 0xFFFFD700u, 0xFFE6E6E6u, 1, 2}, {8, 0xFFFFFFFFu, 0xFFDC143Cu, 0xFF000000u, 1, 2},
  };
  // A preset also sets digits and so moves the display limits: preset 3 sets 6 digits, which with
  // 2 decimals gives a maximum of 999.99. The decimals and the value stay.
  if (preset < 0 || preset > 7) return;
  const Preset& p = kPresets[preset];
  digits = p.digits;
  digitColor = p.digitColor;
  decimalsColor = p.decimalsColor;
  unlitColor = p.unlitColor;
  italic = p.italic;
  style = p.style;
}

int GMbNumericalLed::InRange(double x, double* nearest) {
  double min = 0, max = 0;
  GetDisplayLimits(&min, &max, nullptr, nullptr);
  if (min <= x && x <= max) return 1;
  // With a maximum of 999.99, 1200 gives 999.99. NaN fails both comparisons and also gets the
  // maximum. A value in range leaves nearest untouched.
  if (nearest) *nearest = x < min ? min : max;
  return 0;
}

int GMbNumericalLed::StepToward(double target, double* applied) {
  // An unchanged target returns 0 and leaves applied untouched; otherwise the whole step is taken
  // at once.
  if (target == GetValue()) return 0;
  SetValue(target);
  if (applied) *applied = target;
  return 1;
}

// ---- date-time read-out ----

GMbLedDateTime::GMbLedDateTime() {
  typeId = kTypeGMbLedDateTime;
  typeName = L"DateTime";
}

void GMbLedDateTime::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  stream.Serialize(litColor);
  stream.Serialize(unlitColor);
  stream.Serialize(style);
  stream.Serialize(year);
  stream.Serialize(month);
  stream.Serialize(day);
  stream.Serialize(hour);
  stream.Serialize(minute);
  stream.Serialize(second);
}

// The parts are stored as given, with no carry: 75 seconds stay 75 and do not become a minute
// more.
void GMbLedDateTime::SetDateTime(int y, int mo, int d, int h, int mi, int s) {
  year = y;
  month = mo;
  day = d;
  hour = h;
  minute = mi;
  second = s;
}

void GMbLedDateTime::Draw(Gdiplus::Graphics& graphics) {
  if (!parent) return;
  // (date mode, time mode) of each style; any other style shows hours and minutes.
  static constexpr int kModes[8][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 1}};
  const int* modes = style >= 0 && style < 8 ? kModes[style] : kModes[7];
  Gdiplus::RectF r;
  parent->GetLayoutRect(&r);
  Draw3::GSegmentDateTime display;
  // The table holds the date mode first, but Prepare takes the time mode first, hence index 1
  // before 0: style 4 passes 2, then 0.
  display.Prepare(r, modes[1], litColor, unlitColor, modes[0]);
  display.DrawText(graphics, year, month, day, hour, minute, second, &cellPictures);
}

}  // namespace GGauge
