/*
 * Tests the render cache, which splits a gauge into pictures of its static elements and records
 * for the parts drawn live, and then composes frames from those records in order. Small probe
 * elements that ink known squares show which bodies and shadows ended up in which picture. Other
 * tests compare whole frames of a typical gauge with the same gauge drawn without the cache or
 * record by record. Each cache is made by CImageFactory::Create or directly as a CImageGaugeClass,
 * and Build has to run before Draw can use the records. The live records refer to the elements of
 * the given root, so a value set on an element after Build shows in the next frame.
 */
#include "live/render_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "canvas/png_resource.h"
#include "model/plot_layer.h"
#include "model/rotate_layer.h"
#include "platform/sys/utf.h"
#include "tests/live/typical_gauge.h"
#include "tests/support/canvas.h"

namespace {

using namespace GGauge;

// An element with a chosen type id that inks its own 4 x 4 square (body) and the square below
// it (shadow), so a picture shows which elements were drawn into it.
class CacheProbe : public GMember {
 public:
  CacheProbe(int32_t type, int slot, bool shadow) : slot_(slot), shadow_(shadow) { typeId = type; }
  CacheProbe* Clone() const override { return new CacheProbe(*this); }
  int HasShadow() override { return shadow_ ? 1 : 0; }
  void Draw(Gdiplus::Graphics& g) override { Ink(g, 0); }
  // Inks whatever HasShadow says, so a picture reveals every shadow the cache asked for, even from
  // a probe that reports none.
  void DrawShadow(Gdiplus::Graphics& g) override { Ink(g, 8); }
  // A point well inside the inked square: slot 2 fills x 17 to 20 and y 1 to 4, and is sampled at
  // (19, 3). The shadow square lies 8 pixels lower and is sampled at y 11.
  Gdiplus::Point Body() const { return {slot_ * 8 + 3, 3}; }
  Gdiplus::Point Shadow() const { return {slot_ * 8 + 3, 11}; }

 private:
  void Ink(Gdiplus::Graphics& g, int dy) {
    Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF202020u));
    g.FillRectangle(&brush, Gdiplus::REAL(slot_ * 8 + 1), Gdiplus::REAL(dy + 1), 4, 4);
  }
  int slot_;
  bool shadow_;
};

constexpr int32_t kFrame = kTypeGMemberFrameRound;
constexpr int32_t kScale = kTypeGMemberScalesRound;
constexpr int32_t kPointer = kTypeGMemberNeedleRound;
constexpr int32_t kBar = kTypeGMemberNeedleBarLine;
constexpr int32_t kMarker = kTypeGMemberMarkerRound;
constexpr int32_t kCap = kTypeGMemberCap;
constexpr int32_t kRotate = -1;  // this probe stands for a rotate layer of that name

struct ProbeSpec {
  const wchar_t* name;
  int32_t type;
  bool shadow = false;
  int layer = 0;  // 0 = the bottom layer, 1 the one above it
};

// A root built bottom first: each probe goes under the ones listed after it.
struct ProbeGauge {
  // Elements and layers get parent pointers into this object's own root, so a ProbeGauge has to
  // stay where it was constructed.
  explicit ProbeGauge(const std::vector<ProbeSpec>& specs) {
    int layers = 1;
    for (const ProbeSpec& s : specs) layers = std::max(layers, s.layer + 1);
    // Layer index 0 is on top: spec layer k sits at index layers - 1 - k.
    for (int k = layers - 1; k >= 0; --k) {
      std::unique_ptr<GGroupLayer> layer = std::make_unique<GGroupLayer>();
      // A rotate spec adds no element; it only turns the layer it names into a GRotateLayer.
      for (const ProbeSpec& s : specs)
        if (s.layer == k && s.type == kRotate) {
          layer = std::make_unique<GRotateLayer>();
          layer->instanceName = s.name;
        }
      layer->parent = &root;
      root.layers.push_back(std::move(layer));
    }
    // Slots count the real probes only, so a probe's slot is also its index in probes, and no two
    // probes ink the same pixels.
    int slot = 0;
    for (const ProbeSpec& s : specs) {
      if (s.type == kRotate) continue;
      GGroupLayer* layer = root.layers[size_t(layers - 1 - s.layer)].get();
      auto probe = std::make_unique<CacheProbe>(s.type, slot++, s.shadow);
      probe->instanceName = s.name;
      probe->parent = layer;
      // The layer owns the probe from the next lines on; this borrowed pointer stays valid as long
      // as root keeps it.
      probes.push_back(probe.get());
      // Child 0 is the topmost, so inserting at the front puts each probe above the ones listed
      // before it.
      layer->children.insert(layer->children.begin(), std::move(probe));
    }
  }
  GDataRoot root;
  std::vector<CacheProbe*> probes;
};

bool InkAt(const ImageHolder& picture, int px, int py, const RenderCacheRecord& r) {
  if (picture.image == nullptr) return false;
  // The picture holds only a part of the gauge and starts at (r.x, r.y), so a gauge point is
  // shifted by that much. A probe that is not in this picture can fall outside it, and the check
  // then relies on getting alpha 0.
  const Gdiplus::ARGB c = static_cast<Gdiplus::Bitmap*>(picture.image)->GetPixelArgb(px - r.x, py - r.y);
  return (c >> 24) != 0;
}

// The records as text: S(a b~) is a static picture holding a's body and b's shadow, E(x) a live
// element, H(x) a live shadow, R(x) a rotate layer, P(x) a plot picture.
std::wstring Describe(const CImageFactory& cache, const std::vector<CacheProbe*>& probes) {
  std::wstring s;
  for (const auto& r : cache.records) {
    if (!s.empty()) s += L" ";
    switch (r->kind) {
      case kRecordStaticPicture: {
        std::wstring inside;
        // Names come out in probe order, bottom first, with a body before its own shadow; the
        // expected strings have to follow that order.
        for (CacheProbe* p : probes) {
          if (InkAt(*r->picture, p->Body().X, p->Body().Y, *r)) inside += (inside.empty() ? L"" : L" ") + p->instanceName;
          if (InkAt(*r->picture, p->Shadow().X, p->Shadow().Y, *r))
            inside += (inside.empty() ? L"" : L" ") + p->instanceName + L"~";
        }
        s += L"S(" + inside + L")";
        break;
      }
      case kRecordLiveElement: s += L"E(" + r->element->instanceName + L")"; break;
      case kRecordLiveShadow: s += L"H(" + r->element->instanceName + L")"; break;
      case kRecordRotateLayer: s += L"R(" + r->rotateLayer->instanceName + L")"; break;
      case kRecordPlotPicture: s += L"P(" + r->plotLayer->instanceName + L")"; break;
      default: s += L"?"; break;
    }
  }
  return s;
}

TEST(RenderCache, BuildsTheRecordsOfEachArrangement) {
  // When a pointer or bar and a cap are direct neighbours in one layer and the lower one has a
  // shadow, both shadows come before both bodies, so neither shadow darkens the other element. The
  // shadow of the static cap then goes into the static picture below, as in S(frame scale cap~)
  // H(ptr) E(ptr) S(cap). Only the lower element's HasShadow decides this: the bar case shows cap~
  // although that cap reports no shadow. Without such a pair, a static element's shadow is not
  // painted at all.
  struct Case {
    const char* what;
    std::vector<ProbeSpec> specs;  // bottom first
    const wchar_t* records;
  } cases[] = {
      {"static elements only", {{L"frame", kFrame}, {L"scale", kScale, true}}, L"S(frame scale)"},
      {"pointer with a shadow below a cap",
       {{L"frame", kFrame}, {L"scale", kScale}, {L"ptr", kPointer, true}, {L"cap", kCap, true}},
       L"S(frame scale cap~) H(ptr) E(ptr) S(cap)"},
      {"cap with a shadow below a pointer",
       {{L"frame", kFrame}, {L"cap", kCap, true}, {L"ptr", kPointer, true}},
       L"S(frame cap~) H(ptr) S(cap) E(ptr)"},
      {"bar pointer and cap, then more static elements",
       {{L"frame", kFrame}, {L"bar", kBar, true}, {L"cap", kCap}, {L"label", kScale}},
       L"S(frame cap~) H(bar) E(bar) S(cap label)"},
      {"cap and pointer of different layers",
       {{L"frame", kFrame}, {L"ptr", kPointer, true}, {L"cap", kCap, true, 1}},
       L"S(frame) H(ptr) E(ptr) S(cap)"},
      {"first of the pair without a shadow",
       {{L"frame", kFrame}, {L"ptr", kPointer, false}, {L"cap", kCap, true}},
       L"S(frame) E(ptr) S(cap)"},
      {"a round marker never pairs with a cap",
       {{L"frame", kFrame}, {L"mark", kMarker, true}, {L"cap", kCap, true}},
       L"S(frame) H(mark) E(mark) S(cap)"},
      {"pair at the very end without a partner",
       {{L"frame", kFrame}, {L"ptr", kPointer, true}},
       L"S(frame) H(ptr) E(ptr)"},
      {"a rotate layer splits the static run",
       {{L"frame", kFrame}, {L"turn", kRotate, false, 1}, {L"glass", kScale, false, 2}},
       L"S(frame) R(turn) S(glass)"},
      {"live elements on top leave one static picture",
       {{L"frame", kFrame}, {L"scale", kScale}, {L"a", kPointer}, {L"b", kTypeGMbNumericalLed}},
       L"S(frame scale) E(a) E(b)"},
  };
  for (const Case& c : cases) {
    // The settings hold a plain pointer to this root, so the gauge is declared before the cache
    // and outlives it.
    ProbeGauge gauge(c.specs);
    RenderSettings settings;
    // Four probes need 29 x 13 pixels at most, so every square fits well inside the picture.
    settings.width = 120;
    settings.height = 40;
    settings.root = &gauge.root;
    auto cache = CImageFactory::Create(settings);
    ASSERT_NE(dynamic_cast<CImageGaugeClass*>(cache.get()), nullptr) << c.what;
    cache->Build();
    EXPECT_EQ(sys::ToUtf8(Describe(*cache, gauge.probes)), sys::ToUtf8(c.records)) << c.what;
  }
}

TEST(RenderCache, ChoosesTheClassByRoot) {
  RenderSettings settings;
  settings.width = settings.height = 64;
  EXPECT_NE(dynamic_cast<CImageNullClass*>(CImageFactory::Create(settings).get()), nullptr);
  // A root without layers counts the same as no root at all.
  GDataRoot empty;
  settings.root = &empty;
  EXPECT_NE(dynamic_cast<CImageNullClass*>(CImageFactory::Create(settings).get()), nullptr);

  GDataRoot plot;
  plot.isPlot = 1;
  plot.layers.push_back(std::make_unique<DMPlotLayer>());
  plot.layers.back()->instanceName = L"chart";
  plot.layers.push_back(std::make_unique<GGroupLayer>());  // not a plot layer: left out
  // The layers were pushed straight into the vector, so their parent has to be set by hand.
  for (auto& l : plot.layers) l->parent = &plot;
  settings.root = &plot;
  auto cache = CImageFactory::Create(settings);
  ASSERT_NE(dynamic_cast<CImagePlotClass*>(cache.get()), nullptr);
  cache->Build();
  // No probes are needed, because only static pictures are searched for ink.
  EXPECT_EQ(sys::ToUtf8(Describe(*cache, {})), "P(chart)");
  support::Canvas frame(64, 64);
  cache->Draw(frame.graphics);  // draws the chart without touching the plain layer
}

TEST(RenderCache, NullClassShowsOnlyTheCheckerboard) {
  GDataRoot empty;
  RenderSettings settings;
  settings.width = 64;
  settings.height = 48;
  settings.root = &empty;
  // The fill is switched on to show that this class ignores it.
  settings.fillBackground = 1;
  settings.backgroundColor = 0xFFFF0000u;
  auto cache = CImageFactory::Create(settings);
  cache->Build();
  support::Canvas frame(80, 60);
  cache->Draw(frame.graphics);
  auto tile = LoadPngResourceChecked(133);
  ASSERT_NE(tile, nullptr);
  // The 32 x 32 tile repeats from the origin, so pixel (35, 40) has to equal tile pixel (3, 8).
  // The steps of 5 and 7 sample many places within the tile without reading every pixel.
  for (int y = 0; y < 48; y += 5)
    for (int x = 0; x < 64; x += 7) ASSERT_EQ(frame.At(x, y), tile->GetPixelArgb(x % 32, y % 32)) << x << "," << y;
  EXPECT_EQ(frame.At(70, 10), support::kWhite);  // nothing past the gauge, no background colour
  EXPECT_EQ(frame.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeDefault);
}

TEST(RenderCache, BackgroundFillAndPictureComeFirstAndDrawElementsZeroStopsThere) {
  ProbeGauge gauge({{L"frame", kFrame}});
  RenderSettings settings;
  settings.width = 40;
  settings.height = 20;
  settings.root = &gauge.root;
  settings.fillBackground = 1;
  settings.backgroundColor = 0xFF0000FFu;
  settings.drawElements = 0;
  auto cache = CImageFactory::Create(settings);
  cache->Build();
  support::Canvas frame(50, 20);
  frame.graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  cache->Draw(frame.graphics);
  EXPECT_EQ(frame.At(3, 3), 0xFF0000FFu);  // the probe is not drawn
  // The canvas is 10 pixels wider than the gauge, so x 45 shows that the fill stops at the gauge's
  // width.
  EXPECT_EQ(frame.At(45, 3), support::kWhite);
  // Draw has to leave the caller's smoothing mode as it found it.
  EXPECT_EQ(frame.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeHighQuality);
  // This setting is read at each Draw, so no second Build is needed.
  cache->settings.drawElements = 1;
  cache->Draw(frame.graphics);
  EXPECT_EQ(frame.At(3, 3), 0xFF202020u);
}

// The frame from the records equals the gauge drawn directly, within anti-aliasing.
TEST(RenderCache, FrameEqualsTheGaugeDrawnDirectly) {
  for (int size : {400, 173}) {
    live_test::TypicalGauge g = live_test::MakeTypicalGauge();
    // The direct drawing works on a tree of its own, so every new value has to be set in both
    // trees, and in the clone the elements are found by name.
    std::unique_ptr<GDataRoot> direct(g.root->Clone());
    RenderSettings settings;
    settings.width = size;
    settings.height = size;
    settings.root = g.root.get();
    auto cache = CImageFactory::Create(settings);
    cache->Build();
    // One cache serves all three values without a new Build, so anything that depends on the value
    // has to come from the live records.
    for (double value : {62.0, 5.0, 97.5}) {
      g.needle->value = value;
      g.readout->value = value;
      FindByName(g.needle->instanceName, direct.get())->SetValue(value);
      FindByName(g.readout->instanceName, direct.get())->SetValue(value);
      support::Canvas fromCache(size, size);
      RenderSettings directSettings = settings;
      directSettings.root = direct.get();
      // Not built, because DrawDirect works from the tree and not from the records.
      CImageGaugeClass straight(directSettings);
      support::Canvas fromTree(size, size);
      // The static pictures are painted with high-quality smoothing.
      fromTree.graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
      fromCache.graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
      straight.DrawDirect(fromTree.graphics);
      cache->Draw(fromCache.graphics);
      // worst is the largest difference of a single pixel; off counts the pixels that differ by
      // more than 2. Up to one pixel in 500 may do so, which is 320 pixels at size 400 and 59 at
      // size 173.
      int worst = 0, off = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const int d = support::Distance(fromCache.At(x, y), fromTree.At(x, y));
          worst = std::max(worst, d);
          if (d > 2) ++off;
        }
      EXPECT_LE(worst, 6) << size << " " << value;
      EXPECT_LE(off, size * size / 500) << size << " " << value;
      EXPECT_FALSE(fromCache.Blank());
    }
  }
}

// Static pictures keep only their ink; drawn at their place they give exactly the pixels of
// full-size pictures drawn at the origin.
TEST(RenderCache, InkOnlyPicturesGiveTheSameFrameAsFullSizePictures) {
  live_test::TypicalGauge g = live_test::MakeTypicalGauge();
  RenderSettings settings;
  settings.width = 300;
  settings.height = 300;
  settings.root = g.root.get();
  CImageGaugeClass cache(settings);
  cache.Build();
  int cropped = 0;
  for (const auto& r : cache.records) {
    // A static record can have no image at all; it is not counted as cropped and is skipped in the
    // replay below.
    if (r->kind != kRecordStaticPicture || r->picture->image == nullptr) continue;
    if (int(r->picture->image->GetWidth()) < 300 || int(r->picture->image->GetHeight()) < 300) ++cropped;
  }
  EXPECT_GE(cropped, 1);  // the cap's pictures cover a small part of the gauge

  support::Canvas expected(300, 300);
  for (const auto& r : cache.records) {
    switch (r->kind) {
      case kRecordStaticPicture: {
        if (r->picture->image == nullptr) break;
        // Rebuilds the full-size picture: a transparent bitmap as large as the gauge, with the ink
        // put at the record's position, is then drawn at the origin.
        Gdiplus::Bitmap full(300, 300);
        // The temporary Graphics ends with this statement, so the drawing into full is finished
        // before full is used as a source.
        Gdiplus::Graphics(&full).DrawImage(r->picture->image, Gdiplus::REAL(r->x), Gdiplus::REAL(r->y));
        expected.graphics.DrawImage(&full, 0, 0, 300, 300);
        break;
      }
      case kRecordLiveElement: r->element->Draw(expected.graphics); break;
      case kRecordLiveShadow: r->element->DrawShadow(expected.graphics); break;
      // Rotate layers and plot pictures are not replayed, so this comparison needs a gauge that
      // has neither.
      default: break;
    }
  }
  support::Canvas actual(300, 300);
  cache.Draw(actual.graphics);
  EXPECT_TRUE(support::SamePixels(actual, expected));
}

// A needle over its own shadow is drawn as one pair where its picture is wide enough: the frame
// keeps exactly the pixels of the shadow and the needle drawn one after the other, over a
// background of its own, with the needle masked (drawn apart) or not.
TEST(RenderCache, ANeedleDrawnWithItsShadowGivesThePixelsOfTwoDraws) {
  for (const bool masked : {false, true}) {
    for (const int size : {700, 1100}) {
      live_test::TypicalGauge g = live_test::MakeTypicalGauge();
      g.needle->mask.enabled = masked ? 1 : 0;
      RenderSettings settings;
      settings.width = size;
      settings.height = size;
      settings.root = g.root.get();
      CImageGaugeClass cache(settings);
      cache.Build();
      for (const double value : {62.0, 3.5, 48.25, 97.0}) {
        SCOPED_TRACE(::testing::Message() << size << " " << value << (masked ? " masked" : ""));
        g.needle->value = value;
        g.readout->value = value;
        support::Canvas actual(size, size), expected(size, size);
        for (support::Canvas* c : {&actual, &expected}) {
          // The same half-transparent wash goes on the upper half of both canvases, so the shadow
          // and the needle blend over a coloured and over a plain background.
          Gdiplus::SolidBrush wash(Gdiplus::Color(0x90306090u));
          c->graphics.FillRectangle(&wash, 0, 0, Gdiplus::REAL(size), Gdiplus::REAL(size / 2));
        }
        // The expected frame replays the records one by one, with the shadow and the body as two
        // separate draws, while cache.Draw below is free to join them.
        for (const auto& r : cache.records) {
          switch (r->kind) {
            case kRecordStaticPicture:
              if (r->picture->image) expected.graphics.DrawImage(r->picture->image, Gdiplus::REAL(r->x), Gdiplus::REAL(r->y));
              break;
            case kRecordLiveElement: r->element->Draw(expected.graphics); break;
            case kRecordLiveShadow: r->element->DrawShadow(expected.graphics); break;
            default: break;
          }
        }
        cache.Draw(actual.graphics);
        ASSERT_TRUE(support::SamePixels(actual, expected));
        // The pair is drawn together unless masked.
        support::Canvas pair(size, size);
        // The equal pixels alone would not show which way was taken; the return value tells
        // whether the needle drew both parts in one go.
        EXPECT_EQ(g.needle->DrawShadowAndBody(pair.graphics), !masked);
      }
    }
  }
}

TEST(RenderCache, ZeroSizeAndNonFiniteValuesDrawNothingHarmful) {
  live_test::TypicalGauge g = live_test::MakeTypicalGauge();
  // The height is 0 in both rounds, so there is no area to draw on and the frame has to stay
  // blank.
  for (int w : {0, 1}) {
    RenderSettings settings;
    settings.width = w;
    settings.height = 0;
    settings.root = g.root.get();
    auto cache = CImageFactory::Create(settings);
    cache->Build();
    support::Canvas frame(8, 8);
    cache->Draw(frame.graphics);
    EXPECT_TRUE(frame.Blank());
  }
  RenderSettings settings;
  settings.width = settings.height = 100;
  settings.root = g.root.get();
  auto cache = CImageFactory::Create(settings);
  cache->Build();
  // NAN and INFINITY are float constants; the casts give the list a single element type. What the
  // frame with the bad value looks like is not checked, only that drawing returns.
  for (double v : {double(NAN), double(INFINITY), -1e300}) {
    g.needle->value = v;
    g.readout->value = v;
    support::Canvas frame(100, 100);
    cache->Draw(frame.graphics);
    // Later frames still draw.
    g.needle->value = 50;
    g.readout->value = 50;
    support::Canvas next(100, 100);
    cache->Draw(next.graphics);
    EXPECT_FALSE(next.Blank());
  }
}

}  // namespace
