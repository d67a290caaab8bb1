#pragma once
// Drawing the marks of a styled element (needles, markers, tick marks) through its painter.
#include <memory>

#include "draw/mark_painters.h"
#include "draw/shape.h"
#include "model/appearance.h"
#include "model/member.h"
#include "model/v3_update.h"

namespace GGauge {

// Puts the shape at (0, 0) with the given pixel size: the painter moves it to each mark.
void PlaceMarkShape(Draw3::GShape& shape, double width, double height);

// The mark shape of the style, width x length percent units of the element's layer, placed at
// (0, 0); null without a layer.
std::unique_ptr<Draw3::GShape> CreateLayerMarkShape(const GMember& element, int style, double width, double length);

// The marks filled with the look's fill and outlined with its border (unit: pixels per percent
// unit); picture styles take no outline.
void DrawStyledMarks(Gdiplus::Graphics& graphics, IV3Update& look, double unit, const Draw3::GShape& shape,
                     Draw3::GPaintCircular& painter);

// The marks in the shadow colour, with no outline; nothing without a shape and a painter.
void DrawShadowMarks(Gdiplus::Graphics& graphics, const ShadowHelper& shadow, const Draw3::GShape* shape,
                     Draw3::GPaintCircular* painter);

// DrawShadowMarks with the shadow painter, then DrawStyledMarks, drawn together where each is one
// turned picture (see Gdiplus::Graphics::DrawImagePair); false, with nothing drawn, otherwise.
bool DrawShadowUnderStyledMark(Gdiplus::Graphics& graphics, const ShadowHelper& shadow,
                               Draw3::GPaintCircular& shadowPainter, IV3Update& look, double unit,
                               const Draw3::GShape& shape, Draw3::GPaintCircular& painter);

// The painter's hit path over its marks; null without a shape and a painter.
std::unique_ptr<Gdiplus::GraphicsPath> MarksHitPath(const Draw3::GShape* shape, Draw3::GPaintCircular* painter);

}  // namespace GGauge
