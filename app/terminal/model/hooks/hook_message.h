#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "app/terminal/model/hooks/session_id.h"
#include "base/error.h"

namespace vorn::terminal {

struct BlockFinishedValue {
  uint64_t exit_code = 0;
  friend bool operator==(const BlockFinishedValue&, const BlockFinishedValue&) = default;
};

struct PrecmdValue {
  std::optional<std::string> pwd;
  // The rendered prompt as hex digits of its bytes, kept as it came.
  std::optional<std::string> ps1;
  std::optional<std::string> git_branch;
  std::optional<std::string> virtual_env;
  std::optional<std::string> conda_env;
  uint64_t exit_code = 0;
  std::optional<uint64_t> session_id;
  friend bool operator==(const PrecmdValue&, const PrecmdValue&) = default;
};

struct PreexecValue {
  // The command line the shell is about to run, as the shell tells it; absent when it does not.
  std::optional<std::string> command;
  friend bool operator==(const PreexecValue&, const PreexecValue&) = default;
};

struct BootstrappedValue {
  std::optional<std::string> histfile;
  SessionId session_id{};
  std::string shell;
  std::optional<std::string> home_dir;
  std::optional<std::string> path;
  std::optional<std::string> aliases;
  std::optional<std::string> function_names;
  std::optional<std::string> env_var_names;
  std::optional<std::string> shell_version;
  std::optional<std::set<std::string>> shell_options;
  friend bool operator==(const BootstrappedValue&, const BootstrappedValue&) = default;
};

struct PreInteractiveSSHSessionValue {
  friend bool operator==(const PreInteractiveSSHSessionValue&,
                         const PreInteractiveSSHSessionValue&) = default;
};

struct SSHValue {
  std::filesystem::path socket_path;
  std::string user;
  std::string machine;
  std::string remote_shell;
  friend bool operator==(const SSHValue&, const SSHValue&) = default;
};

struct InitShellValue {
  std::string shell;
  // The shell's start line prints InitShell as fixed text, without the nonce; one printed by
  // our scripts carries it.
  bool has_nonce = false;
  friend bool operator==(const InitShellValue&, const InitShellValue&) = default;
};

// One decoded shell-hook message.
using DProtoHook = std::variant<BlockFinishedValue, PrecmdValue, PreexecValue, BootstrappedValue,
                                PreInteractiveSSHSessionValue, SSHValue, InitShellValue>;

// The member that carries the session's random nonce; a message without the session's own
// nonce did not come from our bootstrap scripts and is ignored.
inline constexpr std::string_view kHookNonceKey = "nonce";

// Why a hook message was not delivered.
enum class HookRejection {
  Malformed,   // not hex, not JSON, not a known hook, or a field is wrong
  WrongNonce,  // well-formed, but without the session's nonce
};

struct HookError {
  HookRejection rejection;
  std::string message;
};

// Reads the JSON text of one message (the hex-decoded DCS data). The message is accepted only
// when its nonce member equals `session_nonce`; an empty `session_nonce` accepts no message.
// InitShell alone is also accepted without a nonce member (the receiver decides whether to
// trust it), but never with a wrong one.
tl::expected<DProtoHook, HookError> parse_hook_json(std::string_view json,
                                                    std::string_view session_nonce);

// Whether a message, still hex-encoded as it arrived, may carry `session_nonce`, looking only
// at its end: the scripts send the nonce as the last member, so a forged message is refused
// without decoding its payload. Short messages pass, since the start line prints InitShell
// without a nonce; `parse_hook_json` makes the full check.
bool hook_may_carry_nonce(std::string_view hex, std::string_view session_nonce);

// Field converters: white space trimmed from both ends, then trailing NULs removed.
std::string trim_null_byte(std::string_view text);
std::optional<std::string> empty_string_is_none(std::string_view text);
std::set<std::string> parse_shell_options_list(std::string_view text);

}  // namespace vorn::terminal
