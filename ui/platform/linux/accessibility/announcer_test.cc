/*
 * Checks how an announcement is put together, when it is skipped, and which ones survive once the
 * record is full.
 */
#include "ui/platform/linux/accessibility/announcer.h"

#include <gtest/gtest.h>

namespace vuvodo::linux_platform {
namespace {

TEST(Announcer, RecordsValueThenHelpOnlyForOurKeyWindow) {
  Announcer announcer;
  announcer.announce({"ls -la", std::nullopt, "text", std::nullopt}, /*key_window_is_ours=*/true);
  RectF frame{{1, 2}, {30, 40}};
  announcer.announce({"Block", "Press enter to copy", "group", frame}, true);
  announcer.announce({"hidden", std::nullopt, "text", std::nullopt}, false);

  ASSERT_EQ(announcer.announcements().size(), 2u);
  // Without help the label is empty, but the joining space stays at the end of the text.
  EXPECT_EQ(announcer.announcements()[0],
            (Announcement{"", "ls -la", std::nullopt, "ls -la ", "90"}));
  EXPECT_EQ(announcer.announcements()[1],
            (Announcement{"Press enter to copy", "Block", frame, "Block Press enter to copy", "90"}));
}

TEST(Announcer, KeepsOnlyTheLatest) {
  Announcer announcer;
  // With kKept at 100 this announces "0" to "104"; the first five drop out, leaving "5" in front.
  for (size_t i = 0; i < Announcer::kKept + 5; ++i) {
    announcer.announce({std::to_string(i), std::nullopt, "text", std::nullopt}, true);
  }
  ASSERT_EQ(announcer.announcements().size(), Announcer::kKept);
  EXPECT_EQ(announcer.announcements().front().value, "5");
}

}  // namespace
}  // namespace vuvodo::linux_platform
