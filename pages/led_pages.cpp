/*
 * Builds the pages for the two LED read-outs and the sample pictures their style pickers offer.
 * Each page is a table of rows tying a control to a field; the numeric page adds a rule that joins
 * its two counts. There a typed count is first held to its range, then the pair is tested, and it
 * is either committed or replaced by the last accepted pair. The italic box matters twice, as a
 * field of the element and as a setting of the picture provider.
 */
#include "pages/led_pages.h"

#include <cmath>

namespace {

using GGauge::GMbLedDateTime;
using GGauge::GMbNumericalLed;

constexpr int kItalicBox = 251;
constexpr int kDigitsEdit = 285;
constexpr int kDecimalsEdit = 286;

// The option's layer: a share of the picture's width and height, centred in it.
template <class E>
typename CElementOptions<E>::PlaceLayer Centred(float widthShare, float heightShare) {
  return [widthShare, heightShare](GGauge::GGroupLayerEx& layer, int, int w, int h) {
    Draw3::Position r;
    // The first two lengths are the middle of the picture, the others the size: a 100 by 40
    // picture with shares of 0.9 gives 50, 20, 90 and 36.
    r.Set(4, w / 2.0f, h / 2.0f, w * widthShare, h * heightShare);
    layer.explicitRect = r;
  };
}

// A count edit's value as the clone stores it: held to the range first.
template <int Lo, int Hi>
void SetCount(int32_t& field, double typed) {
  field = HeldCount(typed, Lo, Hi);
}

std::vector<PageRow<GMbNumericalLed>> NumericalRows() {
  using R = Rows<GMbNumericalLed>;
  // Typed counts are judged by the digit rule, not clamped by the edits; the sliders only bound
  // themselves.
  constexpr EditFormat kCount{0, 0, 0, false};
  PageRow<GMbNumericalLed> digits = R::Float<&GMbNumericalLed::digits>(kDigitsEdit, kCount, {100, 2, 10});
  // Replaces the setter that the row came with, so the range also holds for values that reach the
  // field through the row: 50 is stored as 32 and 2.9 as 2.
  digits.set = [](GMbNumericalLed& e, double v) { SetCount<0, kMostLedDigits>(e.digits, v); };
  PageRow<GMbNumericalLed> decimals = R::Float<&GMbNumericalLed::decimals>(kDecimalsEdit, kCount, {100, 0, 5});
  decimals.set = [](GMbNumericalLed& e, double v) { SetCount<0, kMostLedDecimals>(e.decimals, v); };
  return {
      R::Picker<&GMbNumericalLed::style>(232,
                                         [](const GMbNumericalLed& e) -> std::unique_ptr<CSelectOnePicture> {
                                           // The pictures start with the element's own slant; a
                                           // later click on the italic box has to replace the
                                           // provider.
                                           return std::make_unique<CFuncNumericalLed>(e.italic);
                                         }),
      digits,
      decimals,
      R::Colour<&GMbNumericalLed::digitColor>(287, 10002),
      R::Colour<&GMbNumericalLed::decimalsColor>(266, 10003),
      R::Colour<&GMbNumericalLed::unlitColor>(267, 10004),
      R::Check<&GMbNumericalLed::italic>(kItalicBox),
  };
}

std::vector<PageRow<GMbLedDateTime>> DateTimeRows() {
  using R = Rows<GMbLedDateTime>;
  return {
      R::Picker<&GMbLedDateTime::style>(232,
                                        [](const GMbLedDateTime&) -> std::unique_ptr<CSelectOnePicture> {
                                          return std::make_unique<CFuncLedDateTime>();
                                        }),
      R::Colour<&GMbLedDateTime::litColor>(287, 10002),
      R::Colour<&GMbLedDateTime::unlitColor>(267, 10004),
  };
}

}  // namespace

int HeldCount(double typed, int lo, int hi) {
  // Both bounds are tested while the value is still a double, since converting one that does not
  // fit an int is undefined. For 0 to 32, -5 and NaN give 0, 1e12 gives 32 and 3.7 gives 3.
  if (!(typed > lo)) return lo;  // NaN too
  if (typed >= hi) return hi;
  return int(typed);
}

bool DigitCountFits(int digits, int decimals) {
  // One decimal needs at least 3 cells and 30 decimals need 32, which is why the two upper limits
  // lie two apart. Zero digits are refused in either case.
  return decimals > 0 ? digits >= decimals + 2 : digits >= 1;
}

CFuncNumericalLed::CFuncNumericalLed(int italicFlag)
    : CElementOptions({10, 4, 126, 45, 110, 35}, KeyRange(0, 23), Centred<GMbNumericalLed>(0.9f, 0.9f),
                      [this](GMbNumericalLed& led, int key) {
                        // Captures this because the base is constructed before italic is set. The
                        // flag is read when a picture is prepared, so the function must not run
                        // during construction.
                        led.value = 168.2;
                        led.digits = 6;
                        led.decimals = 1;
                        led.digitColor = 0xFF000000u;
                        led.unlitColor = 0xFFDCDCDCu;
                        led.italic = italic;
                        led.style = key;
                      }),
      italic(italicFlag) {}

CFuncLedDateTime::CFuncLedDateTime()
    : CElementOptions({10, 2, 256, 45, 240, 35}, KeyRange(0, 7), Centred<GMbLedDateTime>(0.9f, 0.72f),
                      [](GMbLedDateTime& clock, int key) {
                        clock.SetDateTime(2011, 3, 28, 15, 20, 16);
                        clock.litColor = 0xFF000000u;
                        // Alpha 0 makes this colour fully transparent, unlike the opaque grey with
                        // the same RGB in the numeric samples.
                        clock.unlitColor = 0x00DCDCDCu;
                        clock.style = key;
                      }) {}

CDlgSetting_NumericalLed::CDlgSetting_NumericalLed() : CTablePage(IDD, NumericalRows()) {}

CBtnSelectOne* CDlgSetting_NumericalLed::StylePicker() const {
  // Null when the control is missing, has no permanent CWnd or is of another class, so callers
  // have to test the result.
  return dynamic_cast<CBtnSelectOne*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IDC_SELECT_ONE)));
}

void CDlgSetting_NumericalLed::OnLoaded(GGauge::GMbNumericalLed& e) {
  // Sets the pair to fall back on. Without this a refused entry would bring back the counts of the
  // element shown before.
  lastDigits = e.digits;
  lastDecimals = e.decimals;
}

void CDlgSetting_NumericalLed::OnValueChanged(WPARAM, LPARAM) {
  CFloatEdit* digitsEdit = EditOf(kDigitsEdit);
  CFloatEdit* decimalsEdit = EditOf(kDecimalsEdit);
  if (!digitsEdit || !decimalsEdit) return;
  // Held before anything becomes an int: a huge count would not fit one, and the read-out
  // cannot show more cells anyway; negative decimals are none.
  const int d = HeldCount(digitsEdit->value, 0, kMostLedDigits);
  const int p = HeldCount(decimalsEdit->value, 0, kMostLedDecimals);
  // The pair is judged as a whole. From 6 digits and 1 decimal, typing 5 decimals is refused
  // because it needs 7 cells; raising the digits to 7 first makes it possible.
  const bool accepted = DigitCountFits(d, p);
  // Compares the held integers, so retyping a count, or entering 6.4 where 6 is stored, tidies the
  // edit without making a command.
  const bool changed = d != lastDigits || p != lastDecimals;
  if (accepted) {
    lastDigits = d;
    lastDecimals = p;
  }
  // Accepted: the edits show the pair as stored; refused: they go back to the last one.
  digitsEdit->SetValue(lastDigits);
  decimalsEdit->SetValue(lastDecimals);
  if (accepted && changed) Apply();
}

BOOL CDlgSetting_NumericalLed::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kItalicBox) {
    const bool italicNow = ToggleChecked(*this, kItalicBox);
    if (CBtnSelectOne* picker = StylePicker()) {
      // The italic flag belongs to the provider, so new pictures need a new provider. The current
      // key is shown again to keep the chosen style.
      picker->provider = std::make_unique<CFuncNumericalLed>(italicNow ? 1 : 0);
      picker->ShowKey(picker->currentKey);
    }
    // Outside the picker test: the flag is committed even when there is no picker to refresh.
    Apply();
    return TRUE;
  }
  return CTablePage::OnCommand(wParam, lParam);
}

CDlgSetting_LedDateTime::CDlgSetting_LedDateTime() : CTablePage(IDD, DateTimeRows()) {}
