/*
 * Each class here overrides Build to turn a size and a variant number into a new tree that the
 * caller owns. The drawn lamps get their common recipe and demo layout from one base class.
 * SetDemoValues changes a tree in place, so it has to follow Build.
 */
#pragma once
// The switch and state-indicator templates: picture switches cut from two-picture strips, a
// picture lamp and four drawn two-state lamps.
#include "entries/atom_base.h"

class CLibLoftampBtn01 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibLoftampBtn02 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

// Three variants, each with its own picture set.
class CLibLoftampBtn03 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibQuinceState01 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  // Resizes the lamp's layer in the given tree and creates nothing.
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

// The drawn lamps differ only in the lamp style.
class CLibStateLamp : public CAtomBase {
 public:
  void SetDemoValues(GGauge::GDataRoot* root) override;

 protected:
  // Static because it depends on its arguments alone; lampStyle is used for both states, so they
  // differ in colour only.
  static std::unique_ptr<GGauge::GDataRoot> BuildLamp(int width, int height, int variant, int lampStyle);
};

class CLibState01 : public CLibStateLamp {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibState02 : public CLibStateLamp {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibState03 : public CLibStateLamp {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibState04 : public CLibStateLamp {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
