#pragma once
// The one record of the main window's size and shape, its caption buttons, tabs and tool
// buttons, the page area, the design page's columns and the caption texts.
#include <string>

#include "platform/win/types.h"

struct MainLayout {
  int width = 0, height = 0;
  POINT minimiseButton;
  POINT closeButton;
  POINT aboutButton;
  POINT pageTabs;
  POINT undoButton;
  POINT toolButtons;
  RECT pageArea;
  int designLeftColumn = 0, designRightColumn = 0;
  RECT groupLine;
  std::wstring caption;
  std::wstring aboutCaption;
  std::wstring productName;
  std::wstring edition;
  std::wstring extraLine;
  HRGN windowRegion = nullptr;  // handed to the main window, which owns it from then on

  // The record, built on the first call.
  static MainLayout& Get();
  // Releases the record at process exit; the region belongs to the main window by then.
  static void Free();
};
