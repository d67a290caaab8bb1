#include "controls/popup_frame.h"

namespace {

// x, y, width, height of the corners (top-left, top-right, bottom-right, bottom-left), then the
// left, top, right and bottom edges.
constexpr int kCuts[8][4] = {{0, 0, 30, 20},  {65, 0, 30, 20},  {65, 43, 30, 30}, {0, 43, 30, 30},
                             {0, 20, 20, 20}, {30, 0, 20, 20}, {75, 20, 20, 20}, {20, 43, 20, 30}};

}  // namespace

void CutPopupFrame(SkinFrame& frame, GdiCanvas& source) {
  for (int i = 0; i < 8; ++i) frame.slices[i].Cut(&source, kCuts[i][0], kCuts[i][1], kCuts[i][2], kCuts[i][3]);
}
