#pragma once
// The CLib101029 round dials: a fuel gauge with lamps, a two-scale copper dial, a semicircular
// cream dial, a full-turn dial with three markers, a 0-1000 dial in a rectangular frame, a
// full-turn 0-120 dial and a dark-rimmed dial in five arcs.
#include "entries/atom_base.h"

class CLib101029_Circular : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101029_Circular2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101029_Circular3 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101029_Circular4 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLib101029_Circular5 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101029_Circular6 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101029_Circular7 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
