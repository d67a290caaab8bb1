#include <gtest/gtest.h>

#include "model/data_root.h"
#include "model_test_support.h"

namespace {

using namespace GGauge;
using model_test::MakeRoot;
using model_test::Probe;
using model_test::Shape;

GDataSystem* Layer(GDataRoot& root, size_t i) { return root.layers[i].get(); }
GDataSystem* Child(GDataRoot& root, size_t layer, size_t i) { return root.layers[layer]->children[i].get(); }

TEST(TreeEditing, BuildersNameObjectsByTheirTypeName) {
  auto root = MakeRoot({0, 0, 2});
  EXPECT_EQ(Shape(*root), L"ControlLayer1:|ControlLayer2:|ControlLayer3:Probe1,Probe2");
  EXPECT_TRUE(root->names.empty());
  EXPECT_EQ(root->layers[2]->parent, root.get());
  EXPECT_EQ(static_cast<GMember*>(Child(*root, 2, 1))->parent, root->layers[2].get());

  // Gaps are filled first, then the probe goes on past the highest name.
  root->layers[2]->children[0]->instanceName = L"Probe3";
  root->layers[2]->children[1]->instanceName = L"Probe1";
  root->RebuildNameSet();
  EXPECT_EQ(root->MakeUniqueName(L"Probe"), L"Probe2");
  EXPECT_EQ(root->MakeUniqueName(L"Probe"), L"Probe4");
  EXPECT_EQ(root->MakeUniqueName(L"probe"), L"probe1");  // names are case-sensitive
  EXPECT_TRUE(root->names.count(L"ControlLayer2"));
}

TEST(TreeEditing, FindPreviousFollowsTreeOrder) {
  auto root = MakeRoot({2, 0, 1});
  const struct {
    GDataSystem* object;
    GDataSystem* previous;
  } cases[] = {
      {Layer(*root, 0), nullptr},
      {Child(*root, 0, 0), Layer(*root, 0)},
      {Child(*root, 0, 1), Child(*root, 0, 0)},
      {Layer(*root, 1), Child(*root, 0, 1)},
      {Layer(*root, 2), Layer(*root, 1)},  // after an empty layer: the layer itself
      {Child(*root, 2, 0), Layer(*root, 2)},
  };
  for (const auto& c : cases) EXPECT_EQ(root->FindPrevious(c.object), c.previous) << c.object->instanceName;
  Probe outsider;
  EXPECT_EQ(root->FindPrevious(&outsider), nullptr);
}

// Taking any object out and putting it back after what preceded it restores the tree exactly.
TEST(TreeEditing, RemoveThenInsertAfterThePreviousRestoresThePlace) {
  const std::vector<int> shape = {2, 0, 3, 1};
  auto probe = MakeRoot(shape);
  std::vector<std::wstring> all;
  for (const auto& layer : probe->layers) {
    all.push_back(layer->instanceName);
    for (const auto& child : layer->children) all.push_back(child->instanceName);
  }
  for (const std::wstring& name : all) {
    auto root = MakeRoot(shape);
    const std::wstring before = Shape(*root);
    GDataSystem* object = FindByName(name, root.get());
    GDataSystem* previous = root->FindPrevious(object);
    std::unique_ptr<GDataSystem> taken = root->RemoveObject(object);
    ASSERT_EQ(taken.get(), object) << name;
    EXPECT_EQ(FindByName(name, root.get()), nullptr) << name;
    EXPECT_EQ(root->InsertObject(std::move(taken), previous), nullptr) << name;
    EXPECT_EQ(Shape(*root), before) << name;
    if (auto* member = dynamic_cast<GMember*>(object)) {
      EXPECT_EQ(member->parent, root->FindMember(member).layer) << name;
    } else {
      EXPECT_EQ(static_cast<GGroupLayer*>(object)->parent, root.get()) << name;
    }
  }
}

TEST(TreeEditing, AnObjectWithNoPlaceIsHandedBack) {
  auto root = MakeRoot({2, 1});
  const std::wstring before = Shape(*root);
  auto layer = std::make_unique<GGroupLayer>();
  layer->instanceName = L"Spare";
  GDataSystem* raw = layer.get();

  // A layer after an element that is not the last of its layer has no place.
  std::unique_ptr<GDataSystem> back = root->InsertObject(std::move(layer), Child(*root, 0, 0));
  EXPECT_EQ(back.get(), raw);
  // An element without a reference, or after an object that is not in the tree.
  Probe outsider;
  auto element = std::make_unique<Probe>();
  GDataSystem* rawElement = element.get();
  back = root->InsertObject(std::move(element), nullptr);
  EXPECT_EQ(back.get(), rawElement);
  back = root->InsertObject(std::move(back), &outsider);
  EXPECT_EQ(back.get(), rawElement);
  // A root is never placed inside a tree.
  auto nested = std::make_unique<GDataRoot>();
  GDataSystem* rawRoot = nested.get();
  EXPECT_EQ(root->InsertObject(std::move(nested), nullptr).get(), rawRoot);
  EXPECT_EQ(Shape(*root), before);

  // Removing what is not there changes nothing.
  EXPECT_EQ(root->RemoveObject(&outsider), nullptr);
  EXPECT_EQ(Shape(*root), before);
}

TEST(TreeEditing, FindLayerAndFindMember) {
  auto root = MakeRoot({1, 2});
  EXPECT_EQ(root->FindLayer(Layer(*root, 1)), 1u);
  EXPECT_EQ(root->FindLayer(Child(*root, 1, 0)), 2u);
  GDataRoot::MemberPosition at = root->FindMember(Child(*root, 1, 1));
  EXPECT_EQ(at.layer, root->layers[1].get());
  EXPECT_EQ(at.index, 1u);
  Probe outsider;
  at = root->FindMember(&outsider);  // absent: the end of the last layer
  EXPECT_EQ(at.layer, root->layers[1].get());
  EXPECT_EQ(at.index, 2u);
  EXPECT_EQ(GDataRoot().FindMember(&outsider).layer, nullptr);
}

// A catalogue entry's root: one layer named New1 holding elements Fresh1, Fresh2.
std::unique_ptr<GDataRoot> Source(int members = 2) {
  auto source = std::make_unique<GDataRoot>();
  auto layer = std::make_unique<GGroupLayer>();
  layer->instanceName = L"New1";
  for (int i = 1; i <= members; ++i) {
    auto probe = std::make_unique<Probe>();
    probe->instanceName = L"Fresh" + std::to_wstring(i);
    probe->SetParent(layer.get());
    layer->children.push_back(std::move(probe));
  }
  source->layers.push_back(std::move(layer));
  return source;
}

TEST(TreeEditing, NewObjectsGoWhereTheSelectionSays) {
  enum Sel { None, Layer0, Layer1, Elem10, Elem11 };
  const struct {
    Sel selected;
    int layerMode;
    std::wstring after;
  } cases[] = {
      {None, 0, L"New1:Fresh1,Fresh2|ControlLayer1:Probe1|ControlLayer2:Probe2,Probe3"},
      {Layer1, 1, L"ControlLayer1:Probe1|New1:Fresh1,Fresh2|ControlLayer2:Probe2,Probe3"},
      {Elem11, 1, L"ControlLayer1:Probe1|New1:Fresh1,Fresh2|ControlLayer2:Probe2,Probe3"},
      {Layer0, 0, L"ControlLayer1:Fresh1,Fresh2,Probe1|ControlLayer2:Probe2,Probe3"},
      {Elem11, 0, L"ControlLayer1:Probe1|ControlLayer2:Probe2,Fresh1,Fresh2,Probe3"},
      {Elem10, 0, L"ControlLayer1:Probe1|ControlLayer2:Fresh1,Fresh2,Probe2,Probe3"},
  };
  for (const auto& c : cases) {
    auto root = MakeRoot({1, 2});
    GDataSystem* selected = c.selected == None     ? nullptr
                            : c.selected == Layer0 ? Layer(*root, 0)
                            : c.selected == Layer1 ? Layer(*root, 1)
                            : c.selected == Elem10 ? Child(*root, 1, 0)
                                                   : Child(*root, 1, 1);
    auto source = Source();
    root->InsertNewObjects(selected, *source, c.layerMode);
    EXPECT_EQ(Shape(*root), c.after) << int(c.selected) << " mode " << c.layerMode;
    // The objects moved: the source no longer lists them, so nothing is owned twice.
    const bool layersMoved = !selected || c.layerMode;
    EXPECT_EQ(source->layers.empty(), layersMoved);
    if (!layersMoved) {
      EXPECT_TRUE(source->layers[0]->children.empty());
    }
    for (const auto& layer : root->layers) {
      EXPECT_EQ(layer->parent, root.get());
      for (const auto& child : layer->children) EXPECT_EQ(static_cast<GMember*>(child.get())->parent, layer.get());
    }
  }
}

TEST(TreeEditing, RenamingInsertsGiveNamesUniqueInTheTarget) {
  auto root = MakeRoot({1});
  auto source = std::make_unique<GDataRoot>();
  source->RebuildNameSet();
  GGroupLayer* layer = source->AddLayer(std::make_unique<GGroupLayer>());  // ControlLayer1 again
  source->AddMember(layer, std::make_unique<Probe>());                     // Probe1 again
  source->AddMember(layer, std::make_unique<Probe>());
  source->names.clear();

  root->InsertNewObjectsRenamed(nullptr, *source, 1);
  EXPECT_EQ(Shape(*root), L"ControlLayer2:Probe2,Probe3|ControlLayer1:Probe1");
  EXPECT_TRUE(root->names.empty());

  // Elements into the selected element's layer.
  auto more = Source(1);
  more->layers[0]->children[0]->instanceName = L"Probe1";
  more->layers[0]->children[0]->typeName = L"Probe";
  root->InsertNewObjectsRenamed(Child(*root, 1, 0), *more, 0);
  EXPECT_EQ(Shape(*root), L"ControlLayer2:Probe2,Probe3|ControlLayer1:Probe4,Probe1");

  // The plain variant keeps the names it is given (a redo restores the first run's names).
  auto again = Source(1);
  root->InsertNewObjects(Layer(*root, 0), *again, 0);
  EXPECT_EQ(Shape(*root), L"ControlLayer2:Fresh1,Probe2,Probe3|ControlLayer1:Probe4,Probe1");
}

TEST(TreeEditing, ASelectionOfNoUseInsertsNothing) {
  auto root = MakeRoot({1});
  const std::wstring before = Shape(*root);
  GDataRoot other;
  GDataRoot* otherRoot = &other;
  auto source = Source();
  // The selection is a root (neither layer nor element).
  root->InsertNewObjects(otherRoot, *source, 1);
  root->InsertNewObjects(otherRoot, *source, 0);
  // Elements never go into a layer of another tree.
  GGroupLayer foreign;
  root->InsertNewObjects(&foreign, *source, 0);
  EXPECT_EQ(Shape(*root), before);
  EXPECT_TRUE(foreign.children.empty());
  ASSERT_EQ(source->layers.size(), 1u);
  EXPECT_EQ(source->layers[0]->children.size(), 2u);
}

}  // namespace
