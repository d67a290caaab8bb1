#pragma once
// Text painters: one label per value round an arc or along a line (the tick labels of a scale).
// Values are degrees: on the arc 180 is the top, 270 the right, 0 the bottom and 90 the left; on
// a line 0 is the start (left or bottom) and 360 the end. Values without a text get no label.
#include <string>
#include <vector>

#include "draw/font.h"
#include "draw/position.h"
#include "platform/gdiplus/graphics.h"

namespace Draw3 {

// How circular labels are turned.
enum LabelRotation : int {
  LabelUpright = 0,
  LabelAlongNeverInverted = 1,  // turned with the value, never upside down
  LabelTopOutward = 2,
  LabelTopInward = 3,
};

class GPaintStringCircular {
 public:
  GPaintStringCircular();
  GPaintStringCircular(const GPaintStringCircular&) = delete;
  GPaintStringCircular& operator=(const GPaintStringCircular&) = delete;
  virtual ~GPaintStringCircular() = default;

  // Creates the font's objects, draws every label and releases them again. The smoothing mode is
  // not changed.
  virtual void Draw(Gdiplus::Graphics& graphics, GFont& font);

  // Distance of a label's centre from the circle's centre for placement p, rotation mode m, value
  // v, radius r and the label's measured size w x h.
  static double LabelOffset(int p, int m, double v, double r, double w, double h);
  // The turn of a label at value v in rotation mode m, degrees.
  static double LabelAngle(int m, float v);

  std::vector<double> values;
  std::vector<std::wstring> texts;
  Position rect;      // the circle's bounding rectangle; radius = the shorter side / 2
  int placement = 0;  // 0 inside the circle, 1 centred on it, 2 outside
  int rotationMode = LabelUpright;
};

class GPaintStringH {
 public:
  GPaintStringH();
  GPaintStringH(const GPaintStringH&) = delete;
  GPaintStringH& operator=(const GPaintStringH&) = delete;
  virtual ~GPaintStringH() = default;

  // Upright labels along the line; the smoothing mode is as before afterwards.
  virtual void Draw(Gdiplus::Graphics& graphics, GFont& font);

  std::vector<double> values;
  std::vector<std::wstring> texts;
  Position rect;
  int placement = 1;  // 0 below (right of) the line, 1 on it, 2 above (left of) it
  float offset = 0;   // moves labels up (horizontal) or to the left (vertical), pixels

 protected:
  size_t LabelCount() const { return values.size() < texts.size() ? values.size() : texts.size(); }
};

class GPaintStringV : public GPaintStringH {
 public:
  void Draw(Gdiplus::Graphics& graphics, GFont& font) override;
};

}  // namespace Draw3
