#pragma once
// Digital panel meters: a three-phase voltmeter, a three-phase ammeter and two hour meters, each
// showing readings in its thumbnail.
#include "entries/atom_base.h"

class CLib101102_DianQi_9 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLib101102_DianQi_10 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLib101102_DianQi_13 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLib101102_DianQi_14 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};
