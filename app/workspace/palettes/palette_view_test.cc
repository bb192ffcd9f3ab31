/*
 * Drives a whole palette through the fixture by typing, pressing keys and changing settings, then
 * checks mode, query, ghost text, rows, announcements and the log of actions and events. Two
 * checks call the character counting and fuzzy filter helpers directly. Many cases depend on state
 * left by the step before them, so the order of steps inside a test matters.
 */
#include "app/workspace/palettes/palette_view.h"

#include <gtest/gtest.h>

#include "app/config/scoped_flag.h"
#include "app/workspace/palettes/palette_filter.h"
#include "app/workspace/palettes/palette_test_support.h"
#include "app/workspace/resources/open_launch_config_arg.h"
#include "base/char_positions.h"

namespace vorn::palette {
namespace {

namespace ve = editor::view_event;
using testing::PaletteFixture;

// The order is by byte value, in which capitals come before small letters, so "activate first tab"
// is last although it starts with an a.
const std::vector<std::string> kAlphabetical = {"Open File",
                                                "Split Pane Down",
                                                "Split Pane Right",
                                                "Toggle Command Palette",
                                                "Toggle Navigation Palette",
                                                "activate first tab"};

class PaletteViewTest : public PaletteFixture {};

TEST_F(PaletteViewTest, TheFirstCharacterPicksTheMode) {
  open();
  show(PaletteMode::Command);
  struct Case {
    std::string query;
    PaletteMode mode;
    std::string stripped;
  };
  // The cases run in sequence on one palette, so they also cover the changes between modes. "@@x"
  // loses only its first character, "s@" shows that a prefix counts only in front, and the final
  // empty query must lead back from any mode to Command.
  const std::vector<Case> cases = {
      {"@", PaletteMode::Navigation, ""},
      {"@@x", PaletteMode::Navigation, "@x"},
      {"#ab", PaletteMode::LaunchConfig, "ab"},
      {"s@", PaletteMode::Command, "s@"},
      {"split #1", PaletteMode::Command, "split #1"},
      {"", PaletteMode::Command, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    set_query(c.query);
    EXPECT_EQ(mode(), c.mode);
    EXPECT_EQ(read([](const PaletteView& view, const vuvodo::AppContext& cx) {
                return view.search_query_without_prefix(cx);
              }),
              c.stripped);
  }
}

TEST_F(PaletteViewTest, APrefixOnItsOwnShowsTheModesGhostTextAfterIt) {
  open();
  show(PaletteMode::Command);
  EXPECT_EQ(ghost_text(), " Search for a command");
  {
    // The flag is on only while the palette is shown. The expectation after the block therefore
    // checks text that was stored in the editor at that moment.
    const features::testing::ScopedFlag navigation(features::FeatureFlag::NavigationPalette, true);
    show(PaletteMode::Command);
  }
  EXPECT_EQ(ghost_text(), " Search for a command (or type @ to navigate to session)");
  set_query("@");
  EXPECT_EQ(mode(), PaletteMode::Navigation);
  EXPECT_EQ(ghost_text(), " Search for a session by prompt or command");
  // Opened in a mode: the editor starts with that mode's prefix.
  show(PaletteMode::LaunchConfig);
  EXPECT_EQ(query(), "#");
  EXPECT_EQ(ghost_text(), " Search for a launch configuration to open");
}

TEST_F(PaletteViewTest, WithoutOtherModesEveryQueryFiltersCommands) {
  open(false);
  show(PaletteMode::Command);
  // With no prefix registered, '@' stays part of the search text, and no command name contains it.
  set_query("@");
  EXPECT_EQ(mode(), PaletteMode::Command);
  EXPECT_TRUE(command_rows().empty());
  // A mode without an entry changes nothing.
  update([](PaletteView& view, PaletteView::Cx& cx) {
    view.set_child_palette(PaletteMode::Navigation, cx);
  });
  EXPECT_EQ(mode(), PaletteMode::Command);
}

TEST_F(PaletteViewTest, CommandsAreListedByteWiseAndFilteredIgnoringCase) {
  open();
  show(PaletteMode::Command);
  EXPECT_EQ(command_rows(), kAlphabetical);
  for (const char* typed : {"split", "SPLIT"}) {
    SCOPED_TRACE(typed);
    set_query(typed);
    std::vector<std::string> rows = command_rows();
    // Sorted because this test checks which rows match, not how they are ranked.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"Split Pane Down", "Split Pane Right"}));
  }
  set_query("zzz");
  EXPECT_TRUE(command_rows().empty());
  // With no rows Enter has no effect at all: no action runs and the palette does not close.
  EXPECT_EQ(logged([&] { enter(); }), std::vector<std::string>{}) << "nothing to choose";
}

TEST_F(PaletteViewTest, MatchedCharactersAreCountedInCharacters) {
  // The accented letter takes two bytes, so the string has 4 bytes but 3 characters. Byte 3, the
  // z, is character 2.
  EXPECT_EQ(base::character_positions("a\xC3\xA9z", std::vector<size_t>{0, 3}),
            (std::vector<size_t>{0, 2}));
  const auto found = fuzzy_filter(
      3,
      [](size_t i) -> std::string_view {
        // The array is a temporary, but the returned view points at a string literal, which lives
        // for the whole program.
        return std::array{"make", "ls", "Make it"}[i];
      },
      "MAKE");
  // "make" and "Make it" match whatever the case and "ls" drops out. The match covers the first
  // four bytes.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].matched_bytes, (std::vector<size_t>{0, 1, 2, 3}));
  // An empty query keeps everything in order, with nothing matched.
  const auto all = fuzzy_filter(
      2,
      [](size_t i) -> std::string_view {
        return std::array{"b", "a"}[i];
      },
      "");
  EXPECT_EQ(all, (std::vector<FuzzyCandidate>{{0, 0, {}}, {1, 0, {}}}));
}

TEST_F(PaletteViewTest, EnterRunsTheChosenActionOnTheViewThatHadFocusThenCloses) {
  open();
  show(PaletteMode::Command);
  set_query("split right");
  // Enter acts on row 0 after an edit, so the expected command must be the first row for the rest
  // to mean anything.
  ASSERT_EQ(command_rows().front(), "Split Pane Right");
  EXPECT_EQ(logged([&] { enter(); }),
            (std::vector<std::string>{"owner Pick(split right)", "event Close"}));
  // Closing empties the editor, and the empty query selects the default mode again.
  EXPECT_EQ(query(), "");
  EXPECT_EQ(mode(), PaletteMode::Command);
}

TEST_F(PaletteViewTest, ChoosingAPaletteToggleSwitchesModeOrClosesWithoutRunningIt) {
  open();
  show(PaletteMode::Command);
  set_query("toggle navigation");
  // The empty log shows that neither the toggle's action nor a Close event occurred; only the mode
  // changed.
  EXPECT_EQ(logged([&] { enter(); }), std::vector<std::string>{});
  EXPECT_EQ(mode(), PaletteMode::Navigation);
  // The typed text is gone and the new mode's prefix stands in its place.
  EXPECT_EQ(query(), "@");

  show(PaletteMode::Command);
  set_query("toggle command");
  // Command is already the active mode, so choosing its own toggle closes the palette instead of
  // switching.
  EXPECT_EQ(logged([&] { enter(); }), std::vector<std::string>{"event Close"});
}

TEST_F(PaletteViewTest, UpAndDownStopAtTheEndsAndAnnounceTheRow) {
  open();
  show(PaletteMode::Command);
  up();
  EXPECT_EQ(selected(), 0u);
  // Eight presses on six rows: the first five reach index 5 and the other three must not go past
  // it.
  for (size_t i = 0; i < kAlphabetical.size() + 2; ++i) down();
  EXPECT_EQ(selected(), kAlphabetical.size() - 1);
  EXPECT_EQ(last_announcement(), "Selected activate first tab, ctrl-1.");
  // Six presses from index 5: five reach row 0 and the last one has no effect.
  for (size_t i = 0; i < kAlphabetical.size(); ++i) up();
  EXPECT_EQ(selected(), 0u);
  // This row is announced without a shortcut, so nothing stands between the comma and the full
  // stop, and its help text leaves out the sentence about a binding.
  EXPECT_EQ(last_announcement(), "Selected Open File, .");
  EXPECT_EQ(platform->accessibility_contents().back().help, "Press enter to confirm.");
  down();
  EXPECT_EQ(platform->accessibility_contents().back().help,
            "Press enter to confirm. Use shift-cmd-d binding to run this action in the future.");
  // The shell and the child agree on the row Enter acts on.
  EXPECT_EQ(logged([&] { enter(); }),
            (std::vector<std::string>{"owner Pick(split down)", "event Close"}));
}

TEST_F(PaletteViewTest, EscapeClosesAndReturnsToCommands) {
  open();
  show(PaletteMode::Navigation);
  EXPECT_EQ(mode(), PaletteMode::Navigation);
  down();
  EXPECT_EQ(logged([&] { editor_event(ve::Escape{}); }), std::vector<std::string>{"event Close"});
  EXPECT_EQ(selected(), 0u);
  EXPECT_EQ(query(), "");
  // The palette was opened in Navigation, so this shows that closing returns to the default mode
  // and not to the one it was opened in.
  EXPECT_EQ(mode(), PaletteMode::Command);
}

// Index 2 is valid for the three old configurations but past the end of the two new ones, so
// keeping it would leave Enter without a row.
TEST_F(PaletteViewTest, ARefreshOfTheChildsItemsResetsTheSelectionItActsOn) {
  settings.sender.update([](settings::Settings& next) {
    next.vorn_config.launch_configs = {{"alpha", {}}, {"beta", {}}, {"gamma", {}}};
  });
  open();
  show(PaletteMode::LaunchConfig);
  down();
  down();
  ASSERT_EQ(selected(), 2u);
  settings.sender.update([](settings::Settings& next) {
    next.vorn_config.launch_configs = {{"delta", {}}, {"alpha", {}}};
  });
  // Lets the settings change reach the child and its update event reach the palette before the
  // selection is checked.
  platform->run_until_idle();
  EXPECT_EQ(selected(), 0u);
  std::vector<std::string> opened;
  app.add_global_action<OpenLaunchConfigArg>(
      "root_view:open_launch_config",
      [&](const OpenLaunchConfigArg& arg, vuvodo::MutableAppContext&) {
        opened.push_back(arg.config.name);
      });
  EXPECT_EQ(logged([&] { enter(); }), std::vector<std::string>{"event Close"});
  // Row 0 is "delta", the first entry of the new list, which also shows that the rows keep the
  // configured order and are not sorted by name.
  EXPECT_EQ(opened, std::vector<std::string>{"delta"});
}

}  // namespace
}  // namespace vorn::palette
