/*
 * Carries the window layer's requests out on GTK 3 over X11 and reports the desktop's focus
 * changes back to the layer. The thread that constructs the backend is the GTK thread: OnGtk runs
 * an action at once there and passes it to GLib's main context from elsewhere, while the dialogs,
 * the clipboard read and the move drag, which must answer, refuse other threads. Actions find
 * their native window by handle in windows_ when they run. Screen metrics are cached under a mutex
 * for other threads. Sleeping and waking rest on a generation counter, so a wake that comes before
 * the sleep still counts.
 */
#include "platform/win/gtk/gtk_backend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/gdiplus/font.h"
#include "platform/sys/utf.h"
#include "platform/win/constants.h"
#include "platform/win/gtk/dialogs.h"
#include "platform/win/gtk/native_window.h"
#include "platform/win/gtk/x11_hints.h"
#include "platform/win/input.h"
#include "platform/win/input_sink.h"
#include "platform/win/state.h"
#include "platform/win/window.h"

namespace win::gtk {

namespace {

// These are CSS cursor names, which gdk_cursor_new_from_name looks up in the cursor theme. A shape
// without a case of its own gets the plain arrow.
const char* CursorName(CursorShape s) {
  switch (s) {
    case CursorShape::IBeam: return "text";
    case CursorShape::Wait: return "wait";
    case CursorShape::Cross: return "crosshair";
    case CursorShape::SizeNWSE: return "nwse-resize";
    case CursorShape::SizeNESW: return "nesw-resize";
    case CursorShape::SizeWE: return "ew-resize";
    case CursorShape::SizeNS: return "ns-resize";
    case CursorShape::SizeAll: return "move";
    case CursorShape::No: return "not-allowed";
    case CursorShape::Hand: return "pointer";
    case CursorShape::None: return "none";
    default: return "default";
  }
}

GdkSeat* Seat() { return gdk_display_get_default_seat(gdk_display_get_default()); }

GtkClipboard* Clipboard() { return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD); }

}  // namespace

// The restriction to X11 must come before gtk_init_check, because GDK picks its backend when it
// opens the display. A failed check returns false instead of ending the process, so the caller
// gets null and can stop in its own way.
std::unique_ptr<GtkBackend> GtkBackend::Open() {
  gdk_set_allowed_backends("x11");
  // Ours becomes fontconfig's current configuration before GTK can make its font map on the
  // default one: replacing it later would free fonts GTK's map still lists.
  Gdiplus::EnsureFontConfiguration();
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* display = std::getenv("DISPLAY");
    // With DISPLAY=:0 the three pieces give ":0" in quotes; without the variable they give only
    // the bracketed note.
    std::fprintf(stderr,
                 "Dravimont: cannot open the X display %s%s%s. Start the program inside an X11 session "
                 "(or XWayland) with DISPLAY set.\n",
                 display ? "\"" : "(DISPLAY is not set)", display ? display : "", display ? "\"" : "");
    return nullptr;
  }
  return std::unique_ptr<GtkBackend>(new GtkBackend());
}

GtkBackend::GtkBackend() : gtkThread_(std::this_thread::get_id()) {
  // Remembered before SetBackend replaces it, so that the destructor can put it back.
  previous_ = HasBackend() ? &GetBackend() : nullptr;
  RefreshScreen();
  SetBackend(this);
}

GtkBackend::~GtkBackend() {
  // The layer's windows go first, while this backend is still registered and its native windows
  // still exist.
  detail::DestroyThreadWindows();
  // The idle source holds a bare pointer to this object and must not outlive it.
  if (focusIdle_) g_source_remove(focusIdle_);
  windows_.clear();
  // Text we copied stays available to other programs where a clipboard manager runs.
  gtk_clipboard_store(Clipboard());
  for (auto& [shape, cursor] : cursors_) g_object_unref(cursor);
  detail::ResetThreadState();
  SetBackend(previous_);
}

bool GtkBackend::Composited() const { return gdk_screen_is_composited(gdk_screen_get_default()); }

// From another thread the action may run after this call has returned, so callers capture by value
// and cannot count on its effect yet. The function is moved to the heap for that reason, and the
// destroy notification frees it.
void GtkBackend::OnGtk(std::function<void()> action) {
  if (OnGtkThread()) {
    action();
    return;
  }
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer p) -> gboolean {
        (*static_cast<std::function<void()>*>(p))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(action)), [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

// Null for a handle without a native window. An action that runs after its window was destroyed
// therefore does nothing.
NativeWindow* GtkBackend::Find(HWND hwnd) const {
  auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : it->second.get();
}

GtkWindow* GtkBackend::WindowOf(HWND hwnd) const {
  const NativeWindow* w = Find(GetAncestor(hwnd, GA_ROOT));
  return w ? w->Window() : nullptr;
}

// Takes the active window's monitor, else the primary one, else the first; with none, the work
// area is the whole root window. The screen size covers the root window, the work area just one
// monitor. A 1920 x 1080 monitor with a 40 pixel panel on top gives the area 0, 40, 1920 x 1040,
// stored as the edges 0, 40, 1920, 1080.
void GtkBackend::RefreshScreen() {
  GdkDisplay* display = gdk_display_get_default();
  GdkWindow* root = gdk_get_default_root_window();
  GdkMonitor* monitor = nullptr;
  if (const NativeWindow* active = Find(GetActiveWindow()); active && active->Gdk())
    monitor = gdk_display_get_monitor_at_window(display, active->Gdk());
  if (!monitor) monitor = gdk_display_get_primary_monitor(display);
  if (!monitor) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle area{0, 0, gdk_window_get_width(root), gdk_window_get_height(root)};
  if (monitor) gdk_monitor_get_workarea(monitor, &area);
  std::lock_guard lock(screenM_);
  screen_ = SIZE{gdk_window_get_width(root), gdk_window_get_height(root)};
  workArea_ = RECT{area.x, area.y, area.x + area.width, area.y + area.height};
}

// Other threads get the values of the last refresh, since GDK may be asked only on the GTK thread.
SIZE GtkBackend::ScreenSize() {
  if (OnGtkThread()) RefreshScreen();
  std::lock_guard lock(screenM_);
  return screen_;
}

RECT GtkBackend::WorkArea() {
  if (OnGtkThread()) RefreshScreen();
  std::lock_guard lock(screenM_);
  return workArea_;
}

uint64_t GtkBackend::NowMs() { return static_cast<uint64_t>(g_get_monotonic_time() / 1000); }

uint64_t GtkBackend::WakeGeneration() { return generation_.load(); }

// The counter goes up before anyone is notified, so a woken waiter finds it changed. The context
// wakeup reaches the GTK thread's poll, the condition variable the other threads.
void GtkBackend::Wake() {
  ++generation_;
  g_main_context_wakeup(nullptr);
  { std::lock_guard lock(waitM_); }
  // Taking the mutex first closes a gap: a waiter with seen = 7 may have tested the counter just
  // before it became 8, but it holds the mutex until it really sleeps, so this notification cannot
  // fall in between.
  waitCv_.notify_all();
}

// The caller must read seen before it looks for work; a wake after that reading then ends the wait
// at once.
void GtkBackend::WaitForEvents(uint32_t timeoutMs, uint64_t seen) {
  if (!OnGtkThread()) {
    std::unique_lock lock(waitM_);
    auto woken = [&] { return generation_.load() != seen; };
    if (timeoutMs == kInfinite) waitCv_.wait(lock, woken);
    else waitCv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), woken);
    return;
  }
  if (generation_.load() != seen) return;
  // A wake from another thread interrupts the poll (GLib keeps it until the next poll, so one
  // that comes before the poll is not lost).
  bool fired = false;
  guint timer = 0;
  if (timeoutMs != kInfinite) {
    timer = g_timeout_add(timeoutMs, [](gpointer p) -> gboolean {
      *static_cast<bool*>(p) = true;
      return G_SOURCE_REMOVE;
    }, &fired);
  }
  // One iteration can end after any event, so a return does not mean that a wake came or the time
  // ran out.
  g_main_context_iteration(nullptr, TRUE);
  // A timer that fired has removed itself, and removing its id again would make GLib complain. One
  // that did not fire must go, as it points to a local variable.
  if (timer && !fired) g_source_remove(timer);
}

void GtkBackend::CreateNativeWindow(const NativeWindowInfo& info) {
  OnGtk([this, info] {
    GtkWindow* owner = info.owner ? WindowOf(info.owner) : nullptr;
    auto w = std::make_unique<NativeWindow>(*this, info, owner, Composited());
    // SetCursorShape reaches only windows that exist at the time, so a new one takes over the
    // current shape here.
    w->SetCursor(CursorFor(cursor_));
    windows_[info.hwnd] = std::move(w);
  });
}

void GtkBackend::DestroyNativeWindow(HWND hwnd) {
  OnGtk([this, hwnd] {
    // The grab is released and the uncovered area noted while the native window still exists.
    // Clearing focused_ keeps SyncFocus from comparing with a dead handle.
    if (grab_ == hwnd) CaptureChanged(nullptr);
    if (focused_ == hwnd) focused_ = nullptr;
    if (NativeWindow* w = Find(hwnd)) w->NoteUncovered();
    windows_.erase(hwnd);
  });
}

void GtkBackend::Uncovered(const RECT& r) {
  // Only the last few matter: the screen is repainted at the next frame anyway.
  if (uncovered_.size() >= 8) uncovered_.erase(uncovered_.begin());
  uncovered_.push_back(r);
}

void GtkBackend::RepaintUncovered() {
  if (uncovered_.empty()) return;
  for (const RECT& r : uncovered_) {
    for (auto& [hwnd, w] : windows_) w->RepaintNow(r);
  }
  uncovered_.clear();
  // Waits until the X server has processed the repaints.
  gdk_display_sync(gdk_display_get_default());
}

void GtkBackend::MoveNativeWindow(HWND hwnd, const RECT& r) {
  OnGtk([this, hwnd, r] {
    if (NativeWindow* w = Find(hwnd)) w->Move(r);
  });
}

void GtkBackend::ShowNativeWindow(HWND hwnd, bool show, bool activate) {
  OnGtk([this, hwnd, show, activate] {
    if (NativeWindow* w = Find(hwnd)) w->Show(show, activate);
  });
}

void GtkBackend::MinimizeNativeWindow(HWND hwnd) {
  OnGtk([this, hwnd] {
    if (NativeWindow* w = Find(hwnd)) gtk_window_iconify(w->Window());
  });
}

void GtkBackend::SetNativeTitle(HWND hwnd, const std::wstring& title) {
  OnGtk([this, hwnd, title] {
    if (NativeWindow* w = Find(hwnd)) gtk_window_set_title(w->Window(), sys::ToUtf8(title).c_str());
  });
}

void GtkBackend::SetNativeShape(HWND hwnd, const Region* regionOrNull) {
  // The caller's region may be gone when the action runs, so it is copied; an empty optional
  // carries the null through.
  std::optional<Region> region;
  if (regionOrNull) region = *regionOrNull;
  OnGtk([this, hwnd, region] {
    if (NativeWindow* w = Find(hwnd)) w->SetShape(region ? &*region : nullptr);
  });
}

void GtkBackend::PresentWindow(HWND topLevel) {
  OnGtk([this, topLevel] {
    if (NativeWindow* w = Find(topLevel)) w->Invalidate();
  });
}

bool GtkBackend::BeginMoveDrag(HWND topLevel, POINT pt) {
  if (!OnGtkThread()) return false;
  NativeWindow* w = Find(topLevel);
  // Without a window manager that moves windows (or for the windows it does not manage) the
  // layer runs its own move loop.
  if (!w || w->OverrideRedirect() || !WindowManagerMovesWindows()) return false;
  // Button 1 is the left one, and pt is in root window coordinates. The call only starts the drag,
  // so true does not mean that the move is over.
  gtk_window_begin_move_drag(w->Window(), 1, pt.x, pt.y, gtk_get_current_event_time());
  return true;
}

void GtkBackend::SetCursorShape(CursorShape shape) {
  OnGtk([this, shape] {
    cursor_ = shape;
    for (auto& [hwnd, w] : windows_) w->SetCursor(CursorFor(shape));
  });
}

GdkCursor* GtkBackend::CursorFor(CursorShape shape) {
  // The reference fills the map's slot on first use. The map owns the cursor until the destructor,
  // so callers must not release it.
  GdkCursor*& c = cursors_[shape];
  if (!c) c = gdk_cursor_new_from_name(gdk_display_get_default(), CursorName(shape));
  return c;
}

void GtkBackend::WarpPointer(POINT pt) {
  OnGtk([pt] {
    if (GdkDevice* pointer = gdk_seat_get_pointer(Seat()))
      gdk_device_warp(pointer, gdk_screen_get_default(), pt.x, pt.y);
  });
}

void GtkBackend::CaptureChanged(HWND captureOrNull) {
  OnGtk([this, captureOrNull] {
    const HWND root = captureOrNull ? GetAncestor(captureOrNull, GA_ROOT) : nullptr;
    // The grab is per top-level window, so capture passing between two children of one window
    // changes nothing.
    if (root == grab_) return;
    if (grab_) gdk_seat_ungrab(Seat());
    grab_ = nullptr;
    NativeWindow* w = Find(root);
    // X refuses a grab on a window that is not viewable. grab_ stays null then, and after a failed
    // grab too, so a later call tries again.
    if (!w || !w->Gdk() || !gdk_window_is_viewable(w->Gdk())) return;
    // The pointer's events come to us wherever it goes; our own windows still get theirs.
    if (gdk_seat_grab(Seat(), w->Gdk(), GDK_SEAT_CAPABILITY_ALL_POINTING, TRUE, nullptr, nullptr, nullptr,
                      nullptr) == GDK_GRAB_SUCCESS)
      grab_ = root;
  });
}

// Focus moving between two of our windows arrives as a loss and a gain. Waiting for the idle
// moment merges them into one check of the final state.
void GtkBackend::FocusChanged() {
  if (focusIdle_) return;
  focusIdle_ = g_idle_add([](gpointer p) -> gboolean {
    auto* self = static_cast<GtkBackend*>(p);
    // Cleared first, so that a focus change during the notifications can queue another check.
    self->focusIdle_ = 0;
    self->SyncFocus();
    return G_SOURCE_REMOVE;
  }, this);
}

void GtkBackend::SyncFocus() {
  // Only a change of the desktop's focus is news: popups the layer activates never take the
  // X focus, and reporting the unchanged focus again would take their activation away.
  HWND now = nullptr;
  for (auto& [hwnd, w] : windows_) {
    if (gtk_window_has_toplevel_focus(w->Window())) now = hwnd;
  }
  if (now == focused_) return;
  // Stored before notifying, so a nested check sees the new state. Going from window A to B
  // reports only B's activation.
  focused_ = now;
  if (now) NotifyNativeActivated(now);
  else NotifyNativeDeactivated();
}

void GtkBackend::SetClipboardText(const std::wstring& text) {
  // Length -1 means up to the terminating zero, so text with an embedded zero is cut there.
  OnGtk([text] { gtk_clipboard_set_text(Clipboard(), sys::ToUtf8(text).c_str(), -1); });
}

std::optional<std::wstring> GtkBackend::GetClipboardText() {
  if (!OnGtkThread()) return std::nullopt;
  // GTK runs the main loop while it waits for the clipboard's owner, so other events may be
  // handled before this returns.
  gchar* text = gtk_clipboard_wait_for_text(Clipboard());
  if (!text) return std::nullopt;
  std::wstring out = sys::FromUtf8(text);
  g_free(text);
  return out;
}

std::optional<std::wstring> GtkBackend::RunFileDialog(const FileDialogRequest& request) {
  // Looks like a cancelled dialog to the caller.
  if (!OnGtkThread()) return std::nullopt;
  return RunFileChooser(request, request.owner ? WindowOf(request.owner) : WindowOf(GetActiveWindow()), saveFolder_);
}

int GtkBackend::RunMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
  // Returned even when the requested buttons include no Cancel.
  if (!OnGtkThread()) return IDCANCEL;
  return RunMessageDialog(owner ? WindowOf(owner) : WindowOf(GetActiveWindow()), text, caption, type);
}

}  // namespace win::gtk
