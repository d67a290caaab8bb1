#pragma once
// The build steps every template shares, and setters named after the recipe notation (they live in
// entries/build_steps.h, shared with the element factories).
//
// Writing a template
// ------------------
// A template is a CAtomBase subclass (declared in its family's header, e.g. halvard_circular.h)
// that overrides Build and, only where its recipe says so, SetDemoValues. Build reads as the
// recipe: layers and elements in the order listed (front to back), each element's settings in
// the order listed, nothing written that the recipe does not name.
//
//   std::unique_ptr<GDataRoot> CLibExample::Build(int width, int height, int variant) {
//     Recipe r(width, height);                      // root, canvas, fresh name set
//     r.Layer([](GGroupLayer& l) {                  // "Layer: rect 3, 3, 94, 94; divisionCount 6"
//       Rect(l, 3, 3, 94, 94);
//       l.divisions = 6;
//     });
//     r.Add<GMemberCap>([](GMemberCap& e) {         // "1. cap: style 2; radius 5; border 5 / 0.1 /
//       Style(e, 2);                                //  0xFF686868; shadow 0.4 / 0.4"
//       e.radius = 5;
//       Border(e, 5, 0.1f, 0xFF686868);
//       Shadow(e, 0.4f, 0.4f);
//     });
//     return r.Finish();                            // name set cleared, root handed over
//   }
//
// - Layer<T> makes a layer of type T (GGroupLayer by default, GRotateLayer, DMPlotLayer), runs
//   the settings on it and only then adds it to the root; Add<T> does the same for an element of
//   the layer added last. Names ("Cap1", "Label2") are handed out as objects are added. If a
//   setting throws, the half-made object is freed and never added; if Build throws, the Recipe
//   frees the part of the tree it holds. Both return the added object for the rare recipe that
//   refers back to it.
// - Settings: write single fields directly (e.radius = 5, l.startAngle = 45); use the setters
//   of build_steps.h for the grouped notations (border t / w / c, fill t / c1 / c2, w / l / r, ...). Style
//   and Preset call the model's operations, so their place in the sequence matters exactly as in
//   the recipe. Colours are Gdiplus::ARGB written 0xAARRGGBB.
// - Variants: copy a recipe's variant table as a constexpr array of rows in the recipe's order
//   and pick the row with Row(table, variant), which gives null outside the table, so the
//   recipe's "any other variant" branch is an explicit if. Keep C integer semantics (v / k,
//   v % k) where a recipe does arithmetic on the variant. Layout routines are plain functions
//   taking the Recipe.
// - Showcase values: an override of SetDemoValues reaches elements by the recipe's numbering,
//   layer n and element n counted from 1, through SetValueAt, SetLayerValueAt, SetLayerRectAt and
//   SetDateTimeAt; each does nothing when the tree has no such object. Without an override the
//   default of CAtomBase applies.
// - Registration: add the class to the family's table in the family's source and the family to
//   the list in template_list.cpp (see template_list.h). Check a template with
//   dv_render --template NAME [--variant V] [--size W H] [--text OUT.txt] OUT.png.
#include "entries/build_steps.h"

namespace Templates {
using namespace Entries;
}  // namespace Templates
