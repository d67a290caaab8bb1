#pragma once
// The commands that change the shape of the design's tree: adding what a catalogue entry built,
// deleting, moving and replacing the whole root. Each keeps the current root of the document
// manager and the design page's layer tree in step. A command owns exactly what is out of the
// design at the moment: the added objects while undone, the deleted object while deleted, the
// root that is not current.
#include <map>
#include <memory>
#include <vector>

#include "document/command.h"
#include "model/data_root.h"

class IDesignPage;

class CCommandAddAtom : public CCommand {
 public:
  // Takes the built root and lists the objects to insert: its layers without a reference or in
  // layer mode, otherwise the elements of its first layer.
  void SetElements(GGauge::GDataSystem* reference, int layerMode, std::unique_ptr<GGauge::GDataRoot> builtRoot);
  int Execute() override;
  int Apply(int undo) override;

  std::unique_ptr<GGauge::GDataRoot> sourceRoot;  // holds the new objects while they are out of the design
  int layerMode = 0;
  GGauge::GDataSystem* reference = nullptr;  // borrowed
  std::vector<GGauge::GDataSystem*> newObjects;
  int inDesign = 0;

 private:
  bool MemberMode() const { return reference && !layerMode; }
  void ShowInTree();
  // Hands the objects taken out of the design back to the source, in their first order.
  void ReturnToSource(std::vector<std::unique_ptr<GGauge::GDataSystem>> removed);
  template <class T>
  void Reorder(std::vector<std::unique_ptr<T>>& list,
               std::map<GGauge::GDataSystem*, std::unique_ptr<GGauge::GDataSystem>>& back) const;
};

class CCommandDelete : public CCommand {
 public:
  // For the object of the layer tree's selected item.
  explicit CCommandDelete(GGauge::GDataSystem* target);
  int Execute() override { return Apply(0); }
  int Apply(int undo) override;

  GGauge::GDataSystem* target = nullptr;
  GGauge::GDataSystem* previous = nullptr;
  int deleted = 0;

 private:
  std::unique_ptr<GGauge::GDataSystem> owned_;  // the target while it is out of the tree
};

class CCommandMoved : public CCommand {
 public:
  CCommandMoved(GGauge::GDataSystem* oldPrevious, GGauge::GDataSystem* newPrevious, GGauge::GDataSystem* moved);
  int Execute() override;
  int Apply(int undo) override;

  GGauge::GDataSystem* oldPrevious = nullptr;
  GGauge::GDataSystem* newPrevious = nullptr;
  GGauge::GDataSystem* moved = nullptr;

 private:
  // Puts the moved object after previous in the model; false when it has no place there.
  bool Relocate(GGauge::GDataSystem* previous);
};

class CCommandNewRoot : public CCommand {
 public:
  CCommandNewRoot(std::unique_ptr<GGauge::GDataRoot> replacement, IDesignPage* page);
  // Becomes the current root; the caller rebuilds the tree and refreshes the previews.
  int Execute() override;
  int Apply(int undo) override;

  GGauge::GDataRoot* newRoot = nullptr;
  GGauge::GDataRoot* oldRoot = nullptr;
  int undone = 0;
  IDesignPage* designPage = nullptr;

 private:
  std::unique_ptr<GGauge::GDataRoot> held_;  // the root that is not current
};
