#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/terminal/model/hooks/hook_message.h"
#include "base/log_rate_limit.h"

namespace vorn::terminal {

// Reads the shell-hook messages of one session: the nonce check, the hex and JSON decoding,
// and the log of what was refused. Holds the session's nonce; an empty one accepts nothing.
class HookReader {
 public:
  explicit HookReader(std::string session_nonce = {}) : session_nonce_(std::move(session_nonce)) {}

  // The decoded message of a hook DCS string's data, or nothing when it is not a message of
  // this session.
  std::optional<DProtoHook> read(std::string_view data);

 private:
  void log_error(std::string_view message);

  std::string session_nonce_;
  // Any program can print hook messages: errors about them reach the log only now and then.
  base::LogRateLimit error_log_;
};

}  // namespace vorn::terminal
