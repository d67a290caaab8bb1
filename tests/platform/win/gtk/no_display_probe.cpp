// Opens the display backend the way the program does; exits 1 when there is no display.
#include <cstdlib>

#include "platform/win/gtk/gtk_backend.h"

int main() {
  auto backend = win::gtk::GtkBackend::Open();
  return backend ? EXIT_SUCCESS : EXIT_FAILURE;
}
