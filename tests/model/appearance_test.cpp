/*
 * Checks the appearance records shared by gauge elements: their exact bytes, reading them back,
 * the pens, brushes and fonts made from them, the picture rules and mask clipping. Write turns a
 * record into bytes, which are compared either with literals or with a second write after reading.
 * The remaining tests set fields directly and look at the objects or regions that result.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "canvas/png_resource.h"
#include "model/appearance.h"
#include "model/mask.h"
#include "model/picture_element.h"
#include "model/v3_update.h"

namespace {

using namespace GGauge;
using Bytes = std::vector<uint8_t>;

// The record is taken by non-const reference because Serialize works in both directions: an empty
// stream collects the bytes, while a stream built from bytes is read into the record.
template <typename Record>
Bytes Write(Record& r) {
  ByteStream s;
  r.Serialize(s);
  return s.bytes;
}

// Gives the float's bytes as they lie in memory, so 1.0f becomes 00 00 80 3F on a little-endian
// machine.
Bytes F32(float v) {
  Bytes b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(Appearance, RecordLayoutsFieldByField) {
  FillHelper fill;
  // Integers and ARGB colours are stored low byte first, so opaque black, 0xFF000000, appears as
  // 0, 0, 0, 0xFF. These literals pin the stored format: reordering or resizing a field breaks the
  // comparison.
  EXPECT_EQ(Write(fill), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0xA9, 0xA9, 0xA9, 0xFF, 0, 0, 0, 0xFF, 100, 0, 0, 0}));

  MaskHelper mask;
  mask.enabled = 1;
  mask.rect = Draw3::Position(Gdiplus::RectF(10, 10, 80, 80));
  EXPECT_EQ(Write(mask), Cat({{0, 0, 0, 0, 1, 0, 0, 0}, F32(10), F32(10), F32(80), F32(80)}));

  ShadowHelper shadow;
  shadow.enabled = 1;
  EXPECT_EQ(Write(shadow), Cat({{1, 0, 0, 0}, F32(0.5f), F32(0.5f), {0x80, 0x80, 0x80, 0x80}}));

  BorderHelper border;
  EXPECT_EQ(Write(border), Cat({{1, 0, 0, 0, 4, 0, 0, 0}, F32(0.1f), {0, 0, 0, 0xFF}}));

  FontHelper font;
  font.bold = 1;
  // The face name is stored with one byte per letter and a closing zero; the next four bytes are
  // the colour. The size follows as an eight-byte double and bold as a four-byte integer.
  EXPECT_EQ(Write(font), Cat({{1, 0, 0, 0, 'T', 'a', 'h', 'o', 'm', 'a', 0, 0, 0, 0, 0xFF},
                              {0, 0, 0, 0, 0, 0, 0x24, 0x40},  // 10.0
                              {1, 0, 0, 0}}));

  TickHelper ticks;
  EXPECT_EQ(Write(ticks), (Bytes{1, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}));

  IRangeType range;
  range.rangeMode = 2;
  EXPECT_EQ(Write(range).size(), 4u + 6 * 8);
  EXPECT_EQ(Write(range)[0], 2);

  FillHelperEx rim;
  const Bytes rimBytes = Write(rim);
  ASSERT_EQ(rimBytes.size(), 24u + 4 + 16);
  double ratio;
  // The base fill takes 24 bytes, then come a four-byte field and two doubles, so the second
  // double starts at 24 + 4 + 8 = 36. It was widened from a float, hence the comparison with
  // double(0.3f) and not with 0.3.
  std::memcpy(&ratio, rimBytes.data() + 36, 8);
  EXPECT_EQ(ratio, double(0.3f));
}

// Each record read back from what it wrote writes the same bytes again.
TEST(Appearance, RecordsReadBackWhatTheyWrote) {
  // Both records arrive by value, so the caller's objects stay unchanged. Nothing may remain
  // unread, which catches a reader that takes fewer bytes than the writer produced.
  auto roundTrip = [](auto original, auto blank) {
    const Bytes first = Write(original);
    ByteStream in(first);
    blank.Serialize(in);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(Write(blank), first);
  };
  FillHelper fill;
  fill.type = 3;
  fill.color1 = 0x11223344u;
  ImageHolder image;
  ImageHolder::Attach(image, new Gdiplus::Bitmap(7, 5));
  IV3Update v3;
  // Setting a real bitmap makes the second fill round trip carry picture data as well as plain
  // fields.
  v3.SetPicture(&image);
  roundTrip(fill, FillHelper());
  roundTrip(v3.fill, FillHelper());
  FontHelper font;
  font.face = L"Dé";
  font.size = 12.5;
  roundTrip(font, FontHelper());
  MaskHelper mask;
  mask.shape = 3;
  mask.rect = Draw3::Position(Gdiplus::RectF(1, 2, 3, 4));
  roundTrip(mask, MaskHelper());
  ShadowHelper shadow;
  shadow.dx = -2;
  shadow.color = 0x01020304u;
  roundTrip(shadow, ShadowHelper());
  FillHelperEx rim;
  rim.rimWidth = 9;
  roundTrip(rim, FillHelperEx());
  IRangeType range;
  range.valueLength = 77;
  roundTrip(range, IRangeType());
}

TEST(Appearance, FactoriesForOneDraw) {
  BorderHelper border;
  auto pen = CreateGBorder(border, 1.6);
  ASSERT_NE(pen, nullptr);
  // The width scales with the unit: 0.1 x 1.6 = 0.16. A width of 0.00005 would scale to 0.00008,
  // and such a thin border gives no pen at all.
  EXPECT_NEAR(pen->width, 0.16f, 1e-6);
  EXPECT_EQ(pen->type, Draw3::BorderSolid);
  EXPECT_EQ(pen->color, 0xFF000000u);
  border.width = 0.00005f;
  EXPECT_EQ(CreateGBorder(border, 1.6), nullptr);
  border.width = 1;
  border.type = Draw3::BorderNone;
  EXPECT_EQ(CreateGBorder(border, 1.6), nullptr);

  FillHelper fill;
  auto brush = CreateGFill(fill);
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(brush->type, Draw3::FillLinearForwardDiagonal);
  EXPECT_EQ(brush->color1, 0xFFA9A9A9u);
  EXPECT_EQ(brush->color2, 0xFF000000u);
  fill.type = Draw3::FillNone;
  EXPECT_EQ(CreateGFill(fill), nullptr);
  fill.usePicture = 1;  // the picture whatever the colour fill's type
  brush = CreateGFill(fill);
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(brush->type, Draw3::FillPictureFit);
  // The brush points at the fill's own picture instead of copying it, so the fill must outlive the
  // brush.
  EXPECT_EQ(brush->picture, &fill.picture);

  const struct {
    double size, unit;
    // Heights are cut to whole pixels, not rounded: 10 x 1.55 = 15.5 gives 15 and 7.5 gives 7. The
    // third row computes its unit in float, which lands slightly above 1.6 and still gives 16.
    int32_t bold, height, weight;
  } fonts[] = {{10, 1.6, 0, 16, 400}, {10, 1.55, 1, 15, 700}, {10, double(160 / 100.0f), 0, 16, 400}, {7.5, 1, 0, 7, 400}};
  for (const auto& f : fonts) {
    FontHelper font;
    font.size = f.size;
    font.bold = f.bold;
    font.color = 0xFF123456u;
    auto g = font.CreateGFont(f.unit);
    EXPECT_EQ(g->height, f.height) << f.size << " x " << f.unit;
    EXPECT_EQ(g->weight, f.weight);
    EXPECT_EQ(g->face, L"Tahoma");
    EXPECT_EQ(g->color, 0xFF123456u);
  }

  ShadowHelper shadow;
  auto shade = shadow.CreateFill();
  EXPECT_EQ(shade->type, Draw3::FillSolid);
  EXPECT_EQ(shade->color1, 0x80808080u);
  EXPECT_EQ(shade->color2, 0x80808080u);
}

TEST(Appearance, StyleAndPictureRules) {
  ImageHolder image;
  ImageHolder::Attach(image, new Gdiplus::Bitmap(4, 3));
  IV3Update v3;
  EXPECT_EQ(v3.StyleKind(kStyleUserPicture), 2);
  EXPECT_EQ(v3.StyleKind(0), 0);
  EXPECT_EQ(v3.StyleKind(3), 0);

  // Start from another picture type, so that the check below shows SetPicture putting it back to
  // fit.
  v3.fill.pictureType = Draw3::FillPictureStretch;
  v3.SetPicture(&image);
  EXPECT_EQ(v3.style, kStyleUserPicture);
  EXPECT_EQ(v3.fill.usePicture, 1);
  EXPECT_EQ(v3.fill.pictureType, Draw3::FillPictureFit);
  EXPECT_EQ(v3.fill.picture.GetCellCount(), 1);
  ASSERT_NE(v3.fill.picture.image.image, nullptr);
  EXPECT_NE(v3.fill.picture.image.image, image.image);  // an owned image is copied

  v3.SetStyle(kStyleUserPicture);
  EXPECT_EQ(v3.fill.usePicture, 1);
  EXPECT_EQ(v3.fill.picture.GetCellCount(), 1);
  // A null picture alone leaves the picture in use; dropping it takes a change to another style,
  // as the next call makes.
  v3.SetPicture(nullptr);
  EXPECT_EQ(v3.fill.usePicture, 1);
  v3.SetPictureOrStyle(nullptr, 3);
  EXPECT_EQ(v3.style, 3);
  EXPECT_EQ(v3.fill.usePicture, 0);
  EXPECT_EQ(v3.fill.picture.GetCellCount(), 0);
  EXPECT_EQ(v3.fill.picture.image.image, nullptr);
  // When a picture is given it wins and the style number is ignored; the number counts only when
  // the picture is null, as in the call above.
  v3.SetPictureOrStyle(&image, 3);
  EXPECT_EQ(v3.style, kStyleUserPicture);

  // A copy of the record holds its own copy of the picture.
  FillHelper copy = v3.fill;
  EXPECT_EQ(copy.picture.GetCellCount(), 1);
  ASSERT_NE(copy.picture.image.image, nullptr);
  EXPECT_NE(copy.picture.image.image, v3.fill.picture.image.image);
}

TEST(Appearance, LoadPictureResource) {
  GMbImage element;
  IMbV3Update::LoadPictureResource(element, kPngPictureElementPreset);
  EXPECT_EQ(element.style, kStyleUserPicture);
  EXPECT_EQ(element.fill.usePicture, 1);
  EXPECT_EQ(element.fill.pictureType, Draw3::FillPictureFit);
  ASSERT_NE(element.fill.picture.image.image, nullptr);
  EXPECT_EQ(element.fill.picture.image.image->GetWidth(), 205u);
  EXPECT_EQ(element.fill.picture.image.image->GetHeight(), 205u);

  // A resource that is not there: no picture, but the style and flags are set.
  GMbImage missing;
  missing.fill.pictureType = 101;
  IMbV3Update::LoadPictureResource(missing, 999999);
  EXPECT_EQ(missing.style, kStyleUserPicture);
  EXPECT_EQ(missing.fill.usePicture, 1);
  EXPECT_EQ(missing.fill.pictureType, Draw3::FillPictureFit);
  EXPECT_EQ(missing.fill.picture.image.image, nullptr);
}

TEST(Appearance, MaskPathAndRegions) {
  MaskHelper mask;
  mask.SetCanvas(Gdiplus::RectF(0, 0, 200, 100));  // logical box 50..150 wide
  // Mask coordinates are percentages of the centred 100 px square, so 0 to 50 covers x 50 to 100
  // on the canvas. That is why x 60 is visible while 40 and 110 are not.
  mask.rect = Draw3::Position(Gdiplus::RectF(0, 0, 50, 100));
  auto region = mask.CreateClipRegion();
  ASSERT_NE(region, nullptr);
  EXPECT_TRUE(region->IsVisible(60, 50));
  EXPECT_FALSE(region->IsVisible(40, 50));
  EXPECT_FALSE(region->IsVisible(110, 50));

  Gdiplus::GraphicsPath wide;
  wide.AddRectangle(Gdiplus::RectF(0, 40, 200, 20));
  // The result keeps only what lies in both the mask and the band, x 50 to 100 and y 40 to 60:
  // (60, 20) misses the band and (120, 50) misses the mask.
  auto hit = mask.IntersectRegion(&wide);
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->IsVisible(60, 50));
  EXPECT_FALSE(hit->IsVisible(60, 20));
  EXPECT_FALSE(hit->IsVisible(120, 50));
  EXPECT_EQ(mask.IntersectRegion(nullptr), nullptr);

  mask.shape = 1;  // any shape but the rectangle gives no clip
  EXPECT_EQ(mask.CreateClipPath(), nullptr);
  EXPECT_EQ(mask.CreateClipRegion(), nullptr);
  EXPECT_EQ(mask.IntersectRegion(&wide), nullptr);

  // Assignment copies the settings and both rectangles.
  MaskHelper other;
  other = mask;
  EXPECT_EQ(other.shape, 1);
  // The canvas is not among the bytes a mask writes, so the round-trip test cannot notice its loss
  // and it is compared here.
  EXPECT_EQ(Gdiplus::RectF(other.canvas), Gdiplus::RectF(0, 0, 200, 100));
  EXPECT_EQ(Gdiplus::RectF(other.rect), Gdiplus::RectF(0, 0, 50, 100));
}

}  // namespace
