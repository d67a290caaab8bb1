#pragma once
// The ways a picture can be written after it was drawn, for tests that what a draw learnt of a
// picture does not outlive a change to it.
#include <functional>
#include <vector>

#include "platform/gdiplus/graphics.h"

namespace gdiplus_test {

struct PictureChange {
  const char* name;
  std::function<void(Gdiplus::Bitmap& picture)> apply;
};

// Each change but clearing puts the colour on every pixel of the rectangle; clearing fills the
// whole picture with a translucent colour.
inline std::vector<PictureChange> PictureChanges(Gdiplus::Rect where, Gdiplus::Color color) {
  using namespace Gdiplus;
  return {
      {"filled by a graphics",
       [=](Bitmap& p) {
         Graphics g(&p);
         SolidBrush brush(color);
         g.FillRectangle(&brush, REAL(where.X), REAL(where.Y), REAL(where.Width), REAL(where.Height));
       }},
      {"pixels set",
       [=](Bitmap& p) {
         for (int y = where.Y; y < where.Y + where.Height; ++y)
           for (int x = where.X; x < where.X + where.Width; ++x) p.SetPixel(x, y, color);
       }},
      {"a picture drawn on it",
       [=](Bitmap& p) {
         Bitmap patch(where.Width, where.Height);
         for (int y = 0; y < where.Height; ++y)
           for (int x = 0; x < where.Width; ++x) patch.SetPixel(x, y, color);
         Graphics g(&p);
         g.DrawImage(&patch, REAL(where.X), REAL(where.Y));
       }},
      {"cleared", [](Bitmap& p) { Graphics(&p).Clear(Color(0x80402010u)); }},
  };
}

}  // namespace gdiplus_test
