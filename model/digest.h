#pragma once
// The keyed digest that seals a document: MD5 of the stream's first bytes followed by a key text.
// The key and the prefix bound are fixed for every document ever written; a reader checks the
// seal with the same two constants.
#include <cstddef>
#include <string>
#include <string_view>

#include "stream/byte_stream.h"

namespace GGauge {

// The default key. A deployment may set its own through the environment variable named below
// (exactly 48 printable ASCII characters; anything else is ignored), so the key need not live only
// in the binary.
inline constexpr std::wstring_view kDigestKeyText = L"Dravimont gauge document seal - keyed digest 01.";
static_assert(kDigestKeyText.size() == 48, "the digest key is 48 characters");
inline constexpr const char* kDigestKeySetting = "DRAVIMONT_DIGEST_KEY";

// The key in force: the setting when it holds a usable key, else the default.
std::wstring DigestKeyText();
// Only the first bytes of a document take part in the seal. The bound is below the size of an
// ordinary gauge (one layer of eight elements is about 1.4 KB): the seal covers a document's head.
inline constexpr size_t kDigestPrefixLimit = 1024;

// Appends MD5(first min(size, kDigestPrefixLimit) bytes, the key's UTF-8, a NUL): 16 bytes in
// RFC 1321 order.
void AppendDigest(std::wstring_view keyText, ByteStream& stream);

}  // namespace GGauge
