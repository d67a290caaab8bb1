#pragma once
// Analogue clocks: a minute-and-second layer (0 to 60) over an hour layer (0 to 12) with the dial.
#include "entries/atom_base.h"

class CLib101215_Clock : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLib101215_Clock2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};
