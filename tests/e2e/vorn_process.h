#pragma once

// The `vorn` program as a user starts it, under Xvfb, with folders of its own, and what its
// session database says about it: the frame of the tests that drive the real program.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/crash_capture.h"
#include "base/process_progress.h"
#include "base/subprocess.h"
#include "base/test_temp_dir.h"
#include "tests/e2e/process_vitals.h"
#include "tests/e2e/thread_stacks.h"
#include "ui/platform/linux/testing/xvfb_display.h"

namespace vorn::e2e {

namespace fs = std::filesystem;

// A text without the line ends and blanks a shell leaves after it.
inline std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

// A stored command or output without its SGR sequences: commands are stored styled (fish colours
// each word).
inline std::string without_sgr(const std::string& styled) {
  std::string plain;
  for (size_t i = 0; i < styled.size(); ++i) {
    if (styled.compare(i, 2, "\x1b[") == 0) {
      const size_t end = styled.find('m', i);
      if (end != std::string::npos) {
        i = end;
        continue;
      }
    }
    plain += styled[i];
  }
  return plain;
}

// A file's whole content; empty when it cannot be read.
inline std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using namespace std::chrono_literals;

// How long a test waits for the program it started to show its window, or for that window's
// first shell to be ready: the sanitizer build on a machine busy with other builds and tests
// has been seen to take over 30 s for what takes it 9 s alone.
inline constexpr std::chrono::seconds kProgramStartWait{120};

class VornProcessTest : public ::testing::Test {
 protected:
  VornProcessTest() {
    ::mkdir((root.path() / "runtime").c_str(), 0700);
    ::mkdir((root.path() / "home").c_str(), 0700);
  }
  // A program that crashed may have ended without a word on its streams: its crash capture
  // took the fatal signal. What it wrote down says where.
  ~VornProcessTest() override {
    if (!HasFailure()) return;
    for (const base::CrashReport& report : base::pending_crash_reports(crash_reports())) {
      ADD_FAILURE() << "the program left a crash report, " << report.file.filename() << ":\n"
                    << report.text;
    }
  }

  base::ProcessOptions options() const {
    base::ProcessOptions options;
    // A program still running past its slowest start and what a test then does with it is hung.
    options.timeout = kProgramStartWait + 120s;
    options.environment = {
        {"DISPLAY", xvfb.name()},
        {"SDL_VIDEODRIVER", "x11"},
        {"XDG_CONFIG_HOME", (root.path() / "config").string()},
        {"XDG_DATA_HOME", (root.path() / "data").string()},
        {"XDG_STATE_HOME", (root.path() / "state").string()},
        {"XDG_CACHE_HOME", (root.path() / "cache").string()},
        {"XDG_RUNTIME_DIR", (root.path() / "runtime").string()},
        // The shells read their rc files from here, never from the machine's own home.
        {"HOME", (root.path() / "home").string()},
        {"VORN_SHELL_PATH", "/bin/bash"},
        {"HISTFILE", (root.path() / "bash_history").string()},
        {"DESKTOP_STARTUP_ID", "launcher-token"},
        // The log goes to the output, which a failed test prints.
        {"VORN_INTEGRATION", "1"},
    };
    for (const auto& variable : extra_environment) options.environment.push_back(variable);
    if (launch_directory) options.working_directory = launch_directory->string();
    return options;
  }

  // Starts the program; its result arrives once it ends.
  std::future<base::Result<base::ProcessOutput>> start(std::vector<std::string> arguments = {}) {
    return start_program(VORN_EXECUTABLE, std::move(arguments));
  }
  // Starts one of the program's test copies (built with other flags) the same way.
  std::future<base::Result<base::ProcessOutput>> start_program(
      const std::string& executable, std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), executable);
    base::ProcessOptions run = options();
    run.progress = std::make_shared<base::ProcessProgress>();
    started_programs.push_back({executable, run.progress});
    return std::async(std::launch::async,
                      [arguments, run = std::move(run)]() -> base::Result<base::ProcessOutput> {
                        auto ended = base::run_process(arguments, run);
                        // Killed at the time-out, it leaves only what it wrote until then.
                        if (!ended) {
                          return base::make_error(ended.error().to_string() + "; " +
                                                  output_of(run.progress->output()));
                        }
                        return ended;
                      });
  }

  // Which program the test started last and, when it still runs, what its threads are doing,
  // then what it has written: for the message of a wait that gave up on it.
  std::string state_of_last_started() const {
    if (started_programs.empty()) return "no program was started";
    const StartedProgram& last = started_programs.back();
    std::string state = last.executable;
    if (const std::optional<pid_t> pid = last.progress->running_pid()) {
      state += " (pid " + std::to_string(*pid) + ") still runs; " + process_vitals(*pid) +
               thread_stacks(*pid);
    } else {
      state += " has ended; ";
    }
    return state + output_of(last.progress->output());
  }

  // Starts the Local-channel copy of the program, the one that may be pointed at the loopback
  // test service; its result arrives once it ends.
  std::future<base::Result<base::ProcessOutput>> start_local(std::vector<std::string> arguments) {
    return start_program(VORN_LOCAL_CHANNEL_EXECUTABLE, std::move(arguments));
  }

  // Starts the program (or a test copy of it) and waits until its first shell has run
  // `echo <marker>`.
  void open_ready(const std::string& marker, const std::string& executable = VORN_EXECUTABLE) {
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    vorn = start_program(executable);
    xid = window();
    ASSERT_FALSE(xid.empty()) << "no window";
    ASSERT_TRUE(run_command(xid, "echo " + marker, marker));
  }

  base::Result<base::ProcessOutput> xdotool(std::vector<std::string> arguments,
                                            std::chrono::milliseconds timeout = 30s) const {
    arguments.insert(arguments.begin(), "xdotool");
    base::ProcessOptions run = options();
    run.timeout = timeout;
    return base::run_process(arguments, run);
  }

  // The program's window, once it is shown; empty, and a failure that tells what the program
  // last started was doing, when none is within `timeout`.
  std::string window(std::chrono::milliseconds timeout = kProgramStartWait) const {
    auto found = xdotool({"search", "--sync", "--onlyvisible", "--class", "vorn"}, timeout);
    if (found && found->succeeded()) {
      return found->stdout_bytes.substr(0, found->stdout_bytes.find('\n'));
    }
    ADD_FAILURE() << "no window within " << timeout.count() << " ms; " << state_of_last_started();
    return {};
  }

  // The ids of the program's windows that are shown now.
  std::vector<std::string> shown_windows() const {
    std::vector<std::string> shown;
    auto found = xdotool({"search", "--onlyvisible", "--class", "vorn"});
    if (!found || !found->succeeded()) return shown;
    std::istringstream lines(found->stdout_bytes);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty()) shown.push_back(line);
    }
    return shown;
  }

  void type_line(const std::string& xid, const std::string& text) const {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"type", "--delay", "30", text});
    (void)xdotool({"key", "Return"});
  }

  // The outputs of the finished blocks whose command holds `command`.
  std::vector<std::string> outputs_of(const std::string& command) const {
    std::vector<std::string> outputs;
    for (StoredBlock& block : blocks_of(command)) outputs.push_back(std::move(block.output));
    return outputs;
  }

  // The tabs of the saved layout; -1 while it cannot be read.
  int saved_tabs() const {
    const std::vector<std::string> count = saved_values("SELECT COUNT(*) FROM tabs");
    return count.empty() ? -1 : std::stoi(count.front());
  }
  // Waits until the saved layout has `count` tabs.
  bool saved_tabs_become(int count) const {
    return eventually([&] { return saved_tabs() == count; });
  }

  // The saved panes whose directory is `directory`.
  int panes_in(const fs::path& directory) const {
    const std::vector<std::string> count =
        saved_values("SELECT COUNT(*) FROM pane_leaves WHERE cwd = ?", {directory.string()});
    return count.empty() ? 0 : std::stoi(count.front());
  }

  // Whether the shell of every pane in the saved layout has shown its first prompt: a pane's
  // directory is saved then, and from then on its shell runs what the input hands it.
  bool shells_ready() const {
    const std::vector<std::string> panes = saved_values("SELECT COUNT(*) FROM pane_leaves");
    const std::vector<std::string> waiting =
        saved_values("SELECT COUNT(*) FROM pane_leaves WHERE cwd IS NULL");
    return !panes.empty() && !waiting.empty() && std::stoi(panes.front()) > 0 &&
           std::stoi(waiting.front()) == 0;
  }

  // Types `command` once, when the shells are ready, and waits until a block of it whose output
  // holds `expected` is stored; false when none came. A restored layout already holds its panes'
  // directories, so the keys may still come before the shell's first prompt: they wait in the
  // input, and Return there leaves the command in it, so Return is pressed again, as a user
  // would, while no block has come.
  bool run_command(const std::string& xid, const std::string& command,
                   const std::string& expected) {
    if (!eventually([&] { return shells_ready(); }, kProgramStartWait)) return false;
    type_line(xid, command);
    const auto ran = [&] {
      for (const std::string& output : outputs_of(command)) {
        if (output.find(expected) != std::string::npos) return true;
      }
      return false;
    };
    for (int presses = 0; presses < 10; ++presses) {
      if (eventually(ran, 3s)) return true;
      if (!outputs_of(command).empty()) return eventually(ran, 30s);
      (void)xdotool({"windowfocus", "--sync", xid});
      (void)xdotool({"key", "Return"});
    }
    return false;
  }

  pid_t pid_of(const std::string& xid) const {
    auto pid = xdotool({"getwindowpid", xid});
    return pid && pid->succeeded() ? static_cast<pid_t>(std::stoi(pid->stdout_bytes)) : -1;
  }

  // Ends the program as a session manager does, and gives how it ended. One still running
  // 30 s later is aborted, after its threads' stacks are taken, and the error tells both.
  base::Result<base::ProcessOutput> quit(std::future<base::Result<base::ProcessOutput>>& vorn,
                                         const std::string& xid) const {
    // No pid must never become kill(-1), which as root ends every process of the machine.
    const pid_t pid = pid_of(xid);
    if (pid <= 0) return base::make_error("no process owns window " + xid);
    ::kill(pid, SIGTERM);
    if (vorn.wait_for(30s) == std::future_status::ready) return vorn.get();
    const std::string hung =
        "pid " + std::to_string(pid) + " still running 30 s after SIGTERM; " + thread_stacks(pid);
    ::kill(pid, SIGABRT);
    // The run ends at its own time-out at the latest.
    auto aborted = vorn.get();
    return base::make_error(
        hung + "after SIGABRT: " + (aborted ? output_of(*aborted) : aborted.error().to_string()));
  }

  // The program's log and its stderr, where a sanitizer writes its report, for a failure's
  // message.
  static std::string output_of(const base::ProcessOutput& ended) {
    return "the program's log:\n" + ended.stdout_bytes + "\nits stderr:\n" + ended.stderr_bytes;
  }

  // Whether the program ended with exit code 0; when not, the message holds its output.
  static ::testing::AssertionResult ended_cleanly(const base::ProcessOutput& ended) {
    if (ended.succeeded()) return ::testing::AssertionSuccess();
    const std::string how =
        ended.exit_code ? "exit code " + std::to_string(*ended.exit_code) : std::string("a signal");
    return ::testing::AssertionFailure() << "ended with " << how << "; " << output_of(ended);
  }

  // The first column of each row `sql` gives in the session database, its `?`s bound to
  // `parameters`; nothing while the database is missing or the writer holds it.
  std::vector<std::string> saved_values(const std::string& sql,
                                        const std::vector<std::string>& parameters = {}) const {
    std::vector<std::string> values;
    if (!fs::exists(database())) return values;
    try {
      SQLite::Database db(database().string(), SQLite::OPEN_READONLY);
      SQLite::Statement query(db, sql);
      for (std::size_t i = 0; i < parameters.size(); ++i) {
        query.bind(static_cast<int>(i + 1), parameters[i]);
      }
      while (query.executeStep()) {
        values.push_back(query.getColumn(0).isNull() ? "NULL" : query.getColumn(0).getString());
      }
    } catch (const SQLite::Exception&) {
      values.clear();
    }
    return values;
  }

  // A click of mouse `button` (1 left, 2 middle, 3 right) at `x`, `y` in the window.
  void click_at(const std::string& xid, int x, int y, int button = 1) const {
    (void)xdotool({"mousemove", "--sync", "--window", xid, std::to_string(x), std::to_string(y)});
    (void)xdotool({"click", std::to_string(button)});
  }

  // The JSON text the program stored under `key` in its user defaults; none before it wrote it.
  std::optional<std::string> user_default(const std::string& key) const {
    std::ifstream in(root.path() / "config" / "vorn" / "user_defaults.json");
    auto defaults = nlohmann::json::parse(in, nullptr, false);
    if (!defaults.is_object() || !defaults.contains(key) || !defaults[key].is_string()) {
      return std::nullopt;
    }
    return defaults[key].get<std::string>();
  }

  // Writes the program's user defaults before `start`: each value is the JSON text of the
  // setting, as the program stores it.
  void write_user_defaults(const std::vector<std::pair<std::string, std::string>>& values) const {
    const fs::path folder = root.path() / "config" / "vorn";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) object[key] = value;
    root.write("config/vorn/user_defaults.json", object.dump());
  }

  // Changes one key of the user-defaults file as an editor would, keeping the others: a string
  // as the program writes them, or a JSON value of its own as users of other terminals write.
  void edit_user_default_by_hand(const std::string& key, const nlohmann::json& value) const {
    const fs::path file = root.path() / "config" / "vorn" / "user_defaults.json";
    std::ifstream in(file);
    nlohmann::json defaults = nlohmann::json::parse(in, nullptr, false);
    if (!defaults.is_object()) defaults = nlohmann::json::object();
    defaults[key] = value;
    std::ofstream(file, std::ios::trunc) << defaults.dump(2) << "\n";
  }

  // A program named `name`, first on the PATH of a later `start`, that appends each argument
  // it is run with, one a line, to the file it returns, runs the shell commands `then`, and
  // exits with `exit_status`.
  fs::path fake_program(const std::string& name, int exit_status = 0,
                        const std::string& then = "") {
    const fs::path record = root.path() / (name + ".argv");
    root.write("fake-bin/" + name,
               "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record.string() + "'\n" + then +
                   "\nexit " + std::to_string(exit_status) + "\n",
               fs::perms::owner_all);
    const std::string bin = (root.path() / "fake-bin").string();
    const char* path = std::getenv("PATH");
    const std::string with_fakes = bin + ":" + (path != nullptr ? path : "/usr/bin:/bin");
    if (extra_environment.empty() || extra_environment.back().second != with_fakes) {
      extra_environment.emplace_back("PATH", with_fakes);
    }
    return record;
  }

  // The clipboard's text as another client reads it; empty when nobody owns it.
  std::string clipboard() const {
    base::ProcessOptions run = options();
    run.timeout = 5s;
    auto read = base::run_process({"xclip", "-o", "-selection", "clipboard"}, run);
    return read && read->succeeded() ? read->stdout_bytes : std::string();
  }

  // Polls `done` every 100 ms until it holds or `timeout` passes.
  template <typename Done>
  static bool eventually(Done done, std::chrono::milliseconds timeout = 20s) {
    for (auto deadline = std::chrono::steady_clock::now() + timeout;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms)) {
      if (done()) return true;
    }
    return done();
  }

  // One pane of the saved layout.
  struct SavedPane {
    std::string uuid;  // in hex
    bool active = false;
    // Its share of its branch; 0 for a tab's only pane.
    double flex = 0;
  };
  // The saved panes in the tree's order; empty while the database cannot be read.
  std::vector<SavedPane> saved_panes() const {
    std::vector<SavedPane> panes;
    try {
      SQLite::Database db(database().string(), SQLite::OPEN_READONLY);
      SQLite::Statement query(db,
                              "SELECT hex(pane_leaves.uuid), pane_leaves.is_active, "
                              "COALESCE(pane_nodes.flex, 0) FROM pane_leaves JOIN pane_nodes ON "
                              "pane_nodes.id = pane_leaves.pane_node_id ORDER BY pane_nodes.id");
      while (query.executeStep()) {
        panes.push_back({query.getColumn(0).getString(), query.getColumn(1).getInt() != 0,
                         query.getColumn(2).getDouble()});
      }
    } catch (const SQLite::Exception&) {
      panes.clear();
    }
    return panes;
  }
  // Waits until the saved layout has `count` panes, and gives them (empty when it never had).
  std::vector<SavedPane> saved_panes_become(size_t count) const {
    std::vector<SavedPane> panes;
    eventually([&] { return (panes = saved_panes()).size() == count; });
    return panes.size() == count ? panes : std::vector<SavedPane>{};
  }
  // The uuid of the saved layout's focused pane; empty when none is.
  std::string active_pane() const {
    for (const SavedPane& pane : saved_panes()) {
      if (pane.active) return pane.uuid;
    }
    return {};
  }

  // The panes (uuids in hex) that hold a finished block whose command holds `command`.
  std::vector<std::string> panes_that_ran(const std::string& command) const {
    return saved_values(
        "SELECT DISTINCT hex(pane_leaf_uuid) FROM blocks WHERE "
        "instr(CAST(stylized_command AS TEXT), ?) > 0",
        {command});
  }

  // The window's size in pixels; zero when it cannot be read.
  std::pair<int, int> window_size(const std::string& xid) const {
    auto geometry = xdotool({"getwindowgeometry", "--shell", xid});
    if (!geometry || !geometry->succeeded()) return {0, 0};
    auto value = [&](const std::string& name) {
      const std::size_t at = geometry->stdout_bytes.find(name + "=");
      return at == std::string::npos
                 ? 0
                 : std::atoi(geometry->stdout_bytes.c_str() + at + name.size() + 1);
    };
    return {value("WIDTH"), value("HEIGHT")};
  }

  fs::path database() const { return root.path() / "data" / "vorn" / "vorn.sqlite"; }
  // Where the program writes the report of a crash.
  fs::path crash_reports() const { return root.path() / "data" / "vorn" / "crash_reports"; }

  struct StoredBlock {
    std::string output;
    int64_t exit_code = 0;
  };
  // The finished blocks whose command holds `command`, in the order they ran. Commands are
  // stored styled (fish colours each word), so they are compared without their SGR sequences.
  std::vector<StoredBlock> blocks_of(const std::string& command) const {
    std::vector<StoredBlock> blocks;
    if (!fs::exists(database())) return blocks;
    try {
      SQLite::Database db(database().string(), SQLite::OPEN_READONLY);
      SQLite::Statement query(
          db,
          "SELECT CAST(stylized_command AS TEXT), CAST(stylized_output AS TEXT), "
          "exit_code FROM blocks ORDER BY id");
      while (query.executeStep()) {
        if (without_sgr(query.getColumn(0).getString()).find(command) == std::string::npos) {
          continue;
        }
        blocks.push_back({query.getColumn(1).getString(), query.getColumn(2).getInt64()});
      }
    } catch (const SQLite::Exception&) {
      // The writer holds it mid-transaction: the next poll sees it.
    }
    return blocks;
  }


  // Presses `keys` (xdotool's names, e.g. "ctrl+c") in the window.
  void press(const std::string& xid, const std::string& keys) const {
    (void)xdotool({"windowfocus", xid});
    (void)xdotool({"key", keys});
  }

  // Whether a process called `name` runs below `ancestor` (a program started in its shells).
  static bool runs_below(pid_t ancestor, const std::string& name) {
    return processes_below(ancestor, name) > 0;
  }
  // How many processes called `name` run below `ancestor`; one that has ended and waits to be
  // collected does not count.
  static size_t processes_below(pid_t ancestor, const std::string& name) {
    struct Stat {
      pid_t parent = 0;
      std::string name;
      char state = 0;
    };
    const auto stat_of = [](pid_t pid) -> Stat {
      std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
      std::string stat;
      // A process that ends between the open and the read fails the read (ESRCH), which the
      // stream reports by throwing.
      try {
        stat.assign(std::istreambuf_iterator<char>(stat_file), {});
      } catch (const std::ios_base::failure&) {
        return {};
      }
      // "pid (name) state ppid ...": the name itself may hold spaces and parentheses.
      const size_t open = stat.find('(');
      const size_t close = stat.rfind(')');
      if (open == std::string::npos || close == std::string::npos || close + 4 > stat.size()) {
        return {};
      }
      return {static_cast<pid_t>(std::atoi(stat.c_str() + close + 4)),
              stat.substr(open + 1, close - open - 1), stat[close + 2]};
    };
    size_t count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
      const pid_t pid = static_cast<pid_t>(std::atoi(entry.path().filename().c_str()));
      if (pid <= 0) continue;
      const Stat found = stat_of(pid);
      if (found.name != name || found.state == 'Z') continue;
      for (pid_t up = found.parent; up > 1; up = stat_of(up).parent) {
        if (up == ancestor) {
          ++count;
          break;
        }
      }
    }
    return count;
  }

  // A program the test started, and what it has done so far.
  struct StartedProgram {
    std::string executable;
    std::shared_ptr<base::ProcessProgress> progress;
  };
  std::vector<StartedProgram> started_programs;
  // Set by a test before `start`, on top of the folders' variables (a later one wins).
  std::vector<std::pair<std::string, std::string>> extra_environment;
  // The folder the program is launched from, when not the test's own.
  std::optional<fs::path> launch_directory;
  vuvodo::linux_platform::testing::XvfbDisplay xvfb;
  base::TempDir root;
  // The program `open_ready` started and its window; the program ends before the display goes.
  std::future<base::Result<base::ProcessOutput>> vorn;
  std::string xid;
};

}  // namespace vorn::e2e
