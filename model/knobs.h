#pragma once
// Knobs: rotary controls drawn round the centre of their layer, turned with the mouse. The knob
// draws a built-in rotary strip (one frame per angle), a user picture turned to the value's angle,
// or a vector knob assembled from three embedded parts (background, top, handle). The image knob
// always draws a picture.
#include <memory>

#include "draw/mark_painters.h"
#include "draw/shape.h"
#include "draw/shape_paint.h"
#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/v3_update.h"

namespace GGauge {

// Knob styles 4-19 and image-knob styles 0-15 show strips 145-160.
inline constexpr int kPngKnobStrip0 = 145;

// The background disc or wheel of a vector knob, and its top cap. It turns with its value.
class GMbKnobBg : public GMemberCap {
 public:
  GMbKnobBg();
  GMbKnobBg(const GMbKnobBg& other) = default;
  GMbKnobBg& operator=(const GMbKnobBg& other) = default;
  ~GMbKnobBg() override = default;

  GMbKnobBg* Clone() const override { return new GMbKnobBg(*this); }
  // The knob shape of the style at the value's angle; no mask step.
  void Draw(Gdiplus::Graphics& graphics) override;
  // The turned shape's outline; null when the style has no shape or there is no layer.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  // The mixin's plain style rules: no built-in pictures.
  int StyleKind(int s) override { return IV3Update::StyleKind(s); }
  void SetStyle(int newStyle) override { IV3Update::SetStyle(newStyle); }

  // The shape of the style in the square of side 2 x radius units about the layer's centre;
  // null for a style without one or without a layer.
  virtual std::unique_ptr<Draw3::GShape> CreateKnobShape(int s);
  // The circular painter at the value's angle over that square; null without a layer or when the
  // layer's range cannot place the value.
  std::unique_ptr<Draw3::GPaintCircular> CreateKnobPainter();

 private:
  // The knob turns on every live frame with an unchanged picture.
  Draw3::MarkPictureCache knobPicture_;
};

// The pointer mark of a vector knob: a round marker.
class GMbKnobHandle : public GMemberMarkerRound {
 public:
  GMbKnobHandle();
  GMbKnobHandle(const GMbKnobHandle& other) = default;
  GMbKnobHandle& operator=(const GMbKnobHandle& other) = default;
  ~GMbKnobHandle() override = default;

  GMbKnobHandle* Clone() const override { return new GMbKnobHandle(*this); }
  int GetStyleCount() override { return 10; }
};

class GMbKnob : public IMbV3Update {
 public:
  GMbKnob();
  // Member part, appearance block with its picture, the three parts, size, reserved, snapping.
  GMbKnob(const GMbKnob& other) = default;
  GMbKnob& operator=(const GMbKnob&) = delete;
  ~GMbKnob() override = default;

  GMbKnob* Clone() const override { return new GMbKnob(*this); }
  // The appearance-member record; the whole records of background, handle and top; size;
  // reserved (read from version 2 on); snapToDivisions (read from version 3 on).
  void Serialize(ByteStream& stream) override;
  // Styles 4-19 and -10 the picture at the value; the vector styles the parts.
  void Draw(Gdiplus::Graphics& graphics) override;
  // The square of the strip styles; for every other style the background part's outline.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  // The parts belong to the knob's layer as the knob does.
  void SetParent(GGroupLayer* layer) override;
  int GetColorPresetCount() override { return 10; }
  // Colours of the three parts for presets 0, 1, 2 and 60-66, then SetStyle(preset).
  void ApplyColorPreset(int preset) override;
  // mode 2 when the flag is set, else 5.
  int SetInteractive(int flag) override;
  // The value whose angle points at the pixel, snapped when snapToDivisions is set.
  int ValueFromPoint(int x, int y, double* out) override;
  int GetStyleCount() override { return 10; }

  // 2 for the user picture, 1 for the strip styles (4 and above), else 0.
  int StyleKind(int s) override;
  // Styles 4-19 load strip 141 + style as an angle-indexed picture; -10 keeps the user picture;
  // any other style drops the picture.
  void SetStyle(int newStyle) override;

  // The vector knob: the parts set up for the style and drawn one after another.
  void Paint(Gdiplus::Graphics& graphics);
  // The picture fill as a mark of radius s units at the value's angle: a strip shows the frame of
  // that angle upright, a single picture is turned to it.
  void DrawPictureAtValue(Gdiplus::Graphics& graphics, double s);
  // The square of side min(width, height) centred on the layer; null without a layer.
  std::unique_ptr<Gdiplus::GraphicsPath> CreateHitPath();

  double size = 35.0;  // knob radius, percent units
  GMbKnobBg background;
  GMbKnobBg top;
  GMbKnobHandle handle;
  int32_t reserved = -1;
  int32_t snapToDivisions = 0;
};

class GMbImageKnob : public GMbKnob {
 public:
  GMbImageKnob();
  GMbImageKnob(const GMbImageKnob& other) = default;
  ~GMbImageKnob() override = default;

  GMbImageKnob* Clone() const override { return new GMbImageKnob(*this); }
  // The picture at the value, whatever the style.
  void Draw(Gdiplus::Graphics& graphics) override;
  // A square of 2 f R about the layer's centre, R half the layer's smaller side and f by style.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  int GetColorPresetCount() override { return 16; }
  void ApplyColorPreset(int preset) override { SetStyle(preset); }
  int GetStyleCount() override { return 17; }
  // 2 for the user picture, 1 for 0 and above, 0 for other negative styles.
  int StyleKind(int s) override;
  // Styles 0-15 load strip 145 + style; -10 keeps the user picture; others drop the picture.
  void SetStyle(int newStyle) override;
};

}  // namespace GGauge
