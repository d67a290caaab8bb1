#include "platform/win/gtk/dialogs.h"

#include <cctype>
#include <vector>

#include "platform/sys/utf.h"
#include "platform/win/constants.h"
#include "platform/win/message_queue.h"
#include "platform/win/messages.h"

namespace win::gtk {

namespace {

// Shows the dialog and runs the layer's message loop until it answers. A quit message met on
// the way closes it (as cancelled) and stays pending for the program's own loop. Escape and the
// window manager's close answer GTK_RESPONSE_DELETE_EVENT; the dialog lives on until the
// caller destroys it (GTK would destroy it on the delete event).
int RunModal(GtkWidget* dialog) {
  struct State {
    int response = GTK_RESPONSE_NONE;
    bool done = false;
  } state;
  const gulong id = g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog*, gint response, gpointer p) {
    auto* s = static_cast<State*>(p);
    s->response = response;
    s->done = true;
    PostMessageW(nullptr, WM_NULL, 0, 0);  // ends the wait in GetMessageW
  }), &state);
  const gulong keep = g_signal_connect(dialog, "delete-event", G_CALLBACK(gtk_true), nullptr);
  // A key that brings up a field (Ctrl+L, the file chooser's location) focuses it before GTK's
  // next frame realizes it; the key's release, if it comes first (a fast typist, a slow machine),
  // would be handed to an unrealized field. Realize the field as it takes the focus.
  const gulong focus = g_signal_connect_after(dialog, "set-focus", G_CALLBACK(+[](GtkWindow* w, GtkWidget* to, gpointer) {
    if (to && gtk_widget_get_realized(GTK_WIDGET(w)) && !gtk_widget_get_realized(to)) gtk_widget_realize(to);
  }), nullptr);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_window_present(GTK_WINDOW(dialog));
  MSG m;
  while (!state.done) {
    if (!GetMessageW(&m, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  g_signal_handler_disconnect(dialog, id);
  g_signal_handler_disconnect(dialog, keep);
  g_signal_handler_disconnect(dialog, focus);
  return state.done ? state.response : GTK_RESPONSE_CANCEL;
}

// "*.png" matches "A.PNG" too, as on the platform.
std::string Caseless(const std::string& pattern) {
  std::string out;
  for (char c : pattern) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      out += '[';
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      out += ']';
    } else {
      out += c;
    }
  }
  return out;
}

void AddFilters(GtkFileChooser* chooser, const FileDialogRequest& request) {
  std::vector<GtkFileFilter*> added;
  for (const auto& [description, patterns] : request.filters) {
    GtkFileFilter* f = gtk_file_filter_new();
    gtk_file_filter_set_name(f, sys::ToUtf8(description).c_str());
    const std::string all = sys::ToUtf8(patterns);
    for (size_t start = 0; start <= all.size();) {
      const size_t end = std::min(all.find(';', start), all.size());
      if (end > start) gtk_file_filter_add_pattern(f, Caseless(all.substr(start, end - start)).c_str());
      start = end + 1;
    }
    gtk_file_chooser_add_filter(chooser, f);
    added.push_back(f);
  }
  const size_t index = request.filterIndex > 0 ? static_cast<size_t>(request.filterIndex - 1) : 0;
  if (index < added.size()) gtk_file_chooser_set_filter(chooser, added[index]);
}

void SetInitialPath(GtkFileChooser* chooser, const FileDialogRequest& request) {
  if (!request.initialDir.empty())
    gtk_file_chooser_set_current_folder(chooser, sys::ToUtf8(request.initialDir).c_str());
  if (request.initialFile.empty()) return;
  const std::string file = sys::ToUtf8(request.initialFile);
  const size_t slash = file.rfind('/');
  if (slash != std::string::npos) {
    gtk_file_chooser_set_current_folder(chooser, file.substr(0, slash == 0 ? 1 : slash).c_str());
  }
  if (request.save) gtk_file_chooser_set_current_name(chooser, file.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
  else if (slash != std::string::npos) gtk_file_chooser_select_filename(chooser, file.c_str());
}

struct Button {
  const char* label;
  int id;
};

std::vector<Button> ButtonsOf(UINT type) {
  switch (type & 0x0F) {
    case MB_OKCANCEL: return {{"_OK", IDOK}, {"_Cancel", IDCANCEL}};
    case 0x02: return {{"_Abort", IDABORT}, {"_Retry", IDRETRY}, {"_Ignore", IDIGNORE}};
    case MB_YESNOCANCEL: return {{"_Yes", IDYES}, {"_No", IDNO}, {"_Cancel", IDCANCEL}};
    case MB_YESNO: return {{"_Yes", IDYES}, {"_No", IDNO}};
    case 0x05: return {{"_Retry", IDRETRY}, {"_Cancel", IDCANCEL}};
    default: return {{"_OK", IDOK}};
  }
}

GtkMessageType MessageTypeOf(UINT type) {
  switch (type & 0xF0) {
    case MB_ICONERROR: return GTK_MESSAGE_ERROR;
    case MB_ICONQUESTION: return GTK_MESSAGE_QUESTION;
    case MB_ICONWARNING: return GTK_MESSAGE_WARNING;
    case MB_ICONINFORMATION: return GTK_MESSAGE_INFO;
    default: return GTK_MESSAGE_OTHER;
  }
}

}  // namespace

std::optional<std::wstring> RunFileChooser(const FileDialogRequest& request, GtkWindow* parent,
                                           std::string& saveFolder) {
  const std::string title = request.title.empty() ? (request.save ? "Save As" : "Open") : sys::ToUtf8(request.title);
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      title.c_str(), parent, request.save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
      GTK_RESPONSE_CANCEL, request.save ? "_Save" : "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  AddFilters(chooser, request);
  // Without a folder of the program's, a save opens where the user saved last, else at home
  // (not in the working directory, which is wherever the program was started from).
  const bool ownFolder = !request.initialDir.empty() || request.initialFile.find(L'/') != std::wstring::npos;
  if (request.save && !ownFolder)
    gtk_file_chooser_set_current_folder(chooser, saveFolder.empty() ? g_get_home_dir() : saveFolder.c_str());
  SetInitialPath(chooser, request);
  std::optional<std::wstring> chosen;
  if (RunModal(dialog) == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(chooser)) {
      if (request.save) {
        gchar* folder = g_path_get_dirname(name);
        saveFolder = folder;
        g_free(folder);
      }
      if (gchar* utf8 = g_filename_to_utf8(name, -1, nullptr, nullptr, nullptr)) {
        chosen = sys::FromUtf8(utf8);
        g_free(utf8);
      }
      g_free(name);
    }
  }
  gtk_widget_destroy(dialog);
  return chosen;
}

int RunMessageDialog(GtkWindow* parent, const std::wstring& text, const std::wstring& caption, UINT type) {
  GtkWidget* dialog = gtk_message_dialog_new(parent, static_cast<GtkDialogFlags>(0), MessageTypeOf(type),
                                             GTK_BUTTONS_NONE, "%s", sys::ToUtf8(text).c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), sys::ToUtf8(caption).c_str());
  const std::vector<Button> buttons = ButtonsOf(type);
  for (const Button& b : buttons) gtk_dialog_add_button(GTK_DIALOG(dialog), b.label, b.id);
  const size_t def = (type >> 8) & 0x0F;  // MB_DEFBUTTON2 = 0x100, ...
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), buttons[def < buttons.size() ? def : 0].id);
  int result = RunModal(dialog);
  gtk_widget_destroy(dialog);
  if (result > 0) return result;
  // Closed without a button: Cancel where there is one, else the harmless answer.
  for (const Button& b : buttons) {
    if (b.id == IDCANCEL) return IDCANCEL;
  }
  return buttons.size() == 1 ? IDOK : buttons.back().id == IDNO ? IDNO : IDABORT;
}

}  // namespace win::gtk
