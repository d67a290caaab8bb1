#pragma once
// The framework's file dialog: filters in the "Description|patterns|...|" form.
#include <string>
#include <vector>

#include "platform/win/win.h"

class CWnd;

class CFileDialog {
 public:
  CFileDialog(BOOL openDialog, LPCWSTR defaultExt = nullptr, LPCWSTR fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR filter = nullptr,
              CWnd* parent = nullptr);
  // IDOK with the chosen path, or IDCANCEL.
  int DoModal();
  std::wstring GetPathName() const { return path_; }
  std::wstring GetFileName() const;

  OPENFILENAMEW m_ofn;

 private:
  bool open_;
  std::wstring defaultExt_;
  std::wstring filter_;  // converted to the NUL-separated form
  std::vector<wchar_t> file_;
  std::wstring path_;
};
