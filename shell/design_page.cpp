#include "shell/design_page.h"

#include "shell/base/debug_trace.h"
#include "shell/base/main_layout.h"
#include "shell/base/messages.h"
#include "shell/doc/data_mgr.h"
#include "shell/doc/layer_items.h"

using namespace GGauge;

namespace {

CDataMgr& Manager() { return *g_pDataMgr; }

}  // namespace

int CWndDeveloper::OnCreate(LPCREATESTRUCT cs) {
  const int created = CWnd::OnCreate(cs);
  if (created == -1) return created;
  OnMessage(UM_SHOW_NEW_ELEMENT_PAGE, &CWndDeveloper::OnShowNewElementPage);
  OnMessage(UM_CANCEL_NEW_ELEMENT, &CWndDeveloper::OnCancelNewElement);

  RECT client{};
  GetClientRect(&client);
  const int T = client.top, R = client.right, B = client.bottom;
  const MainLayout& layout = MainLayout::Get();
  const int left = layout.designLeftColumn, right = layout.designRightColumn;

  strip.Create(this, RECT{0, T, left, T + 26});
  strip.owner = this;

  const int s = right - 15;
  const int x = (R - right) + 5;
  gaugePreview.Create(this, RECT{x, B - s - 10, x + s, B - 10}, IDC_DESIGN_GAUGE_PREVIEW);
  partPreview.Create(this, RECT{x, T + 10, x + s, B - s - 20}, IDC_DESIGN_PART_PREVIEW);
  return 0;
}

void CWndDeveloper::OnPaint() {
  CPaintDC dc(this);
  RECT client{};
  GetClientRect(&client);
  Gdiplus::Graphics g(dc.m_hDC);
  Gdiplus::SolidBrush brush(Gdiplus::Color(255, 60, 60, 60));
  g.FillRectangle(&brush, 0, 0, Gdiplus::REAL(client.right), Gdiplus::REAL(client.bottom));
}

void CWndDeveloper::RebuildLayerList() { newPageShown = 0; }

void CWndDeveloper::LoadPendingRoot() {
  CDataMgr& m = Manager();
  if (m.pendingRoot) {
    DebugTrace(L"SetDevModify");
    m.currentRoot = std::move(m.pendingRoot);
    RebuildLayerList();
  }
  DebugTrace(L"InitPreviewCtrl");
  RefreshPreviews();
}

void CWndDeveloper::RefreshPreviews() {
  DebugTrace(L"InitPreviewCtrl 内");
  gaugePreview.SetGauge(Manager().currentRoot.get());
  partPreview.SetGauge(nullptr);
}

std::vector<std::unique_ptr<LayerDataGroup>> CWndDeveloper::CollectLayerItems(GDataRoot&) { return {}; }

std::unique_ptr<LayerObj> CWndDeveloper::MakeLayerItem(GDataSystem*) { return nullptr; }

LRESULT CWndDeveloper::OnShowNewElementPage(WPARAM, LPARAM) { return 0; }

LRESULT CWndDeveloper::OnCancelNewElement(WPARAM, LPARAM) {
  newPageShown = 0;
  return 0;
}
