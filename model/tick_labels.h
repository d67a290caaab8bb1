#pragma once
// The numbers or words written next to the ticks of a scale: value labels round the layer's arc or
// along its line, and free comma-separated labels round an arc.
#include <memory>
#include <string>

#include "draw/text_painters.h"
#include "model/appearance.h"
#include "model/member.h"

namespace GGauge {

// Value labels round the arc: the layer's division points from its minimum to minimum + span.
class GMemberScalesTextRound : public GMember {
 public:
  GMemberScalesTextRound();
  GMemberScalesTextRound(const GMemberScalesTextRound& other) = default;
  ~GMemberScalesTextRound() override = default;

  GMemberScalesTextRound* Clone() const override { return new GMemberScalesTextRound(*this); }
  // Member record, font record, radius, placement, textStyle, divisions, decimals, showFirst,
  // showLast.
  void Serialize(ByteStream& stream) override;
  void Draw(Gdiplus::Graphics& graphics) override;
  // Only the font colour: 0 black, 1 white.
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 4; }

  // The painter with the texts and angles of this draw; null without a parent layer or when the
  // texts cannot pair with the angles (negative decimals).
  std::unique_ptr<Draw3::GPaintStringCircular> CreateLabelPainter();

  double radius = 50.0;    // percent units
  int32_t placement = 0;   // how labels are turned (the painter's rotation mode)
  int32_t textStyle = 0;   // where they stand: 0 inside the circle, 1 on it, 2 outside
  int32_t divisions = 10;  // kept and written; the layer's count is drawn
  int32_t decimals = 0;
  FontHelper font;
  int32_t showFirst = 1;
  int32_t showLast = 1;
};

// Free labels from a comma-separated list, spread evenly over the layer's arc or an arc of its own.
class GMbAdvTickLabels : public GMember {
 public:
  GMbAdvTickLabels();
  GMbAdvTickLabels(const GMbAdvTickLabels& other) = default;
  ~GMbAdvTickLabels() override = default;

  GMbAdvTickLabels* Clone() const override { return new GMbAdvTickLabels(*this); }
  // Member record, font record, radius, placement, style, showFirst, showLast, labels,
  // useCustomAngle, arcStart, arcSweep.
  void Serialize(ByteStream& stream) override;
  void Draw(Gdiplus::Graphics& graphics) override;
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 4; }

  // The painter with the list's texts at their angles; null without a parent layer or with fewer
  // than two texts.
  std::unique_ptr<Draw3::GPaintStringCircular> CreateLabelPainter();

  double radius = 50.0;
  int32_t placement = 0;  // rotation mode
  int32_t style = 0;      // placement against the circle
  FontHelper font;
  int32_t showFirst = 1;  // kept and written; not drawn
  int32_t showLast = 1;
  std::wstring labels = L"A,B,C,D,E,F,G,H";
  int32_t useCustomAngle = 0;
  double arcStart = 0.0;
  double arcSweep = 360.0;
};

// Value labels along the layer's line: left to right, or bottom to top on a vertical layer.
class GMemberScalesTextLine : public GMember {
 public:
  GMemberScalesTextLine();
  GMemberScalesTextLine(const GMemberScalesTextLine& other) = default;
  ~GMemberScalesTextLine() override = default;

  GMemberScalesTextLine* Clone() const override { return new GMemberScalesTextLine(*this); }
  // Member record, font record, offset, placement, divisions, decimals, showFirst, showLast.
  void Serialize(ByteStream& stream) override;
  void Draw(Gdiplus::Graphics& graphics) override;
  // Only the font colour: 0 black, 1 white, 2 0xC8000000.
  void ApplyColorPreset(int preset) override;
  int GetStyleCount() override { return 1; }

  // The horizontal or vertical painter with texts and positions; null as for the round labels.
  std::unique_ptr<Draw3::GPaintStringH> CreateLabelPainter();

  double offset = 0.0;    // up (horizontal) or left (vertical), percent units
  int32_t placement = 1;  // 0 below / right of the line, 1 on it, 2 above / left of it
  int32_t divisions = 10;
  int32_t decimals = 0;
  FontHelper font;
  int32_t showFirst = 1;
  int32_t showLast = 1;
};

}  // namespace GGauge
