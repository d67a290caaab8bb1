// The table of element kinds agrees with what each maker builds, so every user of the table
// creates and names elements as the classes themselves do.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/element_kinds.h"

namespace {

using GGauge::ElementKind;

TEST(ElementKinds, EachMakerBuildsAnElementOfItsRowAndIdsAreUnique) {
  std::set<int32_t> ids;
  for (const ElementKind& kind : GGauge::ElementKinds()) {
    SCOPED_TRACE(kind.className);
    EXPECT_TRUE(ids.insert(kind.typeId).second) << "type id listed twice";
    auto element = kind.make();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->typeId, kind.typeId);
    EXPECT_EQ(element->typeName, kind.typeName);
    EXPECT_TRUE(element->IsMember());
  }
  EXPECT_EQ(ids.size(), 38u);  // 1506 to 1550 without the layers and the unused ids
}

TEST(ElementKinds, LookUpByTypeIdAndByClassName) {
  const ElementKind* cap = GGauge::FindElementKind(GGauge::kTypeGMemberCap);
  ASSERT_NE(cap, nullptr);
  EXPECT_STREQ(cap->className, "GMemberCap");
  EXPECT_EQ(GGauge::FindElementKind("GMbLedDateTime")->typeId, GGauge::kTypeGMbLedDateTime);
  // Layers and unknown names are no element kinds.
  EXPECT_EQ(GGauge::FindElementKind(GGauge::kTypeGGroupLayer), nullptr);
  EXPECT_EQ(GGauge::FindElementKind("GMemberCapX"), nullptr);
  EXPECT_EQ(GGauge::FindElementKind(""), nullptr);
}

}  // namespace
