/*
 * Checks Md5 against published digests and then checks that feeding a message in pieces through
 * Update and Final gives the same result as Md5::Of on the whole message.
 */
#include "model/md5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using GGauge::Md5;

std::string Hex(const Md5::Digest& d) {
  std::string s;
  char buf[3];
  for (uint8_t b : d) {
    std::snprintf(buf, sizeof buf, "%02x", b);
    s += buf;
  }
  return s;
}

// The span only views the string's bytes, so the string must outlive it; a temporary passed within
// one call expression lives long enough.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// The test suite of RFC 1321, appendix A.5.
TEST(Md5, Rfc1321TestSuite) {
  const struct {
    std::string message, digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(Md5::Of(Bytes(c.message))), c.digest) << '"' << c.message << '"';
}

// Padding edges (55, 56, 63, 64 bytes) and data fed in uneven pieces give the one-shot digest.
TEST(Md5, PiecewiseUpdatesMatchOneShot) {
  std::string data;
  for (int i = 0; i < 1000; ++i) data += char('a' + i * 7 % 26);
  // Padding adds at least 9 bytes, so 55 bytes still fit one 64-byte block while 56 need a second.
  for (size_t n : {55u, 56u, 57u, 63u, 64u, 65u, 127u, 128u, 1000u}) {
    const std::string msg = data.substr(0, n);
    // Pieces of 64 end on block boundaries, while 63 and 100 leave partly filled blocks to carry
    // over.
    for (size_t piece : {1u, 3u, 63u, 64u, 100u}) {
      Md5 md5;
      for (size_t i = 0; i < msg.size(); i += piece) md5.Update(Bytes(msg.substr(i, piece)));
      EXPECT_EQ(Hex(md5.Final()), Hex(Md5::Of(Bytes(msg)))) << n << " in pieces of " << piece;
    }
  }
  // A known digest just past one block of padding.
  EXPECT_EQ(Hex(Md5::Of(Bytes(std::string(56, 'a')))), "3b0c8ac703f828b04c6c197006d17218");
}

}  // namespace
