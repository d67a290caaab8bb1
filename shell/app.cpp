#include "shell/app.h"

#include "controls/hook_manager.h"
#include "document/data_mgr.h"
#include "pages/page_registry.h"
#include "shell/main_frame.h"
#include "templates/start_up.h"
#include "ui/main_layout.h"

namespace {
constexpr int kStartUpSize = 160;
}  // namespace

void InitGDIPlus::AddUser() {
  // Cairo and Pango need no start; the record keeps the count so the stop comes once, last.
  if (!started) started = 1;
  ++useCount;
}

void InitGDIPlus::RemoveUser() {
  if (useCount > 0) --useCount;
  if (started && useCount == 0) {
    started = 0;
    token = 0;
  }
}

InitGDIPlus& DrawingLayerUsers() {
  static InitGDIPlus users;
  return users;
}

BOOL CDialCraftApp::InitInstance() {
  DrawingLayerUsers().AddUser();
  // The hook that re-skins the property pages' standard controls; Bind installs it.
  CDataMgr::SetControlHook(&CHookManager::CallWndProc, &CHookManager::Instance().hook);
  CDataMgr::SetPageRegistryFactory(&CDevDataMgr::Make);
  CDataMgr* manager = CDataMgr::CreateInstance();
  manager->CreateResources();
  CWinApp::InitInstance();
  SetRegistryKey(L"应用程序向导生成的本地应用程序");

  document = std::make_unique<GGauge::GaugeDocument>();
  document->width = kStartUpSize;
  document->height = kStartUpSize;
  document->showGallery = 1;
  document->BuildDefault(kStartUpSize, kStartUpSize, &Templates::BuildStartUpGauge);
  manager->document = document.get();

  auto* frame = new CMainFrame;  // deletes itself when its window is gone
  m_pMainWnd = frame;
  if (!frame->CreateMainWindow(MainLayout::Get().caption)) {
    if (frame->m_hWnd) frame->DestroyWindow();
    else delete frame;
    m_pMainWnd = nullptr;
    return FALSE;
  }
  return TRUE;
}

CDialCraftApp::~CDialCraftApp() {
  if (g_pDataMgr) {
    g_pDataMgr->document = nullptr;
  }
  document.reset();
  if (g_pDataMgr) {
    g_pDataMgr->Unbind();
    g_pDataMgr->FreeResources();
    CDataMgr::DeleteInstance();
  }
  DrawingLayerUsers().RemoveUser();
}
