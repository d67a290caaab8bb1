#pragma once
// Straight-scale gauges in front of a panel (three scales side by side, a horizontal colour-band
// scale, two bar gauges, a scale with a strip, one bar gauge in five colours, a centre-zero
// scale) and the battery: a charge column in a glass body between a cap and a base picture.
#include "entries/atom_base.h"

class CLib101105_Linear : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101105_Linear2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101105_Linear3 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101105_Linear4 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101105_Linear5 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLib101105_Linear6 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib110821_Battery : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};
