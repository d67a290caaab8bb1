/*
 * Keeps pens independent of each other and of the caller's brush by cloning it, and answers a bad
 * width or dash style with a remembered error, leaving the old value in place.
 */
#include "platform/gdiplus/pen.h"

#include <cmath>

namespace Gdiplus {

// The width is 1 before SetWidth runs, so a rejected width such as -3 leaves 1.
Pen::Pen(const Color& c, REAL width) : color_(c), width_(1.0f) { SetWidth(width); }

Pen::Pen(const Brush* brush, REAL width) : width_(1.0f) {
  if (brush) {
    brush_.reset(brush->Clone());
    if (brush->GetType() == BrushTypeSolidColor) static_cast<const SolidBrush*>(brush)->GetColor(&color_);
  } else {
    last_ = InvalidParameter;
  }
  SetWidth(width);
}

// A field added to the class must be added here and in operator= as well.
Pen::Pen(const Pen& o)
    : color_(o.color_),
      brush_(o.brush_ ? o.brush_->Clone() : nullptr),
      width_(o.width_),
      dash_(o.dash_),
      join_(o.join_),
      startCap_(o.startCap_),
      endCap_(o.endCap_),
      miterLimit_(o.miterLimit_),
      last_(o.last_) {}

Pen& Pen::operator=(const Pen& o) {
  if (this != &o) {
    color_ = o.color_;
    brush_.reset(o.brush_ ? o.brush_->Clone() : nullptr);
    width_ = o.width_;
    dash_ = o.dash_;
    join_ = o.join_;
    startCap_ = o.startCap_;
    endCap_ = o.endCap_;
    miterLimit_ = o.miterLimit_;
    last_ = o.last_;
  }
  return *this;
}

Pen::~Pen() = default;

Status Pen::SetColor(const Color& c) {
  color_ = c;
  // From here on this is a colour pen; a pointer obtained earlier from GetBrush is no longer
  // valid.
  brush_.reset();
  return Ok;
}

Status Pen::SetWidth(REAL w) {
  // The isfinite test also rejects NaN, which w < 0 would let through; 0 is accepted.
  if (!std::isfinite(w) || w < 0) return last_ = InvalidParameter;
  width_ = w;
  return Ok;
}

Status Pen::SetDashStyle(DashStyle s) {
  if (s < DashStyleSolid || s > DashStyleDashDotDot) return last_ = InvalidParameter;
  dash_ = s;
  return Ok;
}

}  // namespace Gdiplus
