#pragma once

// The hotkey window of the program a test starts: switched on and bound to ctrl+alt+q in the user
// defaults before the start, and told from the program's other windows once the hotkey shows it;
// and another X client, for the hotkey to fire in when none of the program's windows has the focus.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/settings/quake_mode_settings.h"

namespace vorn::e2e {

// The hotkey as xdotool presses it, and the program's line once it has the hotkey's grab.
inline constexpr const char* kHotkey = "ctrl+alt+q";
inline constexpr const char* kHotkeyRegistered = "global hotkey ctrl-alt-q registered";

template <typename ProgramTest>
class WithHotkeyWindow : public ProgramTest {
 protected:
  WithHotkeyWindow() {
    settings::QuakeModeSettings quake;
    quake.keybinding = vuvodo::Keystroke{.ctrl = true, .alt = true, .key = "q"};
    std::string stored;
    settings::append_json(stored, quake);
    this->write_user_defaults({{"QuakeModeEnabled", "true"}, {"QuakeModeSettings", stored}});
  }
  ~WithHotkeyWindow() override {
    if (other_ > 0) {
      ::kill(other_, SIGTERM);
      ::waitpid(other_, nullptr, 0);
    }
  }

  // The program's shown windows other than the `known` ones (its first, when none is given).
  std::vector<std::string> windows_besides(std::vector<std::string> known = {}) const {
    if (known.empty()) known.push_back(this->xid);
    std::vector<std::string> shown = this->shown_windows();
    std::erase_if(shown, [&](const std::string& id) {
      return std::find(known.begin(), known.end(), id) != known.end();
    });
    return shown;
  }
  // The one window besides the `known` ones, once it alone is shown; empty when it never is.
  std::string one_window_besides(const std::vector<std::string>& known = {}) const {
    std::vector<std::string> now;
    this->eventually([&] { return (now = windows_besides(known)).size() == 1; });
    return now.size() == 1 ? now.front() : std::string();
  }

  // Another X client, focused: with no window manager here to pass the focus on, the hotkey's
  // grab needs a focused window to fire in.
  void focus_another_client() {
    if (other_xid_.empty()) {
      const char* words[] = {"xmessage", "-geometry", "+300+500", "another client", nullptr};
      std::vector<std::string> environment;
      for (const auto& [name, value] : this->options().environment)
        environment.push_back(name + "=" + value);
      std::vector<char*> envp;
      for (std::string& entry : environment) envp.push_back(entry.data());
      envp.push_back(nullptr);
      ASSERT_EQ(::posix_spawnp(&other_, "xmessage", nullptr, nullptr, const_cast<char**>(words),
                               envp.data()),
                0);
      auto found = this->xdotool({"search", "--sync", "--class", "Xmessage"});
      ASSERT_TRUE(found && found->succeeded()) << "xmessage shows no window";
      other_xid_ = found->stdout_bytes.substr(0, found->stdout_bytes.find('\n'));
    }
    (void)this->xdotool({"windowfocus", "--sync", other_xid_});
  }

 private:
  pid_t other_ = -1;
  std::string other_xid_;
};

}  // namespace vorn::e2e
