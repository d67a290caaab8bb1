#pragma once
// Faces of mechanical dial indicators: balanced scales counting up from a zero at the top, a
// revolution counter or sub-dial, printed texts and small pictures (gap symbol, code pattern,
// tolerance markers).
#include "entries/atom_base.h"

class CLibDialIndicator_1 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibDialIndicator_2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibDialIndicator_3 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
