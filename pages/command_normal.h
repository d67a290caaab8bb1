#pragma once
// The undoable edit of one element by its property page: the element's settings after the
// change and before it, and the element they belong to (borrowed). Pages build one command per
// committed change (CommitElementEdit, CommitLayerEdit) and one per drag (PendingLayerCommand).
#include <memory>

#include "document/command.h"
#include "document/data_mgr.h"
#include "model/image_states.h"
#include "model/knobs.h"
#include "model/layer.h"
#include "model/plot_layer.h"
#include "model/rotate_layer.h"
#include "pages/page_registry.h"

// How the settings of T travel between the element and the command's states. Element commands
// copy every persistent field of T both ways. A class whose copy is narrower, or that has no copy
// assignment, specialises this next to its page.
template <class T>
struct CommandSettings {
  // Layer commands: the page changes the layer itself and fills both states, so Execute only
  // records the target.
  static constexpr bool kPageEditsTarget = false;
  static void Copy(T& to, const T& from) { to = from; }
};

// The layers' own fields: rectangle, angles, range, division count, orientation; never their
// elements, names, parent, or a rotate layer's value and rendering.
struct LayerOwnFields {
  static constexpr bool kPageEditsTarget = true;
  static void Copy(GGauge::GGroupLayer& to, const GGauge::GGroupLayer& from);
};
template <>
struct CommandSettings<GGauge::GGroupLayer> : LayerOwnFields {};
template <>
struct CommandSettings<GGauge::GRotateLayer> : LayerOwnFields {};

// The plot layers' own fields: their renderer's stored settings (plot area, both background
// fills, grid style, colour and width, direction, point mode); never the chart's parts.
struct PlotLayerOwnFields {
  static constexpr bool kPageEditsTarget = true;
  static void Copy(GGauge::DMPlotLayer& to, const GGauge::DMPlotLayer& from);
};
template <>
struct CommandSettings<GGauge::DMPlotLayer> : PlotLayerOwnFields {};
template <>
struct CommandSettings<GGauge::DMXYPlotLayer> : PlotLayerOwnFields {};

// The knobs have no copy assignment: their settings are the member and appearance part, size, the
// three parts and the two ints after them.
struct KnobFields {
  static constexpr bool kPageEditsTarget = false;
  static void Copy(GGauge::GMbKnob& to, const GGauge::GMbKnob& from);
};
template <>
struct CommandSettings<GGauge::GMbKnob> : KnobFields {};
template <>
struct CommandSettings<GGauge::GMbImageKnob> : KnobFields {};

// The picture state elements have no copy assignment: their settings are the member part,
// rectangle, button style, a deep copy of the state list, the current state and the fit flag.
struct ImageStateFields {
  static constexpr bool kPageEditsTarget = false;
  static void Copy(GGauge::GMbImageState& to, const GGauge::GMbImageState& from);
};
template <>
struct CommandSettings<GGauge::GMbImageState> : ImageStateFields {};
template <>
struct CommandSettings<GGauge::GMbImageBtnEx> : ImageStateFields {};

// After an undo or redo: the target's page loaded and shown, and the target selected in the
// layer tree when it is not the current element.
void ShowRestoredElement(GGauge::GDataSystem* target);

template <class T>
class CCommandNormal : public CCommand {
 public:
  using Settings = CommandSettings<T>;

  // The target is the registry's current element; 0 when that is not a T.
  int Execute() override {
    CDevDataMgr* registry = CDevDataMgr::Get();
    target = registry ? dynamic_cast<T*>(registry->currentElement) : nullptr;
    if (!target) return 0;
    if constexpr (!Settings::kPageEditsTarget) {
      Settings::Copy(oldState, *target);
      Settings::Copy(*target, newState);
    }
    return 1;
  }

  int Apply(int undo) override {
    if (!target) return 0;
    Settings::Copy(*target, undo ? oldState : newState);
    ShowRestoredElement(target);
    return 1;
  }

  T newState;
  T oldState;
  T* target = nullptr;  // borrowed, never deleted here
};

// One committed change of the registry's current element: a clone of it gets the page's
// controls through write(clone), and a command holding the clone's settings goes to the document
// manager. False (nothing done) when the current element is not a T.
template <class T, class Write>
bool CommitElementEdit(Write&& write) {
  CDevDataMgr* registry = CDevDataMgr::Get();
  T* current = registry ? dynamic_cast<T*>(registry->currentElement) : nullptr;
  if (!current) return false;
  std::unique_ptr<GGauge::GDataSystem> copy(current->Clone());
  T* clone = dynamic_cast<T*>(copy.get());
  if (!clone) return false;
  write(*clone);
  auto* command = new CCommandNormal<T>();
  CommandSettings<T>::Copy(command->newState, *clone);
  g_pDataMgr->ExecuteCommand(command);
  return true;
}

// One committed change that the page writes into the layer itself (a typed value, an
// orientation): the layer's fields before, change(layer), the fields after, one command.
template <class T, class Change>
void CommitLayerEdit(T& layer, Change&& change) {
  auto* command = new CCommandNormal<T>();
  CommandSettings<T>::Copy(command->oldState, layer);
  change(layer);
  CommandSettings<T>::Copy(command->newState, layer);
  g_pDataMgr->ExecuteCommand(command);
}

// The one command of a drag of a layer's rectangle. The press snapshots the layer; the moves
// write into the layer without a command; the release makes the one undo step. A press without
// a move leaves the command pending, and the next press reuses it.
template <class T>
class PendingLayerCommand {
 public:
  // Makes the pending command unless there is one, and takes the layer's fields as its old state.
  void Begin(const T& layer) {
    if (!pending_) pending_ = std::make_unique<CCommandNormal<T>>();
    CommandSettings<T>::Copy(pending_->oldState, layer);
  }
  // The layer's fields become the new state and the pending command is run and forgotten;
  // nothing without one.
  void Commit(const T& layer) {
    if (!pending_) return;
    CommandSettings<T>::Copy(pending_->newState, layer);
    g_pDataMgr->ExecuteCommand(pending_.release());
  }
  bool IsPending() const { return pending_ != nullptr; }

 private:
  std::unique_ptr<CCommandNormal<T>> pending_;  // freed with the page when never run
};
