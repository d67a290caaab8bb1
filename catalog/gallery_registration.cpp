/*
 * Holds the gallery's contents as two constant tables and turns the template table into live
 * entries. RegisterGalleryEntries adds the Design entry first and then walks the templates in
 * table order, making each one by its class name and handing it to the catalogue under its group
 * key. The group table is used separately, by the code that lays out the list: it walks the groups
 * in their own order and asks the catalogue for the entries of each key. The two tables are
 * therefore joined only by the key.
 */
#include "catalog/gallery_registration.h"

#include <memory>

#include "templates/library_default.h"
#include "templates/template_list.h"

namespace {

// The order of the rows is the display order, and the key is independent of it: Thermometer has
// key 11 but stands sixth. A group can be moved by moving its row, while changing its key means
// changing the templates that use it. The last number is a pixel offset, so it has to be a
// multiple of 32 to hit an icon's left edge: Clock's 576 is 18 x 32.
constexpr GalleryGroup kGroups[] = {
    {0, L"Design", 192},          {1, L"Compass", 544},     {2, L"Clock", 576},
    {3, L"Circular Gauge", 224},  {4, L"Linear Gauge", 288}, {11, L"Thermometer", 640},
    {7, L"Combo Gauge", 352},     {9, L"Knob", 416},         {8, L"Switch", 448},
    {6, L"State Indicator", 384}, {5, L"Numeric Gauge", 320}, {10, L"Laboratory Glassware", 608},
    {12, L"Plot", 512},
};

// Each key here needs a row in kGroups. An entry under a key without one would still be
// registered, but the gallery window walks the groups and would not list it. The class name is the
// text handed to Templates::MakeTemplate, so a misspelt one makes no entry and is passed over
// without a message. Key 0 does not occur, as the Design entry is made in code.
constexpr GalleryTemplate kTemplates[] = {
    // Plot
    {12, "CLibPlot2"}, {12, "CLibPlot3"},
    // State Indicator
    {6, "CLibIndicator_3SignalLamp"}, {6, "CLibIndicator_3SignalLampH"}, {6, "CLibQuinceState01"},
    {6, "CLibState01"}, {6, "CLibState02"}, {6, "CLibState03"}, {6, "CLibState04"},
    // Combo Gauge
    {7, "CLibRadialGauge_3"}, {7, "CLib101029_CircularCombo2"}, {7, "CLib101029_CircularCombo"},
    {7, "CLibCombo_CircularAnd7Led"}, {7, "CLibCombo_LinearAnd7Led"}, {7, "CLibraryCircular_Circular3Scales"},
    // Numeric Gauge
    {5, "CLibNumGauge_1"}, {5, "CLib110329_Led_3"}, {5, "CLib101102_DianQi_10"}, {5, "CLib101102_DianQi_9"},
    {5, "CLib101102_DianQi_14"}, {5, "CLib101102_DianQi_13"}, {5, "CLib110405_Num_2"}, {5, "CLib110405_Num_1"},
    {5, "CLib110329_Led_1"}, {5, "CLib110329_Led_2"}, {5, "CLibNumerical_7Led"},
    // Linear Gauge
    {4, "CLib101105_Linear4"}, {4, "CLib101105_Linear6"}, {4, "CLibLinearGauge_2"}, {4, "CLibLinearGauge_1"},
    {4, "CLib101105_Linear5"}, {4, "CLib101105_Linear3"}, {4, "CLib110821_Battery"}, {4, "CLib101105_Linear2"},
    {4, "CLib101105_Linear"}, {4, "CLibHalvardLinearBar1"}, {4, "CLibHalvardLinearBar2"},
    {4, "CLibHalvardLinearBar3"}, {4, "CLibHalvardLinearMarker2"}, {4, "CLibHalvardLinearMarker1"},
    {4, "CLibLinear_BarPointer"}, {4, "CLibLinear_BarTwoScales"}, {4, "CLibraryLinear_Linear"},
    {4, "CLibraryLinear_LinearHorizontal"}, {4, "CLibLinear_MultiBarPointer"}, {4, "CLibLinear_3ColorRange"},
    {4, "CLibPrismdeck"},
    // Thermometer
    {11, "CLib101029_Thermometer"}, {11, "CLibThermometer_110722"}, {11, "CLibThermometer_110723_1"},
    {11, "CLibLinear_Thermometer"}, {11, "CLib101029_Thermometer2"}, {11, "CLibHalvardLinearThermometer"},
    {11, "CLib110208_Ovra_1"},
    // Switch
    {8, "CLibLoftampBtn01"}, {8, "CLibLoftampBtn02"}, {8, "CLibLoftampBtn03"},
    // Knob
    {9, "CLibKnob02"}, {9, "CLibKnob01"}, {9, "CLibKnob05"}, {9, "CLibKnob06"}, {9, "CLibKnob07"},
    {9, "CLibKnob03"}, {9, "CLibHalvardKnob01"}, {9, "CLibHalvardKnob02"}, {9, "CLibHalvardKnob03"},
    {9, "CLibKnob08"}, {9, "CLibLogicKnob01"}, {9, "CLibLogicKnob02"}, {9, "CLibLogicKnob03"},
    // Clock
    {2, "CLib101215_Clock"}, {2, "CLib101215_Clock2"}, {2, "CLib110403_LedDateTime_1"},
    // Laboratory Glassware
    {10, "CLibLabware110719_13"}, {10, "CLibLabware110719_12"}, {10, "CLibLabware110719_14"},
    {10, "CLibLabware110730_1"}, {10, "CLibLabware110730_2"}, {10, "CLibLabware110730_3"},
    {10, "CLibLabware110719_5"}, {10, "CLibLabware110719_2"}, {10, "CLibLabware110719_3"},
    {10, "CLibLabware110719_4"}, {10, "CLibLabware110719_6"}, {10, "CLibLabware110719_8"},
    {10, "CLibLabware110719_10"}, {10, "CLibLabware110719_1"}, {10, "CLibLabware110730_4"},
    // Compass
    {1, "CLib110208_Ovra_4"}, {1, "CLib110208_Ovra_5"}, {1, "CLib110208_Ovra_2"}, {1, "CLib110208_Compass_7"},
    {1, "CLib110208_Ovra_6"}, {1, "CLib110208_Ovra_3"},
    // Circular Gauge
    {3, "CLibDialIndicator_1"}, {3, "CLibDialIndicator_2"}, {3, "CLibDialIndicator_3"},
    {3, "CLibRadialGauge_4"}, {3, "CLibRadialGauge_2"}, {3, "CLibRadialGauge_1"}, {3, "CLib101102_DianQi_11"},
    {3, "CLib101102_DianQi_2"}, {3, "CLib101102_DianQi_3"}, {3, "CLib101102_DianQi_1"},
    {3, "CLib101102_DianQi_5"}, {3, "CLib101102_DianQi_4"}, {3, "CLib101102_DianQi_12"},
    {3, "CLib101102_DianQi_8"}, {3, "CLib101102_DianQi_7"}, {3, "CLib101102_DianQi_6"},
    {3, "CLib101112_Circular"}, {3, "CLib110323_Fly_Circular2"}, {3, "CLib110323_Fly_Circular"},
    {3, "CLib110808_Aircraft"}, {3, "CLib110808_Aircraft2"}, {3, "CLib101029_Circular6"},
    {3, "CLib101029_Circular5"}, {3, "CLib101029_Circular4"}, {3, "CLib101029_Circular3"},
    {3, "CLib101029_Circular"}, {3, "CLib101029_Circular2"}, {3, "CLib101029_2Scales_2"},
    {3, "CLib101029_2Scales"}, {3, "CLibHalvardCircular7"}, {3, "CLibraryCircular_CircularDoubleScales"},
    {3, "CLibraryCircular_Circular"}, {3, "CLibHalvardCircular4"}, {3, "CLibHalvardCircular1"},
    {3, "CLibHalvardCircular2"}, {3, "CLibHalvardCircular11"}, {3, "CLibHalvardCircular9"},
    {3, "CLibHalvardCircular10"}, {3, "CLibHalvardCircular8"}, {3, "CLibRadialGauge"}, {3, "CLibRadialGauge2"},
    {3, "CLibHalvardCircular5"}, {3, "CLibHalvardCircular6"}, {3, "CLibHalvardCircular3"},
    {3, "CLibraryCircular_CircularDoubleScales2"}, {3, "CLibraryCircular_Circular2"},
    {3, "CLibraryCircular_CircularDoubleScales3"}, {3, "CLibraryCircular_QuarterCircular"},
    {3, "CLibraryCircular_CircularDoubleScales5"}, {3, "CLibraryCircular_Circular3"},
    {3, "CLib101029_Circular7"}, {3, "CLib101029_Fan"}, {3, "CLibFanGauge_5"}, {3, "CLibFanGauge_4"},
    {3, "CLibFanGauge_3"}, {3, "CLibFanGauge_2"}, {3, "CLibFanGauge_1"}, {3, "CLibHalvardCircular_SmallAngle1"},
    {3, "CLibHalvardFanShaped"}, {3, "CLibCircular_Semi"},
};

}  // namespace

// Both spans look into constant tables that live as long as the program, so callers may keep them.
std::span<const GalleryGroup> GalleryGroups() { return kGroups; }

std::span<const GalleryTemplate> GalleryTemplates() { return kTemplates; }

// The returned pointers are borrowed: they hold only while the catalogue keeps its entries. The
// class names are string literals and stay valid in any case.
std::vector<GalleryEntry> RegisterGalleryEntries(AtomCatalogue& catalogue, const GGauge::GDataRoot* design) {
  std::vector<GalleryEntry> registered;
  auto designEntry = std::make_unique<CLibraryDefault>();
  // The design is shown as a single picture, so it has exactly one variant, index 0.
  designEntry->variantCount = 1;
  designEntry->SetDesignRoot(design);
  // The raw pointer is taken before the move, because designEntry is null afterwards. The object
  // itself stays where it is; only its ownership passes to the catalogue. The loop below keeps the
  // same order for the same reason.
  registered.push_back({designEntry.get(), "CLibraryDefault"});
  catalogue.Add(kDesignGroupKey, std::move(designEntry));
  for (const GalleryTemplate& t : kTemplates) {
    std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(t.className);
    // A skipped template leaves no gap in the result, so positions there need not match the table:
    // CLibPlot3, at table index 1, is returned at index 2 after Design and CLibPlot2, but at index
    // 1 if CLibPlot2 could not be made.
    if (!entry) continue;  // not in the template list yet
    entry->thumbnailBackground = 0;
    registered.push_back({entry.get(), t.className});
    catalogue.Add(t.groupKey, std::move(entry));
  }
  return registered;
}
