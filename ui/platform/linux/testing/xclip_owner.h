#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace vuvodo::linux_platform::testing {

// xclip as the other client: it owns the selection ("clipboard" or "primary") with the file's
// bytes until it is stopped.
class XclipOwner {
 public:
  XclipOwner(const std::string& display, const std::string& target, const std::string& file,
             const std::string& selection = "clipboard") {
    std::string display_var = "DISPLAY=" + display;
    std::vector<std::string> env = {display_var};
    for (char** var = environ; *var != nullptr; ++var) {
      if (std::string_view(*var).rfind("DISPLAY=", 0) != 0) {
        env.emplace_back(*var);
      }
    }
    std::vector<char*> envp;
    for (auto& entry : env) {
      envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    // -quiet keeps it in the foreground, so the pid is the one that serves.
    const char* argv[] = {"xclip", "-quiet",       "-selection", selection.c_str(),
                          "-t",    target.c_str(), "-i",         file.c_str(),
                          nullptr};
    if (posix_spawnp(&pid_, "xclip", nullptr, nullptr, const_cast<char**>(argv), envp.data()) !=
        0) {
      pid_ = -1;
    }
  }
  ~XclipOwner() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }

 private:
  pid_t pid_ = -1;
};

}  // namespace vuvodo::linux_platform::testing
