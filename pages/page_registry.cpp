#include "pages/page_registry.h"

#include "document/data_mgr.h"
#include "model/object.h"
#include "pages/setting_base.h"

CDevDataMgr::~CDevDataMgr() {
  pages.clear();
  registry.clear();
}

CDevDataMgr* CDevDataMgr::Get() {
  if (!g_pDataMgr) return nullptr;
  return dynamic_cast<CDevDataMgr*>(g_pDataMgr->pageRegistry.get());
}

std::unique_ptr<IPageRegistry> CDevDataMgr::Make() { return std::make_unique<CDevDataMgr>(); }

int CDevDataMgr::Notify(const NotifyRecord*) { return 0; }

CDlgSettingBase* CDevDataMgr::FindSettingDlg(const GGauge::GDataSystem* element) const {
  const auto it = registry.find(element ? element->typeId : 0);
  return it == registry.end() ? nullptr : it->second;
}

void CDevDataMgr::ShowSettingDlg(GGauge::GDataSystem* element) {
  CDlgSettingBase* page = FindSettingDlg(element);
  if (!page) return;
  if (page->IsWindowVisible()) {
    page->LoadElement(element);
    page->Refresh();
  } else {
    // Loaded before it is shown, and the old page hidden only afterwards.
    page->LoadElement(element);
    if (page != currentPage) {
      page->ShowWindow(SW_SHOW);
      if (currentPage) currentPage->ShowWindow(SW_HIDE);
    }
  }
  currentElement = element;
  currentPage = page;
}

void CDevDataMgr::AddPage(int32_t typeId, std::unique_ptr<CDlgSettingBase> page) {
  page->owner = this;
  registry[typeId] = page.get();
  pages.push_back(std::move(page));
}

void CDevDataMgr::RemoveAll() {
  // The pages' windows go with them; nothing may point at them afterwards.
  currentPage = nullptr;
  currentElement = nullptr;
  layerTree = nullptr;
  registry.clear();
  pages.clear();
}

void CDevDataMgr::BindLayerTree(CMultiLayerControl* tree) {
  // The old root is gone with its elements. The page shown stays current, so that the next
  // selection still hides it.
  currentElement = nullptr;
  layerTree = tree;
}
