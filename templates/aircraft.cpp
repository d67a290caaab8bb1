/*
 * Builds two instruments as trees of layers that hold drawing elements, and presets their values
 * for a demonstration. Each Build opens a layer on a Recipe, adds that layer's elements and goes
 * on to the next, until Finish returns the tree. What is added earlier is drawn over what comes
 * later, so the frames close the sequence. The demo setters find layers by position, counted from
 * 1, so reordering a Build changes what they move.
 */
#include "templates/aircraft.h"

#include "model/frame_styles.h"
#include "model/picture_element.h"
#include "model/rotate_layer.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

// L chooses between a rotating and a fixed layer. The division count is one more than the number
// of steps: 37 over a span of 360 gives 36 steps of 10.
template <typename L>
void Layer(Recipe& r, float x, float y, float w, float h, double start, double sweep, double minimum, double span,
           int divisions) {
  r.Layer<L>([=](L& l) {
    Rect(l, x, y, w, h);
    l.startAngle = start;
    l.sweepAngle = sweep;
    l.minimum = minimum;
    l.span = span;
    l.divisions = divisions;
  });
}

void Picture(Recipe& r, int pngId) {
  r.Add<GMbImage>([=](GMbImage& e) { Templates::Picture(e, pngId); });
}

// The compass card of the heading indicator.
void CompassCard(Recipe& r) {
  r.Add<GMbAdvTickLabels>([](GMbAdvTickLabels& e) {
    // Headings in tens of degrees, twelve names 30 degrees apart: 3 means 30, and E stands where 9
    // would.
    e.labels = L"N,3,6,E,12,15,S,21,24,W,30,33,";
    Font(e, 0xFFFFFFFF, 9, 1);
    e.radius = 35;
    e.placement = 2;
    e.style = 0;
  });
  r.Add<GMbAdvTickMarks>([](GMbAdvTickMarks& e) {
    Style(e, 3);
    Border(e, 5, 0.1f, 0x78000000);
    Fill(e, 0, 0xFFF7F387, 0x80000000);
    WLR(e, 5, 5, 43);
    e.placement = 0;
    // Nine marks on a full turn are 8 steps of 45 degrees; the last would fall on the first, so it
    // is left out.
    e.showLast = 0;
    e.divisions = 9;
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 7);
    Border(e, 5, 0.1f, 0xB47A7A7A);
    Fill(e, 3, 0xFFFFFFFF, 0xFF75CDF1);
    WLR(e, 2, 8, 43);
    e.placement = 0;
    MajorTicks(e);
    e.showLast = 0;
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 3);
    Border(e, 5, 0.1f, 0xB47A7A7A);
    Fill(e, 0, 0xFFFFFFFF, 0xFF75CDF1);
    WLR(e, 1.2, 6, 43);
    e.placement = 0;
    MinorTicks(e, 1);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 1);
    Border(e, 5, 0.1f, 0xFF000000);
    Fill(e, 0, 0xFF646464, 0xFFD7D7D7);
    Rim(e, 0, 0xFF2D2D2D, 0xFF1E1E1E);
    RimWidth(e, 3.5);
  });
}

// One blue angle scale of the attitude indicator: labels and a ring of major ticks.
void AngleScale(Recipe& r, double start, double minimum, double span) {
  // The sign of the span sets the direction. Start 240 with 30 and -60 runs from 30 at 240 degrees
  // to -30 at 300; start 60 with -30 and 60 runs from -30 to 30 at 120. Zero thus lies at 270 and
  // 90, level with each other.
  Layer<GGroupLayer>(r, 3, 3, 94, 94, start, 60, minimum, span, 7);
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    Font(e, 0xFF000000, 6);
    e.radius = 41;
    e.placement = 0;
    e.textStyle = 2;
    e.decimals = 0;
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 7);
    Border(e, 5, 0.1f, 0xB47A7A7A);
    Fill(e, 0, 0xFF418CF0, 0xFFF3F3F3);
    WLR(e, 1.5, 6, 40);
    e.placement = 0;
    MajorTicks(e);
  });
}

}  // namespace

// Variant 0 turns the aircraft over a fixed card; every other variant turns the card.
std::unique_ptr<GDataRoot> CLib110808_Aircraft::Build(int width, int height, int variant) {
  Recipe r(width, height);
  if (variant == 0) {
    Layer<GRotateLayer>(r, 20, 20, 60, 60, 0, 360, 0, 360, 37);
    Picture(r, 183);
    Layer<GGroupLayer>(r, 3, 3, 94, 94, 0, 360, 180, 360, 37);
  } else {
    Layer<GGroupLayer>(r, 20, 20, 60, 60, 0, 360, 180, 360, 37);
    Picture(r, 183);
    Layer<GRotateLayer>(r, 3, 3, 94, 94, 0, 360, 180, 360, 37);
  }
  // Both branches end with the card's layer open, so the card lands on the fixed layer for variant
  // 0 and on the rotating one otherwise.
  CompassCard(r);
  return r.Finish();
}

void CLib110808_Aircraft::SetDemoValues(GDataRoot* root) {
  // The variant is not known here, so both layers get the value; the rotating one is layer 1 for
  // variant 0 and layer 2 otherwise.
  SetLayerValueAt(root, 1, 30);
  SetLayerValueAt(root, 2, 30);
}

// The variant chooses the picture: a submarine for 0, an aircraft seen from behind otherwise.
std::unique_ptr<GDataRoot> CLib110808_Aircraft2::Build(int width, int height, int variant) {
  Recipe r(width, height);
  Layer<GRotateLayer>(r, 15, 15, 70, 70, 60, 60, 0, 100, 11);
  Picture(r, variant == 0 ? 185 : 184);
  AngleScale(r, 240, 30, -60);  // right-hand scale
  AngleScale(r, 60, -30, 60);   // left-hand scale
  Layer<GGroupLayer>(r, 2, 22, 96, 56, 60, 60, -180, 360, 7);
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 8);
    Border(e, 5, 0.1f, 0xFF000000);
    Fill(e, 5, 0xFFFFFFFF, 0xFFE7E7E7);
    Rim(e, 5, 0xFFA0A0A0, 0xFF383838);
    RimWidth(e, 1);
  });
  return r.Finish();
}

void CLib110808_Aircraft2::SetDemoValues(GDataRoot* root) { SetLayerValueAt(root, 1, 0); }

namespace Templates {

void AddAircraft(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLib110808_Aircraft", L"Circular Gauge", 2, Make<CLib110808_Aircraft>},
      {"CLib110808_Aircraft2", L"Circular Gauge", 2, Make<CLib110808_Aircraft2>},
  });
}

}  // namespace Templates
