#pragma once
// The strip along the bottom of the live view: it builds one value generator per value-driven
// element of the gauge, feeds their values to the preview every 15 ms, and lets the user pause,
// pick an element and set its value by hand.
#include <memory>
#include <string>
#include <vector>

#include "canvas/gdi_canvas.h"
#include "live/preview_control.h"
#include "live/strip_controls.h"
#include "live/value_generators.h"
#include "platform/afx/wnd.h"

inline constexpr UINT IDC_VIEW_BTNBOX = 10011;
inline constexpr UINT IDC_SIM_PLAY = 11000;
inline constexpr UINT IDC_SIM_ELEMENTS = 11001;
inline constexpr UINT IDC_SIM_MANUAL = 11002;

class CWndViewBtnBox : public CWnd {
 public:
  CWndViewBtnBox();
  ~CWndViewBtnBox() override;

  // Before Create: the controls the strip shows (none by default).
  void SetControls(std::unique_ptr<SimulationStripControls> controls) { controls_ = std::move(controls); }
  SimulationStripControls* Controls() const { return controls_.get(); }

  BOOL Create(CWnd* parent, const RECT& rect);
  // One generator per value-driven element of root (none for a plot gauge); the timer starts
  // when there is anything to drive.
  void StartSimulation(const GGauge::GDataRoot* root, CPreviewPartControl2* preview);
  // Kills the timer and deletes the generators; the names and ranges stay.
  void StopSimulation();
  // Gives the manual slider the range of the first entry with exactly that name.
  void SetManualValueRange(const std::wstring& name);

  GdiCanvas backBuffer;
  std::vector<std::wstring> names;
  std::vector<double> mins;
  std::vector<double> maxs;
  CPreviewPartControl2* preview = nullptr;
  int timerRunning = 0;
  std::vector<std::unique_ptr<CRandomBase>> generators;

 protected:
  void OnTimer(UINT_PTR id) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  LRESULT OnButtonClicked(WPARAM button, LPARAM);
  LRESULT OnListItemChosen(WPARAM popup, LPARAM);
  LRESULT OnSliderValueChanged(WPARAM button, LPARAM);

 private:
  void Append(std::unique_ptr<CRandomBase> generator, const std::wstring& name, double min, double max);
  void StartTimer();
  void KillSimulationTimer();
  void PaintBackground();

  std::unique_ptr<SimulationStripControls> controls_;
};
