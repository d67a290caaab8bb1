/*
 * Collects the families' tables into one list and looks templates up in it by class name. The list
 * is built on the first call and never changes afterwards, so pointers into it stay valid while
 * the program runs.
 */
#include "templates/template_list.h"

namespace Templates {

const std::vector<TemplateInfo>& AllTemplates() {
  // A function-local static is initialised once, even when several threads call at the same time.
  static const std::vector<TemplateInfo> list = [] {
    std::vector<TemplateInfo> all;
    AddHalvardCircular(all);
    AddHalvardLinear(all);
    AddFixedColorCircular(all);
    AddCompasses(all);
    AddColorModeCircular(all);
    AddColorModeLinear(all);
    AddColorModeReadouts(all);
    AddThermometers(all);
    AddFlightCircular(all);
    AddPanelMeters(all);
    AddNumericPanelMeters(all);
    AddAircraft(all);
    AddLabwarePlain(all);
    AddLabwareScaleLine(all);
    AddLinearPanels(all);
    AddClocks(all);
    AddRadialLinearNumeric(all);
    AddFanGauges(all);
    AddDialIndicators(all);
    AddClib101029Circular(all);
    AddClib101029Combos(all);
    AddPlots(all);
    AddNumericReadouts(all);
    AddStateIndicators(all);
    AddKnobTemplates(all);
    return all;
  }();
  return list;
}

const TemplateInfo* FindTemplate(std::string_view className) {
  // A linear search that compares text, not pointers; the first of two equal names would win.
  for (const TemplateInfo& info : AllTemplates())
    if (className == info.className) return &info;
  return nullptr;
}

std::unique_ptr<CAtomBase> MakeTemplate(std::string_view className) {
  const TemplateInfo* info = FindTemplate(className);
  if (!info) return nullptr;
  std::unique_ptr<CAtomBase> entry = info->make();
  entry->variantCount = info->variantCount;
  return entry;
}

}  // namespace Templates
