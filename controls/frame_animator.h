#pragma once
// Steps a control between visual states 0-5, one frame per timer tick, through a row of frames
// cut once from a skin strip.
#include <array>
#include <cstdint>

#include "controls/collection.h"

class FrameAnimator {
 public:
  using Row = helper::ICollection<helper::YPicture>;

  // Appends an empty, owning row.
  void AddRow();
  // Appends to row `row` a copy of the part (x, y, w, h) of the source; nothing when the source
  // has no bitmap or the row does not exist.
  void AddFrame(const GdiCanvas* source, int x, int y, int w, int h, int row);
  // One tick: the picture to show goes to `out`; false once the animation is over.
  bool Step(helper::YPicture** out);

  // The key frames of visual states 0-5, in state order.
  void SetKeys(const std::array<int, 6>& byState);
  int KeyOf(int state) const;
  // A new target: the frames between the current one and its key play from the next tick on.
  void SetTarget(int state) {
    target = state;
    done = 0;
  }

  int32_t current = 0;  // frame shown now
  int32_t done = 0;     // the current frame is the target's key
  helper::ICollection<Row> rows;
  int32_t row = 0;
  int32_t lastRow = 0;  // row the last tick delivered
  int32_t target = 0;   // visual state animated to

 private:
  helper::YPicture* FrameAt(int rowIndex, int frame) const;
  // Stored in the order of states 0, 1, 3, 2, 4, 5.
  std::array<int32_t, 6> keys_{};
};
