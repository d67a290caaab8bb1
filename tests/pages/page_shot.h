#pragma once
// A page as the screen shows it, written as a PNG into DV_SHOT_DIR (when set) for a look.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdiplus/image_codec.h"
#include "platform/win/headless/headless_backend.h"

namespace pagetest {

// The window and its visible descendants, composed from their surfaces, as the screen shows them.
inline void Compose(win::HeadlessBackend& backend, HWND hwnd, Gdiplus::Bitmap& into, POINT origin) {
  RECT client{};
  ::GetClientRect(hwnd, &client);
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      const int X = origin.x + x, Y = origin.y + y;
      if (X < 0 || Y < 0 || X >= int(into.GetWidth()) || Y >= int(into.GetHeight())) continue;
      const uint32_t p = backend.PixelAt(hwnd, x, y);
      if (p >> 24) into.SetPixel(X, Y, Gdiplus::Color(p | 0xFF000000u));
    }
  }
  std::vector<HWND> children;
  for (HWND c = ::GetWindow(hwnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!::IsWindowVisible(*it)) continue;
    RECT r{};
    ::GetWindowRect(*it, &r);
    POINT at{r.left, r.top};
    ::ScreenToClient(hwnd, &at);
    Compose(backend, *it, into, POINT{origin.x + at.x, origin.y + at.y});
  }
}

inline void Shot(win::HeadlessBackend& backend, HWND hwnd, const std::string& name) {
  const char* dir = std::getenv("DV_SHOT_DIR");
  if (!dir) return;
  for (int i = 0; i < 3; ++i) backend.RunFor(100);  // animations settle
  RECT r{};
  ::GetClientRect(hwnd, &r);
  Gdiplus::Bitmap bitmap(r.right, r.bottom);
  Compose(backend, hwnd, bitmap, POINT{0, 0});
  std::vector<unsigned char> png;
  ASSERT_TRUE(Gdiplus::EncodePng(bitmap, &png));
  std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

}  // namespace pagetest
