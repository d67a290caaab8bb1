/*
 * Runs the gallery: a picture list above a strip of variants, both fed from one catalogue, with a
 * worker thread rendering in passes. BuildCatalogue fills or refreshes the catalogue and starts a
 * pass, and a click in the list starts another for the clicked entry. A click in the strip stores
 * the variant and puts a newly built root into g_pDataMgr. currentEntry is the chosen entry and
 * stripEntry_ the one whose variants are on show; they differ from a list click until SelectEntry
 * runs. BuildCatalogue and the list click stop the worker before they change what it reads.
 */
#include "catalog/gallery_window.h"

#include <atomic>
#include <memory>

#include "canvas/elapsed_clock.h"
#include "catalog/catalog_windows.h"
#include "catalog/gallery_registration.h"
#include "document/data_mgr.h"
#include "templates/library_default.h"
#include "ui/message_params.h"
#include "ui/messages.h"

namespace {

constexpr int kWaitingPng = 212;
// Matches no strip item of Design, whose only variant is 0. The first click on that item therefore
// differs from the stored value and is not dropped as a repeat.
constexpr int32_t kNoVariantChosen = 1000;
constexpr int kDefaultDocumentSize = 160;

// The origin is taken once, on the first call, so all gallery windows share one time base.
double RealClockMs() {
  static const int64_t origin = PerformanceCounterNow();
  return double(ElapsedMilliseconds(origin));
}

}  // namespace

CWndStyle::CWndStyle() : clockMs(&RealClockMs) {
  msg::TypeItemClicked::Route(this, &CWndStyle::OnTypeItemClicked);
  OnMessage(UM_SUBTYPE_ITEM_CLICKED, &CWndStyle::OnSubTypeItemClicked);
  msg::ThumbnailReady::Route(this, &CWndStyle::OnThumbnailReady);
  msg::FirstEntryReady::Route(this, &CWndStyle::OnFirstEntryReady);
  msg::FirstEntryShown::Route(this, &CWndStyle::OnFirstEntryShown);
  OnMessage(UM_GALLERY_REPAINT, &CWndStyle::OnGalleryRepaint);
  // The thread data points back at this window, which must stay at its address while the worker
  // runs.
  threadData.window = this;
  threadData.owner = this;
}

CWndStyle::~CWndStyle() {
  // The thread reads the catalogue and this window: it ends before either goes.
  worker.Stop();
}

BOOL CWndStyle::Create(CWnd* parent, const RECT& rect, UINT id) {
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
  return CreateEx(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, rect,
                  parent, id);
}

int CWndStyle::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  RECT client{};
  GetClientRect(&client);
  const int W = client.right - client.left;
  const int H = client.bottom - client.top;
  // The strip comes first because its skin height decides what is left for the list: with H = 500
  // and h = 90 the list ends at 410.
  const int h = CreateVariantStrip(subTypeStrip, this, W, H, stripItemWidth, stripItemHeight);
  CreatePictureList(typeList, this, RECT{0, 0, W, H - h}, thumbnailWidth, thumbnailHeight);
  return 0;
}

void CWndStyle::OnDestroy() {
  worker.Stop();
  subTypeStrip.StopAnimation();
  CWnd::OnDestroy();
}

// The first call fills the list with every group. Later calls refresh only Design, whose content
// may have changed, and keep the other entries and their pictures.
void CWndStyle::BuildCatalogue() {
  worker.Stop();
  if (catalogue.Empty()) {
    typeList.RemoveAll();
    catalogue.DeleteAll();
    RegisterGalleryEntries(catalogue, g_pDataMgr ? g_pDataMgr->currentRoot.get() : nullptr);
    GdiCanvas icons, waiting;
    GdiCanvas::CreateFromPng(icons, kGroupIconStripPng);
    GdiCanvas::CreateFromPng(waiting, kWaitingPng);
    int position = 0;
    for (const GalleryGroup& group : GalleryGroups()) {
      const std::vector<CAtomBase*> entries = catalogue.GetCategory(group.key);
      // An empty group takes no position: if Compass had no entries, Clock would move up from
      // position 2 to 1.
      if (entries.empty()) continue;
      typeList.AddGroup(group.caption, position, CutGroupIcon(icons, group.iconX));
      // Each item starts with the waiting picture in place of its thumbnail.
      for (CAtomBase* entry : entries) typeList.AddItem(entry->GetName(), position, waiting, entry);
      if (group.key == kDesignGroupKey) {
        currentEntry = designEntry = entries.front();
        designEntry->selectedVariant = kNoVariantChosen;
      }
      ++position;
    }
    typeList.RecalcLayout(0);
  } else {
    CAtomBase* design = catalogue.GetDesignEntry();
    static_cast<CLibraryDefault*>(design)->SetDesignRoot(g_pDataMgr ? g_pDataMgr->currentRoot.get() : nullptr);
    TypeItem* item = typeList.FindItem(design);
    if (item != nullptr) design->RenderThumbnail(*item->picture, thumbnailWidth, thumbnailHeight, 0);
    currentEntry = designEntry = design;
    design->selectedVariant = kNoVariantChosen;
    typeList.SelectItem(item);
    typeList.RecalcLayout(0);
    subTypeStrip.RemoveAll();
    subTypeStrip.InitBackBuffer();
    GdiCanvas picture;
    design->RenderThumbnail(picture, stripItemWidth, stripItemHeight, 0);
    subTypeStrip.AddItem(picture, L"Design", 0);
    stripEntry_ = design;
    // The strip shows one new item: its scroll and arrows start afresh too.
    subTypeStrip.ResetScroll();
    subTypeStrip.StartAnimation();
  }
  // Set before the pass starts; a click in the list starts its pass with 0 instead.
  freshCatalogue = 1;
  StartPass();
}

void CWndStyle::StartPass() { worker.Start(&CWndStyle::RenderThreadProc, &threadData); }

// A null entry clears the choice but leaves the strip and stripEntry_ as they were.
void CWndStyle::SelectEntry(CAtomBase* entry) {
  currentEntry = entry;
  typeList.SelectItem(typeList.FindItem(entry));
  typeList.Invalidate(TRUE);
  if (entry == nullptr) return;
  stripEntry_ = entry;
  if (entry != designEntry) {
    ShowVariants(subTypeStrip, *entry, stripItemWidth, stripItemHeight);
    return;
  }
  subTypeStrip.RemoveAll();
  GdiCanvas picture;
  entry->RenderThumbnail(picture, stripItemWidth, stripItemHeight, 0);
  subTypeStrip.AddItem(picture, L"Design", 0);
  subTypeStrip.ResetScroll();
  // Item 0 is selected directly, since Design's stored variant may be the 1000 that matches no
  // item.
  subTypeStrip.SetSelectedItem(subTypeStrip.FindItem(0));
  subTypeStrip.StartAnimation();
}

void CWndStyle::SetEntryVariant(int variant) {
  if (currentEntry == nullptr) return;
  // The thumbnail thread reads the variant while it renders.
  std::atomic_ref<int32_t>(currentEntry->selectedVariant).store(variant);
  // Only this entry's picture is rendered again, straight into its list item.
  if (TypeItem* item = typeList.FindItem(currentEntry)) {
    currentEntry->RenderThumbnail(*item->picture, thumbnailWidth, thumbnailHeight, variant);
  }
  typeList.Invalidate(TRUE);
}

// Leaves the result in pendingRoot. Choosing Design clears it, as the design needs no new root;
// another entry is built at the open document's size, or at 160 x 160 when there is none.
void CWndStyle::BuildDocument() {
  if (g_pDataMgr == nullptr || currentEntry == nullptr) return;
  if (currentEntry == designEntry) {
    g_pDataMgr->pendingRoot.reset();
    return;
  }
  const int width = g_pDataMgr->document ? g_pDataMgr->document->width : kDefaultDocumentSize;
  const int height = g_pDataMgr->document ? g_pDataMgr->document->height : kDefaultDocumentSize;
  std::unique_ptr<GGauge::GDataRoot> root = currentEntry->Build(width, height, currentEntry->selectedVariant);
  g_pDataMgr->pendingRoot = std::move(root);
}

LRESULT CWndStyle::OnTypeItemClicked(CAtomBase* entry) {
  if (entry == currentEntry) return 0;
  // The worker ends before currentEntry changes. stripEntry_ is left alone on purpose, so that
  // strip clicks are ignored until the new entry's variants are shown.
  worker.Stop();
  currentEntry = entry;
  freshCatalogue = 0;
  StartPass();
  return 0;
}

LRESULT CWndStyle::OnSubTypeItemClicked(WPARAM wParam, LPARAM) {
  const int variant = int(wParam);
  // Between a click in the list and the pass's selection the strip still shows the previous
  // entry's variants; a variant of those is not one of the new entry's.
  if (currentEntry == nullptr || stripEntry_ != currentEntry) return 0;
  if (variant == currentEntry->selectedVariant) return 0;
  SetEntryVariant(variant);
  BuildDocument();
  // Counted only after the pending root is in place, and not for a repeated click, which returned
  // above.
  if (g_pDataMgr) ++g_pDataMgr->editCounter;
  return 0;
}
