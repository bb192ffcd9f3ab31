// The palettes of the real program under Xvfb, opened from the keyboard as a user does
// (Ctrl+Shift stands for the command key on this build): the command palette runs the chosen
// binding on the pane that had the focus, and the launch-configuration palette lists the
// configurations of the configuration folder and opens the chosen one. What the program did is
// read back from its session database.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings/launch_config/launch_config_file.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_manager.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

class VornPalettesTest : public VornProcessTest {
 protected:
  void open() {
    ASSERT_NO_FATAL_FAILURE(open_ready("palettes-ready"));
    const std::vector<SavedPane> panes = saved_panes_become(1);
    ASSERT_EQ(panes.size(), 1u);
    first_pane = panes[0].uuid;
  }

  // Opens the command palette in `window` (the first one by default) and types the query.
  void open_palette(const std::string& query, std::string window = {}) {
    (void)xdotool({"windowfocus", "--sync", window.empty() ? xid : window});
    (void)xdotool({"key", "ctrl+shift+p"});
    (void)xdotool({"type", "--delay", "30", query});
  }
  // Opens the command palette and chooses the first row the query leaves.
  void choose(const std::string& query, std::string window = {}) {
    open_palette(query, std::move(window));
    (void)xdotool({"key", "Return"});
  }

  // The lowest band of the default theme's accent in the window: the palette's first row (the
  // selected one, or the strip that says nothing matches) while the palette is open, whose
  // list is the lowest thing drawn in the accent.
  std::optional<Box> lowest_accent() const {
    const std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid);
    return shot ? shot->find(kAccent) : std::nullopt;
  }
  static bool is_palette_row(const Box& box) { return box.right - box.left > 500; }

  // The palette's "+": the bluish pixels of its anti-aliased icon at the right end of the query
  // row, which lies above the first row of the list.
  std::optional<Box> new_config_button() const {
    const std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid);
    if (!shot) return std::nullopt;
    const std::optional<Box> row = shot->find(kAccent);
    if (!row || !is_palette_row(*row)) return std::nullopt;
    std::optional<Box> icon;
    for (int y = std::max(0, row->top - 60); y < row->top; ++y) {
      for (int x = row->center_x(); x <= row->right; ++x) {
        const Rgb p = shot->at(x, y);
        if (p.b < 120 || p.b < p.r + 80) continue;
        if (!icon) icon = Box{x, y, x, y};
        icon = Box{std::min(icon->left, x), std::min(icon->top, y), std::max(icon->right, x),
                   std::max(icon->bottom, y)};
      }
    }
    return icon;
  }

  // The pills drawn on the right half of the palette's first row: the runs of another colour
  // than the row's, at least 20 wide, along a line through their upper part (above their text).
  int pills_in(const Box& row) const {
    const std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid);
    if (!shot) return -1;
    int pills = 0, run = 0;
    for (int x = row.center_x(); x <= row.right + 1; ++x) {
      if (x <= row.right && shot->at(x, row.top + 10) != kAccent) {
        ++run;
        continue;
      }
      pills += run >= 20;
      run = 0;
    }
    return pills;
  }

  static constexpr Rgb kAccent{0, 194, 255};

  int saved_windows() const {
    const std::vector<std::string> count = saved_values("SELECT COUNT(*) FROM windows");
    return count.empty() ? -1 : std::stoi(count.front());
  }

  // The window the window manager has made active.
  std::string active_window() const {
    auto active = xdotool({"getactivewindow"});
    return active && active->succeeded() ? trimmed(active->stdout_bytes) : std::string();
  }
  // A shown window of the program other than the first one.
  std::string other_window() const {
    for (const std::string& shown : shown_windows()) {
      if (shown != xid) return shown;
    }
    return {};
  }

  std::string first_pane;
};

TEST_F(VornPalettesTest, TheCommandPaletteSplitsThePaneThatHadFocus) {
  ASSERT_NO_FATAL_FAILURE(open());
  choose("split pane right");
  EXPECT_EQ(saved_panes_become(2).size(), 2u) << "the chosen split did not run";
  // The palette closed and the focus went back to a pane: typing reaches a shell.
  EXPECT_TRUE(run_command(xid, "echo after-palette", "after-palette"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornPalettesTest, TheLaunchConfigurationPaletteOpensTheChosenConfiguration) {
  const fs::path home = root.path() / "home";
  fs::create_directories(home / ".vorn" / "launch_configurations");
  std::ofstream(home / ".vorn" / "launch_configurations" / "two_panes.yaml")
      << "name: Two Panes\n"
         "windows:\n"
         "  - tabs:\n"
         "      - layout:\n"
         "          split_direction: horizontal\n"
         "          panes:\n"
         "            - cwd: /tmp\n"
         "            - cwd: /usr\n";
  extra_environment = {{"VORN_CONFIG_DIR", home.string()}};
  ASSERT_NO_FATAL_FAILURE(open());
  choose("#two");
  // A new window with two shells: slow on a loaded machine.
  EXPECT_TRUE(eventually([&] { return saved_windows() == 2; }, 60s)) << saved_windows();
  EXPECT_TRUE(eventually([&] { return panes_in("/tmp") == 1 && panes_in("/usr") == 1; }, 60s))
      << fmt::format("{}",
                     fmt::join(saved_values("SELECT IFNULL(cwd, 'NULL') FROM pane_leaves"), ", "));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The "+" of the launch-configuration palette saves the windows as they are, a tab split in two
// and a second tab, each pane in a directory of its own; "#" then lists the file with its window
// and tab pills, and choosing it opens that layout again in a new window. No configuration
// folder exists before the save.
TEST_F(VornPalettesTest, TheLaunchConfigurationPaletteSavesTheLayoutAndReopensIt) {
  const fs::path home = root.path() / "home";
  const fs::path left = root.path() / "left", right = root.path() / "right",
                 second = root.path() / "second";
  // As for a new user, there is no configuration folder: the save makes it, and the palette
  // lists the saved file at once.
  const fs::path configs = home / ".vorn" / "launch_configurations";
  for (const fs::path& directory : {home, left, right, second}) {
    fs::create_directories(directory);
  }
  extra_environment = {{"VORN_CONFIG_DIR", home.string()}};
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_TRUE(run_command(xid, "cd " + left.string() + " && echo in-left", "in-left"));
  choose("split pane right");
  ASSERT_EQ(saved_panes_become(2).size(), 2u) << "the split did not run";
  ASSERT_TRUE(run_command(xid, "cd " + right.string() + " && echo in-right", "in-right"));
  press(xid, "ctrl+shift+t");
  ASSERT_TRUE(saved_tabs_become(2)) << saved_tabs();
  ASSERT_TRUE(run_command(xid, "cd " + second.string() + " && echo in-second", "in-second"));
  ASSERT_TRUE(eventually(
      [&] { return panes_in(left) == 1 && panes_in(right) == 1 && panes_in(second) == 1; }));

  open_palette("#");
  std::optional<Box> plus;
  ASSERT_TRUE(eventually([&] { return (plus = new_config_button()).has_value(); }))
      << "no launch-configuration palette with its \"+\"";
  click_at(xid, plus->center_x(), plus->center_y());
  // The dialog dims the rest of the window: its "Save Configuration" button, below the tab bar,
  // is then the lowest accent left.
  ASSERT_TRUE(eventually([&] {
    const std::optional<Box> accent = lowest_accent();
    return accent && !is_palette_row(*accent) && accent->top > 150;
  })) << "the save dialog did not open";
  (void)xdotool({"type", "--delay", "30", "saved_layout"});
  (void)xdotool({"key", "Return"});

  const fs::path saved = configs / "saved_layout.yaml";
  ASSERT_TRUE(eventually([&] { return fs::exists(saved); })) << "nothing saved";
  std::string text;
  ASSERT_TRUE(eventually([&] {
    std::ifstream in(saved);
    text.assign(std::istreambuf_iterator<char>(in), {});
    return text.find("second") != std::string::npos;
  })) << text;
  // The header, line for line; lines 9 and 20 hold a web address and an example path.
  const std::vector<std::string> header = {
      "# Vorn Launch Configuration",
      "#",
      "#",
      "# Use this to start a certain configuration of windows, tabs, and panes",
      "# Open the launch configuration palette to access and open any launch configuration",
      "#",
      "# This file defines your launch configuration",
      "# More on how to do so here: ",
      "# https://",
      "#",
      "# All launch configurations are stored under ~/.vorn/launch_configurations/",
      "# Edit them anytime!",
      "# ",
      "# You can also add commands that run on-start for your launch configurations like so:",
      "# ---",
      "# name: Example with Command",
      "# windows:",
      "#  - tabs:",
      "#      - layout:",
      "#          cwd: /",
      "#          commands:",
      "#            - exec: code .",
      "",
      "---",
  };
  std::istringstream lines(text);
  for (size_t i = 0; i < header.size(); ++i) {
    std::string line;
    ASSERT_TRUE(std::getline(lines, line)) << "the file ends at line " << i + 1;
    if (i == 8 || i == 19) {
      EXPECT_EQ(line.rfind(header[i], 0), 0u) << "line " << i + 1 << ": " << line;
    } else {
      EXPECT_EQ(line, header[i]) << "line " << i + 1;
    }
  }
  namespace lc = launch_config;
  const auto pane = [](const fs::path& directory) {
    return lc::PaneTemplateType{lc::PaneTemplate{directory.string(), {}}};
  };
  const lc::LaunchConfig expected{
      "Saved Layout",
      {lc::WindowTemplate{{
          lc::TabTemplate{std::nullopt,
                          lc::PaneTemplateType{lc::PaneBranchTemplate{
                              lc::SplitDirection::Horizontal, {pane(left), pane(right)}}},
                          std::nullopt},
          lc::TabTemplate{std::nullopt, pane(second), std::nullopt},
      }}}};
  const base::Result<lc::LaunchConfig> read = lc::read_launch_config(text);
  ASSERT_TRUE(read.has_value()) << read.error().to_string() << "\n" << text;
  EXPECT_EQ(*read, expected) << text;

  (void)xdotool({"key", "Escape"});
  // Undimmed again, the lowest accent is back in the tab bar.
  ASSERT_TRUE(eventually([&] {
    const std::optional<Box> accent = lowest_accent();
    return accent && accent->top < 100;
  })) << "the save dialog did not close";
  open_palette("#saved");
  std::optional<Box> row;
  ASSERT_TRUE(eventually([&] { return (row = lowest_accent()) && is_palette_row(*row); }))
      << "the saved configuration is not listed";
  EXPECT_TRUE(eventually([&] { return pills_in(*row) == 2; })) << pills_in(*row);
  if (HasFailure()) {
    if (auto shot = Screenshot::of(xvfb.name(), xid)) shot->save_for_failure("listed");
  }
  (void)xdotool({"key", "Return"});
  // The new window holds the saved layout: each directory has a second pane.
  EXPECT_TRUE(eventually([&] { return saved_windows() == 2; }, 60s)) << saved_windows();
  EXPECT_TRUE(eventually(
      [&] { return panes_in(left) == 2 && panes_in(right) == 2 && panes_in(second) == 2; }, 60s))
      << fmt::format("{}",
                     fmt::join(saved_values("SELECT IFNULL(cwd, 'NULL') FROM pane_leaves"), ", "));
  EXPECT_EQ(saved_tabs(), 4);
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  if (HasFailure()) ADD_FAILURE() << output_of(*ended);
}

// "@" turns the command palette into the sessions of every window; choosing the session of the
// other tab by its last command makes that tab active with its pane focused, so what is typed
// next runs there. (Without a window manager under Xvfb, raising another window cannot be
// observed; the same action does both.)
TEST_F(VornPalettesTest, TheNavigationPaletteFocusesTheChosenSession) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_TRUE(run_command(xid, "echo nav-target-one", "nav-target-one"));
  (void)xdotool({"key", "ctrl+shift+t"});
  ASSERT_TRUE(saved_tabs_become(2)) << saved_tabs();
  ASSERT_TRUE(run_command(xid, "echo in-second-tab", "in-second-tab"));
  ASSERT_EQ(panes_that_ran("echo nav-target-one"), std::vector<std::string>{first_pane});

  choose("@nav-target");
  type_line(xid, "echo typed-after-navigation");
  EXPECT_TRUE(eventually(
      [&] {
        return panes_that_ran("echo typed-after-navigation") ==
               std::vector<std::string>{first_pane};
      },
      60s))
      << "the command did not run in the chosen session";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The navigation palette's "Current Session" badge shows whole, at a font size where its text
// is wider than the room a row once gave it: the text stands as far from the badge's right end
// as from its left.
TEST_F(VornPalettesTest, TheNavigationPalettesBadgeShowsWhole) {
  write_user_defaults({{"FontSize", "20.0"}});
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_TRUE(run_command(xid, "echo badge-session", "badge-session"));
  open_palette("@badge");
  std::optional<Box> row;
  ASSERT_TRUE(eventually([&] { return (row = lowest_accent()) && is_palette_row(*row); }))
      << "the palette lists no session";
  const std::optional<Screenshot> shot = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(shot);
  row = shot->find(kAccent);
  ASSERT_TRUE(row && is_palette_row(*row));
  // The badge is filled with the theme's background, which nothing else in the row is.
  const base::ColorU fill = theme::built_in_theme(theme::ThemeKind::Dark).background.into_solid();
  const Rgb badge_colour{fill.r, fill.g, fill.b};
  std::optional<Box> badge;
  for (int y = row->top; y <= row->bottom; ++y) {
    for (int x = row->left; x <= row->right; ++x) {
      if (shot->at(x, y) != badge_colour) continue;
      if (!badge) badge = Box{x, y, x, y};
      badge = Box{std::min(badge->left, x), std::min(badge->top, y), std::max(badge->right, x),
                  std::max(badge->bottom, y)};
    }
  }
  ASSERT_TRUE(badge) << "no badge in the current session's row";
  // The badge's light text, wherever it is drawn from the badge's left on.
  int text_left = shot->width(), text_right = -1;
  for (int y = badge->top; y <= badge->bottom; ++y) {
    for (int x = badge->left; x <= row->right; ++x) {
      const Rgb p = shot->at(x, y);
      if (p.r < 150 || p.g < 150 || p.b < 150) continue;
      text_left = std::min(text_left, x);
      text_right = std::max(text_right, x);
    }
  }
  ASSERT_GE(text_right, 0) << "the badge has no text";
  EXPECT_NEAR(text_left - badge->left, badge->right - text_right, 2)
      << "the badge's text is cut off: it runs from " << text_left << " to " << text_right
      << " in a badge from " << badge->left << " to " << badge->right;
  if (HasFailure()) shot->save_for_failure("badge");
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Under a window manager, "@" in the second window lists the session of the first one too; choosing
// it by its last command raises the first window and focuses that pane, so that keys typed next,
// wherever the window manager sends them, run there.
TEST_F(VornPalettesTest, TheNavigationPaletteRaisesTheWindowOfTheChosenSession) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  WindowManager openbox(xvfb.name(), root.path() / "openbox");
  ASSERT_TRUE(openbox.started()) << "openbox did not start";
  ASSERT_TRUE(eventually([&] { return managed(xvfb.name()); })) << "openbox never took the screen";
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_TRUE(run_command(xid, "echo in-first-window", "in-first-window"));

  press(xid, "ctrl+shift+n");
  ASSERT_TRUE(eventually([&] { return saved_windows() == 2; }, 30s)) << saved_windows();
  std::string second;
  ASSERT_TRUE(eventually([&] { return !(second = other_window()).empty(); }));
  EXPECT_TRUE(eventually([&] { return active_window() == second; }))
      << "the new window did not become active: " << active_window();
  ASSERT_TRUE(run_command(second, "echo in-second-window", "in-second-window"));

  choose("@in-first-window", second);
  EXPECT_TRUE(eventually([&] { return active_window() == xid; }))
      << "the chosen session's window was not raised: " << active_window();
  // No focus request of the test's own: the keys go where the window manager sends them.
  (void)xdotool({"type", "--delay", "30", "echo typed-after-raise"});
  (void)xdotool({"key", "Return"});
  EXPECT_TRUE(eventually(
      [&] {
        return panes_that_ran("echo typed-after-raise") == std::vector<std::string>{first_pane};
      },
      60s))
      << "the command did not run in the chosen session";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The command search is bound to ctrl-shift-I as written; Ctrl+Shift with a letter is the
// command key's chord on this build, so it is pressed as Ctrl+Alt+I. It lists the session's
// history with the newest command selected at the bottom: Enter puts that command in the input
// (what is typed next joins it), Ctrl+Shift+Return (cmd-Enter) runs it at once.
TEST_F(VornPalettesTest, TheCommandSearchPutsTheNewestCommandInTheInputOrRunsIt) {
  ASSERT_NO_FATAL_FAILURE(open_ready("search-ready", VORN_COMMAND_SEARCH_EXECUTABLE));
  ASSERT_TRUE(run_command(xid, "echo older-search-entry", "older-search-entry"));
  ASSERT_TRUE(run_command(xid, "echo newest-search-entry", "newest-search-entry"));
  const auto blocks_become = [&](const std::string& command, std::size_t count) {
    return eventually([&] { return blocks_of(command).size() == count; }, 30s);
  };

  // Keys reach the program in the order pressed, and each moves the keyboard before the next.
  press(xid, "ctrl+alt+i");
  (void)xdotool({"key", "Return"});
  (void)xdotool({"type", "--delay", "30", " chosen"});
  (void)xdotool({"key", "Return"});
  ASSERT_TRUE(blocks_become("echo newest-search-entry", 2));
  EXPECT_EQ(trimmed(blocks_of("echo newest-search-entry").back().output),
            "newest-search-entry chosen")
      << "Enter ran the command instead of putting it in the input";
  EXPECT_EQ(blocks_of("echo older-search-entry").size(), 1u);

  press(xid, "ctrl+alt+i");
  (void)xdotool({"key", "ctrl+shift+Return"});
  EXPECT_TRUE(blocks_become("echo newest-search-entry chosen", 2))
      << "cmd-Enter did not run the newest command";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
