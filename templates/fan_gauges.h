#pragma once
// Partial-arc gauges: a shallow arc across a large circle, half-circle gauges over the upper half
// of the dial, and a 120-degree charge gauge with a read-out.
#include "entries/atom_base.h"

class CLibFanGauge_1 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibFanGauge_2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibFanGauge_3 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibFanGauge_4 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibFanGauge_5 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
