/*
 * Builds numeric read-outs, two instrument panels and a date and time display. Each Build picks a
 * colour scheme by variant, opens layers from front to back and adds elements to the layer opened
 * last; the digits come before the windows, bars and plates behind them. In most of the templates
 * a variant without a scheme still builds, with the constructor's colours left in place.
 * SetDemoValues addresses the read-out by layer and position, so helpers that open layers of their
 * own, such as GlossStrips, also decide which number it must use.
 */
#include "templates/numeric_readouts.h"

#include <array>

#include "model/element_cap.h"
#include "model/element_readouts.h"
#include "model/element_state_lamp.h"
#include "model/frame_styles.h"
#include "model/image_states.h"
#include "model/label_element.h"
#include "model/tick_marks_linear.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

void LayerRect(Recipe& r, float x, float y, float w, float h) {
  r.Layer([=](GGroupLayer& l) { Rect(l, x, y, w, h); });
}

// The same as LayerRect but with the divisions fixed at 6; LayerRect leaves them as constructed.
void LayerRect6(Recipe& r, float x, float y, float w, float h) {
  r.Layer([=](GGroupLayer& l) {
    Rect(l, x, y, w, h);
    l.divisions = 6;
  });
}

// A frame of style 4 with the window's border and fill where the scheme gives them.
struct Window {
  Gdiplus::ARGB border, fill;
};

// The scheme may be null, and then the frame keeps its constructed border and fill. The style is
// the caller's: 7 for the plain read-out, 4 for the date and time display.
void WindowFrame(Recipe& r, int style, const Window* scheme) {
  r.Add<GMemberFrameRound>([=](GMemberFrameRound& e) {
    Style(e, style);
    RimWidth(e, 1.5);
    if (scheme) {
      Border(e, 4, 3.0f, scheme->border);
      Fill(e, 0, scheme->fill, 0xFFFFFFFF);
    }
  });
}

// Four screws near the corners, each a pair of one-cap layers.
void Screws(Recipe& r) {
  // One row holds the corners of both caps of a screw: x and y for a layer of 5 by 5, x2 and y2
  // for one of 4 by 4. The call adds eight layers, so it must not come between a layer and the
  // elements meant for it.
  struct Screw {
    float x, y, x2, y2;
  };
  static constexpr std::array<Screw, 4> kScrews = {{{12, 12, 19, 8}, {83, 12, 77, 8}, {12, 83, 19, 88}, {83, 83, 77, 88}}};
  auto cap = [&r](int style) {
    r.Add<GMemberCap>([style](GMemberCap& e) {
      Style(e, style);
      e.radius = 50.0;
      Border(e, 5, 0.1f, 0x41000000);
      Fill(e, 3, 0xFFC8C8C8, 0xFF787878);
      e.shadow.enabled = 0;
    });
  };
  for (const Screw& s : kScrews) {
    LayerRect(r, s.x, s.y, 5, 5);
    cap(12);
    LayerRect(r, s.x2, s.y2, 4, 4);
    cap(8);
  }
}

// The layer for the panels' labels and plates.
void PanelLayer(Recipe& r, float x, float y, float w, float h) {
  r.Layer([=](GGroupLayer& l) {
    Rect(l, x, y, w, h);
    l.startAngle = 60;
    l.sweepAngle = 240;
    l.divisions = 6;
  });
}

void PanelLabel(Recipe& r, const wchar_t* text, double x, double y, Gdiplus::ARGB color, double size, int bold) {
  r.Add<GMemberLabel>([=](GMemberLabel& e) {
    e.text = text;
    At(e, x, y);
    Font(e, color, size, bold);
  });
}

// The dark plate and the outer frame that close both panels.
void PanelPlate(Recipe& r) {
  // This frame goes into the layer the caller has open, behind the labels already added there.
  // Both callers open the 8, 8, 84, 84 layer for it; only the outer frame below gets a layer from
  // this function.
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 17);
    RimWidth(e, 2.0);
    Border(e, 5, 0.1f, 0xFF000000);
    Rim(e, 5, 0xFFFFFFFF, 0xFF969696);
    Fill(e, 3, 0xFF2D2D2D, 0xFF0F0F0F);
  });
  PanelLayer(r, 3, 3, 94, 94);
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 19);
    RimWidth(e, 1.0);
    Border(e, 5, 0.1f, 0xFF000000);
    Rim(e, 5, 0xFFA8A8A8, 0xFF464646);
    Fill(e, 3, 0xFF4B4B4B, 0xFF191919);
  });
}

// The panel's digits are black and show whole numbers. The unlit colour is not written and stays
// as constructed.
void PanelLed(Recipe& r) {
  r.Add<GMbNumericalLed>([](GMbNumericalLed& e) {
    e.digits = 3;
    e.decimals = 0;
    e.digitColor = 0xFF000000;
    e.italic = 0;
    Style(e, 3);
  });
}

// Goes into a layer that reaches 2 above and 2 below the digits: 33 to 53 around digits at 35 to
// 51.
void PanelWindow(Recipe& r, double rimWidth) {
  r.Add<GMemberFrameRound>([rimWidth](GMemberFrameRound& e) {
    Style(e, 8);
    RimWidth(e, rimWidth);
    Border(e, 4, 4.0f, 0xD2FFFFFF);
    Rim(e, 0, 0xFF000000, 0xFFFFFFFF);
    Fill(e, 0, 0xFFDDDBB2, 0xFFFFFFFF);
  });
}

void OverTempLamp(Recipe& r) {
  // The lists run in parallel, one entry for each of two states: red fading to dark red, then
  // light grey fading to dark grey.
  r.Add<GMbIndicatorState>([](GMbIndicatorState& e) {
    e.lampStyles = {5, 5};
    e.colors1 = {0xFFFF0000, 0xFFA3A3A3};
    e.colors2 = {0xFF8B0000, 0xFF3C3C3C};
  });
}

// Five translucent strips stacked downwards from y, each a style-4 frame with only its fill.
void GlossStrips(Recipe& r, float x, float y, float w, const std::array<float, 5>& heights) {
  struct StripFill {
    int type;
    Gdiplus::ARGB c1, c2;
  };
  static constexpr std::array<StripFill, 5> kFills = {{{3, 0x64000000, 0x37C3C3C3},
                                                       {3, 0x96FFFFFF, 0x3C000000},
                                                       {0, 0x3C000000, 0xFFDCDCDC},
                                                       {3, 0x3C000000, 0x5FFFFFFF},
                                                       {3, 0x5FFFFFFF, 0x69000000}}};
  // y moves down by each height, so the strips touch and the heights add up to the bar's height: 5
  // + 12 + 4 + 4 + 5 = 30 from 35 to 65, and 6 + 8 + 3 + 3 + 4 = 24 from 38 to 62. Change them
  // together with the bar's rectangle. Each strip is a layer, so what follows starts at layer 6.
  for (size_t i = 0; i < kFills.size(); ++i) {
    LayerRect(r, x, y, w, heights[i]);
    y += heights[i];
    const StripFill& f = kFills[i];
    r.Add<GMemberFrameRound>([&f](GMemberFrameRound& e) {
      Style(e, 4);
      Fill(e, f.type, f.c1, f.c2);
    });
  }
}

struct BarFill {
  int type;
  Gdiplus::ARGB c1, c2;
};

// A null fill leaves the frame's constructed fill; the border and the rim are written either way.
void BarFrame(Recipe& r, const BarFill* fill) {
  r.Add<GMemberFrameRound>([fill](GMemberFrameRound& e) {
    Style(e, 4);
    RimWidth(e, 1.0);
    Border(e, 5, 0.1f, 0xFF000000);
    Rim(e, 5, 0xFFA8A8A8, 0xFF464646);
    if (fill) Fill(e, fill->type, fill->c1, fill->c2);
  });
}

}  // namespace

std::unique_ptr<GDataRoot> CLib110329_Led_1::Build(int width, int height, int variant) {
  // Only variant 0 is light; another value gives the dark version.
  const bool light = variant == 0;
  Recipe r(width, height);
  LayerRect6(r, 3, 37, 94, 26);
  r.Add<GMbNumericalLed>([light](GMbNumericalLed& e) {
    e.digits = 7;
    e.decimals = 1;
    e.italic = 0;
    Style(e, 19);
    e.digitColor = light ? 0xFF2363B8 : 0xFFFFFFFF;
    e.decimalsColor = light ? 0xFFDC143C : 0xFFFAE63C;
  });
  // The ticks act as dividers between the digits. Seven digits across 94 take about 13.4 each, so
  // the inner borders run from about 16.4 to 83.6, close to this layer's 16 to 84. A length of 99
  // makes the lines nearly as high as the window.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 16, 37, 68, 26);
    l.divisions = 6;
    l.orientation = 0;
  });
  r.Add<GMemberScalesLine>([light](GMemberScalesLine& e) {
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 0, light ? 0xFF000000 : 0xFFFFFFFF, 0xFF8CA6D6);
    e.width = 1.0;
    e.length = 99.0;
    e.offset = 0.0;
    e.placement = 1;
    MajorTicks(e);
  });
  LayerRect6(r, 3, 37, 94, 26);
  r.Add<GMemberFrameRound>([light](GMemberFrameRound& e) {
    Style(e, 4);
    RimWidth(e, 1.5);
    Border(e, 4, 3.0f, 0xFF323232);
    if (light)
      Fill(e, 8, 0xFF7D7D7D, 0xFFFFFFFF);
    else
      Fill(e, 8, 0xFF000000, 0xFF464646);
  });
  return r.Finish();
}

void CLib110329_Led_1::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 1, 168.2); }

std::unique_ptr<GDataRoot> CLib110329_Led_2::Build(int width, int height, int variant) {
  struct Scheme {
    int style;
    Gdiplus::ARGB digit;
    // Tells an unlit colour that should be written from one that is only a filler. The first
    // scheme has false and 0, so its read-out keeps the unlit colour it already has.
    bool writeUnlit;
    Gdiplus::ARGB unlit;
    Window window;
  };
  static constexpr std::array<Scheme, 5> kSchemes = {{
      {11, 0xFFEB0505, false, 0, {0xFF000000, 0xFF410000}},
      {11, 0xFF000000, true, 0xFFBF141C, {0xFF323232, 0xFFDDDBB2}},
      {9, 0xFF000000, true, 0x32323232, {0xFF323232, 0xFF8EA491}},
      {9, 0xFFBD9A3E, true, 0xFF494C51, {0xFFA0A0A0, 0xFF3D3E42}},
      {9, 0xFF2BF3FD, true, 0xFF113B3A, {0xFFA0A0A0, 0xFF000000}},
  }};
  // Null outside 0 to 4. The digit count, slant and frame style are still written then, but no
  // scheme colours are.
  const Scheme* s = Row(kSchemes, variant);
  Recipe r(width, height);
  LayerRect6(r, 10, 35, 80, 30);
  r.Add<GMbNumericalLed>([s](GMbNumericalLed& e) {
    e.digits = 3;
    e.decimals = 1;
    e.italic = 1;
    if (s) {
      Style(e, s->style);
      e.digitColor = s->digit;
      if (s->writeUnlit) e.unlitColor = s->unlit;
    }
  });
  WindowFrame(r, 7, s ? &s->window : nullptr);
  return r.Finish();
}

void CLib110329_Led_2::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 1, 78.1); }

std::unique_ptr<GDataRoot> CLib110329_Led_3::Build(int width, int height, int variant) {
  // Unlike the other templates here, this one returns null for an unknown variant, so a caller has
  // to check the result.
  if (variant != 0 && variant != 1) return nullptr;
  Recipe r(width, height);
  if (variant == 0) {
    LayerRect6(r, 44.5, 13.5, 11, 11);
    r.Add<GMbImageState>([](GMbImageState& e) {
      e.layout = 2;
      // Clearing first makes the two states added below the only ones, whatever the element held
      // before.
      e.ClearStates();
      e.AddState(2);
      e.AddState(3);
    });
    LayerRect6(r, 21, 35, 58, 16);
    PanelLed(r);
    LayerRect6(r, 21, 33, 58, 20);
    PanelWindow(r, 5.0);
    Screws(r);
    // Opened after Screws, since that function leaves one of its own cap layers open. The labels
    // and the first frame of PanelPlate all belong to this layer.
    PanelLayer(r, 8, 8, 84, 84);
    PanelLabel(r, L"Dravimont Software", 50, 25, 0xFFFFFFFF, 6.0, 0);
    PanelLabel(r, L"ICE", 39.5, 13, 0xFFFFFFFF, 5.0, 0);
    PanelLabel(r, L"ZONE", 63, 13, 0xFFFFFFFF, 5.0, 0);
    PanelLabel(r, L"CARB. TEMP", 50, 61, 0xFFF0F0F0, 7.0, 1);
    PanelPlate(r);
    return r.Finish();
  }
  // The two-window panel. The left window spans 20 to 60 and the right one 40 to 80 across, set at
  // different heights, and each has its own lamp. The lamps, digits and windows come first, then
  // the screws, the labels and the plates.
  LayerRect6(r, 40, 15.7, 5, 5);
  OverTempLamp(r);
  LayerRect6(r, 55, 79.3, 5, 5);
  OverTempLamp(r);
  LayerRect6(r, 20, 30, 40, 11);
  PanelLed(r);
  LayerRect6(r, 20, 28, 40, 15);
  PanelWindow(r, 5.0);
  LayerRect6(r, 40, 59, 40, 11);
  PanelLed(r);
  LayerRect6(r, 40, 57, 40, 15);
  PanelWindow(r, 6.0);
  Screws(r);
  PanelLayer(r, 8, 8, 84, 84);
  PanelLabel(r, L"Dravimont Software", 62, 56, 0xFFFFFFFF, 3.8, 0);
  PanelLabel(r, L"OVER", 31, 12.4, 0xFFFFFFFF, 4.0, 1);
  PanelLabel(r, L"TEMP", 51.5, 12.4, 0xFFFFFFFF, 4.0, 1);
  PanelLabel(r, L"LEFT", 38, 20.5, 0xFFFFFFFF, 6.0, 1);
  PanelLabel(r, L"OVER", 48.5, 87.6, 0xFFFFFFFF, 4.0, 1);
  PanelLabel(r, L"TEMP", 69, 87.6, 0xFFFFFFFF, 4.0, 1);
  PanelLabel(r, L"RIGHT", 62, 79.5, 0xFFFFFFFF, 6.0, 1);
  PanelLabel(r, L"CHT", 50, 50, 0xFFF0F0F0, 8.5, 1);
  PanelPlate(r);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib110405_Num_1::Build(int width, int height, int variant) {
  struct Scheme {
    Gdiplus::ARGB digit;
    BarFill bar;
  };
  static constexpr std::array<Scheme, 5> kSchemes = {{
      {0xFF555555, {3, 0xFFFDEE99, 0xFFEED53D}},
      {0xFF787878, {0, 0xFFFFFFFF, 0xFFEED53D}},
      {0xFFF3F3F3, {0, 0xFFFF0000, 0xFFFF0A0A}},
      {0xFFF3F3F3, {0, 0xFF0000FF, 0xFF3C3C3C}},
      {0xFFFFFFFF, {3, 0xFF5A5A5A, 0xFF3C3C3C}},
  }};
  const Scheme* s = Row(kSchemes, variant);
  Recipe r(width, height);
  // The strips come first so that the gloss lies over the digits and the bar.
  GlossStrips(r, 5, 35, 90, {5, 12, 4, 4, 5});
  LayerRect(r, 5, 24.5, 90, 50);
  r.Add<GMbNumericalLed>([s](GMbNumericalLed& e) {
    e.digits = 4;
    e.decimals = 0;
    Style(e, 21);
    if (s) e.digitColor = s->digit;
  });
  LayerRect(r, 5, 35, 90, 30);
  BarFrame(r, s ? &s->bar : nullptr);
  return r.Finish();
}

// Layer 6, because the five gloss strips take layers 1 to 5. Another strip in GlossStrips would
// move the read-out here and in CLib110405_Num_2.
void CLib110405_Num_1::SetDemoValues(GDataRoot* root) { SetValueAt(root, 6, 1, 2011); }

std::unique_ptr<GDataRoot> CLib110405_Num_2::Build(int width, int height, int variant) {
  static constexpr std::array<BarFill, 3> kBars = {{
      {0, 0xFFFF0000, 0xFFFF0A0A},
      {0, 0xFF0000FF, 0xFF3C3C3C},
      {3, 0xFFFDEE99, 0xFFEED53D},
  }};
  static constexpr BarFill kBlock = {3, 0xFF5A5A5A, 0xFF3C3C3C};
  // One pointer controls three things: the white digits, the fill of the left block and the fill
  // of the bar. Outside the table all three keep their constructed colours.
  const BarFill* bar = Row(kBars, variant);
  Recipe r(width, height);
  GlossStrips(r, 3, 38, 94, {6, 8, 3, 3, 4});
  LayerRect(r, 0, 33.5, 100.5, 34);
  r.Add<GMbNumericalLed>([bar](GMbNumericalLed& e) {
    e.digits = 6;
    e.decimals = 0;
    Style(e, 21);
    if (bar) e.digitColor = 0xFFFFFFFF;
  });
  // A darker block over the left part of the bar. Its 62 of the 94 units are about the width of
  // four of the six digits. It comes before the full bar, which would otherwise cover it.
  LayerRect(r, 3, 38, 62, 24);
  BarFrame(r, bar ? &kBlock : nullptr);
  LayerRect(r, 3, 38, 94, 24);
  BarFrame(r, bar);
  return r.Finish();
}

void CLib110405_Num_2::SetDemoValues(GDataRoot* root) { SetValueAt(root, 6, 1, 20137); }

std::unique_ptr<GDataRoot> CLib110403_LedDateTime_1::Build(int width, int height, int variant) {
  struct Layout {
    float y, h;
    int layout;
  };
  // Each row is centred on 50, whatever its height: 34 + 16, 38 + 12 and 42 + 8. A new row should
  // keep y + h / 2 at 50.
  static constexpr std::array<Layout, 3> kRows = {{{34, 32, 6}, {38, 24, 4}, {42, 16, 1}}};
  struct Scheme {
    Gdiplus::ARGB lit, unlit;
    Window window;
  };
  static constexpr std::array<Scheme, 5> kSchemes = {{
      {0xFF000000, 0x32323232, {0xFF323232, 0xFF8EA491}},
      {0xFF000000, 0x00000000, {0xFF323232, 0xFFDDDBB2}},
      {0xFFEB0505, 0x00000000, {0xFF000000, 0xFF410000}},
      {0xFFBD9A3E, 0xFF494C51, {0xFFA0A0A0, 0xFF3D3E42}},
      {0xFF2BF3FD, 0xFF113B3A, {0xFFA0A0A0, 0xFF000000}},
  }};
  // Splits the variant into a layout and a scheme, four variants to a layout: 0 to 3, 4 to 7, then
  // 8 and up. Variant 6 gives row 1 and scheme 6 - 4 = 2, the red digits in the 24 high window;
  // variant 9 gives row 2 and scheme 1.
  const int rowIndex = variant <= 3 ? 0 : variant <= 7 ? 1 : 2;
  const Layout& row = kRows[size_t(rowIndex)];
  const Scheme* s = Row(kSchemes, variant - 4 * rowIndex);
  Recipe r(width, height);
  LayerRect6(r, 3, row.y, 94, row.h);
  // Both captures lead to static tables, and a null scheme leaves the constructed colours while
  // the layout is still written.
  r.Add<GMbLedDateTime>([&row, s](GMbLedDateTime& e) {
    e.style = row.layout;
    if (s) {
      e.litColor = s->lit;
      e.unlitColor = s->unlit;
    }
  });
  WindowFrame(r, 4, s ? &s->window : nullptr);
  return r.Finish();
}

void CLib110403_LedDateTime_1::SetDemoValues(GDataRoot* root) { SetDateTimeAt(root, 1, 1, 2011, 3, 28, 16, 30, 45); }

namespace Templates {

// The counts tell how many variants each template offers and must follow the tables. The 12 for
// the date and time display is three layouts times four schemes, matching the steps of 4 in its
// Build, and that entry is listed under Clock.
void AddNumericReadouts(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLib110329_Led_1", L"Numeric Gauge", 2, Make<CLib110329_Led_1>},
      {"CLib110329_Led_2", L"Numeric Gauge", 5, Make<CLib110329_Led_2>},
      {"CLib110329_Led_3", L"Numeric Gauge", 2, Make<CLib110329_Led_3>},
      {"CLib110405_Num_1", L"Numeric Gauge", 5, Make<CLib110405_Num_1>},
      {"CLib110405_Num_2", L"Numeric Gauge", 3, Make<CLib110405_Num_2>},
      {"CLib110403_LedDateTime_1", L"Clock", 12, Make<CLib110403_LedDateTime_1>},
  });
}

}  // namespace Templates
