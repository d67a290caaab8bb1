/*
 * Connects the design page's child windows to the document manager. OnCreate builds the children
 * and routes their messages to the handlers below; adding, deleting and dropping become commands,
 * while a reorder edits the current root directly. A selection first switches the property page
 * and then refreshes the previews, which read the registry's current element. newPageShown records
 * whether the new-element window or the normal design view is up.
 */
#include "shell/design_page.h"

#include "document/data_mgr.h"
#include "document/tree_commands.h"
#include "model/type_ids.h"
#include "pages/page_registry.h"
#include "pages/page_table.h"
#include "shell/layer_item_factory.h"
#include "shell/part_preview.h"
#include "ui/debug_trace.h"
#include "ui/main_layout.h"
#include "ui/message_params.h"

using namespace GGauge;

namespace {

// Dereferences without a check: the page may be used only while the manager exists.
CDataMgr& Manager() { return *g_pDataMgr; }

const GdiCanvas& IconStrip() { return (*Manager().sharedImages)[0]; }

// An inclusive range test, so a type numbered between the two ends counts as plot frame too. Null
// does not.
bool IsPlotFrame(const GDataSystem* key) {
  return key && key->typeId >= kTypeDMPlotLayer && key->typeId <= kTypeDMMbPlotLegend;
}

}  // namespace

GDataSystem* CWndDeveloper::SelectedElement() {
  CDevDataMgr* registry = CDevDataMgr::Get();
  return registry ? registry->currentElement : nullptr;
}

int CWndDeveloper::OnCreate(LPCREATESTRUCT cs) {
  const int created = CWnd::OnCreate(cs);
  // -1 tells the window system that creation failed, so no children are made.
  if (created == -1) return created;
  OnMessage(UM_SHOW_NEW_ELEMENT_PAGE, &CWndDeveloper::OnShowNewElementPage);
  OnMessage(UM_DELETE_ELEMENT, &CWndDeveloper::OnDeleteElement);
  OnMessage(UM_CANCEL_NEW_ELEMENT, &CWndDeveloper::OnCancelNewElement);
  OnMessage(UM_ADD_NEW_ELEMENT, &CWndDeveloper::OnAddNewElement);
  msg::LayerSelected::Route(this, &CWndDeveloper::OnLayerSelected);
  msg::LayerItemDropped::Route(this, &CWndDeveloper::OnLayerItemDropped);
  msg::LayerItemReordered::Route(this, &CWndDeveloper::OnLayerItemReordered);

  RECT client{};
  GetClientRect(&client);
  const int T = client.top, R = client.right, B = client.bottom;
  const MainLayout& layout = MainLayout::Get();
  const int left = layout.designLeftColumn, right = layout.designRightColumn;

  container.Create(this, RECT{left, T, R - right, B});
  // The container must already exist, since the setting pages are registered with it.
  if (CDevDataMgr* registry = CDevDataMgr::Get()) RegisterSettingPages(*registry, container);
  strip.Create(this, RECT{0, T, left, T + 26});
  strip.owner = this;
  tree.Create(RECT{0, T + 26, left, B}, this);
  newElementPage.Create(this, client);
  // Asked again at each call, so the window sees the selection of that moment, not the one at
  // creation.
  newElementPage.selection = [this] { return SelectedElement(); };
  newElementPage.ShowWindow(SW_HIDE);

  // Two previews stacked in the right column with gaps of 10. For R = 1000, B = 700, T = 0 and
  // right = 300, s is 285 and x is 705: the gauge gets {705, 405, 990, 690} and the part {705, 10,
  // 990, 395}.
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

void CWndDeveloper::RebuildLayerList() {
  tree.DeleteAllItems();
  if (GDataRoot* root = Manager().currentRoot.get()) {
    for (size_t i = 0; i < root->layers.size(); ++i) {
      GGroupLayer* layer = root->layers[i].get();
      std::unique_ptr<LayerDataGroup> group = MakeGroupItem(layer, IconStrip());
      for (auto& child : layer->children) group->members.push_back(MakeMemberItem(child.get(), IconStrip()));
      tree.InsertGroup(i, std::move(group));
    }
  }
  // Selected only after all groups are in, as the selection notifies the page.
  tree.SelectFirst();
  tree.UpdateLayout(TRUE);
  newPageShown = 0;
}

void CWndDeveloper::LoadPendingRoot() {
  CDataMgr& m = Manager();
  if (m.pendingRoot) {
    DebugTrace(L"SetDevModify");
    // The command receives its own clone. The pending root is then cleared, so a later call does
    // not load the same pick again.
    m.ExecuteCommandNoRefresh(new CCommandNewRoot(CloneOwned(*m.pendingRoot), this));
    m.pendingRoot.reset();
    RebuildLayerList();
  }
  DebugTrace(L"InitPreviewCtrl");
  RefreshPreviews();
}

void CWndDeveloper::RefreshPreviews() {
  CDataMgr& m = Manager();
  DebugTrace(L"InitPreviewCtrl 内");
  gaugePreview.SetGauge(m.currentRoot.get());
  const GDataSystem* e = SelectedElement();
  RECT r{};
  partPreview.GetClientRect(&r);
  // Without a selection the part preview is emptied; an object that is neither member nor layer
  // leaves the previous picture standing.
  if (!e) {
    partPreview.SetGauge(nullptr);
    return;
  }
  if (!e->IsMember() && !e->IsLayer()) return;
  const bool plotRoot = m.currentRoot && m.currentRoot->isPlot;
  // The temporary root is destroyed when this statement ends, so SetGauge has to take what it
  // needs during the call.
  if (std::unique_ptr<GDataRoot> temp = BuildPartPreviewRoot(*e, r.right, r.bottom, plotRoot))
    partPreview.SetGauge(temp.get());
}

std::unique_ptr<LayerObj> CWndDeveloper::MakeLayerItem(GDataSystem* object) {
  // The :: is needed because the member of the same name hides the free function.
  return ::MakeLayerItem(object, IconStrip());
}

LRESULT CWndDeveloper::OnShowNewElementPage(WPARAM, LPARAM) {
  newPageShown = 1;
  strip.ShowWindow(SW_HIDE);
  tree.ShowWindow(SW_HIDE);
  container.ShowWindow(SW_HIDE);
  newElementPage.SetFocus();
  newElementPage.ShowWindow(SW_SHOW);
  newElementPage.FillCatalogue();
  return 0;
}

void CWndDeveloper::ShowDesignView() {
  newPageShown = 0;
  newElementPage.ShowWindow(SW_HIDE);
  strip.ShowWindow(SW_SHOW);
  tree.SetFocus();
  tree.ShowWindow(SW_SHOW);
  container.ShowWindow(SW_SHOW);
}

LRESULT CWndDeveloper::OnCancelNewElement(WPARAM, LPARAM) {
  // LeaveNewElementPage calls this whether or not the window is open; when it is closed, nothing
  // may change.
  if (!newPageShown) return 0;
  ShowDesignView();
  newElementPage.Clear();
  return 0;
}

// The design view returns even when nothing was built. Clear comes last because BuildChosen and
// ChosenIsLayer still need the user's choice.
LRESULT CWndDeveloper::OnAddNewElement(WPARAM, LPARAM) {
  ShowDesignView();
  if (std::unique_ptr<GDataRoot> built = newElementPage.BuildChosen()) {
    auto* command = new CCommandAddAtom;
    command->SetElements(tree.GetSelectedKey(), newElementPage.ChosenIsLayer() ? 1 : 0, std::move(built));
    Manager().ExecuteCommand(command);
  }
  newElementPage.Clear();
  return 0;
}

LRESULT CWndDeveloper::OnDeleteElement(WPARAM, LPARAM) {
  GDataSystem* key = tree.GetSelectedKey();
  // With nothing selected or no gauge loaded, the request is silently ignored.
  if (!key || !Manager().currentRoot) return 0;
  Manager().ExecuteCommand(new CCommandDelete(key));
  return 0;
}

void CWndDeveloper::OnLayerSelected(GDataSystem* key) {
  // Parts of the plot frame cannot be deleted from the strip, so its button is greyed while one is
  // selected.
  strip.deleteButton.SetDisabled(IsPlotFrame(key) ? TRUE : FALSE);
  if (CDevDataMgr* registry = CDevDataMgr::Get()) registry->ShowSettingDlg(key);
  RefreshPreviews();
}

void CWndDeveloper::OnLayerItemDropped(GDataSystem* oldPrevious, GDataSystem* newPrevious) {
  // The moved object is the tree's current selection; the message itself carries only its old and
  // new neighbours.
  Manager().ExecuteCommand(new CCommandMoved(oldPrevious, newPrevious, tree.GetSelectedKey()));
}

void CWndDeveloper::OnLayerItemReordered(GDataSystem* selected, GDataSystem* previous) {
  GDataRoot* root = Manager().currentRoot.get();
  if (!root || !selected) return;
  // Must be read before the removal, while the object still has a neighbour. In A, B, C, moving C
  // behind A records B, so a refused insert can put C back behind B.
  GDataSystem* original = root->FindPrevious(selected);
  std::unique_ptr<GDataSystem> taken = root->RemoveObject(selected);
  if (!taken) return;
  // An object with no place after the new neighbour goes back where it was; none is ever lost.
  if (std::unique_ptr<GDataSystem> back = root->InsertObject(std::move(taken), previous)) {
    // Its own old place always takes it; the tree still shows it, so it is never freed here.
    if (std::unique_ptr<GDataSystem> still = root->InsertObject(std::move(back), original)) (void)still.release();
  }
  RefreshPreviews();
}
