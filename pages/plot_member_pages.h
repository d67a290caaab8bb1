#pragma once
// The pages of a plot's parts: an axis (X or Y: tick placement, range, tick marks, labels and
// their font), a data channel (line style, width, name, colour) and the legend (offsets, spacing,
// visibility, font). Each change is one command over a clone of the part.
#include <memory>

#include "model/plot_parts.h"
#include "pages/font_frame_helpers.h"
#include "pages/table_page.h"

// A part page whose settings record carries a font (face, size, colour, bold): the font sub-page
// over placeholder 255 shows it and writes it back.
template <class E>
class CPlotFontPage : public CTablePage<E, CDlgSettingBase> {
 public:
  static constexpr int kFontSpot = 255;
  using CTablePage<E, CDlgSettingBase>::CTablePage;

  BOOL OnInitDialog() override;
  CDlgHelper_Font font;

 protected:
  void OnLoaded(E& e) override;
  void OnStoring(E& clone) override;
};

class CDlgSetting_PlotAxes : public CPlotFontPage<GGauge::DMMbPlotAxesX> {
 public:
  static constexpr UINT IDD = 285;
  CDlgSetting_PlotAxes();
};

class CDlgSetting_PlotChannel : public CTablePage<GGauge::DMMbPlotChannel, CDlgSettingBase> {
 public:
  static constexpr UINT IDD = 287;
  CDlgSetting_PlotChannel();
};

class CDlgSetting_PlotLegend : public CPlotFontPage<GGauge::DMMbPlotLegend> {
 public:
  static constexpr UINT IDD = 286;
  CDlgSetting_PlotLegend();
};
