/*
 * Checks how a gauge's object tree behaves as a whole: default identities, drawing order, search
 * by name, deep copies and the hit region taken from an outline. The trees come from MakeRoot,
 * whose list gives the number of elements in each layer. A root owns its layers and a layer owns
 * its children, while parent pointers lead back up the tree. Two tests therefore free the source
 * root and go on using the copy, which works only if no parent pointer still leads into the
 * source.
 */
#include <gtest/gtest.h>

#include "canvas/gdi_canvas.h"
#include "model/data_root.h"
#include "model/rotate_layer.h"
#include "model_test_support.h"
#include "platform/gdiplus/path.h"
#include "platform/gdiplus/region.h"

namespace {

using namespace GGauge;
using model_test::MakeRoot;
using model_test::Probe;

TEST(ObjectModel, IdentityDefaultsOfTheCoreClasses) {
  const struct {
    std::unique_ptr<GDataSystem> object;
    int32_t typeId, kind, version;
    std::wstring typeName;
  } cases[] = {
      {std::make_unique<GDataSystem>(), kTypeGDataSystem, kKindDataSystem, 1, L""},
      {std::make_unique<GGroup>(), kTypeGGroup, kKindGroup, 1, L""},
      {std::make_unique<GDataRoot>(), kTypeGDataRoot, kKindRoot, 3, L""},
      {std::make_unique<GMember>(), kTypeGMember, kKindMember, 1, L""},
      {std::make_unique<GGroupLayer>(), kTypeGGroupLayer, kKindGroup, 2, L"ControlLayer"},
      {std::make_unique<GRotateLayer>(), kTypeGRotateLayer, kKindGroup, 2, L"RotateLayer"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.object->typeId, c.typeId);
    EXPECT_EQ(c.object->kind, c.kind) << c.typeId;
    EXPECT_EQ(c.object->version.current, c.version) << c.typeId;
    // A fresh object counts as loaded from version 1, even where the class itself is at version 2
    // or 3.
    EXPECT_EQ(c.object->version.loaded, 1) << c.typeId;
    EXPECT_EQ(c.object->typeName, c.typeName) << c.typeId;
    EXPECT_TRUE(c.object->instanceName.empty());
  }
  // The base class has no copy to offer, so callers that clone through it must expect null.
  EXPECT_EQ(GObject().Clone(), nullptr);
}

TEST(ObjectModel, IndexZeroIsDrawnLastAndLiesOnTop) {
  std::vector<std::wstring> log;
  // Two elements in layer 0 and one in layer 1, named Probe1 to Probe3 in tree order; each adds
  // its name to the log when drawn.
  auto root = MakeRoot({2, 1}, &log);
  GdiCanvas canvas;
  ASSERT_TRUE(GdiCanvas::Create(canvas, 10, 10, Gdiplus::SmoothingModeDefault));
  root->Draw(*canvas.graphics);
  // Layer 1 (Probe3) first, then layer 0 from its back (Probe2) to its front (Probe1).
  EXPECT_EQ(log, (std::vector<std::wstring>{L"Probe3", L"Probe2", L"Probe1"}));

  log.clear();
  GDataRoot empty;
  empty.Draw(*canvas.graphics);
  EXPECT_TRUE(log.empty());
}

TEST(ObjectModel, FindByNameTakesTheFirstInTreeOrder) {
  auto root = MakeRoot({1, 1});
  GGroupLayer* front = root->layers[0].get();
  GGroupLayer* back = root->layers[1].get();
  // A layer and its element share a name; two elements of different layers share another.
  front->children[0]->instanceName = L"ControlLayer1";
  // This element comes later in tree order than the one added to the front layer below, so a
  // search for the shared name must not return it.
  back->children[0]->instanceName = L"Shared";
  front->instanceName = L"ControlLayer1";
  auto extra = std::make_unique<Probe>();
  extra->instanceName = L"Shared";
  // The raw pointer is taken before the move, because extra is null afterwards; the layer keeps
  // the object alive.
  GDataSystem* frontShared = extra.get();
  front->children.push_back(std::move(extra));

  const struct {
    std::wstring name;
    GDataSystem* expected;
  } cases[] = {
      {L"ControlLayer1", front},
      {L"Shared", frontShared},
      {L"ControlLayer2", back},
      {L"shared", nullptr},  // exact and case-sensitive
      {L"", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(FindByName(c.name, root.get()), c.expected) << c.name;
  EXPECT_EQ(FindByName(L"Shared", nullptr), nullptr);
}

TEST(ObjectModel, ACloneIsADeepCopyWhoseParentsPointIntoIt) {
  // The middle layer is empty on purpose, so that the copy has to keep layers without children
  // too.
  auto root = MakeRoot({2, 0, 1});
  root->canvas = Gdiplus::RectF(1, 2, 300, 200);
  root->isPlot = 1;
  root->reserved = 9;
  root->names.insert(L"Stale");
  auto rotate = std::make_unique<GRotateLayer>();
  rotate->instanceName = L"RotateLayer1";
  rotate->value = 42;
  // The target is an element, but a layer cannot lie inside another layer: it goes in after the
  // one holding the target, here to index 3.
  root->InsertObject(std::move(rotate), root->layers.back()->children.back().get());

  std::unique_ptr<GDataRoot> copy = CloneOwned(*root);
  EXPECT_EQ(model_test::Shape(*copy), model_test::Shape(*root));
  EXPECT_EQ(copy->canvas, root->canvas);
  EXPECT_EQ(copy->isPlot, 1);
  EXPECT_EQ(copy->reserved, 9);
  EXPECT_EQ(copy->version.current, 3);
  // The set of names is not carried over, so the stale entry must be gone from the copy.
  EXPECT_TRUE(copy->names.empty());
  // Stops the test here on a wrong count, since layers[3] is read below.
  ASSERT_EQ(copy->layers.size(), 4u);
  for (size_t i = 0; i < copy->layers.size(); ++i) {
    GGroupLayer* layer = copy->layers[i].get();
    EXPECT_NE(layer, root->layers[i].get());
    EXPECT_EQ(layer->parent, copy.get());
    for (const auto& child : layer->children) EXPECT_EQ(static_cast<GMember*>(child.get())->parent, layer);
  }
  auto* rotateCopy = dynamic_cast<GRotateLayer*>(copy->layers[3].get());
  ASSERT_NE(rotateCopy, nullptr);
  EXPECT_EQ(rotateCopy->value, 42);
  EXPECT_EQ(rotateCopy->cache, nullptr);

  // The copy outlives its source without a pointer into it.
  root.reset();
  double min = -1, max = -1;
  // The range is reached through the parent, so a parent left pointing at the source would now be
  // read after its release.
  static_cast<GMember*>(copy->layers[0]->children[0].get())->GetRange(&min, &max, nullptr);
  EXPECT_EQ(max, 100);
}

TEST(ObjectModel, ClonesOfLayersAndElementsBelongToNoTree) {
  auto root = MakeRoot({2});
  GGroupLayer* layer = root->layers[0].get();
  auto* element = static_cast<GMember*>(layer->children[0].get());
  element->value = 7;
  element->smoothing = 30;
  element->mode = 1;

  // An element copy keeps its settings and names but no parent until it is placed.
  std::unique_ptr<GMember> elementCopy = CloneOwned(*element);
  EXPECT_EQ(elementCopy->parent, nullptr);
  EXPECT_EQ(elementCopy->instanceName, L"Probe1");
  EXPECT_EQ(elementCopy->value, 7);
  EXPECT_EQ(elementCopy->smoothing, 30);
  EXPECT_EQ(elementCopy->mode, 1);

  // A layer copy is in no root; its element copies point at the copy.
  std::unique_ptr<GGroupLayer> layerCopy = CloneOwned(*layer);
  EXPECT_EQ(layerCopy->parent, nullptr);
  for (const auto& child : layerCopy->children) EXPECT_EQ(static_cast<GMember*>(child.get())->parent, layerCopy.get());
  root.reset();
  double min = -1, max = -1;
  static_cast<GMember*>(layerCopy->children[1].get())->GetRange(&min, &max, nullptr);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 100);

  // An explicit-rectangle layer copies as a plain layer.
  GGroupLayerEx ex;
  ex.explicitRect = Gdiplus::RectF(5, 5, 20, 20);
  std::unique_ptr<GGroupLayer> exCopy = CloneOwned<GGroupLayer>(ex);
  EXPECT_EQ(dynamic_cast<GGroupLayerEx*>(exCopy.get()), nullptr);
  EXPECT_EQ(exCopy->typeId, kTypeGGroupLayer);
}

// An element with an outline: a square at 10, 10.
class Outlined : public GMember {
 public:
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override {
    auto path = std::make_unique<Gdiplus::GraphicsPath>();
    path->AddRectangle(Gdiplus::RectF(10, 10, 20, 20));
    return path;
  }
};

TEST(ObjectModel, TheHitRegionIsTheOutlinesByDefault) {
  // A plain element has no outline, and without an outline there is no region.
  EXPECT_EQ(GMember().GetHitRegion(), nullptr);
  Outlined outlined;
  std::unique_ptr<Gdiplus::Region> region = outlined.GetHitRegion();
  ASSERT_NE(region, nullptr);
  // The square covers 10 to 30 both ways: 20, 20 lies inside it and 5, 20 to its left.
  EXPECT_TRUE(region->IsVisible(20, 20));
  EXPECT_FALSE(region->IsVisible(5, 20));
}

}  // namespace
