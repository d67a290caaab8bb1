#pragma once
// One top-level window of the layer on the display: an undecorated GTK window that shows the
// layer's composed surface, takes the window's region (and, for layered windows without a
// compositing manager, its alpha mask) as its shape, and hands GTK's events to the layer.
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

  void Move(const RECT& screenRect);
  void Show(bool show, bool activate);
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
  // Button state the layer was told of, brought in line with the pointer's (a desktop move
  // swallows the release).
  void SyncButtons(guint state, POINT screen);

  GtkBackend& backend_;
  HWND hwnd_;
  GtkWidget* widget_;
  bool overrideRedirect_;
  bool composited_;
  RECT rect_;
  std::unique_ptr<Region> region_;
  cairo_surface_t* composed_ = nullptr;
  bool dirty_ = true;
  bool alphaShaped_ = false;    // the current shape was cut from the alpha mask
  std::deque<POINT> expectedMoves_;  // positions the program asked for, not yet confirmed
  guint buttonsDown_ = 0;       // GDK_BUTTON*_MASK bits reported as pressed
};

}  // namespace win::gtk
