#pragma once
// An off-screen bitmap with the graphics that draws into it: every window paints double-buffered
// through one of these.
#include <memory>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"

struct GdiCanvas {
  std::unique_ptr<Gdiplus::Bitmap> bitmap;
  std::unique_ptr<Gdiplus::Graphics> graphics;

  // (Re)creates the canvas at width x height, compatible with the reference graphics (or with the
  // desktop when none is given), with the given smoothing mode. Returns 1.
  static int Create(GdiCanvas& canvas, int width, int height, Gdiplus::SmoothingMode smoothing,
                    const Gdiplus::Graphics* reference = nullptr);
  static void Release(GdiCanvas& canvas);
  // Makes the target a width x height copy of the part (x, y, width, height) of the source, in
  // pixel units; a source without bitmap gives an empty (transparent) target.
  static void CopyFrom(GdiCanvas& target, const GdiCanvas& source, int x, int y, int width, int height);
  // The canvas at the image's size with the image drawn at (0, 0).
  static int CreateFromImage(GdiCanvas& canvas, const Gdiplus::Image* image);
  // The canvas made from PNG resource id; 0 when there is no such resource.
  static int CreateFromPng(GdiCanvas& canvas, int id);
};

// A graphics on the desktop, used only as the reference for "compatible" bitmaps. Our desktop
// is always there, so this never fails.
std::unique_ptr<Gdiplus::Graphics> CreateDesktopGraphics();
// A transparent width x height bitmap compatible with the reference graphics, or with the desktop
// when none is given.
std::unique_ptr<Gdiplus::Bitmap> CreateCompatibleBitmap(int width, int height, const Gdiplus::Graphics* reference);
