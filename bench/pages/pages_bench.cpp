// The property pages as a user meets them: the option pictures of the largest provider drawn for
// its popup (and the cap's), the picker popup opened with them, and a page shown and loaded for a newly selected
// element, on the headless window layer, next to the full-size image copy of the shared main.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/data_root.h"
#include "model/element_cap.h"
#include "model/layer.h"
#include "pages/background_pages.h"
#include "pages/cap_image_pages.h"
#include "pages/page_registry.h"
#include "pages/page_table.h"
#include "pages/setting_ctrl.h"
#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"
#include "document/data_mgr.h"

namespace {

// A document manager with every page registered in a container of the design page's size.
struct Designer {
  Designer() {
    CDataMgr::SetPageRegistryFactory(&CDevDataMgr::Make);
    CDataMgr::CreateInstance()->CreateResources();
    frame.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 980, 600), nullptr, 0);
    container.Create(&frame, CRect(240, 40, 780, 600));
    registry = CDevDataMgr::Get();
    RegisterSettingPages(*registry, container);
    layer = root.AddLayer(std::make_unique<GGauge::GGroupLayer>());
    cap = static_cast<GGauge::GMemberCap*>(root.AddMember(layer, std::make_unique<GGauge::GMemberCap>()));
  }
  ~Designer() {
    g_pDataMgr->FreeResources();
    CDataMgr::DeleteInstance();
  }
  win::HeadlessBackend backend;
  CWnd frame;
  CDlgSettingCtrl container;
  CDevDataMgr* registry = nullptr;
  GGauge::GDataRoot root;
  GGauge::GGroupLayer* layer = nullptr;
  GGauge::GMemberCap* cap = nullptr;
};

// Every option picture of a provider at its popup's picture size.
template <class Provider>
void OptionPicturesOf(benchmark::State& state) {
  win::HeadlessBackend backend;
  Provider provider;
  for (auto _ : state) {
    OptionPictures pictures;
    std::vector<int> keys;
    provider.BuildPictures(pictures, keys, provider.pictureWidth, provider.pictureHeight, kAllOptions);
    benchmark::DoNotOptimize(pictures.data());
  }
}
// The largest provider: 38 frames and the picture option.
BENCHMARK(OptionPicturesOf<CFuncBackgroundStyle>)->Name("BackgroundStylePictures")->Unit(benchmark::kMillisecond);
BENCHMARK(OptionPicturesOf<CFuncCapStyle>)->Name("CapStylePictures")->Unit(benchmark::kMillisecond);

// A click on the cap page's style picker: the popup made, its pictures drawn and shown, then closed.
void CapStylePopupOpens(benchmark::State& state) {
  Designer d;
  d.registry->ShowSettingDlg(d.cap);
  auto* page = static_cast<CDlgSetting_Cap*>(d.registry->FindSettingDlg(d.cap));
  CBtnSelectOne& picker = page->stylePicker;
  for (auto _ : state) {
    ::SendMessageW(picker.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    if (CPopDlgSelectOne* popup = picker.lastPopup) popup->DestroyWindow();
    d.backend.Pump();
  }
}
BENCHMARK(CapStylePopupOpens)->Unit(benchmark::kMillisecond);

// Selecting a cap after nothing was selected: the cap page loaded, shown, the empty page hidden.
void CapPageShowsANewSelection(benchmark::State& state) {
  Designer d;
  for (auto _ : state) {
    d.registry->ShowSettingDlg(nullptr);
    d.registry->ShowSettingDlg(d.cap);
    d.backend.Pump();
  }
}
BENCHMARK(CapPageShowsANewSelection)->Unit(benchmark::kMillisecond);

}  // namespace
