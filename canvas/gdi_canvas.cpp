#include "canvas/gdi_canvas.h"

#include "canvas/png_resource.h"

using Gdiplus::Bitmap;
using Gdiplus::Graphics;

namespace {

// One transparent pixel stands for the desktop, one for each thread: Cairo surfaces are not to be
// used by two threads at once, and every canvas on every drawing thread starts from it.
Bitmap& DesktopSurface() {
  thread_local Bitmap desktop(1, 1);
  return desktop;
}

}  // namespace

std::unique_ptr<Graphics> CreateDesktopGraphics() { return std::make_unique<Graphics>(&DesktopSurface()); }

std::unique_ptr<Bitmap> CreateCompatibleBitmap(int width, int height, const Graphics* reference) {
  if (reference != nullptr) return std::make_unique<Bitmap>(width, height, reference);
  return std::make_unique<Bitmap>(width, height, CreateDesktopGraphics().get());
}

int GdiCanvas::Create(GdiCanvas& canvas, int width, int height, Gdiplus::SmoothingMode smoothing,
                      const Graphics* reference) {
  // Build first, then replace: the reference may be this canvas's own graphics.
  std::unique_ptr<Bitmap> bitmap = CreateCompatibleBitmap(width, height, reference);
  auto graphics = std::make_unique<Graphics>(bitmap.get());
  graphics->SetSmoothingMode(smoothing);
  Release(canvas);
  canvas.bitmap = std::move(bitmap);
  canvas.graphics = std::move(graphics);
  return 1;
}

void GdiCanvas::Release(GdiCanvas& canvas) {
  canvas.graphics.reset();
  canvas.bitmap.reset();
}

void GdiCanvas::CopyFrom(GdiCanvas& target, const GdiCanvas& source, int x, int y, int width, int height) {
  // Into a fresh canvas first, so that copying a canvas onto itself reads intact pixels.
  GdiCanvas copy;
  Create(copy, width, height, Gdiplus::SmoothingModeHighQuality, source.graphics.get());
  if (source.bitmap) {
    copy.graphics->DrawImage(source.bitmap.get(), Gdiplus::RectF(0, 0, float(width), float(height)),
                             float(x), float(y), float(width), float(height), Gdiplus::UnitPixel);
  }
  Release(target);
  target.bitmap = std::move(copy.bitmap);
  target.graphics = std::move(copy.graphics);
}

int GdiCanvas::CreateFromImage(GdiCanvas& canvas, const Gdiplus::Image* image) {
  Release(canvas);
  if (image == nullptr) return 0;
  const int w = int(image->GetWidth());
  const int h = int(image->GetHeight());
  const int result = Create(canvas, w, h, Gdiplus::SmoothingModeHighQuality);
  if (result) canvas.graphics->DrawImage(image, 0.0f, 0.0f, float(w), float(h));
  return result;
}

int GdiCanvas::CreateFromPng(GdiCanvas& canvas, int id) {
  std::unique_ptr<Bitmap> png = LoadPngResource(id);
  if (!png) return 0;
  return CreateFromImage(canvas, png.get());
}
