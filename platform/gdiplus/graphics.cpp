/*
 * Draws filled and stroked shapes on one Cairo context, while the world transform, the clip and
 * the drawing modes are kept here and set on that context afresh for each draw. The shape calls
 * build a path and pass it to Fill or Stroke, which check it, make a source with CreateSource and
 * then, between cairo_save and cairo_restore, apply the clip, the source and the world matrix
 * before painting. That order is needed: ApplyClip resets Cairo's clip and leaves the device
 * matrix set, so whatever depends on the world matrix must come after it. The clip is stored in
 * device coordinates without the layer origin and becomes Cairo paths on first use. Each draw ends
 * in CheckContext, which replaces a context that has failed.
 */
#include "platform/gdiplus/graphics.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/gdiplus/cairo_util.h"
#include "platform/gdiplus/finite.h"

namespace Gdiplus {
namespace {

// Device coordinates beyond this are refused: Cairo's fixed-point numbers would overflow.
constexpr double kMaxDevice = 4.0e6;

using detail::Finite;

// The extent of the target in pixels, for clips that are built as pixel masks.
void TargetSize(cairo_t* cr, int* w, int* h) {
  cairo_surface_t* s = cairo_get_target(cr);
  if (cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE) {
    *w = cairo_image_surface_get_width(s);
    *h = cairo_image_surface_get_height(s);
    return;
  }
  // With the clip reset and the identity matrix set, the clip extents are those of the surface
  // itself. The save and restore pair keeps the caller's clip and matrix. An unbounded surface
  // reports huge extents, so the clamp below also limits the size of the masks built from them.
  cairo_save(cr);
  cairo_reset_clip(cr);
  cairo_identity_matrix(cr);
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_restore(cr);
  *w = int(std::clamp(std::ceil(x2), 0.0, 16384.0));
  *h = int(std::clamp(std::ceil(y2), 0.0, 16384.0));
}

// Sources of the same format as the target have Cairo's quickest blends.
bool TargetIsArgb32(cairo_t* cr) {
  cairo_surface_t* s = cairo_get_target(cr);
  return cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE && cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
}

// One bit per pixel (a byte each) of a region over a w x h target whose layer origin is (ox, oy).
std::vector<unsigned char> Rasterize(const Region& r, int w, int h, double ox, double oy) {
  const size_t n = size_t(w) * size_t(h);
  std::vector<unsigned char> acc(n, 0);
  // The steps are folded in order onto a mask that starts empty. A nested region is rasterized
  // completely first and then joined as a single step, so its own modes do not mix with the outer
  // ones.
  for (const Region::Step& step : r.Steps()) {
    std::vector<unsigned char> here;
    if (step.infinite) {
      here.assign(n, 1);
    } else if (step.empty) {
      here.assign(n, 0);
    } else if (step.region) {
      here = Rasterize(*step.region, w, h, ox, oy);
    } else {
      here.assign(n, 0);
      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
      cairo_t* cr = cairo_create(s);
      // Region coordinates put pixel centres on integers, Cairo puts them on halves. With a zero
      // origin, a rectangle from -0.5 to 2.5 lands on 0 to 3 and sets pixels 0, 1 and 2.
      cairo_translate(cr, ox + 0.5, oy + 0.5);
      // Without anti-aliasing a pixel is either wholly in or wholly out, so the test for non-zero
      // bytes below loses no partial coverage.
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
      // A path with a NaN or an infinity is never sent to Cairo; its step counts as empty.
      if (Finite(step.path.Points())) {
        detail::EmitPath(cr, step.path);
        cairo_set_fill_rule(cr, detail::FillRule(step.path.GetFillMode()));
        cairo_fill(cr);
      }
      cairo_destroy(cr);
      // Cairo must finish pending drawing before the pixel bytes are read directly.
      cairo_surface_flush(s);
      if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        const unsigned char* d = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < h; ++y) {
          // Surface rows are stride bytes apart, which can be more than w, while the mask is
          // packed with exactly w bytes to a row.
          for (int x = 0; x < w; ++x) here[size_t(y) * w + x] = d[y * stride + x] ? 1 : 0;
        }
      }
      cairo_surface_destroy(s);
    }
    for (size_t i = 0; i < n; ++i) acc[i] = detail::Combined(step.mode, acc[i], here[i]);
  }
  return acc;
}

// The box of the path's points under the transform, moved by the layer origin; false for a failed
// path and for one with a point that is not finite or lies past the device range.
bool DeviceBox(const GraphicsPath& path, const Matrix& world, double ox, double oy, RectF* box) {
  if (path.GetLastStatus() != Ok || !Finite(path.Points())) return false;
  // The limits start inside out, so the first point sets all four. A path without points passes
  // and yields a box of negative size, so callers must test for emptiness before using it. Control
  // points count too; a Bézier curve stays within their hull, so the box holds the curve.
  double left = kMaxDevice, top = kMaxDevice, right = -kMaxDevice, bottom = -kMaxDevice;
  for (const PointF& p : path.Points()) {
    const PointF d = world.Apply(p);
    // Written as a negated "less than" so that a NaN, which fails every comparison, is refused as
    // well.
    if (!(std::fabs(d.X) < kMaxDevice && std::fabs(d.Y) < kMaxDevice)) return false;
    left = std::min(left, double(d.X)); right = std::max(right, double(d.X));
    top = std::min(top, double(d.Y)); bottom = std::max(bottom, double(d.Y));
  }
  *box = RectF(REAL(left + ox), REAL(top + oy), REAL(right - left), REAL(bottom - top));
  return true;
}

// Sets the context's matrix, or the identity (and false) when Cairo could not use it.
bool SetUsableMatrix(cairo_t* cr, const cairo_matrix_t& m) {
  // A matrix that cannot be inverted would put the context into an error state that sticks, so it
  // is kept away from Cairo.
  if (!detail::UsableMatrix(m)) {
    cairo_identity_matrix(cr);
    return false;
  }
  cairo_set_matrix(cr, &m);
  return true;
}

// Smallest stretch of the transform in any direction.
double MinimumScale(const Matrix& m) {
  // This is the smaller singular value of the 2 x 2 part. The squares of both values add up to t
  // and multiply to det squared, so they are the roots of a quadratic. For a scale of (2, 3), t is
  // 13, det is 6, disc is 5 and the result is sqrt((13 - 5) / 2) = 2. The max calls catch rounding
  // just below zero; a singular matrix gives 0.
  REAL e[6];
  m.GetElements(e);
  const double a = e[0], b = e[1], c = e[2], d = e[3];
  const double t = a * a + b * b + c * c + d * d, det = a * d - b * c;
  const double disc = std::sqrt(std::max(0.0, t * t - 4 * det * det));
  return std::sqrt(std::max(0.0, (t - disc) / 2));
}

}  // namespace

// ---- construction and state

Graphics::Graphics(Image* image) {
  if (cairo_surface_t* surface = image ? image->WritableSurface() : nullptr) {
    Init(surface, 0, 0);
  } else {
    last_ = InvalidParameter;
  }
}

Graphics::Graphics(HDC dc) {
  // The origin is added to every later device coordinate, so one that is not finite is refused
  // here.
  if (dc && dc->surface && Finite({dc->originX, dc->originY})) {
    Init(dc->surface, dc->originX, dc->originY);
  } else {
    last_ = InvalidParameter;
  }
}

void Graphics::Init(cairo_surface_t* surface, double ox, double oy) {
  // cairo_create takes its own reference to the surface and reports failure through the context's
  // status, not by a null pointer. A failed context is dropped at once, so that a null cr_ is the
  // one sign of an unusable object that the drawing calls need to test.
  cr_ = cairo_create(surface);
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr_);
    cr_ = nullptr;
    last_ = GenericError;
    return;
  }
  originX_ = ox;
  originY_ = oy;
}

Graphics::~Graphics() {
  if (cr_) cairo_destroy(cr_);
}

Status Graphics::SetSmoothingMode(SmoothingMode m) {
  // The range test relies on the order of the enum's values. A refused value leaves the present
  // mode in force; the two setters below work the same way.
  if (m < SmoothingModeDefault || m > SmoothingModeAntiAlias) return Record(InvalidParameter);
  smoothing_ = m;
  return Ok;
}

Status Graphics::SetTextRenderingHint(TextRenderingHint h) {
  if (h < TextRenderingHintSystemDefault || h > TextRenderingHintClearTypeGridFit) return Record(InvalidParameter);
  textHint_ = h;
  return Ok;
}

Status Graphics::SetInterpolationMode(InterpolationMode m) {
  if (m < InterpolationModeDefault || m > InterpolationModeHighQualityBicubic) return Record(InvalidParameter);
  interpolation_ = m;
  return Ok;
}

bool Graphics::Antialiased() const {
  // Only these two modes give smooth edges; the default mode counts as not anti-aliased.
  return smoothing_ == SmoothingModeHighQuality || smoothing_ == SmoothingModeAntiAlias;
}

Status Graphics::CheckContext() const {
  // A Cairo context that has met an error ignores all further drawing, so one failed draw would
  // silence the rest. A new context on the same target takes its place, and the failure is still
  // reported. Clip, matrix and source need no copying, since each draw sets them again.
  if (!cr_ || cairo_status(cr_) == CAIRO_STATUS_SUCCESS) return Ok;
  // The extra reference keeps the surface alive while the old context, which may hold the last
  // one, is destroyed.
  cairo_surface_t* target = cairo_surface_reference(cairo_get_target(cr_));
  cairo_destroy(cr_);
  cr_ = cairo_create(target);
  cairo_surface_destroy(target);
  return Record(GenericError);
}

// ---- world transform

Status Graphics::SetTransform(const Matrix* m) {
  if (!m) return Record(InvalidParameter);
  // A transform that cannot be inverted is accepted here and refused only when something is drawn
  // with it. The stored clip does not move, as it is already in device coordinates.
  world_ = *m;
  return Ok;
}

Status Graphics::ResetTransform() {
  world_.Reset();
  return Ok;
}

Status Graphics::MultiplyTransform(const Matrix* m, MatrixOrder order) {
  if (!m) return Record(InvalidParameter);
  // The change is made on a copy, so a failed multiplication leaves the world transform as it was.
  // The translate, scale and rotate calls below do the same.
  Matrix w = world_;
  if (w.Multiply(m, order) != Ok) return Record(InvalidParameter);
  world_ = w;
  return Ok;
}

Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
  Matrix w = world_;
  if (w.Translate(dx, dy, order) != Ok) return Record(InvalidParameter);
  world_ = w;
  return Ok;
}

Status Graphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
  Matrix w = world_;
  if (w.Scale(sx, sy, order) != Ok) return Record(InvalidParameter);
  world_ = w;
  return Ok;
}

Status Graphics::RotateTransform(REAL degrees, MatrixOrder order) {
  Matrix w = world_;
  if (w.Rotate(degrees, order) != Ok) return Record(InvalidParameter);
  world_ = w;
  return Ok;
}

void Graphics::SetDeviceMatrix() const {
  cairo_matrix_t m;
  // Layer coordinates have pixel centres on integers, and the half moves them to Cairo's centres.
  // With an origin of 10, x = 3 becomes 13.5, the middle of pixel 13.
  cairo_matrix_init_translate(&m, originX_ + 0.5, originY_ + 0.5);
  cairo_set_matrix(cr_, &m);
}

cairo_matrix_t Graphics::WorldToPixels() const {
  // The result has pixel centres on integers, without Cairo's half-pixel shift: the form that
  // CreateDevicePattern is given and that images are laid with. ApplyWorld adds the halves for
  // paths.
  cairo_matrix_t m = detail::ToCairo(world_);
  m.x0 += originX_;
  m.y0 += originY_;
  return m;
}

bool Graphics::ApplyWorld() const {
  if (!cr_) return false;
  cairo_matrix_t m = WorldToPixels();
  m.x0 += 0.5;
  m.y0 += 0.5;
  return SetUsableMatrix(cr_, m);
}

// Does not test cr_ as ApplyWorld does, so the caller must already hold a context.
bool Graphics::ApplyImageWorld() const { return SetUsableMatrix(cr_, WorldToPixels()); }

// ---- clip

std::vector<Graphics::ClipPiece> Graphics::PlanClip(const Region& r) const {
  int w = 0, h = 0;
  TargetSize(cr_, &w, &h);
  GraphicsPath frame;
  // The frame goes two pixels past the target on every side, in layer coordinates, so its own
  // edges never show in a clip.
  frame.AddRectangle(RectF(REAL(-originX_ - 2), REAL(-originY_ - 2), REAL(w + 4), REAL(h + 4)));
  // Chains of intersections and exclusions clip directly; anything else becomes a pixel mask.
  std::vector<ClipPiece> pieces;
  bool direct = true;
  // Cairo can only narrow a clip, so each piece in the list is intersected with those before it.
  // An empty list means no limit at all, while a piece with an empty path shuts out everything.
  for (size_t i = 0; i < r.Steps().size() && direct; ++i) {
    const Region::Step& s = r.Steps()[i];
    if (s.region) {
      direct = false;
    } else if (s.mode == CombineModeReplace || s.mode == CombineModeIntersect) {
      // A replacing step makes all earlier ones irrelevant. An infinite step adds no piece, since
      // it limits nothing.
      if (s.mode == CombineModeReplace) pieces.clear();
      if (s.empty) pieces.push_back({GraphicsPath(), FillModeAlternate});
      else if (!s.infinite) pieces.push_back({s.path, s.path.GetFillMode()});
    } else if (s.mode == CombineModeExclude && !s.infinite && !s.empty && s.path.GetFillMode() == FillModeAlternate) {
      // Under the even-odd rule a point in the frame alone is enclosed once and stays, while a
      // point also inside the path is enclosed twice and drops out. This holds only if the path is
      // itself even-odd; a winding path goes to the mask instead.
      ClipPiece p{frame, FillModeAlternate};
      p.path.AddPath(&s.path, false);
      pieces.push_back(std::move(p));
    } else if (s.mode == CombineModeExclude && s.empty) {
      // excluding nothing
    } else {
      direct = false;
    }
  }
  if (direct) return pieces;

  // Pieces gathered before the loop gave up are only part of the region and must go. The mask is
  // worked out from all the steps.
  pieces.clear();
  const std::vector<unsigned char> mask = Rasterize(r, w, h, originX_, originY_);
  ClipPiece runs{GraphicsPath(FillModeWinding), FillModeWinding};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w;) {
      if (!mask[size_t(y) * w + x]) { ++x; continue; }
      // Each run of set pixels becomes one rectangle a pixel high. With a zero origin, pixels 3 to
      // 5 of row 2 give x = 2.5, y = 1.5 and width 3, which the device matrix moves to exactly 3
      // to 6 and 2 to 3.
      int end = x;
      while (end < w && mask[size_t(y) * w + end]) ++end;
      // Pixel edges sit half way between the integer pixel centres.
      runs.path.AddRectangle(RectF(REAL(x - originX_ - 0.5), REAL(y - originY_ - 0.5), REAL(end - x), 1));
      x = end;
    }
  }
  // Added even when no pixel was set: the empty path then clips everything away, whereas an empty
  // list would clip nothing.
  pieces.push_back(std::move(runs));
  return pieces;
}

void Graphics::BuildClip() const {
  clipPieces_.clear();
  if (clip_) clipPieces_ = PlanClip(*clip_);
  clipReady_ = true;
}

void Graphics::ApplyClip() const {
  if (!cr_) return;
  // Starts from an unclipped context, so clips applied earlier in the same draw are lost; further
  // narrowing must follow this call. The device matrix is left set even when there is no clip.
  cairo_reset_clip(cr_);
  SetDeviceMatrix();
  if (!clip_) return;
  // The pieces are planned once and reused by later draws, because a mask can cost a pass over the
  // whole target.
  if (!clipReady_) BuildClip();
  ClipTo(clipPieces_);
}

void Graphics::ClipTo(const std::vector<ClipPiece>& pieces) const {
  // The pieces are in layer coordinates, so the device matrix must be current. Anti-aliasing is
  // off so that a clip takes or leaves whole pixels.
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  for (const ClipPiece& p : pieces) {
    cairo_new_path(cr_);
    detail::EmitPath(cr_, p.path);
    cairo_set_fill_rule(cr_, detail::FillRule(p.rule));
    cairo_clip(cr_);
  }
}

void Graphics::ClipToRegion(const Region& deviceRegion) const {
  // Narrows the clip in force instead of replacing it. The region must already have been through
  // the world transform, but without the layer origin, which the device matrix adds.
  SetDeviceMatrix();
  ClipTo(PlanClip(deviceRegion));
}

Status Graphics::SetClipRegion(const Region& r, CombineMode mode) {
  if (mode < CombineModeReplace || mode > CombineModeComplement) return Record(InvalidParameter);
  Region next = clip_ ? *clip_ : Region();
  if (mode == CombineModeReplace) next = r;
  else next.Combine(&r, mode);
  // A clip that covers everything is stored as no clip, which spares ApplyClip the work.
  if (next.IsInfinite()) clip_.reset();
  else clip_ = std::move(next);
  // Must follow every change of clip_, because ApplyClip goes on using the planned pieces while
  // clipReady_ is set.
  InvalidateClip();
  return Ok;
}

Status Graphics::SetClipPath(const GraphicsPath& devicePath, CombineMode mode) {
  return SetClipRegion(Region(&devicePath), mode);
}

Status Graphics::SetClip(const RectF& r, CombineMode mode) {
  if (!Finite(r)) return Record(InvalidParameter);
  // The rectangle goes through the transform as a path, so under a rotation the clip is the turned
  // shape and not its bounding box. Later changes of the world transform do not affect it.
  GraphicsPath p;
  p.AddRectangle(r);
  p.Transform(&world_);
  return SetClipPath(p, mode);
}

Status Graphics::SetClip(const GraphicsPath* path, CombineMode mode) {
  if (!path || !Finite(path->Points())) return Record(InvalidParameter);
  GraphicsPath p = *path;
  p.Transform(&world_);
  return SetClipPath(p, mode);
}

Status Graphics::SetClip(const Region* region, CombineMode mode) {
  if (!region) return Record(InvalidParameter);
  Region r = *region;
  r.Transform(&world_);
  return SetClipRegion(r, mode);
}

Status Graphics::ResetClip() {
  clip_.reset();
  InvalidateClip();
  return Ok;
}

Status Graphics::GetClip(Region* region) const {
  if (!region) return Record(InvalidParameter);
  if (!clip_) return region->MakeInfinite();
  *region = *clip_;
  // The clip is stored in device coordinates and handed out in those of the current world
  // transform. If that cannot be inverted, the region is returned in device coordinates.
  Matrix inverse = world_;
  if (inverse.Invert() == Ok) region->Transform(&inverse);
  return Ok;
}

bool Graphics::IsClipEmpty() const { return clip_ && clip_->IsEmpty(); }

void Graphics::SetState(const State& state) {
  clip_ = state.clip;
  // The planned pieces belong to the clip just replaced.
  InvalidateClip();
  world_ = state.world;
  smoothing_ = state.smoothing;
  textHint_ = state.textHint;
  interpolation_ = state.interpolation;
}

// ---- filling

bool Graphics::SetBrushSource(const Brush* b, cairo_pattern_t* pattern, bool device, const GraphicsPath* filled) const {
  // Cairo ties a pattern to the matrix in force when cairo_set_source is called, so the matrix is
  // chosen for the source first and then set to the world matrix for the caller's path. On success
  // the world matrix is current. Call it inside cairo_save, as it may also narrow the clip.
  if (b->GetType() != BrushTypeTextureFill) {
    if (!ApplyWorld()) return false;
    if (!device) {
      cairo_set_source(cr_, pattern);
      return true;
    }
    // A device pattern is already in target pixels, so it is set under the identity and the
    // transform is not applied to it twice. The second ApplyWorld cannot fail, having just
    // succeeded with the same matrix.
    cairo_identity_matrix(cr_);
    cairo_set_source(cr_, pattern);
    ApplyWorld();
    if (b->GetType() == BrushTypePathGradient) {
      // Nothing is painted outside the brush's boundary.
      const GraphicsPath& boundary = static_cast<const PathGradientBrush*>(b)->Boundary();
      // When the filled path is the boundary itself, the fill already stops there and the clip can
      // be left out. Points, types and fill mode must all agree, since the same points can enclose
      // another area under another rule.
      if (filled && filled->Points() == boundary.Points() && filled->Types() == boundary.Types() &&
          filled->GetFillMode() == boundary.GetFillMode()) {
        return true;
      }
      cairo_set_antialias(cr_, detail::Antialias(Antialiased()));
      cairo_new_path(cr_);
      detail::EmitPath(cr_, boundary);
      cairo_set_fill_rule(cr_, detail::FillRule(boundary.GetFillMode()));
      cairo_clip(cr_);
    }
    return true;
  }
  // Textures are laid like images: texel (0, 0) covers pixel (0, 0), not the half pixels around
  // it; on whole pixels they are copied, not resampled.
  if (!ApplyImageWorld()) return false;
  cairo_matrix_t pm, ctm, full;
  // A Cairo pattern matrix leads from user space to the pattern, so it is inverted, in a local
  // copy, before the context's matrix is applied after it.
  cairo_pattern_get_matrix(pattern, &pm);
  cairo_get_matrix(cr_, &ctm);
  cairo_matrix_invert(&pm);
  cairo_matrix_multiply(&full, &pm, &ctm);  // texture to device
  // Only a move by whole pixels counts as aligned, and nearest then picks each texel unchanged. An
  // offset of 12 qualifies; 12.5, or any scaling or rotation, gets bilinear filtering.
  const bool aligned = full.xx == 1 && full.yy == 1 && full.xy == 0 && full.yx == 0 &&
                       full.x0 == std::floor(full.x0) && full.y0 == std::floor(full.y0);
  cairo_pattern_set_filter(pattern, aligned ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  cairo_set_source(cr_, pattern);
  // The source keeps the matrix it was set under; only the path that follows gets the half-pixel
  // shift.
  return ApplyWorld();
}

cairo_pattern_t* Graphics::CreateSource(const Brush* b, const RectF* reach, Status* failure, bool* device) const {
  *failure = Ok;
  *device = false;
  // A null result has two meanings, told apart by *failure: Ok means there is nothing to paint,
  // anything else is an error. Callers therefore return *failure as it is. A returned pattern
  // belongs to the caller, and *device tells SetBrushSource which matrix it needs.
  const BrushType type = b->GetType();
  const cairo_matrix_t toPixels = WorldToPixels();
  // Linear gradients are rendered in pixels only where a reach bounds the work; otherwise, and
  // when that fails, Cairo paints them.
  if (type == BrushTypePathGradient || (type == BrushTypeLinearGradient && reach && detail::UsableMatrix(toPixels))) {
    // Only a path gradient can fail here; a linear one with such a matrix has already been sent to
    // the plain pattern below.
    if (!detail::UsableMatrix(toPixels)) {
      *failure = InvalidParameter;
      return nullptr;
    }
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    TargetSize(cr_, &x1, &y1);
    if (reach) {
      // Whole pixels around the reach, and one more for anti-aliased edges.
      x0 = int(std::max<double>(x0, std::floor(reach->X) - 1));
      // The upper limits are exclusive, hence 2 there against 1 here. A reach from 10.2 to 15.3
      // gives 9 and 18, that is pixels 9 to 17. Clamping to the target is done in double, before
      // the conversion to int.
      y0 = int(std::max<double>(y0, std::floor(reach->Y) - 1));
      x1 = int(std::min<double>(x1, std::ceil(reach->GetRight()) + 2));
      y1 = int(std::min<double>(y1, std::ceil(reach->GetBottom()) + 2));
    }
    // The shape lies wholly off the target: null with *failure still Ok, so the draw succeeds
    // without painting.
    if (x0 >= x1 || y0 >= y1) return nullptr;
    cairo_pattern_t* p =
        type == BrushTypePathGradient
            ? static_cast<const PathGradientBrush*>(b)->CreateDevicePattern(toPixels, x0, y0, x1, y1)
            : static_cast<const LinearGradientBrush*>(b)->CreateDevicePattern(toPixels, x0, y0, x1, y1);
    if (p) {
      *device = true;
      return p;
    }
    // Path gradients have no plain pattern to fall back on. Null from a brush in good order means
    // nothing to paint.
    if (type == BrushTypePathGradient) {
      if (b->GetLastStatus() != Ok) *failure = InvalidParameter;
      return nullptr;
    }
  }
  cairo_pattern_t* p = b->CreatePattern();
  if (!p && b->GetLastStatus() != Ok) *failure = InvalidParameter;
  return p;
}

Status Graphics::Fill(const Brush* b, const GraphicsPath& path) {
  if (!cr_ || !b) return Record(InvalidParameter);
  RectF reach;
  if (!DeviceBox(path, world_, originX_, originY_, &reach)) return Record(InvalidParameter);
  // Must come before the box is used, because a path without points leaves it inside out.
  if (path.Points().empty()) return Ok;
  Status made;
  bool device;
  cairo_pattern_t* pattern = CreateSource(b, &reach, &made, &device);
  if (!pattern) return Record(made);
  // Clip, matrix, source and operator set below all end with the matching restore, so nothing
  // carries over to the next draw.
  cairo_save(cr_);
  ApplyClip();
  Status result = Ok;
  if (SetBrushSource(b, pattern, device, &path)) {
    cairo_set_antialias(cr_, detail::Antialias(Antialiased()));
    cairo_new_path(cr_);
    detail::EmitPath(cr_, path);
    cairo_set_fill_rule(cr_, detail::FillRule(path.GetFillMode()));
    // An opaque source drawn over the target through the coverage replaces it through the
    // coverage; said so, Cairo blends it in directly instead of compositing it row by row.
    if (device && detail::OpaqueImagePattern(pattern) && TargetIsArgb32(cr_)) {
      cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    }
    cairo_fill(cr_);
  } else {
    result = Record(InvalidParameter);
  }
  cairo_restore(cr_);
  cairo_pattern_destroy(pattern);
  // Runs even after a refused matrix, so that the context is sound for the next draw; the earlier
  // error is the one returned.
  const Status s = CheckContext();
  return result != Ok ? result : s;
}

Status Graphics::Clear(const Color& c) {
  if (!cr_) return Record(InvalidParameter);
  cairo_save(cr_);
  ApplyClip();
  // Replaces the pixels, alpha included, where the default operator would blend; a transparent
  // colour thus really erases. The clip still limits it, and the world transform has no effect on
  // a paint.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr_, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0);
  cairo_paint(cr_);
  cairo_restore(cr_);
  return CheckContext();
}

Status Graphics::FillRectangle(const Brush* b, const RectF& r) {
  if (!Finite(r)) return Record(InvalidParameter);
  // An empty or negative rectangle is a success that draws nothing, decided before the brush is
  // looked at.
  if (r.Width <= 0 || r.Height <= 0) return Ok;
  GraphicsPath p;
  p.AddRectangle(r);
  return Fill(b, p);
}

Status Graphics::FillRectangle(const Brush* b, REAL x, REAL y, REAL w, REAL h) {
  return FillRectangle(b, RectF(x, y, w, h));
}

Status Graphics::FillEllipse(const Brush* b, const RectF& r) { return FillEllipse(b, r.X, r.Y, r.Width, r.Height); }

Status Graphics::FillEllipse(const Brush* b, REAL x, REAL y, REAL w, REAL h) {
  GraphicsPath p;
  if (p.AddEllipse(x, y, w, h) != Ok) return Record(InvalidParameter);
  // Tested after AddEllipse, so bad numbers are still refused even when the other dimension is
  // zero.
  if (w == 0 || h == 0) return Ok;
  return Fill(b, p);
}

Status Graphics::FillPolygon(const Brush* b, const PointF* pts, INT count, FillMode mode) {
  GraphicsPath p(mode);
  if (p.AddPolygon(pts, count) != Ok) return Record(InvalidParameter);
  return Fill(b, p);
}

Status Graphics::FillPath(const Brush* b, const GraphicsPath* path) {
  if (!path) return Record(InvalidParameter);
  return Fill(b, *path);
}

Status Graphics::FillPie(const Brush* b, REAL x, REAL y, REAL w, REAL h, REAL start, REAL sweep) {
  GraphicsPath p;
  if (p.AddPie(x, y, w, h, start, sweep) != Ok) return Record(InvalidParameter);
  return Fill(b, p);
}

Status Graphics::FillRegion(const Brush* b, const Region* region) {
  if (!cr_ || !b || !region) return Record(InvalidParameter);
  Region device = *region;
  device.Transform(&world_);
  Status made;
  bool inPixels;
  // No reach is passed, so a path gradient is rendered over the whole target and a linear one is
  // left to Cairo.
  cairo_pattern_t* pattern = CreateSource(b, nullptr, &made, &inPixels);
  if (!pattern) return Record(made);
  cairo_save(cr_);
  // This order is essential: ApplyClip resets the clip and would discard the region if it came
  // second. The paint then fills what both leave open.
  ApplyClip();
  ClipToRegion(device);  // regions fill without anti-aliasing
  Status result = Ok;
  if (SetBrushSource(b, pattern, inPixels)) {
    cairo_paint(cr_);
  } else {
    result = Record(InvalidParameter);
  }
  cairo_restore(cr_);
  cairo_pattern_destroy(pattern);
  const Status s = CheckContext();
  return result != Ok ? result : s;
}

// ---- stroking

Status Graphics::Stroke(const Pen* pen, const GraphicsPath& path) {
  if (!cr_ || !pen) return Record(InvalidParameter);
  RectF reach;
  // Serves only as the check of the path here. The box leaves out the pen's width, so it is not
  // given to CreateSource as a reach.
  if (!DeviceBox(path, world_, originX_, originY_, &reach)) return Record(InvalidParameter);
  Color colour;
  pen->GetColor(&colour);
  Status made = Ok;
  bool device = false;
  cairo_pattern_t* pattern =
      pen->GetBrush() ? CreateSource(pen->GetBrush(), nullptr, &made, &device) : detail::ColorPattern(colour);
  if (!pattern) return Record(made);
  cairo_save(cr_);
  ApplyClip();
  Status result = Ok;
  const double minScale = MinimumScale(world_);
  const Brush* brush = pen->GetBrush();
  // A scale of zero is ruled out first, because the width below divides by it.
  if (minScale > 0 && (brush ? SetBrushSource(brush, pattern, device) : ApplyWorld())) {
    if (!brush) cairo_set_source(cr_, pattern);
    cairo_set_antialias(cr_, detail::Antialias(Antialiased()));
    // The width is in world units but never less than one device pixel in any direction.
    const double width = std::max(double(pen->GetWidth()), 1.0 / minScale);
    // Under a scale of 0.25 a pen of width 2 would be half a pixel wide; 1 / 0.25 raises it to 4
    // units, one pixel. Under a scale of (2, 0.5) the least width is 2 units, so lines may be up
    // to 4 pixels wide along x.
    cairo_set_line_width(cr_, width);
    // Dash lengths are in units of the drawn width.
    static const double kDash[] = {3, 1}, kDot[] = {1, 1}, kDashDot[] = {3, 1, 1, 1},
                        kDashDotDot[] = {3, 1, 1, 1, 1, 1};
    const double* dash = nullptr;
    int dashCount = 0;
    switch (pen->GetDashStyle()) {
      case DashStyleDash: dash = kDash; dashCount = 2; break;
      case DashStyleDot: dash = kDot; dashCount = 2; break;
      case DashStyleDashDot: dash = kDashDot; dashCount = 4; break;
      case DashStyleDashDotDot: dash = kDashDotDot; dashCount = 6; break;
      default: break;
    }
    double scaled[6];
    // With a drawn width of 4, the dash style gives 12 on and 4 off. The widened width is used, so
    // thin pens keep visible dashes. For other styles the count stays 0, which turns dashing off.
    for (int i = 0; i < dashCount; ++i) scaled[i] = dash[i] * width;
    cairo_set_dash(cr_, dashCount ? scaled : nullptr, dashCount, 0);
    // Cairo has one cap setting for both ends of a line and for its dashes; the pen's start cap
    // supplies it.
    switch (pen->GetStartCap()) {
      case LineCapSquare: cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE); break;
      case LineCapRound: cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND); break;
      default: cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT); break;
    }
    switch (pen->GetLineJoin()) {
      case LineJoinBevel: cairo_set_line_join(cr_, CAIRO_LINE_JOIN_BEVEL); break;
      case LineJoinRound: cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND); break;
      default: cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER); break;
    }
    const double limit = pen->GetMiterLimit();
    // Limits under 1 are raised to 1, and one that is not finite becomes 10, Cairo's own default.
    cairo_set_miter_limit(cr_, std::isfinite(limit) ? std::max(1.0, limit) : 10.0);
    cairo_new_path(cr_);
    detail::EmitPath(cr_, path);
    // The pen is shaped by the matrix current at this call, so the world matrix must still be set;
    // an uneven scale makes the line uneven too.
    cairo_stroke(cr_);
  } else {
    result = Record(InvalidParameter);
  }
  cairo_restore(cr_);
  cairo_pattern_destroy(pattern);
  const Status s = CheckContext();
  return result != Ok ? result : s;
}

Status Graphics::DrawLine(const Pen* p, REAL x1, REAL y1, REAL x2, REAL y2) {
  GraphicsPath path;
  // The path reports bad coordinates; a null pen is left for Stroke to refuse. The other Draw
  // calls share this split.
  if (path.AddLine(x1, y1, x2, y2) != Ok) return Record(InvalidParameter);
  return Stroke(p, path);
}

Status Graphics::DrawLine(const Pen* p, const PointF& a, const PointF& b) { return DrawLine(p, a.X, a.Y, b.X, b.Y); }

Status Graphics::DrawLines(const Pen* p, const PointF* pts, INT count) {
  GraphicsPath path;
  // The count is tested first, so fewer than two points are refused without touching pts.
  if (count < 2 || path.AddLines(pts, count) != Ok) return Record(InvalidParameter);
  return Stroke(p, path);
}

Status Graphics::DrawPolygon(const Pen* p, const PointF* pts, INT count) {
  GraphicsPath path;
  if (path.AddPolygon(pts, count) != Ok) return Record(InvalidParameter);
  return Stroke(p, path);
}

Status Graphics::DrawRectangle(const Pen* p, const RectF& r) {
  if (!Finite(r)) return Record(InvalidParameter);
  // Unlike FillRectangle, a width or height of zero goes on to Stroke, since a flat outline can
  // still show as a line. Only negative sizes are skipped, as a success.
  if (r.Width < 0 || r.Height < 0) return Ok;
  GraphicsPath path;
  path.AddRectangle(r);
  return Stroke(p, path);
}

Status Graphics::DrawRectangle(const Pen* p, REAL x, REAL y, REAL w, REAL h) {
  return DrawRectangle(p, RectF(x, y, w, h));
}

Status Graphics::DrawEllipse(const Pen* p, const RectF& r) { return DrawEllipse(p, r.X, r.Y, r.Width, r.Height); }

Status Graphics::DrawEllipse(const Pen* p, REAL x, REAL y, REAL w, REAL h) {
  GraphicsPath path;
  // No test for zero sizes as in FillEllipse: a flattened outline is still stroked.
  if (path.AddEllipse(x, y, w, h) != Ok) return Record(InvalidParameter);
  return Stroke(p, path);
}

Status Graphics::DrawArc(const Pen* p, REAL x, REAL y, REAL w, REAL h, REAL start, REAL sweep) {
  GraphicsPath path;
  if (path.AddArc(x, y, w, h, start, sweep) != Ok) return Record(InvalidParameter);
  return Stroke(p, path);
}

Status Graphics::DrawBezier(const Pen* p, const PointF& a, const PointF& b, const PointF& c, const PointF& d) {
  GraphicsPath path;
  if (path.AddBezier(a, b, c, d) != Ok) return Record(InvalidParameter);
  return Stroke(p, path);
}

Status Graphics::DrawCurve(const Pen* p, const PointF* pts, INT count, REAL tension) {
  GraphicsPath path;
  if (path.AddCurve(pts, count, tension) != Ok) return Record(InvalidParameter);
  return Stroke(p, path);
}

Status Graphics::DrawPath(const Pen* p, const GraphicsPath* path) {
  // Only the pointer is tested here; a path in a failed state is refused by DeviceBox within
  // Stroke.
  if (!path) return Record(InvalidParameter);
  return Stroke(p, *path);
}

}  // namespace Gdiplus
