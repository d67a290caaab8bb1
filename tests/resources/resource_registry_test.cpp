/*
 * Checks that embedded resources are found by type and number together, and that PNG 133 has the
 * right header.
 */
#include "resources/resource_registry.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Puts the first byte highest, as PNG stores integers: 00 00 00 20 gives 32. Four bytes must be
// readable.
std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

TEST(ResourceRegistry, CheckerboardIsA32By32Png) {
  auto png = dvres::Find(dvres::kPng, 133);
  // Guards the reads below, which reach byte 23.
  ASSERT_GT(png.size(), 24u);
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
  EXPECT_EQ(BigEndian32(png.data() + 16), 32u);  // IHDR width
  EXPECT_EQ(BigEndian32(png.data() + 20), 32u);  // IHDR height
}

TEST(ResourceRegistry, TypeIsPartOfTheKey) {
  EXPECT_TRUE(dvres::Find(dvres::kDialog, 133).empty());
  EXPECT_TRUE(dvres::Find(dvres::kPng, 999999).empty());
  EXPECT_FALSE(dvres::Find(dvres::kFontConfig, 1).empty());
}

}  // namespace
