/*
 * Builds round gauge templates and compares the element trees they return with literal numbers.
 * One test pins the shape of the ten-element template, one draws it and reads back a pixel, one
 * compares the text dumps of the fan-shaped variants, and a table covers the remaining templates.
 * In the table test, Kinds turns layer 0 into a string of letters, and At then reaches single
 * elements by the positions of those letters. Positions run from the front element to the back
 * one, so a reordered template breaks both the string and the indexed checks.
 */
#include "templates/halvard_circular.h"

#include <gtest/gtest.h>

#include <set>

#include "model/tree_text.h"
#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/template_list.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"

using namespace GGauge;

TEST(HalvardCircularTest, StartUpTemplateShape) {
  std::unique_ptr<GDataRoot> root = CLibHalvardCircular6().Build(160, 160, 0);
  EXPECT_EQ(root->canvas.Width, 160);
  EXPECT_EQ(root->canvas.Height, 160);
  ASSERT_EQ(root->layers.size(), 1u);
  GGroupLayer& layer = *root->layers[0];
  EXPECT_EQ(layer.instanceName, L"ControlLayer1");
  // Asserted rather than expected, because front(), back() and the indexes 2 and 3 below need the
  // elements to be there.
  ASSERT_EQ(layer.children.size(), 10u);
  EXPECT_EQ(layer.children.front()->instanceName, L"Cap1");
  EXPECT_EQ(layer.children.back()->typeId, kTypeGMemberFrameRound);
  // The names count from one while the indexes start at two: index 2 gives "Label" + (2 - 1) =
  // Label1 and index 3 gives Label2. The cast to a reference throws if the child is not a label,
  // so the kind is checked too.
  for (size_t i : {2u, 3u}) {
    auto& label = dynamic_cast<GMemberLabel&>(*layer.children[i]);
    EXPECT_EQ(label.instanceName, L"Label" + std::to_wstring(i - 1));
    EXPECT_EQ(label.text, L"Dravimont");
  }
}

TEST(HalvardCircularTest, CapLiesOverTheNeedleAtTheCentre) {
  // The cap is listed first, so it is drawn last: the centre shows the cap's grey, not the
  // needle's black.
  std::unique_ptr<GDataRoot> root = CLibHalvardCircular6().Build(160, 160, 0);
  Gdiplus::Bitmap bitmap(160, 160);
  {
    // The inner scope ends the Graphics before the pixel is read, so no drawing object is still
    // attached to the bitmap.
    Gdiplus::Graphics graphics(&bitmap);
    root->Draw(graphics);
  }
  // (80, 80) is the middle of the 160 x 160 bitmap. An ARGB value has alpha in its top byte and
  // blue in its lowest, so the shift by 24 tests for full opacity. The mask takes blue alone,
  // which is enough to tell a grey from black because a grey has equal channels.
  const Gdiplus::ARGB centre = bitmap.GetPixelArgb(80, 80);
  EXPECT_EQ(centre >> 24, 0xFFu);
  EXPECT_GT(centre & 0xFF, 0x60u);
}

TEST(HalvardCircularTest, FanVariantsDifferOnlyInTheLayerPlace) {
  // Only the rect and angle lines may differ from variant to variant.
  auto strip = [](std::string text) {
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end - start);
      // rfind with position 0 can match only at the start of the line, so it serves as a
      // starts-with test. The two leading spaces belong to the prefix: a rect line indented more
      // deeply is kept and must agree between variants.
      if (line.rfind("  rect.", 0) != 0 && line.rfind("  startAngle", 0) != 0 && line.rfind("  sweepAngle", 0) != 0)
        out += line + "\n";
      start = end + 1;
    }
    return out;
  };
  CLibHalvardFanShaped fan;
  const std::string first = TreeText(*fan.Build(128, 128, 0));
  // The set drops equal texts, so a size of 8 at the end proves that no two variants are the same.
  // The stripped comparison in the loop proves the other half, that nothing outside the rect and
  // angle lines differs.
  std::set<std::string> whole;
  for (int v = 0; v < 8; ++v) {
    const std::string text = TreeText(*fan.Build(128, 128, v));
    EXPECT_EQ(strip(text), strip(first)) << v;
    whole.insert(text);
  }
  EXPECT_EQ(whole.size(), 8u);

  std::unique_ptr<GDataRoot> root = fan.Build(128, 128, 4);
  EXPECT_EQ(root->layers[0]->rect.Y, 20);
  EXPECT_EQ(root->layers[0]->startAngle, 90);
  EXPECT_EQ(root->layers[0]->sweepAngle, 180);
  EXPECT_EQ(root->layers[0]->divisions, 6);
  // -1 and 8 lie just outside the range 0 to 7. A tree with its eight children is still built, but
  // the fields of the layer's rect add up to 0.
  for (int v : {-1, 8}) {
    root = fan.Build(128, 128, v);
    const Gdiplus::RectF& r = root->layers[0]->rect;
    EXPECT_EQ(r.X + r.Y + r.Width + r.Height, 0) << v;
    EXPECT_EQ(root->layers[0]->children.size(), 8u);
  }
}

namespace {

// Element kinds of layer 0 from the front to the back: C cap, N needle, M marker, L label, B band,
// T tick labels, K tick marks, A scale arc, F frame.
std::string Kinds(const GGroupLayer& layer) {
  std::string out;
  for (const auto& e : layer.children) {
    switch (e->typeId) {
      case kTypeGMemberCap: out += 'C'; break;
      case kTypeGMemberNeedleRound: out += 'N'; break;
      case kTypeGMemberMarkerRound: out += 'M'; break;
      case kTypeGMemberLabel: out += 'L'; break;
      case kTypeGMbRangeCircularAdom: out += 'B'; break;
      case kTypeGMemberScalesTextRound: out += 'T'; break;
      case kTypeGMemberScalesRound: out += 'K'; break;
      case kTypeGMemberRangeRound: out += 'A'; break;
      case kTypeGMemberFrameRound: out += 'F'; break;
      // An unlisted kind still takes one place, so letter positions stay equal to child indexes,
      // and the string cannot match an expected one.
      default: out += '?';
    }
  }
  return out;
}

// Both indexes start at zero. at() throws on an index past the end and the reference cast throws
// on another element type, so a wrong position fails the test instead of reading an unrelated
// object.
template <typename T>
T& At(GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

}  // namespace

// Each row names a template, the letters expected for its layer 0 and a function that checks
// selected fields. The index passed to At is the position of the letter in that row's string: in
// "CNBBBTKKF" index 3 is the second of three bands and index 8 the frame.
TEST(HalvardCircularTest, RecipesAsStated) {
  struct Case {
    std::unique_ptr<CAtomBase> (*make)();
    const char* kinds;
    // A plain function pointer, so the lambdas in the table can capture nothing and must reach all
    // they check through the root.
    void (*check)(GDataRoot&);
  };
  using Templates::Make;
  const Case cases[] = {
      {Make<CLibHalvardCircular1>, "CNBBBTKKF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.Width, 98);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 8).style, 15);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 8).fill.usePicture, 1);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 0, 5).font.size, 6);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 3).radius, 24);
       }},
      {Make<CLibHalvardCircular2>, "CNMTKKBBBF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).style, 10);
         EXPECT_EQ(At<GMemberMarkerRound>(r, 0, 2).fill.color1, 0xFFC05F46u);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 5).style, 3);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 9).style, 16);
       }},
      {Make<CLibHalvardCircular3>, "CNTKKBF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 0, 2).font.color, 0xFFCFE4FEu);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 0, 2).font.bold, 1);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 3).ticks.minorCount, 9);
         // EXPECT_EQ compares floating-point values exactly, so 3.2 must come back as the very
         // same double, without a trip through float.
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 6).rim.rimWidth, 3.2);
       }},
      {Make<CLibHalvardCircular4>, "CNNTKABF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 2).radius, 40);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).shadow.color, 0xC8646464u);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 7).style, 17);
       }},
      {Make<CLibHalvardCircular5>, "CNBTKKAF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->divisions, 6);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).length, 36);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 7).rim.color1, 0xFFDBB23Fu);
       }},
      {Make<CLibHalvardCircular7>, "CNBBBTKKAF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 3).fill.color1, 0xFFFFD700u);
         EXPECT_EQ(At<GMemberRangeRound>(r, 0, 8).fill.color1, 0xFF6495EDu);
       }},
      {Make<CLibHalvardCircular8>, "CNTKKAF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->span, 1000);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).border.color, 0xFF0A4D97u);
       }},
      {Make<CLibHalvardCircular9>, "NCBTKKAF",
       [](GDataRoot& r) {
         // This row has the needle ahead of the cap, so the cap is at index 1. As the front
         // element is drawn last, the needle lies over the cap here.
         EXPECT_EQ(At<GMemberCap>(r, 0, 1).radius, 13.6);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 7).style, 19);
       }},
      {Make<CLibHalvardCircular10>, "CMTKKBF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->startAngle, 20);
         EXPECT_EQ(r.layers[0]->sweepAngle, 320);
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).style, GMemberCap().style) << "the cap keeps its default style";
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 0, 2).divisions, 2);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 3).ticks.minorCount, 8);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 5).border.width, 0);
       }},
      {Make<CLibHalvardCircular11>, "CNTKKAF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->span, 200);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 6).style, 0);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 6).fill.color2, 0xFF6E6E6Eu);
       }},
      {Make<CLibHalvardCircular_SmallAngle1>, "CNTKKA",
       [](GDataRoot& r) {
         // The kinds string describes layer 0 only, so the second layer with the frame has to be
         // checked here. A failed assert leaves just this lambda, and the loop goes on to the next
         // row.
         ASSERT_EQ(r.layers.size(), 2u);
         EXPECT_EQ(r.layers[0]->rect.Y, 97.5f);
         // The cap and the needle must carry the same mask. The height is compared with a float
         // literal, since 31.2f and the double 31.2 are not equal.
         for (const MaskHelper* mask : {&At<GMemberCap>(r, 0, 0).mask, &At<GMemberNeedleRound>(r, 0, 1).mask}) {
           EXPECT_EQ(mask->enabled, 1);
           EXPECT_EQ(mask->rect.X, 2);
           EXPECT_EQ(mask->rect.Height, 31.2f);
         }
         ASSERT_EQ(r.layers[1]->children.size(), 1u);
         EXPECT_EQ(At<GMemberFrameRound>(r, 1, 0).style, 8);
         EXPECT_EQ(r.layers[1]->rect.Height, 32);
       }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CAtomBase> entry = c.make();
    std::unique_ptr<GDataRoot> root = entry->Build(160, 160, 0);
    SCOPED_TRACE(c.kinds);
    // A mismatch here does not stop the row. The field checks still run, and At throws if the
    // positions no longer fit.
    EXPECT_EQ(Kinds(*root->layers[0]), c.kinds);
    c.check(*root);
  }
}
