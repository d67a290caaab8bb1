#pragma once
// The backend the tests run on: a virtual 1920 x 1080 screen with a configurable work area,
// injected input, a virtual clock that the test advances to fire timers, an in-process
// clipboard, scripted answers for file dialogs and message boxes, and readable surfaces.
// Constructing it installs it for the calling thread (which becomes the input thread); the
// destructor destroys the windows that thread left and uninstalls it.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <cairo.h>

#include "platform/win/backend.h"
#include "platform/win/input_sink.h"

namespace win {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  // Configuration.
  void SetScreenSize(SIZE size);
  void SetWorkArea(const RECT& area);
  // Real milliseconds a blocking wait may last with nothing to do before the test is aborted.
  void SetStallLimit(uint32_t ms) { stallLimitMs_ = ms; }
  // Re-entrant mode: window calls report back into the layer from inside the call, as a display
  // does (the pointer crossing, the window's position, the activation of a shown window).
  void SetReentrant(bool on);
  // Backend calls made while the calling thread held the window layer's lock (a deadlock on a
  // display); recorded in every mode.
  std::vector<std::string> CallsUnderLock() const;

  // Virtual clock. Advancing does not dispatch anything; pump afterwards.
  void AdvanceClock(uint64_t ms);

  // Input injection, in screen coordinates. Queued; routed when the input thread retrieves
  // messages (Pump, or any message loop).
  void MoveMouse(int x, int y);
  void MouseDown(int x, int y, MouseButton button = MouseButton::Left);
  void MouseUp(int x, int y, MouseButton button = MouseButton::Left);
  void Click(int x, int y, MouseButton button = MouseButton::Left);  // move, press, release
  void Wheel(int delta, int x, int y);
  void KeyDown(UINT vk);
  void KeyUp(UINT vk);
  void PressKey(UINT vk);  // down and up
  void TypeChar(wchar_t ch);
  // Moves the pointer without any message (what GetCursorPos reports).
  void SetCursorPosition(int x, int y);

  // Handles everything ready on this thread without blocking; false when WM_QUIT was met.
  bool Pump();
  // Advances the clock in steps of at most stepMs, pumping after each step.
  void RunFor(uint64_t ms, uint64_t stepMs = 1);
  // Runs the action when a message loop on the input thread would otherwise block (drives
  // modal loops); actions run in the order given.
  void WhenIdle(std::function<void()> action);

  // Scripted dialogs. Without a scripted answer a file dialog is cancelled and a message box
  // answers IDOK.
  void QueueFileDialogAnswer(std::optional<std::wstring> path);
  void QueueMessageBoxAnswer(int result);
  struct MessageBoxCall {
    HWND owner = nullptr;
    std::wstring text;
    std::wstring caption;
    UINT type = 0;
  };
  std::vector<FileDialogRequest> FileDialogRequests() const;
  std::vector<MessageBoxCall> MessageBoxCalls() const;

  // Readable state.
  CursorShape Cursor() const;
  POINT LastWarp() const;
  HWND CaptureGrab() const;
  std::optional<std::wstring> Clipboard() const;
  struct NativeWindow {
    RECT rect;
    bool shown = false;
    bool minimized = false;
    bool shaped = false;
    std::wstring title;
    int presents = 0;
  };
  std::optional<NativeWindow> Native(HWND hwnd) const;
  // The ARGB value (premultiplied, as stored) of a pixel of the window's own surface.
  uint32_t PixelAt(HWND hwnd, int x, int y) const;

  // Backend.
  SIZE ScreenSize() override;
  RECT WorkArea() override;
  uint64_t NowMs() override;
  uint64_t WakeGeneration() override;
  void Wake() override;
  void WaitForEvents(uint32_t timeoutMs, uint64_t seenGeneration) override;
  void CreateNativeWindow(const NativeWindowInfo& info) override;
  void DestroyNativeWindow(HWND hwnd) override;
  void MoveNativeWindow(HWND hwnd, const RECT& screenRect) override;
  void ShowNativeWindow(HWND hwnd, bool show, bool activate) override;
  void MinimizeNativeWindow(HWND hwnd) override;
  void SetNativeTitle(HWND hwnd, const std::wstring& title) override;
  void SetNativeShape(HWND hwnd, const Region* regionOrNull) override;
  void PresentWindow(HWND topLevel) override;
  bool BeginMoveDrag(HWND topLevel, POINT screenPoint) override;
  void SetCursorShape(CursorShape shape) override;
  void WarpPointer(POINT screenPoint) override;
  void CaptureChanged(HWND captureOrNull) override;
  void SetClipboardText(const std::wstring& text) override;
  std::optional<std::wstring> GetClipboardText() override;
  std::optional<std::wstring> RunFileDialog(const FileDialogRequest& request) override;
  int RunMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) override;

 private:
  // Every backend call starts here: checks the layer's lock and, in re-entrant mode, calls the
  // sinks (hwnd: the window the call is about, null for calls that are not about a window).
  void Enter(const char* call, HWND hwnd = nullptr, bool activated = false);

  mutable std::mutex m_;
  bool reentrant_ = false;
  std::vector<std::string> underLock_;
  std::condition_variable cv_;
  uint64_t generation_ = 0;
  uint64_t now_ = 1000000;  // away from 0 so that "long ago" exists
  SIZE screen_{1920, 1080};
  RECT workArea_{0, 0, 1920, 1080};
  uint32_t stallLimitMs_ = 20000;
  std::thread::id inputThread_;
  std::deque<std::function<void()>> idle_;
  std::deque<std::optional<std::wstring>> fileAnswers_;
  std::deque<int> boxAnswers_;
  std::vector<FileDialogRequest> fileRequests_;
  std::vector<MessageBoxCall> boxCalls_;
  CursorShape cursor_ = CursorShape::None;
  POINT warp_{};
  HWND grab_ = nullptr;
  std::optional<std::wstring> clipboard_;
  std::map<HWND, NativeWindow> natives_;
  Backend* previous_ = nullptr;  // restored on destruction
};

}  // namespace win
