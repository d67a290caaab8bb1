/*
 * Builds three dial-indicator faces, filling a Recipe from front to back: hubs and needles first,
 * then pictures, texts, labels and ticks, with face and frame last. An element joins the layer
 * opened most recently, so moving a call past one that opens a layer changes the rect, angles and
 * range it works in. The main needle and the printed scale live in separate layers whose angles
 * are chosen to agree. Variants differ through a table in the first gauge and through tests on the
 * variant number in the other two, and Finish returns the completed tree.
 */
#include "templates/dial_indicators.h"

#include <array>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/recipe.h"
#include "templates/recipe_blocks.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

using Gdiplus::ARGB;

// The main needle's layer: -100 to 100 over a full turn from the top.
void NeedleLayer(Recipe& r) {
  // Zero sits in the middle of the range, so it lands half way round the sweep, at angle 180,
  // which is the top. A value of 50 gives (50 + 100) / 200 * 360 = 270 degrees, and -50 gives 90.
  // The two ends, -100 and 100, meet at the bottom.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 5.5f, 5.5f, 89, 89);
    Angles(l, 0, 360);
    Range(l, -100, 200);
    l.divisions = 21;
  });
}

// The printed scale's layer: 0 to 100 over a full turn from the top.
void ScaleLayer(Recipe& r) {
  // Starting at 180 puts the scale's first position where NeedleLayer has its zero. The 21
  // positions make 20 steps of 18 degrees, with the first and last both at the top. Change the
  // angles here and in NeedleLayer together, or the needle stops pointing at the matching print.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 5.5f, 5.5f, 89, 89);
    Angles(l, 180, 360);
    Range(l, 0, 100);
    l.divisions = 21;
  });
}

// A layer holding one picture over its whole rect.
void PictureLayer(Recipe& r, float x, float y, float w, float h, int pngId) {
  // The rect alone places the picture, because the element itself is given nothing but its id. The
  // layer stays open afterwards, so whatever is added next without a new layer lands inside this
  // small rect.
  r.Layer([=](GGroupLayer& l) {
    Rect(l, x, y, w, h);
    Angles(l, 60, 60);
    Range(l, 0, 100);
    l.divisions = 11;
  });
  r.Add<GMbImage>([=](GMbImage& e) { Picture(e, pngId); });
}

// A layer for a frame alone: rect and divisions.
void FrameLayer(Recipe& r, float x, float y, float w, float h) {
  r.Layer([=](GGroupLayer& l) {
    Rect(l, x, y, w, h);
    l.divisions = 11;
  });
}

// A black needle; a width of 0 is not written.
void BlackNeedle(Recipe& r, int style, double width, double length, double radius) {
  r.Add<GMemberNeedleRound>([=](GMemberNeedleRound& e) {
    Style(e, style);
    // Zero means "keep the element's own width"; CLibDialIndicator_1 passes it when the variant
    // has no table row.
    if (width != 0) e.width = width;
    e.length = length;
    e.radius = radius;
    Border(e, 5, 0.1f, 0x5A000000);
    Fill(e, 0, 0xFF000000, 0xFF000000);
  });
}

// Printed ticks: minorCount 0 = major ticks; the first or last position hidden where asked.
void PrintedTicks(Recipe& r, double width, double length, int minorCount, bool hideFirst, bool hideLast = false) {
  // On a full turn the first and last positions coincide, so hiding one of them keeps two ticks
  // from being drawn on top of each other. The flags are written just when hiding is asked for;
  // otherwise the element's own settings stand.
  RoundTicks(r, 0, {5, 0.1f, 0xFF7A7A7A}, {0, 0xFF000000, 0xFF3C3C3C}, width, length, 50, 0, minorCount,
             [=](GMemberScalesRound& e) {
               if (hideFirst) e.showFirst = 0;
               if (hideLast) e.showLast = 0;
             });
}

// The minor and major ticks of a printed scale, without the first position.
void PrintedScaleTicks(Recipe& r) {
  PrintedTicks(r, 0.2, 4, 4, true);
  PrintedTicks(r, 0.2, 6, 0, true);
}

// Free labels round a full turn from the top, the last (empty) entry hidden.
void RoundLabels(Recipe& r, const wchar_t* labels, double radius, double arcSweep, ARGB color, double size) {
  // The labels are plain text, independent of the layer's range. With 21 entries over 360 degrees
  // the step is 18 degrees, and the trailing comma supplies the empty last entry that falls back
  // on the zero. Dropping that comma would change the spacing and hide a real label. A negative
  // arcSweep runs the ring the other way round.
  r.Add<GMbAdvTickLabels>([=](GMbAdvTickLabels& e) {
    e.labels = labels;
    e.style = 1;
    e.radius = radius;
    e.arcStart = 180;
    e.arcSweep = arcSweep;
    e.useCustomAngle = 1;
    e.placement = 0;
    e.showLast = 0;
    Font(e, color, size);
  });
}

// A black printed text; the anchor is written only where given.
void Printed(Recipe& r, const wchar_t* text, const double* x, const double* y, double size, bool bold = false) {
  // A null x or y leaves that coordinate at the element's default. The lambda copies the pointers,
  // not the numbers, so the numbers must live until r.Add has run it.
  r.Add<GMemberLabel>([=](GMemberLabel& e) {
    e.text = text;
    if (x) e.x = *x;
    if (y) e.y = *y;
    if (bold)
      Font(e, 0xFF000000, size, 1);
    else
      Font(e, 0xFF000000, size);
  });
}

// Takes plain numbers and passes the addresses of its own parameters on, which works as long as
// the setter runs inside the call. Two literal zeros as coordinates would be ambiguous between the
// overloads, since 0 also converts to a null pointer; write 0.0 there.
void Printed(Recipe& r, const wchar_t* text, double x, double y, double size, bool bold = false) {
  Printed(r, text, &x, &y, size, bold);
}

// The light face behind a printed scale.
void Face(Recipe& r, int borderType, ARGB borderColor, int fillType, ARGB f1) {
  // A frame used as a plate with a thin rim of 0.6. It fills the current layer, so it is called
  // after that layer's ticks and texts in order to lie behind them.
  Frame(r, 0, {borderType, 0.1f, borderColor}, {fillType, f1, 0xFAFFFFFF}, {5, 0xFF000000, 0xFF828282}, 0.6);
}

// The table of CLibDialIndicator_1's variants.
struct Dial1Row {
  // The counter's values are start angle, signed sweep and span from 0. A negative sweep counts
  // the other way: 292 with -180 runs from 292 down to 112. The label divisions count positions,
  // so 0 to 10 in steps of 1 needs 11, and 0 to 1 in steps of 0.2 needs 6.
  float counterX, counterY, counterSize;
  double counterStart, counterSweep, counterSpan;
  double counterNeedleWidth;
  float gapX;
  int counterLabelDivisions;
  bool advancedCounterLabels;
  double textX, textY;  // the first of the three texts; the others 5 and 10 lower
  double micronX;
  int discFillType;
  ARGB discColor;
};

constexpr std::array<Dial1Row, 3> kDial1 = {{
    {25, 55, 30, 292, -180, 1, 4, 42, 6, true, 68.5, 50, 50, 3, 0xA0BEBEBE},
    {55, 30, 20, 180, 360, 10, 10, 38, 11, false, 50, 65, 47, 3, 0xA0BEBEBE},
    {30, 55, 20, 180, 360, 10, 10, 42, 11, false, 68.5, 50, 50, 0, 0xFFFFFFBE},
}};

// Called twice for one gauge, first for the hub and needle and later for the scale, so that the
// pictures can be listed between them. Both calls take rect, angles and span from the same row,
// which keeps needle and scale aligned while the divisions differ.
void CounterLayer(Recipe& r, const Dial1Row& v, int divisions) {
  r.Layer([&](GGroupLayer& l) {
    Rect(l, v.counterX, v.counterY, v.counterSize, v.counterSize);
    Angles(l, v.counterStart, v.counterSweep);
    Range(l, 0, v.counterSpan);
    l.divisions = divisions;
  });
}

}  // namespace

// A variant outside the table writes none of the table's values: the counter's layer is not made
// (its hub and needle join the first layer), and the layers and texts that take table values keep
// their defaults.
std::unique_ptr<GDataRoot> CLibDialIndicator_1::Build(int width, int height, int variant) {
  const Dial1Row* v = Row(kDial1, variant);
  Recipe r(width, height);
  NeedleLayer(r);
  RoundCap(r, 0, {5, 0.1f, 0x41000000}, {5, 0xFF966464, 0xFF282828}, 5);
  BlackNeedle(r, 3, 1, 47, 47);
  if (v) CounterLayer(r, *v, 6);
  RoundCap(r, 0, {5, 0.1f, 0x41000000}, {5, 0xFF966464, 0xFF282828}, 10);
  BlackNeedle(r, 0, v ? v->counterNeedleWidth : 0, 50, 50);

  r.Layer([&](GGroupLayer& l) {
    if (v) Rect(l, v->gapX, 26, 16, 6);
    Angles(l, 60, 60);
    Range(l, 0, 100);
    l.divisions = 11;
  });
  r.Add<GMbImage>([](GMbImage& e) { Picture(e, 193); });
  PictureLayer(r, 29, 44, 10, 10, 192);
  PictureLayer(r, 8, 7.5f, 15.7f, 17.4f, 195);
  PictureLayer(r, 76.3f, 7.5f, 15.7f, 17.4f, 194);

  // The else branch still opens a layer, with default settings; without it the ticks and the band
  // below would join the last picture's small rect.
  if (v)
    CounterLayer(r, *v, v->counterLabelDivisions);
  else
    r.Layer();
  // The row with the 0 to 1 counter prints its own text, ".2" instead of "0.2"; the other rows let
  // the scale generate the numbers and hide the last one, because 10 falls on 0 after a full turn.
  if (v && v->advancedCounterLabels) {
    r.Add<GMbAdvTickLabels>([](GMbAdvTickLabels& e) {
      e.labels = L"0,.2,.4,.6,.8,1.0";
      e.style = 1;
      e.radius = 35;
      e.placement = 0;
      Font(e, 0xFF000000, 18);
    });
  } else if (v) {
    r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
      e.radius = 35;
      e.placement = 0;
      e.textStyle = 1;
      e.showLast = 0;
      Font(e, 0xFF000000, 18);
    });
  }
  PrintedTicks(r, 2, 5, 0, false, true);
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    e.radius = 50;
    Widths(e, 1, 1);
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFFA1B8D6);
    Fill(e, 0, 0xFF000000, 0xFFF0F0F0);
  });

  ScaleLayer(r);
  RoundLabels(r, L"0,10,20,30,40,50,60,70,80,90,100,90,80,70,60,50,40,30,20,10,", 39, 360, 0xFF000000, 7.5);
  PrintedScaleTicks(r);
  // The three texts are stacked 5 units apart, for example at 50, 55 and 60. Without a row y1 is a
  // placeholder that is not written, since null is passed in its place.
  const double y1 = v ? v->textY : 0, y2 = y1 + 5, y3 = y1 + 10, micronY = 36;
  const double* x = v ? &v->textX : nullptr;
  Printed(r, L"Dravimont", x, v ? &y1 : nullptr, 5, true);
  Printed(r, L"No. 1028F", x, v ? &y2 : nullptr, 4);
  Printed(r, L"MADE IN US", x, v ? &y3 : nullptr, 4);
  Printed(r, L"2μm", v ? &v->micronX : nullptr, &micronY, 8);
  Printed(r, L"+", 55, 8, 8, true);
  Printed(r, L"-", 45, 8, 10, true);
  // A cap serving as a flat disc of radius 33 behind the texts and in front of the face. Its fill
  // is written just when the variant has a row.
  r.Add<GMemberCap>([&](GMemberCap& e) {
    Style(e, 0);
    e.radius = 33;
    Border(e, 5, 0.1f, 0x41000000);
    if (v) Fill(e, v->discFillType, v->discColor, 0x8CFFFFFF);
  });
  Face(r, 4, 0xFFFFFFFF, 5, 0xE1E1E1E1);

  FrameLayer(r, 4, 4, 92, 92);
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 0);
    Border(e, 5, 0.1f, 0xFFFFFFFF);
    Fill(e, 5, 0xFFA0A0A0, 0xFFFFFF64);
    RimWidth(e, 0.6);
  });
  // One unit larger on each side than the frame before it and listed later, so it shows as the
  // outer ring.
  FrameLayer(r, 3, 3, 94, 94);
  Frame(r, 0, {4, 0.1f, 0xFF464646}, {5, 0xFF2D2D2D, 0xFF000000}, {5, 0xFF3796D2, 0xFF2387B4}, 0.1);
  return r.Finish();
}

namespace {

// The sub-dial's layer: full circle (variant 0), lower half (variant 1), default angles otherwise.
void SubDialLayer(Recipe& r, int variant) {
  // Eleven positions over 0 to 50 give steps of 5. Variant 1 runs from 270 through the bottom to
  // 450, which is the same direction as 90. The needle and the scale open this layer separately
  // and must pass the same variant.
  r.Layer([=](GGroupLayer& l) {
    Rect(l, 26, 26, 48, 48);
    if (variant == 0) Angles(l, 180, 360);
    if (variant == 1) Angles(l, 270, 180);
    Range(l, 0, 50);
    l.divisions = 11;
  });
}

}  // namespace

std::unique_ptr<GDataRoot> CLibDialIndicator_2::Build(int width, int height, int variant) {
  Recipe r(width, height);
  NeedleLayer(r);
  RoundCap(r, 0, {4, 1.5f, 0xFF3C3C3C}, {5, 0xFFBEA064, 0xFF282828}, 5);
  SubDialLayer(r, variant);
  BlackNeedle(r, 3, 2.5, 50, 50);
  NeedleLayer(r);
  BlackNeedle(r, 3, 1, 47, 47);
  PictureLayer(r, 36, 57, 16, 3.5f, 193);
  PictureLayer(r, 36, 47, 6, 6, 192);
  ScaleLayer(r);
  Printed(r, L"Dravimont", 50, 40, 3.5, true);
  Printed(r, L"0.01 mm", 58, 60, 4);
  SubDialLayer(r, variant);
  r.Add<GMemberScalesTextRound>([=](GMemberScalesTextRound& e) {
    e.radius = 38;
    e.placement = 0;
    e.textStyle = 1;
    // On the full circle 50 lands on 0 and is hidden; on the half circle the ends are apart, so 50
    // is shown. Other variants keep the default.
    if (variant == 0) e.showLast = 0;
    if (variant == 1) e.showLast = 1;
    Font(e, 0xFF000000, 8);
  });
  PrintedScaleTicks(r);
  Face(r, 4, 0xA0646464, 5, 0xE1E1E1E1);
  ScaleLayer(r);
  // The red inner ring repeats the outer labels with a sweep of -360, so it counts up in the
  // opposite direction: its 10 stands beside the outer ring's 90.
  RoundLabels(r, L"0,10,20,30,40,50,60,70,80,90,", 33, -360, 0xFFFF0000, 5);
  RoundLabels(r, L"0,10,20,30,40,50,60,70,80,90,", 40, 360, 0xFF000000, 9);
  PrintedScaleTicks(r);
  Face(r, 4, 0xFFFFFFFF, 5, 0xE1E1E1E1);
  FrameLayer(r, 3, 3, 94, 94);
  Frame(r, 17, {5, 0.1f, 0xFF464646}, {5, 0xFF2D2D2D, 0xFF000000}, {5, 0xFFB46CC3, 0xFF62183D}, 3);
  return r.Finish();
}

// Four values, each by its own rule on the variant.
std::unique_ptr<GDataRoot> CLibDialIndicator_3::Build(int width, int height, int variant) {
  // These rules need no table, so a variant outside 0 to 3 still gives a complete gauge: needle
  // length 50, picture 192, the smaller band and the 0xE1FFDC00 face.
  const double needleLength = variant == 0 || variant == 2 ? 65 : 50;
  const int codePicture = variant == 3 ? 191 : 192;
  const bool fullSector = variant == 1 || variant == 3;
  const ARGB face = variant == 2 ? 0xFFFFFFFF : variant == 3 ? 0xFF458964 : 0xE1FFDC00;

  Recipe r(width, height);
  NeedleLayer(r);
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 8);
    e.radius = 7;
    Border(e, 4, 0.1f, 0x5A000000);
    Fill(e, 5, 0xFFFFE65A, 0xFF525252);
  });
  BlackNeedle(r, 0, 4, needleLength, 50);
  PictureLayer(r, 59, 45, 16, 6, 193);
  PictureLayer(r, 29, 44, 10, 10, codePicture);
  ScaleLayer(r);
  // The needle keeps its -100 to 100 range under these labels, so 20 units make one label step: a
  // value of 20 stands at 216 degrees, where 0.1 is printed.
  RoundLabels(r, L"0,0.1,0.2,0.3,0.4,0.5,0.4,0.3,0.2,0.1,", 38, 360, 0xFF000000, 8);
  PrintedScaleTicks(r);
  Printed(r, L"Dravimont", 50, 71, 4.5, true);
  Printed(r, L"No. 1028F", 50, 76, 4);
  Printed(r, L"MADE IN US", 50, 81, 4);
  Printed(r, L"0.01 mm", 70, 55, 5);
  // The band covers 40 to 60 percent of the sweep, 324 to 396 degrees. That is centred on the 0.5
  // at the bottom and reaches the 0.4 on either side.
  r.Add<GMbRangeCircularAdom>([=](GMbRangeCircularAdom& e) {
    e.radius = fullSector ? 50 : 33.5;
    Widths(e, fullSector ? 50 : 33, fullSector ? 50 : 33);
    e.rangeMode = 1;
    Percent(e, 40, 20);
    e.placement = 0;
    Border(e, 5, 0.1f, 0x80000000);
    Fill(e, 0, 0xFFC80000, 0xFFF45D02);
  });
  Face(r, 5, 0xFFFFFFFF, 0, face);
  FrameLayer(r, 3, 3, 94, 94);
  Frame(r, 17, {4, 0.1f, 0xFF464646}, {5, 0xFF2D2D2D, 0xFF000000}, {7, 0xFF000000, 0xFF6E6E6E}, 2);
  return r.Finish();
}

namespace Templates {

// The number in an entry is its count of variants and has to follow the code: three rows in
// kDial1, two cases in SubDialLayer and the values 0 to 3 tested by CLibDialIndicator_3.
void AddDialIndicators(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLibDialIndicator_1", L"Circular Gauge", 3, Make<CLibDialIndicator_1>},
      {"CLibDialIndicator_2", L"Circular Gauge", 2, Make<CLibDialIndicator_2>},
      {"CLibDialIndicator_3", L"Circular Gauge", 4, Make<CLibDialIndicator_3>},
  });
}

}  // namespace Templates
