#pragma once
// The pages of the seven-segment read-outs: the numeric read-out (style, digit and decimal counts,
// italic, three colours) and the date-time read-out (layout, lit and unlit colour).
#include "model/element_readouts.h"
#include "pages/option_providers.h"
#include "pages/table_page.h"

// The 24 read-out styles, each showing 168.2 in six cells.
class CFuncNumericalLed : public CElementOptions<GGauge::GMbNumericalLed> {
 public:
  explicit CFuncNumericalLed(int italicFlag = 0);

  int italic = 0;
};

// The 8 date-time layouts, each showing 2011-03-28 15:20:16.
class CFuncLedDateTime : public CElementOptions<GGauge::GMbLedDateTime> {
 public:
  CFuncLedDateTime();
};

// The most digit cells a page lets a read-out have, and the most decimals (two cells fewer, so
// that every decimal count has a digit count the rule accepts).
inline constexpr int kMostLedDigits = 32;
inline constexpr int kMostLedDecimals = kMostLedDigits - 2;

// A typed count held to lo..hi before it becomes an int (out-of-range doubles and NaN included),
// truncated toward zero inside.
int HeldCount(double typed, int lo, int hi);

// Whether a read-out may have digits cells with decimals after the point: two cells more than
// the decimals (sign and point) when there are decimals, else one.
bool DigitCountFits(int digits, int decimals);

class CDlgSetting_NumericalLed : public CTablePage<GGauge::GMbNumericalLed, CDlgSettingBase> {
 public:
  static constexpr UINT IDD = 267;
  CDlgSetting_NumericalLed();

  // Either edit committed a value: the pair goes in when the read-out can show it, else both
  // edits go back to the last accepted pair and nothing is committed.
  void OnValueChanged(WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  CBtnSelectOne* StylePicker() const;
  int lastDigits = 6;
  int lastDecimals = 1;

 protected:
  void OnLoaded(GGauge::GMbNumericalLed& e) override;
};

class CDlgSetting_LedDateTime : public CTablePage<GGauge::GMbLedDateTime, CDlgSettingBase> {
 public:
  static constexpr UINT IDD = 291;
  CDlgSetting_LedDateTime();
};
