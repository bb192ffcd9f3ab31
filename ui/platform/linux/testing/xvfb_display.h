#pragma once

// For tests that need a display: an Xvfb server of their own on a free display number, stopped
// when the object goes. `DISPLAY` is left alone unless `select_for_sdl` is called; otherwise
// pass `name()` to what connects.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

extern char** environ;

namespace vuvodo::linux_platform::testing {

// The screen's size in pixels, at 24-bit depth.
struct XvfbScreen {
  int width = 1280;
  int height = 800;
};

class XvfbDisplay {
 public:
  explicit XvfbDisplay(XvfbScreen screen = {}) {
    int fds[2];
    if (::pipe(fds) != 0) {
      error_ = "pipe failed";
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end first: it may be fd 3 itself.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    if (fds[1] != 3) {
      posix_spawn_file_actions_addclose(&actions, fds[1]);
    }
    // -displayfd: the server picks a free display and writes its number to fd 3. -noreset: by
    // default the server resets once its last client has gone, and a client connecting while it
    // does (a test starting the program again) can have its connection dropped.
    const std::string geometry =
        std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24";
    const char* argv[] = {"Xvfb", "-displayfd", "3", "-noreset",       "-nolisten",
                          "tcp",  "-screen",    "0", geometry.c_str(), nullptr};
    int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
      pid_ = -1;
      error_ = "cannot start Xvfb (is it installed?)";
      ::close(fds[0]);
      return;
    }
    std::string number;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd pfd{fds[0], POLLIN, 0};
      if (::poll(&pfd, 1, 100) <= 0) {
        continue;
      }
      char c;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') {
        break;
      }
      number.push_back(c);
    }
    ::close(fds[0]);
    if (number.empty()) {
      error_ = "Xvfb reported no display number";
      return;
    }
    name_ = ":" + number;
  }
  ~XvfbDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool ok() const { return !name_.empty(); }
  const std::string& error() const { return error_; }
  // ":N"
  const std::string& name() const { return name_; }
  // Points this process's X clients, SDL's among them with its X11 video driver, at this server.
  void select_for_sdl() const {
    ::setenv("DISPLAY", name_.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
  }

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::string error_;
};

}  // namespace vuvodo::linux_platform::testing
