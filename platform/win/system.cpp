/*
 * Answers system metrics and colours from fixed tables, and passes screen, clipboard and dialog
 * requests to the backend. Clipboard text travels in heap blocks whose handle is the block's own
 * address. The clipboard calls share one open flag and one last-read block behind a mutex, and
 * that mutex is released before the backend is called. Reading and writing need OpenClipboard
 * first, and CloseClipboard frees the block last handed out. Both dialog paths keep the owner's
 * top-level window disabled until the backend returns.
 */
#include "platform/win/system.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/win/constants.h"
#include "platform/win/input.h"
#include "platform/win/state.h"
#include "platform/win/window.h"

namespace {

struct Block {
  std::vector<unsigned char> bytes;
};

// A handle is the Block pointer itself, so only values from GlobalAlloc that have not been freed
// may come here.
Block* AsBlock(HGLOBAL h) { return static_cast<Block*>(h); }

struct Clipboard {
  std::mutex m;
  bool open = false;
  HGLOBAL lastRead = nullptr;  // owned by the clipboard until the next read or close
};

// Allocated once and never deleted, so the clipboard stays usable while other static objects are
// torn down at exit.
Clipboard& Clip() {
  static auto* c = new Clipboard;
  return *c;
}

// Disables the owner's top-level while a system dialog runs, like the platform's modal dialogs.
class OwnerDisabler {
 public:
  // Without an owner the dialog stands over the active window (the backend parents it there),
  // which is then disabled the same way.
  explicit OwnerDisabler(HWND owner) : root_(GetAncestor(owner ? owner : GetActiveWindow(), GA_ROOT)) {
    // Remembers the window only if this object disabled it. A window that was already disabled,
    // for example by an outer dialog, stays disabled afterwards.
    if (root_ && IsWindowEnabled(root_)) EnableWindow(root_, FALSE);
    else root_ = nullptr;
  }
  ~OwnerDisabler() {
    // The window may have been destroyed while the dialog ran.
    if (root_ && IsWindow(root_)) EnableWindow(root_, TRUE);
  }

 private:
  HWND root_;
};

// Walks the double-terminated list in pairs: "Text\0*.txt\0All\0*.*\0\0" gives (Text, *.txt) and
// (All, *.*). A null filter gives an empty list.
std::vector<std::pair<std::wstring, std::wstring>> ParseFilter(LPCWSTR filter) {
  std::vector<std::pair<std::wstring, std::wstring>> out;
  if (!filter) return out;
  const wchar_t* p = filter;
  while (*p) {
    std::wstring desc = p;
    p += desc.size() + 1;
    // A description without a pattern ends the list and is dropped.
    if (!*p) break;
    std::wstring pattern = p;
    p += pattern.size() + 1;
    out.emplace_back(std::move(desc), std::move(pattern));
  }
  return out;
}

std::size_t NameStart(const std::wstring& path) {
  const auto slash = path.find_last_of(L"/\\");
  return slash == std::wstring::npos ? 0 : slash + 1;
}

// Loops until the user cancels or a path is accepted. The caller's buffer is written only on
// success, so a FALSE result leaves the initial name in place.
BOOL RunFileDialog(OPENFILENAMEW* ofn, bool save) {
  if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) return FALSE;
  win::FileDialogRequest req;
  req.save = save;
  req.owner = ofn->hwndOwner;
  req.title = ofn->lpstrTitle ? ofn->lpstrTitle : L"";
  req.initialFile = ofn->lpstrFile;
  req.initialDir = ofn->lpstrInitialDir ? ofn->lpstrInitialDir : L"";
  req.defaultExt = ofn->lpstrDefExt ? ofn->lpstrDefExt : L"";
  req.filters = ParseFilter(ofn->lpstrFilter);
  req.filterIndex = ofn->nFilterIndex ? static_cast<int>(ofn->nFilterIndex) : 1;
  req.flags = ofn->Flags;
  OwnerDisabler disabler(ofn->hwndOwner);
  for (;;) {
    auto chosen = win::GetBackend().RunFileDialog(req);
    if (!chosen || chosen->empty()) return FALSE;
    std::wstring path = *chosen;
    const std::size_t nameAt = NameStart(path);
    // The search starts at the file name, so a dot in a folder does not count: "/tmp.d/report"
    // with "txt" becomes "/tmp.d/report.txt". This comes before the overwrite check, which must
    // test the final name.
    if (!req.defaultExt.empty() && path.find(L'.', nameAt) == std::wstring::npos) path += L"." + req.defaultExt;
    if (save && (req.flags & OFN_OVERWRITEPROMPT)) {
      std::error_code ec;
      if (std::filesystem::exists(std::filesystem::path(path), ec)) {
        const std::wstring text = path.substr(nameAt) + L" already exists.\nDo you want to replace it?";
        // Titled as the chooser it answers (which is "Save As" when the program gives none).
        const std::wstring caption = req.title.empty() ? L"Save As" : req.title;
        if (win::GetBackend().RunMessageBox(ofn->hwndOwner, text, caption, MB_YESNO | MB_ICONWARNING) != IDYES) {
          req.initialFile = path;  // ask again, like the platform's dialog that stays open
          continue;
        }
      }
    }
    // The terminator needs room too: with nMaxFile 260 the longest accepted path has 259
    // characters.
    if (path.size() + 1 > ofn->nMaxFile) return FALSE;
    std::copy(path.begin(), path.end(), ofn->lpstrFile);
    ofn->lpstrFile[path.size()] = 0;
    ofn->nFileOffset = static_cast<WORD>(NameStart(path));
    const auto dot = path.find_last_of(L'.');
    // Both offsets index into lpstrFile. "C:/docs/a.txt" gives 8 for the name and 10 for the
    // extension; a name without a dot gives 0.
    ofn->nFileExtension = static_cast<WORD>(dot == std::wstring::npos || dot < ofn->nFileOffset ? 0 : dot + 1);
    return TRUE;
  }
}

}  // namespace

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return win::GetBackend().ScreenSize().cx;
    case SM_CYSCREEN: return win::GetBackend().ScreenSize().cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    default: return 0;
  }
}

// Only the work area query is answered, and data must then point to a RECT.
BOOL SystemParametersInfoW(UINT action, UINT, LPVOID data, UINT) {
  if (action == SPI_GETWORKAREA && data) {
    *static_cast<RECT*>(data) = win::GetBackend().WorkArea();
    return TRUE;
  }
  return FALSE;
}

// Colours are packed with red in the low byte, so the highlight is 0x00D77800. Unlisted indexes
// give black.
DWORD GetSysColor(int index) {
  switch (index) {
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case 5: return RGB(255, 255, 255);   // window
    case 8: return RGB(0, 0, 0);         // window text
    case 13: return RGB(0, 120, 215);    // highlight
    case 14: return RGB(255, 255, 255);  // highlight text
    case 17: return RGB(109, 109, 109);  // grey text
    case 18: return RGB(0, 0, 0);        // button text
    default: return RGB(0, 0, 0);
  }
}

// The flags are ignored: the block is always zero-filled and does not move.
HGLOBAL GlobalAlloc(UINT, std::size_t bytes) {
  auto* b = new Block;
  b->bytes.assign(bytes, 0);
  return b;
}

LPVOID GlobalLock(HGLOBAL block) { return block ? AsBlock(block)->bytes.data() : nullptr; }
BOOL GlobalUnlock(HGLOBAL) { return FALSE; }  // no lock count is kept: "unlocked"

// Deleting null does nothing, so callers may pass an empty lastRead.
HGLOBAL GlobalFree(HGLOBAL block) {
  delete AsBlock(block);
  return nullptr;
}

std::size_t GlobalSize(HGLOBAL block) { return block ? AsBlock(block)->bytes.size() : 0; }

BOOL OpenClipboard(HWND) {
  std::lock_guard lock(Clip().m);
  if (Clip().open) return FALSE;
  Clip().open = true;
  return TRUE;
}

BOOL CloseClipboard() {
  std::lock_guard lock(Clip().m);
  if (!Clip().open) return FALSE;
  Clip().open = false;
  GlobalFree(Clip().lastRead);
  Clip().lastRead = nullptr;
  return TRUE;
}

BOOL EmptyClipboard() {
  {
    std::lock_guard lock(Clip().m);
    if (!Clip().open) return FALSE;
  }
  win::GetBackend().SetClipboardText(L"");
  return TRUE;
}

// On success the block is consumed, and the returned handle only signals success: the caller must
// neither lock nor free it. On a null result the caller still owns the block.
HANDLE SetClipboardData(UINT format, HANDLE data) {
  {
    std::lock_guard lock(Clip().m);
    if (!Clip().open || format != CF_UNICODETEXT || !data) return nullptr;
  }
  const auto& bytes = AsBlock(data)->bytes;
  const auto* text = reinterpret_cast<const wchar_t*>(bytes.data());
  // Bounds the scan, so text without a terminator ends at the block's last whole character.
  const std::size_t max = bytes.size() / sizeof(wchar_t);
  std::size_t n = 0;
  while (n < max && text[n]) ++n;
  win::GetBackend().SetClipboardText(std::wstring(text, n));
  GlobalFree(data);  // the clipboard took the block over; its text now lives in the backend
  return data;
}

// The caller must not free the result, and must copy the text before the next read or close.
HANDLE GetClipboardData(UINT format) {
  {
    std::lock_guard lock(Clip().m);
    if (!Clip().open || format != CF_UNICODETEXT) return nullptr;
  }
  auto text = win::GetBackend().GetClipboardText();
  if (!text || text->empty()) return nullptr;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text->size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(block), text->c_str(), (text->size() + 1) * sizeof(wchar_t));
  std::lock_guard lock(Clip().m);
  GlobalFree(Clip().lastRead);
  Clip().lastRead = block;
  return block;
}

// Works without opening the clipboard, as it looks only at the backend's text.
BOOL IsClipboardFormatAvailable(UINT format) {
  if (format != CF_UNICODETEXT) return FALSE;
  auto text = win::GetBackend().GetClipboardText();
  return text && !text->empty();
}

BOOL GetSaveFileNameW(OPENFILENAMEW* ofn) { return RunFileDialog(ofn, true); }
BOOL GetOpenFileNameW(OPENFILENAMEW* ofn) { return RunFileDialog(ofn, false); }

// Null text shows as empty and a null caption as "Error". The owner is enabled again only after
// the answer is known.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  OwnerDisabler disabler(owner);
  return win::GetBackend().RunMessageBox(owner, text ? text : L"", caption ? caption : L"Error", type);
}
