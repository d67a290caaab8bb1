#pragma once
// The fixture of the display tests: the GTK backend on the current display, the layer's loop
// run until a condition holds, and the screen's colours as the X server and xwd see them.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/gtk/gtk_backend.h"
#include "tests/platform/win/test_window.h"

namespace wintest {

using Clock = std::chrono::steady_clock;

class OnDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = win::gtk::GtkBackend::Open();
    ASSERT_NE(backend, nullptr);
  }
  void TearDown() override {
    backend.reset();
    Handlers().clear();
  }

  // Runs the layer's loop (messages and GTK events) until done() or the time-out.
  bool RunUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
      if (Clock::now() > end) return false;
      const uint64_t gen = backend->WakeGeneration();
      win::PumpPending();
      if (!done()) backend->WaitForEvents(20, gen);
    }
    return true;
  }

  // The colour on the screen (0xRRGGBB), read back from the X server.
  static uint32_t ScreenAt(int x, int y) {
    gdk_display_sync(gdk_display_get_default());
    GdkPixbuf* p = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), x, y, 1, 1);
    if (!p) return 0xFFFFFFFF;
    const guchar* px = gdk_pixbuf_get_pixels(p);
    const uint32_t rgb = (uint32_t{px[0]} << 16) | (uint32_t{px[1]} << 8) | px[2];
    g_object_unref(p);
    return rgb;
  }

  // The colours at the points as a screenshot taken by another program (xwd) holds them.
  static std::vector<uint32_t> ShotAt(std::initializer_list<POINT> points) {
    gdk_display_sync(gdk_display_get_default());
    const std::string file = ::testing::TempDir() + "display_test_shot.xwd";
    std::vector<uint32_t> out;
    if (Run("xwd -root -silent -out " + file) != 0) return out;
    for (const POINT& p : points) {
      const std::string command =
          std::string(SHOT_TOOL) + " pixel " + file + " " + std::to_string(p.x) + " " + std::to_string(p.y);
      FILE* pipe = popen(command.c_str(), "r");
      char hex[16] = {};
      const bool read = pipe && std::fgets(hex, sizeof hex, pipe);
      if (pipe) pclose(pipe);
      out.push_back(read ? static_cast<uint32_t>(std::strtoul(hex, nullptr, 16)) : 0xFFFFFFFF);
    }
    std::remove(file.c_str());
    return out;
  }

  bool ShowsAt(int x, int y, uint32_t rgb) {
    return RunUntil([&] { return ScreenAt(x, y) == rgb; });
  }

  static int Run(const std::string& command) { return std::system(command.c_str()); }

  std::unique_ptr<win::gtk::GtkBackend> backend;
};

}  // namespace wintest

// Last: X11's headers define macros (None, Status, ...) that the layer's names would meet.
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace wintest {

// The window manager's close: WM_DELETE_WINDOW sent to the window.
inline void SendWindowManagerClose(GdkWindow* g) {
  Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = GDK_WINDOW_XID(g);
  ev.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, GDK_WINDOW_XID(g), False, NoEventMask, &ev);
  XFlush(x);
}

}  // namespace wintest
