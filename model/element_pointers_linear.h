#pragma once
// Pointers of linear gauges: a bar from one end of the layer's straight scale to the value, and
// one mark standing at the value. Vertical scales (orientation 2, 3) run up from the bottom edge,
// all others from the left edge to the right.
#include <memory>

#include "draw/bar_painters.h"
#include "draw/mark_painters.h"
#include "draw/shape.h"
#include "draw/shape_paint.h"
#include "model/appearance.h"
#include "model/element_frame.h"
#include "model/v3_update.h"

namespace GGauge {

class GMemberNeedleBarLine : public GMember {
 public:
  GMemberNeedleBarLine();
  GMemberNeedleBarLine(const GMemberNeedleBarLine& other) = default;
  ~GMemberNeedleBarLine() override = default;

  GMemberNeedleBarLine* Clone() const override { return new GMemberNeedleBarLine(*this); }
  // The member record, border, fill, shadow, width, offset, reversed, placement.
  void Serialize(ByteStream& stream) override;
  void Draw(Gdiplus::Graphics& graphics) override;
  int HasShadow() override { return shadow.enabled; }
  void DrawShadow(Gdiplus::Graphics& graphics) override;
  // The bar's track over the whole scale, whatever the value.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  int GetColorPresetCount() override { return 8; }
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 1; }

  // The bar painter at the value's position (its rectangle moved by the shadow offset for the
  // shadow); null without a parent or when the layer's range cannot place the value.
  std::unique_ptr<Draw3::GPaintLinearBarH> CreateBarPainter(bool forShadow);

  double width = 10.0;  // thickness across the scale, percent units
  double offset = 0;    // up (horizontal) or to the left (vertical), percent units
  int32_t placement = 1;
  BorderHelper border;
  FillHelper fill;
  int32_t reversed = 0;  // nonzero: the bar grows from the scale's end
  ShadowHelper shadow;

 private:
  PresetNarrowing narrowing_;
};

class GMemberNeedleMarkerLine : public IMbV3Update {
 public:
  GMemberNeedleMarkerLine();
  GMemberNeedleMarkerLine(const GMemberNeedleMarkerLine& other) = default;
  ~GMemberNeedleMarkerLine() override = default;

  GMemberNeedleMarkerLine* Clone() const override { return new GMemberNeedleMarkerLine(*this); }
  // The appearance-member record, shadow, width, length, offset, placement.
  void Serialize(ByteStream& stream) override;
  void Draw(Gdiplus::Graphics& graphics) override;
  // 0 for a picture style, else shadow.enabled.
  int HasShadow() override;
  void DrawShadow(Gdiplus::Graphics& graphics) override;
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  int GetColorPresetCount() override { return 8; }
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 15; }

  // The mark shape of the style sized width x length units at (0, 0); null without a parent.
  virtual std::unique_ptr<Draw3::GShape> CreateMarkShape(int s);
  // The linear mark painter at the value's position; null without a parent or when the layer's
  // range cannot place the value.
  virtual std::unique_ptr<Draw3::GPaintCircular> CreateMarkPainter(bool forShadow);

  double width = 10.0;   // percent units
  double length = 10.0;  // the mark's height
  double offset = 0;     // up (horizontal) or to the left (vertical)
  int32_t placement = 1;
  ShadowHelper shadow;

 private:
  PresetNarrowing narrowing_;
  // The marker and its shadow move on every live frame with unchanged pictures.
  Draw3::MarkPictureCache markPicture_;
  Draw3::MarkPictureCache shadowPicture_;
};

}  // namespace GGauge
