/*
 * Stores and loads values in one byte buffer: writes append at the end, reads advance a cursor.
 * Fields carry no tags, so reading must follow the order of writing exactly. Numbers have fixed
 * widths, strings end in a NUL and pictures are preceded by their length. Bad lengths, missing
 * terminators and invalid UTF-8 surface as ByteStreamError.
 */
#include "stream/byte_stream.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "canvas/image_holder.h"
#include "platform/gdiplus/image_codec.h"
#include "platform/sys/utf.h"

// Put writes sizeof(T) bytes, so these sizes are part of the stored format.
static_assert(sizeof(float) == 4 && sizeof(double) == 8, "IEEE float32 and double expected");

namespace {

// Values are stored little-endian whatever the host order.
template <typename T>
void ToLittleEndian(T v, uint8_t* out) {
  // The bits are copied, not converted, so a float keeps its exact pattern. The lowest byte goes
  // out first: the int 258 becomes 02 01 00 00.
  uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof(T));
  for (size_t i = 0; i < sizeof(T); ++i) out[i] = uint8_t(bits >> (8 * i));
}

template <typename T>
T FromLittleEndian(const uint8_t* in) {
  uint64_t bits = 0;
  for (size_t i = 0; i < sizeof(T); ++i) bits |= uint64_t(in[i]) << (8 * i);
  T v;
  std::memcpy(&v, &bits, sizeof(T));
  return v;
}

}  // namespace

void ByteStream::Append(const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  bytes.insert(bytes.end(), b, b + n);
}

// The length is checked before anything is copied, so a failed read leaves both the cursor and the
// destination unchanged.
void ByteStream::Take(void* p, size_t n) {
  if (n > Remaining()) {
    throw ByteStreamError("byte stream: read of " + std::to_string(n) + " bytes at offset " +
                          std::to_string(cursor) + " runs past the end (" + std::to_string(bytes.size()) +
                          " bytes)");
  }
  std::memcpy(p, bytes.data() + cursor, n);
  cursor += n;
}

template <typename T>
void ByteStream::Put(T v) {
  uint8_t b[sizeof(T)];
  ToLittleEndian(v, b);
  Append(b, sizeof(T));
}

template <typename T>
void ByteStream::Get(T& v) {
  uint8_t b[sizeof(T)];
  Take(b, sizeof(T));
  v = FromLittleEndian<T>(b);
}

void ByteStream::WriteInt(int32_t v) { Put(v); }
void ByteStream::WriteColor(Gdiplus::ARGB v) { Put(v); }
void ByteStream::WriteFloat(float v) { Put(v); }
void ByteStream::WriteDouble(double v) { Put(v); }
void ByteStream::ReadInt(int32_t& v) { Get(v); }
void ByteStream::ReadColor(Gdiplus::ARGB& v) { Get(v); }
void ByteStream::ReadFloat(float& v) { Get(v); }
void ByteStream::ReadDouble(double& v) { Get(v); }

// Stores the current version but loads into a separate field, so after loading both can be
// compared.
void ByteStream::SerializeVersion(VersionPair& pair) {
  if (storing) {
    WriteInt(pair.current);
  } else {
    ReadInt(pair.loaded);
  }
}

// Without a NUL, find returns npos and min picks the full size. The text "ab" is stored as 61 62
// 00.
void ByteStream::WriteString(const std::wstring& text) {
  // The text ends at its first NUL, as a C string does; anything after it could not be read back
  // and would shift every later field.
  const std::string utf8 = sys::ToUtf8(std::wstring_view(text.data(), std::min(text.size(), text.find(L'\0'))));
  Append(utf8.data(), utf8.size());
  const uint8_t nul = 0;
  Append(&nul, 1);
}

// The cursor moves after a successful conversion; on an error it stays at the string's start and
// the text is left empty.
void ByteStream::ReadString(std::wstring& text) {
  text.clear();
  const uint8_t* start = bytes.data() + cursor;
  const void* nul = Remaining() ? std::memchr(start, 0, Remaining()) : nullptr;
  if (nul == nullptr) {
    throw ByteStreamError("byte stream: string at offset " + std::to_string(cursor) +
                          " has no terminating NUL before the end");
  }
  const size_t n = static_cast<const uint8_t*>(nul) - start;
  std::wstring converted;
  try {
    converted = sys::FromUtf8(std::string_view(reinterpret_cast<const char*>(start), n));
  } catch (const sys::TextConversionError& e) {
    // Readers see one error type for every kind of bad bytes.
    throw ByteStreamError("byte stream: string at offset " + std::to_string(cursor) + " is not UTF-8 (" +
                          e.what() + ")");
  }
  // One more than the text, to step over the NUL: "ab" advances the cursor by 3.
  cursor += n + 1;
  text = std::move(converted);
}

void ByteStream::WriteRect(const Gdiplus::RectF& r) {
  WriteFloat(r.X);
  WriteFloat(r.Y);
  WriteFloat(r.Width);
  WriteFloat(r.Height);
}

// A null image, a failed encoding and a picture too large for the 32-bit length all end as length
// 0, which ReadImage takes as no picture.
void ByteStream::WriteImage(const Gdiplus::Image* image) {
  std::vector<unsigned char> png;
  if (image != nullptr && !Gdiplus::EncodePng(*image, &png)) png.clear();
  if (png.size() > size_t(INT32_MAX)) png.clear();
  WriteInt(int32_t(png.size()));
  Append(png.data(), png.size());
}

void ByteStream::ReadImage(ImageHolder& holder) {
  ImageHolder::Reset(holder);
  int32_t count = 0;
  ReadInt(count);
  if (count == 0) return;
  if (count < 0 || size_t(count) > Remaining()) {
    throw ByteStreamError("byte stream: picture block of " + std::to_string(count) + " bytes at offset " +
                          std::to_string(cursor) + " runs past the end");
  }
  const std::span<const unsigned char> block(bytes.data() + cursor, size_t(count));
  // Advanced before decoding, so a picture that cannot be decoded leaves the holder empty while
  // the next field is still read from the right place.
  cursor += size_t(count);
  std::unique_ptr<Gdiplus::Bitmap> decoded = Gdiplus::DecodePng(block);
  // Ownership of the bitmap passes to the holder through release.
  if (decoded && decoded->GetLastStatus() == Gdiplus::Ok) ImageHolder::Attach(holder, decoded.release());
}

int GetPngEncoderClsid(EncoderClsid& clsid) {
  // Our drawing layer has one encoder, PNG, at index 0; its id is ours.
  static constexpr EncoderClsid kPng = {{0x00474E50u, 0x0u, 0x0u, 0x1u}};
  clsid = kPng;
  return 0;
}
