#pragma once
// Two more gauge faces: a fan that follows its layer's start angle and sweep, and a half disc
// standing on a base strip with rounded ends.
#include <memory>

#include "model/appearance.h"
#include "model/frame_painters.h"
#include "model/v3_update.h"

namespace GGauge {

class GMbFrameFanShaped : public IMbV3Update {
 public:
  GMbFrameFanShaped();
  GMbFrameFanShaped(const GMbFrameFanShaped& other) = default;
  ~GMbFrameFanShaped() override = default;

  GMbFrameFanShaped* Clone() const override { return new GMbFrameFanShaped(*this); }
  // The appearance-member record, then the rim.
  void Serialize(ByteStream& stream) override;
  // 0 plain, 1 rimmed, 2 bevelled 0.3, 3 bevelled 0.5, -10 the picture over the layer.
  void Draw(Gdiplus::Graphics& graphics) override;
  // The fan without inset; null without a parent layer.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  int GetColorPresetCount() override { return 12; }
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 4; }

  // The painters of the styles, usable without changing the style.
  void DrawPlain(Gdiplus::Graphics& graphics);
  void DrawRimmed(Gdiplus::Graphics& graphics);
  void DrawBevelled(Gdiplus::Graphics& graphics, double ratio);

  FillHelperEx rim;

 private:
  FrameShapeMaker Fan(const FrameGeometry& g) const;
};

class GMemberFrameSemiCircular : public IMbV3Update {
 public:
  GMemberFrameSemiCircular();
  GMemberFrameSemiCircular(const GMemberFrameSemiCircular& other) = default;
  ~GMemberFrameSemiCircular() override = default;

  GMemberFrameSemiCircular* Clone() const override { return new GMemberFrameSemiCircular(*this); }
  // The appearance-member record, the rim, orientation, baseDivisor.
  void Serialize(ByteStream& stream) override;
  // 0 plain, 1 rimmed, 2 bevelled by rimRatio; every other style draws nothing.
  void Draw(Gdiplus::Graphics& graphics) override;
  // The half disc with its base on the square about the centre; null without a parent layer.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  int GetColorPresetCount() override { return 12; }
  // Every number sets style 2 first; 0-11 then recolour.
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 3; }

  void DrawPlain(Gdiplus::Graphics& graphics);
  void DrawRimmed(Gdiplus::Graphics& graphics);
  void DrawBevelled(Gdiplus::Graphics& graphics);

  // The base strip's height in pixels for the face radius r: trunc(2r / baseDivisor), never
  // below 0. False when no height can be had (a divisor of 0, a non-finite size).
  bool BaseHeight(float r, int& out) const;

  int32_t orientation = 0;    // side of the dome: 0 up, 1 down, 2 left, 3 right
  double baseDivisor = 8.2;
  FillHelperEx rim;
};

}  // namespace GGauge
