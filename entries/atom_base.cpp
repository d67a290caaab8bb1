/*
 * Renders thumbnails of catalogue entries and keeps the entries grouped by key. RenderThumbnail
 * prepares the canvas and background, asks the virtual Build for a tree, gives it showcase values
 * and draws it; a derived class changes the picture by overriding these virtual steps.
 * BeginThumbnail has to come before DrawThumbnailTree, which draws through the canvas's graphics
 * object. AtomCatalogue owns its entries and hands out plain pointers.
 */
#include "entries/atom_base.h"

#include "canvas/png_resource.h"
#include "model/type_ids.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"

namespace {

constexpr int kCheckerboardPng = 133;
constexpr double kFirstDemoValue = 65.0;
constexpr double kDemoValueStep = 15.0;
constexpr double kDemoLedValue = 1980.2;

}  // namespace

void CAtomBase::RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) {
  BeginThumbnail(canvas, width, height, variant);
  DrawThumbnailTree(canvas, Build(width, height, variant), true);
}

void CAtomBase::BeginThumbnail(GdiCanvas& canvas, int width, int height, int variant) {
  GdiCanvas::Create(canvas, width, height, Gdiplus::SmoothingModeHighQuality);
  DrawThumbnailBackground(*canvas.graphics, width, height, variant);
}

// Takes the tree by value, so the tree is destroyed by the end of the call.
void CAtomBase::DrawThumbnailTree(GdiCanvas& canvas, std::unique_ptr<GGauge::GDataRoot> root, bool demoValues) {
  if (!root) return;
  if (demoValues) SetDemoValues(root.get());
  root->Draw(*canvas.graphics);
}

// The base entry has no tree, so its thumbnail is the background alone.
std::unique_ptr<GGauge::GDataRoot> CAtomBase::Build(int /*width*/, int /*height*/, int /*variant*/) {
  return nullptr;
}

void CAtomBase::DrawThumbnailBackground(Gdiplus::Graphics& graphics, int width, int height, int /*variant*/) {
  const Gdiplus::RectF area(0, 0, Gdiplus::REAL(width), Gdiplus::REAL(height));
  if (thumbnailBackground == 0) {
    Gdiplus::SolidBrush white(Gdiplus::Color(0xFFFFFFFFu));
    graphics.FillRectangle(&white, area);
  } else if (thumbnailBackground == 1) {
    // Each call decodes its own copy: thumbnails are drawn on two threads at once.
    std::unique_ptr<Gdiplus::Bitmap> checker = LoadPngResourceChecked(kCheckerboardPng);
    if (!checker) return;
    // The brush is declared after the bitmap it uses and so is destroyed before it.
    Gdiplus::TextureBrush brush(checker.get(), Gdiplus::WrapModeTile, 0, 0,
                                Gdiplus::REAL(checker->GetWidth()), Gdiplus::REAL(checker->GetHeight()));
    graphics.FillRectangle(&brush, area);
  }
}

void CAtomBase::SetDemoValues(GGauge::GDataRoot* root) {
  if (!root) return;
  // One counter runs on through all layers without a restart, so a sixth pointer would get -10.
  // Numeric LEDs do not advance it.
  double next = kFirstDemoValue;
  for (auto& layer : root->layers) {
    for (auto& child : layer->children) {
      if (child->typeId == GGauge::kTypeGMemberNeedleBarLine || child->typeId == GGauge::kTypeGMbNeedleThermometer) {
        child->SetValue(next);
        next -= kDemoValueStep;
      } else if (child->typeId == GGauge::kTypeGMbNumericalLed) {
        child->SetValue(kDemoLedValue);
      }
    }
  }
}

void AtomCatalogue::Add(int32_t key, std::unique_ptr<CAtomBase> entry) {
  // A multimap inserts equal keys after the existing ones.
  entries_.emplace(key, std::move(entry));
}

std::vector<CAtomBase*> AtomCatalogue::GetCategory(int32_t key) const {
  std::vector<CAtomBase*> out;
  // An unknown key gives an empty range and so an empty list. The pointers stay valid until
  // DeleteAll or the end of the catalogue.
  auto [first, last] = entries_.equal_range(key);
  for (auto it = first; it != last; ++it) out.push_back(it->second.get());
  return out;
}

CAtomBase* AtomCatalogue::GetDesignEntry() const {
  auto it = entries_.find(0);
  return it == entries_.end() ? nullptr : it->second.get();
}
