#pragma once
// A border setting turned into a pen.
#include <memory>

#include "platform/gdiplus/pen.h"

namespace Draw3 {

enum BorderType : int {
  BorderDash = 0,
  BorderDashDot = 1,
  BorderDashDotDot = 2,
  BorderDot = 3,
  BorderSolid = 4,  // and any value without a name
  BorderNone = 5,
};

class GBorder {
 public:
  GBorder() = default;
  virtual ~GBorder() = default;
  virtual std::unique_ptr<GBorder> Clone() const { return std::make_unique<GBorder>(*this); }
  // A pen of color and width (world units) with the type's dash style; null for BorderNone.
  std::unique_ptr<Gdiplus::Pen> CreatePen() const;

  int32_t type = BorderSolid;
  float width = 1.0f;
  Gdiplus::ARGB color = 0xFF000000u;
};

}  // namespace Draw3
