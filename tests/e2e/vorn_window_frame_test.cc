// The window's place across restarts under a window manager (openbox), which decorates the
// window with a title bar: the restored window comes back where it was.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/vorn_process.h"

// Last: Xlib's macros would rename what comes after it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace vorn::e2e {
namespace {

// openbox on the test's display, with a configuration folder of its own.
class WindowManager {
 public:
  WindowManager(const std::string& display, const fs::path& config_home) {
    std::vector<std::string> variables = {"DISPLAY=" + display,
                                          "XDG_CONFIG_HOME=" + config_home.string()};
    for (char** variable = environ; *variable != nullptr; ++variable) {
      const std::string entry = *variable;
      if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("XDG_CONFIG_HOME=", 0) != 0) {
        variables.push_back(entry);
      }
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const char* argv[] = {"openbox", "--sm-disable", nullptr};
    if (posix_spawnp(&pid_, argv[0], nullptr, nullptr, const_cast<char**>(argv), envp.data()) !=
        0) {
      pid_ = -1;
    }
  }
  ~WindowManager() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  bool started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

// Whether a window manager has announced itself on the display's root window.
bool managed(const std::string& display_name) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return false;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  bool found = false;
  if (check != None) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &items, &after, &data) == Success) {
      found = items == 1;
      if (data != nullptr) XFree(data);
    }
  }
  XCloseDisplay(display);
  return found;
}

// Where the window's content sits on the screen.
std::pair<int, int> content_position(const std::string& display_name, const std::string& xid) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return {-1, -1};
  int x = -1;
  int y = -1;
  Window child = 0;
  XTranslateCoordinates(display, std::stoul(xid), DefaultRootWindow(display), 0, 0, &x, &y, &child);
  XCloseDisplay(display);
  return {x, y};
}

class VornWindowFrameTest : public VornProcessTest {};

TEST_F(VornWindowFrameTest, ARestartUnderAWindowManagerKeepsTheWindowInPlace) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  WindowManager openbox(xvfb.name(), root.path() / "openbox");
  ASSERT_TRUE(openbox.started()) << "openbox did not start";
  ASSERT_TRUE(eventually([&] { return managed(xvfb.name()); })) << "openbox never took the screen";

  std::vector<std::pair<int, int>> places;
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    auto vorn = start();
    const std::string xid = window();
    ASSERT_FALSE(xid.empty()) << "no window";
    ASSERT_TRUE(run_command(xid, "echo placed", "placed"));
    places.push_back(content_position(xvfb.name(), xid));
    auto ended = quit(vorn, xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    EXPECT_EQ(ended->exit_code, 0) << ended->stdout_bytes;
  }
  EXPECT_EQ(places[1], places[0]) << "moved to " << places[1].first << "," << places[1].second
                                  << " from " << places[0].first << "," << places[0].second;
  EXPECT_EQ(places[2], places[0]) << "moved to " << places[2].first << "," << places[2].second
                                  << " from " << places[0].first << "," << places[0].second;
}

}  // namespace
}  // namespace vorn::e2e
