#pragma once
// A document manager with the page registry, on the headless backend, and a frame holding the
// page container.
#include <gtest/gtest.h>

#include "document/data_mgr.h"
#include "pages/page_registry.h"
#include "pages/setting_ctrl.h"
#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"

class PagesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CDataMgr::SetPageRegistryFactory(&CDevDataMgr::Make);
    CDataMgr::CreateInstance()->CreateResources();
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 980, 600),
                               nullptr, 0));
    ASSERT_TRUE(container.Create(&frame, CRect(260, 40, 800, 590)));
    registry = CDevDataMgr::Get();
    ASSERT_NE(registry, nullptr);
    registry->pageContainer = &container;
  }
  void TearDown() override {
    g_pDataMgr->FreeResources();
    CDataMgr::DeleteInstance();
  }

  // A selection in the layer tree: the registry loads the element into its page, shows that page
  // and makes the element current.
  void Show(GGauge::GDataSystem* selected) { registry->ShowSettingDlg(selected); }

  win::HeadlessBackend backend;
  CWnd frame;
  CDlgSettingCtrl container;
  CDevDataMgr* registry = nullptr;
};
