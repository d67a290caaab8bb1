/*
 * Turns mouse points into changes of the gauge tree. The factory walks the children of each layer
 * in order and picks an object class by the member's mode; a hit test takes the first object whose
 * region holds the point, and a press makes it the active one, which the caller then drags. The
 * objects borrow their elements from the root, so they must go before the tree does.
 */
#include "live/mouse_objects.h"

#include "model/knobs.h"
#include "model/layer.h"
#include "model/member.h"
#include "platform/afx/wnd.h"

using namespace GGauge;

double CMouseObj::GetValue() { return element ? element->GetValue() : 0.0; }

int CCircularGaugeObj::OnDrag(int x, int y) {
  if (!element) return 0;
  double v = 0;
  // A point that gives no value leaves the element as it was, and the 0 tells the caller that no
  // new frame is needed.
  if (!element->AngleValueFromPoint(&v, 0, x, y)) return 0;
  element->SetValue(v);
  return 1;
}

int CKnobObj::Turn(int x, int y) {
  if (!element) return 0;
  double v = 0;
  if (!element->AngleValueFromPoint(&v, snapToDivisions, x, y)) return 0;
  element->SetValue(v);
  return 1;
}

int CButtonObj::OnPress(int x, int y) {
  if (!element || !element->parent) return 0;
  Gdiplus::RectF r;
  // The rectangle is that of the parent, not of the member. With X = 10 and Width = 20, x = 10
  // counts as inside and x = 30 does not.
  element->parent->GetLayoutRect(&r);
  // Left and top edges inside, right and bottom edges outside.
  if (!(x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height)) return 0;
  element->SetState(element->GetState() != 1 ? 1 : 0);
  return 1;
}

double CButtonObj::GetValue() { return element ? double(element->GetState()) : 0.0; }

std::unique_ptr<CMouseFactory> CMouseFactory::Create(GDataRoot* root, CWnd* owner, int width, int height) {
  auto set = std::make_unique<CMouseFactory>();
  set->root = root;
  set->owner = owner;
  set->width = width;
  set->height = height;
  return set;
}

bool CMouseFactory::HasInteractiveMembers() const {
  if (!root) return false;
  for (const auto& layer : root->layers)
    for (const auto& child : layer->children)
      if (child->IsMember() && static_cast<GMember*>(child.get())->mode != 5) return true;
  return false;
}

void CMouseFactory::Build() {
  active = nullptr;
  objects.clear();
  // With nothing but mode 5 members there is nothing to shield, so the list stays empty.
  if (!HasInteractiveMembers()) return;
  // Mouse points come in pixels of the owner, so the layout must have that size before a region is
  // taken from it.
  root->canvas = Gdiplus::RectF(0, 0, Gdiplus::REAL(width), Gdiplus::REAL(height));
  for (const auto& layer : root->layers) {
    for (const auto& child : layer->children) {
      if (!child->IsMember()) continue;
      auto* member = static_cast<GMember*>(child.get());
      switch (member->mode) {
        case 1:
          objects.push_back(std::make_unique<CCircularGaugeObj>(member));
          break;
        case 0:
          objects.push_back(std::make_unique<CButtonObj>(member));
          break;
        case 2: {
          auto knob = std::make_unique<CKnobObj>(member);
          // Only knobs take mode 2; anything else turns without snapping.
          if (auto* k = dynamic_cast<GMbKnob*>(member)) knob->snapToDivisions = k->snapToDivisions;
          objects.push_back(std::move(knob));
          break;
        }
        case 5:
          // A shield keeps the region taken here, so a new size needs a new Build; without a
          // region there is no shield.
          if (auto region = member->GetHitRegion()) objects.push_back(std::make_unique<CMouseObj>(nullptr, std::move(region)));
          break;
        default:
          objects.push_back(std::make_unique<CMouseObj>(member));
          break;
      }
    }
  }
}

CMouseObj* CMouseFactory::HitTest(int x, int y) {
  for (const auto& object : objects) {
    if (object->element) {
      // An element's region is asked for at each test, unlike the stored one of a shield.
      std::unique_ptr<Gdiplus::Region> region = object->element->GetHitRegion();
      if (region && region->IsVisible(Gdiplus::REAL(x), Gdiplus::REAL(y))) return object.get();
    } else if (object->region && object->region->IsVisible(Gdiplus::REAL(x), Gdiplus::REAL(y))) {
      return object.get();
    }
  }
  return nullptr;
}

int CMouseFactory::Press(int x, int y) {
  active = nullptr;
  CMouseObj* hit = HitTest(x, y);
  if (!hit || !hit->element) return 0;
  // The object becomes active even if the press itself changes nothing: a needle reacts to drags
  // only.
  active = hit;
  if (owner && owner->GetSafeHwnd()) owner->SetCapture();
  return hit->OnPress(x, y);
}
