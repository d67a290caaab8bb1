#pragma once
// The rows of the layer tree: a group item per layer, a member item per element. An item only
// shows its model object, which it keeps as an opaque key.
#include <memory>
#include <string>
#include <vector>

#include "canvas/gdi_canvas.h"
#include "platform/win/types.h"

namespace GGauge {
class GDataSystem;
}

class LayerObj {
 public:
  static constexpr int kGroup = 0;
  static constexpr int kMember = 1;

  explicit LayerObj(int itemKind) : kind(itemKind) {}
  LayerObj(const LayerObj&) = delete;
  LayerObj& operator=(const LayerObj&) = delete;
  virtual ~LayerObj() = default;

  std::wstring name;     // drawn when not empty
  std::wstring caption;  // drawn when the name is empty
  GdiCanvas icon;        // 28 x 28
  RECT row{};            // content coordinates
  int hasLine = 0;
  RECT line{};           // its top edge is the separator
  GGauge::GDataSystem* key = nullptr;  // borrowed
  int kind;
};

class LayerDataMember : public LayerObj {
 public:
  LayerDataMember() : LayerObj(kMember) {}
};

class LayerDataGroup : public LayerObj {
 public:
  LayerDataGroup() : LayerObj(kGroup) {}
  // Deletes every member item.
  void DeleteMembers() { members.clear(); }

  std::vector<std::unique_ptr<LayerDataMember>> members;
  int collapsed = 0;
};
