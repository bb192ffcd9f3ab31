/*
 * Checks the overflow menu as text, row by row, under different flags, channel settings and update
 * stages. `kCommonRows` is the menu with nothing optional in it, and each test adds the rows it
 * expects to that base. The channel state is global, so the fixture resets it after every test.
 */
#include "app/workspace/tab_menu_overflow_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/channel_state.h"
#include "app/config/scoped_flag.h"
#include "app/workspace/tab_bar_test_support.h"

namespace vorn::workspace {
namespace {

using features::FeatureFlag;
using features::testing::ScopedFlag;

// Each row as "label -> action", "label (disabled)" or "---".
std::vector<std::string> overflow_rows(const UpdateStatus& update) {
  std::vector<std::string> out;
  for (const auto& item : tab_bar_overflow_menu_items(update)) {
    const auto* fields = item.as_item();
    // Whatever is not an item counts as a separator, which holds here because this menu has no
    // swatch-like rows.
    if (fields == nullptr) {
      out.push_back("---");
    } else if (fields->disabled) {
      // A disabled row must not carry an action at all; being greyed out is not enough.
      EXPECT_FALSE(fields->on_select_action);
      out.push_back(*fields->label_text() + " (disabled)");
    } else {
      out.push_back(*fields->label_text() + " -> " + debug_text(*fields->on_select_action));
    }
  }
  return out;
}

const std::vector<std::string> kCommonRows = {
    "Settings -> ShowSettingsModal", "Invite People -> ShowInviteModal",
    "Join our Discord -> JoinDiscord", "View User Docs -> ViewUserDocs",
    "Send feedback -> SendFeedback"};

class OverflowMenuTest : public ::testing::Test {
 protected:
  void show_update_rows() {
    channel::ChannelState::Record record;
    record.show_autoupdate_menu_items = true;
    channel::ChannelState::set(std::move(record));
  }
  // Without the reset, update rows switched on by one test would appear in the menus of later
  // ones.
  void TearDown() override { channel::ChannelState::set({}); }
};

TEST_F(OverflowMenuTest, StartsWithSettingsAndItsShortcutWhenTheChannelHidesUpdates) {
  ScopedFlag autoupdate(FeatureFlag::Autoupdate, true);
  // The flag is on and an update is ready, so only the channel's default record keeps the block
  // out.
  EXPECT_EQ(overflow_rows({.stage = UpdateStage::ReadyToInstall, .version = "v9"}), kCommonRows);
  const auto items = tab_bar_overflow_menu_items({});
  EXPECT_EQ(items.front().as_item()->key_shortcut, "Ctrl+,");
}

TEST_F(OverflowMenuTest, TheChangelogRowNeedsItsFlag) {
  ScopedFlag changelog(FeatureFlag::Changelog, true);
  std::vector<std::string> expected = kCommonRows;
  // Inserts before the last element, which puts the changelog between the user docs and the
  // feedback row.
  expected.insert(expected.end() - 1, "View latest changelog -> ViewLatestChangelog");
  EXPECT_EQ(overflow_rows({}), expected);
}

TEST_F(OverflowMenuTest, UpdateRowsFollowTheUpdateState) {
  ScopedFlag autoupdate(FeatureFlag::Autoupdate, true);
  show_update_rows();
  // Built from the same release tag that the menu reads, so the test does not depend on a
  // particular version.
  const std::string version =
      "Current version is " + std::string(channel::ChannelState::release_tag()) + " (disabled)";
  struct Case {
    UpdateStage stage;
    std::vector<std::string> update_rows;
  };
  // One case for each stage. Only the last two expect the version string "v9" in their rows; the
  // first three receive it too and must not show it.
  const std::vector<Case> cases = {
      {UpdateStage::NoUpdate, {version, "---"}},
      {UpdateStage::Downloading, {version, "---"}},
      {UpdateStage::AvailableButNotAuthorized,
       {version, "Update Vorn Manually -> DownloadNewVersion", "---"}},
      {UpdateStage::ReadyToInstall, {version, "Install update (v9) -> RelaunchForUpdate", "---"}},
      {UpdateStage::Installing, {version, "Updating to (v9) (disabled)", "---"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected = c.update_rows;
    expected.insert(expected.end(), kCommonRows.begin(), kCommonRows.end());
    // The stage's number is printed on failure, since all cases share this one expectation.
    EXPECT_EQ(overflow_rows({.stage = c.stage, .version = "v9"}), expected)
        << static_cast<int>(c.stage);
  }
}

TEST_F(OverflowMenuTest, UpdateRowsNeedTheAutoupdateFlag) {
  // The reverse of the first test: the channel shows updates, but the flag is off.
  show_update_rows();
  EXPECT_EQ(overflow_rows({.stage = UpdateStage::ReadyToInstall, .version = "v9"}), kCommonRows);
}

}  // namespace
}  // namespace vorn::workspace
