#pragma once
// The document manager: the one hub every window, page and command reaches through g_pDataMgr.
// It owns the shared UI resources, the page registry, the current and the pending root and the
// command lists; it runs every undoable edit and saves the document. UI thread only.
#include <memory>
#include <string>

#include "document/command_stack.h"
#include "document/design_page_link.h"
#include "document/notify.h"
#include "document/page_registry_link.h"
#include "model/data_root.h"
#include "model/document.h"
#include "platform/win/types.h"
#include "ui/ui_resources.h"

class CWnd;

// The host's undo and redo buttons, found by their ids.
inline constexpr UINT IDC_HOST_UNDO = 10007;
inline constexpr UINT IDC_HOST_REDO = 10008;

class CDataMgr : public INotify {
 public:
  CDataMgr() = default;
  ~CDataMgr() override;
  CDataMgr(const CDataMgr&) = delete;
  CDataMgr& operator=(const CDataMgr&) = delete;

  // The one manager, stored in g_pDataMgr.
  static CDataMgr* CreateInstance();
  // Deletes the manager and clears g_pDataMgr.
  static void DeleteInstance();

  // The page registry is made by the factory handed down at start-up (none: no registry).
  static void SetPageRegistryFactory(PageRegistryFactory factory);
  // The dialog-control hook that Bind installs for the calling thread and Unbind removes; the
  // handle lives with the hook's owner.
  static void SetControlHook(HOOKPROC procedure, HHOOK* handle);

  // Font set, colour table, shared images, page registry, in this order.
  void CreateResources();
  void FreeResources();

  // Clears both lists, deletes both roots, takes over the document's root, remembers the design
  // page and the host (whose undo and redo buttons it keeps up to date), resets the registry
  // onto the design page's layer tree and installs the control hook.
  void Bind(IDesignPage* designPage, CWnd* host);
  void Unbind();

  // Runs a new edit and takes the command: the redo list is cleared, a successful command goes
  // on the undo list, a failed one is destroyed; then the edit is counted, the previews are
  // refreshed and the undo and redo buttons follow the lists.
  void ExecuteCommand(CCommand* command);
  // The same without refreshing the previews.
  void ExecuteCommandNoRefresh(CCommand* command);
  // Undo and redo buttons of the host disabled exactly when their lists are empty.
  void UpdateUndoRedoButtons();

  // NOTIFY_SAVE saves; every code returns 0.
  int Notify(const NotifyRecord* record) override;

  // The registry's layer tree; null without registry or tree.
  CMultiLayerControl* LayerTree() const;

  std::unique_ptr<UiFontSet> fontSet;
  std::unique_ptr<UiColorTable> colorTable;
  std::unique_ptr<SharedImageSet> sharedImages;
  std::unique_ptr<IPageRegistry> pageRegistry;
  std::unique_ptr<GGauge::GDataRoot> currentRoot;
  std::unique_ptr<GGauge::GDataRoot> pendingRoot;
  IDesignPage* designPage = nullptr;  // borrowed
  CWnd* host = nullptr;               // borrowed
  int editCounter = 0;
  CommandStack commandStack;
  GGauge::GaugeDocument* document = nullptr;  // borrowed

 private:
  void RunCommand(CCommand* command, bool refresh);
  void Save();
};

extern CDataMgr* g_pDataMgr;
