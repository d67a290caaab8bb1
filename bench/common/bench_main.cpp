// The main of every benchmark program. It adds the reference every figure is read against, a
// 400 x 400 opaque picture copied 1:1 onto a canvas of the same size, and reports each figure as a
// multiple of it: as a table at the end of the run, or appended to the file named by
// DV_BENCH_SUMMARY, where scripts/bench gathers the figures of all programs into one table.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/common/fresh_process.h"
#include "bench/common/image_copy.h"
#include "platform/gdiplus/graphics.h"

namespace {

const char kReference[] = "FullSizeImageCopy";
// A program may add this copy at other sizes with SizedImageCopy (image_copy.h).
const std::string kSizedReference = "SizedImageCopy";

// The copy is Cairo's own composite of the picture over the canvas, not our drawing code: the
// unit must not move when our image drawing gets faster.
void CopyImage(benchmark::State& state, int side) {
  Gdiplus::Bitmap picture(side, side);
  {
    Gdiplus::Graphics g(&picture);
    g.Clear(Gdiplus::Color(0xFF336699u));
  }
  Gdiplus::Bitmap canvas(side, side);
  cairo_t* cr = cairo_create(canvas.Surface());
  cairo_set_source_surface(cr, picture.Surface(), 0, 0);
  for (auto _ : state) {
    cairo_paint(cr);
    cairo_surface_flush(canvas.Surface());
    benchmark::ClobberMemory();
  }
  cairo_destroy(cr);
}

void FullSizeImageCopy(benchmark::State& state) { CopyImage(state, 400); }

}  // namespace

void SizedImageCopy(benchmark::State& state) { CopyImage(state, int(state.range(0))); }

namespace {

// CPU time, not wall time: the figures stay comparable on a machine busy with other work.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::string program) : program_(std::move(program)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions, the mean stands for the benchmark.
      const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
      if ((run.run_type != Run::RT_Iteration && !mean) || run.error_occurred) continue;
      const std::string name = run.run_name.str();
      if (!times_.count(name)) order_.push_back(name);
      // A manual time is a CPU time measured elsewhere, such as in a child process.
      const bool manual = name.size() >= 12 && name.compare(name.size() - 12, 12, "/manual_time") == 0;
      times_[name] = (manual ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) /
                     benchmark::GetTimeUnitMultiplier(run.time_unit);  // seconds
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    auto ref = times_.find(kReference);
    if (ref == times_.end() || !(ref->second > 0)) return;
    const char* path = std::getenv("DV_BENCH_SUMMARY");
    FILE* out = path && *path ? std::fopen(path, "a") : nullptr;
    if (!out) std::printf("\nAs a multiple of the full-size image copy:\n");
    for (const std::string& name : order_) {
      if (name == kReference || name.rfind(kSizedReference, 0) == 0) continue;
      // "Name/N" is read against the copy of an N x N picture when the program measured one.
      const size_t slash = name.rfind('/');
      const auto sized = slash == std::string::npos ? times_.end()
                                                    : times_.find(kSizedReference + name.substr(slash));
      const bool same = sized != times_.end() && sized->second > 0;
      std::fprintf(out ? out : stdout, "%-44s %9.2f\n",
                   (program_ + "/" + name + (same ? " (same-size copy)" : "")).c_str(),
                   times_[name] / (same ? sized->second : ref->second));
    }
    if (out) std::fclose(out);
  }

 private:
  std::string program_;
  std::vector<std::string> order_;
  std::map<std::string, double> times_;
};

// "bench_gdiplus" from the program's path, without the folder and the common prefix.
std::string ProgramName(const char* argv0) {
  std::string name = argv0 ? argv0 : "bench";
  const size_t slash = name.rfind('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  if (name.rfind("bench_", 0) == 0) name.erase(0, 6);
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  // A child run for a figure that needs a fresh process (fresh_process.h) measures only that.
  if (const int code = RunChildJobIfAsked(); code >= 0) std::_Exit(code);
  // A filter must not leave the reference out.
  std::vector<std::string> args(argv, argv + argc);
  const std::string filterFlag = "--benchmark_filter=";
  for (std::string& a : args) {
    if (a.rfind(filterFlag, 0) == 0) a = filterFlag + "(" + a.substr(filterFlag.size()) + ")|^" + kReference + "$";
  }
  std::vector<char*> argvCopy;
  for (std::string& a : args) argvCopy.push_back(a.data());
  argvCopy.push_back(nullptr);
  int count = argc;
  benchmark::RegisterBenchmark(kReference, FullSizeImageCopy);
  benchmark::Initialize(&count, argvCopy.data());
  if (benchmark::ReportUnrecognizedArguments(count, argvCopy.data())) return 1;
  RatioReporter reporter(ProgramName(argv[0]));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
