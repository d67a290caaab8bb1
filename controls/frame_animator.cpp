/*
 * Moves a frame index one step per tick toward the key frame of a target state and hands out the
 * picture at that index. A row must be added before frames can go into it, and SetKeys and KeyOf
 * go through the same slot table, so callers deal in state order only.
 */
#include "controls/frame_animator.h"

namespace {

// Where the key of each state is kept: states 2 and 3 trade places.
constexpr std::array<int, 6> kSlotOfState{0, 1, 3, 2, 4, 5};

}  // namespace

void FrameAnimator::AddRow() { rows.items.push_back(new Row); }

void FrameAnimator::AddFrame(const GdiCanvas* source, int x, int y, int w, int h, int rowIndex) {
  if (source == nullptr || !source->bitmap) return;
  Row* target = rows.At(rowIndex);
  if (target == nullptr) return;
  auto* picture = new helper::YPicture;
  GdiCanvas::CopyFrom(*picture, *source, x, y, w, h);
  target->items.push_back(picture);
}

void FrameAnimator::SetKeys(const std::array<int, 6>& byState) {
  for (int s = 0; s < 6; ++s) keys_[size_t(kSlotOfState[size_t(s)])] = byState[size_t(s)];
}

int FrameAnimator::KeyOf(int state) const {
  if (state < 0 || state > 5) state = 1;
  return keys_[size_t(kSlotOfState[size_t(state)])];
}

helper::YPicture* FrameAnimator::FrameAt(int rowIndex, int frame) const {
  const Row* r = rows.At(rowIndex);
  return r ? r->At(frame) : nullptr;
}

bool FrameAnimator::Step(helper::YPicture** out) {
  if (done) {
    *out = FrameAt(row, current);
    // Once finished, a tick delivers a picture only if row has changed since the last one.
    if (row == lastRow) return false;
    lastRow = row;
    return true;
  }
  lastRow = row;
  const int key = KeyOf(target);
  // From frame 2 to key 5 the ticks give 3, 4 and 5; the third sets done but still returns true.
  if (current != key) current += current < key ? 1 : -1;
  if (current == key) done = 1;
  *out = FrameAt(row, current);
  return true;
}
