#pragma once
// The CLib101029 gauges laid out beyond a plain dial: two engine-monitor faces whose short scales
// lie on circles centred off the canvas, a wide shallow arc in a strip frame, two scales on one
// arc with a numeric read-out, and a voltmeter panel with a bar gauge and two lamps.
#include "entries/atom_base.h"

class CLib101029_2Scales : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101029_2Scales_2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101029_Fan : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101029_CircularCombo : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101029_CircularCombo2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
