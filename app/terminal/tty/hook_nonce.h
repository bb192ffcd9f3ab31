#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace vorn::terminal::tty {

// Every shell gets a fresh random nonce; the bootstrap scripts read it into a shell variable
// from the path this variable names and unset the variable, and add the nonce to each hook
// message they send as the top-level member `kHookNonceMember`. The nonce is never in an
// environment, which any program of the user can read in /proc, nor in a file that a program
// watching a folder could list. A hook without the session's nonce was not sent by our scripts
// (it may be text a program printed, or a forgery) and is ignored.
inline constexpr std::string_view kHookNonceFileVariable = "VORN_HOOK_NONCE_FILE";
inline constexpr std::string_view kHookNonceMember = "nonce";

// 128 bits from the kernel's random source as 32 lower-case hex digits.
std::string generate_hook_nonce();

// The read end of a pipe that holds one nonce and has no writer left: the shell opens it by its
// place in this process's descriptor table, takes the nonce and sees the end of the pipe after
// it, so whoever opens it later finds nothing. Only this process holds it (close-on-exec); it
// closes when this goes.
class HookNoncePipe {
 public:
  static base::Result<HookNoncePipe> create(std::string_view nonce);

  HookNoncePipe(HookNoncePipe&& other) noexcept;
  HookNoncePipe& operator=(HookNoncePipe&& other) noexcept;
  HookNoncePipe(const HookNoncePipe&) = delete;
  HookNoncePipe& operator=(const HookNoncePipe&) = delete;
  ~HookNoncePipe();

  // "/proc/<this process>/fd/<descriptor>": what the shell reads.
  std::string path() const;

 private:
  explicit HookNoncePipe(int fd) : fd_(fd) {}

  int fd_ = -1;
};

}  // namespace vorn::terminal::tty
