#pragma once
// Colour ramps rendered straight into device pixels: the ramp is tabulated once per fill, and each
// pixel looks its colour up by its position along the ramp.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdiplus/types.h"

namespace Gdiplus::detail {

struct RampStop {
  double position;  // 0..1 along the ramp, not decreasing from stop to stop
  Color color;      // not premultiplied
};

enum class RampExtend { Repeat, Pad, Reflect };

// The premultiplied colours of a ramp, looked up by fixed-point positions along it.
class RampTable {
 public:
  static constexpr int kFractionBits = 16;
  static constexpr int kEntryBits = 11;
  static constexpr std::int64_t kEntries = std::int64_t(1) << kEntryBits;
  static constexpr std::int64_t kUnit = kEntries << kFractionBits;  // the whole ramp

  // The stops must start at 0 and end at 1. Colours are interpolated unpremultiplied, then
  // premultiplied.
  RampTable(const std::vector<RampStop>& stops, RampExtend extend);
  // The table of these stops, kept from the last call on this thread: painters fill shape after
  // shape with the same brush, and a table costs more than a small fill.
  static std::shared_ptr<const RampTable> For(const std::vector<RampStop>& stops, RampExtend extend);
  bool Opaque() const { return opaque_; }
  // A position along the ramp (1 is its end) in fixed point, rounded; it must be well inside the
  // range of the type.
  static std::int64_t Fixed(double t) {
    const double v = t * double(kUnit);
    return std::int64_t(v < 0 ? v - 0.5 : v + 0.5);
  }
  // w pixels from position f on (in units of kUnit per ramp), in steps of step.
  void Row(std::int64_t f, std::int64_t step, std::uint32_t* out, int w) const;

 private:
  std::vector<RampStop> stops_;
  std::vector<std::uint32_t> entries_;
  RampExtend extend_;
  bool opaque_;
};

// Where a pixel lies along the ramp: t = tx * x + ty * y + t0 for the pixel centred on (x, y).
struct RampPlane {
  double tx, ty, t0;
};

// Renders the ramp over the pixels [x0, x0 + w) x [y0, y0 + h) of the target, whose pixel centres
// lie on integer coordinates. Returns nullptr when the image cannot be made or when the ramp is so
// steep over the area that its positions leave the fixed-point range.
cairo_surface_t* RasterizeRamp(const std::vector<RampStop>& stops, RampExtend extend, const RampPlane& plane, int x0,
                               int y0, int w, int h);

}  // namespace Gdiplus::detail
