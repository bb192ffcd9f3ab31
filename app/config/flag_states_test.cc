/*
 * Checks the flag numbering and names, the start-up rules per channel, and the changes made by
 * toggling and erasing. Those tests use the enum itself or a local `FlagStates`, so they leave
 * nothing behind. The last two go through the process-wide channel record and table, and hold a
 * `ProcessWideStateGuard` for that reason.
 */
#include "app/config/flag_states.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/config/channel_state.h"
#include "app/config/scoped_flag.h"

namespace vorn::features {
namespace {

using channel::Channel;

// Each flag with its start-up rule, in declaration order: "dev" is on from Stable to Dev.
struct Default {
  FeatureFlag flag;
  const char* name;
  const char* on;  // "dev", "always" or "off"
};
// Written out apart from the lists in the code under test, so that a change to either side shows
// up. It holds 27 "always" rows, 2 "dev" rows and 23 "off" rows, 52 in all; a new flag needs a row
// at the position of its enum value.
const Default kDefaults[] = {
    {FeatureFlag::Changelog, "Changelog", "dev"},
    {FeatureFlag::CocoaSentry, "CocoaSentry", "always"},
    {FeatureFlag::UninitCocoaSentryBeforeSpawn, "UninitCocoaSentryBeforeSpawn", "always"},
    {FeatureFlag::CommandCorrections, "CommandCorrections", "off"},
    {FeatureFlag::CrashReporting, "CrashReporting", "always"},
    {FeatureFlag::BlockBasedSnackbar, "BlockBasedSnackbar", "off"},
    {FeatureFlag::DebugMode, "DebugMode", "off"},
    {FeatureFlag::Autoupdate, "Autoupdate", "dev"},
    {FeatureFlag::PerformanceMetrics, "PerformanceMetrics", "always"},
    {FeatureFlag::LogExpensiveFramesInSentry, "LogExpensiveFramesInSentry", "off"},
    {FeatureFlag::UserNotifications, "UserNotifications", "always"},
    {FeatureFlag::VoltronCtrlR, "VoltronCtrlR", "always"},
    {FeatureFlag::WelcomeScreen, "WelcomeScreen", "off"},
    {FeatureFlag::WithSandboxSegment, "WithSandboxSegment", "off"},
    {FeatureFlag::NoLocalHostLogin, "NoLocalHostLogin", "off"},
    {FeatureFlag::SaveBlocks, "SaveBlocks", "off"},
    {FeatureFlag::Sqlite, "Sqlite", "off"},
    {FeatureFlag::TabRename, "TabRename", "always"},
    {FeatureFlag::NewMacMenus, "NewMacMenus", "always"},
    {FeatureFlag::Workflows, "Workflows", "always"},
    {FeatureFlag::OpenAI, "OpenAI", "always"},
    {FeatureFlag::KeybindingsSettings, "KeybindingsSettings", "always"},
    {FeatureFlag::AutocompleteQuotes, "AutocompleteQuotes", "always"},
    {FeatureFlag::MultiCursorKeyBindings, "MultiCursorKeyBindings", "always"},
    {FeatureFlag::MultiBlockSelections, "MultiBlockSelections", "always"},
    {FeatureFlag::InlineSSHBanner, "InlineSSHBanner", "off"},
    {FeatureFlag::CommandXRay, "CommandXRay", "always"},
    {FeatureFlag::RecordAppActiveEvents, "RecordAppActiveEvents", "off"},
    {FeatureFlag::LaunchConfigs, "LaunchConfigs", "always"},
    {FeatureFlag::CompletionIcons, "CompletionIcons", "off"},
    {FeatureFlag::Notebooks, "Notebooks", "off"},
    {FeatureFlag::ForceWelcomeScreen, "ForceWelcomeScreen", "off"},
    {FeatureFlag::QuakeMode, "QuakeMode", "always"},
    {FeatureFlag::WelcomeTips, "WelcomeTips", "off"},
    {FeatureFlag::FasterBlocks, "FasterBlocks", "always"},
    {FeatureFlag::Bookmark, "Bookmark", "always"},
    {FeatureFlag::SupportFileLink, "SupportFileLink", "always"},
    {FeatureFlag::TabColors, "TabColors", "always"},
    {FeatureFlag::ThinStrokes, "ThinStrokes", "always"},
    {FeatureFlag::LineHeightEditor, "LineHeightEditor", "always"},
    {FeatureFlag::TeamWorkflows, "TeamWorkflows", "off"},
    {FeatureFlag::NavigationPalette, "NavigationPalette", "always"},
    {FeatureFlag::OrderingCompletions, "OrderingCompletions", "always"},
    {FeatureFlag::TrackBeachballs, "TrackBeachballs", "off"},
    {FeatureFlag::CompletionsOpenWhileTyping, "CompletionsOpenWhileTyping", "always"},
    {FeatureFlag::ResourceCenter, "ResourceCenter", "off"},
    {FeatureFlag::FuzzyCompletions, "FuzzyCompletions", "always"},
    {FeatureFlag::CommandSearch, "CommandSearch", "off"},
    {FeatureFlag::WelcomeBlock, "WelcomeBlock", "off"},
    {FeatureFlag::RecordingMode, "RecordingMode", "off"},
    {FeatureFlag::RuntimeFeatureFlags, "RuntimeFeatureFlags", "off"},
    {FeatureFlag::ShellUnsupportedBanner, "ShellUnsupportedBanner", "off"},
};

// The size check is an assertion that ends the test, because the loop would read past the table if
// a row were missing. Matching each position with the enum value also proves that no flag is
// listed twice or left out.
TEST(FeatureFlagTest, NumberedAndNamedInDeclarationOrder) {
  ASSERT_EQ(std::size(kDefaults), kFeatureFlagCount);
  for (std::size_t i = 0; i < kFeatureFlagCount; ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kDefaults[i].flag), i);
    EXPECT_EQ(fmt::format("{}", kDefaults[i].flag), kDefaults[i].name);
  }
}

// Calls `init` on a fresh table for each channel, so nothing carries over from one to the next.
// The service check in `init_feature_flags` plays no part here, which is why OpenAI counts as
// "always".
TEST(FeatureFlagTest, StartUpDefaultsPerChannel) {
  for (const auto& row : channel::kChannelNames) {
    SCOPED_TRACE(std::string(row.name));
    FlagStates states;
    states.init(row.value, {});
    const bool up_to_dev = row.value <= Channel::Dev;
    int on = 0;
    for (const auto& flag : kDefaults) {
      const std::string rule = flag.on;
      const bool expected = rule == "always" || (rule == "dev" && up_to_dev);
      // A flag that no rule names has no entry at all, and `value_or(false)` lets it pass as off.
      EXPECT_EQ(states.get(flag.flag).value_or(false), expected) << flag.name;
      // Adds 1 for a flag expected to be on and 0 otherwise.
      on += expected;
    }
    // The 27 flags that are on everywhere, plus Autoupdate and Changelog up to Dev. This catches a
    // rule edited by mistake in `kDefaults` as well.
    EXPECT_EQ(on, up_to_dev ? 29 : 27);
  }
}

// Notebooks can only come from the set passed in, while Workflows is also on the always-on list.
// Autoupdate has no entry rather than `false`, because `init` skips it above Dev and never writes
// "off".
TEST(FeatureFlagTest, AdditionalFeaturesAreOnAtStart) {
  FlagStates states;
  states.init(Channel::Integration, {FeatureFlag::Notebooks, FeatureFlag::Workflows});
  EXPECT_EQ(states.get(FeatureFlag::Notebooks), true);
  EXPECT_EQ(states.get(FeatureFlag::Workflows), true);
  EXPECT_EQ(states.get(FeatureFlag::Autoupdate), std::nullopt);
}

// Follows one flag from no entry to on, off and on again. The second toggle stores an explicit
// off; it does not go back to having no entry.
TEST(FeatureFlagTest, ToggleTurnsAFlagWithoutEntryOnAndFlipsBack) {
  FlagStates states;
  EXPECT_EQ(states.get(FeatureFlag::DebugMode), std::nullopt);
  states.toggle(FeatureFlag::DebugMode);
  EXPECT_EQ(states.get(FeatureFlag::DebugMode), true);
  states.toggle(FeatureFlag::DebugMode);
  EXPECT_EQ(states.get(FeatureFlag::DebugMode), false);
  states.toggle(FeatureFlag::DebugMode);
  EXPECT_EQ(states.get(FeatureFlag::DebugMode), true);
}

TEST(FeatureFlagTest, EraseLeavesNoEntry) {
  FlagStates states;
  // Starts from an explicit off, so the check after `erase` tells "no entry" from `false`. The
  // later toggle gives on from either state.
  states.insert(FeatureFlag::DebugMode, false);
  states.erase(FeatureFlag::DebugMode);
  EXPECT_EQ(states.get(FeatureFlag::DebugMode), std::nullopt);
  states.toggle(FeatureFlag::DebugMode);
  EXPECT_EQ(states.get(FeatureFlag::DebugMode), true) << "toggled as a flag without an entry";
}

// Puts the process-wide channel and flags back as they were, so the tests that run after in the
// same process see the flags they set themselves.
class ProcessWideStateGuard {
 public:
  // Each `ScopedFlag` records its flag's entry as it is constructed, so the guard has to come
  // before the test's first change.
  ProcessWideStateGuard() {
    for (std::size_t i = 0; i < kFeatureFlagCount; ++i) {
      flags_.emplace_back(static_cast<FeatureFlag>(i));
    }
  }
  // Installs the stable record. The flag entries come back right after this body, when `flags_` is
  // destroyed.
  ~ProcessWideStateGuard() { channel::ChannelState::set(channel::stable_channel_state()); }
  ProcessWideStateGuard(const ProcessWideStateGuard&) = delete;
  ProcessWideStateGuard& operator=(const ProcessWideStateGuard&) = delete;

 private:
  // A deque, because `ScopedFlag` can be neither copied nor moved, and a vector would need to move
  // its elements when it grows.
  std::deque<testing::ScopedFlag> flags_;
};

// Goes the way start-up does: install a record, then fill the table from it. Notebooks comes from
// the record's additional features, QuakeMode from the always-on list, and Autoupdate stays off
// because Integration is above Dev.
TEST(FeatureFlagTest, ProcessWideTableFollowsTheInstalledChannel) {
  const ProcessWideStateGuard restore;
  EXPECT_FALSE(is_enabled(FeatureFlag::Notebooks));  // no entry yet
  auto record = channel::stable_channel_state();
  record.channel = Channel::Integration;
  record.additional_features = {FeatureFlag::Notebooks};
  channel::ChannelState::set(record);
  init_feature_flags();
  EXPECT_TRUE(is_enabled(FeatureFlag::Notebooks));
  EXPECT_TRUE(is_enabled(FeatureFlag::QuakeMode));
  EXPECT_FALSE(is_enabled(FeatureFlag::Autoupdate));
}

// The natural-language search asks the service: a build that names none does not offer it.
TEST(FeatureFlagTest, TheNaturalLanguageSearchNeedsAService) {
  const ProcessWideStateGuard restore;
  struct ServiceCase {
    const char* root;
    bool offered;
  };
  // No root, a plain http root on this machine, and an https root elsewhere. Only the empty one
  // withholds the search.
  for (const ServiceCase& c : {ServiceCase{"", false}, ServiceCase{"http://127.0.0.1:9", true},
                               ServiceCase{"https://service.example.org", true}}) {
    auto record = channel::stable_channel_state();
    record.server_root_url = c.root;
    channel::ChannelState::set(record);
    // Runs again for each case on the same table. The first case leaves OpenAI off, so the second
    // also shows that `init` switches it back on before the service check.
    init_feature_flags();
    EXPECT_EQ(is_enabled(FeatureFlag::OpenAI), c.offered) << c.root;
  }
}

}  // namespace
}  // namespace vorn::features
