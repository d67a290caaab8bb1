#pragma once
// The display backend: GTK 3 on X11. Top-level windows of the layer become undecorated GTK
// windows that show the layer's composed surfaces; GTK's events become the layer's raw input;
// the layer's waits run the GLib main loop. GTK is used only on the thread that opened the
// backend (the UI thread); window calls from other threads are handed over to it.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <gtk/gtk.h>

#include "platform/win/backend.h"

namespace win::gtk {

class NativeWindow;

class GtkBackend : public Backend {
 public:
  // Connects to the X display and installs the backend for the calling thread. The X11 backend
  // is forced, so a Wayland session runs it through XWayland. Null, with the reason on stderr,
  // when no display can be opened.
  static std::unique_ptr<GtkBackend> Open();
  ~GtkBackend() override;
  GtkBackend(const GtkBackend&) = delete;
  GtkBackend& operator=(const GtkBackend&) = delete;

  // Whether a compositing manager runs (layered popups then get per-pixel alpha; otherwise
  // they are shaped by their alpha mask).
  bool Composited() const;

  SIZE ScreenSize() override;
  // The work area of the monitor holding the active window (the primary monitor without one).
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

  // For the windows: the X focus moved between windows (resolved once the events settle), and
  // the GTK window of a top-level (null when it has none).
  void FocusChanged();
  GtkWindow* WindowOf(HWND hwnd) const;
  // Where popups that went showed; the windows under them draw it again before a new popup
  // takes a picture of the screen.
  void Uncovered(const RECT& screenRect);
  void RepaintUncovered();

 private:
  GtkBackend();
  bool OnGtkThread() const { return std::this_thread::get_id() == gtkThread_; }
  // Runs the action on the GTK thread: at once there, later from another thread.
  void OnGtk(std::function<void()> action);
  NativeWindow* Find(HWND hwnd) const;
  void SyncFocus();
  void RefreshScreen();
  GdkCursor* CursorFor(CursorShape shape);

  std::thread::id gtkThread_;
  std::atomic<uint64_t> generation_{0};
  std::mutex waitM_;  // waits of threads other than the GTK thread
  std::condition_variable waitCv_;
  mutable std::mutex screenM_;  // the screen as last seen on the GTK thread, for other threads
  SIZE screen_{};
  RECT workArea_{};
  std::map<HWND, std::unique_ptr<NativeWindow>> windows_;
  std::vector<RECT> uncovered_;
  std::map<CursorShape, GdkCursor*> cursors_;
  CursorShape cursor_ = CursorShape::Arrow;
  HWND grab_ = nullptr;
  HWND focused_ = nullptr;  // the top-level holding the X focus at the last sync
  guint focusIdle_ = 0;
  std::string saveFolder_;  // where the user saved last in this run
  Backend* previous_ = nullptr;
};

}  // namespace win::gtk
