/*
 * Builds the fonts, colours, brushes and pictures shared by the UI and hands them out by index.
 * Each accessor holds one set in a function-local static, built on its first call and destroyed at
 * process exit. The sets do not depend on one another, so they may be requested in any order.
 */
#include "ui/ui_resources.h"

#include <cwchar>

namespace {

std::unique_ptr<CFont> MakeFont(const wchar_t* face, LONG height, LONG weight) {
  LOGFONTW lf;
  // A positive height selects by cell height; a negative one would mean character height.
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  std::wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  auto font = std::make_unique<CFont>();
  font->CreateFontIndirect(&lf);
  return font;
}

}  // namespace

UiFontSet::UiFontSet()
    : fonts_{MakeFont(L"Verdana", 16, FW_NORMAL), MakeFont(L"Verdana", 16, FW_BOLD), MakeFont(L"Tahoma", 13, FW_NORMAL),
             MakeFont(L"Tahoma", 13, FW_BOLD)} {}

// Values are 0xBBGGRR, so 0xFFE6E6 is a light blue that OpaqueArgb turns into 0xFFE6E6FF. Brush
// indices differ from colour indices: brush 0 uses colour 1 and brush 2 colour 3, which works
// because colors_ is declared, and so initialised, before brushes_.
UiColorTable::UiColorTable()
    : colors_{0xFFE6E6, 0x3C3C3C, 0x6F6F6F, 0x3C3C3C, 0x000000, 0xFFFFFF, 0x2B2B2B, 0x767676, 0x787878},
      brushes_{std::make_unique<CBrush>(colors_[1]), std::make_unique<CBrush>(0xFFFFFF),
               std::make_unique<CBrush>(colors_[3]), std::make_unique<CBrush>(0x767676)} {}

SharedImageSet::SharedImageSet() {
  GdiCanvas::CreateFromPng(canvases_[0], 270);
  GdiCanvas::CreateFromPng(canvases_[1], 133);
}

SharedImageSet::~SharedImageSet() {
  for (auto& c : canvases_) GdiCanvas::Release(c);
}

UiFontSet& SharedUiFonts() {
  static UiFontSet fonts;
  return fonts;
}

UiColorTable& SharedUiColors() {
  static UiColorTable colors;
  return colors;
}

SharedImageSet& SharedUiImages() {
  static SharedImageSet images;
  return images;
}
