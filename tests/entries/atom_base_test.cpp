/*
 * Checks the base class of the catalogue entries and the catalogue that owns them. An entry builds
 * a tree, may give it showcase values and renders it as a thumbnail over a chosen background.
 * FixedEntry stands in for a real template: its switch makes Build fail, and its flag tells
 * whether the thumbnail code went on to ask for showcase values. RootWith makes trees by hand for
 * the tests that look at values and not at pictures.
 */
#include "entries/atom_base.h"

#include <gtest/gtest.h>

#include <set>

#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/element_columns.h"

using namespace GGauge;

namespace {

// An entry that builds a fixed tree and notes whether its showcase values were asked for.
class FixedEntry : public CAtomBase {
 public:
  // With builds off the result is null, which RenderThumbnail has to accept.
  std::unique_ptr<GDataRoot> Build(int width, int height, int) override {
    if (!builds) return nullptr;
    auto root = std::make_unique<GDataRoot>();
    root->canvas = Gdiplus::RectF(0, 0, float(width), float(height));
    return root;
  }
  void SetDemoValues(GDataRoot* root) override {
    demoCalled = true;
    // The base still hands out its values, so this override adds the note and changes nothing
    // else.
    CAtomBase::SetDemoValues(root);
  }
  bool builds = true;
  bool demoCalled = false;
};

// Takes over the elements layer by layer in the order given, and leaves names empty, as the root
// of a finished Recipe has it.
std::unique_ptr<GDataRoot> RootWith(std::vector<std::vector<std::unique_ptr<GMember>>> layers) {
  auto root = std::make_unique<GDataRoot>();
  for (auto& elements : layers) {
    GGroupLayer* layer = root->AddLayer(std::make_unique<GGroupLayer>());
    for (auto& e : elements) root->AddMember(layer, std::move(e));
  }
  root->names.clear();
  return root;
}

double ValueOf(GDataRoot& root, size_t layer, size_t element) {
  return root.layers[layer]->children[element]->GetValue();
}

}  // namespace

TEST(AtomBaseTest, DemoValuesStepOverTheWholeTreeAndLeaveOtherElements) {
  std::vector<std::vector<std::unique_ptr<GMember>>> layers(2);
  layers[0].push_back(std::make_unique<GMemberNeedleBarLine>());
  layers[0].push_back(std::make_unique<GMbNumericalLed>());
  layers[0].push_back(std::make_unique<GMbNeedleThermometer>());
  layers[0].push_back(std::make_unique<GMemberNeedleRound>());
  layers[1].push_back(std::make_unique<GMemberNeedleBarLine>());
  layers[1].push_back(std::make_unique<GMemberNeedleBarLine>());
  layers[1].push_back(std::make_unique<GMbNeedleThermometer>());
  layers[0][3]->SetValue(12);
  auto root = RootWith(std::move(layers));

  CAtomBase entry;
  entry.SetDemoValues(root.get());
  // The values fall by 15 for each bar line or thermometer, 65, 50, 35, 20, 5, and the count runs
  // on into the second layer. The round needle between 50 and 35 uses up no step.
  EXPECT_EQ(ValueOf(*root, 0, 0), 65);
  EXPECT_EQ(ValueOf(*root, 0, 1), 1980.2);  // the LED takes no step
  EXPECT_EQ(ValueOf(*root, 0, 2), 50);
  EXPECT_EQ(ValueOf(*root, 0, 3), 12);  // round needles keep their values
  EXPECT_EQ(ValueOf(*root, 1, 0), 35);
  EXPECT_EQ(ValueOf(*root, 1, 1), 20);
  EXPECT_EQ(ValueOf(*root, 1, 2), 5);
  // A missing tree has to be accepted without a crash.
  entry.SetDemoValues(nullptr);
}

TEST(AtomBaseTest, BaseBuildsNothing) {
  CAtomBase entry;
  EXPECT_EQ(entry.Build(10, 10, 0), nullptr);
  EXPECT_EQ(entry.GetName(), L"");
  EXPECT_EQ(entry.variantCount, 1);
}

TEST(AtomBaseTest, ThumbnailBackgroundByKind) {
  struct Case {
    int background;
    bool builds;
    Gdiplus::ARGB inside;  // 0 = transparent, as a new canvas is
    bool demoCalled;
  };
  const Case cases[] = {
      {0, true, 0xFFFFFFFFu, true},
      {0, false, 0xFFFFFFFFu, false},  // a null build: the background alone, no showcase values
      {2, true, 0, true},
  };
  for (const Case& c : cases) {
    FixedEntry entry;
    entry.thumbnailBackground = c.background;
    entry.builds = c.builds;
    GdiCanvas canvas;
    entry.RenderThumbnail(canvas, 40, 30, 0);
    // Ends the test here if no bitmap was made, since the lines below dereference it.
    ASSERT_TRUE(canvas.bitmap);
    EXPECT_EQ(canvas.bitmap->GetWidth(), 40u);
    EXPECT_EQ(canvas.bitmap->GetHeight(), 30u);
    // Pixel centres lie on integer coordinates, so the fill covers the edge pixels only in part.
    EXPECT_EQ(canvas.bitmap->GetPixelArgb(5, 5), c.inside) << c.background;
    EXPECT_EQ(entry.demoCalled, c.demoCalled);
  }
}

TEST(AtomBaseTest, CheckerboardTilesTheThumbnail) {
  FixedEntry entry;
  entry.thumbnailBackground = 1;
  GdiCanvas canvas;
  entry.RenderThumbnail(canvas, 80, 80, 0);
  // Opaque everywhere, and more than one shade: the tile repeats over the whole picture.
  std::set<Gdiplus::ARGB> shades;
  // Takes 26 by 26 samples at 1, 4, ... 76, which leaves out the partly covered edge pixels.
  for (int y = 1; y < 79; y += 3)
    for (int x = 1; x < 79; x += 3) {
      const Gdiplus::ARGB c = canvas.bitmap->GetPixelArgb(x, y);
      EXPECT_EQ(c >> 24, 0xFFu);
      shades.insert(c);
    }
  EXPECT_GT(shades.size(), 1u);
}

TEST(AtomBaseTest, CatalogueKeepsInsertionOrderPerKey) {
  AtomCatalogue catalogue;
  // A key without entries gives an empty list and not an error.
  EXPECT_TRUE(catalogue.GetCategory(3).empty());
  std::vector<CAtomBase*> added;
  for (int i = 0; i < 5; ++i) {
    auto entry = std::make_unique<CAtomBase>();
    entry->name = std::to_wstring(i);
    // Ownership moves to the catalogue in the Add below, so the raw pointer is noted first. It may
    // be used until DeleteAll destroys the entries.
    added.push_back(entry.get());
    catalogue.Add(i % 2 ? 7 : 3, std::move(entry));
  }
  EXPECT_EQ(catalogue.GetCategory(3), (std::vector<CAtomBase*>{added[0], added[2], added[4]}));
  EXPECT_EQ(catalogue.GetCategory(7), (std::vector<CAtomBase*>{added[1], added[3]}));
  catalogue.DeleteAll();
  EXPECT_TRUE(catalogue.Empty());
  // Clearing an already empty catalogue must do no harm.
  catalogue.DeleteAll();
}
