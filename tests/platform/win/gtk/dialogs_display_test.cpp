// Dialogs on a real X display: the system dialogs closed every way a user closes them or answered
// with a typed path, the save chooser's folder, and the layer's own modal dialogs with a caption.
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/sys/utf.h"
#include "tests/platform/win/gtk/display_fixture.h"

// After the fixture, which brings X11's headers in last.
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

namespace wintest {
namespace {

// Every GLib, GDK and GTK warning or error while it lives, structured or not (GLib itself logs
// structured). The log writer can be set only once per process; it stays, passing on.
class LogCatcher {
 public:
  LogCatcher() {
    static const bool installed = [] {
      g_log_set_writer_func(
          [](GLogLevelFlags level, const GLogField* fields, gsize n, gpointer) {
            if (Current() && (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))) {
              std::string text;
              for (gsize i = 0; i < n; ++i) {
                const std::string key = fields[i].key;
                if ((key == "GLIB_DOMAIN" || key == "MESSAGE") && fields[i].length < 0)
                  text += std::string(static_cast<const char*>(fields[i].value)) + (key == "MESSAGE" ? "" : ": ");
              }
              Current()->messages.push_back(text);
            }
            return g_log_writer_default(level, fields, n, nullptr);
          },
          nullptr, nullptr);
      return true;
    }();
    (void)installed;
    Current() = this;
  }
  ~LogCatcher() { Current() = nullptr; }
  LogCatcher(const LogCatcher&) = delete;
  LogCatcher& operator=(const LogCatcher&) = delete;

  std::vector<std::string> messages;

 private:
  static LogCatcher*& Current() {
    static LogCatcher* current = nullptr;
    return current;
  }
};

void PressEscape(GtkWidget* window) {
  GdkDisplay* display = gdk_display_get_default();
  GdkEvent* e = gdk_event_new(GDK_KEY_PRESS);
  e->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
  e->key.send_event = TRUE;
  e->key.time = GDK_CURRENT_TIME;
  e->key.keyval = GDK_KEY_Escape;
  GdkKeymapKey* keys = nullptr;
  gint n = 0;
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), GDK_KEY_Escape, &keys, &n) && n > 0)
    e->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
  g_free(keys);
  gdk_event_set_device(e, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
  gtk_main_do_event(e);
  gdk_event_free(e);
}

enum class CloseBy { Button, Escape, WindowManager };

// The system dialog on the screen (a GtkDialog that is mapped), or null.
GtkWidget* ShownDialog() {
  GtkWidget* found = nullptr;
  GList* all = gtk_window_list_toplevels();
  for (GList* i = all; i; i = i->next) {
    if (GTK_IS_DIALOG(i->data) && gtk_widget_get_mapped(GTK_WIDGET(i->data))) found = GTK_WIDGET(i->data);
  }
  g_list_free(all);
  return found;
}

// While a system dialog runs: once it shows, act(dialog) is called once from the main loop.
class WhenShown {
 public:
  explicit WhenShown(std::function<void(GtkWidget*)> act) : act_(std::move(act)) {
    source_ = g_timeout_add(50, [](gpointer p) -> gboolean {
      auto* self = static_cast<WhenShown*>(p);
      GtkWidget* d = ShownDialog();
      if (!d) return G_SOURCE_CONTINUE;
      self->source_ = 0;
      self->act_(d);
      return G_SOURCE_REMOVE;
    }, this);
  }
  ~WhenShown() {
    if (source_) g_source_remove(source_);
  }
  WhenShown(const WhenShown&) = delete;
  WhenShown& operator=(const WhenShown&) = delete;
  bool Acted() const { return source_ == 0; }

 private:
  std::function<void(GtkWidget*)> act_;
  guint source_ = 0;
};

void Close(GtkWidget* dialog, CloseBy how) {
  switch (how) {
    case CloseBy::Button: {
      // The file chooser's Cancel answers GTK's cancel, the message box's the layer's IDCANCEL.
      GtkWidget* cancel = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
      if (!cancel) cancel = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), IDCANCEL);
      ASSERT_NE(cancel, nullptr);
      gtk_button_clicked(GTK_BUTTON(cancel));
      break;
    }
    case CloseBy::Escape: PressEscape(dialog); break;
    case CloseBy::WindowManager: SendWindowManagerClose(gtk_widget_get_window(dialog)); break;
  }
}

using Dialogs = OnDisplay;

TEST_F(Dialogs, SystemDialogsClosedAnyWayAnswerCancelWithoutGtkWarnings) {
  const struct {
    CloseBy how;
    const char* name;
  } ways[] = {{CloseBy::Button, "button"}, {CloseBy::Escape, "Escape"}, {CloseBy::WindowManager, "window manager"}};
  for (const auto& way : ways) {
    for (const bool save : {false, true}) {
      SCOPED_TRACE(std::string(save ? "save chooser, " : "open chooser, ") + way.name);
      LogCatcher log;
      WhenShown closer([&](GtkWidget* d) { Close(d, way.how); });
      win::FileDialogRequest request;
      request.save = save;
      EXPECT_EQ(backend->RunFileDialog(request), std::nullopt);
      EXPECT_TRUE(closer.Acted());
      RunUntil([] { return false; }, 200);  // late warnings of the destroyed dialog
      EXPECT_THAT(log.messages, ::testing::IsEmpty());
    }
    SCOPED_TRACE(std::string("message box, ") + way.name);
    LogCatcher log;
    WhenShown closer([&](GtkWidget* d) { Close(d, way.how); });
    EXPECT_EQ(backend->RunMessageBox(nullptr, L"Replace it?", L"Save As", MB_OKCANCEL), IDCANCEL);
    EXPECT_TRUE(closer.Acted());
    RunUntil([] { return false; }, 200);
    EXPECT_THAT(log.messages, ::testing::IsEmpty());
  }
}

TEST_F(Dialogs, TheSaveChooserOpensAtHomeThenWhereTheUserSavedLast) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "dialogs_display_test_saves";
  std::filesystem::create_directories(folder);
  const std::string target = (folder / "gauge1.gauge").string();
  win::FileDialogRequest request;
  request.save = true;
  request.initialFile = L"gauge1.gauge";
  std::vector<std::string> opened;
  std::string pick;
  GtkWidget* chooser = nullptr;
  // The chooser sets its folders in the loop: the folder is read and the name set a moment after
  // it shows, and Save or Cancel pressed a moment later.
  auto later = [](guint ms, std::function<void()>* step) {
    g_timeout_add(ms, [](gpointer f) -> gboolean {
      (*static_cast<std::function<void()>*>(f))();
      return G_SOURCE_REMOVE;
    }, step);
  };
  std::function<void()> press = [&] {
    const int answer = pick.empty() ? GTK_RESPONSE_CANCEL : GTK_RESPONSE_ACCEPT;
    gtk_button_clicked(GTK_BUTTON(gtk_dialog_get_widget_for_response(GTK_DIALOG(chooser), answer)));
  };
  std::function<void()> look = [&] {
    gchar* now = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser));
    opened.push_back(now ? now : "");
    g_free(now);
    if (!pick.empty()) gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(chooser), pick.c_str());
    later(300, &press);
  };
  auto saveTo = [&](const std::string& path) {
    pick = path;
    WhenShown saver([&](GtkWidget* d) {
      chooser = d;
      later(300, &look);
    });
    return backend->RunFileDialog(request);
  };
  EXPECT_EQ(saveTo(target), sys::FromUtf8(target));
  EXPECT_EQ(saveTo(""), std::nullopt);
  // A chooser that is only cancelled leaves the folder as it was.
  EXPECT_EQ(saveTo(""), std::nullopt);
  EXPECT_THAT(opened, ::testing::ElementsAre(g_get_home_dir(), folder.string(), folder.string()));
  std::filesystem::remove_all(folder);
}

// Keys typed as on the keyboard: through the X server (XTest) to the window with the focus,
// from the main loop, a press and its release a tick apart as a hand makes them (or at once where
// a key says so). The next key waits until the process has seen the last one, so that a busy
// machine never hands GTK a press and its release at once unless the test means it.
class Typist {
 public:
  struct Key {
    KeySym sym;  // NoSymbol: a pause
    KeySym modifier = NoSymbol;
    bool instant = false;  // its release right after its press, as a program types
  };
  static std::vector<Key> Text(const std::string& text) {
    Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    std::vector<Key> keys;
    for (char c : text) {
      const KeySym sym = gdk_unicode_to_keyval(static_cast<unsigned char>(c));
      // Characters on the shifted level (as '_') are typed with Shift held.
      const bool shifted = XkbKeycodeToKeysym(x, XKeysymToKeycode(x, sym), 0, 0) != sym;
      keys.push_back({sym, shifted ? KeySym{XK_Shift_L} : KeySym{NoSymbol}});
    }
    return keys;
  }
  void Type(GtkWidget* dialog, std::vector<Key> keys, guint tickMs) {
    keys_ = std::move(keys);
    next_ = 0;
    dialog_ = dialog;
    // Seen by any widget of the process: a completion popup may hold the keyboard, and one key
    // reaches several widgets on its way (the window, its focus), so each is counted once.
    for (const char* signal : {"key-press-event", "key-release-event"}) {
      const guint id = g_signal_lookup(signal, GTK_TYPE_WIDGET);
      hooks_.push_back({id, g_signal_add_emission_hook(id, 0, [](GSignalInvocationHint*, guint n, const GValue* values,
                                                                 gpointer p) -> gboolean {
        auto* self = static_cast<Typist*>(p);
        if (n < 2) return TRUE;
        const auto* e = static_cast<const GdkEventKey*>(g_value_get_boxed(&values[1]));
        const std::tuple<int, guint16, guint32> key{e->type, e->hardware_keycode, e->time};
        if (key != self->last_) {
          self->last_ = key;
          ++self->seen_;
        }
        return TRUE;
      }, this, nullptr)});
    }
    source_ = g_timeout_add(tickMs, [](gpointer p) -> gboolean {
      auto* self = static_cast<Typist*>(p);
      // The last release may come after the dialog answered and went.
      if (self->next_ == 2 * self->keys_.size()) {
        self->source_ = 0;
        return G_SOURCE_REMOVE;
      }
      if (self->seen_ < self->sent_) return G_SOURCE_CONTINUE;
      // The first key waits (a while) for the dialog to take the keyboard focus.
      if (self->next_ == 0 && !gtk_window_is_active(GTK_WINDOW(self->dialog_)) && ++self->waited_ < 50)
        return G_SOURCE_CONTINUE;
      const size_t at = self->next_++;
      const Key& key = self->keys_[at / 2];
      self->sent_ += Send(key, at % 2 == 0);
      if (key.instant && at % 2 == 0) self->sent_ += Send(self->keys_[self->next_++ / 2], false);
      return G_SOURCE_CONTINUE;
    }, this);
  }
  ~Typist() {
    if (source_) g_source_remove(source_);
    for (const auto& [id, hook] : hooks_) g_signal_remove_emission_hook(id, hook);
  }
  Typist() = default;
  Typist(const Typist&) = delete;
  Typist& operator=(const Typist&) = delete;
  bool Done() const { return source_ == 0; }

 private:
  // The key events sent.
  static int Send(const Key& k, bool down) {
    if (k.sym == NoSymbol) return 0;
    Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    if (down && k.modifier != NoSymbol) XTestFakeKeyEvent(x, XKeysymToKeycode(x, k.modifier), True, CurrentTime);
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, k.sym), down, CurrentTime);
    if (!down && k.modifier != NoSymbol) XTestFakeKeyEvent(x, XKeysymToKeycode(x, k.modifier), False, CurrentTime);
    XFlush(x);
    return k.modifier != NoSymbol ? 2 : 1;
  }
  std::vector<Key> keys_;
  size_t next_ = 0;
  int sent_ = 0, seen_ = 0, waited_ = 0;
  std::tuple<int, guint16, guint32> last_{};
  std::vector<std::pair<guint, gulong>> hooks_;
  GtkWidget* dialog_ = nullptr;
  guint source_ = 0;
};

// A path typed into the location field and Enter, as a user picks a file by name: the open
// chooser as the picture choosers show it (no folder of the program's) and the save chooser
// over its proposed name. Each answers the typed path, and GTK says nothing.
TEST_F(Dialogs, APathTypedIntoTheLocationFieldAndEnterAnswerItWithoutGtkWarnings) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "dialogs_display_test_typed";
  std::filesystem::create_directories(folder);
  // Two pictures with no common start, so the field's completion adds nothing to the typed name.
  const std::string picture = (folder / "dial.png").string();
  for (const char* name : {"dial.png", "frame.png"}) std::fclose(std::fopen((folder / name).string().c_str(), "w"));
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "save chooser" : "open chooser");
    const std::string typed = save ? (folder / "gauge2.gauge").string() : picture;
    LogCatcher log;
    Typist typist;
    WhenShown start([&](GtkWidget* dialog) {
      // Ctrl+L opens the open chooser's location field; Ctrl+A selects the proposed name. The
      // shortcut's release follows its press at once, as a program or a quick hand types it:
      // before the field that the press brings up is drawn.
      std::vector<Typist::Key> keys{{save ? KeySym{XK_a} : KeySym{XK_l}, XK_Control_L, true}};
      keys.resize(keys.size() + 6, {NoSymbol});
      for (const Typist::Key& k : Typist::Text(typed)) keys.push_back(k);
      keys.resize(keys.size() + 6, {NoSymbol});
      keys.push_back({XK_Return});
      typist.Type(dialog, std::move(keys), 40);
    });
    win::FileDialogRequest request;
    request.save = save;
    if (save) request.initialFile = L"gauge1.gauge";
    else request.filters = {{L"Pictures", L"*.png;*.bmp"}};
    // A chooser that never answers fails the test instead of hanging it.
    const guint watchdog = g_timeout_add_seconds(60, [](gpointer) -> gboolean {
      if (GtkWidget* d = ShownDialog()) PressEscape(d);
      return G_SOURCE_CONTINUE;
    }, nullptr);
    EXPECT_EQ(backend->RunFileDialog(request), sys::FromUtf8(typed));
    g_source_remove(watchdog);
    EXPECT_TRUE(RunUntil([&] { return typist.Done(); }, 5000));
    RunUntil([] { return false; }, 300);  // late warnings of the destroyed dialog
    EXPECT_THAT(log.messages, ::testing::IsEmpty());
  }
  std::filesystem::remove_all(folder);
}

// A modal dialog with a caption over a captionless main window, as the About box.
constexpr char kAbout[] = R"(dialog 100 IDD_ABOUTBOX
style popup caption sysmenu modalframe
caption "About Test - Edition"
size 200 100
defpush 1 "OK" 140 80 50 14
)";

TEST_F(Dialogs, AModalDialogWithACaptionHasTheDesktopsFrameAndKeepsItsOwnerFromClosing) {
  std::vector<UINT> ownerHeard;
  HWND owner = Make(nullptr, {100, 100, 600, 500}, kPopup, [&](HWND, UINT m, WPARAM w, LPARAM, bool& handled) {
    handled = false;
    if (m == WM_CLOSE || (m == WM_SYSCOMMAND && (w & 0xFFF0) == SC_CLOSE)) ownerHeard.push_back(m);
    return LRESULT{0};
  });
  std::string error;
  auto t = win::ParseDialogTemplate(kAbout, "test", &error);
  ASSERT_TRUE(t) << error;
  bool ownerDecorated = true, dialogDecorated = false, ownerEnabled = true;
  std::string title;
  SIZE native{}, client{};
  // Once the dialog runs: what the display shows, then the desktop asks the owner to close.
  std::function<void(HWND)> running = [&](HWND dlg) {
    GtkWindow* d = backend->WindowOf(dlg);
    GdkWindow* g = gtk_widget_get_window(GTK_WIDGET(d));
    RunUntil([&] { return gdk_window_is_viewable(g); });
    dialogDecorated = gtk_window_get_decorated(d);
    ownerDecorated = gtk_window_get_decorated(backend->WindowOf(owner));
    title = gtk_window_get_title(d);
    native = SIZE{gdk_window_get_width(g), gdk_window_get_height(g)};
    RECT c{};
    GetClientRect(dlg, &c);
    client = SIZE{c.right, c.bottom};
    ownerEnabled = IsWindowEnabled(owner);
    SendWindowManagerClose(gtk_widget_get_window(GTK_WIDGET(backend->WindowOf(owner))));
    RunUntil([] { return false; }, 300);
    EndDialog(dlg, IDOK);
  };
  const INT_PTR result = DialogBoxIndirectParamW(
      nullptr, &*t, owner,
      [](HWND dlg, UINT m, WPARAM, LPARAM lp) -> INT_PTR {
        if (m == WM_INITDIALOG) {
          SetWindowLongPtrW(dlg, GWLP_USERDATA, lp);
          SetTimer(dlg, 1, 10, nullptr);
          return TRUE;
        }
        if (m != WM_TIMER) return FALSE;
        KillTimer(dlg, 1);
        (*reinterpret_cast<std::function<void(HWND)>*>(GetWindowLongPtrW(dlg, GWLP_USERDATA)))(dlg);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&running));
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(dialogDecorated);
  EXPECT_FALSE(ownerDecorated);
  EXPECT_EQ(title, "About Test - Edition");
  // The X window holds the client area; the frame around it is the window manager's.
  EXPECT_EQ(native.cx, client.cx);
  EXPECT_EQ(native.cy, client.cy);
  EXPECT_FALSE(ownerEnabled);
  RunUntil([] { return false; }, 300);
  EXPECT_TRUE(IsWindow(owner));
  EXPECT_THAT(ownerHeard, ::testing::IsEmpty());
  DestroyWindow(owner);
}

}  // namespace
}  // namespace wintest
