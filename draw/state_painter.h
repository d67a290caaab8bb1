#pragma once
// The state-lamp painter: the lamp of the current state of a multi-state indicator, each state
// with its own lamp style and colour pair.
#include <memory>
#include <vector>

#include "draw/position.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/path.h"

namespace Draw3 {

class GPaintIndicatorState {
 public:
  GPaintIndicatorState();
  virtual ~GPaintIndicatorState() = default;

  // A current state outside any of the three lists, or a style that names no lamp, draws nothing
  // and has no hit path.
  virtual void Draw(Gdiplus::Graphics& graphics);
  virtual std::unique_ptr<Gdiplus::GraphicsPath> GetHitPath();

  Position rect;
  std::vector<int> styles;                // lamp style code of each state
  std::vector<Gdiplus::ARGB> colours1;    // first colour of each state
  std::vector<Gdiplus::ARGB> colours2;    // second colour of each state
  int currentState = 0;

 private:
  bool HasLamp() const;
};

}  // namespace Draw3
