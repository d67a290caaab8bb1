#pragma once
// The round needle, turned about its layer's centre to its value's angle on the layer's arc, and
// the round marker: the same element with a short mark travelling round the rim.
#include <memory>

#include "draw/mark_painters.h"
#include "draw/shape.h"
#include "draw/shape_paint.h"
#include "model/element_frame.h"
#include "model/mask.h"
#include "model/v3_update.h"

namespace GGauge {

class GMemberNeedleRound : public IMbV3Update {
 public:
  GMemberNeedleRound();
  GMemberNeedleRound(const GMemberNeedleRound& other) = default;
  ~GMemberNeedleRound() override = default;

  GMemberNeedleRound* Clone() const override { return new GMemberNeedleRound(*this); }
  // The appearance-member record, mask, shadow, width, length, radius.
  void Serialize(ByteStream& stream) override;
  void Draw(Gdiplus::Graphics& graphics) override;
  // 0 for a picture style, else shadow.enabled.
  int HasShadow() override;
  void DrawShadow(Gdiplus::Graphics& graphics) override;
  // Without a mask, the shadow and the needle as one pair of turned pictures.
  bool DrawShadowAndBody(Gdiplus::Graphics& graphics) override;
  // The turned shape's outline.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  std::unique_ptr<Gdiplus::Region> GetHitRegion() override;
  int GetColorPresetCount() override { return 8; }
  void ApplyColorPreset(int preset) override;
  // The value whose angle points at the pixel.
  int ValueFromPoint(int x, int y, double* out) override;
  int GetStyleCount() override { return 10; }

  // The needle shape of the style, sized width x length units at (0, 0); null without a parent.
  virtual std::unique_ptr<Draw3::GShape> CreateNeedleShape(int s);
  // The circular painter holding the value's angle, its square of side 2 x radius units about the
  // layer's centre (moved by the shadow offset for the shadow); null without a parent, or when
  // the layer's range cannot place the value.
  std::unique_ptr<Draw3::GPaintCircular> CreateNeedlePainter(bool forShadow);

  double width = 10.0;   // percent units
  double length = 50.0;  // along the radius
  double radius = 50.0;  // centre to the outer end
  MaskHelper mask;
  ShadowHelper shadow;

 protected:
  PresetNarrowing narrowing_;  // keeps preset 2 from narrowing the same width twice

 private:
  // The needle and its shadow are drawn on every live frame from unchanged pictures.
  Draw3::MarkPictureCache needlePicture_;
  Draw3::MarkPictureCache shadowPicture_;
};

class GMemberMarkerRound : public GMemberNeedleRound {
 public:
  GMemberMarkerRound();
  GMemberMarkerRound(const GMemberMarkerRound& other) = default;

  GMemberMarkerRound* Clone() const override { return new GMemberMarkerRound(*this); }
  void ApplyColorPreset(int preset) override;
  // The mark shapes.
  std::unique_ptr<Draw3::GShape> CreateNeedleShape(int s) override;
};

}  // namespace GGauge
