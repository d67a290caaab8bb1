#pragma once
// The list of every template class: its name, the gallery group and variant count its recipe
// states, and a maker. Each family's source holds a table of its classes and a function that
// appends it; template_list.cpp calls those functions in turn. The gallery's registration and the
// developer tools read this list.
#include <memory>
#include <string_view>
#include <vector>

#include "entries/atom_base.h"

namespace Templates {

struct TemplateInfo {
  const char* className;  // "CLibHalvardCircular6"
  const wchar_t* group;   // the gallery group its recipe names, "Circular Gauge"
  int variantCount;
  std::unique_ptr<CAtomBase> (*make)();
};

template <typename T>
std::unique_ptr<CAtomBase> Make() {
  return std::make_unique<T>();
}

// Every template, family by family.
const std::vector<TemplateInfo>& AllTemplates();
// Null for an unknown class name.
const TemplateInfo* FindTemplate(std::string_view className);
// A new template object with its variant count set; null for an unknown class name.
std::unique_ptr<CAtomBase> MakeTemplate(std::string_view className);

// The families; each appends its table in the order of its recipes.
void AddHalvardCircular(std::vector<TemplateInfo>& list);
void AddHalvardLinear(std::vector<TemplateInfo>& list);
void AddFixedColorCircular(std::vector<TemplateInfo>& list);
void AddCompasses(std::vector<TemplateInfo>& list);
void AddColorModeCircular(std::vector<TemplateInfo>& list);
void AddColorModeLinear(std::vector<TemplateInfo>& list);
void AddColorModeReadouts(std::vector<TemplateInfo>& list);
void AddThermometers(std::vector<TemplateInfo>& list);
void AddFlightCircular(std::vector<TemplateInfo>& list);
void AddPanelMeters(std::vector<TemplateInfo>& list);
void AddNumericPanelMeters(std::vector<TemplateInfo>& list);
void AddAircraft(std::vector<TemplateInfo>& list);
void AddLabwarePlain(std::vector<TemplateInfo>& list);
void AddLabwareScaleLine(std::vector<TemplateInfo>& list);
void AddLinearPanels(std::vector<TemplateInfo>& list);
void AddClocks(std::vector<TemplateInfo>& list);
void AddRadialLinearNumeric(std::vector<TemplateInfo>& list);
void AddFanGauges(std::vector<TemplateInfo>& list);
void AddDialIndicators(std::vector<TemplateInfo>& list);
void AddClib101029Circular(std::vector<TemplateInfo>& list);
void AddClib101029Combos(std::vector<TemplateInfo>& list);
void AddPlots(std::vector<TemplateInfo>& list);
void AddNumericReadouts(std::vector<TemplateInfo>& list);
void AddStateIndicators(std::vector<TemplateInfo>& list);
void AddKnobTemplates(std::vector<TemplateInfo>& list);

}  // namespace Templates
