#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"

namespace vorn::terminal::tty {

// Every shell gets a fresh random nonce in a private file that this variable names; the
// bootstrap scripts read it into a shell variable, remove the file and unset the variable, and
// add the nonce to each hook message they send as the top-level member `kHookNonceMember`. The
// nonce is never in an environment, which any program of the user can read in /proc. A hook
// without the session's nonce was not sent by our scripts (it may be text a program printed,
// or a forgery) and is ignored.
inline constexpr std::string_view kHookNonceFileVariable = "VORN_HOOK_NONCE_FILE";
inline constexpr std::string_view kHookNonceMember = "nonce";

// 128 bits from the kernel's random source as 32 lower-case hex digits.
std::string generate_hook_nonce();

// The file a shell's nonce waits in until its bootstrap takes it; removed when this goes if
// the shell never did.
class HookNonceFile {
 public:
  // A file of mode 0600 with an unguessable name holding `nonce`, in the user's runtime
  // directory, else the temporary one.
  static base::Result<HookNonceFile> create(std::string_view nonce);

  HookNonceFile(HookNonceFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  HookNonceFile& operator=(HookNonceFile&& other) noexcept;
  HookNonceFile(const HookNonceFile&) = delete;
  HookNonceFile& operator=(const HookNonceFile&) = delete;
  ~HookNonceFile() { remove(); }

  const std::filesystem::path& path() const { return path_; }

 private:
  explicit HookNonceFile(std::filesystem::path path) : path_(std::move(path)) {}
  void remove();

  std::filesystem::path path_;
};

}  // namespace vorn::terminal::tty
