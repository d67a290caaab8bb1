#include <cmath>
#include <vector>

#include "platform/gdiplus/column_fill.h"
#include "platform/gdiplus/direct_target.h"
#include "platform/gdiplus/graphics.h"

namespace Gdiplus {

Status Graphics::FillColumnBoxes(const Color& color, const PointF* corners, INT boxCount) {
  if (!cr_ || !corners || boxCount <= 0) return Record(InvalidParameter);
  // A translucent colour would have to be premultiplied as Cairo does it.
  if (!Antialiased() || color.GetA() != 255) return NotImplemented;
  // Device space as Cairo fills: world to pixels with the pixel-centre offset.
  cairo_matrix_t m = WorldToPixels();
  if (m.xy != 0 || m.yx != 0 || !(m.xx > 0) || m.yy == 0) return NotImplemented;
  m.x0 += 0.5;
  m.y0 += 0.5;
  thread_local std::vector<detail::ColumnBox> boxes;
  boxes.clear();
  double lastRight = -HUGE_VAL;
  for (INT i = 0; i < boxCount; ++i) {
    double x0 = corners[2 * i].X, y0 = corners[2 * i].Y, x1 = corners[2 * i + 1].X, y1 = corners[2 * i + 1].Y;
    cairo_matrix_transform_point(&m, &x0, &y0);
    cairo_matrix_transform_point(&m, &x1, &y1);
    if (y0 > y1) std::swap(y0, y1);
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return NotImplemented;
    if (!(x1 > x0) || !(y1 > y0)) continue;
    // Coverage is worked out box by box: no pixel may take area from two.
    if (std::floor(x0) < lastRight) return NotImplemented;
    lastRight = std::ceil(x1);
    boxes.push_back({x0, x1, y0, y1});
  }
  if (boxes.empty()) return Ok;
  cairo_save(cr_);
  ApplyClip();
  detail::DirectTarget target;
  const bool direct = detail::DirectTargetOf(cr_, clip_.has_value(), target);
  if (direct) {
    detail::FillColumnBoxes(target, color.GetValue(), boxes.data(), boxes.size());
    detail::MarkWritten(target, target.x0, target.y0, target.x1 - target.x0, target.y1 - target.y0);
  }
  cairo_restore(cr_);
  return direct ? Ok : NotImplemented;
}

}  // namespace Gdiplus
