/*
 * Declares the knob templates, each a CAtomBase subclass that overrides Build to assemble one knob
 * for a width, a height and a variant number. Build hands back a unique_ptr, so the caller owns
 * the finished tree, and none of these classes declares a field that would keep a link to it.
 */
#pragma once
// The knob templates: drawn knobs over dials of labels, ticks, bands or frames, and picture knobs
// inside a small tick scale.
#include "entries/atom_base.h"

class CLibKnob01 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibKnob02 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibKnob03 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibKnob05 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  // The one knob here that sets its own demo values. It is handed the tree as a plain pointer, so
  // ownership does not move.
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibKnob06 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibKnob07 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibKnob08 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibLogicKnob01 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibLogicKnob02 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibLogicKnob03 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
