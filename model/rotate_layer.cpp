/*
 * Renders a layer's elements into a bitmap and draws that bitmap turned by an angle taken from the
 * layer's value. PrepareCache must come before DrawCached, which draws nothing without a
 * rendering; both take their rectangle from BoxOf, so the layout must not change between them.
 */
#include "model/rotate_layer.h"

#include <algorithm>
#include <cmath>

#include "canvas/image_draw.h"

namespace GGauge {

namespace {

// The layer's rectangle and the margin around it in the rendering.
struct CacheBox {
  Gdiplus::RectF r;
  float margin = 0;
};

CacheBox BoxOf(GGroupLayer& layer) {
  CacheBox box;
  layer.GetLayoutRect(&box.r);
  // One unit is a hundredth of the shorter side: a 400 by 200 layer has a margin of 6 and a 412 by
  // 212 bitmap.
  const float u = std::min(box.r.Width, box.r.Height) / 100;
  box.margin = 3 * u;
  return box;
}

}  // namespace

GRotateLayer::GRotateLayer() {
  typeId = kTypeGRotateLayer;
  typeName = L"RotateLayer";
}

GRotateLayer::GRotateLayer(const GRotateLayer& other) : GGroupLayer(other), value(other.value) {}

GRotateLayer::~GRotateLayer() { DropCache(); }

GRotateLayer* GRotateLayer::Clone() const {
  auto* copy = new GRotateLayer(*this);
  copy->AdoptChildren();
  return copy;
}

void GRotateLayer::Serialize(ByteStream& stream) {
  GGroupLayer::Serialize(stream);
  stream.Serialize(value);
}

void GRotateLayer::Draw(Gdiplus::Graphics& graphics) {
  PrepareCache();
  DrawCached(graphics);
  DropCache();
}

void GRotateLayer::PrepareCache() {
  DropCache();
  if (children.empty()) return;
  const CacheBox box = BoxOf(*this);
  const double w = std::ceil(double(box.r.Width) + 2 * box.margin);
  const double h = std::ceil(double(box.r.Height) + 2 * box.margin);
  // A layer with no place (no root, empty or absurd rectangle) has nothing to render into.
  if (!(w >= 1 && h >= 1 && w <= 32767 && h <= 32767)) return;
  auto holder = std::make_unique<ImageHolder>();
  if (!ImageHolder::CreateBitmap(nullptr, *holder, int(w), int(h))) return;
  std::unique_ptr<Gdiplus::Graphics> g = ImageHolder::CreateGraphics(*holder, Gdiplus::SmoothingModeHighQuality);
  if (!g) return;
  g->TranslateTransform(-(box.r.X - box.margin), -(box.r.Y - box.margin), Gdiplus::MatrixOrderAppend);
  // Naming the group's Draw avoids this class's override, which would start PrepareCache again.
  GGroup::Draw(*g);
  g.reset();
  cache = std::move(holder);
}

double GRotateLayer::TurnAngle() const {
  // With sweepAngle 270, minimum 0 and span 100, value 50 turns by 135 degrees; values beyond the
  // range turn further.
  const double angle = sweepAngle * (value - minimum) / span;
  return std::isfinite(angle) ? angle : 0.0;
}

void GRotateLayer::DrawCached(Gdiplus::Graphics& graphics) {
  if (!cache) return;
  const CacheBox box = BoxOf(*this);
  const Gdiplus::PointF centre(box.r.X + box.r.Width / 2, box.r.Y + box.r.Height / 2);
  DrawImageRotated(centre, graphics, *cache, box.r.X - box.margin, box.r.Y - box.margin, TurnAngle());
}

void GRotateLayer::DropCache() { cache.reset(); }

void GRotateLayer::GetRange(double* min, double* max, double* v) {
  // A negative span counts downwards, so minimum 100 with span -100 reports 0 and 100.
  if (min) *min = std::min(minimum, minimum + span);
  if (max) *max = std::max(minimum, minimum + span);
  if (v) *v = value;
}

}  // namespace GGauge
