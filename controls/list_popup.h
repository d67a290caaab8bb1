#pragma once
// Drop-down lists in a translucent dark frame: a layered popup that opens with its current row
// level with the anchor, scrolls by the wheel and by a strip at its top and bottom, highlights
// the row under the pointer, reports a pick to its owner and closes itself after a pick or when
// it loses the focus. The object deletes itself when its window is gone: open it with new and
// keep no pointer.
//
// CPopListWnd lists the owner's texts (8 rows of 22 pixels) and reports a pick with
// UM_LIST_ITEM_CHOSEN (3030); CFontComboPopWnd (font_popup.h) lists the installed font families.
#include <memory>
#include <string>
#include <vector>

#include "canvas/gdi_canvas.h"
#include "platform/afx/wnd.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/graphics.h"

// One row: its text and its rectangle in list coordinates.
struct PopListItem {
  std::wstring text;
  RECT rect{};
};

// The geometry and skin of a list popup.
struct PopListLayout {
  int width = 0, height = 0;  // the window
  RECT list{};                // where rows show, in window coordinates
  int rowHeight = 0;
  int stripPng = 0;           // up on, up off (rows 0-41, 21 each), down on, down off (19 each)
  float fontPixels = 0;       // the row font's size
};

// Whether the font measures the text with some height (a face that can lay it out).
bool MeasuresText(const Gdiplus::Graphics& g, const Gdiplus::Font& font, const std::wstring& text);

class CPopListBase : public CWnd {
 public:
  // Index of the first row whose text equals text exactly, -1 when none.
  int FindItem(const std::wstring& text) const;
  void DeleteAllItems() { items.clear(); }

  int ScrollY() const { return scrollY; }
  int HoveredIndex() const;
  const RECT& ScreenPosition() const { return screenPosition; }

  int32_t tracked = 0;
  std::wstring currentText;
  int currentIndex = 0;
  PopListItem* hovered = nullptr;
  POINT anchor{};
  CWnd* owner = nullptr;
  std::vector<std::unique_ptr<PopListItem>> items;
  RECT screenPosition{};
  RECT visible{};  // the part of the list coordinates the viewport shows
  int scrollX = 0;
  int scrollY = 0;  // 0 or negative
  int contentHeight = 0;
  GdiCanvas background;
  GdiCanvas upOn, upOff, downOn, downOff;
  GdiCanvas checkMark;
  RECT upZone{};
  RECT downZone{};

 protected:
  explicit CPopListBase(const PopListLayout& layout);
  // Builds the skin, lays the rows out, scrolls the current row into view, places the window
  // at the anchor inside the work area, creates it with the focus and renders it.
  BOOL Open(CWnd* ownerWnd, int anchorX, int anchorY);
  // The font a row's text is drawn in (the default font when null).
  virtual std::unique_ptr<Gdiplus::Font> RowFont(const PopListItem& item, const Gdiplus::Graphics& g) = 0;
  // A row was clicked: its index differs from the current one, or the owner must hear of it.
  virtual bool Picks(int index) const { return index != currentIndex; }
  // Reports the pick to the owner (the current text and index are already the row's).
  virtual void NotifyOwner() = 0;

  void Render();
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnMouseLeave() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;
  void OnKillFocus(CWnd* next) override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void PostNcDestroy() override { delete this; }

  const PopListLayout layout_;

 private:
  int ViewHeight() const { return layout_.list.bottom - layout_.list.top; }
  void SetScroll(int y);
  PopListItem* HitItem(CPoint point) const;
  void Hover(CPoint point);
  LRESULT OnClosePopup(WPARAM, LPARAM);
};

class CPopListWnd : public CPopListBase {
 public:
  CPopListWnd();
  // Lists the texts with current as the chosen row (the first row when current is not among
  // them) and opens at the anchor (screen coordinates). The owner also owns the window.
  BOOL Popup(CWnd* ownerWnd, const std::vector<std::wstring>& texts, const std::wstring& current, int anchorX,
             int anchorY);

 protected:
  // The family named by the text when it is installed, else Tahoma.
  std::unique_ptr<Gdiplus::Font> RowFont(const PopListItem& item, const Gdiplus::Graphics& g) override;
  void NotifyOwner() override;
};
