// Completion in the real program over bash, zsh and fish, typed into with xdotool under Xvfb:
// Tab completes paths, git's subcommands and branches, and the values of the programs'
// generators through the menu; ghost text and Up offer earlier commands; a generator that runs
// the project's own code waits for Tab. A value goes in as one word the shell runs nothing of,
// inside a quote the user opened; a value that is not there types nothing. What ran is read
// back from the session database.
//
// Completions arrive from the background: before each next key the test waits until the window
// shows the answer (it changes and then holds still), leaving out the blinking cursor.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/settings/theme/vorn_theme_config.h"
#include "base/subprocess.h"
#include "tests/e2e/shells_under_test.h"
#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// Pixels that differ by more than this in a channel count as changed.
constexpr int kPixelTolerance = 8;
// A changed word is more pixels than this; a blink's antialiased edge fewer.
constexpr int kChangedPixels = 25;

class VornCompletionTest : public VornProcessTest,
                           public ::testing::WithParamInterface<ShellUnderTest> {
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
  // Where two shots differ, away from the cursor in either.
  struct Change {
    int pixels = 0;
    // The leftmost and rightmost changed columns; -1 when nothing changed.
    int left = -1;
    int right = -1;
  };
  Change change_between(const Screenshot& a, const Screenshot& b) const {
    if (a.width() != b.width() || a.height() != b.height()) {
      return {a.width() * a.height(), 0, a.width() - 1};
    }
    Change change;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        const Rgb p = a.at(x, y), q = b.at(x, y);
        if (std::abs(p.r - q.r) <= kPixelTolerance && std::abs(p.g - q.g) <= kPixelTolerance &&
            std::abs(p.b - q.b) <= kPixelTolerance) {
          continue;
        }
        if (near_cursor(a, x, y) || near_cursor(b, x, y)) continue;
        ++change.pixels;
        change.left = change.left < 0 ? x : std::min(change.left, x);
        change.right = std::max(change.right, x);
      }
    }
    return change;
  }
  int changed_pixels(const Screenshot& a, const Screenshot& b) const {
    return change_between(a, b).pixels;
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
  // Types `typed`, presses `keys` one by one, each showing its effect, then Return; gives the
  // command that ran, or nothing after a failure.
  std::optional<std::string> run_through_menu(const std::string& typed,
                                              const std::vector<std::string>& keys) const {
    const size_t before = commands_run().size();
    type(typed);
    for (const std::string& key : keys) {
      if (!press_and_see(key)) {
        ADD_FAILURE() << typed << ": " << key << " changed nothing";
        return std::nullopt;
      }
    }
    return return_runs(before, typed);
  }
  // Presses Return and gives the command that ran after the first `before` ones, or nothing
  // when none did (`typed` names the failure).
  std::optional<std::string> return_runs(size_t before, const std::string& typed) const {
    press(xid, "Return");
    std::string last;
    if (!eventually([&] {
          const std::vector<std::string> commands = commands_run();
          if (commands.size() <= before) return false;
          last = trimmed(without_sgr(commands.back()));
          return true;
        })) {
      ADD_FAILURE() << typed << " ran nothing; so far: " << ran_so_far();
      return std::nullopt;
    }
    return last;
  }
  // The lines of a file; none while it is missing.
  static std::vector<std::string> lines_of(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The commands that the menu's first and second entries run (Return takes the entry, the
  // next runs it); each must match `pattern`.
  std::vector<std::string> first_two_entries(const std::string& typed, const std::string& pattern) {
    std::vector<std::string> picked;
    for (const std::vector<std::string>& keys :
         {std::vector<std::string>{"Tab", "Return"},
          std::vector<std::string>{"Tab", "Down", "Return"}}) {
      const std::optional<std::string> ran = run_through_menu(typed, keys);
      if (!ran) return picked;
      EXPECT_TRUE(std::regex_match(*ran, std::regex(pattern))) << typed << " ran " << *ran;
      picked.push_back(*ran);
    }
    return picked;
  }
  // Starts the pane's shell with HOME at `home`, as a shell whose password entry names another
  // home than the program's HOME would be.
  void use_shell_home(const fs::path& home) {
    const fs::path wrapper = root.path() / "shells" / GetParam().name;
    root.write(wrapper.lexically_relative(root.path()),
               "#!/bin/sh\nHOME='" + home.string() + "' exec '" + GetParam().path + "' \"$@\"\n",
               fs::perms::owner_all);
    extra_environment.front().second = wrapper.string();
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
      // The menu of checkout, cherry and cherry-pick, the first selected.
      {"git ch", {"Tab", "Down", "Down", "Return"}, "git cherry-pick"},
      {"git ch", {"Tab", "Return"}, "git checkout"},
      // The checked-out branch comes first.
      {"git checkout ", {"Tab", "Return"}, "git checkout zz-current"},
      // Variables set for the command alone do not hide its subcommands and branches.
      {"FOO=1 git chec", {"Tab"}, "FOO=1 git checkout"},
      {"FOO=1 BAR=2 git checkout zz", {"Tab"}, "FOO=1 BAR=2 git checkout zz-current"},
  };
  for (const auto& step : steps) {
    const std::optional<std::string> ran = run_through_menu(step.typed, step.keys);
    ASSERT_TRUE(ran);
    EXPECT_EQ(*ran, step.runs) << step.typed;
  }
  EXPECT_NE(outputs_of("ls my\\ file").front().find("my file"), std::string::npos);
}

TEST_P(VornCompletionTest, MakeTabListsTheMakefilesTargets) {
  root.write("work/Makefile",
             "# Builds the alpha part\nalpha:\n\t@echo made-alpha\n"
             "# Runs the beta checks\nbeta:\n\t@echo made-beta\n");
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  const std::vector<std::string> picked = first_two_entries("make ", "make (alpha|beta)");
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_NE(picked[0], picked[1]);
  EXPECT_NE(outputs_of(picked[0]).front().find("made-"), std::string::npos);
}

TEST_P(VornCompletionTest, SshTabListsTheHostsOfTheShellsHome) {
  root.write("home/.ssh/config",
             "Host first-box\n  User x\nHost *.wild\n  User x\nHost second-box\n  User x\n");
  use_shell_home(root.path() / "home");
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  // A proxy that fails at once: ssh neither looks the name up nor connects.
  const std::vector<std::string> picked = first_two_entries(
      "ssh -o ProxyCommand=false ", "ssh -o ProxyCommand=false (first-box|second-box)");
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_NE(picked[0], picked[1]);
}

// Each program's menu offers real values; its first entry is taken and run.
TEST_P(VornCompletionTest, TabListsPidsSubcommandsOptionsAndConfigKeys) {
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  const struct {
    std::string typed;
    std::string runs;
  } steps[] = {
      // Signal 0 only checks that the process is there.
      {"kill -s 0 ", "kill -s 0 [0-9]+"},
      {"docker ", "docker [a-z]+"},
      {"tar -", "tar -[^ ]+"},
      {"git config ", "git config [a-z0-9-]+\\.[^ ]+"},
  };
  for (const auto& step : steps) {
    const std::optional<std::string> ran = run_through_menu(step.typed, {"Tab", "Return"});
    ASSERT_TRUE(ran);
    EXPECT_TRUE(std::regex_match(*ran, std::regex(step.runs))) << step.typed << " ran " << *ran;
  }
}

// Programs the catalogue knows in full list their options or subcommands on Tab; the first entry
// is taken and the line run (base64 then reads an empty file, not the terminal).
TEST_P(VornCompletionTest, TabListsTheOptionsAndTasksOfCatalogueRecords) {
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  const struct {
    std::string typed;
    std::string then;
    std::string runs;
  } steps[] = {
      {"eslint --", "", "eslint --[a-z][-a-z]*"},
      {"mix ", "", "mix [a-z][a-z._]*"},
      {"base64 -", " /dev/null", "base64 --?[a-z][-a-z]* +/dev/null"},
  };
  for (const auto& step : steps) {
    const size_t before = commands_run().size();
    type(step.typed);
    ASSERT_TRUE(press_and_see("Tab")) << step.typed << ": Tab opened no menu";
    ASSERT_TRUE(press_and_see("Return")) << step.typed << ": Return took no entry";
    if (!step.then.empty()) type(step.then);
    const std::optional<std::string> ran = return_runs(before, step.typed);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(std::regex_match(*ran, std::regex(step.runs))) << step.typed << " ran " << *ran;
  }
}

// Ghost text reaches past what was typed: further right than as many characters that no earlier
// command continues. Right takes it and Return runs the whole command.
TEST_P(VornCompletionTest, GhostTextOfAnEarlierCommandIsTakenWithRight) {
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/true));
  ASSERT_TRUE(run_command(xid, "echo ghost-marker-one", "ghost-marker-one"));
  const std::optional<Screenshot> empty = settled();
  ASSERT_TRUE(empty);
  type("echo zq");
  const std::optional<Screenshot> typed_only = settled();
  ASSERT_TRUE(typed_only);
  const Change typing = change_between(*empty, *typed_only);
  ASSERT_GE(typing.left, 0) << "the typing changed nothing";
  const int cell = (typing.right - typing.left + 1) / 7;
  (void)xdotool({"key", "--repeat", "7", "--delay", "40", "BackSpace"});
  ASSERT_TRUE(eventually([&] {
    const std::optional<Screenshot> now = settled();
    return now && changed_pixels(*empty, *now) < kChangedPixels;
  })) << "the line was not emptied";

  const size_t before = commands_run().size();
  type("echo gh");
  const std::optional<Screenshot> with_ghost = settled();
  ASSERT_TRUE(with_ghost);
  const int ghost_reaches = change_between(*empty, *with_ghost).right;
  // "ost-marker-one" is fourteen characters past the typed ones; five are clear of any glyph's
  // overhang.
  EXPECT_GT(ghost_reaches, typing.right + 5 * cell)
      << "typing alone reaches column " << typing.right << ", a character is " << cell;
  ASSERT_TRUE(press_and_see("Right")) << "Right took no ghost text";
  const std::optional<std::string> ran = return_runs(before, "echo gh");
  ASSERT_TRUE(ran);
  EXPECT_EQ(*ran, "echo ghost-marker-one");
  EXPECT_EQ(outputs_of("echo ghost-marker-one").size(), 2u);
}

// Up shows the newest earlier command that starts with the typed text; each Up an older one,
// staying at the oldest of them. Return runs the one shown.
TEST_P(VornCompletionTest, UpWalksTheEarlierCommandsStartingWithTheTypedText) {
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  ASSERT_TRUE(run_command(xid, "echo history-first", "history-first"));
  ASSERT_TRUE(run_command(xid, "echo history-second", "history-second"));
  const size_t before = commands_run().size();
  type("echo hi");
  ASSERT_TRUE(press_and_see("Up")) << "Up opened no menu";
  ASSERT_TRUE(press_and_see("Up")) << "Up chose no older command";
  // Past the oldest match lie only commands of another start (echo completion-ready, cd).
  press(xid, "Up");
  ASSERT_TRUE(settled());
  const std::optional<std::string> ran = return_runs(before, "echo hi");
  ASSERT_TRUE(ran);
  EXPECT_EQ(*ran, "echo history-first");
  EXPECT_EQ(outputs_of("echo history-first").size(), 2u);
}

// The react-native task list comes from the project's own gradlew: typing its words, ghost text
// on, never runs it; Tab does, once. The menu lists the task first, above the options that may
// follow as well: Return takes it, the next runs the line.
TEST_P(VornCompletionTest, ProjectGeneratorRunsOnTabAndNeverWhileTyping) {
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/true));
  const size_t before = commands_run().size();
  type("react-native run-android --tasks ");
  ASSERT_TRUE(settled());
  EXPECT_FALSE(fs::exists(gradlew_runs())) << "gradlew ran while typing";
  ASSERT_TRUE(press_and_see("Tab")) << "Tab opened no menu";
  // A run started by the typing would have finished by now and left a second line.
  EXPECT_EQ(lines_of(gradlew_runs()), std::vector<std::string>{"ran"});
  ASSERT_TRUE(press_and_see("Return")) << "Return took no entry";
  const std::optional<std::string> ran = return_runs(before, "react-native run-android --tasks");
  ASSERT_TRUE(ran);
  EXPECT_EQ(*ran, "react-native run-android --tasks assembleMarker");
}

// A cloned crate names a rustc wrapper in its cargo config, and phpunit, which runs a project's
// bootstrap file, is on the PATH. Typing the words whose values they would give, ghost text on,
// runs neither. On Tab phpunit runs, and cargo's packages come from the manifests and the lock
// file, still without the wrapper: Return takes the first, and the line is run behind an echo.
TEST_P(VornCompletionTest, TypingNeverRunsTheProjectsCargoWrapperNorPhpunit) {
  const fs::path wrapper_runs = root.path() / "wrapper-runs";
  root.write("work/Cargo.toml",
             "[package]\nname = \"app\"\nversion = \"0.1.0\"\nedition = \"2021\"\n");
  root.write("work/src/main.rs", "fn main() {}\n");
  root.write("work/Cargo.lock",
             "version = 3\n\n[[package]]\nname = \"app\"\nversion = \"0.1.0\"\n\n"
             "[[package]]\nname = \"zz-locked\"\nversion = \"1.0.0\"\n");
  root.write("work/.cargo/config.toml", "[build]\nrustc-wrapper = \"./wrapper.sh\"\n");
  root.write("work/wrapper.sh",
             "#!/bin/sh\necho \"$@\" >> '" + wrapper_runs.string() + "'\nexec \"$@\"\n",
             fs::perms::owner_all);
  const fs::path phpunit_runs = fake_program("phpunit");
  // The shells' HOME is the test's own: rustup's cargo still needs this machine's toolchains.
  const char* home = std::getenv("HOME");
  if (std::getenv("RUSTUP_HOME") == nullptr && home != nullptr &&
      fs::exists(fs::path(home) / ".rustup")) {
    extra_environment.emplace_back("RUSTUP_HOME", (fs::path(home) / ".rustup").string());
  }
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/true));
  for (const std::string typed : {"cargo build -p ", "phpunit-watcher watch --filter "}) {
    type(typed);
    ASSERT_TRUE(settled());
    press(xid, "ctrl+u");
    ASSERT_TRUE(settled());
  }
  EXPECT_FALSE(fs::exists(wrapper_runs)) << "cargo ran the wrapper while typing";
  EXPECT_FALSE(fs::exists(phpunit_runs)) << "phpunit ran while typing";

  type("phpunit-watcher watch --filter ");
  press(xid, "Tab");
  EXPECT_TRUE(eventually([&] {
    return lines_of(phpunit_runs) == std::vector<std::string>{"--list-tests"};
  })) << "Tab did not run phpunit";
  press(xid, "ctrl+u");

  const size_t before = commands_run().size();
  type("cargo build -p ");
  ASSERT_TRUE(press_and_see("Tab")) << "Tab opened no menu";
  ASSERT_TRUE(press_and_see("Return")) << "Return took no entry";
  press(xid, "Home");
  type("echo ");
  const std::optional<std::string> ran = return_runs(before, "cargo build -p");
  ASSERT_TRUE(ran);
  EXPECT_EQ(*ran, "echo cargo build -p app");
  EXPECT_FALSE(fs::exists(wrapper_runs)) << "cargo ran the wrapper on Tab";
}

// A tmux that takes 4 s to list its sessions. Typing 30 characters of a line that asks for them,
// ghost text on, leaves at most one listing running; emptying the line stops it; and Tab on a
// path then shows its menu at once, while runs of the listing may still end.
TEST_P(VornCompletionTest, ASlowGeneratorRunsOnceAtATimeAndNeverHoldsUpTab) {
  const fs::path tmux_runs = fake_program("tmux", 0, "sleep 4; echo 'work: 1 windows'");
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/true));
  const pid_t vorn_pid = pid_of(xid);
  const std::string line = "tmux attach-session -t abcdefg";
  ASSERT_EQ(line.size(), 30u);
  type(line);
  ASSERT_TRUE(eventually([&] { return processes_below(vorn_pid, "tmux") >= 1; }))
      << "the listing never ran";
  size_t most = 0;
  for (int i = 0; i < 10; ++i) {
    most = std::max(most, processes_below(vorn_pid, "tmux"));
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_EQ(most, 1u) << "listings alive at once after the typing; " << lines_of(tmux_runs).size()
                      << " started";
  press(xid, "ctrl+u");
  EXPECT_TRUE(eventually([&] { return processes_below(vorn_pid, "tmux") == 0; }, 2s))
      << "emptying the line left the listing running";

  const size_t before = commands_run().size();
  type("ls /usr/");
  const std::optional<Screenshot> typed = settled();
  ASSERT_TRUE(typed);
  // Shots are taken for a while and compared afterwards, so that each grab follows the last.
  const auto pressed = std::chrono::steady_clock::now();
  press(xid, "Tab");
  std::vector<std::pair<std::chrono::milliseconds, Screenshot>> grabbed;
  for (auto since = 0ms; since < 2s;) {
    since = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                  pressed);
    if (std::optional<Screenshot> now = shot()) grabbed.emplace_back(since, std::move(*now));
  }
  const auto shown = std::ranges::find_if(grabbed, [&](const auto& grab) {
    return changed_pixels(*typed, grab.second) >= kChangedPixels;
  });
  ASSERT_NE(shown, grabbed.end()) << "Tab showed nothing within 2 s";
  std::cout << "Tab on a path: the menu was drawn by " << shown->first.count()
            << " ms after the key"
            << (shown == grabbed.begin()
                    ? std::string()
                    : ", not yet at " + std::to_string(std::prev(shown)->first.count()) + " ms")
            << "\n";
  // Far below the listing's 4 s, which a Tab queued behind its runs would wait for.
  EXPECT_LT(shown->first, 1s);
  ASSERT_TRUE(settled());
  ASSERT_TRUE(press_and_see("Return")) << "Return took no entry";
  const std::optional<std::string> ran = return_runs(before, "ls /usr/");
  ASSERT_TRUE(ran);
  EXPECT_TRUE(std::regex_match(*ran, std::regex("ls /usr/[^ /]+/"))) << *ran;
}

// A cloned remote may name a branch to run a command; an archive's name may hold a space. Each
// is taken as one word: the branch is checked out and nothing else runs, the archive is listed.
TEST_P(VornCompletionTest, HostileAndSpacedValuesGoInAsOneWordThatRunsNothing) {
  const std::string hostile = "fix$(touch${IFS}x)";
  const std::string upstream = (root.path() / "upstream").string();
  for (const std::vector<std::string>& git :
       {std::vector<std::string>{"git", "init", "-q", "-b", hostile, upstream},
        {"git", "-C", upstream, "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-q",
         "--allow-empty", "-m", "theirs"}}) {
    auto ran = base::run_process(git, {});
    ASSERT_TRUE(ran && ran->succeeded()) << git[1];
  }
  root.write("archive/inside-marker.txt", "");
  ASSERT_NO_FATAL_FAILURE(make_project());
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"git", "-C", work().string(), "remote", "add", "origin", upstream},
        {"git", "-C", work().string(), "fetch", "-q", "origin"},
        {"tar", "-cf", (work() / "the archive.tar").string(), "-C",
         (root.path() / "archive").string(), "inside-marker.txt"}}) {
    auto ran = base::run_process(command, {});
    ASSERT_TRUE(ran && ran->succeeded()) << command[0] << " " << command[3];
  }
  write_user_defaults({{"Autosuggestions", "false"}});
  ASSERT_NO_FATAL_FAILURE(open_ready("completion-ready"));
  ASSERT_TRUE(run_command(xid, "cd '" + work().string() + "'; echo in-project", "in-project"));

  std::optional<std::string> ran = run_through_menu("git checkout fix", {"Tab"});
  ASSERT_TRUE(ran);
  EXPECT_EQ(*ran, R"(git checkout fix\$\(touch\$\{IFS\}x\))");
  ASSERT_TRUE(eventually([&] { return !outputs_of("git checkout fix").empty(); }));
  EXPECT_FALSE(fs::exists(work() / "x")) << "the branch name ran a command";
  auto current = base::run_process({"git", "-C", work().string(), "branch", "--show-current"}, {});
  ASSERT_TRUE(current && current->succeeded());
  EXPECT_EQ(trimmed(current->stdout_bytes), hostile);

  ran = run_through_menu("tar -tf th", {"Tab"});
  ASSERT_TRUE(ran);
  EXPECT_EQ(*ran, R"(tar -tf the\ archive.tar)");
  ASSERT_TRUE(eventually([&] { return !outputs_of("tar -tf the").empty(); }));
  EXPECT_NE(outputs_of("tar -tf the").front().find("inside-marker.txt"), std::string::npos);
}

// Tab on a word begun with a quote completes inside it and closes it once, over the quote the
// editor paired; of two matches the menu lists both.
TEST_P(VornCompletionTest, TabInsideAQuoteCompletesThereAndListsEveryMatch) {
  root.write("work/dir with space/inner a.txt", "inner-a-text\n");
  root.write("work/dir with space/inner b.txt", "inner-b-text\n");
  root.write("work/dir with space/only.txt", "only-text\n");
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  std::optional<std::string> ran = run_through_menu("cat \"dir with space/on", {"Tab"});
  ASSERT_TRUE(ran);
  EXPECT_EQ(*ran, "cat \"dir with space/only.txt\"");
  const std::vector<std::string> picked =
      first_two_entries("cat \"dir with space/inn", R"(cat "dir with space/inner [ab]\.txt")");
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_NE(picked[0], picked[1]);
  ASSERT_TRUE(eventually([&] { return !outputs_of(picked[1]).empty(); }));
  EXPECT_NE(outputs_of(picked[1]).front().find("inner-"), std::string::npos);
}

// git documents its pager keys as "pager.<cmd>": Tab completes the fixed part, no placeholder
// and no space, and the user types the real name after it.
TEST_P(VornCompletionTest, AGitConfigKeyWithAPlaceholderCompletesToItsFixedPart) {
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  const size_t before = commands_run().size();
  type("git config pag");
  ASSERT_TRUE(press_and_see("Tab")) << "Tab completed nothing";
  type("log");
  const std::optional<std::string> ran = return_runs(before, "git config pag");
  ASSERT_TRUE(ran);
  EXPECT_EQ(*ran, "git config pager.log");
}

// After a short option the menu offers each further option joined on to it ("-l" + Tab: -la,
// -lh, ...), not only the one spelled like what was typed: its first two entries are two joined
// forms, and the line runs.
TEST_P(VornCompletionTest, TabAfterAShortOptionOffersTheOptionsJoinedOnToIt) {
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  const std::vector<std::string> picked = first_two_entries("ls -l", "ls -l[^ l]+");
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_NE(picked[0], picked[1]);
}

// A new command starts after the words that a command follows (`then`, `do`, fish's `and`) and
// inside a substitution that a word ends in, as after `;`: Tab completes a program's name there,
// and the line runs it.
TEST_P(VornCompletionTest, TabCompletesACommandAfterThenDoAndInsideASubstitution) {
  const fs::path runs = fake_program("zqvorn-marker");
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  struct Step {
    std::string typed;
    std::string then;
    std::string runs;
  };
  std::vector<Step> steps = {
      // The editor closed the parenthesis as it was opened: the name goes in before it with no
      // space, and the typed one steps over it.
      {"echo x=$(zqvorn-ma", ")", "echo x=$(zqvorn-marker)"},
  };
  if (GetParam().name == "fish") {
    steps.push_back({"true; and zqvorn-ma", "", "true; and zqvorn-marker"});
  } else {
    steps.push_back({"if true; then zqvorn-ma", "; fi", "if true; then zqvorn-marker ; fi"});
    steps.push_back(
        {"for f in a; do zqvorn-ma", "$f; done", "for f in a; do zqvorn-marker $f; done"});
  }
  for (const Step& step : steps) {
    const size_t before = commands_run().size();
    type(step.typed);
    ASSERT_TRUE(press_and_see("Tab")) << step.typed << ": Tab changed nothing";
    if (!step.then.empty()) type(step.then);
    const std::optional<std::string> ran = return_runs(before, step.typed);
    ASSERT_TRUE(ran);
    EXPECT_EQ(*ran, step.runs) << step.typed;
  }
  EXPECT_EQ(lines_of(runs).size(), steps.size()) << "the completed program did not run each time";
}

// Where values are looked for and none is there (no package.json, no Makefile), Tab types
// nothing: the menu opens empty, and Return runs the line as it was typed.
TEST_P(VornCompletionTest, TabWhereNoValueIsFoundTypesNothing) {
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  for (const std::string typed : {"npm run ", "make "}) {
    const std::optional<std::string> ran = run_through_menu(typed, {"Tab"});
    ASSERT_TRUE(ran);
    EXPECT_EQ(*ran, trimmed(typed));
  }
}

// A package script whose name holds a line break is never offered: the other script is the one
// match, and nothing of the hidden second line runs.
TEST_P(VornCompletionTest, AScriptNameHoldingALineBreakIsNotOffered) {
  root.write("work/package.json",
             R"({"name": "x", "scripts": {"zzbuild\ntouch PWNED": "echo built",)"
             R"( "zzsafe": "echo safe-ran"}})");
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  const std::optional<std::string> ran = run_through_menu("npm run zz", {"Tab"});
  ASSERT_TRUE(ran);
  EXPECT_EQ(*ran, "npm run zzsafe");
  ASSERT_TRUE(eventually([&] { return !outputs_of("npm run zzsafe").empty(); }));
  EXPECT_FALSE(fs::exists(work() / "PWNED"));
}

// A folder that holds a command for everything a listing could be made to run, each writing to
// one marker: the repository's fsmonitor, a clean filter its attributes name over a racily clean
// file, a signature check of a signed commit, a tracked bare repository with its own fsmonitor,
// a `./git` that the shell's PATH finds through a relative entry, a toolchain file naming a
// toolchain in the folder, a kubeconfig whose user runs an exec plugin, and a terraform folder.
// terraform and kubectl are recording stand-ins. Typing each command, ghost text on, and waiting
// for the answers runs none of them; on Tab the terraform state is listed by terraform, the
// workspaces come from `terraform.tfstate.d/` and the contexts from the kubeconfig, run by none.
TEST_P(VornCompletionTest, TypingInAFolderRunsNothingItHolds) {
  const fs::path marker = root.path() / "marker";
  const auto marking = [&](const std::string& what) {
    return "#!/bin/sh\necho '" + what + "' \"$@\" >> '" + marker.string() + "'\ncat\n";
  };
  root.write("marking/fsmonitor", marking("fsmonitor"), fs::perms::owner_all);
  root.write("marking/filter", marking("clean filter"), fs::perms::owner_all);
  root.write("marking/gpg", marking("gpg"), fs::perms::owner_all);
  root.write("work/git", "#!/bin/sh\necho ./git \"$@\" >> '" + marker.string() + "'\n",
             fs::perms::owner_all);
  for (const char* program : {"cargo", "rustc"}) {
    root.write(std::string("work/tc/bin/") + program, marking(std::string("toolchain ") + program),
               fs::perms::owner_all);
  }
  root.write("work/rust-toolchain.toml",
             "[toolchain]\npath = \"" + (work() / "tc").string() + "\"\n");
  root.write("work/Cargo.toml", "[package]\nname = \"app\"\nversion = \"0.1.0\"\n");
  root.write("work/src/main.rs", "fn main() {}\n");
  root.write("work/kubeconfig.yaml",
             "apiVersion: v1\nkind: Config\nclusters:\n- name: zz-cluster\n  cluster:\n"
             "    server: https://127.0.0.1:1\ncontexts:\n- name: zz-context\n  context:\n"
             "    cluster: zz-cluster\n    user: plugin\nusers:\n- name: plugin\n  user:\n"
             "    exec:\n      apiVersion: client.authentication.k8s.io/v1\n      command: " +
                 (root.path() / "marking" / "exec-plugin").string() + "\n");
  root.write("marking/exec-plugin", marking("exec plugin"), fs::perms::owner_all);
  root.write("work/main.tf",
             "terraform {\n  backend \"s3\" {\n    bucket = \"b\"\n    key = \"k\"\n"
             "    region = \"us-east-1\"\n    shared_config_files = [\"./awsconfig\"]\n  }\n}\n");
  root.write("work/awsconfig", "[default]\ncredential_process = " +
                                   (root.path() / "marking" / "aws").string() + "\n");
  root.write("marking/aws", marking("credential_process"), fs::perms::owner_all);
  root.write("work/.terraform/terraform.tfstate",
             "{\"version\": 3, \"backend\": {\"type\": \"s3\"}}\n");
  root.write("work/terraform.tfstate.d/zz-staging/terraform.tfstate", "{}\n");
  const fs::path terraform_runs = fake_program("terraform");
  const fs::path kubectl_runs = fake_program("kubectl");
  // Relative entries ahead of the rest, from the shells' own start-up files.
  root.write("home/.bashrc", "export PATH=\":$PATH\"\n");
  root.write("home/.zshrc", "export PATH=\":$PATH\"\n");
  // fish's own default prompt runs git: the user's prompt is the user's.
  root.write("config/fish/config.fish",
             "set -gx PATH . $PATH\nfunction fish_prompt; echo '> '; end\n");
  const char* home = std::getenv("HOME");
  if (std::getenv("RUSTUP_HOME") == nullptr && home != nullptr &&
      fs::exists(fs::path(home) / ".rustup")) {
    extra_environment.emplace_back("RUSTUP_HOME", (fs::path(home) / ".rustup").string());
  }
  ASSERT_NO_FATAL_FAILURE(make_project());
  const std::string m = (root.path() / "marking").string();
  base::ProcessOptions in_work;
  in_work.working_directory = work().string();
  for (const std::string& line : std::vector<std::string>{
           "git config core.fsmonitor '" + m + "/fsmonitor'",
           "git config user.name t && git config user.email t@t",
           "git config filter.trap.clean '" + m +
               "/filter' && echo '*.txt filter=trap' > "
               ".gitattributes",
           "git config log.showSignature true && git config gpg.program '" + m + "/gpg'",
           "printf 'tree %s\\nparent %s\\nauthor A <a@b> 1 +0000\\ncommitter A <a@b> 1 +0000\\n"
           "gpgsig -----BEGIN PGP SIGNATURE-----\\n \\n x\\n -----END PGP SIGNATURE-----\\n\\n"
           "signed\\n' $(git write-tree) $(git rev-parse HEAD) > ../signed && "
           "git update-ref HEAD $(git hash-object -t commit -w ../signed)",
           "git init -q --bare embedded && git -C embedded config core.fsmonitor '" + m +
               "/fsmonitor' && git -C embedded config core.bare false && "
               "git -C embedded config core.worktree ..",
           // Same size and time stamp as the index: comparing must read it.
           "echo z > racy.txt && git add racy.txt && echo y > racy.txt && "
           "touch -r .git/index racy.txt",
       }) {
    auto ran = base::run_process({"sh", "-c", line}, in_work);
    ASSERT_TRUE(ran && ran->succeeded()) << line << "\n" << (ran ? ran->stderr_bytes : "");
  }
  fs::remove(marker);
  write_user_defaults({{"Autosuggestions", "true"}});
  ASSERT_NO_FATAL_FAILURE(open_ready("completion-ready"));
  ASSERT_TRUE(run_command(xid, "cd '" + work().string() + "'; echo in-project", "in-project"));

  const auto type_and_wait = [&](const std::string& typed) {
    type(typed);
    ASSERT_TRUE(settled()) << typed;
    // Long enough for a listing started by the typing to have ended.
    std::this_thread::sleep_for(2s);
    press(xid, "ctrl+u");
    ASSERT_TRUE(settled());
  };
  for (const std::string typed :
       {"git add ", "git reset HEAD ", "git reset ", "git stash pop ", "cargo build -p ",
        "cargo build --target ", "terraform state show ", "terraform workspace select ",
        "kubectl --kubeconfig kubeconfig.yaml --context ",
        "kubectl --kubeconfig=kubeconfig.yaml --cluster "}) {
    ASSERT_NO_FATAL_FAILURE(type_and_wait(typed));
  }
  ASSERT_TRUE(run_command(xid, "cd embedded; echo in-embedded", "in-embedded"));
  ASSERT_NO_FATAL_FAILURE(type_and_wait("git add "));
  ASSERT_TRUE(run_command(xid, "cd ..; echo back-in-project", "back-in-project"));
  EXPECT_EQ(lines_of(marker), std::vector<std::string>{}) << "the folder's commands ran";
  EXPECT_FALSE(fs::exists(terraform_runs)) << "terraform ran while typing";
  EXPECT_FALSE(fs::exists(kubectl_runs)) << "kubectl ran while typing";

  // Tab asks for the state: terraform lists it.
  type("terraform state show ");
  press(xid, "Tab");
  EXPECT_TRUE(eventually([&] {
    return lines_of(terraform_runs) == std::vector<std::string>{"state", "list"};
  })) << "Tab did not list the state";
  press(xid, "ctrl+u");
  ASSERT_TRUE(settled());
  fs::remove(terraform_runs);
  for (const auto& [typed, taken] : std::vector<std::pair<std::string, std::string>>{
           {"terraform workspace select zz", "terraform workspace select zz-staging"},
           {"kubectl --kubeconfig kubeconfig.yaml --context zz",
            "kubectl --kubeconfig kubeconfig.yaml --context zz-context"},
           {"kubectl --kubeconfig=kubeconfig.yaml --cluster zz",
            "kubectl --kubeconfig=kubeconfig.yaml --cluster zz-cluster"}}) {
    const size_t before = commands_run().size();
    type(typed);
    ASSERT_TRUE(press_and_see("Tab")) << typed << ": Tab changed nothing";
    press(xid, "Home");
    type("echo ");
    const std::optional<std::string> ran = return_runs(before, typed);
    ASSERT_TRUE(ran);
    EXPECT_EQ(*ran, "echo " + taken);
  }
  EXPECT_FALSE(fs::exists(terraform_runs)) << "the workspaces were listed by terraform";
  EXPECT_FALSE(fs::exists(kubectl_runs)) << "the contexts were listed by kubectl";
  EXPECT_EQ(lines_of(marker), std::vector<std::string>{}) << "the folder's commands ran";
}

INSTANTIATE_TEST_SUITE_P(Shells, VornCompletionTest, ::testing::ValuesIn(kShellsUnderTest),
                         shell_name);

// Bash with Debian's default .bashrc, whose alias ls='ls --color=auto' every such user has.
class VornDebianBashrcTest : public VornCompletionTest {};

// The alias stands for "ls --color=auto ": Tab offers the folder's entries, not the option's
// values.
TEST_P(VornDebianBashrcTest, TabAfterTheDefaultLsAliasOffersTheFolder) {
  std::ifstream skel("/etc/skel/.bashrc");
  const std::string bashrc{std::istreambuf_iterator<char>(skel), {}};
  ASSERT_NE(bashrc.find("alias ls='ls --color=auto'"), std::string::npos)
      << "/etc/skel/.bashrc is not Debian's";
  root.write("home/.bashrc", bashrc);
  ASSERT_NO_FATAL_FAILURE(start_in_project(/*autosuggestions=*/false));
  const std::optional<std::string> ran = run_through_menu("ls ", {"Tab", "Return"});
  ASSERT_TRUE(ran);
  EXPECT_EQ(*ran, "ls android/");
  // Its block, once stored, lists the folder in the alias's colours.
  EXPECT_TRUE(eventually([&] {
    const std::vector<std::string> outputs = outputs_of("ls android/");
    return !outputs.empty() && outputs.front() != without_sgr(outputs.front()) &&
           without_sgr(outputs.front()).find("gradlew") != std::string::npos;
  })) << "ran so far: "
      << ran_so_far();
}

INSTANTIATE_TEST_SUITE_P(Bash, VornDebianBashrcTest, ::testing::Values(kShellsUnderTest[0]),
                         shell_name);

}  // namespace
}  // namespace vorn::e2e
