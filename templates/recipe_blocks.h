#pragma once
// Element blocks that the CLib101029 dials and the panel linears write the same way each time:
// tick marks, tick labels, range bands, captions and frames given as their recipe lines read
// ("border t / w / c; fill t / c1 / c2; width, length, radius, placement, minor ticks").
// Each takes an optional last callable for the one or two fields a single recipe adds at the
// end (showFirst 0, an angle, decimals); nothing else is written.
#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/element_state_lamp.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/recipe.h"

namespace Templates {

// The text of the labels that carry a web address.
inline constexpr const wchar_t* kWebAddress = L"www.dravimont.example";

// border t / w / c
struct Line {
  int type;
  float width;
  Gdiplus::ARGB color;
};

// fill (or rim) t / c1 / c2
struct Paint {
  int type;
  Gdiplus::ARGB color1, color2;
};

// font c / s [/ b]: a bold of kNoBold is not written ("font c / s").
inline constexpr int kNoBold = -1;
struct Text {
  Gdiplus::ARGB color;
  double size;
  int bold = kNoBold;
};

// ticks.minorTicks 0: the major ticks at the division positions.
inline constexpr int kMajor = 0;

struct Nothing {
  template <typename E>
  void operator()(E&) const {}
};

template <typename E>
void Write(E& e, const Line& border) {
  Border(e, border.type, border.width, border.color);
}
template <typename E>
void Write(E& e, const Paint& fill) {
  Fill(e, fill.type, fill.color1, fill.color2);
}
template <typename E>
void Write(E& e, const Text& font) {
  if (font.bold == kNoBold)
    Font(e, font.color, font.size);
  else
    Font(e, font.color, font.size, font.bold);
}

// Layer lines: angles a / s, range m / s.
inline void Angles(GGauge::GGroupLayer& l, double start, double sweep) {
  l.startAngle = start;
  l.sweepAngle = sweep;
}
inline void Range(GGauge::GGroupLayer& l, double minimum, double span) {
  l.minimum = minimum;
  l.span = span;
}

// A layer with only its rect written.
inline void PlainLayer(Recipe& r, float x, float y, float w, float h) {
  r.Layer([=](GGauge::GGroupLayer& l) { Rect(l, x, y, w, h); });
}

// A square layer holding one indicator lamp given only its colour preset.
inline void Lamp(Recipe& r, float x, float y, float size, int preset) {
  PlainLayer(r, x, y, size, size);
  r.Add<GGauge::GMbIndicatorState>([=](GGauge::GMbIndicatorState& e) { Preset(e, preset); });
}

// shadow.enabled 0 / 1, written after the geometry.
inline constexpr auto kNoShadow = [](auto& e) { e.shadow.enabled = 0; };
inline constexpr auto kShadow = [](auto& e) { e.shadow.enabled = 1; };

// A hub cap (or a cap used as a face or a highlight), style n: border; fill; radius.
template <typename More = Nothing>
void RoundCap(Recipe& r, int style, Line border, Paint fill, double radius, More more = {}) {
  r.Add<GGauge::GMemberCap>([&](GGauge::GMemberCap& e) {
    Style(e, style);
    Write(e, border);
    Write(e, fill);
    e.radius = radius;
    more(e);
  });
}

// A round needle, style n: border; fill; width, length, radius.
template <typename More = Nothing>
void RoundNeedle(Recipe& r, int style, Line border, Paint fill, double width, double length, double radius,
                 More more = {}) {
  r.Add<GGauge::GMemberNeedleRound>([&](GGauge::GMemberNeedleRound& e) {
    Style(e, style);
    Write(e, border);
    Write(e, fill);
    WLR(e, width, length, radius);
    more(e);
  });
}

// Circular tick marks, style n: border; fill; width, length, radius, placement; minor ticks
// minorCount per division, or the major ticks for kMajor.
template <typename More = Nothing>
void RoundTicks(Recipe& r, int style, Line border, Paint fill, double width, double length, double radius,
                int placement, int minorCount, More more = {}) {
  r.Add<GGauge::GMemberScalesRound>([&](GGauge::GMemberScalesRound& e) {
    Style(e, style);
    Write(e, border);
    Write(e, fill);
    WLR(e, width, length, radius);
    e.placement = placement;
    if (minorCount == kMajor)
      MajorTicks(e);
    else
      MinorTicks(e, minorCount);
    more(e);
  });
}

// Circular tick labels: font; radius, placement, textStyle.
template <typename More = Nothing>
void RoundTickLabels(Recipe& r, Text font, double radius, int placement, int textStyle, More more = {}) {
  r.Add<GGauge::GMemberScalesTextRound>([&](GGauge::GMemberScalesTextRound& e) {
    Write(e, font);
    e.radius = radius;
    e.placement = placement;
    e.textStyle = textStyle;
    more(e);
  });
}

// A range band: border; fill; startPercent, spanPercent, startWidth, endWidth, radius, placement.
inline void RoundBand(Recipe& r, Line border, Paint fill, double startPercent, double spanPercent, double startWidth,
                      double endWidth, double radius, int placement) {
  r.Add<GGauge::GMbRangeCircularAdom>([&](GGauge::GMbRangeCircularAdom& e) {
    Write(e, border);
    Write(e, fill);
    Percent(e, startPercent, spanPercent);
    Widths(e, startWidth, endWidth);
    e.radius = radius;
    e.placement = placement;
  });
}

// A caption: text, font, anchor x, y.
template <typename More = Nothing>
void Caption(Recipe& r, const wchar_t* text, Text font, double x, double y, More more = {}) {
  r.Add<GGauge::GMemberLabel>([&](GGauge::GMemberLabel& e) {
    e.text = text;
    Write(e, font);
    At(e, x, y);
    more(e);
  });
}

// A frame (round, rectangular), style n: border; fill; rim; rimWidth.
template <typename F = GGauge::GMemberFrameRound>
void Frame(Recipe& r, int style, Line border, Paint fill, Paint rim, double rimWidth) {
  r.Add<F>([&](F& e) {
    Style(e, style);
    Write(e, border);
    Write(e, fill);
    Rim(e, rim.type, rim.color1, rim.color2);
    RimWidth(e, rimWidth);
  });
}

}  // namespace Templates
