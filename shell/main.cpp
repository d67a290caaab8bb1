// The designer: opens the display, checks the dialog templates, runs the application and
// releases everything in order.
#include <cstdio>
#include <cstdlib>

#include "platform/win/dialog_template.h"
#include "platform/win/gtk/gtk_backend.h"
#include "shell/app.h"
#include "ui/main_layout.h"

int main() {
  auto backend = win::gtk::GtkBackend::Open();
  if (!backend) return EXIT_FAILURE;
  const std::vector<std::string> faults = win::LoadDialogTemplates();
  for (const std::string& fault : faults) std::fprintf(stderr, "Dravimont: %s\n", fault.c_str());
  if (!faults.empty()) return EXIT_FAILURE;
  int code = EXIT_FAILURE;
  {
    CDialCraftApp app;
    code = AfxWinMain();
  }
  // After the application object: Unbind still needed the layout and the hook's singleton.
  MainLayout::Free();
  return code;
}
