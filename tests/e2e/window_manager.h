#pragma once

// A window manager (openbox) on a test's display, for the tests that need windows decorated,
// raised and activated as on a desktop.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

// Last: Xlib's macros would rename what comes after it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "tests/e2e/x_errors.h"

extern char** environ;

namespace vorn::e2e {

// openbox on the test's display, with a configuration folder of its own.
class WindowManager {
 public:
  WindowManager(const std::string& display, const std::filesystem::path& config_home) {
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
inline bool managed(const std::string& display_name) {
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
    int read = !Success;
    without_x_errors(display, [&] {
      read = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                &type, &format, &items, &after, &data);
    });
    if (read == Success) found = items == 1;
    if (data != nullptr) XFree(data);
  }
  XCloseDisplay(display);
  return found;
}

}  // namespace vorn::e2e
