/*
 * Builds the main window's layout record on first use and keeps it in one shared pointer. Free
 * deletes it and clears the pointer, so references from Get end there and a later Get builds a new
 * record.
 */
#include "ui/main_layout.h"

#include <cwchar>

#include "platform/win/region.h"
#include "platform/win/types.h"

namespace {
MainLayout* g_layout = nullptr;

std::wstring EditionText() {
  wchar_t version[32];
  std::swprintf(version, 32, L" v%d.%d", 6, 9);
  return std::wstring(L"Dial Workbench Deluxe") + version;
}
}  // namespace

MainLayout& MainLayout::Get() {
  if (g_layout) return *g_layout;
  auto* l = new MainLayout;
  l->width = 980;
  l->height = 600;
  l->minimiseButton = POINT{944, 5};
  l->closeButton = POINT{962, 5};
  l->aboutButton = POINT{949, 565};
  l->pageTabs = POINT{388, 563};
  l->undoButton = POINT{280, 565};
  l->toolButtons = POINT{180, 565};
  l->pageArea = RECT{1, 26, 979, 556};
  l->designLeftColumn = 240;
  l->designRightColumn = 200;
  l->groupLine = RECT{6, 0, 531, 18};
  // GDI regions exclude their right and bottom edges, hence one more than 980 by 600.
  l->windowRegion = CreateRoundRectRgn(0, 0, 981, 601, 9, 9);
  // Set before the captions, which append it: "Dravimont - Dial Workbench Deluxe v6.9".
  l->edition = EditionText();
  l->caption = L"Dravimont - " + l->edition;
  l->aboutCaption = L"About Dravimont - " + l->edition;
  l->productName = L"Dravimont";
  l->extraLine = L"";
  g_layout = l;
  return *l;
}

void MainLayout::Free() {
  delete g_layout;
  g_layout = nullptr;
}
