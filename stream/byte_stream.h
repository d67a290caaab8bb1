#pragma once
// The serialisation medium of the model: a growable byte buffer with a read cursor and a storing
// flag. Every record writes and reads itself through one Serialize operation that looks at the
// flag, so the write order and the read order are the same code. All values are little-endian
// with no padding; strings are UTF-8 with a terminating NUL; a picture is an int32 byte count
// followed by PNG bytes (0 = no picture).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gdiplus/types.h"

namespace Gdiplus {
class Image;
}
struct ImageHolder;

// The format version a class writes ({current}) and the one found when reading ({loaded}).
struct VersionPair {
  int32_t current = 1;
  int32_t loaded = 1;
};

// The one error a reader raises for bad bytes: a read past the end of the data, a string without
// its NUL or not valid UTF-8, a picture block longer than the data.
class ByteStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ByteStream {
 public:
  // A stream for writing: empty, storing 1.
  ByteStream() = default;
  // A stream for reading the given bytes from the start (storing 0).
  explicit ByteStream(std::vector<uint8_t> data) : bytes(std::move(data)), storing(0) {}

  bool IsStoring() const { return storing != 0; }
  size_t Size() const { return bytes.size(); }
  size_t Remaining() const { return cursor < bytes.size() ? bytes.size() - cursor : 0; }

  // Raw little-endian images.
  void WriteInt(int32_t v);
  void WriteColor(Gdiplus::ARGB v);
  void WriteFloat(float v);
  void WriteDouble(double v);
  void ReadInt(int32_t& v);
  void ReadColor(Gdiplus::ARGB& v);
  void ReadFloat(float& v);
  void ReadDouble(double& v);

  // Read or write by the storing flag.
  void Serialize(int32_t& v) { storing ? WriteInt(v) : ReadInt(v); }
  void Serialize(uint32_t& v) { storing ? WriteColor(v) : ReadColor(v); }
  void Serialize(float& v) { storing ? WriteFloat(v) : ReadFloat(v); }
  void Serialize(double& v) { storing ? WriteDouble(v) : ReadDouble(v); }
  void Serialize(std::wstring& v) { storing ? WriteString(v) : ReadString(v); }

  // Writing appends the pair's current word; reading fills its loaded word.
  void SerializeVersion(VersionPair& pair);

  // UTF-8 plus a NUL. Writing a text that cannot be converted raises sys::TextConversionError;
  // reading bytes that are not UTF-8 raises ByteStreamError.
  void WriteString(const std::wstring& text);
  void ReadString(std::wstring& text);

  // x, y, width, height as four float32 (readers read the floats one by one).
  void WriteRect(const Gdiplus::RectF& r);

  // The picture block. A null image, or one that cannot be encoded, writes count 0; an encoding
  // failure is stored as the image's last status.
  void WriteImage(const Gdiplus::Image* image);
  // Resets the holder, then takes the decoded picture as owned; undecodable bytes leave it empty.
  void ReadImage(ImageHolder& holder);

  // Writes the whole stream to the file: a temporary file in the same folder, flushed to disk and
  // renamed over the target, so the previous file stays intact on any failure and no temporary
  // file is left behind. A path that is a symbolic link saves to the file it links to. Nonzero =
  // success; an empty stream, an unconvertible path or one with a NUL in it is a failure, and so is
  // a write beyond the file-size limit (EFBIG, not the signal). After a failure errno tells why.
  int SaveToFile(const std::wstring& path) const;

  std::vector<uint8_t> bytes;
  size_t cursor = 0;
  int32_t storing = 1;

 private:
  void Append(const void* p, size_t n);
  void Take(void* p, size_t n);
  // One value as its little-endian bytes.
  template <typename T>
  void Put(T v);
  template <typename T>
  void Get(T& v);
};

// The index of the PNG encoder ("image/png") among the installed encoders, its class id copied
// out; -1 (id untouched) when there is none.
struct EncoderClsid {
  uint32_t data[4] = {};
};
int GetPngEncoderClsid(EncoderClsid& clsid);
