#pragma once
// The painters behind the frame styles: a face shape with an optional rim band, a bevel (the rim
// fill with its colours swapped), a glassy highlight or a plate. Each painter builds its pen,
// fills, shapes and paths for one call and frees them before it returns; the frame itself never
// changes while it is drawn.
#include <functional>
#include <memory>

#include "draw/border.h"
#include "draw/fill.h"
#include "draw/shape.h"
#include "model/appearance.h"
#include "model/v3_update.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/path.h"

namespace GGauge {

// The rect moved inward by amount x unit on every side (float arithmetic).
Gdiplus::RectF DeflateRect(const Gdiplus::RectF& rect, double amount, float unit);

// Fills the path with a diagonal highlight over a square box set by the rect's width only (side
// 2a + 2, a = 0.7071 of half the width) whose gradient tiles beyond the box. A failing fill is
// kept as the graphics' last status.
void FillDiagonalGloss(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath* path, Gdiplus::ARGB color1,
                       Gdiplus::ARGB color2, const Gdiplus::RectF& rect);

// Fills and strokes the shape with high-quality smoothing, the fill spanning the path's bounds
// grown by one pixel; the previous smoothing mode is restored.
void DrawShapeAntiAliased(const Draw3::GBorder* pen, Gdiplus::Graphics& graphics, const Draw3::GShape& shape,
                          const Draw3::GFill* fill);

// The pixel frame a painter works in: the parent layer's rectangle, its unit and inscribed radius.
struct FrameGeometry {
  Gdiplus::RectF layer;
  float unit = 0;    // min(width, height) / 100
  float radius = 0;  // min(width, height) / 2
  float cx = 0, cy = 0;
  // The most pixels of any line or arc that the canvas shows: its perimeter (the root's canvas, or
  // the layer's rectangle for a layer in no root). A scale far larger than the canvas shows no
  // more of itself than this.
  double shown = 0;
  // The square of side 2 rho about the centre.
  Gdiplus::RectF Square(float rho) const { return Gdiplus::RectF(cx - rho, cy - rho, 2 * rho, 2 * rho); }
  // The pixels of a scale `along` pixels long that can be shown, for the holds of draw/scale_text.h.
  double ScalePixels(double along) const;
};
// False when the element has no parent layer.
bool GetFrameGeometry(const GMember& element, FrameGeometry& out);

// A style's shape for one painter step. Shapes on a rectangle take the (deflated) rect the painter
// computed; fans stay on the square about the centre and take the accumulated inset in pixels
// instead. Every fill of a step spans the returned shape's own rectangle.
using FrameShapeMaker = std::function<std::unique_ptr<Draw3::GShape>(const Gdiplus::RectF& rect, float inset)>;

// The fan face of the fan styles: on the square about the centre, side angle 10, apex 200 %,
// hub 40 %, the given arc (the layer's), the inset from the painter.
FrameShapeMaker FanFrameShape(const FrameGeometry& g, double startAngle, double sweepAngle);

// The frame's border, face fill and the rim fill. Painters draw nothing without a parent layer.
void PaintFramePlain(Gdiplus::Graphics& graphics, IMbV3Update& frame, const FrameShapeMaker& shape);
void PaintFrameAntiAliased(Gdiplus::Graphics& graphics, IMbV3Update& frame, const FrameShapeMaker& shape);
// The outer shape in the rim fill with the border, the face rimWidth units inside it.
void PaintFrameRimmed(Gdiplus::Graphics& graphics, IMbV3Update& frame, FillHelperEx& rim,
                      const FrameShapeMaker& shape);
// As rimmed, with an inner band ratio x rimWidth wide in the rim fill with its colours swapped.
void PaintFrameBevelled(Gdiplus::Graphics& graphics, IMbV3Update& frame, FillHelperEx& rim,
                        const FrameShapeMaker& shape, double ratio);
// A circle with rim and face and three highlight crescents; circular on any layer.
void PaintFrameGlass(Gdiplus::Graphics& graphics, IMbV3Update& frame, FillHelperEx& rim);
// A rounded plate inset units inside the layer under a round face with a reversed rim.
void PaintFramePlate(Gdiplus::Graphics& graphics, IMbV3Update& frame, FillHelperEx& rim, double inset);

}  // namespace GGauge
