/*
 * Keeps a two-level tree of groups and members, lays it out as a scrolling column and lets the
 * user select, collapse and drag rows. Row rectangles are in content coordinates starting at 0,
 * and scrollY_ and view_.top convert them to and from the window. Changes to the tree or the
 * scroll position are followed by UpdateLayout, which recomputes the rectangles that painting and
 * hit testing read. A drag really moves the item inside groups_ as the mouse moves, and the
 * floating row is only drawn on top. The parent hears of selections, presses, order changes and
 * drops through messages that carry the items' keys, not the items.
 */
#include "controls/layer_tree.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "controls/back_buffer_paint.h"
#include "ui/message_params.h"
#include "ui/messages.h"

namespace {

constexpr Gdiplus::ARGB kBackground = 0xFF5E5E5Eu;
constexpr Gdiplus::ARGB kLineColor = 0xFF191919u;
constexpr Gdiplus::ARGB kNameColor = 0xFFFFFFFFu;
constexpr Gdiplus::ARGB kCaptionColor = 0xA0FFFFFFu;
constexpr int kDragThreshold = 5;
constexpr int kEdgeZone = 5;
constexpr int kMaxAutoscroll = 30;
constexpr int kWheelStep = 20;

bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Spans overlap; a separator line has no height and counts when its top lies in the span.
bool Intersects(const RECT& r, const RECT& area) {
  const int bottom = r.bottom > r.top ? r.bottom : r.top + 1;
  return r.left < area.right && r.right > area.left && r.top < area.bottom && bottom > area.top;
}

// Moves the item out of the list and closes the gap. The object itself stays where it is in
// memory, so raw pointers to it hold as long as the returned owner lives; an item not in the list
// gives null.
template <class T>
std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& list, const LayerObj* item, size_t* index = nullptr) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == item) {
      std::unique_ptr<T> taken = std::move(list[i]);
      list.erase(list.begin() + long(i));
      if (index) *index = i;
      return taken;
    }
  }
  return nullptr;
}

// Unchecked: the caller must have tested kind first.
template <class T, class U>
std::unique_ptr<T> Downcast(std::unique_ptr<U> item) {
  return std::unique_ptr<T>(static_cast<T*>(item.release()));
}

}  // namespace

struct CMultiLayerControl::Skins {
  GdiCanvas groupNormal, groupFloating, groupSelected, glyphCollapsed, glyphExpanded;
  GdiCanvas memberNormal, memberFloating, memberSelected, frameNormal, frameSelected;
  Gdiplus::Font font{L"Tahoma", 12.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel};

  Skins() {
    GdiCanvas::CreateFromPng(groupNormal, 222);
    GdiCanvas::CreateFromPng(groupFloating, 225);
    GdiCanvas::CreateFromPng(groupSelected, 226);
    GdiCanvas::CreateFromPng(glyphCollapsed, 228);
    GdiCanvas::CreateFromPng(glyphExpanded, 229);
    GdiCanvas::CreateFromPng(memberNormal, 223);
    GdiCanvas::CreateFromPng(memberFloating, 230);
    GdiCanvas::CreateFromPng(memberSelected, 231);
    GdiCanvas frames;
    // The strip holds two 28 x 28 frames side by side, normal then selected. If it does not load,
    // both stay empty and DrawItem leaves the frame out.
    if (GdiCanvas::CreateFromPng(frames, 269)) {
      GdiCanvas::CopyFrom(frameNormal, frames, 0, 0, 28, 28);
      GdiCanvas::CopyFrom(frameSelected, frames, 28, 0, 28, 28);
    }
  }
};

CMultiLayerControl::CMultiLayerControl() = default;

CMultiLayerControl::~CMultiLayerControl() {
  // The window goes while the items, skins and scroll bar still exist, since its last messages are
  // handled by this object.
  if (m_hWnd) DestroyWindow();
}

BOOL CMultiLayerControl::Create(const RECT& rect, CWnd* parent) {
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW));
  return CreateEx(0, cls, L"", kStyle, rect, parent, kControlId);
}

int CMultiLayerControl::OnCreate(LPCREATESTRUCT cs) {
  CWnd::OnCreate(cs);
  skins_ = std::make_unique<Skins>();
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  ComputeView();
  scrollBar_.Create(this, scrollStrip_, 1);
  scrollBar_.enabled = 0;
  scrollBar_.ShowWindow(SW_HIDE);
  return 0;
}

void CMultiLayerControl::ComputeView() {
  CRect client;
  GetClientRect(&client);
  view_ = client;
  // A client narrower than the scroll bar gives an empty view instead of a negative width.
  view_.right = std::max(client.left, client.right - kScrollBarWidth);
  scrollStrip_ = client;
  scrollStrip_.left = view_.right;
}

void CMultiLayerControl::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A size message can come before OnCreate has made the skins; there is nothing to lay out then.
  if (!skins_) return;
  ComputeView();
  if (scrollBar_.m_hWnd) scrollBar_.MoveWindow(&scrollStrip_);
  // OnPaint makes a new buffer in the new size.
  GdiCanvas::Release(backBuffer_);
  UpdateLayout(TRUE);
}

// ---- filling ----

void CMultiLayerControl::InsertGroup(size_t index, std::unique_ptr<LayerDataGroup> group) {
  // An index equal to the number of groups appends. Neither layout nor selection is touched, so
  // the caller has to run UpdateLayout when the filling is done.
  if (!group || index > groups_.size()) return;
  groups_.insert(groups_.begin() + long(index), std::move(group));
}

void CMultiLayerControl::DeleteAllItems() {
  // Has to come before the groups are cleared: Release still reads the dragged item to restore its
  // collapsed flag. False keeps it from reporting a drop.
  if (buttonDown_) Release(false);
  groups_.clear();
  selected_ = nullptr;
  selectedKey_ = nullptr;
  dragged_ = nullptr;
  dragStartPrevious_ = dragSelected_ = lastReportedPrevious_ = nullptr;
  // The parent is not told here that the selection is gone; SelectFirst reports the new state,
  // even for an empty tree.
  notifyPending_ = 0;
}

void CMultiLayerControl::SelectFirst() {
  // An empty tree still reports "nothing selected", so that no page keeps an object of the
  // tree that was there before.
  if (groups_.empty()) {
    SelectByKey(nullptr);
    return;
  }
  SetSelection(groups_.front().get());
}

// ---- selection ----

void CMultiLayerControl::SetSelection(LayerObj* item) {
  // notifyPending_ forces a report although the pointer has not changed. Forget sets it after
  // silently dropping the selection, so a following SetSelection(nullptr) still reaches the
  // parent.
  if (item == selected_ && !notifyPending_) return;
  notifyPending_ = 0;
  // Both fields are updated before the message goes out, so a handler that asks for the selection
  // gets the new one.
  selected_ = item;
  selectedKey_ = item ? item->key : nullptr;
  if (m_hWnd) {
    if (HWND parent = ::GetParent(m_hWnd)) msg::LayerSelected::Send(parent, selectedKey_);
  }
}

int CMultiLayerControl::SelectByKey(GGauge::GDataSystem* key) {
  // A null key always clears and says so: a page left showing an object that is gone would
  // edit freed memory.
  if (!key) {
    notifyPending_ = 1;
    SetSelection(nullptr);
    return 1;
  }
  LayerObj* item = FindItem(key);
  if (!item) return 0;
  SetSelection(item);
  return 1;
}

LayerObj* CMultiLayerControl::FindItem(const GGauge::GDataSystem* key) const {
  for (LayerObj* item : AllItems()) {
    if (item->key == key) return item;
  }
  return nullptr;
}

// ---- tree order ----

std::vector<LayerObj*> CMultiLayerControl::AllItems() const {
  // Members of collapsed groups are included, so searches and the reported order do not depend on
  // what is visible.
  std::vector<LayerObj*> items;
  for (const auto& group : groups_) {
    items.push_back(group.get());
    for (const auto& member : group->members) items.push_back(member.get());
  }
  return items;
}

// Null means that the item comes first, and also that it is not in the tree.
LayerObj* CMultiLayerControl::PreviousInTreeOrder(const LayerObj* item) const {
  LayerObj* previous = nullptr;
  for (LayerObj* each : AllItems()) {
    if (each == item) return previous;
    previous = each;
  }
  return nullptr;
}

LayerDataGroup* CMultiLayerControl::GroupOf(const LayerObj* member) const {
  for (const auto& group : groups_) {
    for (const auto& m : group->members) {
      if (m.get() == member) return group.get();
    }
  }
  return nullptr;
}

size_t CMultiLayerControl::GroupIndex(const LayerDataGroup* group) const {
  for (size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i].get() == group) return i;
  }
  // The number of groups stands for "not found"; callers compare against it.
  return groups_.size();
}

// The row the Up key goes to. From a group it is the last member of the group above if that is
// expanded and has members, otherwise that group itself. At the top the item is returned
// unchanged, so the key stays put.
LayerObj* CMultiLayerControl::PreviousVisible(LayerObj* item) const {
  if (item->kind == LayerObj::kGroup) {
    const size_t i = GroupIndex(static_cast<LayerDataGroup*>(item));
    if (i == 0 || i >= groups_.size()) return item;
    LayerDataGroup* before = groups_[i - 1].get();
    if (!before->collapsed && !before->members.empty()) return before->members.back().get();
    return before;
  }
  LayerDataGroup* group = GroupOf(item);
  if (!group) return item;
  for (size_t k = 0; k < group->members.size(); ++k) {
    if (group->members[k].get() == item) return k == 0 ? static_cast<LayerObj*>(group) : group->members[k - 1].get();
  }
  return item;
}

LayerObj* CMultiLayerControl::NextVisible(LayerObj* item) const {
  LayerDataGroup* group = item->kind == LayerObj::kGroup ? static_cast<LayerDataGroup*>(item) : GroupOf(item);
  if (!group) return item;
  if (item == group) {
    if (!group->collapsed && !group->members.empty()) return group->members.front().get();
  } else {
    // The bound leaves out the last member, which falls through to the next group below. In the
    // last group there is none, and the item itself is returned.
    for (size_t k = 0; k + 1 < group->members.size(); ++k) {
      if (group->members[k].get() == item) return group->members[k + 1].get();
    }
  }
  const size_t i = GroupIndex(group);
  return i + 1 < groups_.size() ? groups_[i + 1].get() : item;
}

LayerObj* CMultiLayerControl::LastVisible() const {
  if (groups_.empty()) return nullptr;
  LayerDataGroup* last = groups_.back().get();
  if (!last->collapsed && !last->members.empty()) return last->members.back().get();
  return last;
}

// True for the item itself or, when the container is a group, for one of its members, since
// removing a group takes its members along.
bool CMultiLayerControl::Holds(const LayerObj* container, const LayerObj* item) const {
  if (!item) return false;
  if (container == item) return true;
  if (container->kind != LayerObj::kGroup) return false;
  for (const auto& m : static_cast<const LayerDataGroup*>(container)->members) {
    if (m.get() == item) return true;
  }
  return false;
}

// Drops the references this control holds to an item that is about to leave the tree, or to its
// members. Without it selected_ and the drag fields would point to freed objects. A drag that
// involves the item is ended without a drop message.
void CMultiLayerControl::Forget(const LayerObj* item) {
  if (Holds(item, selected_)) {
    selected_ = nullptr;
    selectedKey_ = nullptr;
    notifyPending_ = 1;
  }
  if (Holds(item, dragged_) || Holds(item, dragSelected_)) Release(false);
  if (Holds(item, dragStartPrevious_)) dragStartPrevious_ = nullptr;
  if (Holds(item, lastReportedPrevious_)) lastReportedPrevious_ = nullptr;
}

// ---- editing ----

void CMultiLayerControl::InsertItem(GGauge::GDataSystem* reference, std::vector<std::unique_ptr<LayerDataGroup>> items,
                                    int layerMode) {
  // There are two modes. In layer mode, or without a known reference, whole groups go in ahead of
  // the reference's group, or at the top. Otherwise only the members of the first incoming group
  // are used: they go in front of a reference member, or to the front of a reference group.
  LayerObj* ref = reference ? FindItem(reference) : nullptr;
  LayerObj* first = nullptr;
  if (!ref || layerMode) {
    size_t at = 0;
    if (ref) at = GroupIndex(ref->kind == LayerObj::kGroup ? static_cast<LayerDataGroup*>(ref) : GroupOf(ref));
    for (auto& group : items) {
      if (!group) continue;
      if (!first) first = group.get();
      // Advancing the index keeps the incoming order: X and Y inserted at B in A B go to 1 and 2
      // and give A X Y B.
      groups_.insert(groups_.begin() + long(at++), std::move(group));
    }
  } else if (!items.empty() && items.front()) {
    auto& incoming = items.front()->members;
    LayerDataGroup* target = ref->kind == LayerObj::kGroup ? static_cast<LayerDataGroup*>(ref) : GroupOf(ref);
    size_t at = 0;
    if (ref->kind == LayerObj::kMember) {
      while (at < target->members.size() && target->members[at].get() != ref) ++at;
    }
    for (auto& member : incoming) {
      if (!first) first = member.get();
      target->members.insert(target->members.begin() + long(at++), std::move(member));
    }
    incoming.clear();
    // The emptied first group item and the others go with `items`.
  }
  // The raw pointer is still good, because the inserts moved only the ownership and not the
  // object.
  if (first) SetSelection(first);
  UpdateLayout(TRUE);
}

// Hands the item to the caller without a new layout or a selection report; DeleteItem does both
// afterwards.
std::unique_ptr<LayerObj> CMultiLayerControl::DetachItem(LayerObj* item) {
  if (!item) return nullptr;
  Forget(item);
  if (item->kind == LayerObj::kGroup) return TakeFrom(groups_, item);
  LayerDataGroup* group = GroupOf(item);
  return group ? TakeFrom(group->members, item) : nullptr;
}

// Null means success; an item that cannot be placed is returned to the caller, who still owns it.
// A member needs a target and goes to the front of a target group or right behind a target member.
// A group without a target goes to the top of the tree.
std::unique_ptr<LayerObj> CMultiLayerControl::AttachItem(std::unique_ptr<LayerObj> item, LayerObj* target) {
  if (!item) return nullptr;
  if (target) {
    const auto all = AllItems();
    // Until it is found in the tree, the target is only compared and not dereferenced.
    if (std::find(all.begin(), all.end(), target) == all.end()) return item;
  }
  if (item->kind == LayerObj::kMember) {
    if (!target) return item;
    auto member = Downcast<LayerDataMember>(std::move(item));
    if (target->kind == LayerObj::kGroup) {
      auto* group = static_cast<LayerDataGroup*>(target);
      group->members.insert(group->members.begin(), std::move(member));
      return nullptr;
    }
    LayerDataGroup* group = GroupOf(target);
    for (size_t k = 0; k < group->members.size(); ++k) {
      if (group->members[k].get() == target) {
        group->members.insert(group->members.begin() + long(k + 1), std::move(member));
        return nullptr;
      }
    }
    return member;
  }
  auto group = Downcast<LayerDataGroup>(std::move(item));
  if (!target) {
    groups_.insert(groups_.begin(), std::move(group));
    return nullptr;
  }
  LayerDataGroup* after = nullptr;
  if (target->kind == LayerObj::kGroup) {
    after = static_cast<LayerDataGroup*>(target);
  } else {
    LayerDataGroup* holder = GroupOf(target);
    // A group may follow a member only if that member ends its group. With A holding a1 and a2, a
    // group placed after a2 lands behind A, while one placed after a1 is refused, as it would
    // split A.
    if (holder && holder->members.back().get() == target) after = holder;
  }
  if (!after) return group;
  groups_.insert(groups_.begin() + long(GroupIndex(after) + 1), std::move(group));
  return nullptr;
}

void CMultiLayerControl::MoveItem(GGauge::GDataSystem* key, GGauge::GDataSystem* previousKey) {
  LayerObj* item = FindItem(key);
  if (!item) return;
  LayerObj* previous = previousKey ? FindItem(previousKey) : nullptr;
  if (previous == item) return;
  // Must be read before the item is taken out. AttachItem accepts this place: for a member it is
  // the group or the member before it, for a group the end of the group above, or null at the top.
  LayerObj* original = PreviousInTreeOrder(item);
  std::unique_ptr<LayerObj> taken;
  if (item->kind == LayerObj::kGroup) {
    taken = TakeFrom(groups_, item);
  } else {
    taken = TakeFrom(GroupOf(item)->members, item);
  }
  // This also fails when a group is sent behind one of its own members, since they have left the
  // tree along with it.
  taken = AttachItem(std::move(taken), previous);
  // An item that has no place there goes back where it was, never out of the tree.
  if (taken) taken = AttachItem(std::move(taken), original);
  if (taken) {
    Forget(taken.get());
    taken.reset();
  }
  if (item != selected_ && selectedKey_ && !FindItem(selectedKey_)) SetSelection(item);
  UpdateLayout(TRUE);
}

void CMultiLayerControl::DeleteItem(GGauge::GDataSystem* key) {
  LayerObj* item = FindItem(key);
  if (!item) return;
  // The next selection is chosen while the order can still be walked: the item just before the
  // deleted one. The first group has none, so the group after it is taken, not its own members,
  // which are deleted with it.
  LayerObj* next = PreviousInTreeOrder(item);
  if (!next) {
    if (item->kind == LayerObj::kMember) {
      auto all = AllItems();
      auto it = std::find(all.begin(), all.end(), item);
      next = (it != all.end() && it + 1 != all.end()) ? *(it + 1) : nullptr;
    } else {
      const size_t i = GroupIndex(static_cast<LayerDataGroup*>(item));
      next = i + 1 < groups_.size() ? groups_[i + 1].get() : nullptr;
    }
  }
  std::unique_ptr<LayerObj> doomed = DetachItem(item);
  // Freed before the selection is reported, so the parent's handler no longer finds the item in
  // the tree. If nothing is left, next is null, and the flag set by Forget still gets the empty
  // selection reported.
  doomed.reset();
  SetSelection(next);
  UpdateLayout(TRUE);
}

// ---- layout ----

void CMultiLayerControl::NormalLayout() {
  int y = 0;
  for (size_t gi = 0; gi < groups_.size(); ++gi) {
    LayerDataGroup& group = *groups_[gi];
    const bool lastGroup = gi + 1 == groups_.size();
    group.row = {view_.left, y, view_.right, y + kGroupRowHeight};
    y += kGroupRowHeight;
    group.hasLine = 0;
    for (auto& m : group.members) m->hasLine = 0;
    // The separator belongs to the lowest visible row of a block: the group row here, the last
    // member otherwise. Members of a collapsed group keep their old rectangles, so painting and
    // hit testing must skip them.
    if (group.collapsed || group.members.empty()) {
      group.hasLine = 1;
      group.line = {view_.left, y, view_.right, y};
      if (lastGroup) y += 1;
      continue;
    }
    for (auto& m : group.members) {
      m->row = {view_.left, y, view_.right, y + kMemberRowHeight};
      y += kMemberRowHeight;
    }
    LayerDataMember& last = *group.members.back();
    last.hasLine = 1;
    last.line = {view_.left, y, view_.right, y};
    // Other separators share their y with the top of the next group's row. The last has no row
    // below it and needs one pixel of content to itself.
    if (lastGroup) y += 1;
  }
  content_ = {view_.left, 0, view_.right, y + kBottomMargin};
}

// Asks for the real cursor position instead of using a mouse message, so a layout started by the
// autoscroll timer also gets a current value.
int CMultiLayerControl::CursorContentY() const {
  POINT p{};
  ::GetCursorPos(&p);
  ScreenToClient(&p);
  return p.y + scrollY_ - view_.top;
}

// Finds the new place of a dragged member from the rows of the previous layout, so it must run
// before NormalLayout. Moving up compares the top edges of rows with the dragged top t, moving
// down the bottom edges with b. Say rows are 40 high and a, b, c have tops 40, 80, 120: c dragged
// to t = 70 goes before b, the first row with a top below 70. Dragging a until its bottom is at
// 125 passes b, which ends at 120.
void CMultiLayerControl::MemberDragLayout(LayerDataMember* member) {
  const int t = CursorContentY() - pressOffset_.y;
  const int b = t + kMemberRowHeight;
  const bool up = t < member->row.top;
  LayerDataGroup* home = GroupOf(member);
  if (!home) return;
  // Taken out first, so that the indices found below count without it and the row cannot match
  // itself.
  auto taken = TakeFrom(home->members, member);
  auto expanded = [](const LayerDataGroup& g) { return !g.collapsed; };
  LayerDataGroup* into = nullptr;
  long at = 0;  // index in into's members; -1 = end
  bool placed = false;
  if (up) {
    for (size_t gi = 0; gi < groups_.size() && !placed; ++gi) {
      LayerDataGroup& g = *groups_[gi];
      // The dragged top is above this group's row, so the member belongs to the end of the nearest
      // expanded group above. If there is none, it goes to the front of the first expanded one
      // from here down.
      if (g.row.top >= t) {
        for (size_t k = gi; k-- > 0;) {
          if (expanded(*groups_[k])) {
            into = groups_[k].get();
            at = -1;
            break;
          }
        }
        if (!into) {
          for (size_t k = gi; k < groups_.size(); ++k) {
            if (expanded(*groups_[k])) {
              into = groups_[k].get();
              at = 0;
              break;
            }
          }
        }
        placed = true;
        break;
      }
      if (!expanded(g)) continue;
      for (size_t k = 0; k < g.members.size(); ++k) {
        if (g.members[k]->row.top > t) {
          into = &g;
          at = long(k);
          placed = true;
          break;
        }
      }
    }
    // No row starts below the dragged top: the member goes to the very end of the last expanded
    // group.
    if (!into) {
      for (size_t k = groups_.size(); k-- > 0;) {
        if (expanded(*groups_[k])) {
          into = groups_[k].get();
          at = -1;
          break;
        }
      }
    }
  } else {
    // Searched from the bottom, so the lowest row already passed decides.
    for (size_t gi = groups_.size(); gi-- > 0 && !into;) {
      LayerDataGroup& g = *groups_[gi];
      // A collapsed group never takes the member: it would vanish from sight.
      if (!expanded(g)) continue;
      if (g.members.empty()) {
        if (g.row.bottom <= b) {
          into = &g;
          at = 0;
        }
        continue;
      }
      for (size_t k = g.members.size(); k-- > 0;) {
        if (g.members[k]->row.bottom <= b) {
          into = &g;
          at = long(k + 1);
          break;
        }
      }
      // Only the group's own row has been passed, so the member becomes its first.
      if (!into && g.row.bottom <= b) {
        into = &g;
        at = 0;
      }
    }
    // Not even the first expanded group's row has been passed; the member goes to the front of
    // that group.
    if (!into) {
      for (auto& g : groups_) {
        if (expanded(*g)) {
          into = g.get();
          at = 0;
          break;
        }
      }
    }
  }
  if (!into) into = home;  // every group collapsed: it stays in its own
  if (at < 0 || at > long(into->members.size())) at = long(into->members.size());
  into->members.insert(into->members.begin() + at, std::move(taken));
}

// Places a dragged group among the others with the same edge tests as for members. Its own height
// is that of a group row alone, because OnMouseMove collapsed it when the drag began.
void CMultiLayerControl::GroupDragLayout(LayerDataGroup* group) {
  const int t = CursorContentY() - pressOffset_.y;
  const int b = t + kGroupRowHeight;
  const bool up = t < group->row.top;
  auto taken = TakeFrom(groups_, group);
  if (!taken) return;
  size_t at = 0;
  if (up) {
    at = groups_.size();
    for (size_t gi = 0; gi < groups_.size(); ++gi) {
      if (groups_[gi]->row.top >= t) {
        at = gi;
        break;
      }
    }
  } else {
    at = 0;
    for (size_t gi = groups_.size(); gi-- > 0;) {
      const LayerDataGroup& g = *groups_[gi];
      // An expanded group is passed only as a whole. If its last member ends at 200, the dragged
      // row must reach down to 200 before the two change places; passing the group's own row is
      // not enough.
      const int blockBottom = (!g.collapsed && !g.members.empty()) ? g.members.back()->row.bottom : g.row.bottom;
      if (blockBottom <= b) {
        at = gi + 1;
        break;
      }
    }
  }
  groups_.insert(groups_.begin() + long(at), std::move(taken));
}

bool CMultiLayerControl::ScrollBarShown() const { return scrollBar_.m_hWnd && scrollBar_.IsWindowVisible(); }

void CMultiLayerControl::UpdateLayout(BOOL clamp) {
  // Comes before NormalLayout because the drag placement compares the cursor with the rows as they
  // were last laid out.
  if (moving_ && dragged_) {
    if (dragged_->kind == LayerObj::kMember) {
      MemberDragLayout(static_cast<LayerDataMember*>(dragged_));
    } else {
      GroupDragLayout(static_cast<LayerDataGroup*>(dragged_));
    }
    POINT p{};
    ::GetCursorPos(&p);
    ScreenToClient(&p);
    // In content coordinates; OnPaint puts the floating row there.
    lastCursor_ = CPoint(p.x + scrollX_ - view_.left, p.y + scrollY_ - view_.top);
  }
  NormalLayout();

  const bool fits = ContentHeight() <= ViewHeight();
  if (clamp) {
    if (fits) {
      // Pulls the scroll position back when the content has become shorter. With content 500, view
      // 200 and scrollY_ 350 only 150 would be left to show, so it becomes 300.
      scrollY_ = 0;
    } else if (ContentHeight() - scrollY_ < ViewHeight()) {
      scrollY_ = ContentHeight() - ViewHeight();
    }
  }
  // The bar is also hidden while dragging, and the rows then take the full client width.
  if (fits || moving_) {
    if (scrollBar_.m_hWnd) {
      scrollBar_.enabled = 0;
      scrollBar_.ShowWindow(SW_HIDE);
    }
    CRect client;
    GetClientRect(&client);
    for (LayerObj* item : AllItems()) {
      item->row.right = item->row.left + client.Width();
      item->line.right = item->line.left + client.Width();
    }
  } else if (scrollBar_.m_hWnd) {
    scrollBar_.enabled = 1;
    scrollBar_.SetScrollRange(ContentHeight(), ViewHeight(), scrollY_);
    scrollBar_.ShowWindow(SW_SHOW);
  }
  if (m_hWnd) Invalidate(TRUE);
}

// ---- painting ----

void CMultiLayerControl::DrawLine(Gdiplus::Graphics& g, const LayerObj& item) {
  if (!item.hasLine) return;
  Gdiplus::Pen pen{Gdiplus::Color(kLineColor), 1.0f};
  const Gdiplus::REAL y = Gdiplus::REAL(item.line.top - scrollY_);
  g.DrawLine(&pen, 0.0f, y, Gdiplus::REAL(item.line.right - item.line.left), y);
}

void CMultiLayerControl::DrawItem(Gdiplus::Graphics& g, const LayerObj& item, int x, int y) {
  const bool group = item.kind == LayerObj::kGroup;
  const bool floating = moving_ && dragged_ == &item;
  const bool selected = selected_ == &item;
  const Skins& s = *skins_;
  // Floating takes precedence over selected, since the row being dragged is normally the selected
  // one too.
  const GdiCanvas& skin = group ? (floating ? s.groupFloating : selected ? s.groupSelected : s.groupNormal)
                                : (floating ? s.memberFloating : selected ? s.memberSelected : s.memberNormal);
  if (skin.bitmap) g.DrawImage(skin.bitmap.get(), Gdiplus::REAL(x), Gdiplus::REAL(y));
  const int iconX = x + (group ? 7 : 20);
  if (item.icon.bitmap) g.DrawImage(item.icon.bitmap.get(), Gdiplus::REAL(iconX), Gdiplus::REAL(y + 7));
  const GdiCanvas& frame = (selected || floating) ? s.frameSelected : s.frameNormal;
  if (frame.bitmap) g.DrawImage(frame.bitmap.get(), Gdiplus::REAL(iconX), Gdiplus::REAL(y + 7));
  if (group) {
    const auto* gr = static_cast<const LayerDataGroup*>(&item);
    if (gr->collapsed) {
      if (s.glyphCollapsed.bitmap) g.DrawImage(s.glyphCollapsed.bitmap.get(), Gdiplus::REAL(x + 41), Gdiplus::REAL(y + 8));
    } else if (s.glyphExpanded.bitmap) {
      g.DrawImage(s.glyphExpanded.bitmap.get(), Gdiplus::REAL(x + 40), Gdiplus::REAL(y + 9));
    }
  }
  const bool named = !item.name.empty();
  const std::wstring& text = named ? item.name : item.caption;
  if (text.empty()) return;
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentNear);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  format.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
  format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);
  // In a view 200 wide the text gets 146 pixels with the scroll bar and 160 without it.
  const int width = ViewWidth() - 54 + (ScrollBarShown() ? 0 : 14);
  Gdiplus::SolidBrush brush{Gdiplus::Color(named ? kNameColor : kCaptionColor)};
  g.DrawString(text, -1, &s.font, Gdiplus::RectF(Gdiplus::REAL(x + 55), Gdiplus::REAL(y + 6), Gdiplus::REAL(width), 13.0f),
               &format, &brush);
}

void CMultiLayerControl::OnPaint() {
  CRect client;
  GetClientRect(&client);
  // GDI+ cannot make a bitmap without width or height.
  if (client.Width() <= 0 || client.Height() <= 0) {
    PaintBackBuffer(*this, nullptr);
    return;
  }
  if (!backBuffer_.bitmap || int(backBuffer_.bitmap->GetWidth()) != client.Width() ||
      int(backBuffer_.bitmap->GetHeight()) != client.Height()) {
    GdiCanvas::Create(backBuffer_, client.Width(), client.Height(), Gdiplus::SmoothingModeAntiAlias);
    backBuffer_.graphics->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  }
  Gdiplus::Graphics& g = *backBuffer_.graphics;
  g.Clear(Gdiplus::Color(kBackground));
  const RECT visible{scrollX_, scrollY_, scrollX_ + ViewWidth(), scrollY_ + ViewHeight()};
  for (const auto& group : groups_) {
    if (Intersects(group->row, visible)) {
      // A dragged item leaves its slot blank, which shows where it will land; the floating copy is
      // drawn at the end.
      if (!(moving_ && dragged_ == group.get())) DrawItem(g, *group, group->row.left - scrollX_, group->row.top - scrollY_);
    }
    if (group->hasLine && Intersects(group->line, visible)) DrawLine(g, *group);
    if (group->collapsed) continue;
    for (const auto& m : group->members) {
      if (!(moving_ && dragged_ == m.get()) && Intersects(m->row, visible))
        DrawItem(g, *m, m->row.left - scrollX_, m->row.top - scrollY_);
      if (m->hasLine && Intersects(m->line, visible)) DrawLine(g, *m);
    }
  }
  // Drawn last, over the other rows. It follows the cursor only vertically, and pressOffset_ keeps
  // the cursor at the point of the row where it was pressed.
  if (moving_ && dragged_) DrawItem(g, *dragged_, 0, lastCursor_.y - pressOffset_.y - scrollY_);
  PaintBackBuffer(*this, backBuffer_.bitmap.get());
}

// ---- mouse ----

void CMultiLayerControl::OnLButtonDown(UINT, CPoint point) {
  SetFocus();
  // The strip at the right is left to the scroll bar.
  if (point.x < view_.left || point.x >= view_.right) return;
  Press(point);
}

void CMultiLayerControl::Press(CPoint p) {
  // Converted to content coordinates once, since the rows are stored that way; pressPoint_ keeps
  // the client position for the drag threshold.
  const POINT c{p.x + scrollX_ - view_.left, p.y + scrollY_ - view_.top};
  LayerObj* pressed = nullptr;
  for (const auto& group : groups_) {
    const RECT glyph{group->row.left + kGlyphBox.left, group->row.top + kGlyphBox.top, group->row.left + kGlyphBox.right,
                     group->row.top + kGlyphBox.bottom};
    if (Contains(glyph, c)) {
      SetSelection(group.get());
      // The expand glyph only toggles its group: no capture is taken and no drag can start from
      // it.
      group->collapsed = !group->collapsed;
      UpdateLayout(TRUE);
      msg::LayerItemPressed::Send(::GetParent(m_hWnd), group->key);
      return;
    }
    if (Contains(group->row, c)) {
      pressed = group.get();
      break;
    }
    if (!group->collapsed) {
      for (const auto& m : group->members) {
        if (Contains(m->row, c)) {
          pressed = m.get();
          break;
        }
      }
      if (pressed) break;
    }
  }
  if (pressed) {
    // With the capture, moves and the release still arrive when the cursor leaves the window.
    SetCapture();
    SetSelection(pressed);
    buttonDown_ = 1;
    moving_ = 0;
    pressPoint_ = p;
    dragged_ = pressed;
    pressOffset_ = CPoint(c.x - pressed->row.left, c.y - pressed->row.top);
    // Any value other than 0 lets OnMouseMove check for autoscrolling; CheckAutoscroll sets the
    // real direction and Release returns it to 0.
    autoscrollDirection_ = 1;
  } else {
    SetSelection(nullptr);
  }
  Invalidate(TRUE);
  if (pressed) msg::LayerItemPressed::Send(::GetParent(m_hWnd), pressed->key);
}

// Refuses a drag in a direction where the item has nowhere to go, such as the first member of the
// first group moving up or the last of several groups moving down. The press stays active, so
// turning the other way can still start one.
bool CMultiLayerControl::CanStartDrag(bool down) const {
  if (!dragged_) return false;
  if (dragged_->kind == LayerObj::kMember) {
    LayerDataGroup* group = GroupOf(dragged_);
    if (!group || group->collapsed) return false;
    const bool firstGroup = group == groups_.front().get();
    const bool lastGroup = group == groups_.back().get();
    if (down) return !(lastGroup && group->members.size() > 1 && group->members.back().get() == dragged_);
    return !(firstGroup && group->members.front().get() == dragged_);
  }
  const size_t i = GroupIndex(static_cast<LayerDataGroup*>(dragged_));
  if (i >= groups_.size()) return false;
  if (down) return !(groups_.size() > 1 && i + 1 == groups_.size());
  return i != 0;
}

void CMultiLayerControl::OnMouseMove(UINT, CPoint point) {
  if (!buttonDown_) return;
  if (autoscrollDirection_) CheckAutoscroll(point);
  if (!moving_) {
    const int dy = point.y - pressPoint_.y;
    if (std::abs(dy) <= kDragThreshold || !CanStartDrag(dy > 0)) return;
    dragSelected_ = selected_;
    // Taken before anything moves. ReportOrder compares with it during the drag, and Release
    // compares at the end to see whether the order changed at all.
    dragStartPrevious_ = lastReportedPrevious_ = PreviousInTreeOrder(selected_);
    if (dragged_->kind == LayerObj::kGroup) {
      auto* group = static_cast<LayerDataGroup*>(dragged_);
      savedCollapsed_ = group->collapsed;
      // Shrinks the dragged group to one row; Release restores the saved state.
      group->collapsed = 1;
    }
    moving_ = 1;
  }
  UpdateLayout(FALSE);
  // After the layout, because that is what moves the item in groups_.
  ReportOrder();
}

void CMultiLayerControl::ReportOrder() {
  if (!selected_) return;
  LayerObj* previous = PreviousInTreeOrder(selected_);
  // Many moves leave the order as it is, so the parent hears only when the item before the
  // selected one changes. A null key means that it now comes first.
  if (previous == lastReportedPrevious_) return;
  lastReportedPrevious_ = previous;
  msg::LayerItemReordered::Send(::GetParent(m_hWnd), selectedKey_, previous ? previous->key : nullptr);
}

void CMultiLayerControl::CheckAutoscroll(CPoint client) {
  const int y = client.y + scrollY_ - view_.top;
  int amount = 0;
  if (y <= scrollY_ + kEdgeZone) {
    autoscrollDirection_ = 1;
    // Grows with the distance past the edge zone. With view_.top at 0, a cursor at -20 gives 25
    // and a step of 25 / 6 = 4 pixels per tick; at 3 it gives 2 and the minimum step of 1. The
    // limit of 30 makes 5 the largest step.
    amount = std::min(view_.top - client.y + kEdgeZone, kMaxAutoscroll);
  } else if (y >= view_.bottom - kEdgeZone + scrollY_ - view_.top) {
    autoscrollDirection_ = 2;
    amount = std::min(y - (scrollY_ + ViewHeight() - kEdgeZone), kMaxAutoscroll);
  } else {
    StopAutoscroll();
    return;
  }
  autoscrollStep_ = std::max(1, amount / 6);
  if (!autoscrollTimer_) {
    SetTimer(TIMER_TREE_AUTOSCROLL, TIMER_TREE_AUTOSCROLL_PERIOD_MS);
    autoscrollTimer_ = 1;
  }
}

void CMultiLayerControl::StopAutoscroll() {
  if (!autoscrollTimer_) return;
  KillTimer(TIMER_TREE_AUTOSCROLL);
  autoscrollTimer_ = 0;
}

void CMultiLayerControl::OnTimer(UINT_PTR id) {
  if (id != TIMER_TREE_AUTOSCROLL) {
    CWnd::OnTimer(id);
    return;
  }
  // MaxScroll can be negative when the content is shorter than the view.
  const int highest = std::max(0, MaxScroll());
  int y = scrollY_;
  if (autoscrollDirection_ == 1) y = std::max(0, y - autoscrollStep_);
  if (autoscrollDirection_ == 2) y = std::min(highest, y + autoscrollStep_);
  // At the end of the range the timer keeps running without effect, until the cursor leaves the
  // edge zone or the button is released.
  if (y == scrollY_) return;
  scrollY_ = y;
  // The content has moved under a cursor that may be standing still, so a dragged item is placed
  // anew here as well.
  UpdateLayout(FALSE);
}

void CMultiLayerControl::OnLButtonUp(UINT, CPoint) {
  if (!buttonDown_) return;
  Release(true);
}

void CMultiLayerControl::Release(bool notify) {
  const bool wasMoving = moving_;
  if (::GetCapture() == m_hWnd) {
    // ReleaseCapture sends WM_CAPTURECHANGED before it returns, while buttonDown_ is still set.
    // The flag stops OnCaptureChanged from starting a second release inside this one.
    releasing_ = true;
    ReleaseCapture();
    releasing_ = false;
  }
  StopAutoscroll();
  if (wasMoving && dragged_ && dragged_->kind == LayerObj::kGroup)
    static_cast<LayerDataGroup*>(dragged_)->collapsed = savedCollapsed_;
  buttonDown_ = 0;
  // Cleared before the layout, which would otherwise place the item once more and keep the scroll
  // bar hidden.
  moving_ = 0;
  dragged_ = nullptr;
  autoscrollDirection_ = 0;
  UpdateLayout(FALSE);
  if (wasMoving && notify && selected_) {
    LayerObj* now = PreviousInTreeOrder(selected_);
    // An item brought back to where it started reports no drop. Otherwise the parent gets the keys
    // of the item that came before it at the start and of the one before it now, null standing for
    // the top.
    if (now != dragStartPrevious_) {
      msg::LayerItemDropped::Send(::GetParent(m_hWnd), dragStartPrevious_ ? dragStartPrevious_->key : nullptr,
                                  now ? now->key : nullptr);
    }
  }
  dragStartPrevious_ = dragSelected_ = lastReportedPrevious_ = nullptr;
}

void CMultiLayerControl::OnCaptureChanged(CWnd* newCapture) {
  // Losing the mouse to another window counts as a drop at the current place.
  if (buttonDown_ && !releasing_) Release(true);
  CWnd::OnCaptureChanged(newCapture);
}

void CMultiLayerControl::OnLButtonDblClk(UINT, CPoint) {
  SetFocus();
  // No hit test is made: the first click of the pair has already selected the row under the
  // cursor.
  if (selected_ && selected_->kind == LayerObj::kGroup) {
    auto* group = static_cast<LayerDataGroup*>(selected_);
    group->collapsed = !group->collapsed;
    UpdateLayout(TRUE);
  }
}

void CMultiLayerControl::OnRButtonDown(UINT flags, CPoint point) {
  SetFocus();
  CWnd::OnRButtonDown(flags, point);
}

BOOL CMultiLayerControl::OnMouseWheel(UINT, short delta, CPoint) {
  if (!ScrollBarShown() || delta == 0) return TRUE;
  // A negative delta means the wheel was turned toward the user. The step is 20 pixels per
  // message, however large the delta.
  if (delta < 0) {
    SetScroll(std::min(MaxScroll(), scrollY_ + kWheelStep));
  } else {
    SetScroll(std::max(0, scrollY_ - kWheelStep));
  }
  UpdateLayout(FALSE);
  return TRUE;
}

void CMultiLayerControl::SetScroll(int y) { scrollY_ = y; }

// ---- keys and scrolling ----

void CMultiLayerControl::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  // The key codes from VK_PRIOR to VK_DOWN are consecutive: the page keys, End, Home and the four
  // arrows, which are the cases below.
  if (ch < VK_PRIOR || ch > VK_DOWN) {
    CWnd::OnKeyDown(ch, repeat, flags);
    return;
  }
  const int highest = MaxScroll();
  switch (ch) {
    case VK_PRIOR:
      if (ScrollBarShown() && scrollY_ > 0) scrollY_ = std::max(0, scrollY_ - ViewHeight());
      break;
    case VK_NEXT:
      if (ScrollBarShown() && scrollY_ != highest) scrollY_ = std::min(highest, scrollY_ + ViewHeight());
      break;
    case VK_END:
      // MaxScroll may be negative for short content, hence the lower limit.
      scrollY_ = std::max(0, highest);
      break;
    case VK_HOME:
      scrollY_ = 0;
      break;
    case VK_UP: {
      if (!selected_) return;
      LayerObj* item = PreviousVisible(selected_);
      SetSelection(item);
      // Scrolls just far enough to bring the new row into view; the Down key does the same with
      // the bottom edge.
      if (item->row.top < scrollY_) scrollY_ = item->row.top;
      break;
    }
    case VK_DOWN: {
      // With nothing selected the Down key starts at the last visible row, while the Up key does
      // nothing.
      LayerObj* item = selected_ ? NextVisible(selected_) : LastVisible();
      if (!item) return;
      SetSelection(item);
      if (item->row.bottom > scrollY_ + ViewHeight()) scrollY_ = item->row.bottom - ViewHeight();
      break;
    }
    case VK_LEFT:
    case VK_RIGHT:
      if (!selected_) return;
      if (selected_->kind != LayerObj::kGroup) {
        CWnd::OnKeyDown(ch, repeat, flags);
        return;
      }
      static_cast<LayerDataGroup*>(selected_)->collapsed = !static_cast<LayerDataGroup*>(selected_)->collapsed;
      // Collapsing can leave the scroll position past the end, so this path asks for the clamp and
      // returns, skipping the unclamped layout below.
      UpdateLayout(TRUE);
      return;
  }
  UpdateLayout(FALSE);
}

void CMultiLayerControl::OnVScroll(UINT code, UINT pos, CWnd* bar) {
  // The end of scrolling brings no new position, so scrollY_ must not be taken from it.
  if (code == SB_ENDSCROLL) {
    CWnd::OnVScroll(code, pos, bar);
    return;
  }
  scrollY_ = int(pos);
  UpdateLayout(FALSE);
}

// Without this flag a dialog would use the arrow keys to move the focus, and OnKeyDown would not
// see them.
UINT CMultiLayerControl::OnGetDlgCode() { return CWnd::OnGetDlgCode() | DLGC_WANTARROWS; }
