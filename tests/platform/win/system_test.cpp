/*
 * Checks the services the layer takes from its backend: screen metrics, the save dialog, the
 * clipboard and message boxes. Dialog answers are queued on the headless backend before the call
 * that consumes them, and the backend records the requests it received for the test to inspect
 * afterwards. Two tests also count WM_ENABLE to show that a modal call disables a window and then
 * enables it again.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/platform/win/test_window.h"

namespace wintest {
namespace {

using System = WinTest;

TEST_F(System, ScreenAndWorkAreaComeFromTheBackend) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
  backend.SetWorkArea({0, 0, 1920, 1040});
  RECT r{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0));
  EXPECT_EQ(r.bottom, 1040);
  GetWindowRect(GetDesktopWindow(), &r);
  EXPECT_EQ(r.right, 1920);
}

// Each row scripts the chooser's answers and the message box's answers; nullopt means the chooser
// was cancelled. In the refused row IDNO brings the chooser back, so its second answer, "other",
// is taken and becomes other.gauge after a single prompt.
TEST_F(System, SaveDialogAddsTheDefaultExtensionAndAsksBeforeReplacing) {
  const auto dir = std::filesystem::temp_directory_path() / "dv_win_save_test";
  std::filesystem::create_directories(dir);
  const std::wstring existing = (dir / "old.gauge").wstring();
  // Must exist on disk to cause the prompt: the answer "old" matches it only once the default
  // extension is added.
  std::ofstream(dir / "old.gauge") << "x";

  struct Case {
    const char* name;
    std::vector<std::optional<std::wstring>> answers;
    std::vector<int> boxAnswers;
    BOOL ok;
    std::wstring path;
    size_t prompts;
  } cases[] = {
      {"extension added", {(dir / "new").wstring()}, {}, TRUE, (dir / "new.gauge").wstring(), 0},
      {"own extension kept", {(dir / "new.txt").wstring()}, {}, TRUE, (dir / "new.txt").wstring(), 0},
      {"cancel", {std::nullopt}, {}, FALSE, L"", 0},
      {"replace confirmed", {(dir / "old").wstring()}, {IDYES}, TRUE, existing, 1},
      {"replace refused, another name", {(dir / "old").wstring(), (dir / "other").wstring()}, {IDNO}, TRUE,
       (dir / "other.gauge").wstring(), 1},
  };
  for (const auto& c : cases) {
    win::HeadlessBackend fresh;  // clean script per case
    for (const auto& a : c.answers) fresh.QueueFileDialogAnswer(a);
    for (int b : c.boxAnswers) fresh.QueueMessageBoxAnswer(b);
    // Serves as input and output: the starting name must reach the dialog as initialFile, and the
    // chosen path then replaces it.
    wchar_t file[260] = L"gauge1.gauge";
    OPENFILENAMEW ofn;
    // Each string of a label and pattern pair ends in a null, and one more null ends the list.
    ofn.lpstrFilter = L"Dravimont (*.gauge)\0*.gauge\0\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = 260;
    ofn.lpstrDefExt = L"gauge";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    EXPECT_EQ(GetSaveFileNameW(&ofn), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(std::wstring(file), c.path) << c.name;
    }
    EXPECT_EQ(fresh.MessageBoxCalls().size(), c.prompts) << c.name;
    for (const auto& call : fresh.MessageBoxCalls()) EXPECT_EQ(call.caption, L"Save As") << c.name;
    const auto requests = fresh.FileDialogRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].initialFile, L"gauge1.gauge") << c.name;
    ASSERT_EQ(requests[0].filters.size(), 1u);
    EXPECT_EQ(requests[0].filters[0].second, L"*.gauge");
  }
  std::filesystem::remove_all(dir);
}

TEST_F(System, ClipboardTextRoundTrip) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr));  // already open
  EmptyClipboard();
  const std::wstring text = L"12.5";
  // Room for the terminating zero as well: "12.5" needs 4 + 1 characters.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(block);
  // On success the clipboard owns the block, so the test does not free it.
  EXPECT_NE(SetClipboardData(CF_UNICODETEXT, block), nullptr);
  CloseClipboard();
  EXPECT_EQ(backend.Clipboard(), L"12.5");

  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);  // not open
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE h = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(h, nullptr);
  // The handle still belongs to the clipboard: it is read before CloseClipboard and not freed.
  EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(GlobalLock(h))), L"12.5");
  CloseClipboard();
}

TEST_F(System, MessageBoxDisablesItsOwnerWhileItRuns) {
  HWND frame = Make(nullptr, {0, 0, 100, 100}, kPopup);
  backend.QueueMessageBoxAnswer(IDNO);
  win::MessageSpy spy(frame);
  EXPECT_EQ(MessageBoxW(frame, L"Replace?", L"Save", MB_YESNO), IDNO);
  const auto calls = backend.MessageBoxCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, L"Replace?");
  // One message for disabling the owner, one for enabling it again.
  EXPECT_EQ(spy.Count(WM_ENABLE), 2);
  EXPECT_TRUE(IsWindowEnabled(frame));
}

TEST_F(System, AFileDialogWithoutOwnerDisablesTheActiveWindowWhileItRuns) {
  // The chooser stands over the active window, which must not be closed under it.
  HWND frame = Make(nullptr, {0, 0, 100, 100}, kPopup);
  // No owner is set in ofn below, so the dialog has to fall back on the active window, which this
  // makes frame.
  SetActiveWindow(frame);
  backend.QueueFileDialogAnswer(std::nullopt);
  win::MessageSpy spy(frame);
  wchar_t file[260] = L"gauge1.gauge";
  OPENFILENAMEW ofn;
  ofn.lpstrFile = file;
  ofn.nMaxFile = 260;
  EXPECT_FALSE(GetSaveFileNameW(&ofn));
  EXPECT_EQ(spy.Count(WM_ENABLE), 2);
  EXPECT_TRUE(IsWindowEnabled(frame));
}

}  // namespace
}  // namespace wintest
