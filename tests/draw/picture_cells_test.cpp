/*
 * Checks a picture that cuts one sheet into cells, each with a range of values, and hands out the
 * cell whose range holds a given value. The strips are synthetic: every frame carries its index in
 * its first and last pixel, the Set calls turn a strip into cells, and FrameShown tells which
 * frame GetPicture returned. Later tests follow the ownership of the image, since a picture copies
 * an owned image, shares a borrowed one and may be handed its own data, and then the byte record
 * that Serialize writes and reads.
 */
#include "draw/picture_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "stream/byte_stream.h"

namespace {

using Draw3::GShapePictureSingle;
using Draw3::PictureCellRect;
using Gdiplus::ARGB;
using Gdiplus::Bitmap;

// Frame i of a strip is recognised by two marker pixels: its first pixel holds FirstMark(i) and
// its last pixel LastMark(i), so a cut shows both where it starts and how large it is.
ARGB FirstMark(int i) { return 0xFF000000u | ARGB(i + 1); }
// The index goes into green here and into blue in FirstMark, so the two marks cannot be confused.
// Adding 1 keeps frame 0 apart from a pixel without a mark; one byte leaves room for 255 frames.
ARGB LastMark(int i) { return 0xFF000000u | (ARGB(i + 1) << 8); }

// A rotary strip of n square frames of side h - 2 inside a one-pixel grid.
std::unique_ptr<Bitmap> RotaryStrip(int n, int h) {
  // Neighbouring frames share a grid line, so the pitch is h - 1 and one closing line is added:
  // 120 frames at height 69 give 120 * 68 + 1 = 8161.
  auto strip = std::make_unique<Bitmap>(n * (h - 1) + 1, h);
  for (int i = 0; i < n; ++i) {
    const int x = 1 + i * (h - 1);
    strip->SetPixel(x, 1, Gdiplus::Color(FirstMark(i)));
    strip->SetPixel(x + h - 3, h - 2, Gdiplus::Color(LastMark(i)));
  }
  return strip;
}

// n frames of fw x h side by side.
std::unique_ptr<Bitmap> FrameStrip(int n, int fw, int h) {
  auto strip = std::make_unique<Bitmap>(n * fw, h);
  for (int i = 0; i < n; ++i) {
    strip->SetPixel(i * fw, 0, Gdiplus::Color(FirstMark(i)));
    strip->SetPixel(i * fw + fw - 1, h - 1, Gdiplus::Color(LastMark(i)));
  }
  return strip;
}

// The frame a returned picture shows, or -1 when it is none or no frame's cut.
int FrameShown(ImageHolder* picture) {
  if (picture == nullptr || picture->image == nullptr) return -1;
  const ARGB first = picture->image->GetPixelArgb(0, 0);
  const int i = int(first & 0xFF) - 1;
  const int w = int(picture->image->GetWidth()), h = int(picture->image->GetHeight());
  // A pixel without a mark gives index -1. The last pixel must carry the same index as the first,
  // so a cut that is shifted or has the wrong size is reported as -1 too.
  if (i < 0 || picture->image->GetPixelArgb(w - 1, h - 1) != LastMark(i)) return -1;
  return i;
}

struct Owned {
  explicit Owned(std::unique_ptr<Bitmap> b) { holder.image = b.release(); }
  ImageHolder holder;
};

TEST(PictureCells, NewPictureIsEmptyInModeOne) {
  GShapePictureSingle p;
  EXPECT_EQ(p.GetCellCount(), 0);
  EXPECT_EQ(p.GetMode(), 1);
  EXPECT_EQ(p.GetPicture(0), nullptr);
  EXPECT_EQ(p.image.image, nullptr);
}

TEST(PictureCells, RotaryStripOf120FramesCutsTheGridAndSharesTheCircle) {
  Owned strip(RotaryStrip(120, 69));
  ASSERT_EQ(strip.holder.image->GetWidth(), 8161u);
  GShapePictureSingle p;
  p.SetRotaryStrip(strip.holder);
  ASSERT_EQ(p.GetCellCount(), 120);
  EXPECT_EQ(p.GetMode(), 0);
  EXPECT_NE(p.image.image, strip.holder.image) << "an owned image is copied";
  EXPECT_EQ(p.cellRects[0], (PictureCellRect{1, 1, 67, 67}));
  EXPECT_EQ(p.cellRects[1], (PictureCellRect{69, 1, 67, 67}));
  EXPECT_EQ(p.cellRects[2], (PictureCellRect{137, 1, 67, 67}));
  // Each frame spans 360 / 120 = 3 degrees. Frame 0 starts at 270 and each later one 3 degrees
  // lower, so frame 90 starts at 270 - 270 = 0 and frame 91 at -3, which is stored as 357.
  struct Slice { int frame; double from, to; } slices[] = {{0, 270, 273}, {1, 267, 270}, {90, 0, 3}, {91, 357, 360}};
  for (const auto& s : slices) {
    EXPECT_DOUBLE_EQ(p.cellFrom[s.frame], s.from) << s.frame;
    EXPECT_DOUBLE_EQ(p.cellTo[s.frame], s.to) << s.frame;
  }
  struct Lookup { double value; int frame; } lookups[] = {
      {270, 0}, {272.9, 0}, {269.9, 1}, {-90, 0}, {630, 0}, {0, 90}, {2.5, 90}, {359.5, 91}, {3, 89}};
  // Values are brought into one turn first, so -90 and 630 both mean 270. A range includes its
  // start but not its end: 3 belongs to frame 89, which begins there, and not to frame 90.
  for (const auto& l : lookups) {
    ImageHolder* shown = p.GetPicture(l.value);
    ASSERT_NE(shown, nullptr) << l.value;
    EXPECT_EQ(shown->image->GetWidth(), 67u);
    EXPECT_EQ(FrameShown(shown), l.frame) << l.value;
  }
}

TEST(PictureCells, EveryValueFindsAFrameWhenTheCountDoesNotDivideTheCircle) {
  // Seven frames (s = 51.43 degrees) leave one slice across 0 degrees; three frames (s = 120) one
  // across 360. That slice's frame answers on both sides of 0.
  struct Case { int frames; double value; int frame; } cases[] = {
      {7, 321.5, 6}, {7, 359.9, 6}, {7, 0, 6}, {7, 12.8, 6}, {7, 12.9, 5}, {7, 321.4, 0}, {7, 270, 0},
      {3, 300, 0}, {3, 29.9, 0}, {3, 30, 2}, {3, 269.9, 1}};
  // With seven frames, frame 6 runs from 270 - 6 * 51.43 = -38.57, that is 321.43, across 0 to
  // 12.86, so 12.8 finds frame 6 and 12.9 frame 5. With three, frame 0 runs from 270 across 360 to
  // 30.
  for (const auto& c : cases) {
    Owned strip(RotaryStrip(c.frames, 11));
    GShapePictureSingle p;
    p.SetRotaryStrip(strip.holder);
    ASSERT_EQ(p.GetCellCount(), c.frames);
    EXPECT_EQ(FrameShown(p.GetPicture(c.value)), c.frame) << c.frames << " frames, value " << c.value;
  }
  Owned strip(RotaryStrip(7, 11));
  GShapePictureSingle p;
  p.SetRotaryStrip(strip.holder);
  for (double v = 0; v < 360; v += 0.25) EXPECT_NE(p.GetPicture(v), nullptr) << v;
}

TEST(PictureCells, DegenerateRotaryStripsKeepTheImageAndHaveNoFrames) {
  // One pixel high (the frame count would divide by zero), zero high, narrower than high.
  const int sizes[][2] = {{50, 1}, {10, 20}, {1, 1}};
  for (const auto& s : sizes) {
    Owned strip(std::make_unique<Bitmap>(s[0], s[1]));
    GShapePictureSingle p;
    p.SetRotaryStrip(strip.holder);
    EXPECT_EQ(p.GetCellCount(), 0) << s[0] << " x " << s[1];
    EXPECT_NE(p.image.image, nullptr);
    EXPECT_EQ(p.GetPicture(270), nullptr);
  }
}

TEST(PictureCells, StateStripShowsOneFramePerWholeState) {
  Owned strip(FrameStrip(3, 8, 5));
  GShapePictureSingle p;
  p.SetStateStrip(strip.holder, 3);
  ASSERT_EQ(p.GetCellCount(), 3);
  EXPECT_EQ(p.GetMode(), 0);
  EXPECT_EQ(p.cellRects[2], (PictureCellRect{16, 0, 8, 5}));
  // State i covers i up to but not including i + 1, so 1.999 still shows frame 1. States do not
  // wrap as angles do: 3 lies past the last one and finds nothing.
  struct Lookup { double value; int frame; } lookups[] = {{0, 0}, {0.99, 0}, {1.0, 1}, {1.5, 1}, {1.999, 1}, {2, 2}, {3, -1}};
  for (const auto& l : lookups) EXPECT_EQ(FrameShown(p.GetPicture(l.value)), l.frame) << l.value;
  EXPECT_EQ(p.GetPicture(3), nullptr);

  // No states at all: no frames, no division by zero.
  p.SetStateStrip(strip.holder, 0);
  EXPECT_EQ(p.GetCellCount(), 0);
}

TEST(PictureCells, MissingResourceLeavesThePictureEmpty) {
  Owned strip(RotaryStrip(4, 11));
  for (int loader = 0; loader < 2; ++loader) {
    GShapePictureSingle p;
    // Loading starts from a filled picture, so a load that fails has to clear the old cells and
    // image and not just leave them alone.
    p.SetRotaryStrip(strip.holder);
    if (loader == 0) p.LoadRotaryStrip(987654);
    else p.LoadStateStrip(987654, 3);
    EXPECT_EQ(p.GetCellCount(), 0);
    EXPECT_EQ(p.image.image, nullptr);
  }
}

TEST(PictureCells, AddCellNormalisesIntoOneTurn) {
  GShapePictureSingle p;
  struct Case { double from, to, wantFrom, wantTo; } cases[] = {
      {-30, 0, 330, 360}, {400, 720, 40, 360}, {10, 20, 10, 20}, {360, -360, 0, 360}};
  // Both ends are reduced to one turn, but a start on a full turn becomes 0 and an end on one
  // becomes 360. So 400 to 720 turns into 40 to 360, and 360 to -360 into the whole circle.
  for (const auto& c : cases) p.AddCell(PictureCellRect{}, c.from, c.to);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_DOUBLE_EQ(p.cellFrom[i], cases[i].wantFrom) << i;
    EXPECT_DOUBLE_EQ(p.cellTo[i], cases[i].wantTo) << i;
  }
}

TEST(PictureCells, OneCellPictureIsTheWholeImageWhateverTheValue) {
  Owned strip(FrameStrip(2, 6, 4));
  GShapePictureSingle p;
  p.SetImage(strip.holder);
  ASSERT_EQ(p.GetCellCount(), 1);
  EXPECT_EQ(p.cellRects[0], (PictureCellRect{0, 0, 12, 4}));
  EXPECT_DOUBLE_EQ(p.cellFrom[0], 0);
  EXPECT_DOUBLE_EQ(p.cellTo[0], 360);
  EXPECT_EQ(p.GetMode(), 1) << "SetImage keeps the mode";
  // The result is the picture's own image holder and not a cut copy, so the pointer leads into p
  // and lives no longer than p does.
  EXPECT_EQ(p.GetPicture(-1234.5), &p.image);

  p.SetSingleImage(strip.holder);
  EXPECT_DOUBLE_EQ(p.cellTo[0], 1);
  EXPECT_EQ(p.GetMode(), 0);
}

TEST(PictureCells, StripFrameBecomesTheOwnImage) {
  Owned strip(FrameStrip(2, 7, 5));
  GShapePictureSingle p;
  // The 14 pixel wide strip is taken as two halves, so index 1 cuts x 7 to 13 into a new bitmap
  // that the picture owns. The mode stays at the 1 a new picture starts with.
  p.SetStripFrame(strip.holder, 1);
  ASSERT_EQ(p.GetCellCount(), 1);
  EXPECT_EQ(p.cellRects[0], (PictureCellRect{0, 0, 7, 5}));
  EXPECT_DOUBLE_EQ(p.cellTo[0], 1);
  EXPECT_EQ(p.GetMode(), 1);
  EXPECT_EQ(FrameShown(p.GetPicture(0)), 1);
  EXPECT_EQ(p.image.borrowed, 0);
}

// Every way of handing a picture data it already holds keeps that data.
TEST(PictureCells, OwnDataHandedBackIsKept) {
  struct Case {
    const char* name;
    void (*act)(GShapePictureSingle& p);
    int cells;
    int frameAtZero;  // frame shown for value 0 (multi-cell pictures), or -2 to skip
  } cases[] = {
      {"assign to itself", [](GShapePictureSingle& p) { p.Assign(p); }, 4, 3},
      {"own image to SetImage", [](GShapePictureSingle& p) { p.SetImage(p.image); }, 1, -2},
      {"own image to SetRotaryStrip", [](GShapePictureSingle& p) { p.SetRotaryStrip(p.image); }, 4, 3},
      {"own image to SetSingleImage", [](GShapePictureSingle& p) { p.SetSingleImage(p.image); }, 1, -2},
      {"own image to SetStateStrip", [](GShapePictureSingle& p) { p.SetStateStrip(p.image, 2); }, 2, -2},
      {"own image to SetStripFrame", [](GShapePictureSingle& p) { p.SetStripFrame(p.image, 0); }, 1, -2},
      {"cut cell to SetImage", [](GShapePictureSingle& p) { p.SetImage(*p.GetPicture(280)); }, 1, -2},
      {"cut cell to SetRotaryStrip", [](GShapePictureSingle& p) { p.SetRotaryStrip(*p.GetPicture(280)); }, 1, -2},
      {"borrowed alias of own image", [](GShapePictureSingle& p) {
         // The alias points at the bitmap p owns but claims to borrow it. If p freed its image
         // before taking the new one, the alias would dangle, and p must still count as the owner
         // afterwards.
         ImageHolder alias;
         alias.image = p.image.image;
         alias.borrowed = 1;
         p.SetImage(alias);
       }, 1, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Owned strip(RotaryStrip(4, 11));
    GShapePictureSingle p;
    p.SetRotaryStrip(strip.holder);
    const unsigned stripWidth = p.image.image->GetWidth();
    c.act(p);
    ASSERT_NE(p.image.image, nullptr);
    EXPECT_EQ(p.GetCellCount(), c.cells);
    EXPECT_EQ(p.image.borrowed, 0);
    // The picture handed in is a cut that p itself holds, so it has to be copied before the old
    // cut goes. Value 280 lies in frame 0, which covers 270 to 360 and is 9 x 9.
    if (std::string(c.name).rfind("cut cell", 0) == 0) {
      EXPECT_EQ(p.image.image->GetWidth(), 9u) << "the cell's own bitmap";
      EXPECT_EQ(p.image.image->GetPixelArgb(0, 0), FirstMark(0));
    } else if (std::string(c.name) != "own image to SetStripFrame") {
      EXPECT_EQ(p.image.image->GetWidth(), stripWidth);
      EXPECT_EQ(p.image.image->GetPixelArgb(1, 1), FirstMark(0));
    } else {
      EXPECT_EQ(p.image.image->GetWidth(), stripWidth / 2);
    }
    if (c.frameAtZero != -2) {
      EXPECT_EQ(FrameShown(p.GetPicture(0)), c.frameAtZero);
    }
  }
}

TEST(PictureCells, BorrowedImagesAreSharedAndNeverDeleted) {
  auto sheet = RotaryStrip(4, 11);
  {
    ImageHolder lent;
    lent.image = sheet.get();
    lent.borrowed = 1;
    GShapePictureSingle p;
    p.SetRotaryStrip(lent);
    EXPECT_EQ(p.image.image, sheet.get());
    EXPECT_EQ(p.image.borrowed, 1);

    GShapePictureSingle copy;
    copy.Assign(p);
    EXPECT_EQ(copy.image.image, sheet.get()) << "a borrowed image stays shared";
    EXPECT_EQ(copy.GetCellCount(), 4);
    EXPECT_EQ(copy.GetMode(), 0);

    Owned other(FrameStrip(1, 3, 3));
    p.SetImage(other.holder);  // lets go of the borrowed sheet without deleting it
    p.ClearCells();
    lent.image = nullptr;
  }
  EXPECT_EQ(sheet->GetPixelArgb(1, 1), FirstMark(0)) << "the lender's image is still alive";
}

// A picture that only borrows an image and is then handed that image from its owner copies it, so
// it does not dangle once the owner is gone.
TEST(PictureCells, BorrowerHandedItsLendersImageTakesACopy) {
  struct Case {
    const char* name;
    void (*act)(GShapePictureSingle& p, GShapePictureSingle& lender);
    int cells;
  } cases[] = {
      {"Assign", [](GShapePictureSingle& p, GShapePictureSingle& lender) { p.Assign(lender); }, 4},
      {"SetImage", [](GShapePictureSingle& p, GShapePictureSingle& lender) { p.SetImage(lender.image); }, 1},
      {"SetRotaryStrip", [](GShapePictureSingle& p, GShapePictureSingle& lender) { p.SetRotaryStrip(lender.image); },
       4},
      {"SetSingleImage", [](GShapePictureSingle& p, GShapePictureSingle& lender) { p.SetSingleImage(lender.image); },
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lender = std::make_unique<GShapePictureSingle>();
    lender->image.image = RotaryStrip(4, 11).release();
    lender->SetRotaryStrip(lender->image);
    ImageHolder lent;
    lent.image = lender->image.image;
    lent.borrowed = 1;
    GShapePictureSingle p;
    p.SetRotaryStrip(lent);
    lent.image = nullptr;
    ASSERT_EQ(p.image.borrowed, 1);
    // The incoming pointer equals the one p holds, but p merely borrows it. Treating this as data
    // already in place would leave p with a pointer that dies with the lender below, so p must
    // make a copy and own it.
    c.act(p, *lender);
    EXPECT_EQ(p.image.borrowed, 0);
    EXPECT_NE(p.image.image, lender->image.image);
    lender.reset();
    ASSERT_NE(p.image.image, nullptr);
    EXPECT_EQ(p.image.image->GetPixelArgb(1, 1), FirstMark(0));
    EXPECT_EQ(p.GetCellCount(), c.cells);
  }
}

TEST(PictureCells, AssignCopiesOwnedImagesAndDropsTheCanvas) {
  Owned strip(RotaryStrip(4, 11));
  GShapePictureSingle source;
  source.SetRotaryStrip(strip.holder);
  GShapePictureSingle target;
  target.SetRotaryStrip(strip.holder);
  // Makes the target cut a cell first, so that it has a canvas for Assign to drop. A leftover
  // canvas could show the old sheet.
  ASSERT_NE(target.GetPicture(0), nullptr);
  target.Assign(source);
  EXPECT_EQ(target.cellCanvas, nullptr);
  EXPECT_NE(target.image.image, source.image.image);
  EXPECT_EQ(target.image.borrowed, 0);
  EXPECT_EQ(target.cellFrom, source.cellFrom);
  EXPECT_EQ(FrameShown(target.GetPicture(0)), 3);
}

TEST(PictureCells, RecordKeepsCellsVerbatimAndTheImage) {
  Owned strip(FrameStrip(2, 6, 4));
  GShapePictureSingle p;
  p.SetImage(strip.holder);
  p.ClearCells();
  // Ranges outside one turn, as only a stored record can hold them.
  p.cellFrom = {-30, 400};
  // Set directly, since AddCell would turn -30 into 330 and hide whether the record keeps its
  // values as they are.
  p.cellTo = {10, 500};
  p.cellRects = {{0, 0, 6, 4}, {6, 0, 6, 4}};
  p.image.image = strip.holder.image->Clone();
  p.SetMode(7);

  ByteStream out;
  p.Serialize(out);
  // Two int32 for mode and cell count, then 32 bytes a cell (two doubles and a rectangle), then at
  // least 4 bytes for the image.
  ASSERT_GE(out.bytes.size(), 8u + 2 * 32 + 4);
  int32_t head[2];
  std::memcpy(head, out.bytes.data(), sizeof head);
  EXPECT_EQ(head[0], 7);
  EXPECT_EQ(head[1], 2);
  double firstFrom;
  std::memcpy(&firstFrom, out.bytes.data() + 8, sizeof firstFrom);
  EXPECT_EQ(firstFrom, -30.0);

  // A stream built from bytes is read and one built empty is written, so the same Serialize serves
  // both ways.
  ByteStream in(out.bytes);
  GShapePictureSingle back;
  back.SetImage(strip.holder);  // reading replaces what was there
  back.Serialize(in);
  EXPECT_EQ(back.GetMode(), 7);
  EXPECT_EQ(back.cellFrom, (std::vector<double>{-30, 400}));
  EXPECT_EQ(back.cellTo, (std::vector<double>{10, 500}));
  EXPECT_EQ(back.cellRects, p.cellRects);
  ASSERT_NE(back.image.image, nullptr);
  EXPECT_EQ(back.image.borrowed, 0);
  EXPECT_EQ(back.image.image->GetPixelArgb(6, 0), FirstMark(1));
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(PictureCells, TruncatedRecordFailsWithoutUnevenLists) {
  GShapePictureSingle p;
  p.AddCell(PictureCellRect{1, 2, 3, 4}, 10, 20);
  p.AddCell(PictureCellRect{5, 6, 7, 8}, 30, 40);
  ByteStream out;
  p.Serialize(out);
  // The cuts fall inside the leading mode, 20 bytes into the first cell's 32 and 12 bytes into the
  // second's.
  for (size_t cut : {size_t(3), size_t(8 + 20), size_t(8 + 32 + 12)}) {
    std::vector<uint8_t> bytes(out.bytes.begin(), out.bytes.begin() + long(cut));
    ByteStream in(bytes);
    GShapePictureSingle back;
    EXPECT_THROW(back.Serialize(in), ByteStreamError) << cut;
    // A cell is one index into three lists, so a read that throws partway must leave them equally
    // long.
    EXPECT_EQ(back.cellTo.size(), back.cellFrom.size());
    EXPECT_EQ(back.cellRects.size(), back.cellFrom.size());
  }
}

}  // namespace
