#pragma once
// A memory drawing surface: a device context over an image surface of its own.
#include <cairo.h>

#include <cstdint>
#include <memory>

#include "platform/gdiplus/hdc.h"

struct MemoryDC {
  std::unique_ptr<DeviceContext> dc;
  cairo_surface_t* bitmap = nullptr;  // owned; the surface the context draws into
  int32_t width = 0;
  int32_t height = 0;

  MemoryDC() = default;
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  ~MemoryDC() { Release(*this); }

  // Replaces the context and surface by new ones of cx x cy pixels (transparent). Returns 1.
  static int Create(MemoryDC& dc, int cx, int cy);
  static void Release(MemoryDC& dc);
};
