/*
 * Fills a pop-up list with the names of the installed font families and opens it at the family in
 * use. Popup rebuilds the rows on each call, settles which one is checked and hands over to the
 * base class's Open. The overrides then supply a row's font, decide whether a pick counts as a
 * change, and copy the picked text into face before telling the owner.
 */
#include "controls/font_popup.h"

#include "ui/message_params.h"

namespace {

constexpr std::size_t kMeasuredChars = 12;

PopListLayout FontLayout() {
  PopListLayout l;
  l.width = 254;
  l.height = 386;
  l.list = RECT{4, 21, 246, 357};
  l.rowHeight = 24;
  l.stripPng = 251;
  l.fontPixels = 20.0f;
  return l;
}

}  // namespace

CFontComboPopWnd::CFontComboPopWnd() : CPopListBase(FontLayout()) {}

void CFontComboPopWnd::AddFamily(const std::wstring& name) {
  items.push_back(std::make_unique<PopListItem>(PopListItem{name, RECT{}}));
}

void CFontComboPopWnd::LoadFamilies() {
  Gdiplus::InstalledFontCollection installed;
  LoadFamilies(installed.FamilyNames());
}

void CFontComboPopWnd::LoadFamilies(const std::vector<std::wstring>& names) {
  DeleteAllItems();
  for (const std::wstring& name : names) {
    const Gdiplus::Font font(name, layout_.fontPixels, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    if (name.empty() || !font.CanDraw(L"")) continue;
    AddFamily(name);
  }
}

BOOL CFontComboPopWnd::Popup(CWnd* ownerWnd) {
  LoadFamilies();
  // Saved before the fallback below can overwrite face, because Picks compares against the face
  // that was asked for.
  faceAtOpen_ = face;
  int found = FindItem(face);
  if (found < 0) {
    face = L"Tahoma";
    found = FindItem(face);
  }
  // With Tahoma missing too, the first row gets the check mark while currentText still says
  // Tahoma.
  currentIndex = found < 0 ? 0 : found;
  currentText = face;
  return Open(ownerWnd, anchor.x, anchor.y);
}

std::unique_ptr<Gdiplus::Font> CFontComboPopWnd::RowFont(const PopListItem& item, const Gdiplus::Graphics& g) {
  auto font =
      std::make_unique<Gdiplus::Font>(item.text, layout_.fontPixels, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  // Only the first 12 characters are tested; a shorter name is taken whole.
  const std::wstring sample = item.text.substr(0, kMeasuredChars);
  // A family without glyphs for its own name (symbols, other scripts) shows it in the default face.
  if (!font->CanDraw(sample) || !MeasuresText(g, *font, sample)) return nullptr;
  return font;
}

bool CFontComboPopWnd::Picks(int index) const {
  // The checked row may stand in for a face that is not installed: choosing it is still a change.
  return index != currentIndex || items[size_t(index)]->text != faceAtOpen_;
}

void CFontComboPopWnd::NotifyOwner() {
  face = currentText;
  if (owner && owner->m_hWnd) msg::FontChosen::Send(owner->m_hWnd, this);
}
