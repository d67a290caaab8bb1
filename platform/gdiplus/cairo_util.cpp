/*
 * Turns paths, fill modes, matrices and colours into their Cairo forms, and makes the image
 * surfaces and patterns used as drawing sources. NewImageSurface and NewUnclearedImageSurface
 * return nullptr in place of a surface in an error state. The opaque mark travels as user data on
 * the surface: MarkOpaque attaches it, and OpaqueImagePattern finds it again through a pattern
 * built over that surface.
 */
#include "platform/gdiplus/cairo_util.h"

#include <cstdint>
#include <cstdlib>

#include "platform/gdiplus/finite.h"

namespace Gdiplus::detail {

void EmitPath(cairo_t* cr, const GraphicsPath& path) {
  const auto& pts = path.Points();
  const auto& types = path.Types();
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const BYTE kind = types[i] & PathPointTypePathTypeMask;
    if (kind == PathPointTypeStart) {
      cairo_move_to(cr, pts[i].X, pts[i].Y);
    } else if (kind == PathPointTypeBezier && i + 2 < n) {
      // A curve uses three points: two controls and the end. With fewer left, the point becomes a
      // line, so no read passes the array's end.
      cairo_curve_to(cr, pts[i].X, pts[i].Y, pts[i + 1].X, pts[i + 1].Y, pts[i + 2].X, pts[i + 2].Y);
      i += 2;
    } else {
      cairo_line_to(cr, pts[i].X, pts[i].Y);
    }
    // After a curve, i already stands on its end point, so the close flag comes from there.
    if (types[i] & PathPointTypeCloseSubpath) cairo_close_path(cr);
  }
}

cairo_fill_rule_t FillRule(FillMode mode) {
  return mode == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
}

cairo_matrix_t ToCairo(const Matrix& m) {
  REAL e[6];
  m.GetElements(e);
  cairo_matrix_t c;
  cairo_matrix_init(&c, e[0], e[1], e[2], e[3], e[4], e[5]);
  return c;
}

bool UsableMatrix(const cairo_matrix_t& m) {
  return Finite({m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}) && InvertibleDeterminant(m.xx * m.yy - m.yx * m.xy);
}

cairo_pattern_t* ColorPattern(Color c) {
  return cairo_pattern_create_rgba(c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0);
}

void AddColorStop(cairo_pattern_t* pattern, double offset, Color c) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0,
                                    c.GetA() / 255.0);
}

cairo_surface_t* NewImageSurface(int w, int h, cairo_format_t format) {
  if (w <= 0 || h <= 0) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(format, w, h);
  // Cairo reports failure through an error surface, not a null pointer, so the status decides.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

cairo_surface_t* NewUnclearedImageSurface(int w, int h, cairo_format_t format) {
  if (w <= 0 || h <= 0) return nullptr;
  const int stride = cairo_format_stride_for_width(format, w);
  // Dividing tests that stride * h fits in size_t without forming a product that could wrap.
  if (stride <= 0 || size_t(h) > SIZE_MAX / size_t(stride)) return nullptr;
  void* data = std::malloc(size_t(stride) * size_t(h));
  if (!data) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), format, w, h, stride);
  static cairo_user_data_key_t owned;
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(s, &owned, data, std::free) != CAIRO_STATUS_SUCCESS) {
    // Here free is not attached to the surface, so the buffer is released by hand, after the
    // surface that points at it.
    cairo_surface_destroy(s);
    std::free(data);
    return nullptr;
  }
  return s;
}

namespace {
cairo_user_data_key_t opaqueKey;
}

void MarkOpaque(cairo_surface_t* image) { cairo_surface_set_user_data(image, &opaqueKey, &opaqueKey, nullptr); }

// A pattern of another kind fails the first test, so the null image is never queried.
bool OpaqueImagePattern(cairo_pattern_t* pattern) {
  cairo_surface_t* image = nullptr;
  return cairo_pattern_get_surface(pattern, &image) == CAIRO_STATUS_SUCCESS &&
         cairo_surface_get_user_data(image, &opaqueKey) == &opaqueKey;
}

cairo_pattern_t* DevicePattern(cairo_surface_t* image, int x0, int y0) {
  cairo_pattern_t* p = cairo_pattern_create_for_surface(image);
  // The pattern holds its own reference, so the image now lives as long as the pattern.
  cairo_surface_destroy(image);
  cairo_matrix_t m;
  // A pattern matrix maps user space to image space, hence the minus: with x0 = 10, device column
  // 10 reads image column 0.
  cairo_matrix_init_translate(&m, -x0, -y0);
  cairo_pattern_set_matrix(p, &m);
  cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
  return p;
}

cairo_surface_t* CopySurface(cairo_surface_t* src, int x, int y, int w, int h) {
  if (!src) return nullptr;
  cairo_surface_t* dst = NewImageSurface(w, h);
  if (!dst) return nullptr;
  cairo_t* cr = cairo_create(dst);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, src, -x, -y);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(dst);
  return dst;
}

}  // namespace Gdiplus::detail
