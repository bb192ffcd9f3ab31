// Debian's own bash prompt (its /etc/skel/.bashrc, in colour as it is for an xterm-256color
// terminal) in a pane about 40 columns wide, reached the three ways a user gets there: a window
// made 340 px wide, a divider dragged, and a restart that restores the blocks; with the default
// settings and with the shell's own prompt honoured. In a long working directory the prompt
// wraps, and its rows stay apart from the command's: no row of the drawn frame shows both the
// command's text and the prompt's colours.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/vorn_under_window_manager.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// Commands are drawn bold in the theme's main text colour. The prompt's ":" and "#" are that
// colour too, but a row through the command's text holds many times their pixels.
constexpr Rgb kCommandText{0xFF, 0xFF, 0xFF};
constexpr int kCommandRowPixels = 24;
// Debian's prompt draws user@host in bold green and the directory in bold blue: the bright green
// and blue of the default theme.
constexpr Rgb kPromptGreen{0xB4, 0xFA, 0x72};
constexpr Rgb kPromptBlue{0xA5, 0xD5, 0xFE};
constexpr char kLongDirectory[] = "projects/a-rather-long-directory-name/with-another-level/src";

struct PromptSetting {
  std::string name;
  std::vector<std::pair<std::string, std::string>> user_defaults;
};

const PromptSetting kPromptSettings[] = {
    {"DefaultSettings", {}},
    {"ShellPromptHonoured", {{"HonorPS1", "true"}}},
};

class VornNarrowPromptTest : public VornUnderWindowManagerTest,
                             public ::testing::WithParamInterface<PromptSetting> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(VornUnderWindowManagerTest::SetUp());
    const fs::path debian_bashrc = "/etc/skel/.bashrc";
    ASSERT_TRUE(fs::exists(debian_bashrc)) << "no Debian .bashrc to start from";
    fs::copy_file(debian_bashrc, root.path() / "home" / ".bashrc");
    fs::create_directories(root.path() / "home" / kLongDirectory);
    write_user_defaults(GetParam().user_defaults);
  }

  // Goes into the long directory in the focused pane, so that the next prompt wraps, and runs
  // a command under that prompt.
  void run_under_a_long_prompt(const std::string& where) {
    ASSERT_TRUE(run_command(xid, fmt::format("cd ~/{} && echo moved-{}", kLongDirectory, where),
                            "moved-" + where));
    ASSERT_TRUE(run_command(xid, "echo under-the-prompt-" + where, "under-the-prompt-" + where));
  }

  // In `area` of the settled frame: some row shows a command, none a command and the prompt.
  void expect_prompt_off_the_command(const std::string& where, std::optional<Box> area) {
    const std::optional<Screenshot> shot = Screenshot::settled(xvfb.name(), xid);
    ASSERT_TRUE(shot) << where << ": the window never held still";
    const Box within = area.value_or(shot->whole());
    int command_rows = 0;
    std::vector<int> overdrawn;
    for (int y = within.top; y <= within.bottom; ++y) {
      int text_pixels = 0;
      for (int x = within.left; x <= within.right; ++x)
        text_pixels += shot->at(x, y) == kCommandText;
      if (text_pixels < kCommandRowPixels) continue;
      ++command_rows;
      if (shot->row_has(y, kPromptGreen, within.left, within.right) ||
          shot->row_has(y, kPromptBlue, within.left, within.right)) {
        overdrawn.push_back(y);
      }
    }
    EXPECT_GT(command_rows, 0) << where << ": no command is drawn";
    EXPECT_TRUE(overdrawn.empty()) << where << ": the prompt is drawn in the command's rows "
                                   << ::testing::PrintToString(overdrawn);
    if (HasFailure()) shot->save_for_failure(where);
  }

  void resize_to(int width, int height) {
    (void)xdotool({"windowsize", xid, std::to_string(width), std::to_string(height)});
    ASSERT_TRUE(eventually([&] {
      return window_size(xid) == std::pair{width, height};
    })) << "the window did not take "
        << width << "x" << height;
  }
};

TEST_P(VornNarrowPromptTest, AWrappedPromptStaysOffTheCommandRows) {
  ASSERT_NO_FATAL_FAILURE(open_ready("narrow-ready"));

  ASSERT_NO_FATAL_FAILURE(resize_to(340, 600));
  ASSERT_NO_FATAL_FAILURE(run_under_a_long_prompt("window"));
  ASSERT_NO_FATAL_FAILURE(expect_prompt_off_the_command("narrow-window", std::nullopt));

  // A second pane, its divider dragged until the new pane on the right is as narrow.
  constexpr int kWidth = 1024;
  constexpr int kHeight = 768;
  constexpr int kDividerTo = 684;
  ASSERT_NO_FATAL_FAILURE(resize_to(kWidth, kHeight));
  (void)xdotool({"key", "ctrl+shift+d"});
  ASSERT_EQ(saved_panes_become(2).size(), 2u) << "no second pane";
  ASSERT_TRUE(run_command(xid, "echo split-ready", "split-ready"));
  const std::string y = std::to_string(kHeight / 2);
  (void)xdotool({"mousemove", "--sync", "--window", xid, std::to_string(kWidth / 2), y});
  (void)xdotool({"mousedown", "1"});
  for (int x = kWidth / 2 + 8; x <= kDividerTo; x += 8) {
    (void)xdotool({"mousemove", "--window", xid, std::to_string(x), y});
  }
  (void)xdotool({"mouseup", "1"});
  ASSERT_TRUE(eventually([&] {
    const std::vector<SavedPane> panes = saved_panes();
    return panes.size() == 2 && panes[1].flex < 0.6 * panes[0].flex;
  })) << "the divider did not move";
  const Box right_pane{kDividerTo + 8, 0, kWidth - 1, kHeight - 1};
  ASSERT_NO_FATAL_FAILURE(run_under_a_long_prompt("pane"));
  ASSERT_NO_FATAL_FAILURE(expect_prompt_off_the_command("narrow-pane", right_pane));

  // The blocks come back from the session database at the next start.
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  ASSERT_TRUE(ended_cleanly(*ended));
  vorn = start();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window after the restart";
  ASSERT_TRUE(run_command(xid, "echo restored-ready", "restored-ready"));
  ASSERT_EQ(window_size(xid), std::pair(kWidth, kHeight)) << "the window came back resized";
  ASSERT_NO_FATAL_FAILURE(expect_prompt_off_the_command("restored-pane", right_pane));
}

INSTANTIATE_TEST_SUITE_P(Prompts, VornNarrowPromptTest, ::testing::ValuesIn(kPromptSettings),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vorn::e2e
