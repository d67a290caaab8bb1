#pragma once
// The grouped picture list of the gallery and of the new-element page: groups with a header
// (icon and caption) over a grid of square thumbnails with captions, scrolled by its own bar and
// by the wheel. A click selects a thumbnail and sends UM_TYPE_ITEM_CLICKED with the item's key
// (a catalogue entry) to the parent.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "canvas/gdi_canvas.h"
#include "controls/scroll_bar.h"
#include "platform/afx/wnd.h"

class CAtomBase;

inline constexpr UINT IDC_TYPE_LIST = 10002;

struct TypeItem {
  std::unique_ptr<GdiCanvas> picture;  // always a bitmap of the list's item size
  std::wstring caption;
  RECT rect{};  // content coordinates; set by the layout
  int32_t selected = 0;
  CAtomBase* key = nullptr;
};

struct TypeGroup {
  std::vector<std::unique_ptr<TypeItem>> items;
  std::wstring caption;
  int32_t key = 0;
  RECT header{};  // content coordinates
  int32_t collapsed = 0;
  std::unique_ptr<GdiCanvas> icon;  // may be null
};

class CTypeControl : public CWnd {
 public:
  CTypeControl();
  ~CTypeControl() override;

  // The window and its scroll bar; the frames are copied.
  BOOL Create(CWnd* parent, const RECT& rect, const GdiCanvas& normalFrame, const GdiCanvas& selectedFrame);
  // Appends a group unless its key is taken (then the group and its icon are dropped).
  void AddGroup(const std::wstring& caption, int32_t key, std::unique_ptr<GdiCanvas> icon);
  // Appends an item to an existing group with a scaled copy of the picture; null when the group
  // does not exist or the key is taken.
  TypeItem* AddItem(const std::wstring& caption, int32_t groupKey, const GdiCanvas& picture, CAtomBase* key);
  TypeGroup* FindGroup(int32_t key) const;
  TypeItem* FindItem(CAtomBase* key) const;
  void RemoveAll();
  // Lays out and repaints; resetScroll 1 scrolls to the top, 0 keeps the offset (clamped).
  void RecalcLayout(int resetScroll);
  // Moves the highlight to the item (null: none).
  void SelectItem(TypeItem* item);
  void Draw(Gdiplus::Graphics& g, const RECT& rect);

  const std::vector<TypeGroup*>& Groups() const { return order_; }
  TypeItem* SelectedItem() const { return selected_; }
  int ScrollOffset() const { return -originY_; }
  int ContentHeight() const { return contentHeight_; }
  const RECT& ViewRect() const { return view_; }
  HelperSpace::CSrollBarCtrl* ScrollBar() const { return scrollBar_.get(); }

  int32_t itemWidth = 128;
  int32_t itemHeight = 128;
  int32_t scrollBarWidth = 15;

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnVScroll(UINT code, UINT pos, CWnd* bar) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;

 private:
  void SetOffset(int offset);
  bool Visible(const RECT& r) const;

  GdiCanvas backBuffer_;
  RECT view_{};
  RECT visible_{};
  int32_t originX_ = 0;
  int32_t originY_ = 0;
  int32_t contentHeight_ = 0;
  TypeItem* selected_ = nullptr;
  std::map<int32_t, std::unique_ptr<TypeGroup>> groups_;
  std::vector<TypeGroup*> order_;
  std::map<CAtomBase*, TypeItem*> itemMap_;
  std::unique_ptr<HelperSpace::CSrollBarCtrl> scrollBar_;
  GdiCanvas normalFrame_;
  GdiCanvas selectedFrame_;
  GdiCanvas iconFrame_;
};

// Draws the picture into a w x h canvas scaled to fit with its aspect kept, centred; the rest
// stays transparent. The list and the variant strip scale their pictures so, once.
void DrawPictureToFit(Gdiplus::Graphics& g, const Gdiplus::Image* picture, int w, int h);
