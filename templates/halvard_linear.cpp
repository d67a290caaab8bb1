/*
 * Builds nine ready-made gauge trees and registers them as templates. Each Build opens a Recipe
 * for the given size, then mixes Layer calls, which set a rectangle and the scale geometry, with
 * Add calls, whose elements go into the layer opened last. The order of the Add calls is also the
 * stacking order: what is added first lies on top, so tracks come late in their layer and frames
 * sit in the last one. Finish hands the completed tree to the caller. The lambdas capture nothing,
 * so the look depends on constants alone, apart from the thermometer's variant.
 */
#include "templates/halvard_linear.h"

#include "model/element_columns.h"
#include "model/element_pointers_linear.h"
#include "model/frame_styles.h"
#include "model/knobs.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

// The bar lies between two sets of ticks. The major ticks are added before it and stay visible
// across it, while the minor ticks come after it and are overlaid wherever the bar reaches. Moving
// either Add call past the needle changes this.
std::unique_ptr<GDataRoot> CLibHalvardLinearBar1::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    // Rectangles are x, y, width and height on a scale of 0 to 100. Here 13.3 + 73.4 = 86.7, which
    // leaves 13.3 on the right as well, so x and width have to change together to keep the scale
    // centred.
    Rect(l, 13.3, 35.9, 73.4, 28.2);
    // This counts marks, not gaps: 6 marks leave 5 gaps, so a scale from 0 to 100 is labelled in
    // steps of 20.
    l.divisions = 6;
    l.orientation = 0;
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.width = 3.6;
    e.length = 16.8;
    e.offset = 0;
    e.placement = 1;
    MajorTicks(e);
    Border(e, 5, 0.1f, 0xFF262626);
    // An alpha of A0, 160 out of 255, lets the bar below show through the major ticks.
    Fill(e, 7, 0xA08CAEE7, 0xA08CA6D6);
  });
  r.Add<GMemberNeedleBarLine>([](GMemberNeedleBarLine& e) {
    e.width = 8.8;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 5, 0x64FFFFFF, 0xFFFF1919);
  });
  r.Add<GMemberRangeLinearAdom>([](GMemberRangeLinearAdom& e) {
    e.rangeMode = 1;
    // The two numbers are start and span, not start and end: the band begins at 20 percent and
    // runs for 80, so it ends at 100.
    Percent(e, 20, 80);
    e.startWidth = 10.2;
    // The band and the labels take opposite sides of the scale: a positive offset with placement 2
    // here, a negative one with placement 0 for the text.
    e.offset = 12.5;
    e.placement = 2;
    Border(e, 5, 0.2f, 0xFF00FF00);
    Fill(e, 1, 0x00FFFFFF, 0xFF00FF00);
  });
  r.Add<GMemberScalesTextLine>([](GMemberScalesTextLine& e) {
    e.offset = -13.8;
    e.placement = 0;
    Font(e, 0xFF213C6B, 10);
  });
  // Unlike the major ticks, these leave placement at the element's own default. If that default
  // moved, the two sets would no longer share a line.
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.width = 0.7;
    e.length = 13.9;
    e.offset = 0;
    MinorTicks(e, 9);
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 0, 0xFFD6D6D6, 0xFF8CA6D6);
  });
  // Added last in this layer so that it lies behind the ticks and the bar. Its 19.7 exceeds both
  // the 16.8 of the major ticks and the 8.8 of the bar, which leaves a margin of track visible
  // around them.
  r.Add<GMemberRangeLinearRect>([](GMemberRangeLinearRect& e) {
    e.startWidth = 19.7;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 0, 0xFFDCDCDC, 0xFF0055C6);
  });
  // The frame needs a layer of its own because it is wider than the scale: it spans 3 to 97, while
  // the scale stops at 13.3 and 86.7. The vertical values are the same in both layers and have to
  // be kept equal by hand.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 35.9, 94, 28.2);
    l.orientation = 0;
  });
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    Style(e, 19);
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 3, 0xFFFFFFFF, 0xFFDCDCDC);
    Rim(e, 8, 0xFF84B6FF, 0xFF0055C6);
    RimWidth(e, 3.7);
  });
  return r.Finish();
}

// There are no minor ticks here, and the track is only 3.6 wide against 10.2 for the bar. The
// track therefore reads as a thin line that the bar covers as it grows, not as a channel around
// it.
std::unique_ptr<GDataRoot> CLibHalvardLinearBar2::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 10.6, 31.9, 78.8, 36.2);
    l.divisions = 6;
    l.orientation = 0;
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.width = 2.9;
    e.length = 15.2;
    e.offset = 0;
    e.placement = 1;
    MajorTicks(e);
    Border(e, 4, 0.1f, 0x3CFFFFFF);
    Fill(e, 0, 0xFF3F89EA, 0xFF8CA6D6);
  });
  r.Add<GMemberNeedleBarLine>([](GMemberNeedleBarLine& e) {
    e.width = 10.2;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF262626);
    // Both colours carry an alpha of C8, 200 out of 255, so the thin track stays faintly visible
    // through the bar.
    Fill(e, 5, 0xC8FFFFFF, 0xC8FF1919);
  });
  r.Add<GMemberRangeLinearAdom>([](GMemberRangeLinearAdom& e) {
    e.rangeMode = 1;
    Percent(e, 20, 80);
    e.startWidth = 9.4;
    e.offset = 10.2;
    e.placement = 2;
    Border(e, 5, 0.2f, 0xFF00FF00);
    Fill(e, 1, 0x00FFFFFF, 0xFFFF0000);
  });
  r.Add<GMemberScalesTextLine>([](GMemberScalesTextLine& e) {
    e.offset = -13.8;
    e.placement = 0;
    Font(e, 0xFFFFFFFF, 10);
  });
  r.Add<GMemberRangeLinearRect>([](GMemberRangeLinearRect& e) {
    e.startWidth = 3.6;
    e.placement = 1;
    Border(e, 4, 0.1f, 0xFFB9B9B9);
    Fill(e, 0, 0xFFE5E5E5, 0xFF0055C6);
  });
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 31.9, 94, 36.2);
    l.orientation = 0;
  });
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    Style(e, 18);
    Border(e, 4, 0.1f, 0xDCBFBFBF);
    Fill(e, 3, 0xFF6B6B6B, 0xFFA8A8A8);
    Rim(e, 8, 0xFF000000, 0xFF646464);
    RimWidth(e, 1.5);
  });
  return r.Finish();
}

// Both tick sets are added before the bar, so major and minor ticks alike stay readable on top of
// it.
std::unique_ptr<GDataRoot> CLibHalvardLinearBar3::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 10.5, 30, 79, 40);
    l.divisions = 6;
    l.orientation = 0;
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    Style(e, 0);
    e.width = 2.3;
    e.length = 16;
    e.offset = 0;
    e.placement = 1;
    MajorTicks(e);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 7, 0xFF789DCD, 0xFF7DA8DC);
  });
  // Offset and placement match the major ticks, which keeps both sets on one line. A minor tick
  // that lands on a major one disappears beneath it, being 1 wide and 7.3 long against 2.3 and 16.
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    Style(e, 0);
    e.width = 1;
    e.length = 7.3;
    e.offset = 0;
    e.placement = 1;
    MinorTicks(e, 9);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 0, 0xC8A5A5A5, 0xFFF3F3F3);
  });
  r.Add<GMemberNeedleBarLine>([](GMemberNeedleBarLine& e) {
    e.width = 12.3;
    e.placement = 1;
    Border(e, 4, 0.1f, 0x80848484);
    Fill(e, 5, 0xDCE7F0FA, 0xFF619FF3);
  });
  r.Add<GMemberRangeLinearAdom>([](GMemberRangeLinearAdom& e) {
    e.rangeMode = 1;
    Percent(e, 20, 80);
    e.startWidth = 10.2;
    e.offset = 12.3;
    e.placement = 2;
    Border(e, 5, 0.1f, 0xA07D7D7D);
    Fill(e, 1, 0x00000000, 0xFFF6F621);
  });
  r.Add<GMemberScalesTextLine>([](GMemberScalesTextLine& e) {
    e.offset = -13.8;
    e.placement = 0;
    Font(e, 0xFF193A68, 10);
  });
  r.Add<GMemberRangeLinearRect>([](GMemberRangeLinearRect& e) {
    e.startWidth = 20.2;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF3D4B65);
    // The first colour has an alpha of only 32 hex, 50 out of 255, so the frame on the second
    // layer shows through the track.
    Fill(e, 0, 0x32808080, 0xFFF0F0F0);
  });
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 30, 94, 40);
    l.orientation = 0;
  });
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    Style(e, 19);
    Border(e, 4, 0.1f, 0xFF777777);
    Fill(e, 3, 0xFFCCDAE2, 0xFFA9A9A9);
    Rim(e, 8, 0xFFB4C5CF, 0xFF000000);
    RimWidth(e, 6);
  });
  return r.Finish();
}

// The marker is added before everything else and so passes above the ticks, the band and the
// labels. Its length of 28 exceeds the 20.2 of the track, which makes it stand out beyond the
// track's edges.
std::unique_ptr<GDataRoot> CLibHalvardLinearMarker2::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 10.5, 36, 79, 28);
    l.divisions = 6;
    l.orientation = 0;
  });
  r.Add<GMemberNeedleMarkerLine>([](GMemberNeedleMarkerLine& e) {
    Style(e, 0);
    e.width = 12.3;
    e.length = 28;
    e.placement = 1;
    Border(e, 4, 1.6f, 0xDC323232);
    Fill(e, 5, 0xDCE7F0FA, 0xFF619FF3);
    Shadow(e, 2.2f, 2.2f, 0xB4646464);
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    Style(e, 0);
    e.width = 2.3;
    e.length = 16;
    e.offset = 0;
    e.placement = 1;
    MajorTicks(e);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 7, 0xFF789DCD, 0xFF7DA8DC);
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    Style(e, 0);
    e.width = 1;
    e.length = 7.3;
    e.offset = 0;
    e.placement = 1;
    MinorTicks(e, 9);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 0, 0xC8A5A5A5, 0xFFF3F3F3);
  });
  r.Add<GMemberRangeLinearAdom>([](GMemberRangeLinearAdom& e) {
    e.rangeMode = 1;
    Percent(e, 20, 80);
    e.startWidth = 10.2;
    e.offset = 12.3;
    e.placement = 2;
    Border(e, 5, 0.1f, 0xA07D7D7D);
    Fill(e, 1, 0x00FFFFFF, 0xE6FF0000);
  });
  r.Add<GMemberScalesTextLine>([](GMemberScalesTextLine& e) {
    e.offset = -15.8;
    e.placement = 0;
    Font(e, 0xFF193A68, 10);
  });
  r.Add<GMemberRangeLinearRect>([](GMemberRangeLinearRect& e) {
    e.startWidth = 20.2;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF3D4B65);
    Fill(e, 0, 0x32808080, 0xFFF0F0F0);
  });
  r.Layer([](GGroupLayer& l) {
    // The frame is two units taller than the scale layer at each end: it runs from 34 to 66, the
    // scale from 36 to 64.
    Rect(l, 3, 34, 94, 32);
    l.orientation = 0;
  });
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    Style(e, 19);
    Border(e, 4, 0.1f, 0xFF777777);
    Fill(e, 3, 0xFFCCDAE2, 0xFFA9A9A9);
    Rim(e, 8, 0xFFB4C5CF, 0xFF000000);
    RimWidth(e, 6);
  });
  return r.Finish();
}

// The marker is on top, as in CLibHalvardLinearMarker2, but here the coloured band and the labels
// are added before both tick sets, so they win wherever they overlap a tick.
std::unique_ptr<GDataRoot> CLibHalvardLinearMarker1::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 11.3, 36, 77.4, 28);
    l.divisions = 6;
    l.orientation = 0;
  });
  r.Add<GMemberNeedleMarkerLine>([](GMemberNeedleMarkerLine& e) {
    Style(e, 1);
    e.width = 12.3;
    e.length = 25.4;
    e.placement = 1;
    Border(e, 4, 0.2f, 0xC82F2F2F);
    Fill(e, 3, 0xA0FFFFFF, 0xDC6896CD);
  });
  r.Add<GMemberRangeLinearAdom>([](GMemberRangeLinearAdom& e) {
    e.rangeMode = 1;
    Percent(e, 20, 80);
    e.startWidth = 10.2;
    e.offset = 10.9;
    e.placement = 2;
    Border(e, 5, 0.1f, 0xFF00FF00);
    Fill(e, 1, 0x00FFFFFF, 0xFFFF0000);
  });
  r.Add<GMemberScalesTextLine>([](GMemberScalesTextLine& e) {
    e.offset = -13.8;
    e.placement = 0;
    Font(e, 0xFFA9E5FF, 12);
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.width = 3.6;
    e.length = 16;
    e.offset = 0;
    e.placement = 1;
    MajorTicks(e);
    Border(e, 4, 0.1f, 0xC8E2E2E2);
    Fill(e, 0, 0xFFF07800, 0xA08CA6D6);
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.width = 2;
    e.length = 3.6;
    e.offset = 0;
    MinorTicks(e, 9);
    Border(e, 4, 0.1f, 0xA0E2E2E2);
    Fill(e, 0, 0xFF498BE3, 0xFF8CA6D6);
  });
  r.Add<GMemberRangeLinearRect>([](GMemberRangeLinearRect& e) {
    // This equals the length of the major ticks, so they cross the track from edge to edge. Change
    // both numbers together.
    e.startWidth = 16;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 8, 0xFF8F8F8F, 0xFF373737);
  });
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 36, 94, 28);
    l.orientation = 0;
  });
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    Style(e, 18);
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 3, 0xFF000000, 0xFF646464);
    Rim(e, 7, 0xFF6A6A6A, 0xFFBFBFBF);
    RimWidth(e, 3.7);
  });
  return r.Finish();
}

// The column must remain the first element of the first layer. SetDemoValues finds it by the
// position 1, 1 and not by type, so an element or layer put ahead of it would receive the demo
// value instead.
std::unique_ptr<GDataRoot> CLibHalvardLinearThermometer::Build(int width, int height, int variant) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 11, 22, 78, 60);
    // The scale runs from -40 to -40 + 90 = 50. Ten marks leave nine gaps, so one step is 90 / 9 =
    // 10 and the labels read -40, -30 and so on up to 50. A new span needs a matching number of
    // divisions to keep the labels on round tens.
    l.minimum = -40;
    l.span = 90;
    l.divisions = 10;
    // The value 2 stands the scale upright, where the bars use 0 for a horizontal one.
    l.orientation = 2;
  });
  r.Add<GMbNeedleThermometer>([](GMbNeedleThermometer& e) {
    e.w1 = 6;
    e.h1 = 5;
    e.h2 = 5;
    e.w2 = 12;
    Background(e, 3, 0xFFAEAEAE, 0xFF9F9F9F);
    Border(e, 4, 0.1f, 0xFF262626);
    Fill(e, 3, 0xFFD00000, 0xFFB00000);
  });
  r.Add<GMemberLabel>([](GMemberLabel& e) {
    // One character for degrees Celsius, written as an escape so that the encoding of the source
    // file cannot alter it.
    e.text = L"\u2103";
    // The negative y places the sign above the scale's own rectangle, which starts at 22. The
    // frame begins at 3, so there is room for it.
    At(e, 48.5, -15);
    Font(e, 0xFF000000, 15, 1);
  });
  r.Add<GMemberScalesTextLine>([](GMemberScalesTextLine& e) {
    // This clears the major ticks beside it, which start at 3 and, being 8 long, reach 11.
    e.offset = 14;
    e.placement = 2;
    Font(e, 0xC8000000, 8);
  });
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.width = 0.5;
    e.length = 8;
    e.offset = 3;
    e.placement = 2;
    MajorTicks(e);
    Border(e, 5, 0.1f, 0xFFFFFFFF);
    Fill(e, 0, 0xC8000000, 0xFF8ED343);
  });
  // The offset of 3 is the same as for the major ticks, so the inner ends line up and only the
  // outer ends differ, at 8 and 11.
  r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
    e.width = 0.4;
    e.length = 5;
    e.offset = 3;
    e.placement = 2;
    MinorTicks(e, 4);
    Border(e, 5, 0.1f, 0xFFFFFFFF);
    Fill(e, 0, 0xC8000000, 0xFF8ED343);
  });
  // Variant 0 also has the scale on the left; every other variant only the right one.
  if (variant == 0) {
    // This block mirrors the right-hand scale: the same sizes and colours, with the offsets
    // negated (14 becomes -14, 3 becomes -3) and placement 0 in place of 2. An edit to one side
    // has to be repeated on the other, or variant 0 turns lopsided.
    r.Add<GMemberScalesTextLine>([](GMemberScalesTextLine& e) {
      e.offset = -14;
      e.placement = 0;
      Font(e, 0xC8000000, 8);
    });
    r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
      e.width = 0.5;
      e.length = 8;
      e.offset = -3;
      e.placement = 0;
      MajorTicks(e);
      Border(e, 5, 0.1f, 0xFFFFFFFF);
      Fill(e, 0, 0xC8000000, 0xFF8ED343);
    });
    r.Add<GMemberScalesLine>([](GMemberScalesLine& e) {
      e.width = 0.4;
      e.length = 5;
      e.offset = -3;
      e.placement = 0;
      MinorTicks(e, 4);
      Border(e, 5, 0.1f, 0xFFFFFFFF);
      Fill(e, 0, 0xC8000000, 0xFF8ED343);
    });
  }
  r.Layer([](GGroupLayer& l) {
    // The frame is narrower than the scale layer, 30 to 70 against 11 to 89, but both are centred
    // on 50. That shared centre keeps the column in the middle of the frame.
    Rect(l, 30, 3, 40, 94);
    l.startAngle = 30;
    l.sweepAngle = 300;
    l.divisions = 6;
    l.orientation = 2;
  });
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    Style(e, 5);
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 3, 0xFFB95D00, 0xFF874400);
    Rim(e, 8, 0xFFFFA603, 0xFFFFE4B5);
    RimWidth(e, 3);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibHalvardKnob01::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    // The scale runs from 20 to 20 + 320 = 340 degrees, leaving a gap of 40 between its last mark
    // and its first.
    l.startAngle = 20;
    l.sweepAngle = 320;
  });
  r.Add<GMbKnob>([](GMbKnob& e) {
    Style(e, 0);
    e.size = 31.2;
    Border(e.background, 4, 0.2f, 0xFFF0F0F0);
    Fill(e.background, 1, 0xFF000000, 0xFF787878);
    Fill(e.top, 3, 0xFF8A8A8A, 0xFFFFFFFF);
    Fill(e.handle, 1, 0xFFD5D5D5, 0xFFFFFFFF);
  });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Widths(e, 3.8, 3.8);
    // The ring grows outwards from 30 and, with a width of 3.8, ends at 33.8, the radius where
    // both tick sets begin. Ticks 4.8 long then reach 38.6, just inside the text radius of 39. If
    // one of these numbers changes, the others have to follow.
    e.radius = 30;
    e.placement = 2;
    Border(e, 4, 0.1f, 0xC8000000);
    Fill(e, 0, 0xFFE53F0D, 0xFFF0F0F0);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 0.8, 4.8, 33.8);
    e.placement = 2;
    MinorTicks(e, 4);
    // Only the border type is set, so its width and colour stay at the element's defaults, unlike
    // the Border call on the major ticks.
    e.border.type = 5;
    Fill(e, 0, 0xFF000000, 0xFFCADAFF);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 1.6, 4.8, 33.8);
    e.placement = 2;
    Border(e, 5, 0.1f, 0xFF90B0D9);
    Fill(e, 0, 0xFF000000, 0xFF67A3C8);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 39;
    e.placement = 1;
    e.textStyle = 2;
    Font(e, 0xFF000000, 8);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibHalvardKnob02::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    // A full turn puts the end of the scale at the same angle as its start. For this reason the
    // major ticks and the labels below both clear showLast; otherwise the first and last numbers
    // would be printed over each other.
    l.startAngle = 0;
    l.sweepAngle = 360;
  });
  r.Add<GMbKnob>([](GMbKnob& e) {
    Style(e, 1);
    e.size = 31.2;
    Border(e.background, 4, 0.2f, 0xFF000000);
    Fill(e.background, 1, 0xFF1B3B6A, 0xFF086390);
    Fill(e.top, 3, 0xFF056798, 0xFF0485C6);
    Fill(e.handle, 7, 0xFFB9B9B9, 0xFFFFFFFF);
  });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Widths(e, 3.8, 3.8);
    e.radius = 30;
    e.placement = 2;
    Border(e, 5, 0.1f, 0xC8000000);
    Fill(e, 0, 0xFF4164DC, 0xFFF0F0F0);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 9);
    // These ticks start at 34 and end at 38, while the major ones run from 33.8 to 38.8 and so
    // protrude slightly at both ends.
    WLR(e, 1.5, 4, 34);
    e.placement = 2;
    MinorTicks(e, 4);
    e.border.type = 5;
    Fill(e, 0, 0xFF000000, 0xFFCADAFF);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 0.6, 5, 33.8);
    e.placement = 2;
    e.showLast = 0;
    Border(e, 5, 0.1f, 0xFF90B0D9);
    Fill(e, 0, 0xFF000000, 0xFF67A3C8);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 39;
    e.placement = 1;
    e.textStyle = 2;
    e.showLast = 0;
    Font(e, 0xFF000000, 8);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibHalvardKnob03::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    l.startAngle = 45;
    l.sweepAngle = 210;
    // Four marks over 210 degrees are 70 apart: 45, 115, 185 and 255. The four comma-separated
    // labels fall on them in order, so this count has to match the list.
    l.divisions = 4;
  });
  r.Add<GMbKnob>([](GMbKnob& e) {
    Style(e, 2);
    e.size = 36;
    Border(e.background, 5, 0.2f, 0xFFF0F0F0);
    Fill(e.background, 5, 0xFFDCDCDC, 0xFF464646);
    Fill(e.top, 1, 0xFF828282, 0xFFDCDCDC);
    Fill(e.handle, 1, 0xFF767676, 0xFFCCCCCC);
    // The knob comes to rest on the four marks of this layer, not between them, so its position
    // always names one of the labels.
    e.snapToDivisions = 1;
  });
  r.Add<GMbAdvTickLabels>([](GMbAdvTickLabels& e) {
    e.labels = L"STOP,ODD,EVEN,O+E";
    e.radius = 37;
    e.placement = 2;
    e.style = 2;
    Font(e, 0xFF323232, 10);
    // Set after Font so that this line has the last word on the weight.
    e.font.bold = 0;
  });
  // The coloured ring needs its own angles so that each label sits in the middle of a band. A
  // quarter of 280 degrees is 70, so the bands are 10 to 80, 80 to 150, 150 to 220 and 220 to 290,
  // with their centres at 45, 115, 185 and 255, exactly the label angles above. The bands are
  // added from the last quarter to the first.
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 2, 96, 96);
    l.startAngle = 10;
    l.sweepAngle = 280;
    l.divisions = 4;
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    e.rangeMode = 1;
    Percent(e, 75, 25);
    Widths(e, 15, 15);
    e.radius = 35;
    e.placement = 2;
    Border(e, 5, 0.1f, 0x507D7D7D);
    Fill(e, 0, 0xFF0050C8, 0xFFFF0000);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    e.rangeMode = 1;
    Percent(e, 50, 25);
    Widths(e, 15, 15);
    e.radius = 35;
    e.placement = 2;
    Border(e, 5, 0.1f, 0x507D7D7D);
    Fill(e, 0, 0xFF5AB450, 0xFFFF0000);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    e.rangeMode = 1;
    Percent(e, 25, 25);
    Widths(e, 15, 15);
    e.radius = 35;
    e.placement = 2;
    Border(e, 5, 0.1f, 0x507D7D7D);
    Fill(e, 0, 0xFFF0D23C, 0xFFFF0000);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    e.rangeMode = 1;
    Percent(e, 0, 25);
    Widths(e, 15, 15);
    e.radius = 35;
    e.placement = 2;
    Border(e, 5, 0.1f, 0x507D7D7D);
    Fill(e, 0, 0xFFF03C28, 0xFFFF0000);
  });
  return r.Finish();
}

// The thumbnail shows the column at 40, not the default's 65.
void CLibHalvardLinearThermometer::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 1, 40); }

namespace Templates {

// Appends to the list, so entries already there keep their places. The number in each row is how
// many variants the class offers: 2 for the thermometer, which tells 0 from the rest, and 1 for
// the classes that ignore the argument. A new variant stays unannounced until this number is
// raised.
void AddHalvardLinear(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLibHalvardLinearBar1", L"Linear Gauge", 1, Make<CLibHalvardLinearBar1>},
      {"CLibHalvardLinearBar2", L"Linear Gauge", 1, Make<CLibHalvardLinearBar2>},
      {"CLibHalvardLinearBar3", L"Linear Gauge", 1, Make<CLibHalvardLinearBar3>},
      {"CLibHalvardLinearMarker2", L"Linear Gauge", 1, Make<CLibHalvardLinearMarker2>},
      {"CLibHalvardLinearMarker1", L"Linear Gauge", 1, Make<CLibHalvardLinearMarker1>},
      {"CLibHalvardLinearThermometer", L"Thermometer", 2, Make<CLibHalvardLinearThermometer>},
      {"CLibHalvardKnob01", L"Knob", 1, Make<CLibHalvardKnob01>},
      {"CLibHalvardKnob02", L"Knob", 1, Make<CLibHalvardKnob02>},
      {"CLibHalvardKnob03", L"Knob", 1, Make<CLibHalvardKnob03>},
  });
}

}  // namespace Templates
