#pragma once
// The framework's dialog: created from template data, modeless (Create) or modal (DoModal),
// with OnInitDialog, OnOK and OnCancel, and the control binding of data exchange.
#include "platform/afx/wnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
};

// Binds the dialog's control id to the object by subclassing it (once).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr) : templateId_(templateId), parent_(parent) {}

  // Modeless: a dialog from the template inside (or owned by) parent.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Modal: runs until EndDialog and returns its result (-1 when the dialog could not be made).
  virtual INT_PTR DoModal();
  void EndDialog(int result);

  // The framework's initialisation: data exchange into the controls. Returns TRUE to give the
  // focus to the first tab stop.
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange*) {}
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  UINT GetTemplateId() const { return templateId_; }

  BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Keyboard input goes through the dialog manager (Tab, Enter, Escape).
  BOOL PreTranslateMessage(MSG* msg) override;

 private:
  BOOL CreateFromTemplate(CWnd* parent, bool modal);
  UINT templateId_ = 0;
  CWnd* parent_ = nullptr;
  bool modal_ = false;
};
