#pragma once
// The needle cap: the hub over a round gauge's pivot, a disc, ring, diamond, octagon or picture
// centred on its layer.
#include <memory>

#include "draw/shape.h"
#include "model/mask.h"
#include "model/v3_update.h"

namespace GGauge {

// The built-in cap pictures of styles 9 and 10.
inline constexpr int kPngCapPolished = 137;
inline constexpr int kPngCapFluted = 138;

class GMemberCap : public IMbV3Update {
 public:
  GMemberCap();
  GMemberCap(const GMemberCap& other) = default;
  ~GMemberCap() override = default;

  GMemberCap* Clone() const override { return new GMemberCap(*this); }
  // The appearance-member record, mask, shadow, radius.
  void Serialize(ByteStream& stream) override;
  void Draw(Gdiplus::Graphics& graphics) override;
  // 0 for the picture styles, else shadow.enabled.
  int HasShadow() override;
  void DrawShadow(Gdiplus::Graphics& graphics) override;
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  std::unique_ptr<Gdiplus::Region> GetHitRegion() override;
  int GetColorPresetCount() override { return 9; }
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 19; }

  // 1 for the built-in pictures (9, 10), 2 for the user picture, else 0.
  int StyleKind(int s) override;
  // Styles 9 and 10 load their built-in picture; the user picture keeps what it has; any other
  // style drops the picture.
  void SetStyle(int newStyle) override;

  double radius = 7.5;  // percent units
  MaskHelper mask;
  ShadowHelper shadow;

 private:
  // The painter of each drawn style.
  void Paint(Gdiplus::Graphics& graphics);
  // The outline of the style about (cx, cy) with radius r: the shadow's shapes when forShadow,
  // else the hit outline's.
  std::unique_ptr<Draw3::GShape> OutlineShape(double cx, double cy, double r, bool forShadow) const;
};

}  // namespace GGauge
