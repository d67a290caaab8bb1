#pragma once
// Expected record bytes built field by field, independent of the model's own writers.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "stream/byte_stream.h"

namespace records {

class Bytes {
 public:
  Bytes& i32(int64_t v) {
    const auto u = uint32_t(v);
    for (int k = 0; k < 4; ++k) data.push_back(uint8_t(u >> (8 * k)));
    return *this;
  }
  Bytes& f32(float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    return i32(u);
  }
  Bytes& f64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int k = 0; k < 8; ++k) data.push_back(uint8_t(u >> (8 * k)));
    return *this;
  }
  // ASCII text and its NUL.
  Bytes& str(const std::string& s) {
    data.insert(data.end(), s.begin(), s.end());
    data.push_back(0);
    return *this;
  }
  // type id, version word, kind, type name, instance name
  Bytes& identity(int32_t typeId, int32_t version, int32_t kind, const std::string& typeName) {
    return i32(typeId).i32(version).i32(kind).str(typeName).str("");
  }
  // identity of an element, then smoothing, value, mode
  Bytes& member(int32_t typeId, int32_t version, const std::string& typeName, int32_t mode, double value = 0) {
    return identity(typeId, version, 2000, typeName).f64(0).f64(value).i32(mode);
  }
  Bytes& rect(float x, float y, float w, float h) { return f32(x).f32(y).f32(w).f32(h); }

  std::vector<uint8_t> data;
};

// The record an object writes.
template <typename T>
std::vector<uint8_t> Write(T& object) {
  ByteStream s;
  object.Serialize(s);
  return s.bytes;
}

// A stream that reads the bytes.
inline ByteStream Reader(const std::vector<uint8_t>& bytes) { return ByteStream(bytes); }

}  // namespace records
