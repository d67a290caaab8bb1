#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <cstring>

#include "platform/gdiplus/blend_runs.h"
#include "platform/gdiplus/cairo_util.h"
#include "platform/gdiplus/direct_target.h"
#include "platform/gdiplus/finite.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/over_blend.h"
#include "platform/gdiplus/surface_keep.h"
#include "platform/gdiplus/turned_picture.h"

namespace Gdiplus {
namespace {

using detail::Finite;

// True when the matrix only scales the alpha channel (m[3][3]); the other rows are identity.
bool AlphaOnly(const ColorMatrix& cm) {
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (i == 3 && j == 3) continue;
      const REAL expected = (i == j) ? 1.0f : 0.0f;
      if (cm.m[i][j] != expected) return false;
    }
  }
  return true;
}

// A copy of the image with the colour matrix applied to every pixel: [r g b a 1] x m, on
// non-premultiplied values in 0..1.
cairo_surface_t* ApplyColorMatrix(cairo_surface_t* src, const ColorMatrix& cm) {
  const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
  cairo_surface_t* out = detail::CopySurface(src, 0, 0, w, h);
  if (!out) return nullptr;
  unsigned char* data = cairo_image_surface_get_data(out);
  const int stride = cairo_image_surface_get_stride(out);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t v;
      std::memcpy(&v, data + y * stride + 4 * x, 4);
      const double a = (v >> 24) / 255.0;
      double in[5] = {0, 0, 0, a, 1};
      if (a > 0) {
        in[0] = ((v >> 16) & 0xFF) / 255.0 / a;
        in[1] = ((v >> 8) & 0xFF) / 255.0 / a;
        in[2] = (v & 0xFF) / 255.0 / a;
      }
      double o[4];
      for (int j = 0; j < 4; ++j) {
        double s = 0;
        for (int i = 0; i < 5; ++i) s += in[i] * cm.m[i][j];
        o[j] = std::clamp(s, 0.0, 1.0);
      }
      auto byte = [](double c) { return std::uint32_t(std::lround(c * 255)); };
      const std::uint32_t r = (byte(o[3]) << 24) | (byte(o[0] * o[3]) << 16) | (byte(o[1] * o[3]) << 8) |
                              byte(o[2] * o[3]);
      std::memcpy(data + y * stride + 4 * x, &r, 4);
    }
  }
  cairo_surface_mark_dirty(out);
  return out;
}

cairo_filter_t Filter(InterpolationMode m) {
  switch (m) {
    case InterpolationModeNearestNeighbor: return CAIRO_FILTER_NEAREST;
    case InterpolationModeHighQuality:
    case InterpolationModeHighQualityBilinear: return CAIRO_FILTER_GOOD;
    case InterpolationModeBicubic:
    case InterpolationModeHighQualityBicubic: return CAIRO_FILTER_BEST;
    default: return CAIRO_FILTER_BILINEAR;
  }
}

// Pictures drawn turned at their own size with the bilinear filter are turned ahead (see
// turned_picture.h) up to the size that path takes, so that a gauge shown large keeps the cost per
// pixel it has when small; larger ones keep Cairo's composite of the outline.
constexpr double kTurnedPicturePixels = double(detail::kMaxTurnedSourcePixels);

bool TurnedSmallPicture(const cairo_matrix_t& m, cairo_surface_t* source, REAL sw, REAL sh,
                        InterpolationMode mode) {
  if (m.xy == 0 && m.yx == 0) return false;
  const double w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
  if (double(sw) != w || double(sh) != h || w * h > kTurnedPicturePixels) return false;
  const cairo_filter_t filter = Filter(mode);
  if (filter != CAIRO_FILTER_BILINEAR && filter != CAIRO_FILTER_GOOD) return false;
  // A pure turn: the filter is bilinear at scale 1 whatever the mode asks for at other scales.
  auto unit = [](double a, double b) { return std::fabs(a * a + b * b - 1) < 1e-6; };
  return unit(m.xx, m.yx) && unit(m.xy, m.yy) && std::fabs(m.xx * m.xy + m.yx * m.yy) < 1e-6;
}

// Cairo's image compositor costs more in per-call setup than the pixels of the small pictures a
// live gauge draws 1:1 on every frame: such a draw writes the target's pixels itself, with the
// same arithmetic. Blends the source's pixels [u, u + width) x [v, v + height) with their corner
// on device pixel (left, top); false leaves the draw to Cairo (not an ARGB32 or RGB24 image, a
// rectangle reaching past the picture, where Cairo repeats the edge pixels, or a target or clip
// that cannot be written directly).
bool BlendDirectInto(const detail::DirectTarget& target, cairo_surface_t* source, int u, int v, int width, int height,
                     int left, int top) {
  if (cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE || target.surface == source) return false;
  const cairo_format_t format = cairo_image_surface_get_format(source);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
  if (u < 0 || v < 0 || width > cairo_image_surface_get_width(source) - u ||
      height > cairo_image_surface_get_height(source) - v)
    return false;
  const int x0 = std::max(left, target.x0), x1 = std::min(left + width, target.x1);
  const int y0 = std::max(top, target.y0), y1 = std::min(top + height, target.y1);
  if (x0 >= x1 || y0 >= y1) return true;
  // Finding the runs flushes the source where it must; a flush now would drop what it keeps.
  const bool byRuns = format == CAIRO_FORMAT_ARGB32 && detail::OverBlendIsVector();
  const std::shared_ptr<const detail::BlendRuns> runs = byRuns ? detail::BlendRunsOf(source) : nullptr;
  if (!byRuns) detail::FlushPicture(source);
  const unsigned char* data = cairo_image_surface_get_data(source);
  if (!data) return false;
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(source);
  unsigned char* const to = target.data + std::ptrdiff_t(y0) * target.stride + std::ptrdiff_t(x0) * 4;
  const int pu = u + x0 - left, pv = v + y0 - top;
  if (runs)
    detail::OverBlendByRuns(to, target.stride, data, int(stride), *runs, pu, pv, x1 - x0, y1 - y0);
  else
    detail::OverBlend(to, target.stride, data + pv * stride + std::ptrdiff_t(pu) * 4, int(stride), x1 - x0, y1 - y0,
                      format == CAIRO_FORMAT_RGB24);
  detail::MarkWritten(target, x0, y0, x1 - x0, y1 - y0);
  return true;
}

bool BlendDirect(cairo_t* cr, bool hasClip, cairo_surface_t* source, int u, int v, int width, int height, int left,
                 int top) {
  detail::DirectTarget target;
  return detail::DirectTargetOf(cr, hasClip, target) && BlendDirectInto(target, source, u, v, width, height, left, top);
}

// Whole numbers well within the int range.
bool WholePixel(double v) { return v == std::floor(v) && std::fabs(v) < double(1 << 22); }

// Turned pixels blended straight into the target's pixels.
detail::TurnTarget BlendInto(const detail::DirectTarget& direct) {
  detail::TurnTarget into;
  into.data = direct.data;
  into.stride = direct.stride;
  into.x0 = direct.x0;
  into.y0 = direct.y0;
  into.x1 = direct.x1;
  into.y1 = direct.y1;
  into.blend = true;
  return into;
}

// The picture turned straight into the target's pixels; false, with nothing written, where the
// target cannot be written directly or the turn is refused.
bool TurnIntoTarget(cairo_t* cr, bool hasClip, cairo_surface_t* source, const cairo_matrix_t& imageToDevice,
                    const detail::PixelBox& box) {
  detail::DirectTarget direct;
  if (!detail::DirectTargetOf(cr, hasClip, direct) || direct.surface == source ||
      !detail::TurnPictureInto(source, imageToDevice, box, BlendInto(direct)))
    return false;
  detail::MarkWritten(direct, box.x, box.y, box.width, box.height);
  return true;
}

// A 1:1 draw under a whole-pixel world translation with a source rectangle of whole pixels:
// Cairo fills exactly the device rectangle the source rectangle lands on.
bool DrawExactDirect(cairo_t* cr, bool hasClip, cairo_surface_t* source, const cairo_matrix_t& ctm, const RectF& dest,
                     REAL sx, REAL sy, REAL sw, REAL sh) {
  if (ctm.xx != 1 || ctm.yy != 1 || ctm.xy != 0 || ctm.yx != 0) return false;
  if (dest.Width != sw || dest.Height != sh) return false;
  const double left = double(dest.X) + ctm.x0, top = double(dest.Y) + ctm.y0;
  if (!WholePixel(sx) || !WholePixel(sy) || !WholePixel(sw) || !WholePixel(sh) || !WholePixel(left) || !WholePixel(top))
    return false;
  return BlendDirect(cr, hasClip, source, int(sx), int(sy), int(sw), int(sh), int(left), int(top));
}

// A whole picture turned at its own size (a needle on every live frame) with no clip: straight
// into the target's pixels, as DrawImage's own turn does, without setting up Cairo's state.
bool TurnDirect(cairo_t* cr, InterpolationMode mode, const cairo_matrix_t& toPixels, cairo_surface_t* source,
                const RectF& dest, REAL sw, REAL sh) {
  cairo_matrix_t imageToWorld, imageToDevice;
  cairo_matrix_init(&imageToWorld, dest.Width / double(sw), 0, 0, dest.Height / double(sh), dest.X, dest.Y);
  if (!detail::UsableMatrix(imageToWorld) || !detail::UsableMatrix(toPixels)) return false;
  cairo_matrix_multiply(&imageToDevice, &imageToWorld, &toPixels);
  if (!TurnedSmallPicture(imageToDevice, source, sw, sh, mode)) return false;
  return TurnIntoTarget(cr, false, source, imageToDevice, detail::TurnedPictureBox(imageToDevice, int(sw), int(sh)));
}

}  // namespace

Status Graphics::DrawImage(const Image* img, REAL x, REAL y) {
  if (!img || !img->Surface()) return Record(InvalidParameter);
  const REAL w = REAL(img->GetWidth()), h = REAL(img->GetHeight());
  return DrawImage(img, RectF(x, y, w, h), 0, 0, w, h, UnitPixel);
}

Status Graphics::DrawImage(const Image* img, REAL x, REAL y, REAL w, REAL h) {
  return DrawImage(img, RectF(x, y, w, h));
}

Status Graphics::DrawImage(const Image* img, const RectF& dest) {
  if (!img || !img->Surface()) return Record(InvalidParameter);
  return DrawImage(img, dest, 0, 0, REAL(img->GetWidth()), REAL(img->GetHeight()), UnitPixel);
}

Status Graphics::DrawImage(const Image* img, REAL x, REAL y, REAL sx, REAL sy, REAL sw, REAL sh, Unit unit) {
  return DrawImage(img, RectF(x, y, sw, sh), sx, sy, sw, sh, unit);
}

Status Graphics::DrawImage(const Image* img, const RectF& dest, REAL sx, REAL sy, REAL sw, REAL sh, Unit unit,
                           const ImageAttributes* attrs) {
  if (!cr_ || !img || !img->Surface()) return Record(InvalidParameter);
  if (!Finite({dest.X, dest.Y, dest.Width, dest.Height, sx, sy, sw, sh})) return Record(InvalidParameter);
  if (unit != UnitPixel && unit != UnitWorld && unit != UnitDisplay) return Record(NotImplemented);
  if (dest.Width == 0 || dest.Height == 0 || sw <= 0 || sh <= 0) return Ok;

  // A 1:1 draw on whole pixels with no clip, the way live pictures are drawn many times a frame:
  // straight into the target's pixels, without setting up Cairo's state for the general draw.
  if (!clip_ && !(attrs && attrs->HasColorMatrix())) {
    const cairo_matrix_t toPixels = WorldToPixels();
    if (DrawExactDirect(cr_, false, img->Surface(), toPixels, dest, sx, sy, sw, sh)) return CheckContext();
    if (sx == 0 && sy == 0 && TurnDirect(cr_, interpolation_, toPixels, img->Surface(), dest, sw, sh))
      return CheckContext();
  }

  double alpha = 1;
  cairo_surface_t* source = cairo_surface_reference(img->Surface());
  if (attrs && attrs->HasColorMatrix()) {
    const ColorMatrix& cm = attrs->GetColorMatrix();
    if (AlphaOnly(cm)) {
      alpha = std::clamp(double(cm.m[3][3]), 0.0, 1.0);
    } else {
      cairo_surface_t* adjusted = ApplyColorMatrix(source, cm);
      cairo_surface_destroy(source);
      if (!adjusted) return Record(OutOfMemory);
      source = adjusted;
    }
  }

  // Source pixel u lands on world x + (u - sx) * kx: pixel edges on the destination's edges.
  const double kx = dest.Width / double(sw), ky = dest.Height / double(sh);
  cairo_matrix_t imageToWorld;
  cairo_matrix_init(&imageToWorld, kx, 0, 0, ky, dest.X - sx * kx, dest.Y - sy * ky);
  Status result = Ok;
  cairo_save(cr_);
  ApplyClip();
  if (alpha > 0 && detail::UsableMatrix(imageToWorld) && ApplyImageWorld()) {
    cairo_matrix_t ctm, imageToDevice, pm = imageToWorld;
    cairo_get_matrix(cr_, &ctm);
    cairo_matrix_multiply(&imageToDevice, &imageToWorld, &ctm);
    cairo_matrix_invert(&pm);
    // A one-to-one draw on whole pixels is a plain copy.
    const bool exact = imageToDevice.xx == 1 && imageToDevice.yy == 1 && imageToDevice.xy == 0 &&
                       imageToDevice.yx == 0 && imageToDevice.x0 == std::floor(imageToDevice.x0) &&
                       imageToDevice.y0 == std::floor(imageToDevice.y0);
    const bool hasClip = clip_.has_value();
    cairo_surface_t* turned = nullptr;
    detail::PixelBox box;
    bool drawn = false;
    if (alpha >= 1 && sx == 0 && sy == 0 && TurnedSmallPicture(imageToDevice, source, sw, sh, interpolation_)) {
      box = detail::TurnedPictureBox(imageToDevice, int(sw), int(sh));
      // Straight into the target's pixels where Cairo would only composite onto them.
      drawn = TurnIntoTarget(cr_, hasClip, source, imageToDevice, box);
      if (!drawn) turned = detail::TurnPicture(source, imageToDevice, box);
    }
    if (drawn) {
      // Done: the turned pixels are in the target.
    } else if (turned) {
      // Turned ahead: one plain composite on whole pixels.
      cairo_identity_matrix(cr_);
      cairo_set_source_surface(cr_, turned, box.x, box.y);
      cairo_rectangle(cr_, box.x, box.y, box.width, box.height);
      cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
      cairo_fill(cr_);
      cairo_surface_destroy(turned);
    } else if (!(exact && alpha >= 1 && DrawExactDirect(cr_, hasClip, source, ctm, dest, sx, sy, sw, sh))) {
      cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
      cairo_pattern_set_matrix(pattern, &pm);
      cairo_pattern_set_filter(pattern, exact ? CAIRO_FILTER_NEAREST : Filter(interpolation_));
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
      cairo_set_source(cr_, pattern);
      cairo_set_antialias(cr_, detail::Antialias(Antialiased() && !exact));
      cairo_new_path(cr_);
      if (alpha < 1) {
        cairo_rectangle(cr_, dest.X, dest.Y, dest.Width, dest.Height);
        cairo_clip(cr_);
        cairo_paint_with_alpha(cr_, alpha);
      } else {
        cairo_rectangle(cr_, dest.X, dest.Y, dest.Width, dest.Height);
        cairo_fill(cr_);
      }
      cairo_pattern_destroy(pattern);
    }
  } else if (alpha > 0) {
    result = Record(InvalidParameter);
  }
  cairo_restore(cr_);
  cairo_surface_destroy(source);
  const Status s = CheckContext();
  return result != Ok ? result : s;
}

Status Graphics::DrawImagesAt(const Image* const* images, const PointF* at, size_t count) {
  if (!cr_ || (count > 0 && (!images || !at))) return Record(InvalidParameter);
  const Matrix kept = world_;
  world_.Reset();
  // One look at the target for the lot, while nothing but these draws writes it.
  detail::DirectTarget direct;
  bool haveDirect = false, lookedUp = false;
  Status result = Ok;
  for (size_t i = 0; i < count; ++i) {
    const Image* img = images[i];
    if (!clip_ && img && img->Surface() && Finite({at[i].X, at[i].Y})) {
      if (!lookedUp) {
        haveDirect = detail::DirectTargetOf(cr_, false, direct);
        lookedUp = true;
      }
      const double left = double(at[i].X) + originX_, top = double(at[i].Y) + originY_;
      cairo_surface_t* source = img->Surface();
      if (haveDirect && WholePixel(left) && WholePixel(top) &&
          BlendDirectInto(direct, source, 0, 0, cairo_image_surface_get_width(source),
                          cairo_image_surface_get_height(source), int(left), int(top)))
        continue;
    }
    const Status s = DrawImage(img, at[i].X, at[i].Y);
    if (result == Ok) result = s;
    lookedUp = false;  // Cairo may have drawn: the target is flushed again before the next direct draw
  }
  world_ = kept;
  const Status s = CheckContext();
  return result != Ok ? result : s;
}

Status Graphics::DrawImagePair(const Image* lower, const Matrix& lowerWorld, const PointF& lowerAt, const Image* upper,
                               const Matrix& upperWorld, const PointF& upperAt) {
  if (!cr_) return Record(InvalidParameter);
  const Matrix kept = world_;
  // The place DrawImage gives each picture when it turns it straight into the target.
  struct Turned {
    cairo_matrix_t toDevice;
    detail::PixelBox box;
  };
  const auto plan = [&](const Image* img, const Matrix& world, const PointF& at, Turned& out) {
    const REAL w = REAL(img->GetWidth()), h = REAL(img->GetHeight());
    if (!Finite({at.X, at.Y, w, h}) || w <= 0 || h <= 0) return false;
    world_ = world;
    cairo_matrix_t imageToWorld;
    cairo_matrix_init(&imageToWorld, 1, 0, 0, 1, at.X, at.Y);
    if (!detail::UsableMatrix(imageToWorld)) return false;
    cairo_save(cr_);
    const bool usable = ApplyImageWorld();
    cairo_matrix_t ctm;
    cairo_get_matrix(cr_, &ctm);
    cairo_restore(cr_);
    if (!usable) return false;
    cairo_matrix_multiply(&out.toDevice, &imageToWorld, &ctm);
    if (!TurnedSmallPicture(out.toDevice, img->Surface(), w, h, interpolation_)) return false;
    out.box = detail::TurnedPictureBox(out.toDevice, int(w), int(h));
    return true;
  };
  Turned low, up;
  const bool planned = !clip_ && lower && lower->Surface() && upper && upper->Surface() &&
                       detail::TurnedPairPays(upper->Surface()) && plan(lower, lowerWorld, lowerAt, low) &&
                       plan(upper, upperWorld, upperAt, up);
  world_ = kept;
  if (planned) {
    detail::DirectTarget direct;
    cairo_save(cr_);
    bool drawn = false;
    if (detail::DirectTargetOf(cr_, false, direct) && direct.surface != lower->Surface() &&
        direct.surface != upper->Surface()) {
      drawn = detail::TurnPicturePairInto(lower->Surface(), low.toDevice, low.box, upper->Surface(), up.toDevice,
                                          up.box, BlendInto(direct));
      if (drawn) {
        detail::MarkWritten(direct, low.box.x, low.box.y, low.box.width, low.box.height);
        detail::MarkWritten(direct, up.box.x, up.box.y, up.box.width, up.box.height);
      }
    }
    cairo_restore(cr_);
    if (drawn) return CheckContext();
  }
  const auto draw = [&](const Image* img, const Matrix& world, const PointF& at) {
    if (!img || !img->Surface()) return Record(InvalidParameter);
    world_ = world;
    return DrawImage(img, at.X, at.Y, REAL(img->GetWidth()), REAL(img->GetHeight()));
  };
  const Status first = draw(lower, lowerWorld, lowerAt);
  const Status second = draw(upper, upperWorld, upperAt);
  world_ = kept;
  return first != Ok ? first : second;
}

}  // namespace Gdiplus
