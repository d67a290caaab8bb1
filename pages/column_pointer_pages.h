#pragma once
// The pages of the liquid columns, the thermometer and the laboratory glass: a fixed picture
// explaining the geometry, one option picker (the thermometer's placement, the vessel's shape),
// five geometry edits, the border and the two fills. Both pages are one table; what differs
// (template, picture, picker, which edit shows which field, slider ranges) is data.
#include <memory>

#include "live/preview_picture.h"
#include "model/element_columns.h"
#include "pages/option_providers.h"
#include "pages/table_page.h"

// The thermometer's placements 2, 1, 0 beside a grey centre line.
class CFuncLinearThermometerPlacement : public CElementOptions<GGauge::GMbNeedleThermometer> {
 public:
  CFuncLinearThermometerPlacement();
};

// The 28 vessel shapes, each a blue empty vessel. Every request builds them all; the picker shows
// the one of its key.
class CFuncLabwareStyle : public CElementOptions<GGauge::GMbNeedleLabware> {
 public:
  CFuncLabwareStyle();
  void BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) override;
};

// The geometry edit of one template id: the field it shows and its slider's range.
template <class E>
struct ColumnEdit {
  int id;
  double E::*field;
  double sliderLo, sliderHi;
};

template <class E>
class CColumnPointerPage : public CTablePage<E, CDlgSettingBase> {
 public:
  CColumnPointerPage(UINT pageTemplate, std::vector<PageRow<E>> rows, int geometryPng)
      : CTablePage<E, CDlgSettingBase>(pageTemplate, std::move(rows)), geometryPng_(geometryPng) {}
  BOOL OnInitDialog() override;

  CPreviewControl geometry;  // over placeholder 239

 private:
  int geometryPng_;
};

class CDlgSetting_Needle_Line_Thermometer : public CColumnPointerPage<GGauge::GMbNeedleThermometer> {
 public:
  static constexpr UINT IDD = 271;
  static constexpr int kGeometryPng = 275;
  CDlgSetting_Needle_Line_Thermometer();
};

class CDlgSetting_Needle_Line_Labware : public CColumnPointerPage<GGauge::GMbNeedleLabware> {
 public:
  static constexpr UINT IDD = 292;
  static constexpr int kGeometryPng = 181;
  CDlgSetting_Needle_Line_Labware();
};

// Draws the PNG resource centred on white into the picture control.
void ShowGeometryPicture(CPreviewControl& control, int png);

template <class E>
BOOL CColumnPointerPage<E>::OnInitDialog() {
  CTablePage<E, CDlgSettingBase>::OnInitDialog();
  if (geometry.Create(this, ControlRect(*this, 239))) ShowGeometryPicture(geometry, geometryPng_);
  return 1;
}
