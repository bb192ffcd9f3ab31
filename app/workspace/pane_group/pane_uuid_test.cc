/*
 * Draws 64 UUIDs and checks their length, their fixed bits and that no two are equal.
 */
#include "app/workspace/pane_group/pane_uuid.h"

#include <gtest/gtest.h>

#include <set>

namespace vorn::pane_group {
namespace {

TEST(PaneUuidTest, IsARandomVersionFourUuid) {
  std::set<app_state::PaneUuid> seen;
  for (int i = 0; i < 64; ++i) {
    const app_state::PaneUuid uuid = new_pane_uuid();
    ASSERT_EQ(uuid.bytes.size(), 16U);
    EXPECT_EQ(static_cast<unsigned char>(uuid.bytes[6]) & 0xF0, 0x40);
    // The top two bits hold the variant, binary 10, so 0x80 to 0xBF pass.
    EXPECT_EQ(static_cast<unsigned char>(uuid.bytes[8]) & 0xC0, 0x80);
    seen.insert(uuid);
  }
  EXPECT_EQ(seen.size(), 64U);
}

}  // namespace
}  // namespace vorn::pane_group
