/*
 * Turns a text edit into a number field. Typed characters and pastes are judged by the text they
 * would leave behind, and a commit parses, clamps, reformats and selects that text. The field
 * value holds the number last set or committed and shown_ the text last written; Commit compares
 * against both to decide whether the parent is told, while CommitValue tells it regardless.
 */
#include "controls/float_edit.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "controls/back_buffer_paint.h"
#include "controls/value_popup.h"
#include "platform/win/dialog.h"
#include "platform/win/system.h"
#include "ui/message_params.h"
#include "ui/ui_resources.h"

namespace {

constexpr int kTextFont = 2;
constexpr int kButtonGap = 3;
constexpr int kButtonWidth = 14;
// Beyond this a whole number is no longer formatted as an int.
constexpr double kIntLimit = 2147483647.0;

// The leading number of the text in the C locale's notation; 0 when there is none or it is not
// finite.
double ParseLeadingNumber(const std::wstring& text) {
  std::string narrow;
  for (wchar_t c : text) {
    if (c > 0x7F) break;
    narrow.push_back(char(c));
  }
  // Under a locale with a decimal comma, strtod would stop at the dot and read 1.5 as 1. The
  // program's locale serves only if the C one cannot be created.
  locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  char* end = nullptr;
  const double v = c ? strtod_l(narrow.c_str(), &end, c) : std::strtod(narrow.c_str(), &end);
  if (c) freelocale(c);
  return std::isfinite(v) ? v : 0.0;
}

std::wstring Widen(const char* s) { return std::wstring(s, s + std::strlen(s)); }

}  // namespace

// Checks characters, not grammar, so a half-typed "-" can stand. "1-2" passes too and is later
// parsed as 1.
bool IsNumericText(const std::wstring& text) {
  for (wchar_t c : text) {
    if (!((c >= L'0' && c <= L'9') || c == L'.' || c == L'-')) return false;
  }
  return true;
}

CFloatEdit::CFloatEdit() {
  OnMessage(WM_PASTE, [this](WPARAM, LPARAM) -> LRESULT {
    // Pastes that do not come from Ctrl+V are held to the same rule.
    return CheckPaste() ? Default() : 0;
  });
}

CFloatEdit::~CFloatEdit() = default;

void CFloatEdit::Format(double& v, std::wstring& text) const {
  // NaN fails both range comparisons and would slip through the clamp.
  if (std::isnan(v)) v = 0.0;
  if (rangeFlag) {
    if (v < min) v = min;
    if (v > max) v = max;
  }
  char buf[512];
  if (decimals == 0) {
    // Cuts toward zero instead of rounding: 2.9 shows as 2. Going through int also shows -0.4 as
    // 0, not -0.
    const double whole = std::trunc(v);
    if (std::fabs(whole) <= kIntLimit) {
      std::snprintf(buf, sizeof buf, "%d", int(whole));
    } else {
      std::snprintf(buf, sizeof buf, "%.0f", whole);
    }
  } else {
    // The cap keeps the text inside the buffer: the largest double has 309 whole digits, so with
    // sign, point and 30 decimals it takes 341 characters.
    const int digits = decimals < 0 ? 0 : (decimals > 30 ? 30 : decimals);
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  }
  text = Widen(buf);
}

void CFloatEdit::SetValue(double v) {
  std::wstring text;
  Format(v, text);
  // Read back from the text, so 2.345 with one decimal is kept as 2.3.
  value = ParseLeadingNumber(text);
  shown_ = text;
  if (m_hWnd) SetWindowText(text.c_str());
}

// The result is clamped but not rounded: a typed 2.345 with one decimal is shown as 2.3 yet
// returned as 2.345.
double CFloatEdit::Reformat() {
  double v = ParseLeadingNumber(GetWindowText());
  std::wstring text;
  Format(v, text);
  shown_ = text;
  SetWindowText(text.c_str());
  SelectAllAndShow();
  return v;
}

void CFloatEdit::Commit() {
  // Must be read before Reformat, which overwrites both the text and shown_.
  const bool untouched = GetWindowText() == shown_;
  const double v = Reformat();
  if (untouched || v == value) return;
  value = v;
  const HWND parent = ::GetParent(m_hWnd);
  if (parent) msg::ValueChanged::Send(parent, &value, this);
}

void CFloatEdit::CommitValue() {
  SetFocus();
  value = Reformat();
  const HWND parent = ::GetParent(m_hWnd);
  if (parent) msg::ValueChanged::Send(parent, &value, this);
}

void CFloatEdit::PreSubclassWindow() { SetValue(0); }

int CFloatEdit::OnCreate(LPCREATESTRUCT cs) {
  if (CSkinnedEdit::OnCreate(cs) == -1) return -1;
  SetValue(0);
  return 0;
}

// Builds the text that would result from replacing the selection: in "12.5" with "2." selected,
// inserting "7" gives "175". The bounds are clamped because substr throws when its start lies past
// the end.
std::wstring CFloatEdit::WouldHold(const std::wstring& inserted) const {
  std::wstring text = GetWindowText();
  int start = 0, end = 0;
  GetSel(start, end);
  start = std::max(0, std::min(start, int(text.size())));
  end = std::max(start, std::min(end, int(text.size())));
  return text.substr(0, size_t(start)) + inserted + text.substr(size_t(end));
}

bool CFloatEdit::CheckPaste() {
  if (!OpenClipboard(m_hWnd)) return false;
  bool accepted = false;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(static_cast<HGLOBAL>(data)))) {
      const std::size_t capacity = GlobalSize(static_cast<HGLOBAL>(data)) / sizeof(wchar_t);
      // The block may lack a terminating zero, so its size bounds the length.
      const std::wstring pasted(locked, wcsnlen(locked, capacity));
      GlobalUnlock(static_cast<HGLOBAL>(data));
      std::wstring text = WouldHold(pasted);
      const std::size_t limit = GetLimitText();
      // Only what fits the edit's limit is judged; characters beyond it cause no refusal.
      if (text.size() > limit) text.resize(limit);
      accepted = IsNumericText(text);
    }
  }
  CloseClipboard();
  return accepted;
}

void CFloatEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
  // Control keys arrive as character codes: Tab 9, Enter 13, Ctrl+C 3, Ctrl+X 24, Backspace 8,
  // Ctrl+V 22. Other control codes reach the default case and are dropped as not numeric.
  switch (ch) {
    case 9: {
      const bool back = (GetAsyncKeyState(VK_LSHIFT) & 0x8000) != 0;
      const HWND parent = ::GetParent(m_hWnd);
      if (HWND next = parent ? GetNextDlgTabItem(parent, m_hWnd, back) : nullptr) ::SetFocus(next);
      return;
    }
    case 13: Commit(); return;
    case 3:
    case 24:
    case 8: CSkinnedEdit::OnChar(ch, repeat, flags); return;
    case 22:
      if (CheckPaste()) {
        CSkinnedEdit::OnChar(ch, repeat, flags);
      } else {
        SetSel(0, 0, TRUE);
        SendMessage(EM_SCROLLCARET);
      }
      return;
    default:
      if (IsNumericText(WouldHold(std::wstring(1, wchar_t(ch))))) CSkinnedEdit::OnChar(ch, repeat, flags);
      return;
  }
}

void CFloatEdit::OnNcDestroy() {
  CSkinnedEdit::OnNcDestroy();
  // The button is a child of the edit's parent, so it does not go with the edit's window. Its own
  // window may already be gone, hence the handle check.
  if (popButton_ && popButton_->m_hWnd) popButton_->DestroyWindow();
  popButton_.reset();
}

HBRUSH CFloatEdit::CtlColor(CDC* dc, UINT) {
  UiColorTable& colors = SharedUiColors();
  dc->SelectObject(SharedUiFonts().Get(kTextFont));
  const bool enabled = !IsControlDisabled(m_hWnd);
  dc->SetTextColor(colors.Color(enabled ? 4 : 6));
  // Text background and brush are picked by the same state; a mismatch would show as a box behind
  // the characters.
  dc->SetBkColor(colors.Color(enabled ? 5 : 7));
  return *colors.Brush(enabled ? 1 : 3);
}

void CFloatEdit::AttachPopButton(int sliderLength, double a, double b) {
  if (!popButton_) {
    CRect client, outer;
    GetClientRect(&client);
    GetWindowRect(&outer);
    const int outerHeight = outer.Height();
    RECT r;
    r.left = client.right + kButtonGap;
    r.right = r.left + kButtonWidth;
    // Centres a button of the edit's outer height on the client area: heights 16 and 20 give a top
    // of -2 and a bottom of 18.
    r.top = client.top + (client.Height() - outerHeight) / 2;
    r.bottom = r.top + outerHeight;
    // The rectangle is relative to the edit, but the button is the parent's child, so it passes
    // through screen coordinates.
    ClientToScreen(&r);
    const HWND parent = ::GetParent(m_hWnd);
    POINT topLeft{r.left, r.top};
    if (parent) ::ScreenToClient(parent, &topLeft);
    const RECT inParent{topLeft.x, topLeft.y, topLeft.x + kButtonWidth, topLeft.y + outerHeight};
    popButton_ = std::make_unique<CButtonPopValue>();
    popButton_->editBound = 1;
    popButton_->Create(L"", WS_CHILD | WS_VISIBLE, inParent, CWnd::FromHandle(parent), 0);
    popButton_->ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    popButton_->boundEdit = this;
  }
  popButton_->sliderLength = sliderLength;
  popButton_->minimum = std::min(a, b);
  popButton_->maximum = std::max(a, b);
}

void CFloatEdit::PaintFrame() { PaintEditFrame(this); }

void PaintEditFrame(CFloatEdit* edit) {
  if (!edit || !edit->m_hWnd) return;
  const bool enabled = !IsControlDisabled(edit->m_hWnd);
  const COLORREF ring = enabled ? (edit->hovered ? RGB(0x64, 0x64, 0x64) : RGB(0x50, 0x50, 0x50)) : RGB(0x58, 0x58, 0x58);
  // These literals hold red in the lowest byte: 0xC58751 is red 0x51, green 0x87, blue 0xC5. The
  // disabled colours take precedence over hover.
  const COLORREF frame = enabled ? (edit->hovered ? 0xC58751 : 0x999999) : 0x505050;
  PaintEditRing(edit->m_hWnd, ring, frame);
}
