/*
 * Carries out adding, deleting, moving and root replacement on the manager's current root, and
 * brings the layer tree into line where one is available. Objects are identified by address and
 * pass between the root and the command through owning pointers, so the borrowed pointers kept
 * here stay usable across undo and redo. State flags such as inDesign, deleted and undone record
 * which side owns an object. Stored neighbours only fit the design as it stood then, so undo and
 * redo must follow list order.
 */
#include "document/tree_commands.h"

#include <algorithm>
#include <map>
#include <utility>

#include "controls/layer_tree.h"
#include "document/data_mgr.h"

namespace {

GGauge::GDataRoot* Root() { return g_pDataMgr ? g_pDataMgr->currentRoot.get() : nullptr; }
CMultiLayerControl* Tree() { return g_pDataMgr ? g_pDataMgr->LayerTree() : nullptr; }
IDesignPage* Page() { return g_pDataMgr ? g_pDataMgr->designPage : nullptr; }

// Looks at the layers and their direct children, nothing deeper. FindLayer signals a miss with an
// index that is not below the layer count.
bool InRoot(const GGauge::GDataRoot& root, const GGauge::GDataSystem* object) {
  if (root.FindLayer(object) < root.layers.size()) return true;
  for (const auto& layer : root.layers) {
    for (const auto& child : layer->children) {
      if (child.get() == object) return true;
    }
  }
  return false;
}

// The cast is unchecked: the caller must already know that the object is a T.
template <class T>
std::unique_ptr<T> Downcast(std::unique_ptr<GGauge::GDataSystem> object) {
  return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

}  // namespace

// ---- add ----

void CCommandAddAtom::SetElements(GGauge::GDataSystem* ref, int mode, std::unique_ptr<GGauge::GDataRoot> builtRoot) {
  reference = ref;
  layerMode = mode;
  sourceRoot = std::move(builtRoot);
  // The addresses are noted before insertion, because undo needs them once the source has given
  // its objects away.
  newObjects.clear();
  if (!sourceRoot) return;
  if (MemberMode()) {
    if (!sourceRoot->layers.empty()) {
      for (const auto& child : sourceRoot->layers.front()->children) newObjects.push_back(child.get());
    }
  } else {
    for (const auto& layer : sourceRoot->layers) newObjects.push_back(layer.get());
  }
}

int CCommandAddAtom::Execute() {
  GGauge::GDataRoot* root = Root();
  if (!root || !sourceRoot) return 0;
  inDesign = 1;
  // Only the first run uses the renaming insert; a redo puts the same objects back through the
  // plain one.
  root->InsertNewObjectsRenamed(reference, *sourceRoot, layerMode);
  ShowInTree();
  return 1;
}

void CCommandAddAtom::ShowInTree() {
  CMultiLayerControl* tree = Tree();
  IDesignPage* page = Page();
  GGauge::GDataRoot* root = Root();
  if (!tree || !page || !root) return;
  std::vector<std::unique_ptr<LayerDataGroup>> items;
  // InsertItem takes groups, so in member mode a single group is made just to carry the member
  // items.
  if (MemberMode()) items.push_back(std::make_unique<LayerDataGroup>());
  for (GGauge::GDataSystem* object : newObjects) {
    // Objects that found no place in the design get no tree item.
    if (!InRoot(*root, object)) continue;
    std::unique_ptr<LayerObj> item = page->MakeLayerItem(object);
    if (!item) continue;
    if (MemberMode() && item->kind == LayerObj::kMember) {
      items.front()->members.push_back(std::unique_ptr<LayerDataMember>(static_cast<LayerDataMember*>(item.release())));
    } else if (!MemberMode() && item->kind == LayerObj::kGroup) {
      items.push_back(std::unique_ptr<LayerDataGroup>(static_cast<LayerDataGroup*>(item.release())));
    }
  }
  tree->InsertItem(reference, std::move(items), layerMode);
}

int CCommandAddAtom::Apply(int undo) {
  GGauge::GDataRoot* root = Root();
  if (!root || !sourceRoot) return 0;
  if (!undo) {
    if (inDesign) return 1;
    inDesign = 1;
    root->InsertNewObjects(reference, *sourceRoot, layerMode);
    ShowInTree();
    return 1;
  }
  if (!inDesign) return 1;
  inDesign = 0;
  CMultiLayerControl* tree = Tree();
  // Read before the items are detached, since the selected item may be one of them; in that case
  // the selection falls back to the reference, or to nothing.
  GGauge::GDataSystem* remembered = tree ? tree->GetSelectedKey() : nullptr;
  std::vector<std::unique_ptr<GGauge::GDataSystem>> removed;
  for (GGauge::GDataSystem* object : newObjects) {
    if (tree) {
      if (LayerObj* item = tree->FindItem(object)) tree->DetachItem(item);
    }
    // The result is null for an object that is not in the design; ReturnToSource skips it.
    removed.push_back(root->RemoveObject(object));
  }
  ReturnToSource(std::move(removed));
  if (tree) {
    if (!remembered || !tree->FindItem(remembered)) {
      if (!tree->SelectByKey(reference)) tree->SelectByKey(nullptr);
    }
    tree->UpdateLayout(TRUE);
  }
  return 1;
}

void CCommandAddAtom::ReturnToSource(std::vector<std::unique_ptr<GGauge::GDataSystem>> removed) {
  // Objects that never went in are still in the source; both kinds go back in the listed order.
  std::map<GGauge::GDataSystem*, std::unique_ptr<GGauge::GDataSystem>> back;
  for (auto& object : removed) {
    if (object) back[object.get()] = std::move(object);
  }
  if (MemberMode()) {
    if (sourceRoot->layers.empty()) return;
    GGauge::GGroupLayer* holder = sourceRoot->layers.front().get();
    Reorder(holder->children, back);
    // The members were parented elsewhere while in the design, so they must point at the source
    // layer again.
    for (auto& child : holder->children) {
      if (auto* member = dynamic_cast<GGauge::GMember*>(child.get())) member->SetParent(holder);
    }
    return;
  }
  Reorder(sourceRoot->layers, back);
  for (auto& layer : sourceRoot->layers) layer->parent = sourceRoot.get();
}

template <class T>
void CCommandAddAtom::Reorder(std::vector<std::unique_ptr<T>>& list,
                              std::map<GGauge::GDataSystem*, std::unique_ptr<GGauge::GDataSystem>>& back) const {
  // With newObjects A, B, C, where A and C came back and B never left the list, this yields A, B,
  // C.
  std::vector<std::unique_ptr<T>> ordered;
  for (GGauge::GDataSystem* object : newObjects) {
    if (auto it = back.find(object); it != back.end()) {
      ordered.push_back(Downcast<T>(std::move(it->second)));
    } else if (auto at = std::find_if(list.begin(), list.end(), [&](auto& o) { return o.get() == object; });
               at != list.end()) {
      ordered.push_back(std::move(*at));
    }
  }
  // Slots emptied above are null by now; what remains was not listed in newObjects and goes to the
  // end.
  for (auto& rest : list) {
    if (rest) ordered.push_back(std::move(rest));
  }
  list = std::move(ordered);
}

// ---- delete ----

CCommandDelete::CCommandDelete(GGauge::GDataSystem* object) : target(object) {
  // The neighbour is recorded on construction, while the target is still in place; undo puts the
  // target back after it.
  if (GGauge::GDataRoot* root = Root()) previous = root->FindPrevious(target);
}

int CCommandDelete::Apply(int undo) {
  GGauge::GDataRoot* root = Root();
  if (!root || !target) return 0;
  CMultiLayerControl* tree = Tree();
  if (!undo) {
    if (deleted) return 1;
    owned_ = root->RemoveObject(target);
    if (!owned_) return 0;  // not in the design: nothing to own, nothing to do
    deleted = 1;
    if (tree) tree->DeleteItem(target);
    return 1;
  }
  if (!deleted) return 1;
  // InsertObject returns null once it has taken the object and hands it back when it cannot place
  // it.
  owned_ = root->InsertObject(std::move(owned_), previous);
  if (owned_) return 0;  // no place for it: it stays ours and dies with the command
  deleted = 0;
  IDesignPage* page = Page();
  if (tree && page) {
    std::unique_ptr<LayerObj> item = page->MakeLayerItem(target);
    // Kept because item is empty after the move; it is selected only if AttachItem hands nothing
    // back.
    LayerObj* raw = item.get();
    LayerObj* after = previous ? tree->FindItem(previous) : nullptr;
    if (item && !tree->AttachItem(std::move(item), after)) tree->SetSelection(raw);
    tree->UpdateLayout(TRUE);
  }
  return 1;
}

// ---- move ----

CCommandMoved::CCommandMoved(GGauge::GDataSystem* oldPrev, GGauge::GDataSystem* newPrev, GGauge::GDataSystem* object)
    : oldPrevious(oldPrev), newPrevious(newPrev), moved(object) {}

bool CCommandMoved::Relocate(GGauge::GDataSystem* previous) {
  GGauge::GDataRoot* root = Root();
  if (!root || !moved) return false;
  // Must be read before the removal, as the old place can no longer be looked up afterwards.
  GGauge::GDataSystem* current = root->FindPrevious(moved);
  std::unique_ptr<GGauge::GDataSystem> object = root->RemoveObject(moved);
  if (!object) return false;
  object = root->InsertObject(std::move(object), previous);
  if (!object) return true;
  // No place after that object: it goes back where it was, never out of the design.
  object = root->InsertObject(std::move(object), current);
  // Both places refused it, so the object dies on return. Its tree item goes first, and clearing
  // moved makes later calls fail early instead of using a dead pointer.
  if (object) {
    if (CMultiLayerControl* tree = Tree()) tree->DeleteItem(moved);
    moved = nullptr;
  }
  return false;
}

// Changes the model only; undo and redo also move the tree item.
int CCommandMoved::Execute() { return Relocate(newPrevious) ? 1 : 0; }

int CCommandMoved::Apply(int undo) {
  GGauge::GDataSystem* previous = undo ? oldPrevious : newPrevious;
  if (!Relocate(previous)) return 0;
  if (CMultiLayerControl* tree = Tree()) tree->MoveItem(moved, previous);
  return 1;
}

// ---- new root ----

CCommandNewRoot::CCommandNewRoot(std::unique_ptr<GGauge::GDataRoot> replacement, IDesignPage* page)
    : newRoot(replacement.get()), designPage(page), held_(std::move(replacement)) {}

int CCommandNewRoot::Execute() {
  if (!g_pDataMgr || !held_) return 0;
  oldRoot = g_pDataMgr->currentRoot.get();
  // One swap serves every direction: held_ receives whichever root stops being current, so neither
  // is destroyed.
  std::swap(held_, g_pDataMgr->currentRoot);
  undone = 0;
  return 1;
}

int CCommandNewRoot::Apply(int undo) {
  if (!g_pDataMgr) return 0;
  // After Execute undone is 0, so an undo differs, swaps and sets it to 1; a second undo would
  // match and leave the roots alone, yet still rebuild the list.
  if ((undo != 0) != (undone != 0)) {
    // The root that is not current changes hands with the manager.
    std::swap(held_, g_pDataMgr->currentRoot);
    undone = undo ? 1 : 0;
  }
  if (designPage) {
    designPage->RebuildLayerList();
    designPage->RefreshPreviews();
  }
  return 1;
}
