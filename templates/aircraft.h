#pragma once
// Aircraft instruments: a heading indicator and an attitude indicator whose moving part is a
// picture or a whole card on a rotating layer.
#include "entries/atom_base.h"

class CLib110808_Aircraft : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLib110808_Aircraft2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};
