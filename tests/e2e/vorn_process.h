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
#include <iterator>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/subprocess.h"
#include "base/test_temp_dir.h"
#include "ui/platform/linux/testing/xvfb_display.h"

namespace vorn::e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class VornProcessTest : public ::testing::Test {
 protected:
  VornProcessTest() { ::mkdir((root.path() / "runtime").c_str(), 0700); }

  base::ProcessOptions options() const {
    base::ProcessOptions options;
    options.timeout = 90s;
    options.environment = {
        {"DISPLAY", xvfb.name()},
        {"SDL_VIDEODRIVER", "x11"},
        {"XDG_CONFIG_HOME", (root.path() / "config").string()},
        {"XDG_DATA_HOME", (root.path() / "data").string()},
        {"XDG_STATE_HOME", (root.path() / "state").string()},
        {"XDG_CACHE_HOME", (root.path() / "cache").string()},
        {"XDG_RUNTIME_DIR", (root.path() / "runtime").string()},
        {"VORN_SHELL_PATH", "/bin/bash"},
        {"HISTFILE", (root.path() / "bash_history").string()},
        {"DESKTOP_STARTUP_ID", "launcher-token"},
        // The log goes to the output, which a failed test prints.
        {"VORN_INTEGRATION", "1"},
    };
    for (const auto& variable : extra_environment) options.environment.push_back(variable);
    return options;
  }

  // Starts the program; its result arrives once it ends.
  std::future<base::Result<base::ProcessOutput>> start(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), VORN_EXECUTABLE);
    return std::async(std::launch::async, [arguments, options = options()] {
      return base::run_process(arguments, options);
    });
  }

  base::Result<base::ProcessOutput> xdotool(std::vector<std::string> arguments,
                                            std::chrono::milliseconds timeout = 30s) const {
    arguments.insert(arguments.begin(), "xdotool");
    base::ProcessOptions run = options();
    run.timeout = timeout;
    return base::run_process(arguments, run);
  }

  // The program's window, once it is shown.
  std::string window() const {
    auto found = xdotool({"search", "--sync", "--onlyvisible", "--class", "vorn"});
    if (!found || !found->succeeded()) return {};
    return found->stdout_bytes.substr(0, found->stdout_bytes.find('\n'));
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

  // The tabs of the saved layout.
  int saved_tabs() const {
    try {
      SQLite::Database db((root.path() / "data" / "vorn" / "vorn.sqlite").string(),
                          SQLite::OPEN_READONLY);
      SQLite::Statement query(db, "SELECT COUNT(*) FROM tabs");
      return query.executeStep() ? query.getColumn(0).getInt() : -1;
    } catch (const SQLite::Exception&) {
      return -1;
    }
  }
  // Waits until the saved layout has `count` tabs.
  bool saved_tabs_become(int count) const {
    for (auto deadline = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms)) {
      if (saved_tabs() == count) return true;
    }
    return false;
  }

  // The saved panes whose directory is `directory`.
  int panes_in(const fs::path& directory) const {
    try {
      SQLite::Database db((root.path() / "data" / "vorn" / "vorn.sqlite").string(),
                          SQLite::OPEN_READONLY);
      SQLite::Statement query(db, "SELECT COUNT(*) FROM pane_leaves WHERE cwd = ?");
      query.bind(1, directory.string());
      return query.executeStep() ? query.getColumn(0).getInt() : 0;
    } catch (const SQLite::Exception&) {
      return 0;
    }
  }

  // Types `command` until a block of it whose output holds `expected` is stored (the first
  // keys may come before the shell is ready); false when none came.
  bool run_command(const std::string& xid, const std::string& command,
                   const std::string& expected) {
    for (int attempt = 0; attempt < 6; ++attempt) {
      type_line(xid, command);
      for (auto deadline = std::chrono::steady_clock::now() + 5s;
           std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms)) {
        for (const std::string& output : outputs_of(command)) {
          if (output.find(expected) != std::string::npos) return true;
        }
      }
    }
    return false;
  }

  pid_t pid_of(const std::string& xid) const {
    auto pid = xdotool({"getwindowpid", xid});
    return pid && pid->succeeded() ? static_cast<pid_t>(std::stoi(pid->stdout_bytes)) : -1;
  }

  // Ends the program as a session manager does, and gives how it ended.
  base::Result<base::ProcessOutput> quit(std::future<base::Result<base::ProcessOutput>>& vorn,
                                         const std::string& xid) const {
    ::kill(pid_of(xid), SIGTERM);
    if (vorn.wait_for(30s) != std::future_status::ready) {
      return base::make_error("still running 30 s after SIGTERM");
    }
    return vorn.get();
  }

  struct StoredBlock {
    std::string output;
    int64_t exit_code = 0;
  };
  // The finished blocks whose command holds `command`, in the order they ran. Commands are
  // stored styled (fish colours each word), so they are compared without their SGR sequences.
  std::vector<StoredBlock> blocks_of(const std::string& command) const {
    std::vector<StoredBlock> blocks;
    const fs::path database = root.path() / "data" / "vorn" / "vorn.sqlite";
    if (!fs::exists(database)) return blocks;
    try {
      SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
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
  static std::string without_sgr(const std::string& styled) {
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

  // Polls `done` until it holds or `timeout` passes.
  template <typename Done>
  static bool eventually(Done done, std::chrono::milliseconds timeout = 10s) {
    for (auto deadline = std::chrono::steady_clock::now() + timeout;;
         std::this_thread::sleep_for(50ms)) {
      if (done()) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
    }
  }

  // Presses `keys` (xdotool's names, e.g. "ctrl+c") in the window.
  void press(const std::string& xid, const std::string& keys) const {
    (void)xdotool({"windowfocus", xid});
    (void)xdotool({"key", keys});
  }

  // Whether a process called `name` runs below `ancestor` (a program started in its shells).
  static bool runs_below(pid_t ancestor, const std::string& name) {
    const auto parent_and_name = [](pid_t pid) -> std::pair<pid_t, std::string> {
      std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
      std::string stat((std::istreambuf_iterator<char>(stat_file)), {});
      // "pid (name) state ppid ...": the name itself may hold spaces and parentheses.
      const size_t open = stat.find('(');
      const size_t close = stat.rfind(')');
      if (open == std::string::npos || close == std::string::npos || close + 4 > stat.size()) {
        return {0, {}};
      }
      return {static_cast<pid_t>(std::atoi(stat.c_str() + close + 4)),
              stat.substr(open + 1, close - open - 1)};
    };
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
      const pid_t pid = static_cast<pid_t>(std::atoi(entry.path().filename().c_str()));
      if (pid <= 0 || parent_and_name(pid).second != name) continue;
      for (pid_t up = parent_and_name(pid).first; up > 1; up = parent_and_name(up).first) {
        if (up == ancestor) return true;
      }
    }
    return false;
  }

  // Set by a test before `start`, on top of the folders' variables (a later one wins).
  std::vector<std::pair<std::string, std::string>> extra_environment;
  vuvodo::linux_platform::testing::XvfbDisplay xvfb;
  base::TempDir root;
};

}  // namespace vorn::e2e
