#pragma once
// The native side of the window layer. The window tree, queues, focus, capture, timers and
// painting live in the layer itself; a backend supplies the screen, top-level windows on the
// display, raw input (through input_sink.h), the clock, the clipboard and the system dialogs.
// The headless backend serves the tests; a display backend shows real windows.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/region.h"
#include "platform/win/types.h"

namespace win {

enum class CursorShape { None, Arrow, IBeam, Wait, Cross, SizeNWSE, SizeNESW, SizeWE, SizeNS, SizeAll, No, Hand };

// A top-level window as the display sees it. Popups (no caption) are shown undecorated and
// placed exactly; owned windows stay above their owner.
struct NativeWindowInfo {
  HWND hwnd = nullptr;
  HWND owner = nullptr;
  RECT rect;  // screen coordinates, including the non-client frame
  DWORD style = 0;
  DWORD exStyle = 0;
  std::wstring title;
  std::wstring className;  // the window class; the display's window class hint names it
};

struct FileDialogRequest {
  bool save = false;
  HWND owner = nullptr;
  std::wstring title;
  std::wstring initialFile;  // name or full path proposed to the user
  std::wstring initialDir;
  std::wstring defaultExt;   // without the dot
  std::vector<std::pair<std::wstring, std::wstring>> filters;  // (description, patterns)
  int filterIndex = 1;       // 1-based, like the platform
  DWORD flags = 0;           // OFN_* (overwrite prompt, ...)
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Screen and work area (the primary screen), in pixels.
  virtual SIZE ScreenSize() = 0;
  virtual RECT WorkArea() = 0;

  // Milliseconds; timers, message times and double-click times use this clock.
  virtual uint64_t NowMs() = 0;

  // Waiting for something to do. The layer reads the generation, looks at its queues, and waits
  // only if the generation is still the one it read, so a Wake in between is never lost.
  virtual uint64_t WakeGeneration() = 0;
  virtual void Wake() = 0;
  // Returns after a Wake, a native event or the time-out (kInfinite = no time-out).
  virtual void WaitForEvents(uint32_t timeoutMs, uint64_t seenGeneration) = 0;

  // Top-level windows on the display.
  virtual void CreateNativeWindow(const NativeWindowInfo& info) = 0;
  virtual void DestroyNativeWindow(HWND hwnd) = 0;
  virtual void MoveNativeWindow(HWND hwnd, const RECT& screenRect) = 0;
  virtual void ShowNativeWindow(HWND hwnd, bool show, bool activate) = 0;
  virtual void MinimizeNativeWindow(HWND hwnd) = 0;
  virtual void SetNativeTitle(HWND hwnd, const std::wstring& title) = 0;
  virtual void SetNativeShape(HWND hwnd, const Region* regionOrNull) = 0;
  // Something inside the top-level (its own surface or a child's) was painted.
  virtual void PresentWindow(HWND topLevel) = 0;
  // Lets the display move the window while the button is held; false: the layer runs its own
  // move loop on the injected input.
  virtual bool BeginMoveDrag(HWND topLevel, POINT screenPoint) = 0;

  // Pointer.
  virtual void SetCursorShape(CursorShape shape) = 0;
  virtual void WarpPointer(POINT screenPoint) = 0;
  // The window holding the mouse capture changed (null: released).
  virtual void CaptureChanged(HWND captureOrNull) = 0;

  // Clipboard text.
  virtual void SetClipboardText(const std::wstring& text) = 0;
  virtual std::optional<std::wstring> GetClipboardText() = 0;

  // System dialogs: the chosen path (nullopt: cancelled), and the pressed button (IDOK, ...).
  virtual std::optional<std::wstring> RunFileDialog(const FileDialogRequest& request) = 0;
  virtual int RunMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                            UINT type) = 0;
};

// The backend in use; set once by the program or a test fixture. The thread that installs it
// receives the raw input.
void SetBackend(Backend* backend);
Backend& GetBackend();
bool HasBackend();

inline constexpr uint32_t kInfinite = 0xFFFFFFFFu;

}  // namespace win
