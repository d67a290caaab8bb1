#pragma once
// Where a turned picture can leave ink: a convex outline around its non-clear pixels, and the
// pixel rows of such an outline on the device grid. A turned needle is a tapered body in a
// rectangle; sampling only inside its outline skips the clear corners of every row.
#include <vector>

namespace Gdiplus::detail {

struct OutlinePoint {
  double x = 0, y = 0;
};

// The convex outline, in the picture's pixel coordinates, of every position whose bilinear
// sample of an ARGB32 picture can be other than clear: within reach (1 + slack pixels along
// either axis) of a non-clear pixel's position. Rows are taken in bands, so the outline may be
// a little larger than the ink needs. Empty when every pixel is clear. Vertices go round in
// order. Returns whether any pixel of the picture's outermost ring is inked.
bool InkOutline(const unsigned char* data, int stride, int width, int height, double slack,
                std::vector<OutlinePoint>& outline);

// The same for a picture every pixel of which may be inked: its rectangle grown by that reach.
void BoxOutline(int width, int height, double slack, std::vector<OutlinePoint>& outline);

// Where each whole-numbered row y of [firstRow, firstRow + rows) meets a convex polygon (its
// vertices in order, either way round): [left[i], right[i]] for row firstRow + i, empty (left
// above right) where the row misses it.
void ConvexRows(const std::vector<OutlinePoint>& polygon, int firstRow, int rows, double* left, double* right);

}  // namespace Gdiplus::detail
