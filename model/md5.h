#pragma once
// MD5 message digest (RFC 1321), used to seal documents.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace GGauge {

class Md5 {
 public:
  using Digest = std::array<uint8_t, 16>;

  Md5();
  void Update(std::span<const uint8_t> data);
  // Pads, appends the bit length and returns the digest in RFC output order. The object must not
  // be updated afterwards.
  Digest Final();

  static Digest Of(std::span<const uint8_t> data);

 private:
  void Transform(const uint8_t block[64]);

  uint32_t state_[4];
  uint64_t length_ = 0;  // bytes seen
  uint8_t buffer_[64] = {};
};

}  // namespace GGauge
