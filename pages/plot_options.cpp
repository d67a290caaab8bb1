/*
 * Paints the small pictures that the plot pages' pickers offer. Each BuildPictures goes through
 * its option keys in display order and passes AppendOptionPicture a drawing callback for each.
 * Most callbacks set up a fresh SamplePlot, change the setting in question and let the real plot
 * renderer draw it, so a picture follows the renderer's own look. The direction picker instead
 * cuts halves out of a stored image.
 */
#include "pages/plot_options.h"

#include "canvas/image_draw.h"
#include "draw/plot_renderer.h"
#include "model/plot_parts.h"
#include "pages/option_providers.h"

namespace {

using GGauge::PlotAxisSettings;

// A plot over the whole picture on white: both axes hidden over 0 .. 100 with 3 major and 1
// minor divisions; the provider shapes it before it is drawn.
struct SamplePlot {
  SamplePlot() {
    plot.backColor1 = 0xFFFFFFFFu;
    plot.backFillType = 0;
    // Both axes start hidden, so a provider has to switch on the one it wants to show.
    for (PlotAxisSettings* axis : {&x, &y}) {
      axis->minimum = 0;
      axis->span = 100;
      axis->tickCount = 3;
      axis->minorCount = 1;
      axis->visible = 0;
      axis->showLabels = 0;
    }
  }

  void Draw(Gdiplus::Graphics& g, int w, int h) {
    GGauge::PlotChannelList list;
    // The pointers are gathered only now, because adding channels may move the vector's elements.
    // They stay valid for this call.
    for (GGauge::DMMbPlotChannel& c : channels) list.push_back(&c.settings);
    // Layout comes before all drawing, as it gives the plot its axes, channels and size.
    // Background, grid, axes and curves then follow from back to front.
    plot.Layout(&x, &y, &list, 0, 0, float(w), float(h));
    plot.DrawBackground(g);
    plot.DrawGrid(g);
    plot.DrawAxisX(g);
    plot.DrawAxisY(g);
    plot.DrawChannels(g, &list);
    plot.ClearCaches();
  }

  Draw3::GPlotControl plot;
  PlotAxisSettings x, y;
  std::vector<GGauge::DMMbPlotChannel> channels;
};

// The values are percent of the picture: 6, 6, 88, 88 leaves a margin of 6 on every side, as 6 +
// 88 + 6 = 100.
void SetArea(Draw3::GPlotControl& plot, float x, float y, float w, float h) {
  plot.plotArea = Draw3::Position(Gdiplus::RectF(x, y, w, h));
}

// Also the last key of the grid style loop, so a new style must not take this number.
constexpr int kNoGrid = 7;

}  // namespace

void CFuncPlotGridStyle::BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) {
  for (int style = 0; style <= kNoGrid; ++style) {
    if (!Asks(key, style)) continue;
    AppendOptionPicture(pictures, keys, w, h, style, [&](Gdiplus::Graphics& g) {
      // A plot without a grid would be just an empty area, so this option gets the common "none"
      // picture.
      if (style == kNoGrid) {
        DrawNoneOption(g, w, h);
        return;
      }
      SamplePlot sample;
      sample.plot.areaColor1 = 0xFFFFFFFFu;
      sample.plot.areaColor2 = 0xFFFFFFBEu;
      sample.plot.areaFillType = 3;
      SetArea(sample.plot, 6, 6, 88, 88);
      sample.plot.gridStyle = style;
      sample.Draw(g, w, h);
    });
  }
}

void CFuncPlotMove::BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) {
  ImageHolder whole;
  const bool loaded = ImageHolder::LoadPng(kPng, whole) && whole.image;
  // Integer division: an image 141 wide gives halves of 70, starting at 0 and at 70, and the last
  // column is dropped.
  const int half = loaded ? int(whole.image->GetWidth()) / 2 : 0;
  const int height = loaded ? int(whole.image->GetHeight()) : 0;
  // The left half shows the plot growing to the left (1), the right half to the right (0).
  for (const int option : {1, 0}) {
    if (!Asks(key, option)) continue;
    AppendOptionPicture(pictures, keys, w, h, option, [&](Gdiplus::Graphics& g) {
      // When the image failed to load, the option is still appended, with nothing drawn on it.
      if (!loaded) return;
      ImageHolder part;
      ImageHolder::CopyPart(part, whole, option == 1 ? 0 : half, 0, half, height);
      DrawImageKeepAspect(0, 0, w, h, g, part.image);
    });
  }
}

void CFuncPlotAxesPlacement::BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int) {
  for (const int placement : {2, 1, 0}) {
    AppendOptionPicture(pictures, keys, w, h, placement, [&](Gdiplus::Graphics& g) {
      SamplePlot sample;
      // The area leaves room where the ticks go: an X axis gets 25 percent free above and below, a
      // Y axis 25 percent left and right.
      if (kind == 0) {
        SetArea(sample.plot, 10, 25, 80, 50);
      } else {
        SetArea(sample.plot, 25, 10, 50, 80);
      }
      sample.plot.gridStyle = kNoGrid;
      sample.plot.areaColor1 = 0xA062A0F3u;
      for (PlotAxisSettings* axis : {&sample.x, &sample.y}) {
        axis->majorLength = 8.0;
        axis->minorLength = 4.0;
        axis->axisOffset = 0;
        axis->lineColor = 0xFF000000u;
        axis->fontColor = 0xFF000000u;
      }
      // Both axes get the same style, but only the one matching kind is made visible and placed.
      PlotAxisSettings& shown = kind == 0 ? sample.x : sample.y;
      shown.visible = 1;
      shown.position = placement;
      sample.Draw(g, w, h);
    });
  }
}

void CFuncPlotChannelStyle::BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) {
  for (const int style : {0, 1}) {
    if (!Asks(key, style)) continue;
    AppendOptionPicture(pictures, keys, w, h, style, [&](Gdiplus::Graphics& g) {
      SamplePlot sample;
      SetArea(sample.plot, 8, 8, 84, 84);
      sample.plot.gridStyle = kNoGrid;
      // White behind the curve too: the blue line reads badly on the default black.
      sample.plot.areaColor1 = 0xFFFFFFFFu;
      // The reference holds because no further channel is added before drawing.
      GGauge::DMMbPlotChannel& channel = sample.channels.emplace_back();
      channel.settings.name = L"Channel1";
      // The top byte is the alpha value, B4 or 180 of 255, so the curve is slightly transparent.
      channel.settings.color = 0xB4408CF0u;
      channel.settings.lineWidth = 2.0;
      channel.settings.lineStyle = style;
      channel.FillSampleData(style);
      sample.Draw(g, w, h);
    });
  }
}
