#pragma once
// The drawing surface of a per-pixel-alpha popup: draw into the graphics that Create returns,
// then Update moves the window and shows the picture in one step.
#include <cstdint>
#include <memory>

#include "canvas/memory_dc.h"
#include "platform/gdiplus/graphics.h"
#include "platform/win/win.h"

class LayeredWindowDC {
 public:
  LayeredWindowDC() = default;
  LayeredWindowDC(const LayeredWindowDC&) = delete;
  LayeredWindowDC& operator=(const LayeredWindowDC&) = delete;
  ~LayeredWindowDC() { Release(); }

  // Releases the previous surface and makes a transparent width x height one for the window.
  Gdiplus::Graphics* Create(int width, int height, HWND window);
  // Makes the window layered if it is not, and shows the picture at screen position (x, y).
  void Update(int x, int y);
  void Release();

  HDC windowDC = nullptr;
  MemoryDC memory;  // the memory context and its bitmap
  HDC updateDC = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  HWND window = nullptr;
  std::unique_ptr<Gdiplus::Graphics> graphics;
};
