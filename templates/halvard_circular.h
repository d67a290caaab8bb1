/*
 * Declares thirteen independent gauge builders that share no state: none of the classes has data
 * members, and none refers to another. Each one overrides only Build, so everything that sets two
 * dials apart lies in the body of that method. Callers work through the CAtomBase interface,
 * passing a size and a variant number and receiving a finished tree.
 */
#pragma once
// The Halvard circular gauges: one-layer round and partial dials stacked cap, needle, captions,
// bands, tick labels, minor and major ticks, scale arc and frame.
#include "entries/atom_base.h"

class CLibHalvardCircular6 : public CAtomBase {
 public:
  // The returned unique_ptr makes the caller the owner of the whole tree. As with the other
  // classes here, override ties the signature to the base: a changed parameter there stops this
  // from compiling until every declaration is changed with it.
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardFanShaped : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardCircular1 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardCircular2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardCircular3 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardCircular4 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardCircular5 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardCircular7 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardCircular8 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardCircular9 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardCircular10 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardCircular11 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardCircular_SmallAngle1 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
