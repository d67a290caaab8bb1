#pragma once
// The forty pages of the registry, in registration order: the element type id each serves, the
// page class and dialog template that belong to it, and the maker of the page object. A row
// whose page class is not built yet makes a CDlgSetting_None in its place.
#include <cstdint>
#include <memory>
#include <span>

class CDevDataMgr;
class CDlgSettingBase;
class CDlgSettingCtrl;

struct SettingPageRow {
  int32_t typeId;            // 0: nothing selected
  const char* pageClass;     // the class that serves the row
  int templateId;            // that class's template
  std::unique_ptr<CDlgSettingBase> (*make)();
};

std::span<const SettingPageRow> SettingPageRows();

// For every row in order: a new page made, created from its template as a child of the
// container, hidden, and registered under the row's type id. The container is stored in the
// registry first. Called once by the design page's creation.
void RegisterSettingPages(CDevDataMgr& registry, CDlgSettingCtrl& container);
