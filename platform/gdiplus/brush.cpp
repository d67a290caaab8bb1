/*
 * Turns brush settings into Cairo patterns that the drawing code uses as sources. Setters check
 * their input and store it; the pattern is built from the stored state on each request, so a
 * change shows in the next pattern. Gradients have two routes, a native Cairo pattern in world
 * coordinates and an image rasterized for a given pixel area, and both take their colours from the
 * same helpers, Stops for the linear ramp and SurroundAt for the fan. Rejected input is recorded
 * as the brush's last status, which later successful calls do not reset.
 */
#include "platform/gdiplus/brush.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/gdiplus/cairo_util.h"
#include "platform/gdiplus/fan_raster.h"
#include "platform/gdiplus/finite.h"
#include "platform/gdiplus/image.h"
#include "platform/gdiplus/path_flatten.h"
#include "platform/gdiplus/ramp_raster.h"

namespace Gdiplus {
namespace {

using detail::Finite;

// Nudged back by a ten-thousandth of the ramp: rounding must not put the start edge's pixels a hair
// before the ramp, where the tiled ramp would give them the end colour.
constexpr double kNudge = 1e-4;

// Per-channel blend of non-premultiplied colours; t = 0 gives a, 1 gives b.
Color Lerp(Color a, Color b, double t) {
  // Rounds to nearest and clamps, since blend factors may lie outside 0..1: from 0 to 200 a factor
  // of 1.5 gives 300, stored as 255.
  auto mix = [t](BYTE x, BYTE y) { return BYTE(std::clamp(std::lround(x + (double(y) - x) * t), 0L, 255L)); };
  return Color(mix(a.GetA(), b.GetA()), mix(a.GetR(), b.GetR()), mix(a.GetG(), b.GetG()), mix(a.GetB(), b.GetB()));
}

// Sets the pattern's matrix from the brush-space-to-world matrix; false when it cannot be used.
bool SetPatternSpace(cairo_pattern_t* p, const Matrix& worldFromPattern) {
  // Cairo's pattern matrix runs from user space to the pattern, the opposite of the argument,
  // hence the inversion. The inverse is tested as well because it is the matrix Cairo receives.
  cairo_matrix_t m = detail::ToCairo(worldFromPattern);
  if (!detail::UsableMatrix(m)) return false;
  cairo_matrix_invert(&m);
  if (!detail::UsableMatrix(m)) return false;
  cairo_pattern_set_matrix(p, &m);
  return true;
}

}  // namespace

// ---- SolidBrush

cairo_pattern_t* SolidBrush::CreatePattern() const { return detail::ColorPattern(color_); }

// ---- LinearGradientBrush

LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& c1, const Color& c2, LinearGradientMode mode)
    : Brush(BrushTypeLinearGradient), rect_(rect), c1_(c1), c2_(c2) {
  // A rectangle without width or height would make space_ singular, and no pattern could be placed
  // with it.
  if (!Finite(rect) || rect.Width == 0 || rect.Height == 0) {
    Record(InvalidParameter);
    return;
  }
  // The ramp runs across the unit square, which is then stretched onto the rectangle: the two
  // colours sit exactly on opposite corners and the isolines of the diagonal modes stay parallel
  // to the other diagonal.
  switch (mode) {
    case LinearGradientModeHorizontal: from_ = {0, 0}; to_ = {1, 0}; break;
    case LinearGradientModeVertical: from_ = {0, 0}; to_ = {0, 1}; break;
    case LinearGradientModeForwardDiagonal: from_ = {0, 0}; to_ = {1, 1}; break;
    case LinearGradientModeBackwardDiagonal: from_ = {1, 0}; to_ = {0, 1}; break;
    default: Record(InvalidParameter); from_ = {0, 0}; to_ = {1, 0}; break;
  }
  // Scales, then moves: for a rectangle at (10, 20) sized 100 by 50, the unit corner (1, 1) lands
  // on (110, 70).
  space_ = Matrix(rect.Width, 0, 0, rect.Height, rect.X, rect.Y);
}

LinearGradientBrush::LinearGradientBrush(const PointF& p1, const PointF& p2, const Color& c1, const Color& c2)
    : Brush(BrushTypeLinearGradient), c1_(c1), c2_(c2), from_(p1), to_(p2) {
  // Equal points give a ramp with no length and no direction.
  if (!Finite({p1.X, p1.Y, p2.X, p2.Y}) || p1 == p2) {
    Record(InvalidParameter);
    return;
  }
  // Only the bounding box of the two points, for GetRectangle; it may have no width or height. The
  // ramp itself runs from from_ to to_, which are already world points here, so space_ is left as
  // it is.
  rect_ = RectF(std::min(p1.X, p2.X), std::min(p1.Y, p2.Y), std::fabs(p2.X - p1.X), std::fabs(p2.Y - p1.Y));
}

Status LinearGradientBrush::SetWrapMode(WrapMode mode) {
  // Relies on the wrap modes being numbered from WrapModeTile up to WrapModeClamp.
  if (mode < WrapModeTile || mode > WrapModeClamp) return Record(InvalidParameter);
  wrap_ = mode;
  return Ok;
}

// Everything is checked before anything is stored, so a refused call leaves the earlier blend in
// place. Positions must start at exactly 0, end at exactly 1 and never fall; equal neighbours are
// allowed and make a hard step, as in 0, 0.5, 0.5, 1.
Status LinearGradientBrush::SetBlend(const REAL* factors, const REAL* positions, INT count) {
  if (!factors || !positions || count < 2) return Record(InvalidParameter);
  for (INT i = 0; i < count; ++i) {
    if (!Finite({factors[i], positions[i]}) || (i > 0 && positions[i] < positions[i - 1])) return Record(InvalidParameter);
  }
  if (positions[0] != 0 || positions[count - 1] != 1) return Record(InvalidParameter);
  blendFactors_.assign(factors, factors + count);
  blendPositions_.assign(positions, positions + count);
  return Ok;
}

// The caller's array must have room for two colours.
Status LinearGradientBrush::GetLinearColors(Color* colors) const {
  if (!colors) return Record(InvalidParameter);
  colors[0] = c1_;
  colors[1] = c2_;
  return Ok;
}

Status LinearGradientBrush::SetTransform(const Matrix* m) {
  // CreatePattern has to invert this matrix, so a singular one is refused here.
  if (!m || !m->IsInvertible()) return Record(InvalidParameter);
  transform_ = *m;
  return Ok;
}

Status LinearGradientBrush::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
  // Works on a copy, so a failed step leaves transform_ as it was.
  Matrix m = transform_;
  if (m.Translate(dx, dy, order) != Ok) return Record(InvalidParameter);
  transform_ = m;
  return Ok;
}

// Append order matters: the ramp is first laid onto its rectangle by space_, and the user's
// transform then acts on the result in world units.
Matrix LinearGradientBrush::BrushToWorld() const {
  Matrix world = space_;
  world.Multiply(&transform_, MatrixOrderAppend);
  return world;
}

// Without a blend the ramp is simply the two colours. With factors 0, 1, 0 at positions 0, 0.5, 1
// it runs from the first colour to the second and back.
std::vector<detail::RampStop> LinearGradientBrush::Stops() const {
  if (blendFactors_.empty()) return {{0, c1_}, {1, c2_}};
  std::vector<detail::RampStop> stops;
  for (size_t i = 0; i < blendFactors_.size(); ++i) stops.push_back({blendPositions_[i], Lerp(c1_, c2_, blendFactors_[i])});
  return stops;
}

cairo_pattern_t* LinearGradientBrush::CreatePattern() const {
  if (from_ == to_) return nullptr;
  const double dx = double(to_.X) - from_.X, dy = double(to_.Y) - from_.Y;
  // Both ends move by the same amount, so the ramp keeps its length and from_ sits at position
  // 0.0001.
  cairo_pattern_t* p = cairo_pattern_create_linear(from_.X - kNudge * dx, from_.Y - kNudge * dy, to_.X - kNudge * dx,
                                                   to_.Y - kNudge * dy);
  if (!SetPatternSpace(p, BrushToWorld())) {
    cairo_pattern_destroy(p);
    Record(InvalidParameter);
    return nullptr;
  }
  for (const detail::RampStop& stop : Stops()) detail::AddColorStop(p, stop.position, stop.color);
  // The colour varies along one direction only, so the three flip modes all come down to the same
  // mirrored ramp. Clamp continues the end colours outwards.
  switch (wrap_) {
    case WrapModeTile: cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT); break;
    case WrapModeClamp: cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD); break;
    default: cairo_pattern_set_extend(p, CAIRO_EXTEND_REFLECT); break;
  }
  return p;
}

// Computes each pixel's ramp position as a linear function of its coordinates and lets
// RasterizeRamp colour it. Stops, wrap mode and nudge match CreatePattern, and must stay so for
// both routes to give the same picture.
cairo_pattern_t* LinearGradientBrush::CreateDevicePattern(const cairo_matrix_t& worldToPixels, int x0, int y0, int x1,
                                                         int y1) const {
  // Equal ends would also make length2 zero, and the plane below divides by it.
  if (from_ == to_ || x0 >= x1 || y0 >= y1) return nullptr;
  const cairo_matrix_t toWorld = detail::ToCairo(BrushToWorld());
  cairo_matrix_t toBrush;  // pixels to brush space
  // Cairo applies the first operand first: brush to world, then world to pixels. The inversion
  // below turns this into pixels to brush.
  cairo_matrix_multiply(&toBrush, &toWorld, &worldToPixels);
  if (!detail::UsableMatrix(toBrush)) return nullptr;
  cairo_matrix_invert(&toBrush);
  if (!detail::UsableMatrix(toBrush)) return nullptr;
  // The position along the ramp is the brush point projected onto the ramp, which is linear in
  // the pixel coordinates.
  const double dx = double(to_.X) - from_.X, dy = double(to_.Y) - from_.Y, length2 = dx * dx + dy * dy;
  // The change of position per pixel in x and in y, then the position at pixel (0, 0). For a
  // horizontal ramp on a rectangle 100 wide at X = 10, with pixels equal to world units, these are
  // 0.01, 0 and -0.1 plus the nudge, so pixel 60 gets about 0.5.
  const detail::RampPlane plane{(toBrush.xx * dx + toBrush.yx * dy) / length2,
                                (toBrush.xy * dx + toBrush.yy * dy) / length2,
                                ((toBrush.x0 - from_.X) * dx + (toBrush.y0 - from_.Y) * dy) / length2 + kNudge};
  const detail::RampExtend extend = wrap_ == WrapModeTile    ? detail::RampExtend::Repeat
                                    : wrap_ == WrapModeClamp ? detail::RampExtend::Pad
                                                             : detail::RampExtend::Reflect;
  cairo_surface_t* image = detail::RasterizeRamp(Stops(), extend, plane, x0, y0, x1 - x0, y1 - y0);
  return image ? detail::DevicePattern(image, x0, y0) : nullptr;
}

// ---- PathGradientBrush

PathGradientBrush::PathGradientBrush(const GraphicsPath* path) : Brush(BrushTypePathGradient) {
  if (!path) {
    Record(InvalidParameter);
  } else {
    path_ = *path;
  }
  // The default centre is the centroid of the boundary's area (the mean point when it has none).
  double area = 0, cx = 0, cy = 0, sx = 0, sy = 0;
  // Counts the flattened points of all figures together, so that an empty path is noticed below.
  size_t points = 0;
  for (const auto& f : detail::FlattenPath(path_)) {
    const size_t n = f.points.size();
    points += n;
    for (size_t i = 0; i < n; ++i) {
      const PointF a = f.points[i], b = f.points[(i + 1) % n];
      // Shoelace sum: area collects twice the signed area, which is why the centroid divides by 3
      // * area and not 6. The direction of the outline cancels out. A 2 by 2 square at the origin
      // gives area 8 and cx 24, so its centre is at x = 24 / 24 = 1.
      const double cross = double(a.X) * b.Y - double(b.X) * a.Y;
      area += cross;
      cx += (double(a.X) + b.X) * cross;
      cy += (double(a.Y) + b.Y) * cross;
      sx += a.X;
      sy += a.Y;
    }
  }
  // An outline that encloses next to nothing, such as a straight line, would divide by almost
  // zero, so it takes the mean of its points.
  if (points == 0) Record(InvalidParameter);
  else if (std::fabs(area) > 1e-9) centre_ = PointF(REAL(cx / (3 * area)), REAL(cy / (3 * area)));
  else centre_ = PointF(REAL(sx / points), REAL(sy / points));
}

PathGradientBrush::PathGradientBrush(const PointF* points, INT count) : Brush(BrushTypePathGradient) {
  GraphicsPath p;
  if (p.AddPolygon(points, count) != Ok) Record(InvalidParameter);
  *this = PathGradientBrush(&p);
}

Status PathGradientBrush::SetCenterColor(const Color& c) {
  centreColor_ = c;
  return Ok;
}

Status PathGradientBrush::SetCenterPoint(const PointF& p) {
  // The point need not lie inside the boundary; it only has to be finite.
  if (!Finite({p.X, p.Y})) return Record(InvalidParameter);
  centre_ = p;
  return Ok;
}

Status PathGradientBrush::SetSurroundColors(const Color* colors, INT* count) {
  // Fewer colours than points are accepted, and SurroundAt repeats the last one for the rest. The
  // lower bound of 1 lets a single colour through even when the path has no points.
  if (!colors || !count || *count < 1 || *count > std::max(1, GetPointCount())) return Record(InvalidParameter);
  surround_.assign(colors, colors + *count);
  return Ok;
}

// The whole part of source picks a boundary point and the fraction tells how far to go towards the
// next, so 2.25 is a quarter of the way from colour 2 to colour 3. After the last point it wraps:
// with 4 points, 3.5 mixes colours 3 and 0. source must not be negative. With no colours set the
// boundary is white.
Color PathGradientBrush::SurroundAt(double source) const {
  if (surround_.empty()) return Color(0xFFFFFFFFu);
  if (surround_.size() == 1) return surround_[0];
  // Points past the given colours take the last one.
  auto at = [&](size_t i) { return surround_[std::min(i, surround_.size() - 1)]; };
  const double whole = std::floor(source);
  const size_t i0 = size_t(whole);
  const double t = source - whole;
  if (t <= 0) return at(i0);
  const size_t n = size_t(GetPointCount());
  return Lerp(at(i0), at(n ? (i0 + 1) % n : 0), t);
}

// Builds the fan as a Cairo mesh in world coordinates. The caller owns the returned pattern; null
// means there was no triangle to paint or Cairo reported an error.
cairo_pattern_t* PathGradientBrush::CreatePattern() const {
  const auto figures = detail::FlattenPath(path_);
  cairo_pattern_t* p = cairo_pattern_create_mesh();
  const Color cc = centreColor_;
  auto corner = [p](unsigned i, Color c) {
    cairo_mesh_pattern_set_corner_color_rgba(p, i, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0,
                                             c.GetA() / 255.0);
  };
  int patches = 0;
  // A fan of triangles from the centre over each boundary segment: along every ray the colour
  // runs linearly from the centre colour to the boundary colour.
  for (const auto& f : figures) {
    const size_t n = f.points.size();
    // A single point has no segment to span a triangle over.
    if (n < 2) continue;
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      const PointF a = f.points[i], b = f.points[j];
      if (a == b) continue;
      cairo_mesh_pattern_begin_patch(p);
      cairo_mesh_pattern_move_to(p, centre_.X, centre_.Y);
      cairo_mesh_pattern_line_to(p, a.X, a.Y);
      cairo_mesh_pattern_line_to(p, b.X, b.Y);
      corner(0, cc);
      corner(1, SurroundAt(f.source[i]));
      corner(2, SurroundAt(f.source[j]));
      // The patch has just two drawn sides, so Cairo closes it back to its start. The fourth
      // corner therefore falls on the centre too and needs the same colour.
      corner(3, cc);
      cairo_mesh_pattern_end_patch(p);
      ++patches;
    }
  }
  // A Cairo pattern keeps its first error, so one check here covers all the mesh calls above.
  if (patches == 0 || cairo_pattern_status(p) != CAIRO_STATUS_SUCCESS) {
    cairo_pattern_destroy(p);
    return nullptr;
  }
  return p;
}

cairo_pattern_t* PathGradientBrush::CreateDevicePattern(const cairo_matrix_t& worldToPixels, int x0, int y0, int x1,
                                                       int y1) const {
  auto map = [&](PointF p, double* x, double* y) {
    *x = p.X;
    *y = p.Y;
    cairo_matrix_transform_point(&worldToPixels, x, y);
  };
  double cx, cy;
  map(centre_, &cx, &cy);
  // Starts from the centre, because the fan reaches it even when it lies outside the boundary.
  double left = cx, right = cx, top = cy, bottom = cy;
  std::vector<detail::FanTriangle> fan;
  // A quarter pixel on the target is as close as the colours need the boundary: the ramp along a
  // ray moves by a quarter pixel's share of the ray at most, and every triangle costs a run per row.
  const double scale = std::sqrt(std::fabs(worldToPixels.xx * worldToPixels.yy - worldToPixels.xy * worldToPixels.yx));
  const double tolerance = scale > 0 ? 0.25 / scale : 0.1;
  for (const auto& f : detail::FlattenPath(path_, tolerance)) {
    const size_t n = f.points.size();
    if (n < 2) continue;
    std::vector<double> xs(n), ys(n);
    for (size_t i = 0; i < n; ++i) {
      map(f.points[i], &xs[i], &ys[i]);
      left = std::min(left, xs[i]); right = std::max(right, xs[i]);
      top = std::min(top, ys[i]); bottom = std::max(bottom, ys[i]);
    }
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      if (f.points[i] == f.points[j]) continue;
      // Corners are in pixels, but colours are looked up by position among the path's own points,
      // so a finer or coarser flattening does not shift them.
      fan.push_back({xs[i], ys[i], xs[j], ys[j], SurroundAt(f.source[i]), SurroundAt(f.source[j])});
    }
  }
  // The bounds are converted to int below, which is undefined for infinities and NaN.
  if (fan.empty() || !Finite({left, right, top, bottom})) return nullptr;
  // One pixel more on each side: the margin the anti-aliased boundary reads.
  x0 = int(std::max<double>(x0, std::floor(left) - 1));
  y0 = int(std::max<double>(y0, std::floor(top) - 1));
  // x1 and y1 are exclusive, so the margin here takes 2: a right edge at 20.2 gives 21 + 2 = 23,
  // and 22 is the last pixel.
  x1 = int(std::min<double>(x1, std::ceil(right) + 2));
  y1 = int(std::min<double>(y1, std::ceil(bottom) + 2));
  cairo_surface_t* image = detail::RasterizeFan(cx, cy, centreColor_, fan, x0, y0, x1 - x0, y1 - y0);
  return image ? detail::DevicePattern(image, x0, y0) : nullptr;
}

// ---- TextureBrush

TextureBrush::TextureBrush(const Image* image, WrapMode mode) : TextureBrush(image, mode, 0, 0, -1, -1) {}

TextureBrush::TextureBrush(const Image* image, WrapMode mode, const RectF& source)
    : TextureBrush(image, mode, source.X, source.Y, source.Width, source.Height) {}

TextureBrush::TextureBrush(const Image* image, WrapMode mode, REAL x, REAL y, REAL w, REAL h)
    : Brush(BrushTypeTextureFill), wrap_(mode) {
  if (!image || !image->Surface() || !Finite({x, y, w, h}) || mode < WrapModeTile || mode > WrapModeClamp) {
    Record(InvalidParameter);
    return;
  }
  const int iw = int(image->GetWidth()), ih = int(image->GetHeight());
  // Both sizes must be negative to mean this; a single negative one fails the range check below.
  if (w < 0 && h < 0) {  // the whole image
    x = 0; y = 0; w = REAL(iw); h = REAL(ih);
  }
  // Position and size are rounded separately: x = 0.6 with w = 1.4 takes one column, starting at
  // 1.
  const int sx = int(std::lround(x)), sy = int(std::lround(y));
  const int sw = int(std::lround(w)), sh = int(std::lround(h));
  if (sx < 0 || sy < 0 || sw <= 0 || sh <= 0 || sx + sw > iw || sy + sh > ih) {
    Record(InvalidParameter);
    return;
  }
  // The brush keeps its own pixels, so it does not need the image after construction.
  tile_ = detail::CopySurface(image->Surface(), sx, sy, sw, sh);
  if (!tile_) Record(OutOfMemory);
}

// The tile is never written after construction, so copies share it.
TextureBrush::TextureBrush(const TextureBrush& o)
    : Brush(o), tile_(o.tile_ ? cairo_surface_reference(o.tile_) : nullptr), wrap_(o.wrap_), transform_(o.transform_) {}

TextureBrush::~TextureBrush() {
  // Drops this brush's reference; the pixels stay while a copy or a pattern still holds them.
  if (tile_) cairo_surface_destroy(tile_);
}

Status TextureBrush::SetTransform(const Matrix* m) {
  if (!m || !m->IsInvertible()) return Record(InvalidParameter);
  transform_ = *m;
  return Ok;
}

Status TextureBrush::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
  Matrix m = transform_;
  if (m.Translate(dx, dy, order) != Ok) return Record(InvalidParameter);
  transform_ = m;
  return Ok;
}

Status TextureBrush::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
  Matrix m = transform_;
  // Unlike a shift, scaling can make the matrix singular, for example with a factor of 0, so the
  // result is tested before it is kept.
  if (m.Scale(sx, sy, order) != Ok || !m.IsInvertible()) return Record(InvalidParameter);
  transform_ = m;
  return Ok;
}

Status TextureBrush::ResetTransform() {
  // Puts the tiling back at the world origin.
  transform_.Reset();
  return Ok;
}

// Builds one repeating cell, which is the tile itself or, for the flip modes, a larger image with
// its mirrored copies, and lets Cairo repeat it. The caller owns the result.
cairo_pattern_t* TextureBrush::CreatePattern() const {
  if (!tile_) return nullptr;
  const int w = cairo_image_surface_get_width(tile_), h = cairo_image_surface_get_height(tile_);
  const bool flipX = wrap_ == WrapModeTileFlipX || wrap_ == WrapModeTileFlipXY;
  const bool flipY = wrap_ == WrapModeTileFlipY || wrap_ == WrapModeTileFlipXY;
  // An extra reference, so that cell can be released the same way below whether it is the shared
  // tile or a new image.
  cairo_surface_t* cell = cairo_surface_reference(tile_);
  if (flipX || flipY) {
    // One period of the flipped tiling: the tile and its mirror images side by side.
    const int cw = flipX ? 2 * w : w, ch = flipY ? 2 * h : h;
    cairo_surface_destroy(cell);
    cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cw, ch);
    cairo_t* cr = cairo_create(cell);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (int my = 0; my < (flipY ? 2 : 1); ++my) {
      for (int mx = 0; mx < (flipX ? 2 : 1); ++mx) {
        cairo_save(cr);
        // Together with the negative scale this sends x to 2w - x: for a tile 10 wide, column 0
        // lands in column 19 and column 9 in column 10, right beside the unflipped copy.
        cairo_translate(cr, mx ? 2.0 * w : 0, my ? 2.0 * h : 0);
        cairo_scale(cr, mx ? -1 : 1, my ? -1 : 1);
        cairo_set_source_surface(cr, tile_, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
        cairo_restore(cr);
      }
    }
    cairo_destroy(cr);
    cairo_surface_flush(cell);
  }
  cairo_pattern_t* p = cairo_pattern_create_for_surface(cell);
  // The pattern holds its own reference to the cell, so ours can go.
  cairo_surface_destroy(cell);
  // Clamp paints the tile once and leaves everything around it transparent, whereas a clamped
  // linear gradient continues its end colours.
  cairo_pattern_set_extend(p, wrap_ == WrapModeClamp ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_REPEAT);
  if (!SetPatternSpace(p, transform_)) {
    cairo_pattern_destroy(p);
    Record(InvalidParameter);
    return nullptr;
  }
  return p;
}

}  // namespace Gdiplus
