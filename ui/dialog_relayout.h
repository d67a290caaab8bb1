#pragma once
// Re-lays a dialog out from its template at a fixed resolution: the dialog gets a font made
// from the template's font description, and the dialog and each control are moved and sized
// from dialog units with that font's base units, whatever the system font.
#include "platform/win/win.h"

struct DialogRelayout {
  int templateId = 0;
  HINSTANCE instance = nullptr;
  HWND window = nullptr;          // null when detached
  HFONT font = nullptr;           // owned
  HFONT previousFont = nullptr;   // borrowed

  DialogRelayout() = default;
  DialogRelayout(const DialogRelayout&) = delete;
  DialogRelayout& operator=(const DialogRelayout&) = delete;
  ~DialogRelayout() { Detach(); }

  // A control without a window ends the re-layout there; a missing template changes nothing.
  void Attach(HWND dialog, int templateId, int dpi, HINSTANCE module);
  // Gives the dialog and its template controls their previous font back.
  void Detach();
};
