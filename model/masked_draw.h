#pragma once
// The first and last steps of an element's draw when it has a mask: clip to the mask mapped into
// the root's canvas, and give the caller its graphics state back afterwards.
#include <optional>

#include "draw/render_state.h"
#include "model/mask.h"
#include "model/member.h"

namespace GGauge {

class MaskedDraw {
 public:
  // An enabled mask needs a parent layer (else the element draws nothing). In a layer that is in
  // no root there is no canvas to map the mask into: the element draws unclipped.
  MaskedDraw(Gdiplus::Graphics& graphics, const GMember& element, MaskHelper& mask);
  MaskedDraw(const MaskedDraw&) = delete;
  MaskedDraw& operator=(const MaskedDraw&) = delete;

  // True when the element must draw nothing.
  bool Skip() const { return skip_; }

 private:
  bool skip_ = false;
  std::optional<Draw3::GraphicsStateScope> keeper_;
};

}  // namespace GGauge
