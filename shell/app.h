#pragma once
// The application: what exists before the message loop runs, in which order it is made, and in
// which order it is released when the loop has ended.
#include <cstdint>
#include <memory>

#include "model/document.h"
#include "platform/afx/app.h"

// The drawing layer's use count: the first user starts it, the last one stops it.
struct InitGDIPlus {
  uint8_t started = 0;
  uintptr_t token = 0;
  int useCount = 0;

  void AddUser();
  void RemoveUser();
};
InitGDIPlus& DrawingLayerUsers();

class CDialCraftApp : public CWinApp {
 public:
  ~CDialCraftApp() override;
  // Document manager, start-up gauge, main window: nonzero when the loop may run.
  BOOL InitInstance() override;

  std::unique_ptr<GGauge::GaugeDocument> document;
};
