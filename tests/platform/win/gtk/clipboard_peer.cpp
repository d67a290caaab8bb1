// Another program on the display, for the clipboard test: "get" prints the CLIPBOARD text;
// "set TEXT" owns the clipboard with TEXT, says "ready", and serves it until stdin closes.
#include <cstdio>
#include <cstring>

#include <gtk/gtk.h>

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv) || argc < 2) return 2;
  GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  if (std::strcmp(argv[1], "get") == 0) {
    gchar* text = gtk_clipboard_wait_for_text(clipboard);
    if (!text) return 3;
    std::fputs(text, stdout);
    g_free(text);
    return 0;
  }
  if (std::strcmp(argv[1], "set") == 0 && argc == 3) {
    gtk_clipboard_set_text(clipboard, argv[2], -1);
    std::puts("ready");
    std::fflush(stdout);
    GIOChannel* in = g_io_channel_unix_new(0);
    g_io_add_watch(in, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), [](GIOChannel*, GIOCondition, gpointer) -> gboolean {
      gtk_main_quit();
      return G_SOURCE_REMOVE;
    }, nullptr);
    gtk_main();
    g_io_channel_unref(in);
    return 0;
  }
  return 2;
}
