/*
 * Cuts pieces out of a skin picture into canvases of their own and assembles frames and strips
 * from them. A frame is painted into its canvas on the first draw and copied from there
 * afterwards, while the strip painters paint straight to the given graphics on each call. The
 * painters lay the tiled parts first and the corners or caps over them. Slices have to be cut
 * before a frame's first draw: one without a picture is skipped, and the gap stays in the frame's
 * canvas.
 */
#include "ui/skin.h"

#include <memory>

using Gdiplus::REAL;

namespace {

int W(const ImageSlice& s) { return s.width; }
int H(const ImageSlice& s) { return s.height; }

// Fills the rectangle with the slice's picture repeated mirrored, its tiling anchored at
// (ox, oy).
void FillTiled(Gdiplus::Graphics& g, const ImageSlice& s, REAL ox, REAL oy, REAL x, REAL y, REAL w, REAL h) {
  // An area with no room left is skipped: a side 20 high between two corners of 12 gives h = -4.
  if (!s.canvas.bitmap || w <= 0 || h <= 0) return;
  Gdiplus::TextureBrush brush(s.canvas.bitmap.get(), Gdiplus::WrapModeTileFlipXY);
  // Without this the tiling would start at the graphics origin; moving it to (ox, oy) fixes which
  // part of the pattern shows at the area's edge.
  brush.TranslateTransform(ox, oy);
  g.FillRectangle(&brush, x, y, w, h);
}

void DrawSlice(Gdiplus::Graphics& g, const ImageSlice& s, REAL x, REAL y) {
  if (s.canvas.bitmap) g.DrawImage(s.canvas.bitmap.get(), x, y);
}

}  // namespace

void ImageSlice::Render() {
  GdiCanvas::Create(canvas, width, height, Gdiplus::SmoothingModeHighQuality,
                    source ? source->graphics.get() : nullptr);
  if (!source || !source->bitmap) return;
  // Source and destination have the same size in pixels, so the part is copied unscaled.
  canvas.graphics->DrawImage(source->bitmap.get(), Gdiplus::RectF(0, 0, REAL(width), REAL(height)), REAL(x), REAL(y),
                             REAL(width), REAL(height), Gdiplus::UnitPixel);
}

void ImageSlice::Cut(GdiCanvas* from, int atX, int atY, int w, int h) {
  // The pointer and the part are kept so that Render can repeat the copy; the source must outlive
  // the last Render.
  source = from;
  x = atX;
  y = atY;
  width = w;
  height = h;
  Render();
}

void SkinFrame::Draw(Gdiplus::Graphics& target) {
  // Size, slices and style are read only while there is no canvas, so a later change to any of
  // them shows only after the canvas is released.
  if (!canvas.bitmap) {
    GdiCanvas::Create(canvas, width, height, Gdiplus::SmoothingModeDefault, &target);
    if (style == 1) PaintEightSlices(*canvas.graphics, *this);
    else PaintCornersAndLeftEdge(*this, *canvas.graphics);
  }
  target.DrawImage(canvas.bitmap.get(), 0.0f, 0.0f);
}

void SkinFrame::PaintEightSlices(Gdiplus::Graphics& g, SkinFrame& f) {
  const ImageSlice* s = f.slices;
  const int w = f.width, h = f.height;
  // Anchored at the frame's top, not below the corner: with a corner 10 high and a tile 4 high,
  // the mirrored pattern repeats every 8 rows and the edge begins with tile row 2.
  FillTiled(g, s[4], 0, 0, 0, REAL(H(s[0])), REAL(W(s[4])), REAL(h - H(s[0]) - H(s[3])));
  FillTiled(g, s[6], REAL(w - W(s[6])), REAL(H(s[1])), REAL(w - W(s[6])), REAL(H(s[1])), REAL(W(s[6])),
            REAL(h - H(s[1]) - H(s[2])));
  // Starts one pixel under the top-left corner and ends where the top-right one begins: w = 100
  // with corners 10 wide fills 9 to 90. The corners must therefore be drawn afterwards.
  FillTiled(g, s[5], 0, 0, REAL(W(s[0]) - 1), 0, REAL(w - W(s[1]) - W(s[0]) + 1), REAL(H(s[5])));
  FillTiled(g, s[7], REAL(W(s[3])), REAL(h - H(s[7])), REAL(W(s[3]) - 1), REAL(h - H(s[7])),
            REAL(w - W(s[2]) - W(s[3]) + 1), REAL(H(s[7])));
  DrawSlice(g, s[0], 0, 0);
  DrawSlice(g, s[1], REAL(w - W(s[1])), 0);
  DrawSlice(g, s[2], REAL(w - W(s[2])), REAL(h - H(s[2])));
  DrawSlice(g, s[3], 0, REAL(h - H(s[3])));
}

// Draw comes here for any style other than 1; the top, right and bottom edges stay unpainted.
void SkinFrame::PaintCornersAndLeftEdge(SkinFrame& f, Gdiplus::Graphics& g) {
  const ImageSlice* s = f.slices;
  const int w = f.width, h = f.height;
  FillTiled(g, s[4], 0, 0, 0, REAL(H(s[0])), REAL(W(s[4])), REAL(h - H(s[0]) - H(s[3])));
  DrawSlice(g, s[0], 0, 0);
  DrawSlice(g, s[1], REAL(w - W(s[1])), 0);
  DrawSlice(g, s[2], REAL(w - W(s[2])), REAL(h - H(s[2])));
  DrawSlice(g, s[3], 0, REAL(h - H(s[3])));
}

// The width parameter rules, not strip.width. If the caps do not fit, the middle is skipped and
// the right cap covers part of the left: width 30 with caps of 20 puts it at x = 10.
void PaintThreeSliceH(Gdiplus::Graphics& g, int width, SkinStrip& strip) {
  const ImageSlice* s = strip.slices;
  FillTiled(g, s[1], 0, 0, REAL(W(s[0])), 0, REAL(width - W(s[0]) - W(s[2])), REAL(H(s[1])));
  DrawSlice(g, s[0], 0, 0);
  DrawSlice(g, s[2], REAL(width - W(s[2])), 0);
}

void PaintThreeSliceV(Gdiplus::Graphics& g, int height, SkinStrip& strip) {
  const ImageSlice* s = strip.slices;
  // With height 100 and caps 8 and 12 high, this fills 8 to 88; the tiling counts from y = 0, so
  // the top cap's height sets where the pattern begins.
  FillTiled(g, s[1], 0, 0, 0, REAL(H(s[0])), REAL(W(s[1])), REAL(height - H(s[0]) - H(s[2])));
  DrawSlice(g, s[0], 0, 0);
  DrawSlice(g, s[2], 0, REAL(height - H(s[2])));
}
