/*
 * Turns a border setting into a GDI+ pen that the caller owns; each call builds a new one, so
 * later changes to the setting do not reach pens already made.
 */
#include "draw/border.h"

namespace Draw3 {

std::unique_ptr<Gdiplus::Pen> GBorder::CreatePen() const {
  if (type == BorderNone) return nullptr;
  auto pen = std::make_unique<Gdiplus::Pen>(Gdiplus::Color(color), width);
  switch (type) {
    case BorderDash: pen->SetDashStyle(Gdiplus::DashStyleDash); break;
    case BorderDashDot: pen->SetDashStyle(Gdiplus::DashStyleDashDot); break;
    case BorderDashDotDot: pen->SetDashStyle(Gdiplus::DashStyleDashDotDot); break;
    case BorderDot: pen->SetDashStyle(Gdiplus::DashStyleDot); break;
    default: pen->SetDashStyle(Gdiplus::DashStyleSolid); break;
  }
  return pen;
}

}  // namespace Draw3
