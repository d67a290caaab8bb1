/*
 * Builds knob templates by name and variant, and checks their element order and selected fields.
 * Kinds covers all layers in one string, and At uses the positions within each layer. The last
 * test concerns picture knobs: it saves several trees of one template to bytes, paints into the
 * picture of one and saves again, to show that no tree shares pixels with another. That test
 * depends on its order, since the clone and the reference bytes must exist before the painting.
 */
#include "templates/knob_templates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/document.h"
#include "model/element_cap.h"
#include "stream/byte_stream.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image_codec.h"
#include "model/frame_styles.h"
#include "model/knobs.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/template_list.h"

using namespace GGauge;

namespace {

// Element kinds from the front to the back, layers separated by '|': K knob, P picture knob,
// S text labels, A adv. tick marks, T value labels, M tick marks, R scale ring, B band, C cap,
// L label, F frame.
std::string Kinds(const GDataRoot& root) {
  std::string out;
  for (const auto& layer : root.layers) {
    // A separator is written only once there is some output, so "KSSC|FF" means four elements and
    // then two. A tree without elements gives an empty string if it has at most one layer, and an
    // empty leading layer leaves no mark.
    if (!out.empty()) out += '|';
    for (const auto& e : layer->children) {
      switch (e->typeId) {
        case kTypeGMbKnob: out += 'K'; break;
        case kTypeGMbImageKnob: out += 'P'; break;
        case kTypeGMbAdvTickLabels: out += 'S'; break;
        case kTypeGMbAdvTickMarks: out += 'A'; break;
        case kTypeGMemberScalesTextRound: out += 'T'; break;
        case kTypeGMemberScalesRound: out += 'M'; break;
        case kTypeGMemberRangeRound: out += 'R'; break;
        case kTypeGMbRangeCircularAdom: out += 'B'; break;
        case kTypeGMemberCap: out += 'C'; break;
        case kTypeGMemberLabel: out += 'L'; break;
        case kTypeGMemberFrameRound: out += 'F'; break;
        // Unlisted kinds still occupy one letter, which keeps the positions usable as indexes for
        // At.
        default: out += '?';
      }
    }
  }
  return out;
}

// The element index restarts at zero after each '|' of the kinds string. A wrong index or a wrong
// type throws.
template <typename T>
T& At(GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

}  // namespace

TEST(KnobTemplatesTest, RecipesAsStated) {
  struct Case {
    const char* name;
    int variant;
    const char* kinds;
    // May be null: rows that expect an empty string, such as variants 12 and -1 of CLibKnob02,
    // have no element to look at.
    void (*check)(GDataRoot&);
  };
  const Case cases[] = {
      {"CLibKnob01", 0, "KSF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->divisions, 6);
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).style, 60);
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).snapToDivisions, 1);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 0, 1).labels, L"A1,B2,C3,D4,E5,STOP");
       }},
      {"CLibKnob01", 3, "KSF",
       [](GDataRoot& r) {
         // This variant has a narrow scale: 100 degrees from 130 on ends at 230, with 2 divisions
         // in place of the 6 of variant 0.
         EXPECT_EQ(r.layers[0]->startAngle, 130);
         EXPECT_EQ(r.layers[0]->sweepAngle, 100);
         EXPECT_EQ(r.layers[0]->divisions, 2);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 0, 1).placement, 1);
       }},
      {"CLibKnob02", 1, "KSSCF",
       [](GDataRoot& r) {
         // A negative sweep runs the scale from its start angle in the opposite direction.
         EXPECT_EQ(r.layers[0]->sweepAngle, -80);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 0, 1).radius, 58);
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).background.fill.color1, 0xFFBE0000u);
       }},
      {"CLibKnob02", 7, "KSSC|FF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.X, -1);
         EXPECT_EQ(r.layers[0]->sweepAngle, -60);
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).style, 60);
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).top.fill.type, 7);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 0, 2).font.color, 0xFF2D2D2Du);
         EXPECT_EQ(At<GMemberFrameRound>(r, 1, 1).fill.type, 10);
       }},
      {"CLibKnob02", 11, "KSSC|FF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).style, 60);
         EXPECT_EQ(r.layers[1]->sweepAngle, -60);
         EXPECT_EQ(At<GMemberFrameRound>(r, 1, 0).fill.type, 5);
       }},
      {"CLibKnob02", 12, "", nullptr},
      {"CLibKnob02", -1, "", nullptr},
      {"CLibKnob03", 1, "KLTMMRB",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).style, 61);
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).top.fill.color2, 0xFF911919u);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 6).startPercent, 70);
       }},
      {"CLibKnob03", 4, "KLTMMRB",
       [](GDataRoot& r) {
         // Compared with a freshly constructed knob instead of a number, so the check means "style
         // left alone" and follows a change of the default.
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).style, GMbKnob().style);
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).background.fill.color2, 0xFF691E1Eu);
       }},
      {"CLibKnob05", 1, "KTR",
       [](GDataRoot& r) {
         // A negative span makes the scale count down: it starts at 10 and ends at 10 - 10 = 0.
         EXPECT_EQ(r.layers[0]->minimum, 10);
         EXPECT_EQ(r.layers[0]->span, -10);
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).background.fill.color1, 0xFFFFD23Cu);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 0, 1).showLast, 0);
       }},
      {"CLibKnob06", 0, "KCS|BBB",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).style, 66);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 1, 2).fill.color1, 0xFFF03C28u);
       }},
      {"CLibKnob07", 0, "KAAAAS",
       [](GDataRoot& r) {
         // Four elements of the same kind follow the knob, at indexes 1 to 4. Index 3 hides its
         // last mark and index 4 shows it, so swapping the two would fail here although the kinds
         // string stays the same.
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 0, 3).showLast, 0);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 0, 3).style, 0);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 0, 4).arcSweep, -72);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 0, 4).showLast, 1);
       }},
      {"CLibKnob08", 0, "KLMMR",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 2).ticks.minorTicks, 0);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 3).ticks.minorCount, 5);
       }},
      {"CLibLogicKnob01", 2, "PMMT", [](GDataRoot& r) { EXPECT_EQ(At<GMbImageKnob>(r, 0, 0).style, 9); }},
      {"CLibLogicKnob02", 3, "PMMT", [](GDataRoot& r) { EXPECT_EQ(At<GMbImageKnob>(r, 0, 0).style, 6); }},
      {"CLibLogicKnob02", 9, "PMMT", [](GDataRoot& r) { EXPECT_EQ(At<GMbImageKnob>(r, 0, 0).style, 0); }},
      {"CLibLogicKnob03", 6, "PMMT",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbImageKnob>(r, 0, 0).style, 15);
         EXPECT_EQ(At<GMbImageKnob>(r, 0, 0).fill.usePicture, 1);
       }},
      {"CLibLogicKnob03", 0, "PMMT", [](GDataRoot& r) { EXPECT_EQ(At<GMbImageKnob>(r, 0, 0).style, 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.variant));
    std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(c.name);
    // Asserted because the pointer is used on the next line; a name that yields no template ends
    // the whole test, not just this row.
    ASSERT_TRUE(entry);
    std::unique_ptr<GDataRoot> root = entry->Build(128, 128, c.variant);
    EXPECT_EQ(Kinds(*root), c.kinds);
    if (c.check) c.check(*root);
  }
}

// The value is read after SetDemoValues, so this pins what that call writes into the tree, not
// what Build leaves there.
TEST(KnobTemplatesTest, Knob05ThumbnailShowsTheKnobAtOne) {
  CLibKnob05 entry;
  std::unique_ptr<GDataRoot> root = entry.Build(128, 128, 0);
  entry.SetDemoValues(root.get());
  EXPECT_EQ(root->layers[0]->children[0]->GetValue(), 1);
}

namespace {

// The document written for the tree.
std::vector<uint8_t> Saved(GDataRoot& root) {
  // The document only borrows the tree: callers hold it in a unique_ptr and save the same tree
  // more than once.
  GaugeDocument document;
  document.root = &root;
  ByteStream out;
  // EXPECT is needed here because the ASSERT macros return without a value, which a function
  // returning bytes does not allow. A failed write is reported and the bytes written so far are
  // returned.
  EXPECT_EQ(document.Write(out), 1);
  return out.bytes;
}

// Relies on the picture knob being the front element of the first layer, as in the "PMMT" rows.
GMbImageKnob& PictureKnob(GDataRoot& root) { return At<GMbImageKnob>(root, 0, 0); }

}  // namespace

// The strips are decoded as they are used; two trees built from one template still own separate
// pictures, and a tree saves the strip the build rendered.
TEST(KnobTemplatesTest, PictureKnobTreesOwnTheirStrips) {
  CLibLogicKnob01 entry;
  std::unique_ptr<GDataRoot> first = entry.Build(128, 128, 0);
  std::unique_ptr<GDataRoot> second = entry.Build(128, 128, 0);
  // The clone is taken before anything is painted, so it must keep the original pixels. Clone
  // hands back a raw pointer, which the unique_ptr takes over.
  std::unique_ptr<GDataRoot> copy(first->Clone());
  // A reference into the first tree, not a copy, so the drawing below changes that tree itself.
  ImageHolder& picture = PictureKnob(*first).fill.picture.image;
  ASSERT_NE(picture.image, nullptr);
  const int style = PictureKnob(*first).style;

  // The strip as the build rendered it, put into a third tree in place of the embedded one.
  std::unique_ptr<GDataRoot> rendered = entry.Build(128, 128, 0);
  {
    // The file number is kPngKnobStrip0 plus the knob's style, so style 4 would open the fourth
    // file after the base one. Binary mode keeps the PNG bytes from being translated on platforms
    // that convert line ends.
    std::ifstream in(std::string(DV_RENDERED_PNG_DIR) + "/" + std::to_string(kPngKnobStrip0 + style) + ".png",
                     std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::unique_ptr<Gdiplus::Bitmap> png = Gdiplus::DecodePng(bytes);
    ASSERT_TRUE(png);
    // release() gives up the bitmap, so that the unique_ptr does not delete it at the end of this
    // scope while the tree still uses it.
    ImageHolder::Attach(PictureKnob(*rendered).fill.picture.image, png.release());
  }
  const std::vector<uint8_t> want = Saved(*rendered);
  // The comparison sits inside EXPECT_TRUE, so a failure does not print two whole byte vectors.
  EXPECT_TRUE(Saved(*second) == want);

  // Drawn into, the first tree's strip changes alone.
  {
    // Scoped so that the Graphics is gone before pixels are read and the tree is saved. The filled
    // area of 400 x 233 contains the point (100, 100) probed below.
    Gdiplus::Graphics g(picture.image);
    Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF00FF00u));
    g.FillRectangle(&brush, 0.0f, 0.0f, 400.0f, 233.0f);
  }
  EXPECT_EQ(picture.image->GetPixelArgb(100, 100), 0xFF00FF00u);
  EXPECT_NE(PictureKnob(*second).fill.picture.image.image->GetPixelArgb(100, 100), 0xFF00FF00u);
  EXPECT_NE(PictureKnob(*copy).fill.picture.image.image->GetPixelArgb(100, 100), 0xFF00FF00u);
  // One pixel could agree by chance, so the saved bytes are compared as well. The painted tree
  // must now differ, which shows that saving takes the current picture and that the equalities
  // above mean something.
  EXPECT_TRUE(Saved(*copy) == want);
  EXPECT_TRUE(Saved(*second) == want);
  EXPECT_FALSE(Saved(*first) == want);
}
