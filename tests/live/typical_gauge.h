/*
 * Builds one complete gauge in memory and returns it with direct pointers to the layer, needle,
 * cap and read-out, so that callers can change these parts without searching the tree.
 */
#pragma once
// A typical round gauge for the live-engine tests and benchmarks: bottom first a round frame,
// tick marks, tick labels, a numeric read-out, a needle with a shadow and a cap.
#include <memory>

#include "model/data_root.h"
#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/element_readouts.h"
#include "model/frame_styles.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"

namespace live_test {

// The root owns the whole tree; the other pointers only observe it and are valid as long as root
// lives. Moving the struct keeps them valid, since the objects themselves stay where they are.
struct TypicalGauge {
  std::unique_ptr<GGauge::GDataRoot> root;
  GGauge::GGroupLayer* layer = nullptr;
  GGauge::GMemberNeedleRound* needle = nullptr;
  GGauge::GMemberCap* cap = nullptr;
  GGauge::GMbNumericalLed* readout = nullptr;
};

inline TypicalGauge MakeTypicalGauge() {
  using namespace GGauge;
  TypicalGauge g;
  g.root = std::make_unique<GDataRoot>();
  g.root->RebuildNameSet();
  g.layer = g.root->AddLayer(std::make_unique<GGroupLayer>());
  g.layer->startAngle = 45;
  g.layer->sweepAngle = 270;
  g.layer->divisions = 11;
  // Children top first.
  auto cap = std::make_unique<GMemberCap>();
  cap->ApplyColorPreset(1);
  cap->shadow.enabled = 1;
  // The cast is sound because the object added was created as a GMemberCap just above; the local
  // pointer is empty after the move.
  g.cap = static_cast<GMemberCap*>(g.root->AddMember(g.layer, std::move(cap)));
  auto needle = std::make_unique<GMemberNeedleRound>();
  needle->ApplyColorPreset(2);
  needle->shadow.enabled = 1;
  needle->value = 62;
  g.needle = static_cast<GMemberNeedleRound*>(g.root->AddMember(g.layer, std::move(needle)));
  auto readout = std::make_unique<GMbNumericalLed>();
  readout->ApplyColorPreset(0);
  readout->value = 12.5;
  g.readout = static_cast<GMbNumericalLed*>(g.root->AddMember(g.layer, std::move(readout)));
  auto labels = std::make_unique<GMemberScalesTextRound>();
  labels->ApplyColorPreset(0);
  g.root->AddMember(g.layer, std::move(labels));
  auto ticks = std::make_unique<GMemberScalesRound>();
  ticks->ApplyColorPreset(0);
  g.root->AddMember(g.layer, std::move(ticks));
  auto frame = std::make_unique<GMemberFrameRound>();
  frame->ApplyColorPreset(0);
  g.root->AddMember(g.layer, std::move(frame));
  // The name set is filled before the first layer is added and emptied after the last member, so
  // new parts belong between these two calls.
  g.root->names.clear();
  return g;
}

}  // namespace live_test
