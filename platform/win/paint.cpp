/*
 * Keeps the picture of each window in cairo image surfaces, one for the client area and one for
 * the frame, and tracks which part is out of date. Invalidation marks the window and wakes its
 * thread; the WM_PAINT that follows is drawn between BeginPaint and EndPaint. A device context is
 * a short-lived handle on one of these surfaces, and releasing it presents the top-level window.
 * ComposeWindow stacks the surfaces of a window tree into one image. The lock of G() guards this
 * state and is released before messages are sent or the backend is called.
 */
#include "platform/win/paint.h"

#include <algorithm>
#include <unordered_set>

#include "platform/win/constants.h"
#include "platform/win/gdi.h"
#include "platform/win/message_queue.h"
#include "platform/win/messages.h"
#include "platform/win/state.h"
#include "platform/win/window.h"

using namespace win::detail;

namespace {

// Handles given out and not yet released. The set is never destroyed, so it can still be used
// while the program shuts down.
std::unordered_set<HDC>& LiveDcs() {
  static auto* dcs = new std::unordered_set<HDC>;  // guarded by G().m
  return *dcs;
}

// The context takes its own reference, so its surface outlives a resize that replaces the
// window's; later drawing through it then lands on the old surface.
HDC NewDcLocked(cairo_surface_t* surface) {
  auto* dc = new DeviceContext;
  dc->surface = cairo_surface_reference(surface);
  LiveDcs().insert(dc);
  return dc;
}

// The erase doubles as the validity test: an unknown or already released handle is refused before
// it is dereferenced, and only one caller can free it.
bool FreeDc(HDC dc) {
  {
    std::lock_guard lock(G().m);
    if (!LiveDcs().erase(dc)) return false;
  }
  cairo_surface_flush(dc->surface);
  cairo_surface_destroy(dc->surface);
  delete dc;
  return true;
}

// Rectangles that merely touch count as disjoint and give all zeros: {0,0,10,10} with {10,0,20,10}
// has left and right both 10.
RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (r.right <= r.left || r.bottom <= r.top) return RECT{};
  return r;
}

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Draws a window with its top-left corner at (ox, oy), frame first, then client area, then
// children. Child positions count from the client area: with insets of 4 and 24, a child at (10,
// 10) is drawn at (14, 34) from that corner.
void ComposeTreeLocked(cairo_t* cr, const Window& w, double ox, double oy) {
  cairo_save(cr);
  if (w.region) {
    w.region->AppendPath(cr, ox, oy);
    cairo_clip(cr);
  }
  if (w.ncSurface) {
    cairo_set_source_surface(cr, w.ncSurface, ox, oy);
    cairo_paint(cr);
  }
  const RECT in = NcInsetsLocked(w);
  const RECT c = ClientRectLocked(w);
  const double cx = ox + in.left, cy = oy + in.top;
  cairo_rectangle(cr, cx, cy, c.right, c.bottom);
  // Stays in force for the children, so none can paint over the frame; the restore at the end
  // lifts it.
  cairo_clip(cr);
  if (w.surface) {
    cairo_set_source_surface(cr, w.surface, cx, cy);
    cairo_paint(cr);
  }
  // Walked from the back, so the first child in the list is painted last and ends up on top.
  for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
    const Window* child = FindLocked(*it);
    if (child && (child->style & WS_VISIBLE)) ComposeTreeLocked(cr, *child, cx + child->rect.left, cy + child->rect.top);
  }
  cairo_restore(cr);
}

}  // namespace

namespace win::detail {

void EnsureSurfaceLocked(Window& w) {
  if (w.surface) return;
  const RECT c = ClientRectLocked(w);
  w.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.right, c.bottom);
}

// Call this after the window's rectangle has changed, since the new size is read from it. The old
// picture is kept at the top left, and area gained is transparent until painted.
void ResizeSurfaceLocked(Window& w) {
  if (w.ncSurface) {  // the frame is painted again at the new size
    cairo_surface_destroy(w.ncSurface);
    w.ncSurface = nullptr;
    w.ncDirty = true;
  }
  if (!w.surface) return;
  cairo_surface_t* old = w.surface;
  // Must be null here, or EnsureSurfaceLocked would return without creating anything.
  w.surface = nullptr;
  EnsureSurfaceLocked(w);
  cairo_t* cr = cairo_create(w.surface);
  cairo_set_source_surface(cr, old, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(old);
}

void InvalidateLocked(Window& w, const RECT* rect, bool erase) {
  const RECT client = ClientRectLocked(w);
  const RECT r = rect ? Intersect(*rect, client) : client;
  // Invalidating the whole window includes its frame, even when the client area is empty and
  // nothing else is marked.
  if (!rect) w.ncDirty = true;
  if (IsEmpty(r)) return;
  if (w.invalid) {
    // One bounding rectangle is kept: {0,0,10,10} and {50,50,60,60} become {0,0,60,60}, including
    // the untouched area between.
    w.invalidRect = RECT{std::min(w.invalidRect.left, r.left), std::min(w.invalidRect.top, r.top),
                         std::max(w.invalidRect.right, r.right), std::max(w.invalidRect.bottom, r.bottom)};
  } else {
    w.invalidRect = r;
  }
  w.invalid = true;
  w.erase = w.erase || erase;
}

void Present(HWND hwnd) {
  HWND root = nullptr;
  {
    std::lock_guard lock(G().m);
    root = RootLocked(hwnd);
    Window* w = FindLocked(root);
    if (!w || !w->native) return;
  }
  // Called unlocked, so the backend can fetch the picture through ComposeWindow, which takes the
  // lock.
  if (win::HasBackend()) win::GetBackend().PresentWindow(root);
}

void ValidateIfUnpainted(HWND hwnd) {
  std::lock_guard lock(G().m);
  // Deliver clears painted and BeginPaint sets it. If BeginPaint did run, an invalidation made
  // during painting must survive, so nothing is touched.
  if (Window* w = FindLocked(hwnd); w && !w->painted) w->invalid = w->erase = false;
}

}  // namespace win::detail

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w || !w->thread) return FALSE;
    InvalidateLocked(*w, rect, erase != FALSE);
  }
  Wake();
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w) return FALSE;
  // Only a rectangle that covers the whole update area validates it; partial validation keeps
  // the (bounding) update rectangle.
  if (!rect || (rect->left <= w->invalidRect.left && rect->top <= w->invalidRect.top &&
                rect->right >= w->invalidRect.right && rect->bottom >= w->invalidRect.bottom)) {
    w->invalid = false;
    w->erase = false;
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = w->invalid ? w->invalidRect : RECT{};
  return w->invalid ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w) return FALSE;
    // Having nothing to paint counts as success. A window of another thread is left to that
    // thread's own loop.
    if (!w->invalid || !IsVisibleLocked(*w) || w->thread != CurrentThread()) return TRUE;
  }
  Deliver(hwnd, WM_PAINT, 0, 0, true);
  ValidateIfUnpainted(hwnd);
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags) {
  RECT area{};
  if (rgn) {
    // Only the bounding box of the region is used, and it takes the place of rect.
    area = reinterpret_cast<win::Region*>(rgn)->Bounds();
    rect = &area;
  }
  std::vector<HWND> children;
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w) return FALSE;
    if (flags & RDW_INVALIDATE) InvalidateLocked(*w, rect, (flags & RDW_ERASE) != 0);
    if (flags & RDW_VALIDATE) w->invalid = w->erase = false;
    // Copied because the recursion below takes the lock itself and may run paint handlers that
    // change the list.
    if (flags & RDW_ALLCHILDREN) children = w->children;
  }
  for (HWND c : children) RedrawWindow(c, nullptr, nullptr, flags);
  if (flags & RDW_UPDATENOW) UpdateWindow(hwnd);
  Wake();
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  if (!ps) return nullptr;
  HDC dc = nullptr;
  bool erase = false;
  bool ncPaint = false;
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w) return nullptr;
    const RECT in = NcInsetsLocked(*w);
    ncPaint = w->ncDirty && (in.left || in.top || in.right || in.bottom);
    w->ncDirty = false;
  }
  // Sent without the lock, so the handler may destroy the window; hence the second lookup.
  if (ncPaint) SendMessageW(hwnd, WM_NCPAINT, 1, 0);
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w) return nullptr;
    EnsureSurfaceLocked(*w);
    ps->rcPaint = w->invalid ? w->invalidRect : RECT{};
    erase = w->erase;
    // Cleared before the drawing starts, so that an invalidation made while painting leads to
    // another WM_PAINT.
    w->invalid = false;
    w->erase = false;
    w->painted = true;
    dc = NewDcLocked(w->surface);
  }
  ps->hdc = dc;
  ps->fErase = FALSE;
  // A nonzero answer means the background was erased; otherwise fErase tells the painter to do it.
  if (erase) ps->fErase = SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps || !FreeDc(ps->hdc)) return FALSE;
  // Presented after FreeDc has flushed the drawing, so the backend sees the finished picture.
  Present(hwnd);
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  std::lock_guard lock(G().m);
  // Without a window the context gets a 1x1 scratch surface, which goes away with it because the
  // local reference is dropped here.
  if (!hwnd) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    HDC dc = NewDcLocked(s);
    cairo_surface_destroy(s);
    return dc;
  }
  Window* w = FindLocked(hwnd);
  if (!w || !w->thread) return nullptr;
  EnsureSurfaceLocked(*w);
  return NewDcLocked(w->surface);
}

// Covers the whole window, frame included, with its origin at the window's corner rather than the
// client area's.
HDC GetWindowDC(HWND hwnd) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w || !w->thread) return nullptr;
  if (!w->ncSurface) {
    w->ncSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max<LONG>(0, w->rect.right - w->rect.left),
                                              std::max<LONG>(0, w->rect.bottom - w->rect.top));
  }
  return NewDcLocked(w->ncSurface);
}

int ReleaseDC(HWND hwnd, HDC dc) {
  if (!FreeDc(dc)) return 0;
  if (hwnd) Present(hwnd);
  return 1;
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  if (!dst || !src || !dst->surface || !src->surface || rop != SRCCOPY || width <= 0 || height <= 0) return FALSE;
  cairo_t* cr = cairo_create(dst->surface);
  cairo_translate(cr, dst->originX, dst->originY);
  // Cairo wants the place where the source's origin falls. With x = 10, srcX = 4 and no source
  // origin the offset is 6, so source pixel 4 lands on 10.
  cairo_set_source_surface(cr, src->surface, x - srcX - src->originX, y - srcY - src->originY);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_rectangle(cr, x, y, width, height);
  cairo_fill(cr);
  cairo_destroy(cr);
  return TRUE;
}

// The unnamed arguments, blend function and colour key among them, have no effect; pixels are
// copied with their alpha as they are.
BOOL UpdateLayeredWindow(HWND hwnd, HDC, const POINT* screenPos, const SIZE* size, HDC src, const POINT* srcPos,
                         COLORREF, const BLENDFUNCTION*, DWORD) {
  {
    std::lock_guard lock(G().m);
    const Window* w = FindLocked(hwnd);
    if (!w || !(w->exStyle & WS_EX_LAYERED)) return FALSE;
  }
  // Moved and resized first, because the copy below takes its extent from the resulting surface.
  if (screenPos || size) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    const POINT at = screenPos ? *screenPos : POINT{r.left, r.top};
    const SIZE sz = size ? *size : SIZE{r.right - r.left, r.bottom - r.top};
    SetWindowPos(hwnd, nullptr, at.x, at.y, sz.cx, sz.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (!src) return TRUE;
  HDC dc = GetDC(hwnd);
  if (!dc) return FALSE;
  const POINT from = srcPos ? *srcPos : POINT{0, 0};
  const int width = cairo_image_surface_get_width(dc->surface);
  const int height = cairo_image_surface_get_height(dc->surface);
  BitBlt(dc, 0, 0, width, height, src, from.x, from.y, SRCCOPY);
  ReleaseDC(hwnd, dc);
  return TRUE;
}

// The surface is borrowed: the window keeps the reference, and a resize replaces it.
cairo_surface_t* win::GetWindowSurface(HWND hwnd) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w || !w->thread) return nullptr;
  EnsureSurfaceLocked(*w);
  cairo_surface_flush(w->surface);
  return w->surface;
}

// The caller owns the returned image and must destroy it. The window itself is drawn even when
// hidden, but hidden children are left out.
cairo_surface_t* win::ComposeWindow(HWND hwnd) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w) return nullptr;
  const LONG width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(out);
  ComposeTreeLocked(cr, *w, 0, 0);
  cairo_destroy(cr);
  cairo_surface_flush(out);
  return out;
}

int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw) {
  auto* region = reinterpret_cast<win::Region*>(rgn);
  bool native = false;
  const win::Region* now = nullptr;
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w) return 0;
    // Frees the former region. A null rgn leaves the window without one, and the backend is then
    // passed null.
    w->region.reset(region);  // the window owns the region from here on
    now = w->region.get();
    native = w->native;
    if (redraw) InvalidateLocked(*w, nullptr, true);
  }
  if (native && win::HasBackend()) win::GetBackend().SetNativeShape(hwnd, now);
  return 1;
}

// The pointer remains the window's property and is valid only until its region is replaced.
const win::Region* GetWindowRegion(HWND hwnd) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  return w ? w->region.get() : nullptr;
}
