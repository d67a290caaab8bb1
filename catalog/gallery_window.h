#pragma once
// The gallery page: every template of the template library plus one entry for the current
// design, in thirteen groups of 128 x 128 thumbnails, with the chosen entry's variants in a strip
// below. A worker thread renders the thumbnails from the entry the user looks at outward and
// hands each to the window; choosing a template or a variant builds it at the document's size
// into the document manager's pending root.
#include <cstdint>
#include <functional>
#include <vector>

#include "catalog/subtype_control.h"
#include "catalog/type_control.h"
#include "entries/atom_base.h"
#include "platform/afx/wnd.h"
#include "ui/worker_thread.h"

class CWndStyle;

inline constexpr UINT IDC_HOST_PAGE_GALLERY = 10004;

// The thumbnail thread's record: the way back to its window.
class CMyThreadData : public ThreadData {
 public:
  CWndStyle* window = nullptr;
};

class CWndStyle : public CWnd {
 public:
  CWndStyle();
  ~CWndStyle() override;

  // The child page window (its list and strip are made in OnCreate).
  BOOL Create(CWnd* parent, const RECT& rect, UINT id = IDC_HOST_PAGE_GALLERY);
  // First call: registers the Design entry and every template and starts the thumbnail pass.
  // Later calls: refresh the Design entry from the current design and restart the pass.
  void BuildCatalogue();
  // Shows the entry as chosen: list highlight and its variants in the strip.
  void SelectEntry(CAtomBase* entry);
  // Stores the variant in the current entry and re-renders its list thumbnail.
  void SetEntryVariant(int variant);
  // The current entry into the pending root at the document's size (the Design entry: none).
  void BuildDocument();
  // Waits for the thumbnail thread to end (sets its stop event first).
  void StopThumbnails() { worker.Stop(); }

  // The pass order: the current entry, those after it in catalogue order, then those before it,
  // nearest first.
  static std::vector<CAtomBase*> MakeRenderOrder(CWndStyle* window);
  static uint32_t RenderThreadProc(void* holder);

  CTypeControl typeList;
  CSubTypeControl subTypeStrip;
  int32_t thumbnailWidth = 128;
  int32_t thumbnailHeight = 128;
  int32_t stripItemWidth = 80;
  int32_t stripItemHeight = 80;
  CAtomBase* currentEntry = nullptr;  // borrowed from the catalogue
  CAtomBase* designEntry = nullptr;   // borrowed from the catalogue
  AtomCatalogue catalogue;
  int32_t freshCatalogue = 1;  // 1: the pass was started by BuildCatalogue (it ends with 3036)
  WorkerThread worker;
  CMyThreadData threadData;
  // The pass's clock in milliseconds; tests replace it.
  std::function<double()> clockMs;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

 private:
  LRESULT OnTypeItemClicked(CAtomBase* entry);
  LRESULT OnSubTypeItemClicked(WPARAM variant, LPARAM);
  LRESULT OnThumbnailReady(CAtomBase* const* entry, GdiCanvas* picture);
  LRESULT OnFirstEntryReady(CAtomBase* const* entry, CAtomBase* const*);
  LRESULT OnFirstEntryShown(CAtomBase* const* entry, CAtomBase* const*);
  LRESULT OnGalleryRepaint(WPARAM, LPARAM);
  void StartPass();
  // The strip's variants belong to this entry (null: none yet).
  CAtomBase* stripEntry_ = nullptr;
};
