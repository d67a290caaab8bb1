#include "model/digest.h"

#include <algorithm>
#include <string>

#include "model/md5.h"
#include "platform/sys/utf.h"

namespace GGauge {

void AppendDigest(std::wstring_view keyText, ByteStream& stream) {
  const size_t n = std::min(stream.Size(), kDigestPrefixLimit);
  const std::string key = sys::ToUtf8(keyText);
  Md5 md5;
  md5.Update(std::span<const uint8_t>(stream.bytes.data(), n));
  md5.Update(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(key.c_str()), key.size() + 1));
  const Md5::Digest digest = md5.Final();
  stream.bytes.insert(stream.bytes.end(), digest.begin(), digest.end());
}

}  // namespace GGauge
