/*
 * Builds the menu bar under a chosen set of feature flags and compares a text dump of it with the
 * rows expected. What a test puts into `show_sign_out`, `launch_configs` or the settings has to be
 * there before `build`, because the bar reads its sources while it is being made. In the dump a
 * key stands in square brackets, the rows of a submenu in braces after ">", a separator is "—",
 * and the platform's standard items stand in angle brackets. Rows are compared in order, so a
 * stray or missing separator fails a test too.
 */
#include "app/workspace/app_menus/menu_bar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/workspace/app_menus/menu_test_support.h"
#include "ui/common/keystroke.h"

namespace vorn::app_menus::testing {
namespace {

using features::FeatureFlag;

// A registered description as the menu shows it: title-cased.
std::string d(std::string_view description) { return vuvodo::title_case(description); }
// The key as the menu holds it: the Linux keys of a binding text, in their canonical text.
std::string d(std::string_view description, std::string_view key) {
  // `d("Copy", "cmd-c")` yields "Copy [...]" with the canonical text of the parsed key between the
  // brackets, so the expectations can name a key by its binding text.
  return fmt::format("{} [{}]", d(description), vuvodo::Keystroke::parse(key)->normalized());
}

// NewMacMenus is left out on purpose: it picks the layout. The compact test passes this list as it
// is, the current-layout test adds the flag to a copy.
const std::vector<FeatureFlag> kEveryMenuFlag = {
    FeatureFlag::Changelog,    FeatureFlag::DebugMode,     FeatureFlag::RuntimeFeatureFlags,
    FeatureFlag::WelcomeBlock, FeatureFlag::LaunchConfigs, FeatureFlag::NavigationPalette,
    FeatureFlag::Bookmark,     FeatureFlag::Workflows,     FeatureFlag::OpenAI,
};

// Registers the menu bindings for every test in the fixture, so rows show real descriptions and
// keys unless a test brings an application of its own.
class MenuBarLayoutTest : public MenuTest {
 protected:
  // The flags are read during the build, so `set` has to stay in scope until `menu_bar` has
  // returned.
  MenuDump build(std::vector<FeatureFlag> flags) {
    FlagsForTest set(std::move(flags));
    return dump(menu_bar(app, sources()));
  }
  // The size check is fatal because the loop indexes `actual` by the length of `expected`. It
  // leaves this helper only; the calling test goes on after it.
  void expect_menus(const MenuDump& actual, const MenuDump& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Non-fatal checks let one run report the differences of all menus, with the menu's title in
      // the message.
      EXPECT_EQ(actual[i].first, expected[i].first);
      EXPECT_THAT(actual[i].second, ::testing::ElementsAreArray(expected[i].second))
          << "menu " << expected[i].first;
    }
  }

  // The base set-up runs first, since the bindings are registered with the fixture's application.
  // They must be in place before a test builds its bar, or the rows would lack their descriptions.
  void SetUp() override {
    MenuTest::SetUp();
    register_menu_bindings();
  }
};

// The full reference for the current layout: the other tests of this layout check what disappears
// from these rows or stays when a flag, a setting or a source is missing.
TEST_F(MenuBarLayoutTest, CurrentLayoutWithEveryFlag) {
  show_sign_out = true;
  launch_configs.push_back({"Dev box", {}});
  std::vector<FeatureFlag> flags = kEveryMenuFlag;
  flags.push_back(FeatureFlag::NewMacMenus);
  expect_menus(
      build(flags),
      {
          {"Vorn",
           {"About Vorn", "—", "Preferences... [ctrl-,]", "Keyboard Shortcuts...", "Appearance...",
            "—", d("Invite People..."), d("View latest changelog"), "—", "Privacy Policy...",
            "Debug > {Debug Mode, Sign Out, RecordingMode}", "—", "Trigger Welcome Block", "—",
            "<Hide>", "—", "<Quit>"}},
          {"File",
           {"New Window [cmd-n]", "New Tab [cmd-t]", "Launch Configurations > {Dev box}", "—",
            d("Save new launch configuration"), "—", "<Close>"}},
          {"Edit",
           {d("Undo", "cmd-z"), d("Redo", "shift-cmd-Z"), "—", d("Cut", "cmd-x"),
            d("Copy", "cmd-c"), d("Paste", "cmd-v"), d("Select all", "cmd-a"),
            d("Clear command editor", "ctrl-c"), "—", d("Add Next Occurence", "ctrl-g"),
            d("Add cursor above", "ctrl-shift-up"), d("Add cursor below", "ctrl-shift-down"), "—",
            d("Find", "cmd-f"), d("Focus terminal input", "cmd-l"), "—", "Use Vorn's Prompt",
            "Copy on Select"}},
          {"View",
           {"Command Palette [cmd-p]", "Navigation Palette [ctrl-alt-shift-P]",
            d("Launch configuration palette", "ctrl-cmd-l"), "—", d("Show History", "up"),
            d("History Search", "ctrl-r"), d("Workflows", "ctrl-shift-R"),
            d("A.I. Command Search", "ctrl-`"), "—", "Compact Mode", "—",
            d("Increase font size", "shift-cmd-+"), d("Decrease font size", "shift-cmd-_"),
            d("Reset font size to default", "cmd-0")}},
          {"Tab",
           {d("Rename the current tab"),
            "—",
            d("Split pane right", "cmd-d"),
            d("Split pane left"),
            d("Split pane down", "shift-cmd-D"),
            d("Split pane up"),
            "—",
            d("Move tab left", "ctrl-shift-pageup"),
            d("Move tab right", "ctrl-shift-pagedown"),
            "—",
            d("Switch to next tab", "ctrl-tab"),
            d("Switch to previous tab", "ctrl-shift-tab"),
            "—",
            d("Activate next pane", "cmd-]"),
            d("Activate previous pane", "cmd-["),
            "—",
            d("Toggle Maximize Active Pane", "shift-cmd-enter"),
            "—",
            d("Close the current tab"),
            d("Close other tabs"),
            d("Close tabs to the right")}},
          {"Blocks",
           {d("Clear Blocks", "cmd-k"), "—", d("Select previous block", "cmd-up"),
            d("Select next block", "cmd-down"), d("Select all blocks"), "—",
            d("Share selected block", "shift-cmd-S"), "View Shared Blocks...",
            d("Bookmark selected block", "cmd-b"), d("Find within selected block"), "—",
            d("Copy Command and Output"), d("Copy command", "shift-cmd-C"),
            d("Copy command output", "alt-shift-cmd-C")}},
          {"Window", {"<Minimize>", "<Zoom>", "<ToggleFullScreen>", "—", "<BringAllToFront>"}},
          {"Help",
           {"Open Feedback Form", "Vorn Documentation...", "GitHub Issues...", "Vorn Discord..."}},
      });
}

TEST_F(MenuBarLayoutTest, CurrentLayoutWithoutOptionalFlags) {
  // No "Debug" submenu and no welcome block: the separator before Hide follows the privacy
  // item directly.
  MenuDump menus = build({FeatureFlag::NewMacMenus});
  // Fatal, because the checks below index menus up to 5.
  ASSERT_EQ(menus.size(), 8u);
  EXPECT_THAT(
      menus[0].second,
      ::testing::ElementsAre("About Vorn", "—", "Preferences... [ctrl-,]", "Keyboard Shortcuts...",
                             "Appearance...", "—", d("Invite People..."), "—", "Privacy Policy...",
                             "—", "<Hide>", "—", "<Quit>"));
  // Without LaunchConfigs the submenu and the save row go together, and so does one of the two
  // separators around the save row; otherwise two would stand side by side.
  EXPECT_THAT(menus[1].second,
              ::testing::ElementsAre("New Window [cmd-n]", "New Tab [cmd-t]", "—", "<Close>"));
  // Without the workflows and the command search (a build without a service), their rows are
  // left out rather than shown greyed.
  EXPECT_THAT(menus[3].second,
              ::testing::ElementsAre("Command Palette [cmd-p]", "—", d("Show History", "up"),
                                     d("History Search", "ctrl-r"), "—", "Compact Mode", "—",
                                     d("Increase font size", "shift-cmd-+"),
                                     d("Decrease font size", "shift-cmd-_"),
                                     d("Reset font size to default", "cmd-0")));
  // Proves an absence, so the text must match the row of the full layout exactly; with a different
  // key or title this check would pass whatever the menu holds.
  EXPECT_THAT(menus[5].second,
              ::testing::Not(::testing::Contains(d("Bookmark selected block", "cmd-b"))));
}

// With the flag on but `launch_configs` empty, the submenu is dropped while the save row keeps its
// place between two separators: saving is how a first configuration can come about.
TEST_F(MenuBarLayoutTest, LaunchConfigsWithoutConfigurationsKeepsTheSaveItem) {
  MenuDump menus = build({FeatureFlag::NewMacMenus, FeatureFlag::LaunchConfigs});
  EXPECT_THAT(menus[1].second,
              ::testing::ElementsAre("New Window [cmd-n]", "New Tab [cmd-t]", "—",
                                     d("Save new launch configuration"), "—", "<Close>"));
}

TEST_F(MenuBarLayoutTest, TheOnboardingSettingAloneOffersTheWelcomeBlock) {
  // Done before the build, which reads this switch once. The WelcomeBlock flag stays off, so the
  // setting alone has to bring the row: the menu grows from 13 rows to 15, the item and a
  // separator.
  settings.sender.update_without_waiting(
      [](settings::Settings& s) { s.onboarding_features_enabled = true; });
  MenuDump menus = build({FeatureFlag::NewMacMenus});
  EXPECT_THAT(
      menus[0].second,
      ::testing::ElementsAre("About Vorn", "—", "Preferences... [ctrl-,]", "Keyboard Shortcuts...",
                             "Appearance...", "—", d("Invite People..."), "—", "Privacy Policy...",
                             "—", "Trigger Welcome Block", "—", "<Hide>", "—", "<Quit>"));
}

// DebugMode is off, yet the submenu appears for the sign-out row. The whole row text is matched,
// so a further entry inside the braces would fail.
TEST_F(MenuBarLayoutTest, TheDebugSubmenuHoldsOnlyWhatIsSwitchedOn) {
  show_sign_out = true;
  MenuDump menus = build({FeatureFlag::NewMacMenus});
  EXPECT_THAT(menus[0].second, ::testing::Contains("Debug > {Sign Out}"));
}

// These rows are spelled out instead of going through `d`, since they differ from the registered
// descriptions: "Focus Input" here is "Focus terminal input" in the current layout, and "Clear
// Blocks" shows no key. Several flags, such as WelcomeBlock and Bookmark, add no row here.
TEST_F(MenuBarLayoutTest, CompactLayoutWithEveryFlag) {
  show_sign_out = true;
  launch_configs.push_back({"Dev box", {}});
  expect_menus(
      build(kEveryMenuFlag),
      {
          {"vorn",
           {"Sign out", "Compact Mode", "—", "Debug Mode", "—", "RecordingMode", "—", "<Hide>", "—",
            "<Quit>"}},
          {"File",
           {"New Window [cmd-n]", "New Tab [cmd-t]", "Launch Configurations > {Dev box}", "—",
            "Save New Launch Configuration", "—", "Select Next Tab [ctrl-tab]",
            "Select Previous Tab [ctrl-shift-tab]", "—", "<Close>"}},
          {"Edit",
           {"Undo [ctrl-z]", "Redo [shift-cmd-z]", "—", "Cut [cmd-x]", "Copy [cmd-c]",
            "Paste [cmd-v]", "Select All [cmd-a]", "Clear Blocks", "Add Next Occurrence", "—",
            "Find [cmd-f]", "Focus Input [cmd-l]"}},
          {"Send Feedback", {"Open Feedback Form"}},
          {"Window", {"<Zoom>", "<Minimize>", "<ToggleFullScreen>", "—", "<BringAllToFront>"}},
          {"Help", {"View user docs"}},
      });
}

TEST_F(MenuBarLayoutTest, CompactLayoutWithoutOptionalFlags) {
  MenuDump menus = build({});
  ASSERT_EQ(menus.size(), 6u);
  // Debug Mode and RecordingMode each take a separator with them, while "Sign out" shares its
  // group with Compact Mode and leaves none behind.
  EXPECT_THAT(menus[0].second,
              ::testing::ElementsAre("Compact Mode", "—", "<Hide>", "—", "<Quit>"));
  // Seven rows are left of ten: the submenu, the save row and one separator are gone. Tab
  // selection does not depend on the optional flags.
  EXPECT_THAT(menus[1].second,
              ::testing::ElementsAre("New Window [cmd-n]", "New Tab [cmd-t]", "—",
                                     "Select Next Tab [ctrl-tab]",
                                     "Select Previous Tab [ctrl-shift-tab]", "—", "<Close>"));
}

// The fixture has already registered bindings with `app`, so a second application is needed to see
// items without them.
TEST_F(MenuBarLayoutTest, UndescribedActionsReadNoDescription) {
  // A fresh application without the views' registrations.
  auto bare_platform = std::make_shared<vuvodo::headless::HeadlessPlatform>(
      vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App bare = *vuvodo::App::create(bare_platform);
  FlagsForTest set({FeatureFlag::NewMacMenus});
  MenuDump menus = dump(menu_bar(bare, sources()));
  // Row 2 of the Tab menu is the one for splitting right. Its title has nothing to come from, yet
  // the default key is still shown: the key does not depend on a registered binding.
  EXPECT_EQ(menus[4].second[2], "<NO DESCRIPTION> [cmd-d]");
  EXPECT_EQ(menus[5].second[7], "<NO DESCRIPTION>");  // View Shared Blocks
}

}  // namespace
}  // namespace vorn::app_menus::testing
