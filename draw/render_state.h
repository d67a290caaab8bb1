#pragma once
// Scopes that set a graphics setting for one drawing call and put the caller's back on return.
#include "platform/gdiplus/graphics.h"

namespace Draw3 {

class SmoothingScope {
 public:
  SmoothingScope(Gdiplus::Graphics& g, Gdiplus::SmoothingMode mode)
      : g_(g), saved_(g.GetSmoothingMode()) {
    g.SetSmoothingMode(mode);
  }
  ~SmoothingScope() { g_.SetSmoothingMode(saved_); }
  SmoothingScope(const SmoothingScope&) = delete;
  SmoothingScope& operator=(const SmoothingScope&) = delete;

 private:
  Gdiplus::Graphics& g_;
  Gdiplus::SmoothingMode saved_;
};

class TextHintScope {
 public:
  TextHintScope(Gdiplus::Graphics& g, Gdiplus::TextRenderingHint hint)
      : g_(g), saved_(g.GetTextRenderingHint()) {
    g.SetTextRenderingHint(hint);
  }
  ~TextHintScope() { g_.SetTextRenderingHint(saved_); }
  TextHintScope(const TextHintScope&) = delete;
  TextHintScope& operator=(const TextHintScope&) = delete;

 private:
  Gdiplus::Graphics& g_;
  Gdiplus::TextRenderingHint saved_;
};

}  // namespace Draw3
