/*
 * Draws into a memory bitmap and hands it, alpha included, to UpdateLayeredWindow, so Create must
 * come before Update, and Release returns the object to its empty state.
 */
#include "controls/layered_window_dc.h"

Gdiplus::Graphics* LayeredWindowDC::Create(int w, int h, HWND hwnd) {
  Release();
  width = w;
  height = h;
  window = hwnd;
  windowDC = GetDC(hwnd);
  MemoryDC::Create(memory, w, h);
  updateDC = GetDC(hwnd);
  graphics = std::make_unique<Gdiplus::Graphics>(memory.dc.get());
  return graphics.get();
}

void LayeredWindowDC::Update(int x, int y) {
  if (!window) return;
  const auto ex = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
  if (!(ex & WS_EX_LAYERED)) SetWindowLongPtrW(window, GWL_EXSTYLE, LONG_PTR(ex | WS_EX_LAYERED));
  if (graphics) cairo_surface_flush(memory.bitmap);
  const POINT at{x, y};
  const SIZE size{width, height};
  const POINT origin{0, 0};
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  UpdateLayeredWindow(window, updateDC, &at, &size, memory.dc.get(), &origin, 0, &blend, ULW_ALPHA);
}

void LayeredWindowDC::Release() {
  // The graphics draws into the memory context, so it goes before that context. ReleaseDC needs
  // the window handle, which is therefore cleared last.
  graphics.reset();
  if (updateDC) ReleaseDC(window, updateDC);
  if (windowDC) ReleaseDC(window, windowDC);
  updateDC = windowDC = nullptr;
  MemoryDC::Release(memory);
  width = height = 0;
  window = nullptr;
}
