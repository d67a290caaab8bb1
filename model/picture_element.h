#pragma once
// The picture element: a picture over the whole rectangle of its layer, optionally clipped by a
// rectangular mask.
#include "model/mask.h"
#include "model/v3_update.h"

namespace GGauge {

// The built-in picture of preset 0: a stack of photographs.
inline constexpr int kPngPictureElementPreset = 177;

class GMbImage : public IMbV3Update {
 public:
  GMbImage();
  GMbImage(const GMbImage& other) = default;
  ~GMbImage() override = default;

  // The member part, the appearance record with a copy of the picture, and the mask.
  GMbImage* Clone() const override { return new GMbImage(*this); }
  // The appearance-member record, then the mask record.
  void Serialize(ByteStream& stream) override;
  // The user picture over the layer (style -10 only), inside the mask when it is enabled.
  void Draw(Gdiplus::Graphics& graphics) override;
  int GetColorPresetCount() override { return 1; }
  // Preset 0 installs the built-in picture; other presets change nothing.
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 0; }
  // Every style of a picture element is the user picture.
  int StyleKind(int /*style*/) override { return 2; }

  MaskHelper mask;
};

}  // namespace GGauge
