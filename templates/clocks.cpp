/*
 * Builds two analogue clock faces as trees of layers and elements through a Recipe. A 0 to 60
 * layer takes the caps, the second hand and the minute hand, then a 0 to 12 layer takes the hour
 * hand, the caption, the marks or numerals and the frame. Elements join the layer opened last, so
 * the order of calls decides where they land. SetDemoValues reaches the hands by position in that
 * tree, so it and Build must change together.
 */
#include "templates/clocks.h"

#include <optional>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

// shadow e / c / dx / dy, or only shadow.enabled 0 where a face writes nothing else.
struct ShadowSpec {
  int enabled;
  // Without a colour, WriteShadow leaves dx and dy unwritten too, so the element keeps what it
  // had.
  std::optional<Gdiplus::ARGB> color;
  float dx, dy;
};
constexpr ShadowSpec kShadowOn{1, 0x80505050, 0.5f, 0.5f};
constexpr ShadowSpec kShadowOnlyOff{0, std::nullopt, 0, 0};

template <typename E>
void WriteShadow(E& e, const ShadowSpec& s) {
  e.shadow.enabled = s.enabled;
  if (!s.color) return;
  e.shadow.color = *s.color;
  e.shadow.dx = s.dx;
  e.shadow.dy = s.dy;
}

// One row of kFaces. Rows are filled by position, so a field added or moved here shifts the values
// after it, and two swapped colours still compile.
struct FaceColours {
  Gdiplus::ARGB smallCap, largeCap;
  ShadowSpec largeCapShadow;
  Gdiplus::ARGB second;
  ShadowSpec secondShadow;
  Gdiplus::ARGB minute;
  ShadowSpec handShadow;  // minute and hour hands
  Gdiplus::ARGB hour, caption, marks;
  int faceType;
  Gdiplus::ARGB face1, face2;
  int rimType;
  Gdiplus::ARGB rim1, rim2;
};

// The variant number is the row index. Rows 2 and 3 switch the large-cap and second-hand shadows
// off yet still write their colour and offsets, unlike kShadowOnlyOff.
const std::array<FaceColours, 4> kFaces{{
    {0xFFFFFFFF, 0xFFFFA78C, kShadowOn, 0xFFFFA78C, kShadowOn, 0xFFFFFFFF, kShadowOn, 0xFFFFFFFF, 0xFFFFFFFF,
     0xFFFFFFFF, 0, 0xFFD90C17, 0x32000000, 5, 0xFFFFFFFF, 0xFF525252},
    {0xFFFFFFFF, 0xFF000000, kShadowOn, 0xFFFFFFFF, kShadowOn, 0xFFFFFFFF, kShadowOnlyOff, 0xFFFFFFFF, 0xFFFFFFFF,
     0xFFC8C8C8, 5, 0xFF323232, 0xFF000000, 5, 0xFFFFFFFF, 0xFF525252},
    {0xFF000000, 0xFFC8C8C8, {0, 0x2C505050, 0.5f, 0.5f}, 0xFF000000, {0, 0x80505050, 0.5f, 0.5f}, 0xFF000000,
     kShadowOnlyOff, 0xFF000000, 0xFF000000, 0xFF000000, 10, 0xFFFFFFFF, 0xFFDCDCDC, 0, 0xFF000000, 0xFF525252},
    {0x64E6EDFF, 0xC8517B5C, {0, 0x2C505050, 0.5f, 0.5f}, 0x96517B5C, {0, 0x80505050, 0.5f, 0.5f}, 0x96D81F64,
     kShadowOnlyOff, 0xC8DF9B64, 0xFF78A6F4, 0xFF7372F1, 10, 0xFFFAEDFF, 0xFFE6EDFF, 5, 0xFFC7B9F7, 0xFF78A6F4},
}};

// The two concentric clock layers: 0 to 60 for minutes and seconds, 0 to 12 for hours.
void ClockLayer(Recipe& r, double span) {
  // Thirteen divisions give 13 marks 30 degrees apart, so the last falls on the first at 180
  // degrees, the top of the dial. With a span of 60 one unit is 6 degrees; with 12 it is 30.
  r.Layer([=](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    l.startAngle = 180;
    l.sweepAngle = 360;
    l.minimum = 0;
    l.span = span;
    l.divisions = 13;
  });
}

void Cap(Recipe& r, double radius, int fillType, Gdiplus::ARGB c1, const ShadowSpec& shadow) {
  r.Add<GMemberCap>([&](GMemberCap& e) {
    Style(e, 0);
    e.radius = radius;
    Border(e, 5, 0.1f, 0x41000000);
    Fill(e, fillType, c1, 0xFF0E0E0E);
    WriteShadow(e, shadow);
  });
}

void Hand(Recipe& r, int style, double width, double length, double radius, int fillType, Gdiplus::ARGB c1,
          Gdiplus::ARGB c2, const ShadowSpec& shadow) {
  r.Add<GMemberNeedleRound>([&](GMemberNeedleRound& e) {
    Style(e, style);
    WLR(e, width, length, radius);
    Border(e, 5, 0.1f, 0x40000000);
    Fill(e, fillType, c1, c2);
    WriteShadow(e, shadow);
  });
}

void Caption(Recipe& r, double y, Gdiplus::ARGB color) {
  r.Add<GMemberLabel>([=](GMemberLabel& e) {
    e.text = L"Dravimont";
    At(e, 50, y);
    Font(e, color, 7, 0);
  });
}

// Layers and elements are counted from 1. In CLib101215_Clock two caps come first, so the second
// hand is element 3 and the minute hand 4; CLib101215_Clock2 has one cap, which gives 2 and 3. The
// hour hand opens layer 2 in both.
void ClockDemoValues(GDataRoot* root, int secondHand, int minuteHand) {
  SetValueAt(root, 1, secondHand, 16.5);
  SetValueAt(root, 1, minuteHand, 28.5);
  SetValueAt(root, 2, 1, 8.5);
}

}  // namespace

std::unique_ptr<GDataRoot> CLib101215_Clock::Build(int width, int height, int variant) {
  Recipe r(width, height);
  ClockLayer(r, 60);
  // The range test comes before the cast, since a negative variant would turn into a huge index.
  const FaceColours* face = variant >= 0 && variant < int(kFaces.size()) ? &kFaces[size_t(variant)] : nullptr;
  if (!face) return r.Finish();  // one empty layer
  const FaceColours& f = *face;
  Cap(r, 0.8, 0, f.smallCap, ShadowSpec{0, std::nullopt, 0, 0});
  Cap(r, 2, 0, f.largeCap, f.largeCapShadow);
  Hand(r, 3, 2, 60, 43, 0, f.second, 0xFFFF0000, f.secondShadow);
  Hand(r, 1, 4, 55, 40, 0, f.minute, 0xFFFF0000, f.handShadow);
  ClockLayer(r, 12);
  Hand(r, 1, 5, 44, 34, 0, f.hour, 0xFFFF0000, f.handShadow);
  // Added after the hour hand, which therefore stays element 1 of its layer in this variant too.
  if (variant == 0) {
    r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {  // translucent overlay over the dial
      Style(e, 0);
      Border(e, 5, 3, 0xFF000000);
      Fill(e, 5, 0x1EFFFFFF, 0x32000000);
      Rim(e, 1, 0xFFF7F7F7, 0xFFA5A5A5);
      RimWidth(e, 5);
    });
  }
  Caption(r, 28, f.caption);
  r.Add<GMemberScalesRound>([&](GMemberScalesRound& e) {
    Style(e, 0);
    Border(e, 5, 0.1f, 0xB47A7A7A);
    Fill(e, 0, f.marks, 0xFF000000);
    WLR(e, 1.6, 6, 45);
    e.placement = 0;
    MajorTicks(e);
    // The mark at 12 would land on the one at 0, so one of the pair is dropped.
    e.showLast = 0;
  });
  r.Add<GMemberFrameRound>([&](GMemberFrameRound& e) {
    Style(e, 1);
    Border(e, 5, 3, 0xFF000000);
    Fill(e, f.faceType, f.face1, f.face2);
    Rim(e, f.rimType, f.rim1, f.rim2);
    RimWidth(e, 3);
  });
  return r.Finish();
}

void CLib101215_Clock::SetDemoValues(GDataRoot* root) { ClockDemoValues(root, 3, 4); }

std::unique_ptr<GDataRoot> CLib101215_Clock2::Build(int width, int height, int /*variant*/) {
  constexpr ShadowSpec kOff{0, 0x80505050, 0.5f, 0.5f};
  Recipe r(width, height);
  ClockLayer(r, 60);
  Cap(r, 1, 6, 0xFFC8C8C8, kOff);
  Hand(r, 8, 2, 45, 35, 7, 0xFF0F0F0F, 0xFFD2D2D2, kOff);
  Hand(r, 0, 5, 34, 31, 7, 0xFF0F0F0F, 0xFFD2D2D2, kOff);
  ClockLayer(r, 12);
  Hand(r, 0, 5, 28, 25, 7, 0xFF0F0F0F, 0xFFD2D2D2, kOff);
  Caption(r, 32, 0xFF2D2D2D);
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 35;
    e.placement = 0;
    e.textStyle = 1;
    e.decimals = 0;
    Font(e, 0xFFE3E3E3, 10, 0);
    // Drops the 0 so that the shared top position reads 12.
    e.showFirst = 0;
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 2);
    Border(e, 5, 3, 0xFF000000);
    Fill(e, 6, 0xFF282828, 0xFFBEBEBE);
    Rim(e, 5, 0xFFF6F6F6, 0xFF525252);
    RimWidth(e, 8);
  });
  return r.Finish();
}

void CLib101215_Clock2::SetDemoValues(GDataRoot* root) { ClockDemoValues(root, 2, 3); }

namespace Templates {

void AddClocks(std::vector<TemplateInfo>& list) {
  // The 4 matches the rows of kFaces, so a new face needs both changed; CLib101215_Clock2 ignores
  // its variant and has 1.
  list.insert(list.end(), {
      {"CLib101215_Clock", L"Clock", 4, Make<CLib101215_Clock>},
      {"CLib101215_Clock2", L"Clock", 1, Make<CLib101215_Clock2>},
  });
}

}  // namespace Templates
