// Every template drawn as a thumbnail on four threads at once while a live preview runs, with
// drawing threads ending and starting all the time as the previews' render threads do: each
// thumbnail must come out as it does when drawn alone.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "live/preview_control.h"
#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"
#include "templates/template_list.h"

namespace {

using Pixels = std::vector<uint32_t>;
constexpr int kSize = 128;

struct Job {
  const char* className;
  int variant;
};

std::vector<Job> EveryThumbnail() {
  std::vector<Job> jobs;
  for (const Templates::TemplateInfo& info : Templates::AllTemplates())
    for (int v = 0; v < info.variantCount; ++v) jobs.push_back({info.className, v});
  return jobs;
}

// The thumbnail as the gallery draws it, on the calling thread, with objects of its own.
Pixels Draw(const Job& job) {
  std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(job.className);
  if (!entry) return {};
  GdiCanvas canvas;
  entry->RenderThumbnail(canvas, kSize, kSize, job.variant);
  if (!canvas.bitmap) return {};
  cairo_surface_t* s = canvas.bitmap->Surface();
  cairo_surface_flush(s);
  Pixels out(size_t(kSize) * kSize);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < kSize; ++y) std::memcpy(&out[size_t(y) * kSize], data + size_t(y) * size_t(stride), 4 * kSize);
  return out;
}

TEST(TemplateThreads, EveryTemplateDrawsOnFourThreadsAtOnceWhileAPreviewRuns) {
  const std::vector<Job> jobs = EveryThumbnail();
  ASSERT_GT(jobs.size(), 100u);
  std::vector<Pixels> alone(jobs.size());
  for (size_t i = 0; i < jobs.size(); ++i) alone[i] = Draw(jobs[i]);

  win::HeadlessBackend backend;
  CWnd parent;
  parent.CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300),
                  nullptr, 0);
  CPreviewPartControl2 preview;
  ASSERT_TRUE(preview.Create(&parent, CRect(10, 10, 210, 210), 10003));

  // Four lanes, each a run of short-lived threads that take a few thumbnails each, so that
  // threads end while the others draw text, and start again.
  std::vector<Pixels> together(jobs.size());
  std::atomic<size_t> next{0};
  std::atomic<int> lanesDone{0};
  auto lane = [&] {
    for (bool more = true; more;) {
      std::thread t([&] {
        for (int k = 0; k < 3; ++k) {
          const size_t i = next++;
          if (i >= jobs.size()) {
            more = false;
            return;
          }
          together[i] = Draw(jobs[i]);
        }
      });
      t.join();
    }
    ++lanesDone;
  };
  std::vector<std::thread> lanes;
  for (int i = 0; i < 4; ++i) lanes.emplace_back(lane);

  // Meanwhile the UI thread shows template after template in the preview, which stops its render
  // thread and starts another each time, as moving through the layer tree does.
  size_t shown = 0;
  while (lanesDone < 4) {
    const Job& job = jobs[(shown * 37) % jobs.size()];
    std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(job.className);
    std::unique_ptr<GGauge::GDataRoot> root = entry ? entry->Build(200, 200, job.variant) : nullptr;
    preview.SetGauge(root.get());
    for (int i = 0; i < 10; ++i) {
      backend.Pump();
      preview.SetValueByName(L"", double(i));
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ++shown;
  }
  for (auto& t : lanes) t.join();
  preview.DestroyWindow();
  parent.DestroyWindow();
  EXPECT_GT(shown, 1u);

  for (size_t i = 0; i < jobs.size(); ++i) {
    SCOPED_TRACE(std::string(jobs[i].className) + " variant " + std::to_string(jobs[i].variant));
    ASSERT_EQ(together[i].size(), size_t(kSize) * kSize);
    // Clocks show the time of the draw: one drawn alone again in the same second must agree.
    if (together[i] != alone[i]) {
      EXPECT_TRUE(together[i] == Draw(jobs[i])) << "differs from the thumbnail drawn alone";
    }
  }
}

}  // namespace
