/*
 * Picks the key text and appends the keyed MD5 seal to a finished stream.
 */
#include "model/digest.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/md5.h"
#include "platform/sys/utf.h"

namespace GGauge {

std::wstring DigestKeyText() {
  const char* setting = std::getenv(kDigestKeySetting);
  // The length is checked first, so all_of reads exactly 48 characters.
  if (setting && std::char_traits<char>::length(setting) == kDigestKeyText.size() &&
      std::all_of(setting, setting + kDigestKeyText.size(), [](char c) { return c >= 0x20 && c < 0x7F; }))
    return std::wstring(setting, setting + kDigestKeyText.size());
  return std::wstring(kDigestKeyText);
}

void AppendDigest(std::wstring_view keyText, ByteStream& stream) {
  // A stream of 1400 bytes is hashed up to byte 1024, one of 300 bytes in full.
  const size_t n = std::min(stream.Size(), kDigestPrefixLimit);
  const std::string key = sys::ToUtf8(keyText);
  Md5 md5;
  md5.Update(std::span<const uint8_t>(stream.bytes.data(), n));
  // The extra byte is the NUL that c_str() guarantees; without it the seal would differ.
  md5.Update(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(key.c_str()), key.size() + 1));
  const Md5::Digest digest = md5.Final();
  stream.bytes.insert(stream.bytes.end(), digest.begin(), digest.end());
}

}  // namespace GGauge
