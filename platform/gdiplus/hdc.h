#pragma once
// A device context is a drawing surface owned by the window layer (a window's or a memory
// surface); the drawing layer draws on it through Graphics(HDC). The window layer keeps its GDI
// state here too: the selected objects (owned by the layer), colours and the clip.
#include <cairo.h>

#include <vector>

struct DcRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct DcState {
  void* font = nullptr;
  void* brush = nullptr;
  void* pen = nullptr;
  void* bitmap = nullptr;
  unsigned textColor = 0x000000;  // COLORREF
  unsigned bkColor = 0xFFFFFF;
  int bkMode = 2;  // OPAQUE
  int penX = 0, penY = 0;
  bool clipped = false;  // clip holds the included area (logical coordinates)
  DcRect clip;
  std::vector<DcRect> excluded;
};

struct DeviceContext {
  cairo_surface_t* surface = nullptr;
  double originX = 0, originY = 0;
  DcState gdi;
  std::vector<DcState> saved;  // SaveDC stack
};
using HDC = DeviceContext*;
