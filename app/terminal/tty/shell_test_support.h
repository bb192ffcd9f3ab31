#pragma once

// Test helpers: a throwaway home, and a driver that plays the terminal's part on a real PTY
// (writes input, collects output, picks out the hook messages, waits with deadlines).

#include <poll.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/terminal/tty/pty.h"
#include "base/hex.h"
#include "base/test_temp_dir.h"

namespace vorn::terminal::tty::testing {

using Clock = std::chrono::steady_clock;
inline constexpr Clock::duration kTimeout = std::chrono::seconds(10);

using base::TempDir;

inline std::string hex(std::string_view bytes) { return base::hex_encode(bytes); }

inline std::optional<std::string> unhex(std::string_view digits) {
  if (digits.size() % 2 != 0) {
    return std::nullopt;
  }
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    int hi = value(digits[i]);
    int lo = value(digits[i + 1]);
    if (hi < 0 || lo < 0) {
      return std::nullopt;
    }
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

// Points everything a shell may write under `home` and clears what would change how the
// shells start, so that no test reaches the real user's files.
inline void isolate_shell_environment(const std::filesystem::path& home) {
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
  setenv("XDG_STATE_HOME", (home / ".local/state").c_str(), 1);
  setenv("TERM", "xterm-256color", 1);
  for (const char* name :
       {"ZDOTDIR", "HISTFILE", "PROMPT_COMMAND", "BASH_ENV", "ENV", "fish_history", "PS1",
        "VIRTUAL_ENV", "CONDA_DEFAULT_ENV", "VORN_SHELL_PATH"}) {
    unsetenv(name);
  }
}

// A hook message found in the output, with where it stood in the hook-free text.
struct FoundHook {
  nlohmann::json message;
  std::size_t text_offset;
};

class PtyDriver {
 public:
  explicit PtyDriver(Pty pty) : pty_(std::move(pty)) {}

  Pty& pty() { return pty_; }
  // Everything read so far, hook messages taken out.
  const std::string& text() const { return text_; }
  const std::vector<FoundHook>& hooks() const { return hooks_; }
  bool ended() const { return ended_; }

  // Reads output until `done` holds; false when the deadline passes or input ends first.
  bool read_until(const std::function<bool()>& done, Clock::duration timeout = kTimeout) {
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
      if (ended_) {
        return false;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) {
        return false;
      }
      struct pollfd fd {
        pty_.master_fd(), POLLIN, 0
      };
      if (poll(&fd, 1, static_cast<int>(left.count())) > 0) {
        drain();
      }
    }
    return true;
  }

  bool read_until_text(std::string_view needle, std::size_t from = 0) {
    return read_until([&] { return text_.find(needle, from) != std::string::npos; });
  }

  // The next hook message named `name` after the last one waited for.
  std::optional<FoundHook> wait_hook(std::string_view name) {
    std::optional<FoundHook> found;
    read_until([&] {
      for (; next_hook_ < hooks_.size(); ++next_hook_) {
        if (hooks_[next_hook_].message.value("hook", "") == name) {
          found = hooks_[next_hook_++];
          return true;
        }
      }
      return false;
    });
    return found;
  }

  // Writes all of `bytes`, reading output meanwhile so the shell's echo never stalls it.
  bool type(std::string_view bytes) {
    const auto deadline = Clock::now() + kTimeout;
    while (!bytes.empty()) {
      auto written = pty_.write(bytes);
      if (!written) {
        return false;
      }
      bytes.remove_prefix(*written);
      if (Clock::now() > deadline) {
        return false;
      }
      short events = bytes.empty() ? POLLIN : POLLIN | POLLOUT;
      struct pollfd fd {
        pty_.master_fd(), events, 0
      };
      if (poll(&fd, 1, 100) > 0 && (fd.revents & POLLIN)) {
        drain();
      }
    }
    return true;
  }

  // Reads until the shell side is gone, then waits for the child's status.
  std::optional<ExitStatus> wait_exit() {
    read_until([] { return false; });
    const auto deadline = Clock::now() + kTimeout;
    while (Clock::now() < deadline) {
      if (auto status = pty_.try_wait()) {
        return status;
      }
      struct pollfd fd {
        pty_.child_exit_fd(), POLLIN, 0
      };
      poll(&fd, 1, 100);
    }
    return std::nullopt;
  }

 private:
  void drain() {
    char buffer[65536];
    for (;;) {
      auto result = pty_.read(buffer);
      if (!result || result->status == ReadStatus::kEndOfInput) {
        ended_ = true;
        break;
      }
      if (result->status == ReadStatus::kWouldBlock) {
        break;
      }
      raw_.append(buffer, result->size);
    }
    split_hooks();
  }

  // Moves complete hook messages (ESC P $ d, hex, 0x9c) out of the raw bytes.
  void split_hooks() {
    static constexpr std::string_view kIntroducer = "\x1bP$d";
    for (;;) {
      auto start = raw_.find(kIntroducer);
      if (start == std::string::npos) {
        // Keep a possible partial introducer at the end for the next read.
        std::size_t keep = 0;
        for (std::size_t n = kIntroducer.size() - 1; n > 0; --n) {
          if (raw_.size() >= n && raw_.compare(raw_.size() - n, n, kIntroducer.substr(0, n)) == 0) {
            keep = n;
            break;
          }
        }
        text_.append(raw_, 0, raw_.size() - keep);
        raw_.erase(0, raw_.size() - keep);
        return;
      }
      auto end = raw_.find('\x9c', start);
      if (end == std::string::npos) {
        text_.append(raw_, 0, start);
        raw_.erase(0, start);
        return;
      }
      text_.append(raw_, 0, start);
      auto payload = raw_.substr(start + kIntroducer.size(), end - start - kIntroducer.size());
      raw_.erase(0, end + 1);
      auto json = unhex(payload);
      auto message = json ? nlohmann::json::parse(*json, nullptr, false) : nlohmann::json();
      if (message.is_discarded()) {
        message = nlohmann::json{{"hook", "<malformed>"}, {"data", payload}};
      }
      hooks_.push_back({std::move(message), text_.size()});
    }
  }

  Pty pty_;
  std::string raw_;
  std::string text_;
  std::vector<FoundHook> hooks_;
  std::size_t next_hook_ = 0;
  bool ended_ = false;
};

}  // namespace vorn::terminal::tty::testing
