#pragma once
// Resources embedded in the binary, looked up by (type, id): PNG pictures and dialog templates
// share id numbers, so the type is part of the key.
#include <cstddef>
#include <span>
#include <string_view>

namespace dvres {

inline constexpr std::string_view kPng = "PNG";
// A PNG embedded as tiles side by side (a long strip); the same id as the picture it holds.
inline constexpr std::string_view kPngTiles = "PNGTILES";
inline constexpr std::string_view kDialog = "DIALOG";
inline constexpr std::string_view kFontConfig = "FONTCONF";

// The bytes of resource (type, id), or an empty span when there is none.
std::span<const unsigned char> Find(std::string_view type, int id);

namespace detail {
struct Entry {
  const char* type;
  int id;
  const unsigned char* data;
  std::size_t size;
};
extern const Entry kEntries[];
extern const std::size_t kEntryCount;
}  // namespace detail

}  // namespace dvres
