#pragma once
// The font sub-page's family list: every installed font family, each name drawn in its own
// face (in the default face when the family cannot draw its name), with a check mark at the
// current family. Reports a new choice to its owner with UM_FONT_CHOSEN (3025); the owner
// reads face during the call. Open it with new and keep no pointer.
#include <string>
#include <vector>

#include "controls/list_popup.h"

class CFontComboPopWnd : public CPopListBase {
 public:
  CFontComboPopWnd();
  // Set before Popup: the anchor (the opener's button: left + 5, top + 3) and the family in use.
  BOOL Popup(CWnd* ownerWnd);
  // The installed families, in the order the system reports them; families that do not load
  // are left out.
  virtual void LoadFamilies();

  GdiCanvas spareCanvas;
  Gdiplus::ARGB textColor = 0xFFFFFFFFu;
  std::wstring face = L"Tahoma";

 protected:
  std::unique_ptr<Gdiplus::Font> RowFont(const PopListItem& item, const Gdiplus::Graphics& g) override;
  bool Picks(int index) const override;
  void NotifyOwner() override;

  // Appends a row for the family.
  void AddFamily(const std::wstring& name);

 private:
  std::wstring faceAtOpen_;
};
