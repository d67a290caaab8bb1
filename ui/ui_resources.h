#pragma once
// The shared UI resources every skinned window draws with, named by index: four fonts, nine
// colours with four brushes, and two shared pictures.
#include <array>
#include <cstdint>
#include <memory>

#include "canvas/gdi_canvas.h"
#include "platform/afx/gdi_objects.h"

// 0 Verdana 16 normal, 1 Verdana 16 bold, 2 Tahoma 13 normal (the text font of skinned edits,
// labels and group lines), 3 Tahoma 13 bold; heights are cell heights in pixels.
class UiFontSet {
 public:
  UiFontSet();
  CFont& operator[](std::size_t i) { return *fonts_[i]; }
  CFont* Get(std::size_t i) { return fonts_[i].get(); }
  static constexpr std::size_t kCount = 4;

 private:
  std::array<std::unique_ptr<CFont>, kCount> fonts_;
};

class UiColorTable {
 public:
  UiColorTable();
  static constexpr std::size_t kColors = 9;
  static constexpr std::size_t kBrushes = 4;
  COLORREF Color(std::size_t i) const { return colors_[i]; }
  CBrush* Brush(std::size_t i) { return brushes_[i].get(); }

 private:
  std::array<COLORREF, kColors> colors_;
  std::array<std::unique_ptr<CBrush>, kBrushes> brushes_;
};

// 0: the element-kind icon strip (PNG 270, forty 28 x 28 icons); 1: the checkerboard tile
// (PNG 133) drawn under transparent colours. A picture that cannot be loaded stays empty.
class SharedImageSet {
 public:
  SharedImageSet();
  ~SharedImageSet();
  static constexpr std::size_t kCount = 2;
  GdiCanvas& operator[](std::size_t i) { return canvases_[i]; }

 private:
  std::array<GdiCanvas, kCount> canvases_;
};

// The process's one set of shared UI resources, made on first use on the UI thread. The
// document manager hands out these same objects, so the controls reach them without it.
UiFontSet& SharedUiFonts();
UiColorTable& SharedUiColors();
SharedImageSet& SharedUiImages();

// A colour-table entry as an opaque GDI+ colour.
inline uint32_t OpaqueArgb(COLORREF c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
