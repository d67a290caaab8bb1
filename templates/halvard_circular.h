#pragma once
// The Halvard circular gauges: one-layer round and partial dials stacked cap, needle, captions,
// bands, tick labels, minor and major ticks, scale arc and frame.
#include "catalog/entries/atom_base.h"

class CLibHalvardCircular6 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardFanShaped : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
