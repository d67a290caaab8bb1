/*
 * Turns the mask rectangle into a GDI+ path and derives both the region and the clip from it, so
 * CreateClipPath alone decides which shapes clip. SetCanvas has to run first, or the rectangle
 * maps into a stale box. The enabled flag is stored but not consulted here.
 */
#include "model/mask.h"

namespace GGauge {

MaskHelper::MaskHelper() : rect(Gdiplus::RectF(0, 0, 100, 100)) {}

void MaskHelper::Serialize(ByteStream& stream) {
  stream.Serialize(shape);
  stream.Serialize(enabled);
  rect.Serialize(stream);
}

std::unique_ptr<Gdiplus::GraphicsPath> MaskHelper::CreateClipPath() const {
  if (shape != 0) return nullptr;
  auto path = std::make_unique<Gdiplus::GraphicsPath>();
  path->AddRectangle(canvas.MapRect(rect));
  return path;
}

std::unique_ptr<Gdiplus::Region> MaskHelper::CreateClipRegion() const {
  std::unique_ptr<Gdiplus::GraphicsPath> path = CreateClipPath();
  if (!path) return nullptr;
  return std::make_unique<Gdiplus::Region>(path.get());
}

void MaskHelper::ApplyClip(Gdiplus::Graphics& graphics) const {
  std::unique_ptr<Gdiplus::GraphicsPath> path = CreateClipPath();
  if (path) graphics.SetClip(path.get(), Gdiplus::CombineModeIntersect);
}

std::unique_ptr<Gdiplus::Region> MaskHelper::IntersectRegion(const Gdiplus::GraphicsPath* path) const {
  std::unique_ptr<Gdiplus::Region> mask = CreateClipRegion();
  // Null means there was nothing to intersect, not that the intersection came out empty.
  if (!mask || !path) return nullptr;
  auto region = std::make_unique<Gdiplus::Region>(path);
  region->Intersect(mask.get());
  return region;
}

}  // namespace GGauge
