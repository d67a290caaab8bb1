#pragma once
// Skins: pieces cut out of a skin picture (ImageSlice), the eight-slice frame painted once per
// size (SkinFrame) and the three-slice horizontal strip (SkinStrip), with their painters.
#include "canvas/gdi_canvas.h"
#include "platform/gdiplus/graphics.h"

struct ImageSlice {
  GdiCanvas canvas;             // the cut piece
  GdiCanvas* source = nullptr;  // borrowed: the picture the piece is cut from
  int x = 0, y = 0;
  int width = 0, height = 0;

  // (Re)creates the canvas at width x height and copies the source's part into it; a source
  // without a picture leaves the canvas blank.
  void Render();
  // Takes the part (x, y, w, h) of the source and renders it.
  void Cut(GdiCanvas* from, int x, int y, int w, int h);
};

struct SkinFrame {
  GdiCanvas canvas;  // the painted frame, made on the first draw
  int width = 0, height = 0;
  // 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left corner; 4 left, 5 top, 6 right,
  // 7 bottom edge.
  ImageSlice slices[8];
  int style = 1;  // 1: all eight slices; 0: the corners and the left edge

  // Paints the frame into its canvas when there is none, then draws the canvas at (0, 0).
  // After changing the size, release the canvas first.
  void Draw(Gdiplus::Graphics& target);
  // The edges tiled (mirrored) along the frame's sides and the corners on top; the centre is
  // left as it is.
  static void PaintEightSlices(Gdiplus::Graphics& g, SkinFrame& frame);
  static void PaintCornersAndLeftEdge(SkinFrame& frame, Gdiplus::Graphics& g);
};

struct SkinStrip {
  GdiCanvas canvas;
  int width = 0, height = 0;
  ImageSlice slices[3];  // 0 left (or top) cap, 1 middle, 2 right (or bottom) cap
};

// The left cap at (0, 0), the middle tiled (mirrored) between the caps, the right cap at the
// right edge, each in its own height.
void PaintThreeSliceH(Gdiplus::Graphics& g, int width, SkinStrip& strip);
// The same downwards for a slider track: the top cap at (0, 0), the middle tiled (mirrored)
// between the caps, the bottom cap at the bottom, each in its own width.
void PaintThreeSliceV(Gdiplus::Graphics& g, int height, SkinStrip& strip);
