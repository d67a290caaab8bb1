#pragma once
// Read-outs that show numbers as digits over their layer's whole rectangle: the numeric read-out
// (seven-segment or text digits in 24 styles) and the date-time read-out.
#include "draw/segment_cell_cache.h"
#include "model/member.h"
#include "platform/gdiplus/types.h"

namespace GGauge {

class GMbNumericalLed : public GMember {
 public:
  GMbNumericalLed();
  GMbNumericalLed(const GMbNumericalLed& other) = default;

  GMbNumericalLed* Clone() const override { return new GMbNumericalLed(*this); }
  // The member record, then digits, decimals, digitColor, decimalsColor, unlitColor, italic,
  // style.
  void Serialize(ByteStream& stream) override;
  void Draw(Gdiplus::Graphics& graphics) override;
  // The smallest and largest numbers the cells can show, the decimals and the value.
  void GetDisplayLimits(double* min, double* max, int* decimalsOut, double* valueOut) override;
  int GetColorPresetCount() override { return 8; }
  void ApplyColorPreset(int preset) override;
  // Against the display limits instead of the layer's range.
  int InRange(double x, double* nearest) override;
  // Jumps to the target: a read-out is never smoothed.
  int StepToward(double target, double* applied) override;
  int GetStyleCount() override { return 8; }

  int32_t digits = 6;  // character cells; the sign and the point take one each
  int32_t decimals = 1;
  Gdiplus::ARGB digitColor = 0xFF000000u;
  Gdiplus::ARGB decimalsColor = 0xFFDC143Cu;  // digits after the point in two-colour styles
  Gdiplus::ARGB unlitColor = 0xFFE6E6E6u;
  int32_t italic = 0;
  int32_t style = 4;  // 0-7 upright segments, 8-15 slanted, 16-19 and 20-23 text digits

  // The cells' pictures, kept between draws (copies start without).
  Draw3::GSegmentCellCache cellPictures;
};

class GMbLedDateTime : public GMember {
 public:
  GMbLedDateTime();
  GMbLedDateTime(const GMbLedDateTime& other) = default;

  GMbLedDateTime* Clone() const override { return new GMbLedDateTime(*this); }
  // The member record, then litColor, unlitColor, style, year, month, day, hour, minute,
  // second.
  void Serialize(ByteStream& stream) override;
  void Draw(Gdiplus::Graphics& graphics) override;
  void SetDateTime(int y, int mo, int d, int h, int mi, int s) override;
  int GetColorPresetCount() override { return 8; }
  int GetStyleCount() override { return 8; }

  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  Gdiplus::ARGB litColor = 0xFF000000u;
  Gdiplus::ARGB unlitColor = 0xFFE6E6E6u;  // not drawn when its alpha is 0
  int32_t style = 0;  // which of date and time show, 0-7

  // The cells' pictures, kept between draws (copies start without).
  Draw3::GSegmentCellCache cellPictures;
};

}  // namespace GGauge
