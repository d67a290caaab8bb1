#pragma once
// Re-skins the standard controls of registered dialogs: a thread hook sees each window being
// created and destroyed, and every static text, group box and check box of a registered dialog
// is subclassed into our own class (CStaticLabel, CStaticLine, CCheckBox) and released again
// when its window goes.
//
// Use: the document manager calls Install() when it binds to the main window and Uninstall()
// when it unbinds; each property page calls RegisterDialog(its HWND) in its OnInitDialog, after
// the dialog's controls are laid out. The page then finds the wrapper of a check box with
// CHookManager::Instance().CheckBoxOf(hwnd) to set its checked flag.
#include <map>
#include <memory>

#include "controls/check_box.h"
#include "controls/static_label.h"
#include "platform/win/win.h"

// One kind of converted control: which windows it takes, and the wrappers made for them.
template <class T>
class CHookCtrl {
 public:
  explicit CHookCtrl(const wchar_t* className) : className_(className) {}
  virtual ~CHookCtrl();
  CHookCtrl(const CHookCtrl&) = delete;
  CHookCtrl& operator=(const CHookCtrl&) = delete;

  // The class name matches (ignoring case; an empty name matches any class).
  virtual bool Match(HWND hwnd);
  // Wraps the window unless it is wrapped already; false when it does not match.
  bool Attach(HWND hwnd);
  // Gives the window its own procedure back and frees the wrapper; false when not wrapped here.
  bool Detach(HWND hwnd);
  T* Find(HWND hwnd) const;
  std::size_t Count() const { return wrappers_.size(); }

 protected:
  const wchar_t* className_;

 private:
  std::map<HWND, std::unique_ptr<T>> wrappers_;
};

// BS_GROUPBOX buttons.
class CHookGroupbox : public CHookCtrl<CStaticLine> {
 public:
  CHookGroupbox() : CHookCtrl(L"Button") {}
  bool Match(HWND hwnd) override;
};

// Check-box types of buttons (2, 3, 6, 10); push, radio, 3-state and owner-drawn buttons stay.
class CHookCheckBox : public CHookCtrl<CCheckBox> {
 public:
  CHookCheckBox() : CHookCtrl(L"Button") {}
  bool Match(HWND hwnd) override;
};

// Radio buttons are bound by their pages themselves; this entry is never consulted.
class CHookRadioBox : public CHookCtrl<CRadioBox> {
 public:
  CHookRadioBox() : CHookCtrl(L"Button") {}
};

class CHookManager {
 public:
  static CHookManager& Instance();

  // Installs the thread's hook unless one is installed; true when a hook is in place.
  bool Install();
  // Removes the hook when one is installed.
  void Uninstall();
  bool Installed() const { return hook != nullptr; }

  // Adds the dialog (once) and converts the children it already has.
  void RegisterDialog(HWND dialog);
  bool IsInRegisteredDialog(HWND control) const;

  static LRESULT CallWndProc(int code, WPARAM wParam, LPARAM lParam);
  void SubstituteControl(HWND hwnd);
  void ReleaseControl(HWND hwnd);

  // The wrappers made for a window, or null.
  CStaticLabel* LabelOf(HWND hwnd) const { return label_.Find(hwnd); }
  CStaticLine* GroupOf(HWND hwnd) const { return group_.Find(hwnd); }
  CCheckBox* CheckBoxOf(HWND hwnd) const { return check_.Find(hwnd); }

  HHOOK hook = nullptr;

 private:
  CHookManager() = default;

  CHookCtrl<CStaticLabel> label_{L"Static"};
  CHookGroupbox group_;
  CHookRadioBox radio_;
  CHookCheckBox check_;
  // Dialogs leave the set when their window is destroyed, so a reused handle is never taken
  // for a registered dialog.
  std::map<HWND, HWND> dialogs_;
};
