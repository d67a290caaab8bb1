#pragma once
// One top-level window of the layer on the display: a GTK window that shows the layer's composed
// surface, takes the window's region (and, for layered windows without a compositing manager,
// its alpha mask) as its shape, and hands GTK's events to the layer. A window with a caption gets
// the window manager's frame and title in place of the layer's own; the X window then holds its
// client area only. Every other window is undecorated and is the whole layer window.
#include <deque>
#include <memory>

#include <gtk/gtk.h>

#include "platform/win/backend.h"
#include "platform/win/region.h"

namespace win::gtk {

class GtkBackend;

class NativeWindow {
 public:
  NativeWindow(GtkBackend& backend, const NativeWindowInfo& info, GtkWindow* owner, bool composited);
  ~NativeWindow();
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  GtkWindow* Window() const { return GTK_WINDOW(widget_); }
  GdkWindow* Gdk() const { return gtk_widget_get_window(widget_); }
  // Windows placed by the program alone (owned captionless popups): the window manager neither
  // moves nor decorates them.
  bool OverrideRedirect() const { return overrideRedirect_; }
  // Whether the window manager draws the frame and title (windows with a caption).
  bool Decorated() const { return decorated_; }

  void Move(const RECT& screenRect);
  void Show(bool show, bool activate);
  // A shown popup that goes leaves its pixels on the screen until the windows under it repaint:
  // the backend is told where.
  void NoteUncovered();
  // Draws the part of the window inside that screen rectangle now, not at the next frame.
  void RepaintNow(const RECT& screenArea);
  void SetShape(const Region* regionOrNull);
  // The layer painted something: the surface is composed again at the next frame.
  void Invalidate();
  void SetCursor(GdkCursor* cursor);

 private:
  static gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer self);
  static gboolean OnConfigure(GtkWidget*, GdkEventConfigure* ev, gpointer self);
  static gboolean OnButton(GtkWidget*, GdkEventButton* ev, gpointer self);
  static gboolean OnMotion(GtkWidget*, GdkEventMotion* ev, gpointer self);
  static gboolean OnCrossing(GtkWidget*, GdkEventCrossing* ev, gpointer self);
  static gboolean OnScroll(GtkWidget*, GdkEventScroll* ev, gpointer self);
  static gboolean OnKey(GtkWidget*, GdkEventKey* ev, gpointer self);
  static gboolean OnFocus(GtkWidget*, GdkEventFocus* ev, gpointer self);
  static gboolean OnDelete(GtkWidget*, GdkEvent* ev, gpointer self);
  static gboolean OnWindowState(GtkWidget*, GdkEventWindowState* ev, gpointer self);

  bool Layered() const;
  // Composes the layer's surface again when it changed, and reshapes by its alpha when needed.
  void Compose();
  void ApplyShape();
  void TakeBeneath();
  // The screen's pixels in a native rectangle (at least 1 x 1), or null.
  static cairo_surface_t* ScreenAt(const RECT& r);
  // What is beneath a shown layered window after it moved from one place to another of the same
  // size: the screen there, with the part the window itself covered taken from what it kept.
  void FollowBeneath(const RECT& from, const RECT& to);
  // Button state the layer was told of, brought in line with the pointer's (a desktop move
  // swallows the release).
  void SyncButtons(guint state, POINT screen);
  // The X window's top-left corner as the server has it now: the layer follows it, unless a
  // move the program asked for is still on its way (force: follow it anyway).
  void Placed(POINT native, bool force);
  // The X window's place and size for a layer window rectangle.
  RECT NativeRect(const RECT& layerRect) const;

  GtkBackend& backend_;
  HWND hwnd_;
  HWND owner_;
  GtkWidget* widget_;
  bool overrideRedirect_;
  bool composited_;
  RECT rect_;    // the layer's window rectangle on the screen
  bool decorated_;
  RECT frame_{};  // the layer's frame around the client area (decorated windows; else empty)
  std::unique_ptr<Region> region_;
  cairo_surface_t* composed_ = nullptr;
  // Without a compositing manager: the screen beneath a layered window as it was when the window
  // was shown (followed as it moves); its translucent pixels are blended over it.
  cairo_surface_t* beneath_ = nullptr;
  bool dirty_ = true;
  bool alphaShaped_ = false;    // the current shape was cut from the alpha mask
  std::deque<POINT> expectedMoves_;  // positions the program asked for, not yet confirmed
  guint buttonsDown_ = 0;       // GDK_BUTTON*_MASK bits reported as pressed
};

}  // namespace win::gtk
