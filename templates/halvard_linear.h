/*
 * Declares nine builders without data members, used through the CAtomBase interface: Build makes a
 * tree, and SetDemoValues may then adjust it. Only the thermometer overrides the second step; the
 * others keep the behaviour of the base.
 */
#pragma once
// The Halvard linear gauges, thermometer and knobs: the circular family's look on horizontal
// scales (scale on layer 1, frame on layer 2 under it), a vertical thermometer and three knobs.
#include "entries/atom_base.h"

class CLibHalvardLinearBar1 : public CAtomBase {
 public:
  // Ownership of the tree passes to the caller, here and in the classes below.
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardLinearBar2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardLinearBar3 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardLinearMarker2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardLinearMarker1 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardLinearThermometer : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  // Works on a tree that Build has already made and does not take ownership of it. It relies on
  // the order in which Build adds elements, so change the two together.
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibHalvardKnob01 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardKnob02 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibHalvardKnob03 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
