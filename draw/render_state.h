#pragma once
// Scopes that put the caller's graphics settings back on return: the whole state, or the one
// setting a drawing call changes.
#include "platform/gdiplus/graphics.h"

namespace Draw3 {

// Puts back everything a painter may change (clip, transform, smoothing, text hint,
// interpolation) as it was when the scope began.
class GraphicsStateScope {
 public:
  explicit GraphicsStateScope(Gdiplus::Graphics& g) : g_(g), saved_(g.GetState()) {}
  ~GraphicsStateScope() { g_.SetState(saved_); }
  GraphicsStateScope(const GraphicsStateScope&) = delete;
  GraphicsStateScope& operator=(const GraphicsStateScope&) = delete;

 private:
  Gdiplus::Graphics& g_;
  Gdiplus::Graphics::State saved_;
};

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
