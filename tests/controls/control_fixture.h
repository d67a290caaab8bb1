#pragma once
// A page window on the headless backend that records what its controls send it, and strips
// whose frames each have a colour of their own, so that the frame shown can be read back.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "canvas/gdi_canvas.h"
#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"
#include "platform/win/headless/message_spy.h"

namespace ctltest {

// Frame i of a test strip is filled with this colour.
inline Gdiplus::ARGB FrameColor(int i) { return 0xFF000000u | (uint32_t(10 + 20 * i) << 16) | 0x40u; }
// The index of the frame colour at a pixel, -1 when none matches.
inline int FrameIndexOf(uint32_t pixel) {
  for (int i = 0; i < 14; ++i) {
    if (pixel == FrameColor(i)) return i;
  }
  return -1;
}

// count frames of w x h side by side.
inline void MakeStrip(GdiCanvas& strip, int count, int w, int h) {
  GdiCanvas::Create(strip, count * w, h, Gdiplus::SmoothingModeNone);
  for (int i = 0; i < count; ++i) {
    Gdiplus::SolidBrush b{Gdiplus::Color(FrameColor(i))};
    strip.graphics->FillRectangle(&b, Gdiplus::REAL(i * w), 0.0f, Gdiplus::REAL(w), Gdiplus::REAL(h));
  }
}

// The page: a popup at the screen origin, so client and screen coordinates agree.
class Page : public CWnd {
 public:
  struct Received {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    uint64_t atMs;
  };
  explicit Page(win::HeadlessBackend& backend) : backend_(backend) {}
  void Open(int w = 600, int h = 400) {
    CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, w, h),
             nullptr, 0);
  }
  // Records msg (and answers 0) from now on.
  void Record(UINT msg) {
    OnMessage(msg, [this, msg](WPARAM w, LPARAM l) -> LRESULT {
      received.push_back({msg, w, l, backend_.NowMs()});
      if (onReceive) onReceive(msg, w, l);
      return 0;
    });
  }
  std::vector<Received> Of(UINT msg) const {
    std::vector<Received> out;
    for (const auto& r : received) {
      if (r.msg == msg) out.push_back(r);
    }
    return out;
  }
  std::vector<Received> received;
  std::function<void(UINT, WPARAM, LPARAM)> onReceive;

 private:
  win::HeadlessBackend& backend_;
};

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override { page.Open(); }
  void TearDown() override { page.DestroyWindow(); }
  // Milliseconds since the fixture's start.
  uint64_t Now() { return backend.NowMs(); }
  void Run(uint64_t ms) { backend.RunFor(ms); }
  void Pump() { backend.Pump(); }
  void Move(int x, int y) {
    backend.MoveMouse(x, y);
    Pump();
  }
  void Down(int x, int y) {
    backend.MouseDown(x, y);
    Pump();
  }
  void Up(int x, int y) {
    backend.MouseUp(x, y);
    Pump();
  }

  win::HeadlessBackend backend;
  Page page{backend};
};

}  // namespace ctltest
