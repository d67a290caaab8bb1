#pragma once
// Mouse interaction in a live preview: one object per interactive element, turning presses and
// drags into values or state toggles. Display-only elements with a hit region shield the
// elements below them.
#include <memory>
#include <vector>

#include "model/data_root.h"
#include "platform/gdiplus/region.h"

class CWnd;

class CMouseObj {
 public:
  explicit CMouseObj(GGauge::GMember* e = nullptr, std::unique_ptr<Gdiplus::Region> shield = nullptr)
      : element(e), region(std::move(shield)) {}
  virtual ~CMouseObj() = default;
  CMouseObj(const CMouseObj&) = delete;
  CMouseObj& operator=(const CMouseObj&) = delete;

  // Each returns non-zero when the element's value or state changed.
  virtual int OnPress(int /*x*/, int /*y*/) { return 0; }
  virtual int OnDrag(int /*x*/, int /*y*/) { return 0; }
  virtual int OnRelease(int /*x*/, int /*y*/) { return 0; }
  virtual double GetValue();

  GGauge::GMember* element = nullptr;       // borrowed; null for a shield
  std::unique_ptr<Gdiplus::Region> region;  // a shield's fixed area
};

// A needle: the value follows the pointer's angle while dragged.
class CCircularGaugeObj : public CMouseObj {
 public:
  using CMouseObj::CMouseObj;
  int OnDrag(int x, int y) override;
};

// A knob: a press already turns it; snapped to the layer's divisions when the knob asks for it.
class CKnobObj : public CMouseObj {
 public:
  using CMouseObj::CMouseObj;
  int OnPress(int x, int y) override { return Turn(x, y); }
  int OnDrag(int x, int y) override { return Turn(x, y); }

  int snapToDivisions = 0;

 private:
  int Turn(int x, int y);
};

// A switch: a press inside its layer flips state 1 to 0 and any other state to 1.
class CButtonObj : public CMouseObj {
 public:
  using CMouseObj::CMouseObj;
  int OnPress(int x, int y) override;
  double GetValue() override;
};

class CMouseFactory {
 public:
  static std::unique_ptr<CMouseFactory> Create(GGauge::GDataRoot* root, CWnd* owner, int width, int height);
  virtual ~CMouseFactory() = default;

  // Rebuilds the objects in tree order (the topmost drawn element first).
  void Build();
  // Any member of any layer answers the mouse.
  bool HasInteractiveMembers() const;
  // The first object whose region holds the point, or null.
  CMouseObj* HitTest(int x, int y);
  // Hit test; an element's object becomes active, takes the mouse capture for the owner and is
  // pressed. Returns its OnPress result, or 0.
  int Press(int x, int y);

  GGauge::GDataRoot* root = nullptr;  // borrowed
  CWnd* owner = nullptr;
  int width = 0;
  int height = 0;
  std::vector<std::unique_ptr<CMouseObj>> objects;
  CMouseObj* active = nullptr;
};
