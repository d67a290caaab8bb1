/*
 * Checks which gauge elements can be driven by a value and how a binding finds them by name.
 * MakeRoot builds a small gauge, SetGauge takes it into the binding, and the tests then query the
 * binding's own copy through GetBindableElements and FindElement. The copy is separate from the
 * source, so values changed for the binding must not show in the original. Calling SetGauge again
 * replaces what the binding held before.
 */
#include "live/gauge_binding.h"

#include <gtest/gtest.h>

#include "model/element_needles.h"
#include "model/element_readouts.h"
#include "model/rotate_layer.h"

namespace {

using namespace GGauge;

TEST(GaugeBinding, KindsFollowTheTypeIdTable) {
  struct Case {
    int32_t id;
    int kind;
  } cases[] = {
      {1506, kValueRange}, {1513, kValueRange}, {1514, kValueRange}, {1517, kValueRange}, {1518, kValueRange},
      {1531, kValueRange}, {1534, kValueRange}, {1545, kValueRange}, {1550, kValueRange}, {1530, kValueState},
      {1538, kValueState}, {1529, kValueNumeric}, {1535, kValueButton}, {1537, kValueButton},
      {1548, kValueRotateLayer}, {1549, kValueDateTime}, {1507, kValueNone}, {1505, kValueNone},
      {1519, kValueNone}, {1540, kValueNone}, {1544, kValueNone}, {1551, kValueNone}, {1512, kValueNone},
  };
  for (const Case& c : cases) {
    // Only the type id is set, so the kind has to follow from it alone.
    GDataSystem object;
    object.typeId = c.id;
    // Starting from -1 shows that the kind is written even when the call returns false.
    int kind = -1;
    EXPECT_EQ(GaugeBinding::GetValueKind(&object, &kind), c.kind != kValueNone) << c.id;
    EXPECT_EQ(kind, c.kind) << c.id;
  }
  int kind = -1;
  EXPECT_FALSE(GaugeBinding::GetValueKind(nullptr, &kind));
  EXPECT_EQ(kind, kValueNone);
}

// A root with a plain layer holding the named elements (top first) and a rotate layer holding a
// needle.
std::unique_ptr<GDataRoot> MakeRoot(const std::vector<std::wstring>& needles) {
  // The rotate layer becomes layers[0] and the plain layer layers[1], with the named needles in
  // the order given and the Led as its last child. Tests index by these positions. Parent pointers
  // are plain addresses and stay valid when the owning unique_ptr is moved, because the object
  // itself does not move.
  auto root = std::make_unique<GDataRoot>();
  auto turn = std::make_unique<GRotateLayer>();
  turn->instanceName = L"Turn";
  auto inner = std::make_unique<GMemberNeedleRound>();
  inner->instanceName = L"Inner";
  inner->parent = turn.get();
  turn->children.push_back(std::move(inner));
  root->layers.push_back(std::move(turn));
  auto layer = std::make_unique<GGroupLayer>();
  layer->instanceName = L"Layer";
  for (const std::wstring& name : needles) {
    auto needle = std::make_unique<GMemberNeedleRound>();
    needle->instanceName = name;
    needle->parent = layer.get();
    layer->children.push_back(std::move(needle));
  }
  auto led = std::make_unique<GMbNumericalLed>();
  led->instanceName = L"Led";
  led->parent = layer.get();
  layer->children.push_back(std::move(led));
  root->layers.push_back(std::move(layer));
  for (auto& l : root->layers) l->parent = root.get();
  return root;
}

std::vector<std::wstring> Names(std::initializer_list<const wchar_t*> names) {
  return std::vector<std::wstring>(names.begin(), names.end());
}

TEST(GaugeBinding, ListsBindableNamesInOrdinalOrder) {
  // The needles are given out of order on purpose. Needle10 comes before Needle2 because '1' is
  // less than '2'; numbers in names are not read as numbers. Where wchar_t has 32 bits, a plain
  // string comparison would put U+FF21 before U+1F600, so that pair tells the two orders apart.
  auto root = MakeRoot({L"Needle2", L"Needle10", L"needle1", L"Zed", L"\U0001F600", L"\uFF21"});
  GaugeBinding binding;
  binding.SetGauge(root.get());
  // Code-unit order: digits, upper before lower, surrogates (U+1F600) before U+FF21.
  EXPECT_EQ(binding.GetBindableElements(),
            Names({L"Led", L"Needle10", L"Needle2", L"Turn", L"Zed", L"needle1", L"\U0001F600", L"\uFF21"}));
  EXPECT_EQ(binding.FindElement(L"Turn"), binding.root->layers[0].get());
  EXPECT_EQ(binding.FindElement(L"Inner"), nullptr);  // inside the rotate layer
  // Lookup is case-sensitive: the element is called Zed.
  EXPECT_EQ(binding.FindElement(L"zed"), nullptr);
  // The binding remembers which gauge it was given but works on a different object.
  EXPECT_EQ(binding.sourceRoot, root.get());
  EXPECT_NE(binding.root.get(), root.get());
}

TEST(GaugeBinding, TheLowestDrawnElementKeepsASharedName) {
  // The children are Same (0), Same (1) and Led (2). Going from the last, index 1 is met first and
  // keeps the name.
  auto root = MakeRoot({L"Same", L"Same"});
  GaugeBinding binding;
  binding.SetGauge(root.get());
  // Members are met from the last to the first: index 1 is drawn below index 0.
  EXPECT_EQ(binding.FindElement(L"Same"), binding.root->layers[1]->children[1].get());
}

TEST(GaugeBinding, ValuesAreBroughtIntoRangeInTheCloneOnly) {
  auto root = MakeRoot({L"High", L"Low", L"Inside"});
  // This refers to the source gauge, so the later check on children[0] shows that its 250
  // survived.
  auto& children = root->layers[1]->children;
  static_cast<GMember*>(children[0].get())->value = 250;
  static_cast<GMember*>(children[1].get())->value = -3;
  static_cast<GMember*>(children[2].get())->value = 42.5;
  GaugeBinding binding;
  binding.SetGauge(root.get());
  // 250 is cut to 100 and -3 is raised to 0, while 42.5 already lies inside and stays exact.
  EXPECT_EQ(binding.FindElement(L"High")->GetValue(), 100);
  EXPECT_EQ(binding.FindElement(L"Low")->GetValue(), 0);
  EXPECT_EQ(binding.FindElement(L"Inside")->GetValue(), 42.5);
  EXPECT_EQ(children[0]->GetValue(), 250);

  root->isPlot = 1;  // a plot root changes no value and lists rotate layers' members
  // The same binding is filled again. High now keeps 250, and the rotate layer gives up its own
  // name in favour of the needle inside it.
  binding.SetGauge(root.get());
  EXPECT_EQ(binding.FindElement(L"High")->GetValue(), 250);
  EXPECT_EQ(binding.FindElement(L"Turn"), nullptr);
  EXPECT_NE(binding.FindElement(L"Inner"), nullptr);
}

// Covers both ways to have nothing to list: no gauge at all, and a gauge whose only layer has no
// members.
TEST(GaugeBinding, NoValueDrivenElementsOrNoGaugeGiveAnEmptyList) {
  GaugeBinding binding;
  binding.SetGauge(nullptr);
  EXPECT_TRUE(binding.GetBindableElements().empty());
  GDataRoot root;
  root.layers.push_back(std::make_unique<GGroupLayer>());
  binding.SetGauge(&root);
  EXPECT_TRUE(binding.GetBindableElements().empty());
}

}  // namespace
