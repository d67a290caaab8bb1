/*
 * Draws tick labels by turning each value into a point and centring the text there. The circular
 * painter takes the turn from LabelAngle, measures the text, and passes its size to LabelOffset
 * for the distance from the centre; the two line painters shift the point by half the measured
 * size. Each Draw brackets its loop with the font's Create and Release, so both measuring and
 * drawing must stay between them.
 */
#include "draw/text_painters.h"

#include <cmath>
#include <numbers>

#include "draw/angle_math.h"
#include "draw/render_state.h"

namespace Draw3 {
namespace {

constexpr double kPi = std::numbers::pi;

// The quarter of the turn the angle lies in: trunc(v) / 90 in integer division, taken of the angle
// brought into [0, 360) so that counter-clockwise scales (negative angles) get the same quarters
// as their positive twins; for angles of 0 or more that is the plain quotient's quarter.
double Quarter(double v) { return std::trunc(std::trunc(NormalizeAngle360(v)) / 90); }

}  // namespace

GPaintStringCircular::GPaintStringCircular() : values{0.0}, rect(Gdiplus::RectF(0, 0, 100, 100)) {}

double GPaintStringCircular::LabelAngle(int m, float v) {
  switch (m) {
    case LabelUpright: return 0;
    case LabelAlongNeverInverted: {
      // Quarters 1 and 2 are the upper half, from 90 up to but not including 270. A half turn
      // there keeps the text readable: 180, the top, becomes 360, which is upright, while 45 stays
      // 45.
      const double q = Quarter(v);
      return (q == 1 || q == 2) ? double(v) + 180 : double(v);
    }
    case LabelTopOutward: return double(v) + 180;
    case LabelTopInward: return v;
    default: return 0;
  }
}

double GPaintStringCircular::LabelOffset(int p, int m, double v, double r, double w, double h) {
  if (p == 1) return r;
  if (m == 1 || m == 2 || m == 3) {
    // The outer corners of the box touch the circle: r 50, w 60 and h 10 give 40 - 5 = 35. A w
    // above 2r makes the root NaN, and Draw skips that label.
    if (p == 0) return std::sqrt(r * r - (w / 2) * (w / 2)) - h / 2;
    if (p == 2) return r + h / 2;
    return 0;
  }
  if (m != 0) return 0;
  // Upright labels: the corner of the label box touches the circle at the label's angle.
  const double turned = NormalizeAngle360(v);
  const double q = Quarter(turned);
  // a is the angle between the label's direction and the horizontal: 0 at the left and right, 90
  // at the top and bottom.
  const double a = std::fmod(q, 2) != 0 ? turned - 90 * q : 90 * (q + 1) - turned;
  const double beta = std::atan2(h, w);
  const double d = std::sqrt(w * w + h * h) / 2;
  const double aRad = a * kPi / 180;
  // gamma is the angle between r and the half diagonal d in a triangle solved by the law of
  // cosines. At value 90 with r 50, w 8 and h 6, d is 5 and the distance is about 46.1 inside and
  // 54.1 outside.
  const double gamma = p == 0 ? aRad - beta : kPi - aRad + beta;
  return std::sqrt(r * r + d * d - 2 * r * d * std::cos(gamma));
}

void GPaintStringCircular::Draw(Gdiplus::Graphics& graphics, GFont& font) {
  const double cx = rect.X + rect.Width / 2;
  const double cy = rect.Y + rect.Height / 2;
  const double r = rect.GetRadius();
  font.Create(graphics);
  const size_t count = values.size() < texts.size() ? values.size() : texts.size();
  for (size_t i = 0; i < count; ++i) {
    const float v = float(values[i]);
    const double rotation = LabelAngle(rotationMode, v);
    Gdiplus::RectF box;
    font.MeasureString(texts[i], graphics, cx, cy, rotation, box);
    const double R = LabelOffset(placement, rotationMode, v, r, box.Width, box.Height);
    // Sine for x and cosine for y put 0 at the bottom, and the minus sign makes 90 fall on the
    // left.
    const double theta = -double(v) * kPi / 180;
    const double x = cx + std::sin(theta) * R;
    const double y = cy + std::cos(theta) * R;
    // A label wider than the circle has no inside position.
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    font.DrawString(texts[i], graphics, AnchorCenter, x, y, rotation);
  }
  font.Release();
}

GPaintStringH::GPaintStringH() : values{0.0}, rect(Gdiplus::RectF(0, 0, 100, 100)) {}

void GPaintStringH::Draw(Gdiplus::Graphics& graphics, GFont& font) {
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  font.Create(graphics);
  for (size_t i = 0; i < LabelCount(); ++i) {
    const double x = rect.X + values[i] * rect.Width / 360;
    double y = rect.Y + rect.Height / 2;
    Gdiplus::RectF box;
    font.MeasureString(texts[i], graphics, x, y, 0, box);
    if (placement == 0) y += box.Height / 2;
    if (placement == 2) y -= box.Height / 2;
    y -= offset;
    font.DrawString(texts[i], graphics, AnchorCenter, x, y, 0);
  }
  font.Release();
}

void GPaintStringV::Draw(Gdiplus::Graphics& graphics, GFont& font) {
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  font.Create(graphics);
  for (size_t i = 0; i < LabelCount(); ++i) {
    double x = rect.X + rect.Width / 2;
    // Subtracted from the bottom edge because y grows downwards: 360 lands on the top edge.
    const double y = rect.Y + rect.Height - values[i] * rect.Height / 360;
    Gdiplus::RectF box;
    font.MeasureString(texts[i], graphics, x, y, 0, box);
    if (placement == 0) x += box.Width / 2;
    if (placement == 2) x -= box.Width / 2;
    x -= offset;
    font.DrawString(texts[i], graphics, AnchorCenter, x, y, 0);
  }
  font.Release();
}

}  // namespace Draw3
