#pragma once
// The registry of property pages: one page object per element type id, the page of the
// selection shown in place of the one before, and the current element that every page and edit
// command works on. One instance, made by the document manager's factory and reached through it.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "document/page_registry_link.h"

namespace GGauge {
class GDataSystem;
}
class CDlgSettingBase;
class CDlgSettingCtrl;
class CMultiLayerControl;

class CDevDataMgr : public IPageRegistry {
 public:
  CDevDataMgr() = default;
  ~CDevDataMgr() override;
  CDevDataMgr(const CDevDataMgr&) = delete;
  CDevDataMgr& operator=(const CDevDataMgr&) = delete;

  // The document manager's registry; null when there is none.
  static CDevDataMgr* Get();
  // The factory the application hands to the document manager.
  static std::unique_ptr<IPageRegistry> Make();

  // Ignores the record.
  int Notify(const NotifyRecord* record) override;

  // The page of the element's type id (0 for no element), or null.
  CDlgSettingBase* FindSettingDlg(const GGauge::GDataSystem* element) const;
  // Loads the element into its page and shows that page in place of the current one; an element
  // without a page changes nothing.
  void ShowSettingDlg(GGauge::GDataSystem* element);
  // Appends the page and registers it under the type id (a page under exactly one key).
  void AddPage(int32_t typeId, std::unique_ptr<CDlgSettingBase> page);

  void RemoveAll() override;
  void BindLayerTree(CMultiLayerControl* tree) override;
  CMultiLayerControl* GetLayerTree() const override { return layerTree; }

  std::vector<std::unique_ptr<CDlgSettingBase>> pages;  // registration order
  std::map<int32_t, CDlgSettingBase*> registry;         // key 0: nothing selected
  CDlgSettingBase* currentPage = nullptr;
  GGauge::GDataSystem* currentElement = nullptr;  // the selection; borrowed
  CMultiLayerControl* layerTree = nullptr;        // borrowed
  CDlgSettingCtrl* pageContainer = nullptr;       // borrowed; set by the design page
};
