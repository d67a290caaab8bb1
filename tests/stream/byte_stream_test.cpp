/*
 * Checks the binary stream in both directions: a default-constructed ByteStream stores, one built
 * from bytes loads. Numbers are little-endian, strings are UTF-8 closed by a NUL, and a picture is
 * a 32-bit byte count followed by a PNG, with a count of zero for none. Nothing in the data marks
 * the type of a value, so reads must follow the order of the writes. Data that is too short or
 * malformed raises an error, while a complete picture block that cannot be decoded only empties
 * the holder.
 */
#include "stream/byte_stream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "canvas/image_holder.h"
#include "platform/gdiplus/image.h"
#include "platform/sys/utf.h"

namespace {

using Bytes = std::vector<uint8_t>;
using ::testing::ElementsAreArray;

// Pins the stored layout byte by byte. 1999 is 0x7CF and so becomes CF 07 00 00; the colour
// 0x80112233 is stored lowest byte first, as blue, green, red, alpha. A version pair writes only
// its first value, the current version.
TEST(ByteStream, EncodingsAreByteExact) {
  struct Case {
    const char* what;
    std::function<void(ByteStream&)> write;
    Bytes expected;
  } cases[] = {
      {"int32 1999", [](ByteStream& s) { s.WriteInt(1999); }, {0xCF, 0x07, 0x00, 0x00}},
      {"int32 -2", [](ByteStream& s) { s.WriteInt(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"colour", [](ByteStream& s) { s.WriteColor(0xFF000000u); }, {0x00, 0x00, 0x00, 0xFF}},
      {"colour BGRA", [](ByteStream& s) { s.WriteColor(0x80112233u); }, {0x33, 0x22, 0x11, 0x80}},
      {"float 100", [](ByteStream& s) { s.WriteFloat(100.0f); }, {0x00, 0x00, 0xC8, 0x42}},
      {"double 30", [](ByteStream& s) { s.WriteDouble(30.0); }, {0, 0, 0, 0, 0, 0, 0x3E, 0x40}},
      {"string", [](ByteStream& s) { s.WriteString(L"Label"); }, {0x4C, 0x61, 0x62, 0x65, 0x6C, 0x00}},
      {"empty string", [](ByteStream& s) { s.WriteString(L""); }, {0x00}},
      {"string ends at its first NUL", [](ByteStream& s) { s.WriteString(std::wstring(L"ab\0cd", 5)); },
       {0x61, 0x62, 0x00}},
      {"non-ASCII string", [](ByteStream& s) { s.WriteString(L"\u00B0C\u4E2D"); },
       {0xC2, 0xB0, 0x43, 0xE4, 0xB8, 0xAD, 0x00}},
      {"rect", [](ByteStream& s) { s.WriteRect(Gdiplus::RectF(0, 1, 100, -2)); },
       {0, 0, 0, 0, 0, 0, 0x80, 0x3F, 0x00, 0x00, 0xC8, 0x42, 0, 0, 0, 0xC0}},
      {"version", [](ByteStream& s) { VersionPair v{3, 1}; s.SerializeVersion(v); }, {3, 0, 0, 0}},
      {"null picture", [](ByteStream& s) { s.WriteImage(nullptr); }, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    ByteStream s;
    EXPECT_TRUE(s.IsStoring());
    c.write(s);
    // The matcher compares the length too, so extra trailing bytes also fail.
    EXPECT_THAT(s.bytes, ElementsAreArray(c.expected)) << c.what;
  }
}

// Serialize works both ways: the same call writes its argument on a storing stream and overwrites
// it on a loading one.
TEST(ByteStream, ReadingRestoresWhatWasWritten) {
  ByteStream out;
  int32_t i = -123456;
  uint32_t colour = 0x7FABCDEFu;
  float f = -0.15625f;
  double d = 1.0 / 3;
  // Mixes two-, three- and four-byte UTF-8 sequences; the last character lies beyond U+FFFF.
  std::wstring text = L"Gr\u00FC\u00DFe \u6E29\u5EA6 \U0001F321";
  std::wstring empty;
  VersionPair version{4, 1};
  out.Serialize(i);
  out.Serialize(colour);
  out.Serialize(f);
  out.Serialize(d);
  out.Serialize(text);
  out.Serialize(empty);
  out.SerializeVersion(version);

  ByteStream in(out.bytes);
  EXPECT_FALSE(in.IsStoring());
  int32_t i2 = 0;
  uint32_t colour2 = 0;
  float f2 = 0;
  double d2 = 0;
  // Both start non-empty, so an empty string that was read but not assigned would be noticed.
  std::wstring text2 = L"x", empty2 = L"not empty";
  VersionPair version2{7, 1};
  in.Serialize(i2);
  in.Serialize(colour2);
  in.Serialize(f2);
  in.Serialize(d2);
  in.Serialize(text2);
  in.Serialize(empty2);
  in.SerializeVersion(version2);
  EXPECT_EQ(i2, i);
  EXPECT_EQ(colour2, colour);
  EXPECT_EQ(f2, f);
  EXPECT_EQ(d2, d);
  EXPECT_EQ(text2, text);
  EXPECT_EQ(empty2, L"");
  // Reading fills only the loaded word: an old record read here is written again as version 7.
  EXPECT_EQ(version2.loaded, 4);
  EXPECT_EQ(version2.current, 7);
  // Nothing is left over, so every read took exactly as many bytes as its write produced.
  EXPECT_EQ(in.Remaining(), 0u);
}

// In the bad UTF-8 case, C3 opens a two-byte sequence that 28 cannot continue. The pictures claim
// 10 bytes where two follow, and a count of -1.
TEST(ByteStream, ReadingPastTheEndRaisesAndLeavesTheCursor) {
  struct Case {
    const char* what;
    Bytes data;
    std::function<void(ByteStream&)> read;
  } cases[] = {
      {"int from 3 bytes", {1, 2, 3}, [](ByteStream& s) { int32_t v; s.ReadInt(v); }},
      {"double from 4 bytes", {1, 2, 3, 4}, [](ByteStream& s) { double v; s.ReadDouble(v); }},
      {"float from nothing", {}, [](ByteStream& s) { float v; s.ReadFloat(v); }},
      {"string without NUL", {0x41, 0x42}, [](ByteStream& s) { std::wstring t; s.ReadString(t); }},
      {"string that is not UTF-8", {0xC3, 0x28, 0x00}, [](ByteStream& s) { std::wstring t; s.ReadString(t); }},
      {"picture longer than the data", {10, 0, 0, 0, 0x89, 0x50},
       [](ByteStream& s) { ImageHolder h; s.ReadImage(h); }},
      {"negative picture count", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0},
       [](ByteStream& s) { ImageHolder h; s.ReadImage(h); }},
  };
  for (const auto& c : cases) {
    ByteStream s(c.data);
    EXPECT_THROW(c.read(s), ByteStreamError) << c.what;
  }

  // The first read uses four of the five bytes. The second needs four and finds one, so it throws,
  // leaving both the value and the cursor as they were.
  ByteStream s(Bytes{1, 0, 0, 0, 2});
  int32_t v = 0;
  s.ReadInt(v);
  EXPECT_THROW(s.ReadInt(v), ByteStreamError);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(s.cursor, 4u);  // a refused read moves nothing
}

TEST(ByteStream, BadTextRaisesWhenWritten) {
  ByteStream out;
  // 0xD800 is a lone surrogate, which has no UTF-8 form.
  EXPECT_THROW(out.WriteString(std::wstring(1, wchar_t(0xD800))), sys::TextConversionError);
}

TEST(ByteStream, PictureBlockRoundTrip) {
  // Pixels that are not set stay fully transparent, which the check of (1, 1) relies on.
  Gdiplus::Bitmap bitmap(3, 2);
  bitmap.SetPixel(0, 0, Gdiplus::Color(0xFFFF0000u));
  bitmap.SetPixel(2, 1, Gdiplus::Color(0x800000FFu));

  ByteStream out;
  out.WriteImage(&bitmap);
  out.WriteImage(nullptr);
  out.WriteInt(77);
  // Twelve bytes are the two picture counts and the integer; anything beyond that is PNG data.
  // Asserting it first also keeps the indexing below in range.
  ASSERT_GT(out.bytes.size(), 12u);
  // The count is followed by exactly that many bytes of a PNG.
  const int32_t count = int32_t(out.bytes[0] | out.bytes[1] << 8 | out.bytes[2] << 16 | out.bytes[3] << 24);
  // The three fours are the picture's own count, the zero count of the null picture and the
  // integer 77.
  EXPECT_EQ(size_t(count) + 4 + 4 + 4, out.bytes.size());
  EXPECT_THAT(Bytes(out.bytes.begin() + 4, out.bytes.begin() + 8), ElementsAreArray(Bytes{0x89, 'P', 'N', 'G'}));

  ByteStream in(out.bytes);
  ImageHolder holder;
  in.ReadImage(holder);
  ASSERT_NE(holder.image, nullptr);
  // A picture read from a stream belongs to the holder, so it is not marked as borrowed.
  EXPECT_EQ(holder.borrowed, 0);
  EXPECT_EQ(holder.image->GetWidth(), 3u);
  EXPECT_EQ(holder.image->GetHeight(), 2u);
  EXPECT_EQ(holder.image->GetPixelArgb(0, 0), 0xFFFF0000u);
  EXPECT_EQ(holder.image->GetPixelArgb(2, 1) >> 24, 0x80u);
  EXPECT_EQ(holder.image->GetPixelArgb(1, 1), 0u);

  // Reading the null block resets the holder.
  in.ReadImage(holder);
  EXPECT_EQ(holder.image, nullptr);
  int32_t tail = 0;
  in.ReadInt(tail);
  // Getting 77 back shows that both picture reads stopped exactly at the end of their blocks.
  EXPECT_EQ(tail, 77);
}

TEST(ByteStream, UndecodablePictureLeavesTheHolderEmptyAndMovesOn) {
  // A count of 3, three bytes that are no image, then the integer 9.
  ByteStream in(Bytes{3, 0, 0, 0, 1, 2, 3, 9, 0, 0, 0});
  ImageHolder holder;
  // The holder starts with an image, so the null below shows that the old one was dropped and not
  // kept.
  ImageHolder::Attach(holder, new Gdiplus::Bitmap(1, 1));
  in.ReadImage(holder);
  EXPECT_EQ(holder.image, nullptr);
  int32_t next = 0;
  in.ReadInt(next);
  EXPECT_EQ(next, 9);
}

TEST(ByteStream, ReadingIntoABorrowingHolderDoesNotDeleteTheBorrowedImage) {
  Gdiplus::Bitmap shared(2, 2);
  ImageHolder holder;
  holder.image = &shared;
  // Marks the image as not owned by the holder. It lives on the stack here, so deleting it would
  // be invalid. The read must clear this flag along with the pointer, or it would wrongly apply to
  // the next image.
  holder.borrowed = 1;
  ByteStream in(Bytes{0, 0, 0, 0});
  in.ReadImage(holder);
  EXPECT_EQ(holder.image, nullptr);
  EXPECT_EQ(holder.borrowed, 0);
  EXPECT_EQ(shared.GetWidth(), 2u);  // still alive
}

TEST(ByteStream, PngEncoderIsFound) {
  EncoderClsid id;
  // Zero means success here, unlike SaveToFile, where zero means failure.
  EXPECT_EQ(GetPngEncoderClsid(id), 0);
  EXPECT_NE(id.data[0] | id.data[1] | id.data[2] | id.data[3], 0u);
}

}  // namespace
