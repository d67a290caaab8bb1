#pragma once
// The layer tree of the design page: one row per layer and, under each expanded layer, one row
// per element. It selects, expands and collapses, scrolls (with its own skinned scroll bar and
// the keys and the wheel) and reorders rows by dragging; it reports to its parent with the
// private messages 3002, 3007, 3028 and 3029. It knows nothing of the model: an item's key is
// only compared.
#include <memory>
#include <vector>

#include "canvas/gdi_canvas.h"
#include "controls/layer_items.h"
#include "controls/scroll_bar.h"
#include "platform/afx/wnd.h"

class CMultiLayerControl : public CWnd {
 public:
  static constexpr UINT kControlId = 10003;
  static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP;
  static constexpr int kGroupRowHeight = 42;
  static constexpr int kGroupDragHeight = 60;
  static constexpr int kMemberRowHeight = 42;
  static constexpr int kMemberDragHeight = 60;
  static constexpr int kScrollBarWidth = 16;
  static constexpr int kBottomMargin = 40;
  static constexpr RECT kGlyphBox{40, 9, 51, 20};  // relative to a group row's top-left

  CMultiLayerControl();
  ~CMultiLayerControl() override;

  BOOL Create(const RECT& rect, CWnd* parent);

  // Filling.
  // Ignored when the index is past the end.
  void InsertGroup(size_t index, std::unique_ptr<LayerDataGroup> group);
  // No items, no selection, nothing pending; sends nothing.
  void DeleteAllItems();
  // With no groups: clears the selection and sends 3007 with 0.
  void SelectFirst();
  void UpdateLayout(BOOL clamp);

  // Selection.
  void SetSelection(LayerObj* item);
  // Key 0 clears the selection and always sends 3007 with 0; otherwise 0 when no item has the
  // key.
  int SelectByKey(GGauge::GDataSystem* key);
  LayerObj* FindItem(const GGauge::GDataSystem* key) const;
  LayerObj* GetSelectedItem() const { return selected_; }
  GGauge::GDataSystem* GetSelectedKey() const { return selectedKey_; }

  // Editing, for the tree commands.
  void InsertItem(GGauge::GDataSystem* reference, std::vector<std::unique_ptr<LayerDataGroup>> items,
                  int layerMode);
  // Takes the item out of the tree and hands it over (with a group's members); null when the
  // item is not in the tree. A detached selection is forgotten and the next one notified.
  std::unique_ptr<LayerObj> DetachItem(LayerObj* item);
  // Puts a detached item after the target; an item that has no place there is handed back.
  std::unique_ptr<LayerObj> AttachItem(std::unique_ptr<LayerObj> item, LayerObj* target);
  void MoveItem(GGauge::GDataSystem* key, GGauge::GDataSystem* previousKey);
  void DeleteItem(GGauge::GDataSystem* key);

  // Reading.
  const std::vector<std::unique_ptr<LayerDataGroup>>& Groups() const { return groups_; }
  // The item before this one in tree order, collapsed members included; null for the first.
  LayerObj* PreviousInTreeOrder(const LayerObj* item) const;
  LayerDataGroup* GroupOf(const LayerObj* member) const;
  int ScrollY() const { return scrollY_; }
  RECT View() const { return view_; }
  RECT Content() const { return content_; }
  BOOL IsMoving() const { return moving_; }
  HelperSpace::CSrollBarCtrl& ScrollBar() { return scrollBar_; }

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnTimer(UINT_PTR id) override;
  void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
  UINT OnGetDlgCode() override;
  // Losing the mouse in mid-press ends the press as a release would.
  void OnCaptureChanged(CWnd* newCapture) override;

 private:
  struct Skins;

  void ComputeView();
  void NormalLayout();
  void MemberDragLayout(LayerDataMember* member);
  void GroupDragLayout(LayerDataGroup* group);
  int CursorContentY() const;
  int ViewHeight() const { return view_.bottom - view_.top; }
  int ViewWidth() const { return view_.right - view_.left; }
  int ContentHeight() const { return content_.bottom - content_.top; }
  int MaxScroll() const { return ContentHeight() - ViewHeight(); }
  bool ScrollBarShown() const;

  // Tree order.
  std::vector<LayerObj*> AllItems() const;
  LayerObj* PreviousVisible(LayerObj* item) const;
  LayerObj* NextVisible(LayerObj* item) const;
  LayerObj* LastVisible() const;
  size_t GroupIndex(const LayerDataGroup* group) const;
  bool CanStartDrag(bool down) const;
  // Clears every pointer to the item or its members (selection, drag records).
  void Forget(const LayerObj* item);
  bool Holds(const LayerObj* container, const LayerObj* item) const;

  void Press(CPoint point);
  void Release(bool notify);
  void CheckAutoscroll(CPoint client);
  void StopAutoscroll();
  void ReportOrder();
  void SetScroll(int y);

  void DrawItem(Gdiplus::Graphics& g, const LayerObj& item, int x, int y);
  void DrawLine(Gdiplus::Graphics& g, const LayerObj& item);

  GdiCanvas backBuffer_;
  std::vector<std::unique_ptr<LayerDataGroup>> groups_;
  int scrollX_ = 0;
  int scrollY_ = 0;
  RECT view_{};
  RECT scrollStrip_{};
  RECT content_{};
  int buttonDown_ = 0;
  int moving_ = 0;
  CPoint pressPoint_;
  CPoint pressOffset_;
  LayerObj* dragged_ = nullptr;
  LayerObj* selected_ = nullptr;
  GGauge::GDataSystem* selectedKey_ = nullptr;
  int notifyPending_ = 1;
  CPoint lastCursor_;
  int autoscrollDirection_ = 0;  // 1 up, 2 down; 0 when not armed
  int autoscrollStep_ = 1;
  int autoscrollTimer_ = 0;
  int savedCollapsed_ = 0;
  LayerObj* dragStartPrevious_ = nullptr;
  LayerObj* dragSelected_ = nullptr;
  LayerObj* lastReportedPrevious_ = nullptr;
  bool releasing_ = false;
  HelperSpace::CSrollBarCtrl scrollBar_;
  std::unique_ptr<Skins> skins_;
};
