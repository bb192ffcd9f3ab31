// The command corrections of the real program under Xvfb, in the test copy built with them on:
// a mistyped git command in a real repository ends with a banner under its block offering the
// command git suggests; a click on the banner's button puts it in the input, and Return runs
// it. The banner is found on screen by its colours; what ran is read back from the session
// database.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "app/settings/theme/vorn_theme_config.h"
#include "base/subprocess.h"
#include "tests/e2e/shells_under_test.h"
#include "tests/e2e/vorn_process.h"

// Last: Xlib's macros clash with the names of the headers above.
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

Rgb rgb_of(base::ColorU colour) { return {colour.r, colour.g, colour.b}; }

class VornCommandCorrectionsTest : public VornProcessTest,
                                   public ::testing::WithParamInterface<ShellUnderTest> {
 protected:
  VornCommandCorrectionsTest() {
    const theme::VornTheme dark = theme::built_in_theme(theme::ThemeKind::Dark);
    accent = rgb_of(dark.accent.on_background(dark.background).into_solid());
    // A help.autocorrect in the user's git configuration would run the command instead.
    extra_environment = {{"VORN_SHELL_PATH", GetParam().path},
                         {"E2E_REPO", repository().string()},
                         {"GIT_CONFIG_GLOBAL", "/dev/null"},
                         {"GIT_AUTHOR_NAME", "Tester"},
                         {"GIT_AUTHOR_EMAIL", "tester@example.invalid"},
                         {"GIT_COMMITTER_NAME", "Tester"},
                         {"GIT_COMMITTER_EMAIL", "tester@example.invalid"}};
  }

  void TearDown() override {
    if (!vorn.valid()) return;
    auto ended = quit(vorn, xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    if (HasFailure()) ADD_FAILURE() << output_of(*ended);
  }

  fs::path repository() const { return root.path() / "repository"; }

  // Starts the program in the test's repository, where `typed` then fails.
  void open_and_fail(const std::string& typed, const std::string& failure) {
    ASSERT_TRUE(base::run_process({"git", "init", "-q", repository().string()}));
    ASSERT_NO_FATAL_FAILURE(open_ready("corrections-ready", VORN_COMMAND_CORRECTIONS_EXECUTABLE));
    ASSERT_TRUE(run_command(xid, "cd \"$E2E_REPO\"; echo in-repository", "in-repository"));
    ASSERT_TRUE(run_command(xid, typed, failure));
  }

  // Waits for the banner that offers a correction, clicks its button, which puts the correction
  // in the input, and runs it with Return.
  void run_offered_correction() {
    // Before the banner shows, the lowest accent is the tab's underline, with no label beside
    // it.
    std::optional<Screenshot> shot;
    std::optional<Box> button;
    const bool shown = eventually([&] {
      shot = Screenshot::settled(xvfb.name(), xid);
      const std::optional<Box> icon = shot ? banner_icon(*shot) : std::nullopt;
      return icon && (button = banner_button(*shot, *icon));
    });
    if (!shown && shot) shot->save_for_failure("no-banner");
    ASSERT_TRUE(shown) << "no correction banner with its button";
    click_at(xid, button->center_x(), button->center_y());
    press(xid, "Return");
  }

  // The output of the one block of `command`, once it has run; none when it did not run once.
  std::optional<std::string> output_once_run(const std::string& command) const {
    if (!eventually([&] { return !blocks_of(command).empty(); }, 30s)) return std::nullopt;
    const std::vector<std::string> outputs = outputs_of(command);
    if (outputs.size() != 1) return std::nullopt;
    return outputs.front();
  }

  // The newest banner's icon: its sparkle is drawn in the accent, as solid as the cursor but
  // wider; the lowest band of rows holding a run of accent pixels wider than a cursor.
  std::optional<Box> banner_icon(const Screenshot& shot) const {
    std::optional<Box> icon;
    for (int y = shot.height() - 1; y >= 0; --y) {
      int run = 0, widest = 0, right = 0;
      for (int x = 0; x < shot.width(); ++x) {
        run = shot.at(x, y) == accent ? run + 1 : 0;
        if (run > widest) widest = run, right = x;
      }
      if (widest <= kCursorWidth) {
        if (icon) break;
        continue;
      }
      if (!icon) icon = Box{right - widest + 1, y, right, y};
      icon->left = std::min(icon->left, right - widest + 1);
      icon->right = std::max(icon->right, right);
      icon->top = y;
    }
    return icon;
  }

  // How much of the accent a pixel shows over `background`, when it is a blend of the two
  // (0 none, 1 all); nothing when it is another colour (the title's grey).
  std::optional<double> accent_share(Rgb pixel, Rgb background) const {
    const double da[] = {double(accent.r - background.r), double(accent.g - background.g),
                         double(accent.b - background.b)};
    const double dp[] = {double(pixel.r - background.r), double(pixel.g - background.g),
                         double(pixel.b - background.b)};
    const double length = da[0] * da[0] + da[1] * da[1] + da[2] * da[2];
    if (length == 0) return std::nullopt;
    const double share = (dp[0] * da[0] + dp[1] * da[1] + dp[2] * da[2]) / length;
    for (int channel = 0; channel < 3; ++channel) {
      if (std::abs(dp[channel] - share * da[channel]) > kBlendTolerance) return std::nullopt;
    }
    return share;
  }

  // The button's label, right of the icon and the title: the accent at half strength over the
  // banner's background (the row's commonest colour), in the rows the icon spans.
  std::optional<Box> banner_button(const Screenshot& shot, const Box& icon) const {
    std::map<std::tuple<uint8_t, uint8_t, uint8_t>, int> colours;
    for (int x = 0; x < shot.width(); ++x) {
      const Rgb p = shot.at(x, icon.center_y());
      ++colours[{p.r, p.g, p.b}];
    }
    const auto commonest = std::max_element(colours.begin(), colours.end(),
                                            [](auto& a, auto& b) { return a.second < b.second; });
    const auto [r, g, b] = commonest->first;
    const Rgb background{r, g, b};
    const auto tinted = [&](int x, int y, double from, double to) {
      const std::optional<double> share = accent_share(shot.at(x, y), background);
      return share && *share > from && *share <= to;
    };
    // The sparkle's upright spike runs through its middle column, as tall as the icon.
    int top = icon.top, bottom = icon.bottom;
    while (top > 0 && tinted(icon.center_x(), top - 1, kFaint, 1)) --top;
    while (bottom + 1 < shot.height() && tinted(icon.center_x(), bottom + 1, kFaint, 1)) ++bottom;
    // The title's grey is neither; the label follows it.
    int title_end = icon.right;
    for (int y = top; y <= bottom; ++y) {
      for (int x = icon.right + 1; x < shot.width(); ++x) {
        if (shot.at(x, y) != background && !accent_share(shot.at(x, y), background)) {
          title_end = std::max(title_end, x);
        }
      }
    }
    std::optional<Box> button;
    for (int y = top; y <= bottom; ++y) {
      for (int x = title_end + 1; x < shot.width(); ++x) {
        if (!tinted(x, y, kFaint, kHalf)) continue;
        if (!button) button = Box{x, y, x, y};
        button->left = std::min(button->left, x);
        button->right = std::max(button->right, x);
        button->top = std::min(button->top, y);
        button->bottom = std::max(button->bottom, y);
      }
    }
    return button;
  }

  // A blend's channels may be off the line between the two colours by rounding.
  static constexpr int kBlendTolerance = 6;
  static constexpr double kFaint = 0.3;
  static constexpr double kHalf = 0.55;
  static constexpr int kCursorWidth = 4;
  Rgb accent;
};

TEST_P(VornCommandCorrectionsTest, AMistypedGitCommandOffersItsCorrectionWhichRunsOnReturn) {
  ASSERT_NO_FATAL_FAILURE(open_and_fail("git stauts", "not a git command"));
  ASSERT_NO_FATAL_FAILURE(run_offered_correction());
  const std::optional<std::string> output = output_once_run("git status");
  ASSERT_TRUE(output) << "the correction did not run once";
  EXPECT_NE(output->find("No commits yet"), std::string::npos) << *output;
  EXPECT_EQ(blocks_of("git stauts").size(), 1u) << "the mistyped command ran again";
}

INSTANTIATE_TEST_SUITE_P(Shells, VornCommandCorrectionsTest, ::testing::ValuesIn(kShellsUnderTest),
                         shell_name);

// A correction of a line that holds more than the mistyped command leaves the rest to the
// shell as the user typed it.
using VornCorrectedLineTest = VornCommandCorrectionsTest;

TEST_P(VornCorrectedLineTest, TheCommandsAfterTheCorrectedOneStillRun) {
  ASSERT_NO_FATAL_FAILURE(open_and_fail("git stauts && echo next", "not a git command"));
  ASSERT_NO_FATAL_FAILURE(run_offered_correction());
  const std::optional<std::string> output = output_once_run("git status && echo next");
  ASSERT_TRUE(output) << "the correction did not run once";
  EXPECT_NE(output->find("No commits yet"), std::string::npos) << *output;
  const std::string last_line = trimmed(*output).substr(trimmed(*output).rfind('\n') + 1);
  EXPECT_EQ(last_line, "next") << *output;
}

TEST_P(VornCorrectedLineTest, AMistypedCommandAfterAnotherOneIsCorrected) {
  ASSERT_NO_FATAL_FAILURE(open_and_fail("cd . && git stauts", "not a git command"));
  ASSERT_NO_FATAL_FAILURE(run_offered_correction());
  const std::optional<std::string> output = output_once_run("cd . && git status");
  ASSERT_TRUE(output) << "the correction did not run once";
  EXPECT_NE(output->find("No commits yet"), std::string::npos) << *output;
}

TEST_P(VornCorrectedLineTest, ASubstitutionInTheMessageIsExpandedWhenTheCorrectionCommits) {
  const auto today = [] {
    const auto date = base::run_process({"date", "+%F"});
    return date ? trimmed(date->stdout_bytes) : std::string();
  };
  const std::string before = today();
  ASSERT_NO_FATAL_FAILURE(
      open_and_fail("git comit -m \"release $(date +%F)\"", "not a git command"));
  root.write("repository/notes.txt", "notes\n");
  ASSERT_TRUE(base::run_process({"git", "-C", repository().string(), "add", "notes.txt"}));
  ASSERT_NO_FATAL_FAILURE(run_offered_correction());
  const std::string corrected = "git commit -m \"release $(date +%F)\"";
  const std::optional<std::string> output = output_once_run(corrected);
  ASSERT_TRUE(output) << "the correction did not run once";
  const std::string after = today();

  base::ProcessOptions in_repository;
  in_repository.environment = {{"GIT_CONFIG_GLOBAL", "/dev/null"}};
  const auto subject = base::run_process(
      {"git", "-C", repository().string(), "log", "-1", "--format=%s"}, in_repository);
  ASSERT_TRUE(subject && subject->succeeded()) << *output;
  // The test may run across midnight.
  EXPECT_TRUE(trimmed(subject->stdout_bytes) == "release " + before ||
              trimmed(subject->stdout_bytes) == "release " + after)
      << subject->stdout_bytes;
}

INSTANTIATE_TEST_SUITE_P(Bash, VornCorrectedLineTest, ::testing::Values(kShellsUnderTest[0]),
                         shell_name);

// The word a correction puts in is written for the pane's own shell, which runs it as one word:
// here fish, with a name holding a quote, parentheses, a variable and a semicolon, from a cargo
// that answers like the real one. (A control byte never gets this far: the terminal's grid keeps
// none of the output's.)
using VornCorrectionWordTest = VornCommandCorrectionsTest;

TEST_P(VornCorrectionWordTest, TheSuggestedNameReachesTheProgramAsOneWord) {
  const std::string name = "it's (b) $HOME;x";
  const fs::path message =
      root.write("cargo-message.txt",
                 "error: no such subcommand: `biuld`\n\n\tDid you mean `" + name + "`?\n");
  const fs::path record =
      fake_program("cargo", 101, "[ \"$1\" = biuld ] && cat '" + message.string() + "' >&2");
  ASSERT_NO_FATAL_FAILURE(open_and_fail("cargo biuld", "no such subcommand"));
  ASSERT_NO_FATAL_FAILURE(run_offered_correction());
  // The catalogue asks the fake cargo for its subcommands too: one of its calls is the correction.
  const auto called_with_the_name = [&] {
    return ("\n" + root.read(record.filename().string())).find("\n" + name + "\n") !=
           std::string::npos;
  };
  EXPECT_TRUE(eventually(called_with_the_name, 30s)) << root.read(record.filename().string());
}

INSTANTIATE_TEST_SUITE_P(Fish, VornCorrectionWordTest, ::testing::Values(kShellsUnderTest[2]),
                         shell_name);

}  // namespace
}  // namespace vorn::e2e
