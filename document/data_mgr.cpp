#include "document/data_mgr.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "controls/cartoon_button.h"
#include "platform/afx/file_dialog.h"
#include "platform/afx/wnd.h"
#include "platform/sys/utf.h"
#include "platform/win/hooks.h"
#include "platform/win/system.h"

CDataMgr* g_pDataMgr = nullptr;

namespace {

PageRegistryFactory g_registryFactory = nullptr;
HOOKPROC g_hookProc = nullptr;
HHOOK* g_hookHandle = nullptr;

// What the path names (through links); false when nothing is there or the name is not text.
bool StatPath(const std::wstring& path, struct stat& st) {
  try {
    return stat(sys::ToUtf8(path).c_str(), &st) == 0;
  } catch (const sys::TextConversionError&) {
    return false;
  }
}

// A file whose mode forbids writing is not replaced, as it would not be on the platform the
// program comes from; checked on the mode bits because an administrator may write anything.
bool IsReadOnlyFile(const std::wstring& path) {
  struct stat st {};
  return StatPath(path, st) && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

void ReportFailedSave(const std::wstring& path, int error, bool existed) {
  std::string reason = std::strerror(error);
  std::wstring text = L"The design could not be saved to \"" + path + L"\".\n\n";
  text += sys::FromUtf8(reason) + (existed ? L".\n\nThe file was left as it was." : L".\n\nNothing was written.");
  MessageBoxW(nullptr, text.c_str(), L"Dravimont", MB_OK | MB_ICONERROR);
}

}  // namespace

CDataMgr::~CDataMgr() {
  // Commands may still hold objects of the roots; they go first.
  commandStack.Clear();
}

CDataMgr* CDataMgr::CreateInstance() {
  if (!g_pDataMgr) g_pDataMgr = new CDataMgr();
  return g_pDataMgr;
}

void CDataMgr::DeleteInstance() {
  delete g_pDataMgr;
  g_pDataMgr = nullptr;
}

void CDataMgr::SetPageRegistryFactory(PageRegistryFactory factory) { g_registryFactory = factory; }

void CDataMgr::SetControlHook(HOOKPROC procedure, HHOOK* handle) {
  g_hookProc = procedure;
  g_hookHandle = handle;
}

void CDataMgr::CreateResources() {
  fontSet = std::make_unique<UiFontSet>();
  colorTable = std::make_unique<UiColorTable>();
  sharedImages = std::make_unique<SharedImageSet>();
  pageRegistry = g_registryFactory ? g_registryFactory() : nullptr;
}

void CDataMgr::FreeResources() {
  fontSet.reset();
  colorTable.reset();
  sharedImages.reset();
  pageRegistry.reset();
}

void CDataMgr::Bind(IDesignPage* page, CWnd* hostWindow) {
  commandStack.Clear();
  currentRoot.reset();
  pendingRoot.reset();
  designPage = page;
  host = hostWindow;
  editCounter = 0;
  if (document && document->root) {
    if (document->startUpRoot.get() == document->root) {
      currentRoot = std::move(document->startUpRoot);
    } else {
      // A root the holder does not keep belongs to someone else: the design gets its own copy.
      currentRoot.reset(document->root->Clone());
    }
    document->root = nullptr;
  }
  if (pageRegistry) pageRegistry->BindLayerTree(designPage ? designPage->GetLayerTree() : nullptr);
  if (g_hookProc && g_hookHandle && !*g_hookHandle)
    *g_hookHandle = SetWindowsHookExW(WH_CALLWNDPROC, g_hookProc, nullptr, GetCurrentThreadId());
}

void CDataMgr::Unbind() {
  commandStack.Clear();
  if (pageRegistry) pageRegistry->RemoveAll();
  currentRoot.reset();
  pendingRoot.reset();
  if (g_hookHandle && *g_hookHandle) {
    UnhookWindowsHookEx(*g_hookHandle);
    *g_hookHandle = nullptr;
  }
}

void CDataMgr::ExecuteCommand(CCommand* command) { RunCommand(command, true); }

void CDataMgr::ExecuteCommandNoRefresh(CCommand* command) { RunCommand(command, false); }

void CDataMgr::RunCommand(CCommand* raw, bool refresh) {
  std::unique_ptr<CCommand> command(raw);
  CommandStack::DeleteCommandList(commandStack.redoList);
  if (command && command->Execute()) commandStack.Push(std::move(command));
  command.reset();
  ++editCounter;
  if (refresh && designPage) designPage->RefreshPreviews();
  UpdateUndoRedoButtons();
}

void CDataMgr::UpdateUndoRedoButtons() {
  if (!host || !host->m_hWnd) return;
  auto button = [this](int id) {
    return dynamic_cast<CCartoonButton*>(CWnd::FromHandlePermanent(::GetDlgItem(host->m_hWnd, id)));
  };
  if (CCartoonButton* undo = button(IDC_HOST_UNDO)) undo->SetDisabled(commandStack.undoList.empty());
  if (CCartoonButton* redo = button(IDC_HOST_REDO)) redo->SetDisabled(commandStack.redoList.empty());
}

int CDataMgr::Notify(const NotifyRecord* record) {
  if (record && record->code == NOTIFY_SAVE) Save();
  return 0;
}

CMultiLayerControl* CDataMgr::LayerTree() const { return pageRegistry ? pageRegistry->GetLayerTree() : nullptr; }

void CDataMgr::Save() {
  if (!currentRoot || currentRoot->layers.empty()) return;
  CFileDialog dialog(FALSE, L"gauge", L"gauge1.gauge", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                     L"Dravimont (*.gauge)|*.gauge|", nullptr);
  if (dialog.DoModal() != IDOK) return;
  const std::wstring path = dialog.GetPathName();

  GGauge::GaugeDocument fallback;
  GGauge::GaugeDocument& holder = document ? *document : fallback;
  int saved = 0;
  int error = EACCES;
  struct stat st {};
  const bool existed = StatPath(path, st);  // a failed save leaves it as it was
  if (!IsReadOnlyFile(path)) {
    holder.root = currentRoot.get();
    errno = 0;
    saved = holder.SaveToFile(path);
    error = errno ? errno : EIO;
    holder.root = nullptr;
  }
  // The design, the lists and the counter stay as they are either way; only the user hears.
  if (!saved) ReportFailedSave(path, error, existed);
}
