#pragma once
// Circular dials in fixed colours: a zoned white dial, two dark dials with a small sub-dial, and a
// light dial with two centre-zero sub-dials.
#include "entries/atom_base.h"

class CLibraryCircular_Circular3 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibRadialGauge : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibRadialGauge2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibraryCircular_Circular3Scales : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
