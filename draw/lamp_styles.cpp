/*
 * Paints round and rectangular indicator lamps from a light and a dark colour. CreateGState turns
 * a style code into an object whose Draw sets the smoothing mode for the length of the call, takes
 * its proportions from the shorter side of the rectangle through LampBox, and paints from back to
 * front, mostly with shared helpers. The style objects hold no data, so one object can serve many
 * lamps.
 */
#include "draw/lamp_styles.h"

#include <algorithm>
#include <cmath>

#include "draw/border.h"
#include "draw/fill.h"
#include "draw/render_state.h"
#include "draw/shape_paint.h"
#include "draw/shapes_basic.h"

using Gdiplus::ARGB;
using Gdiplus::Graphics;
using Gdiplus::LinearGradientBrush;
using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

namespace Draw3 {
namespace {

constexpr ARGB kDefaultLight = 0xFF7CFC00u;
constexpr ARGB kDefaultShade = 0xFF006400u;

// The largest circle centred in a rectangle. A 100 by 60 rectangle at the origin gives centre (50,
// 30), R = 30 and a disc box at (20, 0) with sides of 60.
struct LampBox {
  explicit LampBox(const RectF& r)
      : cx(r.X + r.Width / 2), cy(r.Y + r.Height / 2), R(std::min(r.Width, r.Height) / 2),
        disc(cx - R, cy - R, 2 * R, 2 * R) {}
  // These must stay declared before disc: members are initialised in order of declaration, and
  // disc is computed from all three.
  REAL cx, cy, R;
  RectF disc;
};

struct LampFill : GFill {
  LampFill(int type, ARGB first, ARGB second) : GFill(type) {
    color1 = first;
    color2 = second;
  }
};

GBorder MakeBorder(ARGB color, REAL width) {
  GBorder border;
  border.type = BorderSolid;
  border.width = width;
  border.color = color;
  return border;
}

// A shape of the class laid over the rectangle.
template <typename Shape>
Shape ShapeOver(const RectF& r) {
  Shape shape;
  // Assigns only the rectangle part of the shape; its other settings keep their defaults.
  static_cast<RectF&>(shape) = r;
  return shape;
}

template <typename Shape>
void PaintFigure(Graphics& g, const RectF& r, const GFill& fill, const GBorder* border) {
  PaintShape(g, ShapeOver<Shape>(r), &fill, border);
}

std::unique_ptr<LinearGradientBrush> Ramp(const RectF& r, ARGB from, ARGB to, Gdiplus::LinearGradientMode mode) {
  auto brush = std::make_unique<LinearGradientBrush>(r, Gdiplus::Color(from), Gdiplus::Color(to), mode);
  // Tiling starts the colours again outside r, so callers keep the filled area within the ramp's
  // rectangle.
  brush->SetWrapMode(Gdiplus::WrapModeTile);
  return brush;
}

// The radial-gradient disc with its thin rim (styles 0 and 6).
void PaintRadialDisc(Graphics& g, ARGB c1, ARGB c2, const LampBox& b) {
  const LampFill fill(FillPathGradient, c2, c1);  // c1 at the centre, c2 at the rim
  const GBorder rim = MakeBorder(c2, 0.01f * b.R);
  PaintFigure<GShapeEllipse>(g, b.disc, fill, &rim);
}

// The vertical-gradient face with a wide mid-tone rim (styles 1 and 3).
template <typename Shape>
void PaintRimmedFace(Graphics& g, ARGB c1, ARGB c2, const RectF& r, REAL radius) {
  const LampFill fill(FillLinearVertical, c2, c1);
  // The rim takes a quarter of the radius: a radius of 40 gives a width of 10.
  const GBorder rim = MakeBorder(MixColor(c1, c2), 0.25f * radius);
  PaintFigure<Shape>(g, r, fill, &rim);
}

void PaintSphere(Graphics& g, ARGB c1, ARGB c2, const LampBox& b) {
  FillSphereDisc(g, c1, c2, PointF(b.cx, b.cy), b.R);
  // Drawn after the ball so that it lies over the edge. The width scales with the lamp and stays
  // at or below 1 up to a radius of 500.
  const Gdiplus::Pen hairline(Gdiplus::Color(c2), b.R / 500);
  g.DrawEllipse(&hairline, b.disc);
}

std::unique_ptr<Gdiplus::GraphicsPath> ShapePath(const GShape& shape) {
  // CreatePath returns a raw pointer, which is owned from here on.
  return std::unique_ptr<Gdiplus::GraphicsPath>(shape.CreatePath());
}

}  // namespace

ARGB MixColor(ARGB a, ARGB b) {
  ARGB mixed = 0;
  // Channels are averaged one at a time so that no sum carries into its neighbour. For 0xFF7CFC00
  // and 0xFF006400 the green sum is 252 + 100 = 352, more than a byte holds, and halves to 176;
  // the result is 0xFF3EB000.
  for (int shift = 0; shift < 32; shift += 8) {
    const ARGB ca = (a >> shift) & 0xFFu;
    const ARGB cb = (b >> shift) & 0xFFu;
    mixed |= ((ca + cb) / 2) << shift;
  }
  return mixed;
}

void GState::DrawDefault(Graphics& graphics, const RectF& rect) const {
  // Goes through the virtual Draw, so each style shows these colours in its own way.
  Draw(graphics, kDefaultLight, kDefaultShade, rect);
}

std::unique_ptr<Gdiplus::GraphicsPath> GState::GetHitPath(const RectF& rect) const {
  // Uses the same disc as the round styles' Draw. The shadow that GStateCircular4 paints around it
  // is not part of the outline.
  return ShapePath(ShapeOver<GShapeEllipse>(LampBox(rect).disc));
}

std::unique_ptr<Gdiplus::GraphicsPath> GStateRect::GetHitPath(const RectF& rect) const {
  return ShapePath(ShapeOver<GShapeRect>(rect));
}

std::unique_ptr<Gdiplus::GraphicsPath> GStateRect2::GetHitPath(const RectF& rect) const {
  return GStateRect().GetHitPath(rect);
}

void GStateCircular::Draw(Graphics& graphics, ARGB c1, ARGB c2, const RectF& rect) const {
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  PaintRadialDisc(graphics, c1, c2, LampBox(rect));
}

void GStateCircular2::Draw(Graphics& graphics, ARGB c1, ARGB c2, const RectF& rect) const {
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  const LampBox b(rect);
  PaintRimmedFace<GShapeEllipse>(graphics, c1, c2, b.disc, b.R);
}

void GStateCircularSignalLamp::Draw(Graphics& graphics, ARGB c1, ARGB c2, const RectF& rect) const {
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  const LampBox b(rect);
  const Gdiplus::SolidBrush bezel(Gdiplus::Color(0xFF808080u));
  graphics.FillEllipse(&bezel, b.disc);
  // The face covers 80% of the bezel's diameter: with R = 50 it is 80 wide and its ring 8 wide, on
  // a bezel of 100.
  const RectF inner(b.cx - 0.8f * b.R, b.cy - 0.8f * b.R, 1.6f * b.R, 1.6f * b.R);
  const LampFill fill(FillLinearVertical, c2, c1);
  const GBorder ring = MakeBorder(0xFF323232u, 0.16f * b.R);
  PaintFigure<GShapeEllipse>(graphics, inner, fill, &ring);
}

void GStateRect::Draw(Graphics& graphics, ARGB c1, ARGB c2, const RectF& rect) const {
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  // The face fills the whole rectangle; the circle's radius only sets the rim width. A 200 by 80
  // rectangle has R = 40 and so a rim of 10.
  PaintRimmedFace<GShapeRect>(graphics, c1, c2, rect, LampBox(rect).R);
}

void GStateCircular3::Draw(Graphics& graphics, ARGB c1, ARGB c2, const RectF& rect) const {
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  PaintSphere(graphics, c1, c2, LampBox(rect));
}

void GStateCircular4::Draw(Graphics& graphics, ARGB c1, ARGB c2, const RectF& rect) const {
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  const LampBox b(rect);
  // The shadow is 2 units larger than the ball on every side whatever the lamp's size, so it can
  // reach outside rect. It has to be painted first, since the ball then covers its middle.
  const RectF shadow(b.cx - b.R - 2, b.cy - b.R - 2, 2 * b.R + 4, 2 * b.R + 4);
  graphics.FillEllipse(Ramp(shadow, 0x82000000u, 0x32000000u, Gdiplus::LinearGradientModeForwardDiagonal).get(),
                       shadow);
  PaintSphere(graphics, c1, c2, b);
}

void GStateCircular5::Draw(Graphics& graphics, ARGB c1, ARGB c2, const RectF& rect) const {
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  const LampBox b(rect);
  PaintRadialDisc(graphics, c1, c2, b);
  const RectF cap(b.cx - 0.83f * b.R, b.cy - 0.95f * b.R, 1.66f * b.R, 1.9f * b.R);
  Gdiplus::GraphicsPath gloss(Gdiplus::FillModeAlternate);
  // Angles run clockwise from the right, so 190 to 350 degrees passes over the top. Closing the
  // figure adds a straight chord roughly 0.15 R above the lamp's centre.
  gloss.AddArc(cap, 190, 160);
  gloss.CloseFigure();
  // The ramp ends 0.095 R above the centre (0.95 R less 0.45 * 1.9 R), which is below the chord,
  // so the tiled white does not start again inside the gloss.
  const RectF band(cap.X, cap.Y, cap.Width, 0.45f * cap.Height);
  graphics.FillPath(Ramp(band, 0xFFFFFFFFu, 0x00FFFFFFu, Gdiplus::LinearGradientModeVertical).get(), &gloss);
}

void GStateRect2::Draw(Graphics& graphics, ARGB c1, ARGB c2, const RectF& rect) const {
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeDefault);
  const LampBox b(rect);
  const REAL X = rect.X, Y = rect.Y, W = rect.Width, H = rect.Height;
  const Gdiplus::SolidBrush frame(Gdiplus::Color(0xFFE0E0E0u));
  graphics.FillRectangle(&frame, rect);
  const Gdiplus::Pen frameEdge(Gdiplus::Color(0xFF999999u), 0.01f * b.R);
  graphics.DrawRectangle(&frameEdge, rect);

  // The same inset on all four sides leaves an even frame: 200 by 100 has R = 50, an inset of 8
  // and a face of 184 by 84.
  const RectF face(X + 0.16f * b.R, Y + 0.16f * b.R, W - 0.32f * b.R, H - 0.32f * b.R);
  graphics.FillRectangle(Ramp(face, c1, c2, Gdiplus::LinearGradientModeVertical).get(), face);
  const Gdiplus::Pen faceEdge(Gdiplus::Color(0xFF141414u), 0.004f * b.R);
  graphics.DrawRectangle(&faceEdge, face);

  // Both bands span the full width and are translucent, so they tint the frame as well as the face
  // and must come after them.
  const RectF glossBand(X, Y, W, 0.45f * H);
  // The filled strip stops one unit before the ramp ends, clear of the edge where tiling would
  // bring the white back. With H = 100 the ramp is 45 high and the strip 44.
  graphics.FillRectangle(Ramp(glossBand, 0x96FFFFFFu, 0x00FFFFFFu, Gdiplus::LinearGradientModeVertical).get(),
                         RectF(X, Y, W, 0.45f * H - 1));
  const RectF shadeBand(X, Y + 0.65f * H, W, 0.35f * H);
  // Here the strip starts one unit late, away from the edge where the dark end of the previous
  // tile would meet it.
  graphics.FillRectangle(Ramp(shadeBand, 0x00000000u, 0xA0000000u, Gdiplus::LinearGradientModeVertical).get(),
                         RectF(X, Y + 0.65f * H + 1, W, 0.35f * H - 1));
}

std::unique_ptr<GState> CreateGState(int code) {
  // Each call makes a new object owned by the caller, who has to test for null before drawing.
  switch (code) {
    case LampCircular: return std::make_unique<GStateCircular>();
    case LampCircular2: return std::make_unique<GStateCircular2>();
    case LampCircularSignalLamp: return std::make_unique<GStateCircularSignalLamp>();
    case LampRect: return std::make_unique<GStateRect>();
    case LampCircular3: return std::make_unique<GStateCircular3>();
    case LampCircular4: return std::make_unique<GStateCircular4>();
    case LampCircular5: return std::make_unique<GStateCircular5>();
    case LampRect2: return std::make_unique<GStateRect2>();
    default: return nullptr;
  }
}

void FillSphereDisc(Graphics& graphics, ARGB c1, ARGB c2, const PointF& centre, double r) {
  const double hx = centre.X - 0.4 * r;
  const double hy = centre.Y - 0.4 * r;
  // A path gradient paints nothing outside its path, so the glow must enclose the whole disc
  // although its centre is shifted. For r = 100 the highlight lies 40 left and 40 up, about 56.6
  // away, and the glow needs a radius of about 156.6. It touches the disc only at the lower right,
  // where c2 is reached in full.
  const double reach = r + 0.4 * r * std::sqrt(2.0);  // to the far edge of the disc
  Gdiplus::GraphicsPath glow(Gdiplus::FillModeAlternate);
  glow.AddEllipse(REAL(hx - reach), REAL(hy - reach), REAL(2 * reach), REAL(2 * reach));
  Gdiplus::PathGradientBrush brush(&glow);
  brush.SetCenterColor(Gdiplus::Color(c1));
  brush.SetCenterPoint(PointF(REAL(hx), REAL(hy)));
  Gdiplus::Color surround(c2);
  // One colour serves the whole boundary. GDI+ also writes to the count, so it has to be a
  // variable.
  Gdiplus::INT count = 1;
  brush.SetSurroundColors(&surround, &count);
  graphics.FillEllipse(&brush, REAL(centre.X - r), REAL(centre.Y - r), REAL(2 * r), REAL(2 * r));
}

}  // namespace Draw3
