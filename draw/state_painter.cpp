/*
 * Draws the lamp of the current state, or returns its hit path, through a GState built from the
 * state's style code for that one call. HasLamp runs first both times, so the lists are indexed
 * only with a state all three hold.
 */
#include "draw/state_painter.h"

#include "draw/lamp_styles.h"

namespace Draw3 {
namespace {

template <typename T>
bool Holds(const std::vector<T>& list, int index) {
  // The sign is tested before the cast, which would wrap a negative index to a huge value.
  return index >= 0 && size_t(index) < list.size();
}

}  // namespace

GPaintIndicatorState::GPaintIndicatorState() : rect(Gdiplus::RectF(40, 40, 20, 20)) {}

// States and styles come from stored or edited values, so both are checked before use.
bool GPaintIndicatorState::HasLamp() const {
  const int s = currentState;
  return Holds(styles, s) && Holds(colours1, s) && Holds(colours2, s);
}

void GPaintIndicatorState::Draw(Gdiplus::Graphics& graphics) {
  const int s = currentState;
  if (!HasLamp()) return;
  const std::unique_ptr<GState> lamp = CreateGState(styles[s]);
  if (lamp) lamp->Draw(graphics, colours1[s], colours2[s], rect);
}

std::unique_ptr<Gdiplus::GraphicsPath> GPaintIndicatorState::GetHitPath() {
  const int s = currentState;
  if (!HasLamp()) return nullptr;
  const std::unique_ptr<GState> lamp = CreateGState(styles[s]);
  return lamp ? lamp->GetHitPath(rect) : nullptr;
}

}  // namespace Draw3
