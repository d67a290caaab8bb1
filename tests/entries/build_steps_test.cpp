/*
 * Checks the helper that templates use to put a tree together step by step, and the functions that
 * later reach into the finished tree. A Recipe adds layers, puts each new element into the layer
 * added last, and gives up the whole tree on Finish. Settings passed as a function run on the new
 * object before it joins the tree, so one that throws leaves the tree as it was. The access
 * functions count layers and elements from one and ignore positions that do not exist.
 */
#include "entries/build_steps.h"

#include <gtest/gtest.h>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/label_element.h"
#include "model/rotate_layer.h"

using namespace GGauge;
using namespace Entries;

namespace {

// A cap that counts the live objects of its kind and notes its drawing in a shared log.
class CountedCap : public GMemberCap {
 public:
  // Each constructor, the copying one included, has to count up, or the destructor would bring the
  // count below the number of living objects.
  CountedCap() { ++live; }
  CountedCap(const CountedCap& other) : GMemberCap(other) { ++live; }
  ~CountedCap() override { --live; }
  void Draw(Gdiplus::Graphics&) override { drawn.push_back(instanceName); }
  // Both statics outlive a single test, so a test that reads one resets it first.
  static inline int live = 0;
  static inline std::vector<std::wstring> drawn;
};

}  // namespace

// Numbers are kept per kind and not per layer: the label in the second layer becomes Label2, and
// the rotate layer between the two plain ones does not use up a ControlLayer number.
TEST(RecipeTest, NamesFollowTheOrderOfAddingAcrossTheTree) {
  Recipe r(300, 200);
  r.Layer([](GGroupLayer& l) { Rect(l, 1, 2, 3, 4); });
  r.Add<GMemberLabel>();
  r.Add<GMemberCap>();
  r.Layer<GRotateLayer>();
  r.Add<GMemberLabel>();
  r.Layer();
  std::unique_ptr<GDataRoot> root = r.Finish();

  EXPECT_EQ(root->canvas.X, 0);
  EXPECT_EQ(root->canvas.Y, 0);
  EXPECT_EQ(root->canvas.Width, 300);
  EXPECT_EQ(root->canvas.Height, 200);
  EXPECT_TRUE(root->names.empty());
  ASSERT_EQ(root->layers.size(), 3u);
  EXPECT_EQ(root->layers[0]->instanceName, L"ControlLayer1");
  EXPECT_EQ(root->layers[0]->rect.Height, 4);
  EXPECT_EQ(root->layers[1]->instanceName, L"RotateLayer1");
  EXPECT_EQ(root->layers[2]->instanceName, L"ControlLayer2");
  EXPECT_EQ(root->layers[0]->children[0]->instanceName, L"Label1");
  EXPECT_EQ(root->layers[0]->children[1]->instanceName, L"Cap1");
  EXPECT_EQ(root->layers[1]->children[0]->instanceName, L"Label2");
  for (size_t i = 0; i < 2; ++i)
    EXPECT_EQ(static_cast<GMember*>(root->layers[0]->children[i].get())->parent, root->layers[0].get());
  // The first Finish handed the tree to the caller, so a second call has nothing left to give.
  EXPECT_EQ(r.Finish(), nullptr);
}

TEST(RecipeTest, FirstElementListedIsDrawnLast) {
  CountedCap::drawn.clear();
  Recipe r(100, 100);
  r.Layer();
  r.Add<CountedCap>();
  r.Add<CountedCap>();
  r.Add<CountedCap>();
  std::unique_ptr<GDataRoot> root = r.Finish();
  Gdiplus::Bitmap bitmap(10, 10);
  Gdiplus::Graphics graphics(&bitmap);
  root->Draw(graphics);
  // Names show the order of adding, the log the order of drawing. The first element added is
  // painted last and so ends up on top.
  EXPECT_EQ(CountedCap::drawn, (std::vector<std::wstring>{L"Cap3", L"Cap2", L"Cap1"}));
}

TEST(RecipeTest, SettingsRunInOrderBeforeTheElementIsAdded) {
  Recipe r(100, 100);
  r.Layer();
  r.Add<GMemberCap>([&](GMemberCap& e) {
    // No parent and no name yet: the settings run on an element that is still outside the tree.
    EXPECT_EQ(e.parent, nullptr);
    EXPECT_TRUE(e.instanceName.empty());
    Style(e, 9);  // a picture style loads its picture ...
    Border(e, 5, 0.1f, 0xFF686868);
    Style(e, 2);  // ... and a later drawn style drops it, leaving the border as written
  });
  std::unique_ptr<GDataRoot> root = r.Finish();
  auto& cap = static_cast<GMemberCap&>(*root->layers[0]->children[0]);
  EXPECT_EQ(cap.style, 2);
  EXPECT_EQ(cap.fill.picture.GetCellCount(), 0);
  EXPECT_EQ(cap.border.type, 5);
  EXPECT_EQ(cap.border.color, 0xFF686868u);
}

TEST(RecipeTest, FailingBuildLeavesNothingBehind) {
  CountedCap::live = 0;
  {
    Recipe r(100, 100);
    r.Layer();
    r.Add<CountedCap>();
    // The exception has to reach the caller unchanged, while the element under construction is
    // destroyed on the way.
    EXPECT_THROW(r.Add<CountedCap>([](CountedCap&) { throw std::bad_alloc(); }), std::bad_alloc);
    // The half-made element is gone and was never added.
    EXPECT_EQ(CountedCap::live, 1);
    EXPECT_EQ(r.Root().layers[0]->children.size(), 1u);
    EXPECT_THROW(r.Layer([](GGroupLayer&) { throw std::bad_alloc(); }), std::bad_alloc);
    // A layer whose settings throw is not added, so the first layer stays the target of later
    // elements.
    EXPECT_EQ(r.Root().layers.size(), 1u);
    // Elements still go to the last layer that was added.
    r.Add<CountedCap>();
    EXPECT_EQ(r.Root().layers[0]->children.size(), 2u);
  }
  // A builder that throws out of its Build drops the Recipe, and with it the part-built tree.
  EXPECT_EQ(CountedCap::live, 0);
}

TEST(RecipeTest, ElementBeforeAnyLayerIsAFaultOfTheTemplate) {
  Recipe r(100, 100);
  // Without a layer there is nowhere to put the element, and this is reported by an exception and
  // not skipped.
  EXPECT_THROW(r.Add<GMemberCap>(), std::logic_error);
}

TEST(RecipeTest, ShowcaseAccessCountsFromOneAndIgnoresWhatIsNotThere) {
  Recipe r(100, 100);
  r.Layer();
  r.Add<GMemberNeedleRound>();
  r.Layer<GRotateLayer>();
  r.Add<GMemberNeedleRound>();
  r.Add<GMemberNeedleRound>();
  std::unique_ptr<GDataRoot> root = r.Finish();

  // Counting from one, this reaches layers[1]->children[1].
  SetValueAt(root.get(), 2, 2, 55);
  SetLayerValueAt(root.get(), 2, 210);
  SetLayerRectAt(root.get(), 1, 32, 32, 36, 36);
  // The pairs cover layer 0, a layer past the end, element 0, an element past the end in either
  // layer, and negative numbers. The value 99 must not turn up anywhere below.
  for (auto [layer, element] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 2}, {2, 3}, {-1, -1}}) {
    SetValueAt(root.get(), layer, element, 99);
    SetDateTimeAt(root.get(), layer, element, 2011, 3, 28, 16, 30, 45);
    EXPECT_EQ(ElementAt(root.get(), layer, element), nullptr);
  }
  SetLayerValueAt(root.get(), 3, 99);
  // Position 0 is ignored, so the rectangle of the first layer keeps the 32 and 36 set above.
  SetLayerRectAt(root.get(), 0, 0, 0, 0, 0);
  SetValueAt(nullptr, 1, 1, 99);

  EXPECT_EQ(root->layers[0]->children[0]->GetValue(), 0);
  EXPECT_EQ(root->layers[1]->children[0]->GetValue(), 0);
  EXPECT_EQ(root->layers[1]->children[1]->GetValue(), 55);
  EXPECT_EQ(static_cast<GRotateLayer&>(*root->layers[1]).value, 210);
  EXPECT_EQ(root->layers[0]->rect.X, 32);
  EXPECT_EQ(root->layers[0]->rect.Width, 36);
}

TEST(RecipeTest, RowIsNullOutsideTheTable) {
  constexpr std::array<int, 3> table{10, 20, 30};
  // Row gives a pointer into the table, or null when the index is out of range, so the result
  // needs a test before it is dereferenced. Here the valid indices are 0 to 2.
  EXPECT_EQ(Row(table, -1), nullptr);
  EXPECT_EQ(*Row(table, 0), 10);
  EXPECT_EQ(*Row(table, 2), 30);
  EXPECT_EQ(Row(table, 3), nullptr);
}
