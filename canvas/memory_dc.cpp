#include "canvas/memory_dc.h"

#include <algorithm>

int MemoryDC::Create(MemoryDC& dc, int cx, int cy) {
  Release(dc);
  // A negative size would give an unusable surface: such a context is simply empty.
  dc.width = std::max(cx, 0);
  dc.height = std::max(cy, 0);
  dc.bitmap = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, dc.width, dc.height);
  dc.dc = std::make_unique<DeviceContext>();
  dc.dc->surface = dc.bitmap;
  return 1;
}

void MemoryDC::Release(MemoryDC& dc) {
  dc.dc.reset();
  if (dc.bitmap != nullptr) cairo_surface_destroy(dc.bitmap);
  dc.bitmap = nullptr;
  dc.width = 0;
  dc.height = 0;
}
