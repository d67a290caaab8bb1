#pragma once
// The knob pages: the drawn knob (style, radius, band switch, the body's border and the fills of
// body, pointer and top) and the picture knob (one of the built-in knob pictures or the user's).
#include "model/knobs.h"
#include "pages/option_providers.h"
#include "pages/table_page.h"

// The knob styles, each drawn with the colour preset of the same number.
class CFuncKnobStyle : public CElementOptions<GGauge::GMbKnob> {
 public:
  CFuncKnobStyle();
};

// The sixteen built-in knob pictures and the user picture.
class CFuncImageKnobStyle : public CElementOptions<GGauge::GMbImageKnob> {
 public:
  CFuncImageKnobStyle();
};

class CDlgSetting_Knob : public CTablePage<GGauge::GMbKnob> {
 public:
  static constexpr UINT IDD = 272;
  CDlgSetting_Knob();

 protected:
  // Any style applies at once; the parts keep their colours.
  void ReactToPickedStyle() override { Apply(); }
  void ShowStyleKind(int) override {}
};

class CDlgSetting_ImageKnob : public CTablePage<GGauge::GMbImageKnob> {
 public:
  static constexpr UINT IDD = 280;
  CDlgSetting_ImageKnob();
  BOOL OnInitDialog() override;

 protected:
  // A built-in picture applies at once; the user picture asks for a file first, and a cancelled
  // or refused file puts the picker back.
  void ReactToPickedStyle() override;
  void ShowStyleKind(int) override {}
  void OnLoaded(GGauge::GMbImageKnob& knob) override { ShowPictureControls(knob.style); }
  void OnStoring(GGauge::GMbImageKnob& clone) override { ShowPictureControls(clone.style); }

 private:
  // The fill sub-page (placement and "Choose...") is live for the user picture only.
  void ShowPictureControls(int style);
};
