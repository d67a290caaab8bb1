#pragma once
// Image draws shared by the painters, the render cache and the skinned windows.
#include "canvas/image_holder.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"

// The holder's image with its upper-left corner at (x, y), at its natural size.
void DrawImageAt(Gdiplus::Graphics& graphics, double x, double y, const ImageHolder& holder);
// The holder's image at (x, y) at its own size, turned by angle degrees (clockwise on screen)
// about the centre. The graphics' transform is as before afterwards.
void DrawImageRotated(const Gdiplus::PointF& centre, Gdiplus::Graphics& graphics, const ImageHolder& holder,
                      double x, double y, double angle);
// One picture as DrawImageRotated draws it.
struct RotatedPicture {
  const ImageHolder* holder = nullptr;
  Gdiplus::PointF centre;
  double x = 0, y = 0, angle = 0;
};
// DrawImageRotated of lower, then of upper, drawn together where the graphics can
// (Graphics::DrawImagePair): the same pixels.
void DrawImagesRotated(Gdiplus::Graphics& graphics, const RotatedPicture& lower, const RotatedPicture& upper);
// The holder's image at (x, y) at its own size with its alpha scaled by alpha (0-1).
void DrawImageWithAlpha(const ImageHolder& holder, Gdiplus::Graphics& graphics, double x, double y, double alpha);
// The image scaled into the rectangle with its aspect kept, centred along the free axis, drawn
// with smoothing Default (restored afterwards) and interpolation HighQuality.
void DrawImageKeepAspect(double x, double y, double width, double height, Gdiplus::Graphics& graphics,
                         const Gdiplus::Image* image);
