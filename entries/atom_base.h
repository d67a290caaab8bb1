#pragma once
// The interface of every ready-made thing the designer offers: element factories of the
// new-element window and templates of the gallery. An entry builds a small gauge tree of a given
// pixel size in a given variant and can draw a thumbnail of it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "canvas/gdi_canvas.h"
#include "model/data_root.h"

class CAtomBase {
 public:
  CAtomBase() = default;
  CAtomBase(const CAtomBase&) = delete;
  CAtomBase& operator=(const CAtomBase&) = delete;
  virtual ~CAtomBase() = default;

  // Background, build, showcase values, draw, delete. A null build leaves the background alone.
  virtual void RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant);
  // A new tree laid out for width x height pixels (canvas 0, 0, width, height, name set empty),
  // or null. Nothing outside the new tree changes; a failure part-way leaves nothing behind.
  virtual std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant);
  // White (0), the tiled checkerboard (1) or nothing (any other value).
  virtual void DrawThumbnailBackground(Gdiplus::Graphics& graphics, int width, int height, int variant);
  // Thumbnail-only values: bar pointers and thermometer columns 65, 50, 35 ... over the whole
  // tree in layer and element order, numeric LEDs 1980.2.
  virtual void SetDemoValues(GGauge::GDataRoot* root);

  std::wstring GetName() const { return name; }

  std::wstring name;
  int32_t selectedVariant = 0;
  int32_t placementKind = 0;  // 0 the built first layer's elements go into the design, 1 its layers
  int32_t variantCount = 1;
  int32_t thumbnailRendered = 0;
  int32_t thumbnailBackground = 0;

 protected:
  // The steps thumbnails share: the canvas with its background; a tree dressed (when asked),
  // drawn and dropped. A null tree draws nothing.
  void BeginThumbnail(GdiCanvas& canvas, int width, int height, int variant);
  void DrawThumbnailTree(GdiCanvas& canvas, std::unique_ptr<GGauge::GDataRoot> root, bool demoValues);
};

// The entries a window lists, by group key; entries under one key keep their insertion order.
class AtomCatalogue {
 public:
  AtomCatalogue() = default;
  AtomCatalogue(const AtomCatalogue&) = delete;
  AtomCatalogue& operator=(const AtomCatalogue&) = delete;
  ~AtomCatalogue() { DeleteAll(); }

  void Add(int32_t key, std::unique_ptr<CAtomBase> entry);
  // The entries under the key in insertion order; the catalogue keeps owning them.
  std::vector<CAtomBase*> GetCategory(int32_t key) const;
  // The gallery's Design entry: the first entry under key 0; null when there is none.
  CAtomBase* GetDesignEntry() const;
  void DeleteAll() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }

 private:
  std::multimap<int32_t, std::unique_ptr<CAtomBase>> entries_;
};
