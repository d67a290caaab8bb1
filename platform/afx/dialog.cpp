/*
 * Creates dialogs from templates looked up by id and runs them modeless or modal. DoModal creates
 * an ordinary window, disables the owner and runs its own loop until EndDialog supplies the
 * result. UpdateData moves values through DoDataExchange, once at initialisation and again on OK.
 */
#include "platform/afx/dialog.h"

#include "platform/afx/app.h"

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // DoDataExchange runs on each UpdateData, so a control is subclassed the first time and left
  // alone afterwards.
  if (!dx || control.m_hWnd) return;  // bound already
  control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  templateId_ = templateId;
  parent_ = parent;
  return CreateFromTemplate(parent, false);
}

BOOL CDialog::CreateFromTemplate(CWnd* parent, bool modal) {
  const win::DialogTemplate* t = win::FindDialogTemplate(static_cast<int>(templateId_));
  if (!t) return FALSE;
  modal_ = modal;
  // The style may change below, so a copy is edited and the stored template stays as it is.
  win::DialogTemplate copy = *t;
  if (modal) copy.style &= ~WS_VISIBLE;  // shown once initialised
  HWND parentHwnd = parent ? parent->m_hWnd : nullptr;
  // An owner has to be a top-level window; a parent that is a child control is replaced by its
  // root.
  if (modal && parentHwnd) parentHwnd = ::GetAncestor(parentHwnd, GA_ROOT);
  const HWND h = RunHookedCreation([&] { return ::CreateDialogIndirectParamW(nullptr, &copy, parentHwnd, nullptr, 0); });
  return h != nullptr;
}

INT_PTR CDialog::DoModal() {
  CWnd* parent = parent_ ? parent_ : AfxGetMainWnd();
  const HWND owner = parent ? ::GetAncestor(parent->m_hWnd, GA_ROOT) : nullptr;
  // Here -1 stands for not ended yet; it is also what a failed creation returns.
  m_nModalResult = -1;
  if (!CreateFromTemplate(parent, true)) return -1;
  // An owner that was already disabled, such as by an outer modal dialog, must not be enabled when
  // this one closes.
  const bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
  if (ownerWasEnabled) ::EnableWindow(owner, FALSE);
  // A dialog the framework places itself (no position in the template) opens centred.
  const win::DialogTemplate* t = win::FindDialogTemplate(static_cast<int>(templateId_));
  if (t && t->x == 0 && t->y == 0) CenterWindow(parent);
  int result = m_nModalResult;
  // OnInitDialog may already have called EndDialog; then the stored result is returned and the
  // dialog is neither shown nor looped.
  if (m_hWnd && m_nModalResult == -1) {
    ShowWindow(SW_SHOWNORMAL);  // activation gives the first tab stop the focus
    result = RunModalLoop();
  }
  // The owner is enabled before the dialog is hidden, since otherwise Windows could activate some
  // other window.
  if (ownerWasEnabled && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
  if (m_hWnd) {
    ShowWindow(SW_HIDE);
    DestroyWindow();
  }
  if (owner && ::IsWindow(owner)) ::SetActiveWindow(owner);
  modal_ = false;
  return result;
}

void CDialog::EndDialog(int result) {
  if (modal_) {
    // Only the result is stored and the loop ended; DoModal destroys the window afterwards.
    m_nModalResult = result;
    EndModalLoop(result);
  } else {
    ::EndDialog(m_hWnd, result);
  }
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

BOOL CDialog::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (msg == WM_INITDIALOG) {
    *result = OnInitDialog();
    return TRUE;
  }
  return CWnd::OnWndMsg(msg, wParam, lParam, result);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  // BN_CLICKED is 0, so the IDOK and IDCANCEL commands that Enter and Esc produce pass this test
  // too.
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    default: return FALSE;
  }
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  // Only keyboard messages go to IsDialogMessageW, which handles Tab, the arrow keys, Enter and
  // Esc; others take the normal dispatch.
  const bool input = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST);
  return input && ::IsDialogMessageW(m_hWnd, msg);
}
