// A worker thread that talks to the UI thread with sent messages, stopped by the UI thread.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/win/headless/headless_backend.h"
#include "platform/win/win.h"
#include "ui/messages.h"
#include "ui/worker_thread.h"

namespace {

std::atomic<int> g_handled{0};
win::HeadlessBackend* g_backend = nullptr;

LRESULT GalleryProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == UM_THUMBNAIL_READY) {
    ++g_handled;
    return 1;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

struct SenderData : ThreadData {
  HWND target = nullptr;
  sys::Event entered{true, false};
  std::atomic<LRESULT> lastResult{-1};
  std::atomic<bool> lastDelivered{true};
  std::atomic<int> sends{0};
};

// Keeps handing thumbnails to the window until stopped, like the gallery's thread.
uint32_t SendUntilStopped(void* param) {
  auto* holder = static_cast<WorkerThread*>(param);
  auto& d = *static_cast<SenderData*>(holder->data);
  while (!holder->stop.IsSet()) {
    d.entered.Set();
    d.lastResult = SendMessageW(d.target, UM_THUMBNAIL_READY, 0, 0);
    d.lastDelivered = win::LastSendDelivered();  // false: the thumbnail is still the thread's to free
    ++d.sends;
  }
  return 0;
}

class WorkerSend : public ::testing::Test {
 protected:
  void SetUp() override {
    g_handled = 0;
    WNDCLASSW wc;
    wc.lpfnWndProc = GalleryProc;
    wc.lpszClassName = L"DvWorkerSendTest";
    RegisterClassW(&wc);
    data.target = CreateWindowExW(0, L"DvWorkerSendTest", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                  nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(data.target, nullptr);
    // A stop that overruns its bound is a failure here; pumping then lets the worker go, so a
    // broken stop fails the test instead of hanging it.
    g_backend = &backend;
    WorkerThread::SetOverrunHandler([](WorkerThread&) {
      ADD_FAILURE() << "the worker did not stop in time";
      g_backend->Pump();
    });
  }
  void TearDown() override {
    WorkerThread::SetOverrunHandler(nullptr);
    g_backend = nullptr;
    DestroyWindow(data.target);
  }

  win::HeadlessBackend backend;
  SenderData data;
};

TEST_F(WorkerSend, WorkerBlockedInASendToTheUiThreadStopsWithoutFreezingIt) {
  WorkerThread holder;
  holder.Start(&SendUntilStopped, &data);
  ASSERT_TRUE(data.entered.Wait());
  // The UI thread stops the worker without pumping: the pending send must give up by itself.
  EXPECT_EQ(holder.Stop(), WorkerStopResult::kStopped);
  EXPECT_EQ(data.lastResult.load(), 0);
  EXPECT_FALSE(data.lastDelivered.load());
  backend.Pump();
  EXPECT_EQ(g_handled.load(), 0);  // the abandoned thumbnail is not delivered afterwards
}

TEST_F(WorkerSend, SendsAreHandledOnTheUiThreadWhileItPumps) {
  WorkerThread holder;
  holder.Start(&SendUntilStopped, &data);
  while (data.sends.load() < 3) backend.Pump();
  EXPECT_EQ(data.lastResult.load(), 1);
  EXPECT_GE(g_handled.load(), 3);
  EXPECT_EQ(holder.Stop(), WorkerStopResult::kStopped);
}

}  // namespace
