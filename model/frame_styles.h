#pragma once
// Round, rectangular and capsule gauge faces. The three classes share one set of 38 frame styles
// (circles, rectangles, rounded rectangles, capsules, fans, thermometers, plates and half discs,
// each plain, rimmed, bevelled or glassy), four built-in pictures and the user picture; they
// differ in type id, default style and colour presets.
#include <memory>
#include <span>

#include "model/appearance.h"
#include "model/frame_painters.h"
#include "model/v3_update.h"

namespace GGauge {

// The built-in pictures of styles 13-16.
inline constexpr int kFirstFramePictureStyle = 13;
inline constexpr int kLastFramePictureStyle = 16;
inline constexpr int kFirstFramePicturePng = 141;

class GMemberFrameRound : public IMbV3Update {
 public:
  GMemberFrameRound();
  GMemberFrameRound(const GMemberFrameRound& other) = default;
  ~GMemberFrameRound() override = default;

  GMemberFrameRound* Clone() const override { return new GMemberFrameRound(*this); }
  // The appearance-member record, then the rim (fill record, version word, rimWidth, rimRatio).
  void Serialize(ByteStream& stream) override;
  // The style's painter in the layer's rectangle; styles without a painter draw nothing.
  void Draw(Gdiplus::Graphics& graphics) override;
  // The style's outer shape on the whole layer rectangle; null for the half discs, unknown styles
  // and without a parent layer.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  int GetColorPresetCount() override { return 16; }
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 39; }
  // 13-16 built-in pictures (1), -10 the user picture (2), else drawn (0).
  int StyleKind(int s) override;
  // 13-16 install their built-in picture in the face fill; -10 keeps the user picture; any other
  // style drops the picture.
  void SetStyle(int newStyle) override;

  FillHelperEx rim;  // with rimWidth (percent units) and rimRatio
};

class GMemberFrameRect : public GMemberFrameRound {
 public:
  GMemberFrameRect();
  GMemberFrameRect(const GMemberFrameRect& other) = default;

  GMemberFrameRect* Clone() const override { return new GMemberFrameRect(*this); }
  int GetColorPresetCount() override { return 13; }
  void ApplyColorPreset(int preset) override;
};

class GMbFrameCapsule : public GMemberFrameRound {
 public:
  GMbFrameCapsule();
  GMbFrameCapsule(const GMbFrameCapsule& other) = default;

  GMbFrameCapsule* Clone() const override { return new GMbFrameCapsule(*this); }
  int GetColorPresetCount() override { return 12; }
  void ApplyColorPreset(int preset) override;
};

// One row of a frame colour-preset table; a negative number leaves the field as it is (colour
// words are always written when the table has them).
struct FramePreset {
  int style;
  int borderType;
  int fillType;
  Gdiplus::ARGB fill1, fill2;
  int rimType;
  Gdiplus::ARGB rim1, rim2;
  double rimWidth;  // negative: unchanged
};
// The round frame's drawn presets (0-11); the fan frame offers the same rows.
std::span<const FramePreset> RoundFramePresets();
// Writes the preset's fields into the frame (the style is not touched here).
void ApplyFramePresetFields(IMbV3Update& frame, FillHelperEx& rim, const FramePreset& p);

// The outer shape of a frame style on the layer rectangle (fans on the square about its centre
// with the layer's angles); null for styles without an outline.
std::unique_ptr<Draw3::GShape> CreateFrameOutlineShape(int style, const FrameGeometry& g, double startAngle,
                                                       double sweepAngle);

}  // namespace GGauge
