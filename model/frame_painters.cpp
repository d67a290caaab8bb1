/*
 * Builds gauge faces from nested shapes painted from the outside in: the rim, a bevel where the
 * style has one, then the face. A painter takes its pixel frame from GetFrameGeometry and its pen
 * and fills from MakeTools, then asks the FrameShapeMaker for one shape per step; glass and plate
 * build their own shapes instead. Rim widths are in units of a hundredth of the layer's shorter
 * side, so they grow with the layer. Where there is a rim, the face is painted without the pen,
 * leaving the border on the shapes outside it.
 */
#include "model/frame_painters.h"

#include <algorithm>
#include <utility>

#include "draw/render_state.h"
#include "draw/scale_text.h"
#include "draw/shape_paint.h"
#include "draw/shapes_basic.h"
#include "draw/shapes_gauge.h"
#include "model/data_root.h"
#include "model/layer.h"
#include "platform/gdiplus/brush.h"

namespace GGauge {
namespace {

using Gdiplus::RectF;

// Pen and fills of one painter call.
struct FrameTools {
  std::unique_ptr<Draw3::GBorder> pen;
  std::unique_ptr<Draw3::GFill> face;
  // Stays null for painters that pass no rim to MakeTools.
  std::unique_ptr<Draw3::GFill> rimFill;
};

FrameTools MakeTools(IMbV3Update& frame, FillHelperEx* rim, float unit) {
  FrameTools t;
  t.pen = CreateGBorder(frame.border, unit);
  t.face = CreateGFill(frame.fill);
  if (rim) t.rimFill = CreateGFill(*rim);
  return t;
}

RectF ShapeRect(const Draw3::GShape& shape) { return RectF(shape.X, shape.Y, shape.Width, shape.Height); }

void SwapColours(Draw3::GFill* fill) {
  // Changes only the fill built for the current painter call, so the next draw starts again from
  // the rim's own colour order.
  if (fill) std::swap(fill->color1, fill->color2);
}

std::unique_ptr<Draw3::GShape> EllipseOn(const RectF& square) {
  auto e = std::make_unique<Draw3::GShapeEllipse>();
  e->X = square.X;
  e->Y = square.Y;
  e->Width = square.Width;
  e->Height = square.Height;
  return e;
}

// The path of a, with b's figure appended unconnected; filled with the alternate rule the
// crescent between them is covered.
std::unique_ptr<Gdiplus::GraphicsPath> Crescent(const Draw3::GShape& a, const Draw3::GShape& b) {
  // The path from CreatePath belongs to the caller, and the unique_ptr frees it on each way out.
  // If either path is missing the result is null, which FillDiagonalGloss skips.
  std::unique_ptr<Gdiplus::GraphicsPath> path(a.CreatePath());
  const std::unique_ptr<Gdiplus::GraphicsPath> second(b.CreatePath());
  if (!path || !second) return nullptr;
  path->AddPath(second.get(), false);
  return path;
}

}  // namespace

RectF DeflateRect(const RectF& rect, double amount, float unit) {
  // With amount 3 and unit 2 each side moves in by 6 pixels, so a width of 200 becomes 188.
  // Nothing stops the size from going negative when the amount exceeds half the rectangle.
  const float d = float(amount) * unit;
  return RectF(rect.X + d, rect.Y + d, rect.Width - 2 * d, rect.Height - 2 * d);
}

void FillDiagonalGloss(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath* path, Gdiplus::ARGB color1,
                       Gdiplus::ARGB color2, const RectF& rect) {
  if (!path) return;
  const float h = rect.Width / 2;
  // 0.7071 is half the square root of 2, which makes the box the square inscribed in a circle of
  // radius h, grown by one pixel per side. For a width of 100, a is 35.36 and the box starts 13.64
  // pixels from the left with a side of 72.71.
  const float a = h * 0.7071f;
  const RectF box(rect.X + h - a - 1, rect.Y + rect.Height / 2 - a - 1, 2 * a + 2, 2 * a + 2);
  Gdiplus::LinearGradientBrush brush(box, Gdiplus::Color(color1), Gdiplus::Color(color2),
                                     Gdiplus::LinearGradientModeForwardDiagonal);
  brush.SetWrapMode(Gdiplus::WrapModeTile);
  static const Gdiplus::REAL kFactors[] = {0.0f, 0.3f, 0.5f, 1.0f};
  static const Gdiplus::REAL kPositions[] = {0.0f, 0.4f, 0.8f, 1.0f};
  // A factor is the share of the second colour at that position along the gradient: 30 % at 0.4,
  // half at 0.8, then a quick rise to the full colour. GDI+ needs the positions to start at 0 and
  // end at 1.
  brush.SetBlend(kFactors, kPositions, 4);
  graphics.FillPath(&brush, path);
}

void DrawShapeAntiAliased(const Draw3::GBorder* pen, Gdiplus::Graphics& graphics, const Draw3::GShape& shape,
                          const Draw3::GFill* fill) {
  const Draw3::SmoothingScope smooth(graphics, Gdiplus::SmoothingModeHighQuality);
  Draw3::PaintShapeByBounds(graphics, shape, fill, pen);
}

bool GetFrameGeometry(const GMember& element, FrameGeometry& out) {
  // Leaves out untouched on failure, so callers must test the result before using any field.
  if (!element.parent) return false;
  element.parent->GetLayoutRect(&out.layer);
  const float side = std::min(out.layer.Width, out.layer.Height);
  out.unit = side / 100;
  out.radius = side / 2;
  out.cx = out.layer.X + out.layer.Width / 2;
  out.cy = out.layer.Y + out.layer.Height / 2;
  const Gdiplus::RectF& canvas = element.parent->parent ? element.parent->parent->canvas : out.layer;
  out.shown = 2 * (Draw3::PixelsOf(canvas.Width) + Draw3::PixelsOf(canvas.Height));
  return true;
}

double FrameGeometry::ScalePixels(double along) const { return std::min(Draw3::PixelsOf(along), shown); }

FrameShapeMaker FanFrameShape(const FrameGeometry& g, double startAngle, double sweepAngle) {
  const RectF square = g.Square(g.radius);
  // Captures the square and angles by value, so the maker stays usable after g is gone. The
  // rectangle argument is ignored; only the inset makes later fans smaller.
  return [square, startAngle, sweepAngle](const RectF&, float inset) -> std::unique_ptr<Draw3::GShape> {
    auto fan = std::make_unique<Draw3::GShapeFanShaped>();
    static_cast<RectF&>(*fan) = square;
    fan->sideAngle = 10;
    fan->apexPercent = 200;
    fan->hubPercent = 40;
    fan->inset = inset;
    fan->startAngle = startAngle;
    fan->sweepAngle = sweepAngle;
    return fan;
  };
}

void PaintFramePlain(Gdiplus::Graphics& graphics, IMbV3Update& frame, const FrameShapeMaker& shape) {
  FrameGeometry g;
  if (!GetFrameGeometry(frame, g)) return;
  const FrameTools t = MakeTools(frame, nullptr, g.unit);
  // A maker may return null, in which case this step paints nothing.
  if (const auto s = shape(g.layer, 0)) Draw3::PaintShape(graphics, *s, t.face.get(), t.pen.get());
}

void PaintFrameAntiAliased(Gdiplus::Graphics& graphics, IMbV3Update& frame, const FrameShapeMaker& shape) {
  FrameGeometry g;
  if (!GetFrameGeometry(frame, g)) return;
  const FrameTools t = MakeTools(frame, nullptr, g.unit);
  if (const auto s = shape(g.layer, 0)) DrawShapeAntiAliased(t.pen.get(), graphics, *s, t.face.get());
}

void PaintFrameRimmed(Gdiplus::Graphics& graphics, IMbV3Update& frame, FillHelperEx& rim,
                      const FrameShapeMaker& shape) {
  FrameGeometry g;
  if (!GetFrameGeometry(frame, g)) return;
  const FrameTools t = MakeTools(frame, &rim, g.unit);
  if (const auto outer = shape(g.layer, 0)) Draw3::PaintShape(graphics, *outer, t.rimFill.get(), t.pen.get());
  const RectF inner = DeflateRect(g.layer, rim.rimWidth, g.unit);
  // The same distance is passed twice, in the deflated rectangle and as an inset in pixels,
  // because a maker uses one or the other. With rimWidth 3 and unit 2 both amount to 6 pixels.
  if (const auto face = shape(inner, float(rim.rimWidth * g.unit))) Draw3::PaintShape(graphics, *face, t.face.get(), nullptr);
}

void PaintFrameBevelled(Gdiplus::Graphics& graphics, IMbV3Update& frame, FillHelperEx& rim,
                        const FrameShapeMaker& shape, double ratio) {
  FrameGeometry g;
  if (!GetFrameGeometry(frame, g)) return;
  FrameTools t = MakeTools(frame, &rim, g.unit);
  if (const auto outer = shape(g.layer, 0)) Draw3::PaintShape(graphics, *outer, t.rimFill.get(), t.pen.get());
  // The width left for the outer band: rimWidth 3 and ratio 0.3 give 3 - 0.9 = 2.1 units.
  const double outerBand = rim.rimWidth - rim.rimWidth * ratio;
  const RectF l1 = DeflateRect(g.layer, outerBand, g.unit);
  // Must stand between the two rim steps: the outer shape needs the set colour order and the bevel
  // the reversed one.
  SwapColours(t.rimFill.get());
  if (const auto bevel = shape(l1, float(outerBand * g.unit))) Draw3::PaintShape(graphics, *bevel, t.rimFill.get(), nullptr);
  // Deflates l1 and not the layer, so only the inner band's share is added: 2.1 + 0.9 = 3 units in
  // all, which matches the full rimWidth passed as the inset below.
  const RectF l2 = DeflateRect(l1, rim.rimWidth * ratio, g.unit);
  if (const auto face = shape(l2, float(rim.rimWidth * g.unit))) Draw3::PaintShape(graphics, *face, t.face.get(), nullptr);
}

void PaintFrameGlass(Gdiplus::Graphics& graphics, IMbV3Update& frame, FillHelperEx& rim) {
  FrameGeometry g;
  if (!GetFrameGeometry(frame, g)) return;
  const FrameTools t = MakeTools(frame, &rim, g.unit);
  const float r = g.radius;
  const float k = float(rim.rimWidth * g.unit);

  const auto c0 = EllipseOn(g.Square(r));
  Draw3::PaintShape(graphics, *c0, t.rimFill.get(), t.pen.get());
  Draw3::PaintShape(graphics, *EllipseOn(g.Square(r - k)), t.face.get(), nullptr);

  // Highlight sizes are fractions of the rim width k, so they scale with it. At k = 8.5 the shift
  // is 1.8 pixels and e1's radius is 3.5 less than r. Moved up and left, e1 leaves a gap to c0 of
  // about 0.95 pixels at the upper left and 6.05 at the lower right.
  const float shift = 1.8f * k / 8.5f;
  const float r1 = r - 3.5f * k / 8.5f;
  const auto e1 = EllipseOn(RectF(g.cx - shift - r1, g.cy - shift - r1, 2 * r1, 2 * r1));
  // This radius equals r - k, the edge of the face, and still fits inside the shifted e1. The
  // smaller e3 reaches 1.2 * k / 8.5 into the face, so the last crescent lies on the face itself.
  const auto e2 = EllipseOn(g.Square(r - 8.5f * k / 8.5f));
  const auto e3 = EllipseOn(g.Square(r - 9.7f * k / 8.5f));
  FillDiagonalGloss(graphics, Crescent(*c0, *e1).get(), 0x64D7D7D7u, 0x64828282u, ShapeRect(*c0));
  // The first colour has alpha 0, so this highlight fades in from nothing at the upper left
  // towards the lower right.
  FillDiagonalGloss(graphics, Crescent(*e1, *e2).get(), 0x00000000u, 0x78B9B9B9u, ShapeRect(*e1));
  FillDiagonalGloss(graphics, Crescent(*e2, *e3).get(), 0x64A5A5A5u, 0xA0EFEFEFu, ShapeRect(*e2));
}

void PaintFramePlate(Gdiplus::Graphics& graphics, IMbV3Update& frame, FillHelperEx& rim, double inset) {
  FrameGeometry g;
  if (!GetFrameGeometry(frame, g)) return;
  FrameTools t = MakeTools(frame, &rim, g.unit);

  Draw3::GShapeRoundRect plate;
  plate.cornerPercent = 12;
  static_cast<RectF&>(plate) = DeflateRect(g.layer, inset, g.unit);
  Draw3::PaintShape(graphics, plate, t.rimFill.get(), t.pen.get());

  // The plate already has its paint, so only the disc above it gets the reversed colours, which
  // sets its rim off from the plate.
  SwapColours(t.rimFill.get());
  Draw3::GShapeRound disc;
  // The disc spans the whole layer rectangle, not the plate's, so a positive inset lets it reach
  // past the plate's sides.
  static_cast<RectF&>(disc) = g.layer;
  Draw3::PaintShape(graphics, disc, t.rimFill.get(), t.pen.get());

  // Reuses the disc for the face, which is safe to resize because its rim has already been
  // painted.
  static_cast<RectF&>(disc) = DeflateRect(g.layer, rim.rimWidth, g.unit);
  Draw3::PaintShape(graphics, disc, t.face.get(), nullptr);
}

}  // namespace GGauge
