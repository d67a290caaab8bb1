#pragma once
// A device context is a drawing surface owned by the window layer (a window's or a memory
// surface); the drawing layer draws on it through Graphics(HDC).
#include <cairo.h>

struct DeviceContext {
  cairo_surface_t* surface = nullptr;
  double originX = 0, originY = 0;
};
using HDC = DeviceContext*;
