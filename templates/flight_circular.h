#pragma once
// A classic zoned dial and two flight-instrument dials (a sky-blue attitude face with two scales,
// and an aircraft symbol on a rotating layer).
#include "entries/atom_base.h"

class CLib101112_Circular : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib110323_Fly_Circular : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib110323_Fly_Circular2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
