/*
 * Builds knob templates of three kinds: switches that snap to named positions, dials with a
 * continuous scale, and picture knobs. Where a class has several variants, Build turns the number
 * into a few choices, such as angles, a preset or a table row, and feeds them to a Recipe.
 * Elements go into the layer opened last, and earlier ones lie above later ones. Two helpers share
 * work: Knob02Dial adds to a Recipe whose layer the caller has already opened, while LogicKnob
 * builds a whole tree.
 */
#include "templates/knob_templates.h"

#include <array>

#include "model/element_cap.h"
#include "model/frame_styles.h"
#include "model/knobs.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

std::unique_ptr<GDataRoot> CLibKnob01::Build(int width, int height, int variant) {
  // Variant 0 is the six-way switch; any other number gives the OFF/ON one.
  const bool six = variant == 0;
  Recipe r(width, height);
  r.Layer([six](GGroupLayer& l) {
    Rect(l, 5, 5, 90, 90);
    // Six marks over 240 degrees are 48 apart, from 30 to 270. The two-way form puts OFF at 130
    // and ON at 230, evenly about 180. The divisions have to equal the number of labels in the
    // list below.
    l.startAngle = six ? 30 : 130;
    l.sweepAngle = six ? 240 : 100;
    l.divisions = six ? 6 : 2;
  });
  r.Add<GMbKnob>([](GMbKnob& e) {
    e.size = 35.0;
    Preset(e, 60);
    e.snapToDivisions = 1;
  });
  r.Add<GMbAdvTickLabels>([six](GMbAdvTickLabels& e) {
    e.labels = six ? L"A1,B2,C3,D4,E5,STOP" : L"OFF,ON";
    e.radius = 46.5;
    e.placement = six ? 2 : 1;
    e.style = 0;
    Font(e, 0xFF323232, 11.0, 1);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 1);
    RimWidth(e, 2.0);
    Border(e, 5, 0.1f, 0xB4000000);
    Rim(e, 5, 0xFFDCDCDC, 0xFF808080);
    Fill(e, 5, 0xFFBEBEBE, 0xFF646464);
  });
  return r.Finish();
}

namespace {

// The RUN/STOP dial: knob in one of three looks, the two half-labels, the cap.
void Knob02Dial(Recipe& r, int look, double labelRadius) {
  // Relies on the caller's current layer having two divisions, since both the snapping and the
  // label pairs below count on exactly two positions.
  r.Add<GMbKnob>([look](GMbKnob& e) {
    e.size = 38.0;
    e.snapToDivisions = 1;
    if (look == 0) {
      Preset(e, 61);
    } else if (look == 1) {
      // Looks 1 and 2 start from the same preset. The red colours come after the call so that they
      // replace what the preset chose.
      Preset(e, 60);
      Border(e.background, 4, 2.0f, 0x96191919);
      Fill(e.background, 5, 0xFFBE0000, 0xFF691E1E);
      Fill(e.handle, 1, 0xFF8C8C8C, 0xFFFFFFFF);
      Fill(e.top, 7, 0xFF320000, 0xFF911919);
    } else {
      Preset(e, 60);
    }
  });
  // One label element has one font colour, so each word gets its own element with the other slot
  // left empty. STOP lands on the first mark and RUN on the second; on a scale from 310 with a
  // sweep of -80 that is 310 and 230.
  for (auto [labels, color] : {std::pair{L",RUN", 0xFFC80000u}, std::pair{L"STOP,", 0xFF2D2D2Du}}) {
    // The structured bindings are captured by copy, which standard C++ permits from C++20 on.
    r.Add<GMbAdvTickLabels>([=](GMbAdvTickLabels& e) {
      e.labels = labels;
      e.radius = labelRadius;
      e.placement = 1;
      e.style = 0;
      Font(e, color, 10.0, 1);
    });
  }
  // Added after the knob, so it lies beneath it and forms the plate around it.
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 0);
    e.radius = 43.0;
    Border(e, 4, 0.1f, 0xFF696969);
    Fill(e, 5, 0xFFFFFFFF, 0xFFA8A8A8);
    e.shadow.enabled = 0;
  });
}

}  // namespace

std::unique_ptr<GDataRoot> CLibKnob02::Build(int width, int height, int variant) {
  Recipe r(width, height);
  // An unknown variant gives a tree to which no layer or element has been added, not a null
  // pointer.
  if (variant < 0 || variant > 11) return r.Finish();
  // The twelve variants form four rows of three looks. Variant 7, for example, is row 7 / 3 = 2
  // with look 7 % 3 = 1.
  const int row = variant / 3;
  const int look = variant % 3;
  if (row < 2) {
    const bool a = row == 0;
    r.Layer([a](GGroupLayer& l) {
      if (a)
        Rect(l, 5, 10, 90, 80);
      else
        Rect(l, 10, 5, 80, 90);
      // The negative sweep runs the scale backwards: 310 to 230 in row 0 and 220 to 140 in row 1,
      // centred on 270 and 180.
      l.startAngle = a ? 310 : 220;
      l.sweepAngle = -80;
      l.divisions = 2;
    });
    Knob02Dial(r, look, 58);
    r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
      Style(e, 8);
      RimWidth(e, 1.6);
      Border(e, 5, 0.1f, 0xB4000000);
      Rim(e, 0, 0xFF828282, 0xFF808080);
      Fill(e, 0, 0xFFF3E300, 0xFF646464);
    });
    return r.Finish();
  }
  const bool c = row == 2;
  // In rows 2 and 3 the dial is moved against its frame: 6 units left in row 2 (x of -1 against 5)
  // and 6 down in row 3 (y of 11 against 5). The frames therefore cannot share this layer.
  r.Layer([c](GGroupLayer& l) {
    if (c)
      Rect(l, -1, 10, 90, 80);
    else
      Rect(l, 10, 11, 80, 90);
    l.startAngle = c ? 300 : 210;
    l.sweepAngle = -60;
    l.divisions = 2;
  });
  Knob02Dial(r, look, 62);
  r.Layer([c](GGroupLayer& l) {
    if (c)
      Rect(l, 5, 10, 90, 80);
    else
      Rect(l, 10, 5, 80, 90);
    l.startAngle = c ? 310 : 210;
    l.sweepAngle = c ? -80 : -60;
    l.divisions = 2;
  });
  // Two frames share one rectangle. This one is added first and lies over the next, which shows
  // wherever this fill is transparent.
  r.Add<GMemberFrameRound>([c](GMemberFrameRound& e) {
    Style(e, 4);
    RimWidth(e, 0.6);
    Border(e, 4, 0.6f, 0xFF000000);
    Rim(e, 0, 0xFFFF5000, 0xFFFDD0A5);
    Fill(e, c ? 4 : 5, 0xFFEBEBEB, 0x00FFFFFF);
  });
  r.Add<GMemberFrameRound>([c](GMemberFrameRound& e) {
    Style(e, 5);
    RimWidth(e, 1.0);
    Border(e, 5, 0.1f, 0xFF000000);
    Rim(e, 0, 0xFF808080, 0xFFFDD0A5);
    Fill(e, c ? 10 : 9, 0xFF000000, 0xFFDCDCDC);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibKnob03::Build(int width, int height, int variant) {
  static constexpr std::array<int, 4> kPresets = {60, 61, 0, 1};
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 5, 5, 90, 90);
    l.startAngle = 40;
    l.sweepAngle = 280;
    l.divisions = 11;
  });
  r.Add<GMbKnob>([variant](GMbKnob& e) {
    e.size = 36.0;
    // Row yields null for a variant outside the table, and then no preset is applied. The colours
    // set afterwards are the same for every variant, so the variants differ only in what else the
    // preset sets.
    if (const int* preset = Row(kPresets, variant)) Preset(e, *preset);
    e.snapToDivisions = 0;
    Border(e.background, 5, 2.0f, 0x96191919);
    Fill(e.background, 0, 0xFF000000, 0xFF691E1E);
    Fill(e.handle, 0, 0xFFFFFFFF, 0xFFFFFFFF);
    Fill(e.top, 0, 0xFF000000, 0xFF911919);
  });
  r.Add<GMemberLabel>([](GMemberLabel& e) {
    e.text = L"Volume";
    At(e, 50, 92);
    Font(e, 0xFF00005A, 9.0, 1);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 47.0;
    e.placement = 0;
    e.textStyle = 2;
    Font(e, 0xFF000000, 7.0, 1);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    MinorTicks(e, 4);
    WLR(e, 1.0, 3.0, 38.0);
    e.placement = 2;
    e.border.type = 5;
    Fill(e, 0, 0xFF000000, 0xFFCADAFF);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    // Major and minor ticks both start at radius 38, on the thin ring; the major ones are 8 long,
    // the minor ones 3.
    WLR(e, 1.0, 8.0, 38.0);
    e.placement = 2;
    Border(e, 5, 0.1f, 0xFF90B0D9);
    Fill(e, 0, 0xFF000000, 0xFF67A3C8);
  });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Widths(e, 2.0, 2.0);
    e.radius = 38.0;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFFA1B8D6);
    Fill(e, 0, 0xFF000000, 0xFFF0F0F0);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    e.rangeMode = 1;
    // The band begins at 70 percent and spans 30. On this scale that is 40 + 0.7 * 280 = 236
    // degrees up to the end at 320.
    Percent(e, 70, 30);
    Widths(e, 3.0, 3.0);
    e.radius = 38.0;
    e.placement = 2;
    Border(e, 5, 0.1f, 0x507D7D7D);
    Fill(e, 3, 0xFFFFFF00, 0xFFFF0000);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibKnob05::Build(int width, int height, int variant) {
  const bool grey = variant == 0;
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    l.startAngle = 270;
    l.sweepAngle = 360;
    // The scale counts down: from 10 with a span of -10 in ten steps, so the labels read 10, 9 and
    // on to 1, each 36 degrees apart. The eleventh mark, 0, comes back to the angle of 10.
    l.minimum = 10;
    l.span = -10;
    l.divisions = 11;
  });
  r.Add<GMbKnob>([grey](GMbKnob& e) {
    e.size = 29.0;
    Preset(e, 64);
    e.snapToDivisions = 1;
    Border(e.background, 5, 2.0f, 0x96191919);
    if (grey)
      Fill(e.background, 5, 0xFF000000, 0xFFAFAFAF);
    else
      Fill(e.background, 5, 0xFFFFD23C, 0xFF000000);
    Fill(e.handle, 0, 0xFF282828, 0xFFFFFFFF);
    Fill(e.top, 8, 0xFF000000, 0xFFFFD23C);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 31.0;
    e.placement = 2;
    e.textStyle = 2;
    Font(e, 0xFFFFD264, 16.0, 0);
    e.showLast = 0;  // the last label would fall on the first
  });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    // Starting at radius 25 and growing outwards by 23, the ring reaches 48 and forms the dark
    // ground behind the numbers at 31.
    Widths(e, 23.0, 23.0);
    e.radius = 25.0;
    e.placement = 2;
    Border(e, 5, 0.1f, 0xC8000000);
    Fill(e, 5, 0xFF505050, 0xFF000000);
  });
  return r.Finish();
}

// The value 1 lies nine tenths of the way along the reversed scale: 270 + 324 = 594, which is 234
// degrees.
void CLibKnob05::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 1, 1); }

std::unique_ptr<GDataRoot> CLibKnob06::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    // Three marks over 80 degrees place the labels at 140, 180 and 220.
    l.startAngle = 140;
    l.sweepAngle = 80;
    l.divisions = 3;
  });
  r.Add<GMbKnob>([](GMbKnob& e) {
    Style(e, 66);
    e.size = 36.0;
    e.snapToDivisions = 1;
    Fill(e.handle, 8, 0xFF787878, 0xFFFFFFFF);
    Fill(e.top, 3, 0xFF000000, 0xFF464646);
    Border(e.background, 5, 0.2f, 0xFFF0F0F0);
    Fill(e.background, 1, 0xFF191919, 0xFF646464);
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 2);
    e.radius = 20.0;
    Border(e, 5, 0.1f, 0x41000000);
    Fill(e, 5, 0xFFAFAFAF, 0xFF141414);
    e.shadow.enabled = 0;
  });
  r.Add<GMbAdvTickLabels>([](GMbAdvTickLabels& e) {
    e.labels = L"ONE,TWO,THREE";
    e.radius = 37.0;
    e.placement = 2;
    e.style = 2;
    Font(e, 0xFF323232, 10.0, 0);
  });
  // The bands use a wider arc than the labels so that each label falls near the middle of its
  // band. With 120 degrees in all, the bands are about 120 to 160, 160 to 199 and 199 to 240,
  // around 140, 180 and 220.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    l.startAngle = 120;
    l.sweepAngle = 120;
    l.divisions = 4;
  });
  struct Band {
    double start, span;
    Gdiplus::ARGB color;
  };
  // Start and span in percent. Each start equals the end of the band after it in the table (33 +
  // 33 = 66, 66 + 34 = 100), so the ring has no gaps.
  static constexpr std::array<Band, 3> kBands = {{{66, 34, 0xFF5AB450}, {33, 33, 0xFFF0D23C}, {0, 33, 0xFFF03C28}}};
  for (const Band& band : kBands) {
    // The table is static, so the captured reference stays valid beyond the loop.
    r.Add<GMbRangeCircularAdom>([&band](GMbRangeCircularAdom& e) {
      e.rangeMode = 1;
      Percent(e, band.start, band.span);
      // Placement 0 makes the band grow inwards: from 50 by 30 to 20, which is the radius of the
      // cap above it.
      Widths(e, 30.0, 30.0);
      e.radius = 50.0;
      e.placement = 0;
      Border(e, 5, 0.1f, 0x507D7D7D);
      Fill(e, 0, band.color, 0xFFFF0000);
    });
  }
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibKnob07::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    // Eleven marks over a full turn are 36 degrees apart. Starting at 252, the eleventh returns to
    // the first position.
    l.startAngle = 252;
    l.sweepAngle = 360;
    l.minimum = 0;
    l.span = 10;
    l.divisions = 11;
  });
  r.Add<GMbKnob>([](GMbKnob& e) {
    Style(e, 65);
    e.size = 32.0;
    e.snapToDivisions = 1;
    Border(e.background, 5, 0.2f, 0xFFF0F0F0);
    Fill(e.background, 1, 0xFF000000, 0xFF787878);
    Fill(e.top, 3, 0xFF8A8A8A, 0xFFFFFFFF);
    Fill(e.handle, 1, 0xFFD5D5D5, 0xFFFFFFFF);
  });
  struct Group {
    int style;
    Gdiplus::ARGB color;
    int divisions;
    double arcStart, arcSweep;
    int showLast;
  };
  // The four groups together cover the ten positions once each. The first gives 36, 72 and 108,
  // the second 144, 180 and 216, and the last runs backwards through 0, 324 and 288. The third
  // needs two divisions to have an arc at all, so it hides its second mark and keeps only 252.
  static constexpr std::array<Group, 4> kGroups = {{
      {6, 0xFF5AB450, 3, 36, 72, 1},
      {6, 0xFFF0D23C, 3, 144, 72, 1},
      {0, 0xFFF03C28, 2, 252, 36, 0},
      {6, 0xFF0050C8, 3, 0, -72, 1},
  }};
  for (const Group& g : kGroups) {
    r.Add<GMbAdvTickMarks>([&g](GMbAdvTickMarks& e) {
      Style(e, g.style);
      Border(e, 5, 0.1f, 0x78000000);
      Fill(e, 0, g.color, 0xFFFF0000);
      WLR(e, 5.0, 13.0, 26.0);
      e.placement = 2;
      // Makes the marks follow arcStart and arcSweep instead of the layer's angles, which lets
      // four differently coloured groups share one layer with the knob.
      e.useCustomAngle = 1;
      e.divisions = g.divisions;
      e.arcStart = g.arcStart;
      e.arcSweep = g.arcSweep;
      if (!g.showLast) e.showLast = 0;
    });
  }
  r.Add<GMbAdvTickLabels>([](GMbAdvTickLabels& e) {
    // The trailing comma adds an empty eleventh label, because that mark coincides with S at 252.
    // T1 to T3 then fall at 288, 324 and 0, A1 to A3 on the first group and B1 to B3 on the
    // second, so the order must follow the tick table.
    e.labels = L"S,T1,T2,T3,A1,A2,A3,B1,B2,B3,";
    e.radius = 39.0;
    e.placement = 1;
    e.style = 2;
    Font(e, 0xFF323232, 10.0, 0);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibKnob08::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    l.startAngle = 90;
    l.sweepAngle = 225;
    l.minimum = 0;
    l.span = 100;
    // Six marks leave five gaps of 225 / 5 = 45 degrees, or 20 units of value, from 90 to 315.
    l.divisions = 6;
  });
  r.Add<GMbKnob>([](GMbKnob& e) {
    Style(e, 61);
    e.size = 32.0;
    e.snapToDivisions = 0;
    Border(e.background, 5, 0.2f, 0xFFF0F0F0);
    Fill(e.background, 1, 0xFF4B4B4B, 0xFF919191);
    Fill(e.top, 1, 0xFF000000, 0xFF919191);
    Fill(e.handle, 0, 0xFFFFFFFF, 0xFFFFFFFF);
  });
  r.Add<GMemberLabel>([](GMemberLabel& e) {
    e.text = L"IBPN";
    At(e, 12, 72);
    Font(e, 0xFF000000, 9.0, 1);
  });
  // The major ticks are added in the first pass and so lie above the minor ones. Both share the
  // radius of 41, on the thin ring below.
  for (bool minor : {false, true}) {
    r.Add<GMemberScalesRound>([minor](GMemberScalesRound& e) {
      Style(e, 0);
      if (minor)
        WLR(e, 2.0, 3.0, 41.0);
      else
        WLR(e, 0.6, 8.0, 41.0);
      e.placement = 0;
      if (minor)
        MinorTicks(e, 5);
      else
        MajorTicks(e);
      Border(e, 5, 0.1f, 0xB47A7A7A);
      Fill(e, 0, 0xFF000000, 0xFFF3F3F3);
    });
  }
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Widths(e, 1.0, 1.0);
    e.radius = 41.0;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF3D4B65);
    Fill(e, 0, 0xFF000000, 0xFFF0F0F0);
  });
  return r.Finish();
}

namespace {

// The picture knob of style s inside its tick scale; the three classes differ only in s.
std::unique_ptr<GDataRoot> LogicKnob(int width, int height, int s) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    l.startAngle = 20;
    l.sweepAngle = 320;
  });
  r.Add<GMbImageKnob>([s](GMbImageKnob& e) {
    Style(e, s);
    e.size = 30.0;
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    MinorTicks(e, 4);
    Style(e, 0);
    // Both tick sets run from 24 to 29.4, just short of the text radius of 30.
    WLR(e, 0.6, 5.4, 24.0);
    e.placement = 2;
    e.border.type = 5;
    Fill(e, 0, 0xFF969696, 0xFFCADAFF);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 1.0, 5.4, 24.0);
    e.placement = 2;
    Border(e, 4, 0.1f, 0xFF969696);
    Fill(e, 3, 0xFFFFFFFF, 0xFFBEBEBE);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 30.0;
    e.placement = 0;
    e.textStyle = 2;
    Font(e, 0xFF1E1E1E, 8.0);
  });
  return r.Finish();
}

}  // namespace

std::unique_ptr<GDataRoot> CLibLogicKnob01::Build(int width, int height, int variant) {
  // The four registered variants 0 to 3 become styles 7 to 10.
  return LogicKnob(width, height, variant + 7);
}

std::unique_ptr<GDataRoot> CLibLogicKnob02::Build(int width, int height, int variant) {
  static constexpr std::array<int, 4> kStyles = {0, 1, 2, 6};
  const int* s = Row(kStyles, variant);
  // A variant outside the table falls back to the first style; the same holds for CLibLogicKnob03
  // with its 4.
  return LogicKnob(width, height, s ? *s : 0);
}

std::unique_ptr<GDataRoot> CLibLogicKnob03::Build(int width, int height, int variant) {
  static constexpr std::array<int, 7> kStyles = {4, 5, 11, 12, 13, 14, 15};
  const int* s = Row(kStyles, variant);
  return LogicKnob(width, height, s ? *s : 4);
}

namespace Templates {

void AddKnobTemplates(std::vector<TemplateInfo>& list) {
  // The number in each row has to agree with what Build handles: 12 for the four rows of three
  // looks, and the table lengths 4, 4 and 7 for CLibKnob03, CLibLogicKnob02 and CLibLogicKnob03.
  // Extending a table means raising its number here too.
  list.insert(list.end(), {
      {"CLibKnob02", L"Knob", 12, Make<CLibKnob02>},
      {"CLibKnob01", L"Knob", 2, Make<CLibKnob01>},
      {"CLibKnob05", L"Knob", 2, Make<CLibKnob05>},
      {"CLibKnob06", L"Knob", 1, Make<CLibKnob06>},
      {"CLibKnob07", L"Knob", 1, Make<CLibKnob07>},
      {"CLibKnob03", L"Knob", 4, Make<CLibKnob03>},
      {"CLibKnob08", L"Knob", 1, Make<CLibKnob08>},
      {"CLibLogicKnob01", L"Knob", 4, Make<CLibLogicKnob01>},
      {"CLibLogicKnob02", L"Knob", 4, Make<CLibLogicKnob02>},
      {"CLibLogicKnob03", L"Knob", 7, Make<CLibLogicKnob03>},
  });
}

}  // namespace Templates
