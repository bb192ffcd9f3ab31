// The workspace of the real `vorn` program under Xvfb: its tab bar takes clicks, a tab's
// right-click menu renames it for good, and the menus' key equivalents open, split, close and
// cycle what the saved layout holds and step the font size the user defaults keep.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/vorn_under_window_manager.h"

namespace vorn::e2e {
namespace {

// The bar lies below the 24 px menu strip, 34 px high; its tabs start 75 px in and are 200 px
// wide while two of them fit in the 800 px window.
constexpr int kTabBarMiddle = 24 + 34 / 2;
constexpr int kFirstTabLeft = 75;
constexpr int kTabWidth = 200;

class VornWorkspaceTest : public VornProcessTest {
 protected:
  // Away from the close button at the tab's right end.
  static int tab_x(int index) { return kFirstTabLeft + index * kTabWidth + 50; }

  std::optional<int> active_tab() const {
    auto values = saved_values("SELECT active_tab_index FROM windows");
    if (values.size() != 1) return std::nullopt;
    return std::stoi(values.front());
  }
  bool active_tab_becomes(int index) const {
    return eventually([&] { return active_tab() == index; });
  }

  // The place in the saved layout of the tab whose pane ran `command` (typed again while the
  // shell was starting, it may have run more than once).
  std::optional<int> tab_that_ran(const std::string& command) const {
    auto values = saved_values(
        "SELECT (SELECT COUNT(*) FROM tabs AS earlier WHERE earlier.id < nodes.tab_id) "
        "FROM blocks JOIN pane_leaves AS leaves ON leaves.uuid = blocks.pane_leaf_uuid "
        "JOIN pane_nodes AS nodes ON nodes.id = leaves.pane_node_id "
        "WHERE instr(CAST(blocks.stylized_command AS TEXT), ?) > 0",
        {command});
    if (values.empty() || std::ranges::count(values, values.front()) != std::ssize(values)) {
      return std::nullopt;
    }
    return std::stoi(values.front());
  }
  // Runs `command` in the focused pane and waits until the saved layout places it in tab `index`.
  bool runs_in_tab(const std::string& xid, const std::string& command, int index) {
    return run_command(xid, command, "ran") &&
           eventually([&] { return tab_that_ran(command) == index; });
  }

  int saved_panes() const {
    auto values = saved_values("SELECT COUNT(*) FROM pane_leaves");
    return values.empty() ? -1 : std::stoi(values.front());
  }

  std::vector<std::string> custom_titles() const {
    return saved_values("SELECT custom_title FROM tabs ORDER BY id");
  }

  // The font size in the user defaults; nothing before one is written.
  std::optional<float> font_size() const {
    std::ifstream in(root.path() / "config" / "vorn" / "user_defaults.json");
    auto defaults = nlohmann::json::parse(in, nullptr, false);
    if (!defaults.is_object() || !defaults.contains("FontSize")) return std::nullopt;
    return std::stof(defaults["FontSize"].get<std::string>());
  }
  bool font_size_becomes(float size) const {
    return eventually([&] { return font_size() == size; });
  }
};

// The cases a window manager changes: focus, activation and the window's size come from it.
using VornWorkspaceUnderWindowManagerTest = UnderWindowManager<VornWorkspaceTest>;

TEST_F(VornWorkspaceTest, ClicksOnTheTabBarSwitchTabsAndAMiddleClickClosesOne) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(runs_in_tab(xid, "echo ran first", 0));

  (void)xdotool({"key", "ctrl+shift+t"});
  ASSERT_TRUE(saved_tabs_become(2)) << saved_tabs();
  EXPECT_TRUE(active_tab_becomes(1)) << active_tab().value_or(-1);
  EXPECT_TRUE(runs_in_tab(xid, "echo ran second", 1)) << "no live shell in the new tab";

  click_at(xid, tab_x(0), kTabBarMiddle);
  EXPECT_TRUE(active_tab_becomes(0)) << active_tab().value_or(-1);
  EXPECT_TRUE(runs_in_tab(xid, "echo ran back-first", 0));
  click_at(xid, tab_x(1), kTabBarMiddle);
  EXPECT_TRUE(active_tab_becomes(1)) << active_tab().value_or(-1);
  EXPECT_TRUE(runs_in_tab(xid, "echo ran back-second", 1));

  // The first tab goes; the second, with its shell, is left alone.
  click_at(xid, tab_x(0), kTabBarMiddle, 2);
  EXPECT_TRUE(saved_tabs_become(1)) << saved_tabs();
  EXPECT_TRUE(eventually([&] { return tab_that_ran("echo ran second") == 0; }));
  EXPECT_TRUE(runs_in_tab(xid, "echo ran after-close", 0));

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

// "Rename tab" from the tab's right-click menu; Enter commits the title, which the next start
// reads back and keeps in the layout it saves.
TEST_F(VornWorkspaceTest, ARenamedTabKeepsItsTitleAfterARestart) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  const std::vector<std::string> renamed = {"build box"};
  {
    auto vorn = start();
    const std::string xid = window();
    ASSERT_FALSE(xid.empty()) << "no window";
    ASSERT_TRUE(runs_in_tab(xid, "echo ran before-rename", 0));

    click_at(xid, tab_x(0), kTabBarMiddle, 3);
    (void)xdotool({"key", "Down", "Return"});
    (void)xdotool({"key", "ctrl+shift+a"});
    (void)xdotool({"type", "--delay", "30", renamed.front()});
    (void)xdotool({"key", "Return"});
    EXPECT_TRUE(eventually([&] { return custom_titles() == renamed; }))
        << fmt::format("{}", fmt::join(custom_titles(), ", "));

    auto ended = quit(vorn, xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    EXPECT_TRUE(ended_cleanly(*ended));
  }
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window after the restart";
  ASSERT_TRUE(runs_in_tab(xid, "echo ran after-restart", 0));
  // A new tab saves the layout afresh from what the restored window holds.
  (void)xdotool({"key", "ctrl+shift+t"});
  ASSERT_TRUE(saved_tabs_become(2)) << saved_tabs();
  const std::vector<std::string> kept = {renamed.front(), "NULL"};
  EXPECT_TRUE(eventually([&] { return custom_titles() == kept; }))
      << fmt::format("{}", fmt::join(custom_titles(), ", "));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The tab menu's "Rename tab" and a double-click on the tab both start the rename with the old
// name selected, so that what is typed replaces it; Enter gives the keys back to the shell.
TEST_F(VornWorkspaceUnderWindowManagerTest,
       TheTabMenuAndADoubleClickRenameATabWithItsOldNameSelected) {
  ASSERT_NO_FATAL_FAILURE(open_ready("rename-ready"));
  const struct {
    const char* how;
    std::vector<std::string> clicks;  // xdotool's arguments after the pointer is on the tab
    const char* name;
  } ways[] = {
      {"the tab menu", {"click", "3"}, "work"},
      {"a double-click", {"click", "--repeat", "2", "--delay", "80", "1"}, "play"},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    (void)xdotool({"mousemove", "--sync", "--window", xid, std::to_string(tab_x(0)),
                   std::to_string(kTabBarMiddle)});
    (void)xdotool(way.clicks);
    if (way.clicks[1] == "3") (void)xdotool({"key", "Down", "Return"});
    std::this_thread::sleep_for(300ms);
    (void)xdotool({"type", "--delay", "30", way.name});
    (void)xdotool({"key", "Return"});
    const std::vector<std::string> expected = {way.name};
    EXPECT_TRUE(eventually([&] { return custom_titles() == expected; }))
        << fmt::format("{}", fmt::join(custom_titles(), ", "));
    const std::string marker = std::string("after-") + way.name;
    EXPECT_TRUE(run_command(xid, "echo " + marker, marker)) << "the keys did not reach the shell";
  }
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Escape on the tab menu gives the keys back to the shell.
TEST_F(VornWorkspaceUnderWindowManagerTest, EscapeOnTheTabMenuGivesTheKeysBackToTheShell) {
  ASSERT_NO_FATAL_FAILURE(open_ready("tab-menu-ready"));
  (void)xdotool({"mousemove", "--sync", "--window", xid, std::to_string(tab_x(0)),
                 std::to_string(kTabBarMiddle)});
  (void)xdotool({"click", "3"});
  std::this_thread::sleep_for(500ms);
  (void)xdotool({"key", "Escape"});
  EXPECT_TRUE(run_command(xid, "echo after-the-tab-menu", "after-the-tab-menu"))
      << "the keys did not reach the shell";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Each key reaches its menu item's action through the key-equivalent router, no menu open.
TEST_F(VornWorkspaceTest, TheMenusKeyEquivalentsWorkWithNoMenuOpen) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(runs_in_tab(xid, "echo ran router-ready", 0));
  ASSERT_TRUE(saved_tabs_become(1));

  (void)xdotool({"key", "ctrl+shift+t"});
  EXPECT_TRUE(saved_tabs_become(2)) << saved_tabs();
  EXPECT_TRUE(active_tab_becomes(1)) << active_tab().value_or(-1);

  (void)xdotool({"key", "ctrl+shift+d"});
  EXPECT_TRUE(eventually([&] { return saved_panes() == 3; })) << saved_panes();
  (void)xdotool({"key", "ctrl+shift+w"});
  EXPECT_TRUE(eventually([&] { return saved_panes() == 2; })) << saved_panes();
  EXPECT_EQ(saved_tabs(), 2) << "closing the split's session closed its tab";

  // Next on the last tab goes to the first.
  (void)xdotool({"key", "ctrl+Next"});
  EXPECT_TRUE(active_tab_becomes(0)) << active_tab().value_or(-1);

  // Font size keys are Ctrl without Shift, as Linux programs have them.
  (void)xdotool({"key", "ctrl+equal"});
  EXPECT_TRUE(font_size_becomes(14)) << font_size().value_or(0);
  (void)xdotool({"key", "ctrl+minus"});
  (void)xdotool({"key", "ctrl+minus"});
  EXPECT_TRUE(font_size_becomes(12)) << font_size().value_or(0);
  (void)xdotool({"key", "ctrl+0"});
  EXPECT_TRUE(font_size_becomes(13)) << font_size().value_or(0);

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

// A key the user gave an action in keybindings.yaml runs it from the first start.
TEST_F(VornWorkspaceTest, AKeyFromTheKeybindingsFileRunsItsAction) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  const fs::path config = root.path() / "home";
  fs::create_directories(config / ".vorn");
  std::ofstream(config / ".vorn" / "keybindings.yaml")
      << "\"workspace:increase_font_size\": ctrl-alt-y\n";
  extra_environment = {{"VORN_CONFIG_DIR", config.string()}};
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(runs_in_tab(xid, "echo ran keys-ready", 0));

  (void)xdotool({"key", "ctrl+alt+y"});
  EXPECT_TRUE(font_size_becomes(14)) << font_size().value_or(0);
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// A tab's menu shows its own rows from its first frame: after the last tab's menu had a row
// chosen and was closed, Return in the middle tab's menu chooses nothing, and its first row
// renames the middle tab.
TEST_F(VornWorkspaceTest, TheMiddleTabsMenuActsOnTheMiddleTab) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(runs_in_tab(xid, "echo ran first", 0));
  (void)xdotool({"key", "ctrl+shift+t"});
  ASSERT_TRUE(saved_tabs_become(2)) << saved_tabs();
  (void)xdotool({"key", "ctrl+shift+t"});
  ASSERT_TRUE(saved_tabs_become(3)) << saved_tabs();
  ASSERT_TRUE(runs_in_tab(xid, "echo ran third", 2));

  click_at(xid, tab_x(2), kTabBarMiddle, 3);
  (void)xdotool({"key", "Down"});
  (void)xdotool({"key", "Escape"});
  click_at(xid, tab_x(1), kTabBarMiddle, 3);
  (void)xdotool({"key", "Return"});
  (void)xdotool({"key", "Down", "Return"});
  (void)xdotool({"key", "ctrl+shift+a"});
  (void)xdotool({"type", "--delay", "30", "middle"});
  (void)xdotool({"key", "Return"});
  const std::vector<std::string> renamed = {"NULL", "middle", "NULL"};
  EXPECT_TRUE(eventually([&] { return custom_titles() == renamed; }))
      << fmt::format("{}", fmt::join(custom_titles(), ", "));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The background tab's shell ends while that tab's menu is open: the menu goes with the tab, so
// its "Close tab" can no longer close the one tab left (and with it the window and the program).
TEST_F(VornWorkspaceTest, TheMenuOfATabThatClosedClosesNoOtherTab) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(runs_in_tab(xid, "echo ran first", 0));
  (void)xdotool({"key", "ctrl+shift+t"});
  ASSERT_TRUE(saved_tabs_become(2)) << saved_tabs();
  ASSERT_TRUE(runs_in_tab(xid, "echo ran second", 1));

  type_line(xid, "sleep 4; exit");
  click_at(xid, tab_x(0), kTabBarMiddle);
  ASSERT_TRUE(active_tab_becomes(0)) << active_tab().value_or(-1);
  click_at(xid, tab_x(1), kTabBarMiddle, 3);
  ASSERT_TRUE(saved_tabs_become(1)) << saved_tabs();
  // Rename, move left, then (past the separator) "Close tab".
  (void)xdotool({"key", "Down", "Down", "Down", "Return"});
  EXPECT_TRUE(runs_in_tab(xid, "echo ran still-open", 0)) << "the last tab closed";
  EXPECT_EQ(saved_tabs(), 1);
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

// A background tab whose shell ends leaves the saved layout at once, so no later start brings it
// back.
TEST_F(VornWorkspaceTest, ABackgroundTabClosedByItsShellLeavesTheSavedLayout) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(runs_in_tab(xid, "echo ran first", 0));
  (void)xdotool({"key", "ctrl+shift+t"});
  ASSERT_TRUE(saved_tabs_become(2)) << saved_tabs();
  ASSERT_TRUE(runs_in_tab(xid, "echo ran second", 1));

  type_line(xid, "sleep 2; exit");
  click_at(xid, tab_x(0), kTabBarMiddle);
  ASSERT_TRUE(active_tab_becomes(0)) << active_tab().value_or(-1);
  EXPECT_TRUE(saved_tabs_become(1)) << saved_tabs();
  EXPECT_TRUE(runs_in_tab(xid, "echo ran after-exit", 0));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The menu's top-left corner is where the pointer was: its first row lies just below it.
TEST_F(VornWorkspaceTest, ATabsMenuOpensAtThePointer) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(runs_in_tab(xid, "echo ran first", 0));

  click_at(xid, tab_x(0), kTabBarMiddle, 3);
  // "Rename tab", the first row, 9 px of padding below the menu's top edge.
  click_at(xid, tab_x(0) + 30, kTabBarMiddle + 18);
  (void)xdotool({"key", "ctrl+shift+a"});
  (void)xdotool({"type", "--delay", "30", "by pointer"});
  (void)xdotool({"key", "Return"});
  const std::vector<std::string> renamed = {"by pointer"};
  EXPECT_TRUE(eventually([&] { return custom_titles() == renamed; }))
      << fmt::format("{}", fmt::join(custom_titles(), ", "));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// `vorn <file>` while the program runs: a new tab in the running window, in the file's folder.
TEST_F(VornWorkspaceTest, AFileGivenToASecondLaunchOpensATabWhereItLies) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(runs_in_tab(xid, "echo ran first", 0));
  root.write("project/notes.txt", "notes\n");
  const fs::path project = root.path() / "project";

  auto second = base::run_process({VORN_EXECUTABLE, (project / "notes.txt").string()}, options());
  ASSERT_TRUE(second.has_value()) << second.error().to_string();
  EXPECT_TRUE(ended_cleanly(*second));
  const bool tabs_saved = saved_tabs_become(2);
  // The new tab is the active one, its shell in the file's folder.
  const bool opened = run_command(xid, "pwd", project.string());
  const int tabs = saved_tabs();
  const std::vector<std::string> windows = saved_values("SELECT COUNT(*) FROM windows");
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(opened) << ended->stdout_bytes;
  EXPECT_TRUE(tabs_saved);
  EXPECT_EQ(tabs, 2);
  EXPECT_EQ(windows, std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace vorn::e2e
