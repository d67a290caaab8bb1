#pragma once
// Plot documents: a dark chart with three sample curves and a light report chart with two.
#include "entries/atom_base.h"

class CLibPlot2 : public CAtomBase {
 public:
  CLibPlot2() { name = L"Plot"; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibPlot3 : public CAtomBase {
 public:
  CLibPlot3() { name = L"Plot"; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
