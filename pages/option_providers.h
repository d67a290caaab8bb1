#pragma once
// The picture-option providers of the property pages: the common way an option picture is made
// (white, then anti-aliased drawing), options drawn by a temporary element on a temporary layer,
// and the providers that several pages share (picture placement, gradient kind, dash style).
#include <functional>
#include <memory>
#include <vector>

#include "controls/select_one.h"
#include "model/layer.h"
#include "model/v3_update.h"

// Key of the "no fill" gradient option and of the "no border" dash option.
inline constexpr int kNoFillKey = Draw3::FillNone;
inline constexpr int kNoBorderKey = Draw3::BorderNone;
inline constexpr int kPlacementFit = Draw3::FillPictureFit;
inline constexpr int kPlacementStretch = Draw3::FillPictureStretch;

// Whether a request for key asks for the option with optionKey.
inline bool Asks(int key, int optionKey) { return key == kAllOptions || key == optionKey; }

// A w x h picture filled white, then draw(graphics) with anti-aliasing, appended with its key.
void AppendOptionPicture(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key,
                         const std::function<void(Gdiplus::Graphics&)>& draw);

// The temporary layer an option's element draws on: an explicit pixel rectangle inside the
// picture, division count 5 unless told.
std::unique_ptr<GGauge::GGroupLayerEx> MakeOptionLayer(const Gdiplus::RectF& rect, int divisions = 5);

// Options drawn by a temporary element of class E: for each key, a new E with its defaults, its
// parent the temporary layer, set up for the key by setup, then drawn. Key -10 is the user
// picture option. The layer's rectangle is the picture less the insets.
template <class E>
class CElementOptions : public CSelectOnePicture {
 public:
  struct Insets {
    float left, top, right, bottom;
  };
  using Setup = std::function<void(E& element, int key)>;
  // Places the option's layer (explicit rectangle, angles) in a w x h picture.
  using PlaceLayer = std::function<void(GGauge::GGroupLayerEx& layer, int key, int w, int h)>;
  // Draws the option's element; by default its own Draw.
  using Paint = std::function<void(E& element, Gdiplus::Graphics& graphics)>;

  CElementOptions(const OptionGrid& grid, std::vector<int> optionKeys, Insets insets, Setup setup)
      : CSelectOnePicture(grid),
        optionKeys_(std::move(optionKeys)),
        place_([insets](GGauge::GGroupLayerEx& layer, int, int w, int h) {
          layer.explicitRect = Gdiplus::RectF(insets.left, insets.top, w - insets.left - insets.right,
                                              h - insets.top - insets.bottom);
        }),
        setup_(std::move(setup)) {}
  CElementOptions(const OptionGrid& grid, std::vector<int> optionKeys, PlaceLayer place, Setup setup,
                  Paint paint = {})
      : CSelectOnePicture(grid),
        optionKeys_(std::move(optionKeys)),
        place_(std::move(place)),
        setup_(std::move(setup)),
        paint_(std::move(paint)) {}

  void BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) override {
    for (const int option : optionKeys_) {
      if (!Asks(key, option)) continue;
      AppendOptionPicture(pictures, keys, w, h, option, [&](Gdiplus::Graphics& g) {
        if (option == GGauge::kStyleUserPicture) {
          DrawUserPictureOption(g, w, h);
          return;
        }
        std::unique_ptr<GGauge::GGroupLayerEx> layer = MakeOptionLayer({});
        place_(*layer, option, w, h);
        E element;
        element.SetParent(layer.get());
        setup_(element, option);
        if (paint_) {
          paint_(element, g);
        } else {
          element.Draw(g);
        }
      });
    }
  }

  const std::vector<int>& OptionKeys() const { return optionKeys_; }

 private:
  std::vector<int> optionKeys_;
  PlaceLayer place_;
  Setup setup_;
  Paint paint_;
};

// The keys from first to last in order, then the extra ones.
std::vector<int> KeyRange(int first, int last, std::initializer_list<int> extra = {});

// Picture placement of picture fills: "Fit" (100) and "Stretch" (101).
class CFuncPicturePos : public CSelectOnePicture {
 public:
  CFuncPicturePos();
  void BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) override;

  std::vector<int> optionKeys;
};

// Gradient kinds over the checkerboard: ten fill types (all but 2) and, when offered, no fill.
// The key asked is ignored: every option is built.
class CFuncGraduatedFill : public CSelectOnePicture {
 public:
  // Orientation 1 shows the quarter-turned fills; 2 swaps the colours of the linear kinds.
  CFuncGraduatedFill(Gdiplus::ARGB color1, Gdiplus::ARGB color2, int orientationMode);
  void BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) override;

  int orientationMode = 0;
  int offerNoFill = 1;
  Gdiplus::ARGB color1, color2;
};

// Dash styles of a border, then always the no-border option.
class CFuncBorderStyle : public CSelectOnePicture {
 public:
  CFuncBorderStyle() : CSelectOnePicture({6, 3, 80, 50, 62, 36}) {}
  void BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) override;
};
