#pragma once
// The layer tree on the headless backend inside a page that records its messages, a design page
// stand-in that builds items from the model and follows the tree's drags as the real one does,
// and a document manager holding a small gauge.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/layer_tree.h"
#include "document/data_mgr.h"
#include "document/tree_commands.h"
#include "tests/controls/control_fixture.h"
#include "tests/document/doc_fixture.h"
#include "ui/message_params.h"

namespace doctest {

class FakeDesignPage : public IDesignPage {
 public:
  void RefreshPreviews() override { ++refreshes; }
  void RebuildLayerList() override {
    ++rebuilds;
    tree->DeleteAllItems();
    if (GGauge::GDataRoot* root = g_pDataMgr->currentRoot.get()) {
      auto items = CollectLayerItems(*root);
      for (size_t i = 0; i < items.size(); ++i) tree->InsertGroup(i, std::move(items[i]));
    }
    tree->SelectFirst();
    tree->UpdateLayout(TRUE);
  }
  std::unique_ptr<LayerObj> MakeLayerItem(GGauge::GDataSystem* object) override {
    if (auto* layer = dynamic_cast<GGauge::GGroupLayer*>(object)) {
      auto group = std::make_unique<LayerDataGroup>();
      group->key = layer;
      group->name = layer->instanceName;
      for (const auto& child : layer->children) {
        auto member = std::make_unique<LayerDataMember>();
        member->key = child.get();
        member->name = child->instanceName;
        group->members.push_back(std::move(member));
      }
      return group;
    }
    if (object && object->IsMember()) {
      auto member = std::make_unique<LayerDataMember>();
      member->key = object;
      member->name = object->instanceName;
      return member;
    }
    return nullptr;
  }
  CMultiLayerControl* GetLayerTree() override { return tree; }

  CMultiLayerControl* tree = nullptr;
  int refreshes = 0;
  int rebuilds = 0;
};

// A registry with no pages: only the layer tree the commands reach.
class FakeRegistry : public IPageRegistry {
 public:
  int Notify(const NotifyRecord*) override { return 0; }
  void RemoveAll() override { tree = nullptr; }
  void BindLayerTree(CMultiLayerControl* layerTree) override { tree = layerTree; }
  CMultiLayerControl* GetLayerTree() const override { return tree; }
  CMultiLayerControl* tree = nullptr;
};

class TreeTest : public ctltest::ControlTest {
 protected:
  static constexpr int kTreeW = 240;
  void SetUp() override {
    ControlTest::SetUp();
    page.Record(UM_LAYER_SELECTED);
    page.Record(UM_LAYER_ITEM_PRESSED);
    page.Record(UM_LAYER_ITEM_DROPPED);
    page.Record(UM_LAYER_ITEM_REORDERED);
    page.onReceive = [this](UINT msg, WPARAM w, LPARAM l) { OnTreeMessage(msg, w, l); };
    g_pDataMgr = &mgr;
    mgr.pageRegistry = std::make_unique<FakeRegistry>();
    design.tree = &tree;
    tree.Create(CRect(0, 0, kTreeW, treeHeight), &page);
  }
  void TearDown() override {
    tree.DestroyWindow();
    mgr.commandStack.Clear();
    g_pDataMgr = nullptr;
    ControlTest::TearDown();
  }
  // Binds the manager to a new gauge and fills the tree as the design page does.
  void Load(const std::vector<int>& layout) {
    document.startUpRoot = MakeRoot(layout);
    document.root = document.startUpRoot.get();
    mgr.document = &document;
    mgr.Bind(&design, nullptr);
    design.RebuildLayerList();
    Pump();
    page.received.clear();
  }
  // As the design page: 3029 moves the model object at once, 3028 makes the undoable move.
  void OnTreeMessage(UINT msg, WPARAM w, LPARAM l) {
    if (!follow) return;
    if (msg == UM_LAYER_ITEM_REORDERED) {
      auto object = mgr.currentRoot->RemoveObject(msg::LayerItemReordered::W(w));
      auto left = mgr.currentRoot->InsertObject(std::move(object), msg::LayerItemReordered::L(l));
      EXPECT_EQ(left, nullptr);
    } else if (msg == UM_LAYER_ITEM_DROPPED) {
      mgr.ExecuteCommand(new CCommandMoved(msg::LayerItemDropped::W(w), msg::LayerItemDropped::L(l), tree.GetSelectedKey()));
    }
  }
  GGauge::GDataSystem* Obj(const std::wstring& name) { return GGauge::FindByName(name, mgr.currentRoot.get()); }
  // The tree as "L1[E1,E2] L2[]", with "+" after a collapsed group.
  std::wstring TreeShape() const {
    std::wstring out;
    for (const auto& g : tree.Groups()) {
      if (!out.empty()) out += L' ';
      out += g->name + (g->collapsed ? L"+" : L"") + L'[';
      for (size_t k = 0; k < g->members.size(); ++k) out += (k ? L"," : L"") + g->members[k]->name;
      out += L']';
    }
    return out;
  }
  std::wstring Selected() const { return tree.GetSelectedKey() ? tree.GetSelectedKey()->instanceName : L"-"; }
  // Keys of the 3007 messages received, as names ("-" for 0).
  std::vector<std::wstring> Selections() const {
    std::vector<std::wstring> out;
    for (const auto& r : page.Of(UM_LAYER_SELECTED)) {
      auto* key = msg::LayerSelected::W(r.wParam);
      out.push_back(key ? key->instanceName : L"-");
    }
    return out;
  }
  RECT Row(const std::wstring& name) const {
    for (const auto& g : tree.Groups()) {
      if (g->name == name) return g->row;
      for (const auto& m : g->members)
        if (m->name == name) return m->row;
    }
    return {};
  }
  // The client point at the middle of an item's row (content row shifted by the scroll).
  POINT Mid(const std::wstring& name) const {
    RECT r = Row(name);
    return {100, (r.top + r.bottom) / 2 - tree.ScrollY()};
  }
  void Key(UINT vk) {
    tree.SetFocus();
    backend.PressKey(vk);
    Pump();
  }
  // A drag from the middle of an item to a client y, in steps, then the release.
  void Drag(const std::wstring& name, int toY, bool release = true) {
    POINT p = Mid(name);
    Down(p.x, p.y);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) Move(p.x, p.y + (toY - p.y) * i / steps);
    if (release) Up(p.x, toY);
  }

  int treeHeight = 300;
  GGauge::GaugeDocument document;
  CDataMgr mgr;
  FakeDesignPage design;
  CMultiLayerControl tree;
  bool follow = true;
};

}  // namespace doctest
