// The gallery's thumbnail pass: the worker thread and the handlers of what it sends.
#include <algorithm>
#include <atomic>
#include <memory>

#include "catalog/gallery_window.h"
#include "document/data_mgr.h"
#include "ui/message_params.h"
#include "ui/messages.h"

namespace {

constexpr double kRepaintEveryMs = 100.0;
constexpr int32_t kLastGroupKey = 12;

}  // namespace

// Puts the current entry first, so its picture is ready first. Entries are visited from the last
// group key down, each group from its end; up to and including the current one each goes to the
// front, later ones to the back. Visiting A, B, C, D with C current gives C, B, A, D. If the
// current entry is not found, the whole sequence is reversed.
std::vector<CAtomBase*> CWndStyle::MakeRenderOrder(CWndStyle* window) {
  std::vector<CAtomBase*> order;
  bool currentSeen = false;
  for (int32_t key = kLastGroupKey; key >= 0; --key) {
    const std::vector<CAtomBase*> entries = window->catalogue.GetCategory(key);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (!currentSeen) {
        order.insert(order.begin(), *it);
      } else {
        order.push_back(*it);
      }
      if (*it == window->currentEntry) currentSeen = true;
    }
  }
  return order;
}

uint32_t CWndStyle::RenderThreadProc(void* holder) {
  auto* worker = static_cast<WorkerThread*>(holder);
  CWndStyle* self = static_cast<CMyThreadData*>(worker->data)->window;
  const HWND hwnd = self->m_hWnd;
  const std::vector<CAtomBase*> order = MakeRenderOrder(self);
  double start = self->clockMs();
  const int width = self->thumbnailWidth;
  const int height = self->thumbnailHeight;
  auto stopped = [worker] { return worker->stop.Wait(0); };

  for (size_t i = 0; i < order.size(); ++i) {
    CAtomBase* entry = order[i];
    // The first entry passes even when already rendered, because the first-entry message is sent
    // from this branch.
    if (entry->thumbnailRendered == 0 || i == 0) {
      const int variant =
          entry == self->designEntry ? 0 : std::atomic_ref<int32_t>(entry->selectedVariant).load();
      auto picture = std::make_unique<GdiCanvas>();
      entry->RenderThumbnail(*picture, width, height, variant);
      if (stopped()) return 0;
      msg::ThumbnailReady::Send(hwnd, &entry, picture.get());
      // A send that a stop cut short leaves the picture with us; a delivered one hands it over.
      if (!win::LastSendDelivered()) return 0;
      picture.release();
      // With pictures taking 40 ms each, the third reaches 120 ms and posts a repaint, so the list
      // is not redrawn for each picture.
      if (self->clockMs() - start > kRepaintEveryMs) {
        ::PostMessageW(hwnd, UM_GALLERY_REPAINT, 0, 0);
        start = self->clockMs();
      }
      if (stopped()) return 0;
      if (i == 0) {
        if (self->freshCatalogue == 1) {
          msg::FirstEntryShown::Send(hwnd, &entry, &entry);
        } else {
          msg::FirstEntryReady::Send(hwnd, &entry, &entry);
        }
        if (!win::LastSendDelivered()) return 0;
        start = self->clockMs();
      }
      // Marked last, so an entry whose turn is cut short by a stop keeps its old flag.
      entry->thumbnailRendered = 1;
    }
    if (stopped()) return 0;
  }
  // Shows the pictures delivered since the last timed repaint.
  if (::IsWindow(hwnd)) ::PostMessageW(hwnd, UM_GALLERY_REPAINT, 0, 0);
  return 0;
}

// Takes ownership at once, so a picture for an entry that is not in the list is freed on return.
// Repainting is left to UM_GALLERY_REPAINT.
LRESULT CWndStyle::OnThumbnailReady(CAtomBase* const* entry, GdiCanvas* picture) {
  std::unique_ptr<GdiCanvas> owned(picture);
  if (TypeItem* item = typeList.FindItem(*entry)) item->picture = std::move(owned);
  return 0;
}

LRESULT CWndStyle::OnFirstEntryReady(CAtomBase* const* entry, CAtomBase* const*) {
  SelectEntry(*entry);
  BuildDocument();
  if (g_pDataMgr) ++g_pDataMgr->editCounter;
  return 0;
}

// Unlike OnFirstEntryReady it neither calls BuildDocument nor counts an edit; the worker chooses
// it when freshCatalogue is 1.
LRESULT CWndStyle::OnFirstEntryShown(CAtomBase* const* entry, CAtomBase* const*) {
  SelectEntry(*entry);
  return 0;
}

LRESULT CWndStyle::OnGalleryRepaint(WPARAM, LPARAM) {
  typeList.Invalidate(TRUE);
  return 0;
}
