/*
 * Wraps the system's open and save dialogs: the constructor fills an OPENFILENAMEW whose pointers
 * lead into the object's own strings and buffer, DoModal runs the dialog and keeps the path, and
 * the bare name is cut from it afterwards.
 */
#include "platform/afx/file_dialog.h"

#include <algorithm>

#include "platform/afx/wnd.h"

CFileDialog::CFileDialog(BOOL openDialog, LPCWSTR defaultExt, LPCWSTR fileName, DWORD flags, LPCWSTR filter,
                         CWnd* parent)
    : open_(openDialog != FALSE), defaultExt_(defaultExt ? defaultExt : L""), file_(1024, 0) {
  if (filter) {
    filter_ = filter;
    for (auto& c : filter_) {
      if (c == L'|') c = L'\0';
    }
    // Together with the terminator of c_str this gives the double NUL that ends the filter list,
    // even when the text lacks a final bar.
    filter_.push_back(L'\0');
  }
  if (fileName) {
    const std::wstring name = fileName;
    // Longer names are cut to 1023 characters, so the zero-filled buffer stays terminated.
    std::copy(name.begin(), name.begin() + std::min<std::size_t>(name.size(), file_.size() - 1), file_.begin());
  }
  m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
  m_ofn.lpstrFilter = filter ? filter_.c_str() : nullptr;
  m_ofn.nFilterIndex = 1;
  m_ofn.lpstrFile = file_.data();
  m_ofn.nMaxFile = static_cast<DWORD>(file_.size());
  m_ofn.lpstrDefExt = defaultExt ? defaultExt_.c_str() : nullptr;
  m_ofn.Flags = flags | OFN_EXPLORER;
}

int CFileDialog::DoModal() {
  const BOOL ok = open_ ? GetOpenFileNameW(&m_ofn) : GetSaveFileNameW(&m_ofn);
  if (!ok) return IDCANCEL;
  path_ = m_ofn.lpstrFile;
  return IDOK;
}

std::wstring CFileDialog::GetFileName() const {
  const auto slash = path_.find_last_of(L"/\\");
  return slash == std::wstring::npos ? path_ : path_.substr(slash + 1);
}
