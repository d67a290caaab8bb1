/*
 * Loads the skin and frame pictures for the two catalogue controls, creates the controls with
 * them, and fills the strip by rendering an entry once per variant. The item size is set on a
 * control after its Create.
 */
#include "catalog/catalog_windows.h"

namespace {

constexpr int kStripSkinPng = 211;
constexpr int kListFramePng = 214;
constexpr int kListSelectedFramePng = 215;
constexpr int kStripFramePng = 216;
constexpr int kStripSelectedFramePng = 217;
constexpr int kIconSize = 32;

}  // namespace

int CreateVariantStrip(CSubTypeControl& strip, CWnd* parent, int width, int bottom, int itemWidth, int itemHeight) {
  GdiCanvas skin, normal, selected;
  GdiCanvas::CreateFromPng(skin, kStripSkinPng);
  GdiCanvas::CreateFromPng(normal, kStripFramePng);
  GdiCanvas::CreateFromPng(selected, kStripSelectedFramePng);
  // The skin decides the height: with bottom 400 and a skin 90 high the strip covers 310 to 400.
  // Without a skin bitmap the height is 0.
  const int h = skin.bitmap ? int(skin.bitmap->GetHeight()) : 0;
  strip.Create(parent, RECT{0, bottom - h, width, bottom}, skin, normal, selected);
  strip.itemWidth = itemWidth;
  strip.itemHeight = itemHeight;
  return h;
}

void CreatePictureList(CTypeControl& list, CWnd* parent, const RECT& rect, int itemWidth, int itemHeight) {
  GdiCanvas normal, selected;
  GdiCanvas::CreateFromPng(normal, kListFramePng);
  GdiCanvas::CreateFromPng(selected, kListSelectedFramePng);
  list.Create(parent, rect, normal, selected);
  list.itemWidth = itemWidth;
  list.itemHeight = itemHeight;
}

void ShowVariants(CSubTypeControl& strip, CAtomBase& entry, int width, int height) {
  strip.RemoveAll();
  GdiCanvas picture;
  for (int i = 0; i < entry.variantCount; ++i) {
    entry.RenderThumbnail(picture, width, height, i);
    strip.AddItem(picture, L"", i);
  }
  strip.ResetScroll();
  // When no item carries the entry's selected variant, nothing is selected here.
  if (SubTypeItem* item = strip.FindItem(entry.selectedVariant)) strip.SetSelectedItem(item);
  strip.StartAnimation();
}

std::unique_ptr<GdiCanvas> CutGroupIcon(const GdiCanvas& icons, int x) {
  auto icon = std::make_unique<GdiCanvas>();
  // The icons lie in one row, so only x varies: 576 takes columns 576 to 607.
  GdiCanvas::CopyFrom(*icon, icons, x, 0, kIconSize, kIconSize);
  return icon;
}
