#pragma once
// Pieces the scale pages (tick marks, tick labels, range bands) share: rows over values that are
// no single field, and controls that a flag of the page shows or hides.
#include <initializer_list>

#include "pages/page_rows.h"
#include "pages/sample_options.h"
#include "pages/table_page.h"

// A numeric edit over a value read and written by functions.
template <class E>
PageRow<E> FloatRowOf(int id, double (*get)(const E&), void (*set)(E&, double), EditFormat format,
                      SliderSpec slider = {}) {
  PageRow<E> row{RowKind::Float, id};
  row.get = get;
  row.set = set;
  row.format = format;
  row.slider = slider;
  return row;
}

// An option picker whose key is read and written by functions.
template <class E>
PageRow<E> PickerRowOf(int id, double (*get)(const E&), void (*set)(E&, double),
                       std::unique_ptr<CSelectOnePicture> (*provider)(const E&)) {
  PageRow<E> row{RowKind::Picker, id};
  row.get = get;
  row.set = set;
  row.provider = provider;
  return row;
}

// Shows or hides the dialog's controls (labels, check boxes) by id.
void ShowItems(const CWnd& dialog, std::initializer_list<int> ids, bool show);
// Shows or hides a numeric edit together with its slider button.
void ShowEdit(CFloatEdit* edit, bool show);
// The own arc of the advanced pages: labels 1018 and 1019 with the start and span edits.
void ShowArcControls(const CWnd& dialog, CFloatEdit* start, CFloatEdit* span, bool show);

// The advanced circular pages: check box 1017 turns the element's own arc on or off; with it on,
// the start and span show. Turning it off hides them but keeps their values in the element.
template <class Page>
class CCustomAnglePage : public Page {
 public:
  static constexpr int kCustomAngle = 1017;
  static constexpr int kStart = 263;
  static constexpr int kSpan = 264;
  using Page::Page;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kCustomAngle) {
      OnCustomAngleClicked();
      return TRUE;
    }
    return Page::OnCommand(wParam, lParam);
  }

  void OnCustomAngleClicked() {
    ShowArcControls(*this, this->EditOf(kStart), this->EditOf(kSpan), ToggleChecked(*this, kCustomAngle));
    this->Apply();
  }

 protected:
  void OnLoaded(typename Page::Element& e) override {
    Page::OnLoaded(e);
    ShowArcControls(*this, this->EditOf(kStart), this->EditOf(kSpan), e.useCustomAngle != 0);
  }
};

// Linear scales: the fill's gradients are shown quarter-turned when the scale runs upright.
inline void LoadFillForScale(CDlgHelper_Background* fillPage, const GGauge::GMember& element,
                             const GGauge::FillHelper& fill) {
  if (fillPage && HasUprightParent(element)) fillPage->LoadFill(fill, 1);
}
