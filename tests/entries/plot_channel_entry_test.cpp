/*
 * Tests how a new plot channel gets its colour, its points and its thumbnail. The colour comes
 * from a palette that counts the channels of the selected plot layer, and the points come from
 * random numbers tied to the calendar clock. The tests replace that clock with fixed seconds so
 * that results can be repeated, and read the channel out of each built tree through ChannelOf.
 */
#include "entries/plot_channel_entry.h"

#include <gtest/gtest.h>

#include <set>

#include "model/plot_layer.h"
#include "model/plot_parts.h"
#include "platform/sys/crt_random.h"

using namespace GGauge;

namespace {

int64_t FixedSecond() { return 1300000000; }
int64_t NextSecond() { return 1300000001; }

// Holds the clock at FixedSecond for one test. The destructor also runs when an ASSERT leaves the
// test early, and it removes a clock that the test set in between.
struct FixedClock {
  FixedClock() { sys::SetCalendarClock(FixedSecond); }
  ~FixedClock() { sys::SetCalendarClock(nullptr); }
};

// A plot layer (or an XY plot layer) whose channels have the given colours.
std::unique_ptr<GDataRoot> PlotWith(std::unique_ptr<DMPlotLayer> layer, std::vector<Gdiplus::ARGB> colors) {
  auto root = std::make_unique<GDataRoot>();
  GGroupLayer* added = root->AddLayer(std::move(layer));
  // Puts a member that is not a channel into the layer, so the colour count has to pass over it.
  root->AddMember(added, std::make_unique<DMMbPlotAxesX>());
  for (Gdiplus::ARGB c : colors) {
    auto channel = std::make_unique<DMMbPlotChannel>();
    channel->settings.color = c;
    root->AddMember(added, std::move(channel));
  }
  root->names.clear();
  return root;
}

// Works for trees whose first child is the channel, as the entry builds them; on another type the
// cast throws. The reference points into the tree, so with a temporary tree it is valid only
// within the same full expression.
DMMbPlotChannel& ChannelOf(GDataRoot& root) { return dynamic_cast<DMMbPlotChannel&>(*root.layers[0]->children[0]); }

}  // namespace

TEST(PlotChannelPaletteTest, LeastUsedColourWithTiesToTheEarliest) {
  PlotChannelPalette palette;
  EXPECT_EQ(palette.LeastUsedColor(), 0xFFFF0000u);
  // Red is now counted twice and 0xFF00FFFF once, so the earliest colour with no use is
  // 0xFFFFFF00.
  for (Gdiplus::ARGB c : {0xFFFF0000u, 0xFF00FFFFu, 0xFFFF0000u, 0xFF123456u}) palette.CountColor(c);
  EXPECT_EQ(palette.LeastUsedColor(), 0xFFFFFF00u);

  PlotChannelPalette full;
  ASSERT_EQ(full.colors.size(), 15u);
  // CountColor is called while this loop walks colors, so it must not change that container.
  // Afterwards each colour stands at one and the tie goes to the first, red; one more red moves
  // the choice to the second.
  for (Gdiplus::ARGB c : full.colors) full.CountColor(c);
  EXPECT_EQ(full.LeastUsedColor(), 0xFFFF0000u);
  full.CountColor(0xFFFF0000u);
  EXPECT_EQ(full.LeastUsedColor(), 0xFF00FFFFu);
  EXPECT_EQ(full.colors.back(), 0xFFFFE4B5u);
}

TEST(PlotChannelEntryTest, ChannelColourFollowsTheSelectedPlotLayer) {
  FixedClock clock;
  auto plot = PlotWith(std::make_unique<DMPlotLayer>(), {0xFFFF0000, 0xFF00FFFF, 0xFFFF0000});
  auto xy = PlotWith(std::make_unique<DMXYPlotLayer>(), {0xFFFF0000, 0xFF00FFFF, 0xFFFFFF00});
  GDataSystem* selected = nullptr;
  // The lambda reads selected by reference, so assigning a new pointer below is enough to steer
  // the next Build of the same entry.
  CAtomPlotChannel entry([&] { return selected; });

  // Nothing is selected, so no colour is counted and the first palette colour results.
  EXPECT_EQ(ChannelOf(*entry.Build(100, 100, 0)).settings.color, 0xFFFF0000u);
  selected = plot->layers[0].get();
  EXPECT_EQ(ChannelOf(*entry.Build(100, 100, 0)).settings.color, 0xFFFFFF00u);
  selected = plot->layers[0]->children[0].get();  // a member: its layer counts
  EXPECT_EQ(ChannelOf(*entry.Build(100, 100, 0)).settings.color, 0xFFFFFF00u);
  selected = xy->layers[0]->children[2].get();
  // The three channels of this layer use the first three colours once each, which leaves the
  // fourth.
  EXPECT_EQ(ChannelOf(*entry.Build(100, 100, 0)).settings.color, 0xFF800080u);
  EXPECT_EQ(ChannelOf(*CAtomPlotChannel().Build(100, 100, 0)).settings.color, 0xFFFF0000u);
}

TEST(PlotChannelEntryTest, TenRandomPointsFromTheSecondOfTheClock) {
  FixedClock clock;
  CAtomPlotChannel entry;
  EXPECT_EQ(entry.variantCount, 2);
  std::unique_ptr<GDataRoot> root = entry.Build(200, 100, 0);
  EXPECT_EQ(root->isPlot, 1);
  ASSERT_EQ(root->layers.size(), 1u);
  auto& layer = dynamic_cast<DMPlotLayer&>(*root->layers[0]);
  EXPECT_EQ(layer.control->backColor1, 0x00000000u);
  EXPECT_EQ(layer.control->percentData, 1);
  ASSERT_EQ(layer.children.size(), 1u);
  DMMbPlotChannel& channel = ChannelOf(*root);
  EXPECT_EQ(channel.instanceName, L"Channel1");
  EXPECT_EQ(channel.settings.name, L"Channel1");
  EXPECT_EQ(channel.settings.lineStyle, 0);
  ASSERT_EQ(channel.settings.points.size(), 10u);
  // Collects distinct heights: the range checks alone would also accept ten equal values.
  std::set<float> ys;
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(channel.settings.points[i].x, 10.0f * float(i));
    EXPECT_GE(channel.settings.points[i].y, 0.0f);
    EXPECT_LE(channel.settings.points[i].y, 100.0f);
    ys.insert(channel.settings.points[i].y);
  }
  EXPECT_GT(ys.size(), 1u);
  EXPECT_TRUE(root->names.empty());

  // The same second gives the same points; the next second others.
  std::unique_ptr<GDataRoot> again = entry.Build(200, 100, 1);
  EXPECT_EQ(ChannelOf(*again).settings.lineStyle, 1);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(ChannelOf(*again).settings.points[i].y, channel.settings.points[i].y);
  // Moves the clock on by one second; a single differing height is enough for the check below.
  sys::SetCalendarClock(NextSecond);
  std::unique_ptr<GDataRoot> later = entry.Build(200, 100, 0);
  bool differs = false;
  for (size_t i = 0; i < 10; ++i) differs |= ChannelOf(*later).settings.points[i].y != channel.settings.points[i].y;
  EXPECT_TRUE(differs);
}

TEST(PlotChannelEntryTest, RandomValuesCoverTheRange) {
  sys::CrtSeed(1);
  CRandomEx random(-5, 5);
  for (int i = 0; i < 200; ++i) {
    const double v = random.Next();
    EXPECT_GE(v, -5);
    EXPECT_LE(v, 5);
  }
}

TEST(PlotChannelEntryTest, ThumbnailIsTheRedSampleCurveAlone) {
  for (int variant : {0, 1}) {
    CAtomPlotChannel entry;
    entry.thumbnailBackground = 2;  // nothing under the curve
    GdiCanvas canvas;
    entry.RenderThumbnail(canvas, 128, 128, variant);
    ASSERT_TRUE(canvas.bitmap);
    int red = 0, other = 0;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        const Gdiplus::ARGB c = canvas.bitmap->GetPixelArgb(x, y);
        // Fully transparent pixels must be skipped first. A pixel of 0 has no green or blue either
        // and would be counted as red.
        if ((c >> 24) == 0) continue;
        // Anti-aliased red: premultiplied or not, green and blue stay 0.
        if ((c & 0xFFFF) == 0)
          ++red;
        else
          ++other;
      }
    // Out of 16384 pixels, more than 50 must be red, which shows that a curve was drawn and the
    // bitmap is not empty.
    EXPECT_GT(red, 50) << variant;
    EXPECT_EQ(other, 0) << variant;
  }
}
