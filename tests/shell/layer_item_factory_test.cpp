// The layer tree's items for model objects: name or caption, icon position, key.
#include "shell/layer_item_factory.h"

#include <gtest/gtest.h>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/plot_layer.h"
#include "model/range_bands_circular.h"
#include "model/rotate_layer.h"

namespace {

using namespace GGauge;

// Each kind is checked twice: whether its item shows the instance name, and where its icon starts
// in the strip.
TEST(LayerItems, NamesAndIconsFollowTheObjectsKind) {
  GDataRoot root;
  GGroupLayer* layer = root.AddLayer(std::make_unique<GGroupLayer>());
  GGroupLayer* rotate = root.AddLayer(std::make_unique<GRotateLayer>());
  GGroupLayer* plot = root.AddLayer(std::make_unique<DMPlotLayer>());
  GMember* needle = root.AddMember(layer, std::make_unique<GMemberNeedleRound>());
  GMember* cap = root.AddMember(layer, std::make_unique<GMemberCap>());
  GMember* frame = root.AddMember(layer, std::make_unique<GMemberFrameRound>());
  GMember* band = root.AddMember(layer, std::make_unique<GMbRangeCircularAdom>());
  GMember* label = root.AddMember(layer, std::make_unique<GMemberLabel>());
  struct Case {
    GDataSystem* object;
    bool named;  // the instance name shows, else the caption (type name)
    // Left edge of the icon in pixels. Icons are 28 wide, so each value is a multiple of 28: 140
    // is 5 * 28 and 1036 is 37 * 28.
    int iconX;
  } cases[] = {
      {layer, true, 140}, {rotate, true, 1036}, {plot, false, 812}, {needle, true, 28},
      {cap, false, 0},    {frame, true, 952},   {band, true, 56},   {label, true, 84},
  };
  for (const Case& c : cases) {
    // For the kinds marked false the item name must be empty, not the type name; the type name
    // arrives separately, as the caption checked in the next test.
    EXPECT_EQ(LayerItemName(*c.object), c.named ? c.object->instanceName : L"") << c.object->typeName;
    EXPECT_EQ(LayerIconX(*c.object), c.iconX) << c.object->typeName;
  }
}

TEST(LayerItems, ALayerItemHoldsAMemberItemPerElementInOrder) {
  GDataRoot root;
  GGroupLayer* layer = root.AddLayer(std::make_unique<GGroupLayer>());
  GMember* needle = root.AddMember(layer, std::make_unique<GMemberNeedleRound>());
  GMember* cap = root.AddMember(layer, std::make_unique<GMemberCap>());
  GdiCanvas strip;
  // 1120 by 28 pixels makes forty 28-pixel cells, enough for the largest offset in the table
  // above, since 1036 + 28 is 1064.
  GdiCanvas::Create(strip, 1120, 28, Gdiplus::SmoothingModeNone);
  auto item = MakeLayerItem(layer, strip);
  ASSERT_TRUE(item);
  ASSERT_EQ(item->kind, LayerObj::kGroup);
  // The downcast is valid only because the kind was asserted just before.
  auto& group = static_cast<LayerDataGroup&>(*item);
  // The key is the address of the model object, which ties an item back to what it stands for.
  EXPECT_EQ(group.key, layer);
  EXPECT_EQ(group.caption, layer->typeName);
  ASSERT_EQ(group.members.size(), 2u);
  EXPECT_EQ(group.members[0]->key, needle);
  EXPECT_EQ(group.members[1]->key, cap);
  ASSERT_TRUE(group.members[1]->icon.bitmap);
  EXPECT_EQ(group.members[1]->icon.bitmap->GetWidth(), 28u);
  auto member = MakeLayerItem(cap, strip);
  ASSERT_TRUE(member);
  EXPECT_EQ(member->kind, LayerObj::kMember);
  // The root is neither a layer nor an element, so it gets a null item.
  EXPECT_FALSE(MakeLayerItem(&root, strip));
}

}  // namespace
