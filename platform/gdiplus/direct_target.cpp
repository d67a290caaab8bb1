/*
 * Decides whether a draw may write the target's pixels directly, and within which bounds.
 * DirectTargetOf starts from the whole surface, narrows it to the clip and hands out the pixel
 * pointer; after writing, the caller reports the touched area through MarkWritten, which trims it
 * to the same bounds.
 */
#include "platform/gdiplus/direct_target.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus::detail {

bool DirectTargetOf(cairo_t* cr, bool hasClip, DirectTarget& out) {
  if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
  cairo_surface_t* s = cairo_get_target(cr);
  if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE || cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
    return false;
  double ox = 0, oy = 0, sx = 1, sy = 1;
  cairo_surface_get_device_offset(s, &ox, &oy);
  cairo_surface_get_device_scale(s, &sx, &sy);
  if (ox != 0 || oy != 0 || sx != 1 || sy != 1) return false;
  DirectTarget t;
  t.surface = s;
  t.x1 = cairo_image_surface_get_width(s);
  t.y1 = cairo_image_surface_get_height(s);
  if (hasClip) {
    // The clip in device space: read it under the identity matrix.
    cairo_matrix_t saved;
    // The caller's matrix is put back before any return, so a refusal leaves the context as it
    // was.
    cairo_get_matrix(cr, &saved);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_set_matrix(cr, &saved);
    // A clip that is not made of rectangles gives an error status here.
    bool usable = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles <= 1;
    // Everything is clipped away: the range becomes empty, yet the call still succeeds.
    if (usable && list->num_rectangles == 0) {
      t.x1 = t.x0;
      t.y1 = t.y0;
    } else if (usable) {
      const cairo_rectangle_t& r = list->rectangles[0];
      const double l = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
      usable = l == std::floor(l) && top == std::floor(top) && right == std::floor(right) &&
               bottom == std::floor(bottom);
      if (usable) {
        // The lower bounds come first, while x1 and y1 still hold the surface size. On a surface
        // 100 wide, a clip from -5 to 15 gives 0..15.
        t.x0 = int(std::clamp(l, 0.0, double(t.x1)));
        t.y0 = int(std::clamp(top, 0.0, double(t.y1)));
        t.x1 = std::max(t.x0, int(std::clamp(right, 0.0, double(t.x1))));
        t.y1 = std::max(t.y0, int(std::clamp(bottom, 0.0, double(t.y1))));
      }
    }
    cairo_rectangle_list_destroy(list);
    if (!usable) return false;
  }
  // Flushing completes pending Cairo drawing before the memory is touched.
  cairo_surface_flush(s);
  t.data = cairo_image_surface_get_data(s);
  t.stride = cairo_image_surface_get_stride(s);
  if (!t.data) return false;
  out = t;
  return true;
}

void MarkWritten(const DirectTarget& target, int x, int y, int width, int height) {
  const int l = std::max(x, target.x0), t = std::max(y, target.y0);
  const int r = std::min(x + width, target.x1), b = std::min(y + height, target.y1);
  if (r > l && b > t) cairo_surface_mark_dirty_rectangle(target.surface, l, t, r - l, b - t);
}

}  // namespace Gdiplus::detail
