// Every page built on the table engine: each control its table binds is in its template with the
// kind the row needs, and with DV_SHOT_DIR set every such page (with its sub-pages), showing a
// default element, is written there as a PNG for a look, as the user would see it.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "controls/popup_panel.h"
#include "element_page_fixture.h"
#include "page_shot.h"
#include "model/element_kinds.h"
#include "pages/mask_helpers.h"
#include "pages/page_rows.h"
#include "pages/page_table.h"
#include "pages/user_image_page.h"
#include "platform/win/dialog_template.h"
#include "ui/message_params.h"

namespace pagetest {
namespace {

CDlgHelper_Mask* FindMaskPage(CWnd& page) {
  for (HWND c = ::GetWindow(page.m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    if (auto* mask = dynamic_cast<CDlgHelper_Mask*>(CWnd::FromHandlePermanent(c))) return mask;
  }
  return nullptr;
}

bool IsCheckBox(const win::DialogItem& item) {
  const DWORD type = item.style & 0xF;
  return item.className == L"Button" && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX);
}

TEST(PageTables, EveryBoundControlIsInItsTemplateWithTheRightKind) {
  win::HeadlessBackend backend;
  int pages = 0;
  for (const SettingPageRow& row : SettingPageRows()) {
    std::unique_ptr<CDlgSettingBase> page = row.make();
    const auto* table = dynamic_cast<const ITablePage*>(page.get());
    if (!table) continue;
    ++pages;
    EXPECT_EQ(page->templateId, row.templateId) << row.pageClass;
    const win::DialogTemplate* t = win::FindDialogTemplate(row.templateId);
    ASSERT_NE(t, nullptr) << row.pageClass;
    for (const RowBinding& b : table->Bindings()) {
      const win::DialogItem* item = nullptr;
      for (const win::DialogItem& i : t->items)
        if (i.id == b.id) item = &i;
      ASSERT_NE(item, nullptr) << row.pageClass << " binds " << b.id;
      switch (b.kind) {
        case RowKind::Float:
        case RowKind::Text: EXPECT_EQ(item->className, L"Edit") << row.pageClass << " " << b.id; break;
        case RowKind::Check: EXPECT_TRUE(IsCheckBox(*item)) << row.pageClass << " " << b.id; break;
        default: EXPECT_EQ(item->className, L"Static") << row.pageClass << " places over " << b.id; break;
      }
    }
  }
  EXPECT_GT(pages, 0);
}

// Each page of a table, in a container of the design page's size, showing a default element.
class PageShots : public PagesFixture {};

TEST_F(PageShots, EveryTablePageShowsADefaultElement) {
  container.MoveWindow(0, 0, 540, 560);
  GGauge::GDataRoot root;
  GGauge::GGroupLayer* layer = root.AddLayer(std::make_unique<GGauge::GGroupLayer>());
  RegisterSettingPages(*registry, container);
  for (const SettingPageRow& row : SettingPageRows()) {
    CDlgSettingBase* page = registry->registry.at(row.typeId);
    if (!dynamic_cast<ITablePage*>(page)) continue;
    const GGauge::ElementKind* kind = GGauge::FindElementKind(row.typeId);
    ASSERT_NE(kind, nullptr) << row.pageClass;
    GGauge::GMember* element = root.AddMember(layer, kind->make());
    Show(element);
    ASSERT_TRUE(page->IsWindowVisible()) << row.pageClass;
    Shot(backend, container.m_hWnd, std::string(row.pageClass) + "_" + std::to_string(row.typeId));
    if (auto* styled = dynamic_cast<CDlgSettingUserImage*>(page); styled && styled->stylePicker.Provider()) {
      ::SendMessageW(styled->stylePicker.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(2, 2));
      if (CPopDlgSelectOne* popup = styled->stylePicker.lastPopup) {
        Shot(backend, popup->m_hWnd, std::string(row.pageClass) + "_" + std::to_string(row.typeId) + "_styles");
        popup->DestroyWindow();
      }
    }
    if (auto* mask = FindMaskPage(*page)) {
      msg::ButtonClicked::Send(mask->m_hWnd, &mask->settingsButton);
      if (CPopWnd* panel = CPopWnd::OpenPanel()) Shot(backend, panel->m_hWnd, std::string(row.pageClass) + "_mask_popup");
    }
  }
  registry->RemoveAll();
}

}  // namespace
}  // namespace pagetest
