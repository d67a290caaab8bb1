// The property pages as a user meets them: the option pictures of the largest provider drawn for
// its popup (and the cap's), every page of the registry shown for a newly selected element of its
// kind, the first time in a fresh process and again on a later visit, and every picker popup of
// every page opened, the first time in a fresh process and again; on the headless window layer,
// next to the full-size image copy of the shared main. A first show or first open is the CPU time
// of a child process (bench/common/fresh_process.h) that starts as the designer does, shows the
// empty page, then the page, and only then opens the picker.
#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "bench/common/fresh_process.h"
#include "document/data_mgr.h"
#include "model/data_root.h"
#include "model/element_cap.h"
#include "model/element_kinds.h"
#include "model/layer.h"
#include "model/plot_layer.h"
#include "model/rotate_layer.h"
#include "model/type_ids.h"
#include "pages/background_pages.h"
#include "pages/cap_image_pages.h"
#include "pages/page_registry.h"
#include "pages/page_table.h"
#include "pages/setting_ctrl.h"
#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"

namespace {

using namespace GGauge;

// A document manager with every page registered in a container of the design page's size, the
// empty page shown as at start-up.
struct Designer {
  Designer() {
    CDataMgr::SetPageRegistryFactory(&CDevDataMgr::Make);
    CDataMgr::CreateInstance()->CreateResources();
    frame.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 980, 600), nullptr, 0);
    container.Create(&frame, CRect(240, 40, 780, 600));
    registry = CDevDataMgr::Get();
    RegisterSettingPages(*registry, container);
    layer = root.AddLayer(std::make_unique<GGroupLayer>());
    cap = static_cast<GMemberCap*>(root.AddMember(layer, std::make_unique<GMemberCap>()));
    registry->ShowSettingDlg(nullptr);
    backend.Pump();
  }
  ~Designer() {
    g_pDataMgr->FreeResources();
    CDataMgr::DeleteInstance();
  }
  // A new element or layer of the kind the registry row serves, as the designer adds it (plot
  // parts inside a plot layer); null for the empty page's row.
  GDataSystem* Add(const SettingPageRow& row) {
    switch (row.typeId) {
      case 0: return nullptr;
      case kTypeGGroupLayer: return root.AddLayer(std::make_unique<GGroupLayer>());
      case kTypeGRotateLayer: return root.AddLayer(std::make_unique<GRotateLayer>());
      case kTypeDMPlotLayer: return root.AddLayer(std::make_unique<DMPlotLayer>());
      case kTypeDMXYPlotLayer: return root.AddLayer(std::make_unique<DMXYPlotLayer>());
      default: break;
    }
    const ElementKind* kind = FindElementKind(row.typeId);
    if (!kind) return nullptr;
    const bool plotPart = row.typeId == kTypeDMMbPlotLegend || row.typeId == kTypeDMMbPlotChannel ||
                          row.typeId == kTypeDMMbPlotAxesX || row.typeId == kTypeDMMbPlotAxesY;
    if (plotPart && !plot) plot = root.AddLayer(std::make_unique<DMXYPlotLayer>());
    return root.AddMember(plotPart ? plot : layer, kind->make());
  }
  // The selection of the element: its page loaded, shown and painted.
  void Show(GDataSystem* element) {
    registry->ShowSettingDlg(element);
    backend.Pump();
  }

  win::HeadlessBackend backend;
  CWnd frame;
  CDlgSettingCtrl container;
  CDevDataMgr* registry = nullptr;
  GDataRoot root;
  GGroupLayer* layer = nullptr;
  GGroupLayer* plot = nullptr;
  GMemberCap* cap = nullptr;
};

// The pickers the user can click on a shown page (its sub-pages' too), in window order.
void CollectPickers(HWND parent, std::vector<CBtnSelectOne*>& pickers) {
  for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(c)) continue;
    CWnd* wnd = CWnd::FromHandlePermanent(c);
    if (auto* picker = dynamic_cast<CBtnSelectOne*>(wnd)) {
      if (picker->Provider()) pickers.push_back(picker);
      continue;
    }
    CollectPickers(c, pickers);
  }
}

std::vector<CBtnSelectOne*> PickersOf(Designer& d, GDataSystem* element) {
  std::vector<CBtnSelectOne*> pickers;
  if (CDlgSettingBase* page = d.registry->FindSettingDlg(element)) CollectPickers(page->m_hWnd, pickers);
  return pickers;
}

// A click on the picker: the popup made, its pictures drawn and shown; then closed.
void OpenPopup(Designer& d, CBtnSelectOne& picker) {
  ::SendMessageW(picker.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
  d.backend.Pump();
}
void ClosePopup(Designer& d, CBtnSelectOne& picker) {
  if (CPopDlgSelectOne* popup = picker.lastPopup) popup->DestroyWindow();
  d.backend.Pump();
}

// Page faults of this process so far.
long Faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

const SettingPageRow& Row(int index) { return SettingPageRows()[size_t(index)]; }

// --- Fresh-process jobs: the argument is the row index, then the picker's index ---------------

double FirstShow(const std::string& argument) {
  Designer d;
  GDataSystem* element = d.Add(Row(std::atoi(argument.c_str())));
  // The empty page is already shown: its first show is that of start-up.
  if (!element) return 0;
  const long faults = Faults();
  const double start = ProcessCpuMs();
  d.Show(element);
  const double spent = ProcessCpuMs() - start;
  std::printf("faults %ld\n", Faults() - faults);
  return spent;
}
const bool kFirstShowJob = RegisterChildJob("first-show", FirstShow);

double FirstOpen(const std::string& argument) {
  const size_t slash = argument.find('/');
  Designer d;
  GDataSystem* element = d.Add(Row(std::atoi(argument.c_str())));
  d.Show(element);
  const std::vector<CBtnSelectOne*> pickers = PickersOf(d, element);
  const size_t n = size_t(std::atoi(argument.c_str() + slash + 1));
  if (n >= pickers.size()) return -1;
  const long faults = Faults();
  const double start = ProcessCpuMs();
  OpenPopup(d, *pickers[n]);
  const double spent = ProcessCpuMs() - start;
  std::printf("faults %ld\n", Faults() - faults);
  ClosePopup(d, *pickers[n]);
  return spent;
}
const bool kFirstOpenJob = RegisterChildJob("first-open", FirstOpen);

// How many children a first-use figure averages (DV_BENCH_FRESH_RUNS, 3 unless told).
int FreshRuns() {
  const char* runs = std::getenv("DV_BENCH_FRESH_RUNS");
  const int n = runs ? std::atoi(runs) : 0;
  return n > 0 ? n : 3;
}

// The child's CPU time as the iteration's time, and the page faults it reported ("faults N"
// before the figure) as a counter.
void FromChildren(benchmark::State& state, const std::string& job, const std::string& argument) {
  double faults = 0;
  for (auto _ : state) {
    std::string text;
    const double ms = RunChildProcess(job, argument, text) ? ChildFigure(text) : -1;
    if (ms < 0) {
      state.SkipWithError("the child process failed");
      break;
    }
    if (const size_t at = text.rfind("faults "); at != std::string::npos) faults += std::atof(text.c_str() + at + 7);
    state.SetIterationTime(ms / 1e3);
  }
  state.counters["faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
}

// --- In-process figures -----------------------------------------------------------------------

// A later visit: the page shown for the element again after the empty page was shown.
void RepeatVisit(benchmark::State& state, int index) {
  Designer d;
  GDataSystem* element = d.Add(Row(index));
  d.Show(element);
  for (auto _ : state) {
    state.PauseTiming();
    d.Show(nullptr);
    state.ResumeTiming();
    d.Show(element);
  }
}

void RepeatOpen(benchmark::State& state, int index, size_t n) {
  Designer d;
  GDataSystem* element = d.Add(Row(index));
  d.Show(element);
  std::vector<CBtnSelectOne*> pickers = PickersOf(d, element);
  CBtnSelectOne& picker = *pickers.at(n);
  OpenPopup(d, picker);
  ClosePopup(d, picker);
  for (auto _ : state) {
    OpenPopup(d, picker);
    state.PauseTiming();
    ClosePopup(d, picker);
    state.ResumeTiming();
  }
}

std::string Demangled(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name ? name : type.name();
  std::free(name);
  std::erase(text, ' ');  // one word in the list of pickers
  return text;
}

// One figure per page row and per picker of its page; the pickers are found on a shown page.
// Not in a child: a child registers nothing.
const bool kPageFigures = [] {
  if (std::getenv("DV_BENCH_CHILD")) return false;
  const int runs = FreshRuns();
  for (int i = 0; i < int(SettingPageRows().size()); ++i) {
    const std::string page = std::to_string(i) + "_" + Row(i).pageClass;
    benchmark::RegisterBenchmark(("PageFirstShow/" + page).c_str(),
                                 [i](benchmark::State& s) { FromChildren(s, "first-show", std::to_string(i)); })
        ->UseManualTime()->Iterations(runs)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("PageRepeatVisit/" + page).c_str(), [i](benchmark::State& s) { RepeatVisit(s, i); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

// Lists the pickers of every page, one "row picker name" line each (a child job: finding them
// shows every page, which must not warm the parent).
double ListPickers(const std::string&) {
  Designer d;
  for (int i = 0; i < int(SettingPageRows().size()); ++i) {
    GDataSystem* element = d.Add(Row(i));
    d.Show(element);
    const std::vector<CBtnSelectOne*> pickers = PickersOf(d, element);
    for (size_t n = 0; n < pickers.size(); ++n)
      std::printf("%d %zu %s\n", i, n, Demangled(typeid(*pickers[n]->Provider())).c_str());
  }
  return 0;
}
const bool kListPickersJob = RegisterChildJob("list-pickers", ListPickers);

const bool kPickerFigures = [] {
  if (std::getenv("DV_BENCH_CHILD")) return false;
  std::string text;
  if (!RunChildProcess("list-pickers", "", text)) return false;
  const int runs = FreshRuns();
  std::istringstream lines(text);
  int i = 0;
  size_t n = 0;
  std::string provider;
  while (lines >> i >> n >> provider) {
    const std::string name = std::to_string(i) + "_" + Row(i).pageClass + "/" + std::to_string(n) + "_" + provider;
    benchmark::RegisterBenchmark(("PickerFirstOpen/" + name).c_str(), [i, n](benchmark::State& s) {
      FromChildren(s, "first-open", std::to_string(i) + "/" + std::to_string(n));
    })->UseManualTime()->Iterations(runs)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("PickerRepeatOpen/" + name).c_str(),
                                 [i, n](benchmark::State& s) { RepeatOpen(s, i, n); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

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
