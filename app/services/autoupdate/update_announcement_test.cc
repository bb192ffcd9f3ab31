/*
 * Feeds the three kinds of check outcome to accessibility_content and compares the spoken text,
 * trying suppression on a ready release and on a failure.
 */
#include "app/services/autoupdate/update_announcement.h"

#include <gtest/gtest.h>

namespace vorn::autoupdate {
namespace {

TEST(UpdateAnnouncement, SaysWhetherAnUpdateIsReadyUnlessSuppressed) {
  const UpdateCheckResult ready = UpdateReady{ChannelVersion{"v0.2022.10.01.09.30.stable_00", {}}};
  // A success with nothing to relaunch for, as opposed to the error below.
  const UpdateCheckResult nothing = UpdateReady{};
  const UpdateCheckResult failed = base::make_error("error sending request");
  EXPECT_FALSE(accessibility_content(ready, true));
  EXPECT_FALSE(accessibility_content(failed, true));
  // Both must give the same words: the listener is not told that the check failed.
  for (const UpdateCheckResult* none : {&nothing, &failed}) {
    auto content = accessibility_content(*none, false);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->text, "No updates available");
    EXPECT_EQ(content->help, std::nullopt);
    EXPECT_EQ(content->role, "Help");
  }
  auto content = accessibility_content(ready, false);
  ASSERT_TRUE(content);
  EXPECT_EQ(content->text, "Update available.");
  EXPECT_EQ(content->help, "Use the command palette to install and relaunch Vorn");
}

}  // namespace
}  // namespace vorn::autoupdate
