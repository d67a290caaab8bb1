/*
 * Stands in for a display in memory: injected input goes to the layer's raw queue, and what the
 * layer asks of the display lands in fields guarded by m_, which the test reads back as copies.
 * Nearly every backend call passes through Enter, which notes calls made under the layer's lock
 * and, in re-entrant mode, reports back into the layer. Enter takes m_ itself, so a caller must
 * not hold m_ at that point. Time moves only through AdvanceClock. A blocked loop ends by a wake,
 * a scripted idle action or, after the stall limit, an abort.
 */
#include "platform/win/headless/headless_backend.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/win/constants.h"
#include "platform/win/input.h"
#include "platform/win/message_queue.h"
#include "platform/win/paint.h"
#include "platform/win/state.h"
#include "platform/win/window.h"

namespace win {

HeadlessBackend::HeadlessBackend() : inputThread_(std::this_thread::get_id()) {
  // Read before SetBackend replaces it, so that the destructor can put it back.
  previous_ = HasBackend() ? &GetBackend() : nullptr;
  detail::ResetThreadState();
  SetBackend(this);
}

HeadlessBackend::~HeadlessBackend() {
  // Destroy what the test left behind so that the next test starts clean.
  detail::DestroyThreadWindows();
  detail::ResetThreadState();
  // This backend stays installed until the windows are gone and the state is reset, so that calls
  // made on the way still reach a live object.
  SetBackend(previous_);
}

void HeadlessBackend::SetScreenSize(SIZE size) {
  std::lock_guard lock(m_);
  screen_ = size;
}

void HeadlessBackend::SetWorkArea(const RECT& area) {
  std::lock_guard lock(m_);
  workArea_ = area;
}

void HeadlessBackend::SetReentrant(bool on) {
  std::lock_guard lock(m_);
  reentrant_ = on;
}

std::vector<std::string> HeadlessBackend::CallsUnderLock() const {
  std::lock_guard lock(m_);
  return underLock_;
}

void HeadlessBackend::Enter(const char* call, HWND hwnd, bool activated) {
  if (detail::G().m.HeldByCallingThread()) {
    std::lock_guard lock(m_);
    underLock_.emplace_back(call);
    return;  // calling back now would deadlock
  }
  std::optional<RECT> rect;
  {
    std::lock_guard lock(m_);
    // Calls without a window stop here. This also ends the recursion when a notification below
    // comes back through a call such as Wake, which passes no window.
    if (!reentrant_ || !hwnd) return;
    if (auto it = natives_.find(hwnd); it != natives_.end()) rect = it->second.rect;
  }
  // From here on no lock is held: the notifications take the layer's lock and may enter this
  // backend again, and m_ is not recursive.
  POINT pointer{};
  GetCursorPos(&pointer);
  QueueMouseMove(pointer);
  if (rect) NotifyNativeMoved(hwnd, POINT{rect->left, rect->top});
  if (activated) NotifyNativeActivated(hwnd);
}

void HeadlessBackend::AdvanceClock(uint64_t ms) {
  {
    std::lock_guard lock(m_);
    now_ += ms;
  }
  // Called after m_ is released, because Wake locks it again.
  Wake();
}

void HeadlessBackend::MoveMouse(int x, int y) { QueueMouseMove(POINT{x, y}); }
void HeadlessBackend::MouseDown(int x, int y, MouseButton b) { QueueMouseButton(b, true, POINT{x, y}); }
void HeadlessBackend::MouseUp(int x, int y, MouseButton b) { QueueMouseButton(b, false, POINT{x, y}); }

void HeadlessBackend::Click(int x, int y, MouseButton b) {
  MoveMouse(x, y);
  MouseDown(x, y, b);
  MouseUp(x, y, b);
}

void HeadlessBackend::Wheel(int delta, int x, int y) { QueueMouseWheel(delta, POINT{x, y}); }
void HeadlessBackend::KeyDown(UINT vk) { QueueKey(vk, true); }
void HeadlessBackend::KeyUp(UINT vk) { QueueKey(vk, false); }

void HeadlessBackend::PressKey(UINT vk) {
  KeyDown(vk);
  KeyUp(vk);
}

void HeadlessBackend::TypeChar(wchar_t ch) { QueueChar(ch); }

// Writes the layer's state directly instead of queueing a move, so no hit test or leave check
// follows.
void HeadlessBackend::SetCursorPosition(int x, int y) {
  std::lock_guard lock(detail::G().m);
  detail::G().cursorPos = POINT{x, y};
}

bool HeadlessBackend::Pump() { return PumpPending(); }

// The first pump handles what is ready before time moves. A step of 0 would never finish, so it
// becomes 1. The last step is cut to fit: 10 ms in steps of 4 advance by 4, 4 and 2.
void HeadlessBackend::RunFor(uint64_t ms, uint64_t stepMs) {
  if (stepMs == 0) stepMs = 1;
  Pump();
  for (uint64_t done = 0; done < ms;) {
    const uint64_t step = std::min(stepMs, ms - done);
    AdvanceClock(step);
    done += step;
    Pump();
  }
}

void HeadlessBackend::WhenIdle(std::function<void()> action) {
  {
    std::lock_guard lock(m_);
    idle_.push_back(std::move(action));
  }
  // A loop already blocked in WaitForEvents does not look at idle_ again. The new generation makes
  // it return, so that its next wait can take the action.
  Wake();
}

void HeadlessBackend::QueueFileDialogAnswer(std::optional<std::wstring> path) {
  std::lock_guard lock(m_);
  fileAnswers_.push_back(std::move(path));
}

void HeadlessBackend::QueueMessageBoxAnswer(int result) {
  std::lock_guard lock(m_);
  boxAnswers_.push_back(result);
}

std::vector<FileDialogRequest> HeadlessBackend::FileDialogRequests() const {
  std::lock_guard lock(m_);
  return fileRequests_;
}

std::vector<HeadlessBackend::MessageBoxCall> HeadlessBackend::MessageBoxCalls() const {
  std::lock_guard lock(m_);
  return boxCalls_;
}

CursorShape HeadlessBackend::Cursor() const {
  std::lock_guard lock(m_);
  return cursor_;
}

POINT HeadlessBackend::LastWarp() const {
  std::lock_guard lock(m_);
  return warp_;
}

HWND HeadlessBackend::CaptureGrab() const {
  std::lock_guard lock(m_);
  return grab_;
}

std::optional<std::wstring> HeadlessBackend::Clipboard() const {
  std::lock_guard lock(m_);
  return clipboard_;
}

std::optional<HeadlessBackend::NativeWindow> HeadlessBackend::Native(HWND hwnd) const {
  std::lock_guard lock(m_);
  auto it = natives_.find(hwnd);
  if (it == natives_.end()) return std::nullopt;
  return it->second;
}

// Gives 0 for a missing surface and for a point outside it, the same value as a fully transparent
// pixel. The stride counts bytes, so the row is found on the byte pointer before the cast to
// 32-bit pixels.
uint32_t HeadlessBackend::PixelAt(HWND hwnd, int x, int y) const {
  cairo_surface_t* s = GetWindowSurface(hwnd);
  if (!s || x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
    return 0;
  const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const uint32_t*>(row)[x];
}

SIZE HeadlessBackend::ScreenSize() {
  Enter("ScreenSize");
  std::lock_guard lock(m_);
  return screen_;
}

RECT HeadlessBackend::WorkArea() {
  Enter("WorkArea");
  std::lock_guard lock(m_);
  return workArea_;
}

uint64_t HeadlessBackend::NowMs() {
  Enter("NowMs");
  std::lock_guard lock(m_);
  return now_;
}

uint64_t HeadlessBackend::WakeGeneration() {
  Enter("WakeGeneration");
  std::lock_guard lock(m_);
  return generation_;
}

void HeadlessBackend::Wake() {
  Enter("Wake");
  {
    // The generation changes under m_, so a waiter cannot miss the wake between testing its
    // condition and going to sleep.
    std::lock_guard lock(m_);
    ++generation_;
  }
  cv_.notify_all();
}

// The caller's timeout goes unused: a timer due in 50 ms becomes due only when the test advances
// the clock.
void HeadlessBackend::WaitForEvents(uint32_t, uint64_t seenGeneration) {
  Enter("WaitForEvents");
  // Virtual time does not pass while waiting: only a wake (another thread, an advance of the
  // clock) or a scripted idle action can end the wait.
  std::unique_lock lock(m_);
  // A wake since the caller read its generation may have brought work, so return at once instead
  // of sleeping through it.
  if (generation_ != seenGeneration) return;
  // The action is taken off the queue and run without the lock, since it may call this backend,
  // for example to queue another action. Other threads leave the script alone and wait.
  if (std::this_thread::get_id() == inputThread_ && !idle_.empty()) {
    auto action = std::move(idle_.front());
    idle_.pop_front();
    lock.unlock();
    action();
    return;
  }
  // The stall limit counts real time. A spurious wakeup does not end the wait, because the
  // generation must have changed.
  if (!cv_.wait_for(lock, std::chrono::milliseconds(stallLimitMs_),
                    [&] { return generation_ != seenGeneration; })) {
    std::fputs("headless backend: a message loop waited with nothing to do (script it with WhenIdle)\n",
               stderr);
    std::abort();
  }
}

void HeadlessBackend::CreateNativeWindow(const NativeWindowInfo& info) {
  {
    std::lock_guard lock(m_);
    // Stored before Enter, so that a re-entrant report finds the rectangle. A repeated handle
    // replaces the whole record, with its flags cleared and its present count at 0.
    natives_[info.hwnd] = NativeWindow{info.rect, false, false, false, info.title, 0};
  }
  Enter("CreateNativeWindow", info.hwnd);
}

void HeadlessBackend::DestroyNativeWindow(HWND hwnd) {
  // Runs while the record still exists, so a re-entrant report can still carry the last rectangle.
  Enter("DestroyNativeWindow", hwnd);
  std::lock_guard lock(m_);
  natives_.erase(hwnd);
}

void HeadlessBackend::MoveNativeWindow(HWND hwnd, const RECT& screenRect) {
  {
    std::lock_guard lock(m_);
    // Stored before Enter, so that the re-entrant report carries the new position and not the old
    // one.
    if (auto it = natives_.find(hwnd); it != natives_.end()) it->second.rect = screenRect;
  }
  Enter("MoveNativeWindow", hwnd);
}

void HeadlessBackend::ShowNativeWindow(HWND hwnd, bool show, bool activate) {
  {
    std::lock_guard lock(m_);
    if (auto it = natives_.find(hwnd); it != natives_.end()) {
      it->second.shown = show;
      // Showing restores a minimized window, while hiding leaves the mark as it was.
      if (show) it->second.minimized = false;
    }
  }
  Enter("ShowNativeWindow", hwnd, show && activate);
}

void HeadlessBackend::MinimizeNativeWindow(HWND hwnd) {
  Enter("MinimizeNativeWindow", hwnd);
  std::lock_guard lock(m_);
  if (auto it = natives_.find(hwnd); it != natives_.end()) it->second.minimized = true;
}

void HeadlessBackend::SetNativeTitle(HWND hwnd, const std::wstring& title) {
  Enter("SetNativeTitle", hwnd);
  std::lock_guard lock(m_);
  if (auto it = natives_.find(hwnd); it != natives_.end()) it->second.title = title;
}

void HeadlessBackend::SetNativeShape(HWND hwnd, const Region* regionOrNull) {
  Enter("SetNativeShape", hwnd);
  std::lock_guard lock(m_);
  if (auto it = natives_.find(hwnd); it != natives_.end()) it->second.shaped = regionOrNull != nullptr;
}

void HeadlessBackend::PresentWindow(HWND topLevel) {
  Enter("PresentWindow");
  std::lock_guard lock(m_);
  if (auto it = natives_.find(topLevel); it != natives_.end()) ++it->second.presents;
}

// Declining makes RunMoveLoop move the window with its own message loop, which injected mouse
// events can drive.
bool HeadlessBackend::BeginMoveDrag(HWND, POINT) { return false; }

void HeadlessBackend::SetCursorShape(CursorShape shape) {
  Enter("SetCursorShape");
  std::lock_guard lock(m_);
  cursor_ = shape;
}

void HeadlessBackend::WarpPointer(POINT screenPoint) {
  Enter("WarpPointer");
  std::lock_guard lock(m_);
  warp_ = screenPoint;
}

void HeadlessBackend::CaptureChanged(HWND captureOrNull) {
  Enter("CaptureChanged", captureOrNull);
  std::lock_guard lock(m_);
  grab_ = captureOrNull;
}

void HeadlessBackend::SetClipboardText(const std::wstring& text) {
  Enter("SetClipboardText");
  std::lock_guard lock(m_);
  clipboard_ = text;
}

std::optional<std::wstring> HeadlessBackend::GetClipboardText() {
  Enter("GetClipboardText");
  std::lock_guard lock(m_);
  return clipboard_;
}

std::optional<std::wstring> HeadlessBackend::RunFileDialog(const FileDialogRequest& request) {
  Enter("RunFileDialog");
  std::lock_guard lock(m_);
  fileRequests_.push_back(request);
  // The request is recorded even without an answer. A queued nullopt is a scripted cancel that
  // uses up one turn, leaving later answers for later dialogs.
  if (fileAnswers_.empty()) return std::nullopt;
  auto answer = std::move(fileAnswers_.front());
  fileAnswers_.pop_front();
  return answer;
}

int HeadlessBackend::RunMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
  Enter("RunMessageBox");
  std::lock_guard lock(m_);
  boxCalls_.push_back(MessageBoxCall{owner, text, caption, type});
  if (boxAnswers_.empty()) return IDOK;
  // The scripted number is returned as given, without a check against the buttons that type asks
  // for.
  const int r = boxAnswers_.front();
  boxAnswers_.pop_front();
  return r;
}

}  // namespace win
