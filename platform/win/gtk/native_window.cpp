#include "platform/win/gtk/native_window.h"

#include <algorithm>
#include <cmath>

#include "platform/sys/utf.h"
#include "platform/win/constants.h"
#include "platform/win/gtk/gtk_backend.h"
#include "platform/win/gtk/key_map.h"
#include "platform/win/gtk/x11_hints.h"
#include "platform/win/input_sink.h"
#include "platform/win/message_queue.h"
#include "platform/win/paint.h"
#include "platform/win/state.h"
#include "platform/win/window.h"

namespace win::gtk {

namespace {

constexpr size_t kMaxExpectedMoves = 16;

// Buttons the layer was told are down, for all windows (an implicit grab may end elsewhere).
guint g_buttonsDown = 0;

constexpr guint MaskOf(MouseButton b) {
  return b == MouseButton::Left ? GDK_BUTTON1_MASK : b == MouseButton::Middle ? GDK_BUTTON2_MASK : GDK_BUTTON3_MASK;
}

POINT RootPoint(double x, double y) { return POINT{static_cast<LONG>(x), static_cast<LONG>(y)}; }

// The top-left corner of the event's window on the screen.
template <typename Event>
POINT OriginOf(const Event* ev) {
  return POINT{static_cast<LONG>(std::lround(ev->x_root - ev->x)), static_cast<LONG>(std::lround(ev->y_root - ev->y))};
}

// The pixels of a w x h window for which covered(x, y) holds, as rows of runs.
template <typename Covered>
cairo_region_t* RegionOfPixels(int w, int h, Covered covered) {
  cairo_region_t* r = cairo_region_create();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w;) {
      while (x < w && !covered(x, y)) ++x;
      const int start = x;
      while (x < w && covered(x, y)) ++x;
      if (x > start) {
        const cairo_rectangle_int_t run{start, y, x - start, 1};
        cairo_region_union_rectangle(r, &run);
      }
    }
  }
  return r;
}

cairo_region_t* AlphaRegion(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  return RegionOfPixels(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), [&](int x, int y) {
    return (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) != 0;
  });
}

}  // namespace

NativeWindow::NativeWindow(GtkBackend& backend, const NativeWindowInfo& info, GtkWindow* owner, bool composited)
    : backend_(backend),
      hwnd_(info.hwnd),
      owner_(info.owner),
      overrideRedirect_(owner && (info.style & WS_POPUP) && !(info.style & WS_CAPTION)),
      composited_(composited),
      rect_(info.rect),
      decorated_(!overrideRedirect_ && (info.style & WS_CAPTION) == WS_CAPTION) {
  widget_ = gtk_window_new(overrideRedirect_ ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
  g_object_ref_sink(widget_);
  GtkWindow* w = Window();
  gtk_window_set_decorated(w, decorated_);
  if (decorated_) {
    RECT outer{0, 0, 0, 0};
    AdjustWindowRectEx(&outer, info.style, FALSE, info.exStyle);
    frame_ = RECT{-outer.left, -outer.top, outer.right, outer.bottom};
    // Positions are the client area's, wherever the window manager's frame goes.
    gtk_window_set_gravity(w, GDK_GRAVITY_STATIC);
    gtk_window_set_resizable(w, (info.style & WS_THICKFRAME) ? TRUE : FALSE);
  }
  gtk_widget_set_app_paintable(widget_, TRUE);
  if (composited_) {
    if (GdkVisual* rgba = gdk_screen_get_rgba_visual(gtk_widget_get_screen(widget_)))
      gtk_widget_set_visual(widget_, rgba);
  } else if (GdkVisual* v = ServerDefaultVisual(gtk_widget_get_screen(widget_))) {
    // GDK's own pick is made for OpenGL and can differ from the screen's; screenshot tools
    // then show our windows inside another of ours as black boxes.
    gtk_widget_set_visual(widget_, v);
  }
  if (owner) {
    gtk_window_set_transient_for(w, owner);
    gtk_window_set_skip_taskbar_hint(w, TRUE);
    gtk_window_set_type_hint(w, overrideRedirect_ ? GDK_WINDOW_TYPE_HINT_POPUP_MENU : GDK_WINDOW_TYPE_HINT_DIALOG);
  }
  gtk_window_set_title(w, sys::ToUtf8(info.title).c_str());
  gtk_widget_add_events(widget_, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                     GDK_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK |
                                     GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_FOCUS_CHANGE_MASK |
                                     GDK_STRUCTURE_MASK);
  g_signal_connect(widget_, "draw", G_CALLBACK(OnDraw), this);
  g_signal_connect(widget_, "configure-event", G_CALLBACK(OnConfigure), this);
  g_signal_connect(widget_, "button-press-event", G_CALLBACK(OnButton), this);
  g_signal_connect(widget_, "button-release-event", G_CALLBACK(OnButton), this);
  g_signal_connect(widget_, "motion-notify-event", G_CALLBACK(OnMotion), this);
  g_signal_connect(widget_, "enter-notify-event", G_CALLBACK(OnCrossing), this);
  g_signal_connect(widget_, "leave-notify-event", G_CALLBACK(OnCrossing), this);
  g_signal_connect(widget_, "scroll-event", G_CALLBACK(OnScroll), this);
  g_signal_connect(widget_, "key-press-event", G_CALLBACK(OnKey), this);
  g_signal_connect(widget_, "key-release-event", G_CALLBACK(OnKey), this);
  g_signal_connect(widget_, "focus-in-event", G_CALLBACK(OnFocus), this);
  g_signal_connect(widget_, "focus-out-event", G_CALLBACK(OnFocus), this);
  g_signal_connect(widget_, "delete-event", G_CALLBACK(OnDelete), this);
  g_signal_connect(widget_, "window-state-event", G_CALLBACK(OnWindowState), this);
  Move(rect_);
  gtk_widget_realize(widget_);
  if (decorated_) {
    // The frame offers what the window's style has, no more (no maximise on a fixed dialog).
    int f = GDK_FUNC_MOVE;
    if (info.style & WS_SYSMENU) f |= GDK_FUNC_CLOSE;
    if (info.style & WS_MINIMIZEBOX) f |= GDK_FUNC_MINIMIZE;
    if (info.style & WS_MAXIMIZEBOX) f |= GDK_FUNC_MAXIMIZE;
    if (info.style & WS_THICKFRAME) f |= GDK_FUNC_RESIZE;
    gdk_window_set_functions(gtk_widget_get_window(widget_), static_cast<GdkWMFunction>(f));
  }
  if (!info.className.empty()) {
    const char* program = g_get_prgname();
    SetWindowClassHint(gtk_widget_get_window(widget_), program ? program : "", sys::ToUtf8(info.className).c_str());
  }
}

NativeWindow::~NativeWindow() {
  g_signal_handlers_disconnect_by_data(widget_, this);
  gtk_widget_destroy(widget_);
  g_object_unref(widget_);
  if (composed_) cairo_surface_destroy(composed_);
  if (beneath_) cairo_surface_destroy(beneath_);
}

RECT NativeWindow::NativeRect(const RECT& r) const {
  return RECT{r.left + frame_.left, r.top + frame_.top, r.right - frame_.right, r.bottom - frame_.bottom};
}

void NativeWindow::Move(const RECT& r) {
  const bool sized = r.right - r.left != rect_.right - rect_.left || r.bottom - r.top != rect_.bottom - rect_.top;
  const RECT was = NativeRect(rect_);
  rect_ = r;
  const RECT n = NativeRect(r);
  // Dragged without a compositing manager, its translucent pixels would go on showing the
  // screen of its old place.
  if (beneath_ && !sized && (n.left != was.left || n.top != was.top) && gtk_widget_get_visible(widget_)) {
    FollowBeneath(was, n);
    gtk_widget_queue_draw(widget_);  // the layer's picture is the same; only what shows through it
  }
  if (expectedMoves_.size() == kMaxExpectedMoves) expectedMoves_.pop_front();
  expectedMoves_.push_back(POINT{n.left, n.top});
  const int w = std::max<LONG>(1, n.right - n.left), h = std::max<LONG>(1, n.bottom - n.top);
  gtk_window_move(Window(), n.left, n.top);
  // A window of fixed size takes its size from its request.
  if (!gtk_window_get_resizable(Window())) gtk_widget_set_size_request(widget_, w, h);
  gtk_window_resize(Window(), w, h);
  if (sized) Invalidate();
}

void NativeWindow::Placed(POINT at, bool force) {
  auto& ex = expectedMoves_;
  if (force) {
    ex.clear();
  } else {
    auto it = std::find_if(ex.begin(), ex.end(), [&](const POINT& q) { return q.x == at.x && q.y == at.y; });
    if (it != ex.end()) {
      ex.erase(ex.begin(), it + 1);
      if (!ex.empty()) return;  // a later move of ours is still on its way
    }
  }
  // A position read while the window manager takes the window over can be stale (its frame
  // still at the corner); the window is followed to wherever it is in the end, so the layer
  // never keeps the stale place and hit-tests clicks against it.
  const POINT layer{at.x - frame_.left, at.y - frame_.top};
  if (layer.x == rect_.left && layer.y == rect_.top) return;
  const LONG w = rect_.right - rect_.left, h = rect_.bottom - rect_.top;
  rect_ = RECT{layer.x, layer.y, layer.x + w, layer.y + h};
  NotifyNativeMoved(hwnd_, layer);
}

void NativeWindow::Show(bool show, bool activate) {
  if (!show) {
    NoteUncovered();
    gtk_widget_hide(widget_);
    return;
  }
  // A layered window without a compositing manager takes its shape before it maps, so that it
  // never shows as a black box.
  if (Layered() && !composited_) Compose();
  // A popup may turn layered only once shown: what it covers is kept before it maps.
  if (overrideRedirect_ && !composited_ && !gtk_widget_get_visible(widget_)) TakeBeneath();
  // A dialog shown over its disabled owner runs modally: the window manager then sends the
  // owner's clicks and focus to it.
  if (decorated_ && owner_ && Gdk()) gdk_window_set_modal_hint(Gdk(), IsWindowEnabled(owner_) ? FALSE : TRUE);
  gtk_window_set_focus_on_map(Window(), activate ? TRUE : FALSE);
  gtk_widget_show(widget_);
  if (activate && !overrideRedirect_) gtk_window_present(Window());
}

void NativeWindow::NoteUncovered() {
  if (overrideRedirect_ && gtk_widget_get_visible(widget_)) backend_.Uncovered(NativeRect(rect_));
}

void NativeWindow::RepaintNow(const RECT& area) {
  GdkWindow* gdk = Gdk();
  if (!gdk || !gtk_widget_get_visible(widget_) || !gdk_window_is_viewable(gdk)) return;
  const RECT n = NativeRect(rect_);
  const cairo_rectangle_int_t local{std::max(area.left, n.left) - n.left, std::max(area.top, n.top) - n.top,
                                    std::min(area.right, n.right) - std::max(area.left, n.left),
                                    std::min(area.bottom, n.bottom) - std::max(area.top, n.top)};
  if (local.width <= 0 || local.height <= 0) return;
  cairo_region_t* region = cairo_region_create_rectangle(&local);
  GdkDrawingContext* context = gdk_window_begin_draw_frame(gdk, region);
  OnDraw(widget_, gdk_drawing_context_get_cairo_context(context), this);
  gdk_window_end_draw_frame(gdk, context);
  cairo_region_destroy(region);
}

void NativeWindow::TakeBeneath() {
  if (beneath_) cairo_surface_destroy(beneath_);
  beneath_ = nullptr;
  // A popup that just went may still show on the screen here.
  backend_.RepaintUncovered();
  beneath_ = ScreenAt(NativeRect(rect_));
}

cairo_surface_t* NativeWindow::ScreenAt(const RECT& r) {
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), r.left, r.top,
                                               std::max<LONG>(1, r.right - r.left), std::max<LONG>(1, r.bottom - r.top));
  if (!shot) return nullptr;
  cairo_surface_t* surface = gdk_cairo_surface_create_from_pixbuf(shot, 1, nullptr);
  g_object_unref(shot);
  return surface;
}

void NativeWindow::FollowBeneath(const RECT& from, const RECT& to) {
  // Read before the window gets there: outside its old place the screen shows what is beneath.
  cairo_surface_t* now = ScreenAt(to);
  if (!now) return;
  cairo_t* cr = cairo_create(now);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, beneath_, from.left - to.left, from.top - to.top);
  cairo_rectangle(cr, from.left - to.left, from.top - to.top, from.right - from.left, from.bottom - from.top);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(beneath_);
  beneath_ = now;
}

void NativeWindow::SetShape(const Region* regionOrNull) {
  region_ = regionOrNull ? std::make_unique<Region>(*regionOrNull) : nullptr;
  ApplyShape();
}

void NativeWindow::Invalidate() {
  dirty_ = true;
  // A window cut to its alpha mask takes its new shape now: GTK draws nothing of a window
  // whose shape is still empty.
  if (Layered() && !composited_) Compose();
  gtk_widget_queue_draw(widget_);
}

void NativeWindow::SetCursor(GdkCursor* cursor) {
  if (GdkWindow* g = Gdk()) gdk_window_set_cursor(g, cursor);
}

bool NativeWindow::Layered() const {
  return (static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)) & WS_EX_LAYERED) != 0;
}

void NativeWindow::Compose() {
  if (!dirty_ && composed_) return;
  cairo_surface_t* s = ComposeWindow(hwnd_);
  if (!s) return;
  if (composed_) cairo_surface_destroy(composed_);
  composed_ = s;
  dirty_ = false;
  if (Layered() || alphaShaped_) ApplyShape();
}

void NativeWindow::ApplyShape() {
  const RECT n = NativeRect(rect_);
  const int w = std::max<LONG>(1, n.right - n.left), h = std::max<LONG>(1, n.bottom - n.top);
  cairo_region_t* shape = nullptr;
  if (region_) {
    shape = RegionOfPixels(w, h, [&](int x, int y) { return region_->Contains(x + frame_.left, y + frame_.top); });
  }
  // Pixels of alpha 0 take no input, and without a compositing manager they are cut away.
  cairo_region_t* input = shape ? cairo_region_copy(shape) : nullptr;
  alphaShaped_ = false;
  if (Layered() && composed_) {
    cairo_region_t* alpha = AlphaRegion(composed_);
    if (input) cairo_region_intersect(input, alpha);
    else input = cairo_region_copy(alpha);
    if (!composited_) {
      if (shape) cairo_region_intersect(shape, alpha);
      else shape = cairo_region_copy(alpha);
      alphaShaped_ = true;
    }
    cairo_region_destroy(alpha);
  }
  gtk_widget_shape_combine_region(widget_, shape);
  gtk_widget_input_shape_combine_region(widget_, input);
  if (shape) cairo_region_destroy(shape);
  if (input) cairo_region_destroy(input);
}

void NativeWindow::SyncButtons(guint state, POINT screen) {
  for (MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    if ((g_buttonsDown & MaskOf(b)) && !(state & MaskOf(b))) {
      g_buttonsDown &= ~MaskOf(b);
      QueueMouseButton(b, false, screen);
    }
  }
}

gboolean NativeWindow::OnDraw(GtkWidget*, cairo_t* cr, gpointer p) {
  auto* self = static_cast<NativeWindow*>(p);
  self->Compose();
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  if (!self->composed_ || !(self->Layered() && self->composited_)) {
    // A window that is not layered is opaque; a layered one without a compositing manager
    // shows its translucent pixels over what was beneath it.
    if (self->beneath_ && self->Layered()) cairo_set_source_surface(cr, self->beneath_, 0, 0);
    else cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  if (self->composed_) {
    cairo_set_source_surface(cr, self->composed_, -self->frame_.left, -self->frame_.top);
    cairo_paint(cr);
  }
  return TRUE;
}

gboolean NativeWindow::OnConfigure(GtkWidget*, GdkEventConfigure* ev, gpointer p) {
  // For a top-level GDK gives the X window's place on the screen (not its frame's). Our own
  // moves come back here, some of them late.
  static_cast<NativeWindow*>(p)->Placed(POINT{ev->x, ev->y}, false);
  return FALSE;
}

gboolean NativeWindow::OnButton(GtkWidget*, GdkEventButton* ev, gpointer p) {
  if (ev->type != GDK_BUTTON_PRESS && ev->type != GDK_BUTTON_RELEASE) return TRUE;  // the layer counts clicks
  // The press says where the window is; the layer hit-tests it at that place.
  auto* self = static_cast<NativeWindow*>(p);
  if (ev->window == self->Gdk()) self->Placed(OriginOf(ev), ev->type == GDK_BUTTON_PRESS);
  MouseButton b;
  switch (ev->button) {
    case 1: b = MouseButton::Left; break;
    case 2: b = MouseButton::Middle; break;
    case 3: b = MouseButton::Right; break;
    default: return TRUE;
  }
  const bool down = ev->type == GDK_BUTTON_PRESS;
  if (down) g_buttonsDown |= MaskOf(b);
  else g_buttonsDown &= ~MaskOf(b);
  QueueMouseButton(b, down, RootPoint(ev->x_root, ev->y_root));
  return TRUE;
}

gboolean NativeWindow::OnMotion(GtkWidget*, GdkEventMotion* ev, gpointer p) {
  const POINT pt = RootPoint(ev->x_root, ev->y_root);
  auto* self = static_cast<NativeWindow*>(p);
  if (ev->window == self->Gdk() && self->expectedMoves_.empty()) self->Placed(OriginOf(ev), false);
  self->SyncButtons(ev->state, pt);
  QueueMouseMove(pt);
  return TRUE;
}

gboolean NativeWindow::OnCrossing(GtkWidget*, GdkEventCrossing* ev, gpointer p) {
  // Leaving for another program's window ends the layer's mouse tracking there.
  if (ev->detail == GDK_NOTIFY_INFERIOR) return FALSE;
  const POINT pt = RootPoint(ev->x_root, ev->y_root);
  static_cast<NativeWindow*>(p)->SyncButtons(ev->state, pt);
  QueueMouseMove(pt);
  return FALSE;
}

gboolean NativeWindow::OnScroll(GtkWidget*, GdkEventScroll* ev, gpointer) {
  int delta = 0;
  if (ev->direction == GDK_SCROLL_UP) delta = WHEEL_DELTA;
  else if (ev->direction == GDK_SCROLL_DOWN) delta = -WHEEL_DELTA;
  else if (ev->direction == GDK_SCROLL_SMOOTH) delta = static_cast<int>(-ev->delta_y * WHEEL_DELTA);
  if (delta) QueueMouseWheel(delta, RootPoint(ev->x_root, ev->y_root));
  return TRUE;
}

gboolean NativeWindow::OnKey(GtkWidget* widget, GdkEventKey* ev, gpointer) {
  // The virtual key comes from the key without modifiers, as the platform's does.
  guint base = 0;
  GdkKeymap* keymap = gdk_keymap_get_for_display(gtk_widget_get_display(widget));
  if (!gdk_keymap_translate_keyboard_state(keymap, ev->hardware_keycode, static_cast<GdkModifierType>(0), ev->group,
                                           &base, nullptr, nullptr, nullptr))
    base = ev->keyval;
  UINT vk = VirtualKeyOf(base);
  if (!vk) vk = VirtualKeyOf(ev->keyval);
  const bool down = ev->type == GDK_KEY_PRESS;
  if (vk) QueueKey(vk, down);
  if (!down) return TRUE;
  // TranslateMessage makes the characters of the keys it knows; the others (layout-dependent
  // punctuation, letters beyond ASCII) are queued as they are.
  const bool ctrl = (ev->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0;
  const gunichar ch = gdk_keyval_to_unicode(ev->keyval);
  if (ch >= 0x20 && ch != 0x7F && !ctrl && (!vk || !detail::CharFromKey(vk, (ev->state & GDK_SHIFT_MASK) != 0, false)))
    QueueChar(static_cast<wchar_t>(ch));
  return TRUE;
}

gboolean NativeWindow::OnFocus(GtkWidget*, GdkEventFocus*, gpointer p) {
  static_cast<NativeWindow*>(p)->backend_.FocusChanged();
  return FALSE;
}

gboolean NativeWindow::OnDelete(GtkWidget*, GdkEvent*, gpointer p) {
  NotifyNativeCloseRequest(static_cast<NativeWindow*>(p)->hwnd_);
  return TRUE;  // the program decides; WM_CLOSE destroys the window by default
}

gboolean NativeWindow::OnWindowState(GtkWidget*, GdkEventWindowState* ev, gpointer p) {
  // Restored from the task bar: the layer takes its minimised state back.
  if ((ev->changed_mask & GDK_WINDOW_STATE_ICONIFIED) && !(ev->new_window_state & GDK_WINDOW_STATE_ICONIFIED) &&
      IsIconic(static_cast<NativeWindow*>(p)->hwnd_))
    PostMessageW(static_cast<NativeWindow*>(p)->hwnd_, WM_SYSCOMMAND, SC_RESTORE, 0);
  return FALSE;
}

}  // namespace win::gtk
