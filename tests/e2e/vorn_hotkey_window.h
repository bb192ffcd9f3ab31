#pragma once

// The hotkey window of the program a test starts: switched on and bound to ctrl+alt+q in the user
// defaults before the start, and told from the program's first window once the hotkey shows it.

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

  // The program's shown windows other than the `known` ones (its first, when none is given).
  std::vector<std::string> windows_besides(std::vector<std::string> known = {}) const {
    if (known.empty()) known.push_back(this->xid);
    std::vector<std::string> shown;
    auto found = this->xdotool({"search", "--onlyvisible", "--class", "vorn"});
    if (!found || !found->succeeded()) return shown;
    for (size_t start = 0, end; start < found->stdout_bytes.size(); start = end + 1) {
      end = found->stdout_bytes.find('\n', start);
      if (end == std::string::npos) end = found->stdout_bytes.size();
      const std::string id = found->stdout_bytes.substr(start, end - start);
      if (!id.empty() && std::find(known.begin(), known.end(), id) == known.end()) {
        shown.push_back(id);
      }
    }
    return shown;
  }
  // The one window besides the `known` ones, once it alone is shown; empty when it never is.
  std::string one_window_besides(const std::vector<std::string>& known = {}) const {
    std::vector<std::string> now;
    this->eventually([&] { return (now = windows_besides(known)).size() == 1; });
    return now.size() == 1 ? now.front() : std::string();
  }
};

}  // namespace vorn::e2e
