/*
 * Turns a gauge tree into drawing records and replays them for each frame. Build flattens the tree
 * into drawing order, paints neighbouring static elements into shared pictures and leaves
 * value-driven elements as pointers; Draw lays down the background and then walks the records in
 * order, so the order of the list is the stacking order. Records borrow elements from the root:
 * Build must run before Draw, and again after the tree or the size changes. A plot root gets one
 * picture per plot layer instead, and an empty one just the checkerboard.
 */
#include "live/render_cache.h"

#include "canvas/image_draw.h"
#include "canvas/image_ink.h"
#include "canvas/png_resource.h"
#include "live/gauge_binding.h"
#include "live/render_order.h"
#include "platform/win/system.h"

using namespace GGauge;
using Gdiplus::Graphics;
using Gdiplus::REAL;

Gdiplus::ARGB DefaultRenderBackground() {
  const DWORD c = GetSysColor(COLOR_BTNFACE);  // 0x00BBGGRR
  // Swaps red and blue and sets alpha to full: 0x00C8D0D4 becomes 0xFFD4D0C8.
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

std::unique_ptr<CImageFactory> CImageFactory::Create(const RenderSettings& settings) {
  if (settings.root == nullptr || settings.root->layers.empty()) return std::make_unique<CImageNullClass>(settings);
  if (settings.root->isPlot == 1) return std::make_unique<CImagePlotClass>(settings);
  return std::make_unique<CImageGaugeClass>(settings);
}

void CImageFactory::SetRootRect() {
  if (settings.root) settings.root->canvas = Gdiplus::RectF(0, 0, REAL(settings.width), REAL(settings.height));
}

RenderCacheRecord& CImageFactory::Append(int kind) {
  records.push_back(std::make_unique<RenderCacheRecord>());
  records.back()->kind = kind;
  // Each record is an allocation of its own, so the reference stays valid while the list grows.
  return *records.back();
}

namespace {

// Runs the draw with the target's smoothing mode at default, restored afterwards.
template <typename F>
void WithDefaultSmoothing(Graphics& target, F draw) {
  const Gdiplus::SmoothingMode kept = target.GetSmoothingMode();
  target.SetSmoothingMode(Gdiplus::SmoothingModeDefault);
  draw();
  target.SetSmoothingMode(kept);
}

// A finished static picture keeps only its ink, so a frame copies no transparent pixels; drawn
// at its place it gives the same pixels as the whole picture.
void KeepInkOnly(RenderCacheRecord& record) {
  if (!record.picture || record.picture->image == nullptr) return;
  const Gdiplus::Image& image = *record.picture->image;
  const Gdiplus::Rect ink = InkBounds(image);
  // A picture without ink loses its image but its record stays in the list; Draw then has an empty
  // holder to place.
  if (ink.Width <= 0 || ink.Height <= 0) {
    ImageHolder::Reset(*record.picture);
    return;
  }
  if (ink.Width == int(image.GetWidth()) && ink.Height == int(image.GetHeight())) return;
  ImageHolder::CopyPart(*record.picture, *record.picture, ink.X, ink.Y, ink.Width, ink.Height);
  // The offset makes up for the cut: in a 200 x 200 picture with ink of 60 x 30 at (40, 25), only
  // those 60 x 30 pixels are kept and drawn at (40, 25).
  record.x = ink.X;
  record.y = ink.Y;
}

// The current static picture of a build: opened on the first static element after a live
// record, drawn into with high-quality smoothing, and cut to its ink when closed.
class StaticPictureRun {
 public:
  StaticPictureRun(std::vector<std::unique_ptr<RenderCacheRecord>>& records, int width, int height)
      : records_(records), width_(width), height_(height) {}
  ~StaticPictureRun() { Close(); }

  // The graphics of the current picture, opening one when there is none; null when the
  // picture has no bitmap.
  Graphics* Open() {
    if (!record_) {
      // The record enters the list when the picture is opened, not when it is closed, which fixes
      // its place in the stacking order before anything is drawn into it.
      records_.push_back(std::make_unique<RenderCacheRecord>());
      record_ = records_.back().get();
      record_->kind = kRecordStaticPicture;
      record_->picture = std::make_unique<ImageHolder>();
      ImageHolder::CreateBitmap(nullptr, *record_->picture, width_, height_);
      graphics_ = ImageHolder::CreateGraphics(*record_->picture, Gdiplus::SmoothingModeHighQuality);
    }
    return graphics_.get();
  }
  void Close() {
    if (!record_) return;
    // The graphics goes first, so that nothing still draws on the bitmap when its ink is measured
    // and cut.
    graphics_.reset();
    KeepInkOnly(*record_);
    record_ = nullptr;
  }

 private:
  std::vector<std::unique_ptr<RenderCacheRecord>>& records_;
  int width_, height_;
  RenderCacheRecord* record_ = nullptr;
  std::unique_ptr<Graphics> graphics_;
};

}  // namespace

bool CImageFactory::DrawBackground(Graphics& target) {
  if (settings.fillBackground) {
    WithDefaultSmoothing(target, [&] {
      Gdiplus::SolidBrush brush{Gdiplus::Color(settings.backgroundColor)};
      target.FillRectangle(&brush, 0, 0, REAL(settings.width), REAL(settings.height));
    });
  }
  if (settings.backgroundImage) {
    WithDefaultSmoothing(target, [&] { DrawImageAt(target, 0, 0, *settings.backgroundImage); });
  }
  return settings.drawElements != 0;
}

// Gauge class.

void CImageGaugeClass::Build() {
  records.clear();
  SetRootRect();
  const std::vector<RenderItem> items = FlattenForRender(*settings.root);
  StaticPictureRun run(records, settings.width, settings.height);
  // Static, static, live without shadow, static gives three records: one picture with the first
  // two, the live element, and a second picture with the last.
  for (size_t i = 0; i < items.size(); ++i) {
    GDataSystem* item = items[i].object;
    if (item->typeId == kTypeGRotateLayer) {
      auto* layer = static_cast<GRotateLayer*>(item);
      layer->PrepareCache();
      Append(kRecordRotateLayer).rotateLayer = layer;
      // The open picture already stands before the rotate layer in the list. Closing it makes
      // later static elements start a new one above the layer.
      run.Close();
      continue;
    }
    if (PairsWithNext(items, i)) {
      GDataSystem* next = items[i + 1].object;
      const bool capFirst = item->typeId == kTypeGMemberCap;
      GDataSystem* cap = capFirst ? item : next;
      GDataSystem* pointer = capFirst ? next : item;
      // Both shadows of a cap and pointer pair must lie under both bodies. The cap's shadow is
      // static and joins the open picture; the pointer's follows as a live record.
      if (Graphics* g = run.Open()) cap->DrawShadow(*g);
      Append(kRecordLiveShadow).element = pointer;
      if (capFirst) {
        // The cap's body needs a picture of its own here, or it would land in the earlier one,
        // below the pointer's live shadow.
        run.Close();
        if (Graphics* g = run.Open()) cap->Draw(*g);
        Append(kRecordLiveElement).element = pointer;
        run.Close();
      } else {
        Append(kRecordLiveElement).element = pointer;
        run.Close();
        // This picture stays open, so static elements that follow the cap are painted into it too.
        if (Graphics* g = run.Open()) cap->Draw(*g);
      }
      // The pair used up two items.
      ++i;
      continue;
    }
    if (GaugeBinding::GetValueKind(item)) {
      // Without the close, a later static element would be painted into the picture below this
      // live one.
      run.Close();
      if (item->HasShadow()) Append(kRecordLiveShadow).element = item;
      Append(kRecordLiveElement).element = item;
      continue;
    }
    if (Graphics* g = run.Open()) item->Draw(*g);
  }
  run.Close();
}

void CImageGaugeClass::Draw(Graphics& target) {
  if (!DrawBackground(target)) return;
  for (size_t i = 0; i < records.size(); ++i) {
    const RenderCacheRecord* record = records[i].get();
    switch (record->kind) {
      case kRecordStaticPicture:
        if (record->picture) DrawImageAt(target, record->x, record->y, *record->picture);
        break;
      case kRecordLiveElement:
        record->element->Draw(target);
        break;
      case kRecordLiveShadow:
        // A shadow right under its own element's body: both in one draw where the element can.
        if (i + 1 < records.size() && records[i + 1]->kind == kRecordLiveElement &&
            records[i + 1]->element == record->element && record->element->DrawShadowAndBody(target)) {
          // Skips the body record just drawn. In a pair with the cap first, the cap's picture
          // stands between shadow and body, so the two are drawn apart.
          ++i;
          break;
        }
        record->element->DrawShadow(target);
        break;
      case kRecordRotateLayer:
        record->rotateLayer->DrawCached(target);
        break;
      default:
        break;
    }
  }
}

void CImageGaugeClass::DrawDirect(Graphics& target) {
  SetRootRect();
  // Flattens the tree anew on each call, so it needs no Build and leaves the records alone.
  const std::vector<RenderItem> items = FlattenForRender(*settings.root);
  for (size_t i = 0; i < items.size(); ++i) {
    GDataSystem* item = items[i].object;
    if (item->typeId == kTypeGRotateLayer) {
      item->Draw(target);
    } else if (PairsWithNext(items, i)) {
      GDataSystem* next = items[i + 1].object;
      // Same stacking as in the records: both shadows first, then both bodies in item order.
      item->DrawShadow(target);
      next->DrawShadow(target);
      item->Draw(target);
      next->Draw(target);
      ++i;
    } else {
      if (item->HasShadow()) item->DrawShadow(target);
      item->Draw(target);
    }
  }
}

// Plot class.

void CImagePlotClass::Build() {
  records.clear();
  SetRootRect();
  auto& layers = settings.root->layers;
  // The layers run from last to first, so the first one is drawn last and ends up on top.
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    // Only plot layers have the two passes; anything else in a plot root is left out.
    DMPlotLayer* plot = AsPlotLayer(it->get());
    if (plot == nullptr) continue;
    RenderCacheRecord& record = Append(kRecordPlotPicture);
    record.plotLayer = plot;
    record.picture = std::make_unique<ImageHolder>();
    ImageHolder::CreateBitmap(nullptr, *record.picture, settings.width, settings.height);
    if (auto g = ImageHolder::CreateGraphics(*record.picture, Gdiplus::SmoothingModeHighQuality)) {
      // This pass is painted once into the picture; Draw runs the other one on each frame, right
      // above it.
      plot->DrawPass(*g, true);
    }
  }
}

void CImagePlotClass::Draw(Graphics& target) {
  if (!DrawBackground(target)) return;
  for (const auto& record : records) {
    if (record->kind != kRecordPlotPicture) continue;
    // Plot pictures are not cut to their ink, so they go at the origin.
    DrawImageAt(target, 0, 0, *record->picture);
    record->plotLayer->DrawPass(target, false);
  }
}

// Null class.

void FillCheckerboard(Graphics& target, const Gdiplus::Image* tile, int width, int height) {
  if (tile == nullptr) return;
  WithDefaultSmoothing(target, [&] {
    Gdiplus::TextureBrush brush(tile, Gdiplus::WrapModeTile);
    target.FillRectangle(&brush, 0, 0, REAL(width), REAL(height));
  });
}

void CImageNullClass::Draw(Graphics& target) {
  // If the load yields nothing, this frame stays without a checkerboard and the next one tries
  // again.
  if (!tile_) tile_ = LoadPngResourceChecked(133);
  FillCheckerboard(target, tile_.get(), settings.width, settings.height);
}
