// Completion in the real program over bash, zsh and fish, typed into with xdotool under Xvfb:
// Tab completes paths and git's subcommands and branches through the menu. What ran is read back
// from the session database.
//
// Completions arrive from the background: before each next key the test waits until the window
// shows the answer (it changes and then holds still), leaving out the blinking cursor.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/settings/theme/vorn_theme_config.h"
#include "base/subprocess.h"
#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

struct CompletionShell {
  std::string name;
  std::string path;
};

std::ostream& operator<<(std::ostream& out, const CompletionShell& shell) {
  return out << shell.name;
}

const CompletionShell kCompletionShells[] = {
    {"bash", "/bin/bash"},
    {"zsh", "/bin/zsh"},
    {"fish", "/usr/bin/fish"},
};

// Pixels that differ by more than this in a channel count as changed.
constexpr int kPixelTolerance = 8;
// A changed word is more pixels than this; a blink's antialiased edge fewer.
constexpr int kChangedPixels = 25;

class VornCompletionTest : public VornProcessTest,
                           public ::testing::WithParamInterface<CompletionShell> {
 protected:
  VornCompletionTest() {
    extra_environment = {{"VORN_SHELL_PATH", GetParam().path}};
    const theme::VornTheme dark = theme::built_in_theme(theme::ThemeKind::Dark);
    const base::ColorU cursor = dark.accent.on_background(dark.background).into_solid();
    cursor_colour = {cursor.r, cursor.g, cursor.b};
  }

  void TearDown() override {
    if (!vorn.valid()) return;
    auto ended = quit(vorn, xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    if (HasFailure()) {
      const std::string& log = ended->stdout_bytes;
      ADD_FAILURE() << "the end of the program's log:\n"
                    << log.substr(log.size() > 12000 ? log.size() - 12000 : 0);
    }
  }

  // A git repository holding `my file`, `src/`, three branches (zz-current checked out) and an
  // android/gradlew that notes each run and lists one task.
  void make_project() {
    root.write("work/my file", "");
    root.write("work/src/main.c", "");
    root.write("work/android/gradlew",
               "#!/bin/sh\necho ran >> '" + gradlew_runs().string() +
                   "'\necho 'assembleMarker - Builds the marker'\n",
               fs::perms::owner_all);
    const std::string dir = work().string();
    for (const std::vector<std::string>& git :
         {std::vector<std::string>{"git", "init", "-q", "-b", "zz-current", dir},
          {"git", "-C", dir, "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-q",
           "--allow-empty", "-m", "first"},
          {"git", "-C", dir, "branch", "aa-one"},
          {"git", "-C", dir, "branch", "mm-two"}}) {
      auto ran = base::run_process(git, {});
      ASSERT_TRUE(ran && ran->succeeded()) << git[3];
    }
  }
  fs::path work() const { return root.path() / "work"; }
  fs::path gradlew_runs() const { return root.path() / "gradlew-runs"; }

  // Starts the program in the project, ghost text on or off.
  void start_in_project(bool autosuggestions) {
    ASSERT_NO_FATAL_FAILURE(make_project());
    write_user_defaults({{"Autosuggestions", autosuggestions ? "true" : "false"}});
    ASSERT_NO_FATAL_FAILURE(open_ready("completion-ready"));
    ASSERT_TRUE(run_command(xid, "cd '" + work().string() + "'; echo in-project", "in-project"));
  }

  // The commands of the finished blocks, as typed.
  std::vector<std::string> commands_run() const {
    return saved_values("SELECT CAST(stylized_command AS TEXT) FROM blocks ORDER BY id");
  }
  int runs_of(const std::string& command) const {
    int count = 0;
    for (const std::string& styled : commands_run()) {
      count += trimmed(without_sgr(styled)) == command;
    }
    return count;
  }
  bool ran(const std::string& command, int times = 1) const {
    return eventually([&] { return runs_of(command) >= times; });
  }
  std::string ran_so_far() const {
    std::string all;
    for (const std::string& styled : commands_run()) all += "[" + without_sgr(styled) + "] ";
    return all;
  }

  std::optional<Screenshot> shot() const { return Screenshot::of(xvfb.name(), xid); }
  bool near_cursor(const Screenshot& shot, int x, int y) const {
    for (int dx = -3; dx <= 3; ++dx) {
      const int at = x + dx;
      if (at < 0 || at >= shot.width()) continue;
      const Rgb c = shot.at(at, y);
      if (std::abs(c.r - cursor_colour.r) <= 2 && std::abs(c.g - cursor_colour.g) <= 2 &&
          std::abs(c.b - cursor_colour.b) <= 2) {
        return true;
      }
    }
    return false;
  }
  // Pixels that differ between two shots, away from the cursor in either.
  int changed_pixels(const Screenshot& a, const Screenshot& b) const {
    if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        const Rgb p = a.at(x, y), q = b.at(x, y);
        if (std::abs(p.r - q.r) <= kPixelTolerance && std::abs(p.g - q.g) <= kPixelTolerance &&
            std::abs(p.b - q.b) <= kPixelTolerance) {
          continue;
        }
        if (!near_cursor(a, x, y) && !near_cursor(b, x, y)) ++changed;
      }
    }
    return changed;
  }
  // The window once it holds still.
  std::optional<Screenshot> settled() const {
    std::optional<Screenshot> last = shot();
    std::optional<Screenshot> now;
    const bool still = eventually([&] {
      std::this_thread::sleep_for(300ms);
      now = shot();
      const bool same = last && now && changed_pixels(*last, *now) < kChangedPixels;
      last = now;
      return same;
    });
    return still ? last : std::nullopt;
  }
  // Presses `keys` and waits until the window shows their effect and holds still.
  bool press_and_see(const std::string& keys) const {
    const std::optional<Screenshot> before = settled();
    if (!before) return false;
    press(xid, keys);
    const bool changed = eventually([&] {
      const std::optional<Screenshot> now = shot();
      return now && changed_pixels(*before, *now) >= kChangedPixels;
    });
    return changed && settled().has_value();
  }
  void type(const std::string& text) const {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"type", "--delay", "40", text});
  }

  Rgb cursor_colour;
};

TEST_P(VornCompletionTest, TabCompletesPathsSubcommandsAndBranches) {
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  const struct {
    std::string typed;
    std::vector<std::string> keys;
    std::string runs;
  } steps[] = {
      {"ls s", {"Tab"}, "ls src/"},
      {"ls m", {"Tab"}, "ls my\\ file"},
      // The menu of checkout and cherry-pick, the first selected.
      {"git ch", {"Tab", "Down", "Return"}, "git cherry-pick"},
      {"git ch", {"Tab", "Return"}, "git checkout"},
      // The checked-out branch comes first.
      {"git checkout ", {"Tab", "Return"}, "git checkout zz-current"},
  };
  for (const auto& step : steps) {
    type(step.typed);
    for (const std::string& key : step.keys) {
      ASSERT_TRUE(press_and_see(key)) << step.typed << ": " << key << " changed nothing";
    }
    press(xid, "Return");
    EXPECT_TRUE(ran(step.runs)) << step.typed << " ran: " << ran_so_far();
  }
  EXPECT_NE(outputs_of("ls my\\ file").front().find("my file"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Shells, VornCompletionTest, ::testing::ValuesIn(kCompletionShells),
                         [](const ::testing::TestParamInfo<CompletionShell>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace vorn::e2e
