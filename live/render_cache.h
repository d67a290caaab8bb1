#pragma once
// The render cache of a live preview: a gauge tree turned into a short list of drawing records.
// Runs of elements whose look does not depend on a value are painted once into static pictures;
// only the value-driven elements are drawn again on every frame.
#include <memory>
#include <vector>

#include "canvas/image_holder.h"
#include "model/data_root.h"
#include "model/plot_layer.h"
#include "model/rotate_layer.h"
#include "platform/gdiplus/graphics.h"

// The button-face colour of the system, made opaque.
Gdiplus::ARGB DefaultRenderBackground();

struct RenderSettings {
  int height = 0;
  int width = 0;
  GGauge::GDataRoot* root = nullptr;  // borrowed
  int fillBackground = 0;
  Gdiplus::ARGB backgroundColor = DefaultRenderBackground();
  int drawElements = 1;
  ImageHolder* backgroundImage = nullptr;  // borrowed
};

enum RenderRecordKind : int {
  kRecordStaticPicture = 0,
  kRecordLiveElement = 1,
  kRecordLiveShadow = 2,
  kRecordPlotPicture = 4,
  kRecordRotateLayer = 5,
};

struct RenderCacheRecord {
  int kind = kRecordStaticPicture;
  // Static and plot pictures. A static picture keeps only the rectangle its ink covers, placed
  // at (x, y) of the gauge; a picture without ink keeps no image.
  std::unique_ptr<ImageHolder> picture;
  int x = 0;
  int y = 0;
  GGauge::GDataSystem* element = nullptr;       // live element, live shadow
  GGauge::DMPlotLayer* plotLayer = nullptr;     // plot picture
  GGauge::GRotateLayer* rotateLayer = nullptr;  // rotate layer
};

class CImageFactory {
 public:
  // The null class for no root or a root without layers, the plot class for a plot root, else
  // the gauge class.
  static std::unique_ptr<CImageFactory> Create(const RenderSettings& settings);

  explicit CImageFactory(const RenderSettings& s) : settings(s) {}
  virtual ~CImageFactory() = default;
  CImageFactory(const CImageFactory&) = delete;
  CImageFactory& operator=(const CImageFactory&) = delete;

  virtual void Build() = 0;
  // One frame onto the target.
  virtual void Draw(Gdiplus::Graphics& /*target*/) {}
  // The whole gauge straight onto the target, without records.
  virtual void DrawDirect(Gdiplus::Graphics& /*target*/) {}

  RenderSettings settings;
  std::vector<std::unique_ptr<RenderCacheRecord>> records;

 protected:
  // The root's reference rectangle becomes the gauge's pixels.
  void SetRootRect();
  // The background fill and picture; false when the elements are not to be drawn.
  bool DrawBackground(Gdiplus::Graphics& target);
  RenderCacheRecord& Append(int kind);
};

class CImageGaugeClass : public CImageFactory {
 public:
  using CImageFactory::CImageFactory;
  void Build() override;
  void Draw(Gdiplus::Graphics& target) override;
  void DrawDirect(Gdiplus::Graphics& target) override;
};

class CImagePlotClass : public CImageFactory {
 public:
  using CImageFactory::CImageFactory;
  void Build() override;
  void Draw(Gdiplus::Graphics& target) override;
};

// An empty gauge: the checkerboard only.
class CImageNullClass : public CImageFactory {
 public:
  using CImageFactory::CImageFactory;
  void Build() override {}
  void Draw(Gdiplus::Graphics& target) override;

 private:
  std::unique_ptr<Gdiplus::Bitmap> tile_;  // this cache's own checkerboard, loaded on first use
};

// Fills (0, 0, width, height) with the checkerboard tile, tiled from the target's origin. Each
// caller passes its own tile: pictures are not shared between render threads.
void FillCheckerboard(Gdiplus::Graphics& target, const Gdiplus::Image* tile, int width, int height);
