#include "templates/library_default.h"

#include <gtest/gtest.h>

#include "model/element_needles.h"
#include "model/tree_text.h"
#include "templates/halvard_circular.h"

using namespace GGauge;

TEST(LibraryDefaultTest, BuildsACopyOfTheDesignAtTheAskedSize) {
  CLibraryDefault entry;
  EXPECT_EQ(entry.Build(128, 128, 0), nullptr);

  std::unique_ptr<GDataRoot> design = CLibHalvardCircular6().Build(160, 160, 0);
  entry.SetDesignRoot(design.get());
  for (int variant : {0, 1000}) {
    std::unique_ptr<GDataRoot> copy = entry.Build(80, 60, variant);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->canvas.Width, 80);
    EXPECT_EQ(copy->canvas.Height, 60);
    EXPECT_TRUE(copy->names.empty());
    copy->canvas = design->canvas;
    EXPECT_EQ(TreeText(*copy), TreeText(*design));
    // Changing the copy leaves the design alone.
    copy->layers[0]->children[1]->SetValue(42);
    EXPECT_EQ(design->layers[0]->children[1]->GetValue(), 0);
  }
  // Editing the design after it was given does not reach the entry's builds before the next call.
  design->layers[0]->children[1]->SetValue(7);
  EXPECT_EQ(entry.Build(80, 80, 0)->layers[0]->children[1]->GetValue(), 0);
  entry.SetDesignRoot(design.get());
  EXPECT_EQ(entry.Build(80, 80, 0)->layers[0]->children[1]->GetValue(), 7);
  entry.SetDesignRoot(nullptr);
  EXPECT_EQ(entry.Build(80, 80, 0), nullptr);
}
