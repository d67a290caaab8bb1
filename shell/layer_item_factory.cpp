/*
 * Turns model objects into items for the layer tree, choosing the icon and the shown name by type
 * id. MakeLayerItem is the entry that accepts null and sorts layers from elements; the group and
 * member makers below it need a real object. All items are filled in by one helper and point back
 * to their model object without owning it.
 */
#include "shell/layer_item_factory.h"

#include "live/gauge_binding.h"
#include "model/type_ids.h"

using namespace GGauge;

namespace {

constexpr int kIconSize = 28;

// Offsets are multiples of the 28-pixel icon width: 476 is icon 17, as 17 x 28 = 476. Unlisted ids
// get 280, icon 10, which is also the default for layers.
int MemberIconX(int32_t typeId) {
  switch (typeId) {
    case 1506: return 476;
    case 1507: return 0;
    case 1508: case 1509: case 1510: case 1511: case 1512: return 952;
    case 1513: return 336;
    case 1515: return 28;
    case 1516: return 728;
    case 1518: return 448;
    case 1519: return 168;
    case 1520: return 364;
    case 1521: return 224;
    case 1522: return 392;
    case 1523: case 1525: return 56;
    case 1524: return 196;
    case 1526: return 756;
    case 1527: return 420;
    case 1528: return 84;
    case 1529: return 308;
    case 1530: return 252;
    case 1531: return 616;
    case 1532: return 644;
    case 1537: return 672;
    case 1538: return 700;
    case 1539: return 784;
    case 1542: return 840;
    case 1543: return 868;
    case 1544: return 896;
    case 1545: return 924;
    case 1546: return 1008;
    case 1547: return 980;
    case 1549: return 1064;
    case 1550: return 1092;
    default: return 280;
  }
}

// The listed types show their name unconditionally; the rest do so when they have a non-zero value
// kind.
bool ShowsMemberName(const GDataSystem& element) {
  const int32_t t = element.typeId;
  if ((t >= 1508 && t <= 1512) || t == 1523 || t == 1526 || t == 1528) return true;
  return GaugeBinding::GetValueKind(&element);
}

void Fill(LayerObj& item, GDataSystem* object, const GdiCanvas& strip) {
  item.name = LayerItemName(*object);
  item.caption = object->typeName;
  item.key = object;
  GdiCanvas::CopyFrom(item.icon, strip, LayerIconX(*object), 0, kIconSize, kIconSize);
}

}  // namespace

int LayerIconX(const GDataSystem& object) {
  if (object.IsLayer()) {
    switch (object.typeId) {
      case kTypeGGroupLayer: return 140;
      case kTypeGRotateLayer: return 1036;
      case kTypeDMPlotLayer: case kTypeDMXYPlotLayer: return 812;
      default: return 280;
    }
  }
  return MemberIconX(object.typeId);
}

std::wstring LayerItemName(const GDataSystem& object) {
  if (object.IsLayer()) {
    return object.typeId == kTypeGGroupLayer || object.typeId == kTypeGRotateLayer ? object.instanceName : std::wstring();
  }
  return ShowsMemberName(object) ? object.instanceName : std::wstring();
}

std::unique_ptr<LayerDataGroup> MakeGroupItem(GGroupLayer* layer, const GdiCanvas& iconStrip) {
  auto item = std::make_unique<LayerDataGroup>();
  Fill(*item, layer, iconStrip);
  return item;
}

std::unique_ptr<LayerDataMember> MakeMemberItem(GDataSystem* element, const GdiCanvas& iconStrip) {
  auto item = std::make_unique<LayerDataMember>();
  Fill(*item, element, iconStrip);
  return item;
}

std::unique_ptr<LayerObj> MakeLayerItem(GDataSystem* object, const GdiCanvas& iconStrip) {
  if (!object) return nullptr;
  if (object->IsLayer()) {
    // The cast is unchecked: whatever answers IsLayer must be a GGroupLayer.
    auto* layer = static_cast<GGroupLayer*>(object);
    auto group = MakeGroupItem(layer, iconStrip);
    // Goes one level deep: children become member items in their stored order, and their own
    // contents are not visited.
    for (auto& child : layer->children) group->members.push_back(MakeMemberItem(child.get(), iconStrip));
    return group;
  }
  if (object->IsMember()) return MakeMemberItem(object, iconStrip);
  return nullptr;
}
