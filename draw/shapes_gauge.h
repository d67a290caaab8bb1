#pragma once
// Outlines that need angles: thermometer bodies, fan-shaped frames, ring and linear bands, and
// knob rims. Fan and ring angles are dial angles: 0 at the bottom, growing clockwise on screen.
#include <vector>

#include "draw/shape.h"

namespace Draw3 {

// Vertical tube (the rectangle) with a flat closed top and a bulb hanging below the open end.
class GShapeThermometerEx : public GShape {
 public:
  GShapeThermometerEx() = default;
  GShape* Clone() const override { return new GShapeThermometerEx(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  float bulbPercent = 160;  // bulb diameter in percent of the tube width
};

// Vertical tube with a rounded closed top and a bulb below.
class GShapeThermometerEx2 : public GShape {
 public:
  GShape* Clone() const override { return new GShapeThermometerEx2(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  float bulbPercent = 0;
  float capPercent = 0;  // corner radius of the closed end, in percent of the tube width
};

// Horizontal tube with the bulb at the left and a rounded end at the right; both percentages are
// of the tube height.
class GShapeThermometerEx2Right : public GShape {
 public:
  GShape* Clone() const override { return new GShapeThermometerEx2Right(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  float bulbPercent = 0;
  float capPercent = 0;
};

// A sector with rounded outer corners, a round hub and straight, non-radial sides.
class GShapeFanShaped : public GShape {
 public:
  GShape* Clone() const override { return new GShapeFanShaped(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  double sideAngle = 0;  // degrees
  double apexPercent = 0;
  double hubPercent = 0;
  double inset = 0;
  double startAngle = 0;  // dial angle
  double sweepAngle = 0;
};

// A sector whose rim reaches rimExtension beyond each end, with straight sides down to a hub.
class GShapeFanShaped2 : public GShape {
 public:
  GShape* Clone() const override { return new GShapeFanShaped2(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  double rimExtension = 0;  // degrees
  double hubAngle = 0;      // degrees
  double hubPercent = 0;
  double inset = 0;  // kept for its users; this outline does not read it
  double startAngle = 0;
  double sweepAngle = 0;
};

// A band along the inscribed circle whose width changes linearly from start to end; the edges off
// the circle are spirals drawn as cardinal splines.
class GShapeRange : public GShape {
 public:
  GShape* Clone() const override { return new GShapeRange(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  // The spiral from (a0, r0) to (a1, r1) about the rectangle's centre: steps of 10 degrees (five
  // equal steps below 50 degrees), the last point exactly at a1. Spans beyond one turn are held to
  // one turn, so there are never more than kMaxSpiralPoints; non-finite angles give no points.
  std::vector<Gdiplus::PointF> BuildSpiralPoints(float a0, float r0, float a1, float r1) const;
  static constexpr int kMaxSpiralPoints = 37;

  float startWidth = 0;
  float endWidth = 0;
  float startAngle = 0;
  float endAngle = 0;
  int placement = 0;  // 1 centred on the circle, 2 outside it, other values inside it

 private:
  Gdiplus::Status AddSpiral(Gdiplus::GraphicsPath* path, float a0, float r0, float a1, float r1) const;
};

// A band of a linear scale cut along one corner (codes 0, 2, 6, 8; 4 is the full rectangle) by a
// Bezier curve whose control points lie on the centre line.
class GShapeLinearRange : public GShape {
 public:
  GShape* Clone() const override { return new GShapeLinearRange(*this); }
  // Keeps the rectangle and gives the vertical form of the same corner code.
  GShape* CloneRotated() const override;
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  int cutCorner = 0;
  int horizontal = 0;  // 1 horizontal; 0 vertical with the start of the scale at the bottom
};

// A toothed rim: tooth tops on the inscribed circle, gaps on the inner circle.
class GShapeWheel : public GShape {
 public:
  GShapeWheel() = default;
  GShape* Clone() const override { return new GShapeWheel(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  int toothCount = 6;
  float innerRatio = 0.93f;
  float toothRatio = 0.6f;
  float rotation = 0;  // degrees
};

// A disc rim with semicircular notches biting into it.
class GShapeWheel2 : public GShape {
 public:
  GShapeWheel2() = default;
  GShape* Clone() const override { return new GShapeWheel2(*this); }
  Gdiplus::Status AddToPath(Gdiplus::GraphicsPath* path) const override;

  int notchCount = 20;
  float notchRatio = 0.1f;
};

}  // namespace Draw3
