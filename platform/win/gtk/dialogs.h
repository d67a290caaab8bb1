#pragma once
// The system dialogs on GTK: the file chooser and message dialogs. Both run the window layer's
// message loop while they are open, so timers, posted and sent messages keep being handled.
#include <optional>
#include <string>

#include <gtk/gtk.h>

#include "platform/win/backend.h"

namespace win::gtk {

// The chosen path, nullopt when cancelled. The layer adds the default extension and asks
// before overwriting. saveFolder is the folder of the last path chosen to save to ("" before
// the first); a save without a folder of its own opens there, else in the home folder.
std::optional<std::wstring> RunFileChooser(const FileDialogRequest& request, GtkWindow* parent,
                                           std::string& saveFolder);
// The pressed button as IDOK, IDCANCEL, IDYES, ...; closing the dialog answers like its
// Cancel (or No, or OK when that is the only) button.
int RunMessageDialog(GtkWindow* parent, const std::wstring& text, const std::wstring& caption, UINT type);

}  // namespace win::gtk
