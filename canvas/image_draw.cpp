/*
 * Draws images through a Graphics at their pixel size, turned about a point, faded, or fitted into
 * a rectangle. A null image draws nothing and leaves the graphics as it was. The turned draws
 * share TurnedWorld, which only computes a matrix: a single draw sets it and then puts the old one
 * back, while a pair hands both matrices to DrawImagePair.
 */
#include "canvas/image_draw.h"

#include <cmath>

using Gdiplus::Graphics;
using Gdiplus::Matrix;
using Gdiplus::REAL;

void DrawImageAt(Graphics& graphics, double x, double y, const ImageHolder& holder) {
  const Gdiplus::Image* image = holder.image;
  if (image == nullptr) return;
  const REAL w = REAL(image->GetWidth());
  const REAL h = REAL(image->GetHeight());
  graphics.DrawImage(image, REAL(x), REAL(y), w, h);
}

namespace {

// The world transform DrawImageRotated draws under.
Matrix TurnedWorld(const Graphics& graphics, const Gdiplus::PointF& centre, double angle) {
  Matrix turned;
  graphics.GetTransform(&turned);
  // Prepended steps reach a point in reverse order: centre to origin, turn, back again, then the
  // caller's own transform. With centre (10, 10) and 90 degrees, (12, 10) becomes (2, 0), (0, 2),
  // then (10, 12).
  turned.Translate(centre.X, centre.Y, Gdiplus::MatrixOrderPrepend);
  turned.Rotate(REAL(angle), Gdiplus::MatrixOrderPrepend);
  turned.Translate(-centre.X, -centre.Y, Gdiplus::MatrixOrderPrepend);
  return turned;
}

}  // namespace

void DrawImageRotated(const Gdiplus::PointF& centre, Graphics& graphics, const ImageHolder& holder, double x,
                      double y, double angle) {
  const Gdiplus::Image* image = holder.image;
  if (image == nullptr) return;
  Matrix kept;
  graphics.GetTransform(&kept);
  const Matrix turned = TurnedWorld(graphics, centre, angle);
  // SetTransform replaces the whole matrix, so turned must already contain the caller's transform.
  graphics.SetTransform(&turned);
  graphics.DrawImage(image, REAL(x), REAL(y), REAL(image->GetWidth()), REAL(image->GetHeight()));
  graphics.SetTransform(&kept);
}

void DrawImagesRotated(Graphics& graphics, const RotatedPicture& lower, const RotatedPicture& upper) {
  const Gdiplus::Image* below = lower.holder ? lower.holder->image : nullptr;
  const Gdiplus::Image* above = upper.holder ? upper.holder->image : nullptr;
  // A pair needs both images; a lone one takes the single path, and its holder is non-null because
  // its image was read through it.
  if (below == nullptr || above == nullptr) {
    if (below) DrawImageRotated(lower.centre, graphics, *lower.holder, lower.x, lower.y, lower.angle);
    if (above) DrawImageRotated(upper.centre, graphics, *upper.holder, upper.x, upper.y, upper.angle);
    return;
  }
  graphics.DrawImagePair(below, TurnedWorld(graphics, lower.centre, lower.angle),
                         Gdiplus::PointF(REAL(lower.x), REAL(lower.y)), above,
                         TurnedWorld(graphics, upper.centre, upper.angle), Gdiplus::PointF(REAL(upper.x), REAL(upper.y)));
}

void DrawImageWithAlpha(const ImageHolder& holder, Graphics& graphics, double x, double y, double alpha) {
  const Gdiplus::Image* image = holder.image;
  if (image == nullptr) return;
  Gdiplus::ColorMatrix m;
  for (int i = 0; i < 5; ++i) m.m[i][i] = 1.0f;
  // Only the alpha diagonal differs from identity, so colours stay and a pixel alpha of 200 at 0.5
  // becomes 100. The factor is not clamped here.
  m.m[3][3] = REAL(alpha);
  Gdiplus::ImageAttributes attrs;
  attrs.SetColorMatrix(&m, Gdiplus::ColorMatrixFlagsDefault, Gdiplus::ColorAdjustTypeBitmap);
  const REAL w = REAL(image->GetWidth());
  const REAL h = REAL(image->GetHeight());
  graphics.DrawImage(image, Gdiplus::RectF(REAL(x), REAL(y), w, h), 0, 0, w, h, Gdiplus::UnitPixel, &attrs);
}

void DrawImageKeepAspect(double x, double y, double width, double height, Graphics& graphics,
                         const Gdiplus::Image* image) {
  if (image == nullptr) return;
  const double iw = image->GetWidth();
  const double ih = image->GetHeight();
  // An image without pixels or a degenerate rectangle has no aspect to keep.
  if (iw <= 0 || ih <= 0 || !(width > 0) || !(height > 0)) return;
  // Both divisors are positive here; the negated tests also turned away NaN.
  const double a = iw / ih;
  Gdiplus::RectF dest;
  // The tighter side sets the scale. A 200 x 100 image (a = 2) in 300 x 100 keeps height 100 and
  // moves right by 50; in 100 x 100 it becomes 100 x 50, moved down by 25.
  if (width / height >= a) {
    dest = Gdiplus::RectF(REAL(x + (width - a * height) / 2), REAL(y), REAL(a * height), REAL(height));
  } else {
    dest = Gdiplus::RectF(REAL(x), REAL(y + (height - width / a) / 2), REAL(width), REAL(width / a));
  }
  const Gdiplus::SmoothingMode kept = graphics.GetSmoothingMode();
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeDefault);
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQuality);
  graphics.DrawImage(image, dest, 0, 0, REAL(iw), REAL(ih), Gdiplus::UnitPixel);
  graphics.SetSmoothingMode(kept);
}
