/*
 * Reads the real user's entry from the password database, growing the buffer until it fits, and
 * hands back owned copies of its strings once they pass the checks. It also picks the shell to
 * fall back on.
 */
#include "app/terminal/tty/user_account.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <utf8proc.h>

namespace vorn::terminal::tty {
namespace {

// The entry is refused rather than handed on with bytes a shell would mangle.
constexpr std::size_t kLargestBuffer = 1 << 20;

bool is_utf8(std::string_view text) {
  auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t codepoint;
    utf8proc_ssize_t n = utf8proc_iterate(bytes, left, &codepoint);
    // Stopping at zero as well as at errors means that each pass moves forward. Empty text passes.
    if (n <= 0) {
      return false;
    }
    bytes += n;
    left -= n;
  }
  return true;
}

}  // namespace

base::Result<UserAccount> PasswordDatabase::current_user() const {
  const uid_t uid = getuid();
  // At least one byte, because doubling zero would never grow.
  std::vector<char> buffer(initial_buffer_size_ > 0 ? initial_buffer_size_ : 1);
  struct passwd entry {};
  struct passwd* found = nullptr;
  for (;;) {
    int rc = getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found);
    // From 1024, ten doublings reach the limit of 1048576; ERANGE at that size falls through to
    // the error below.
    if (rc == ERANGE && buffer.size() < kLargestBuffer) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (rc == EINTR) {
      continue;
    }
    if (rc != 0) {
      return base::make_error(std::string("getpwuid_r failed: ") + std::strerror(rc));
    }
    break;
  }
  // getpwuid_r reports a missing entry as success with a null result, so rc alone does not show
  // it.
  if (found == nullptr) {
    return base::make_error("pw not found");
  }
  if (found->pw_uid != uid) {
    return base::make_error("pw entry is not the real user's");
  }
  // The entry's pointers lead into `buffer`, which dies on return, so the strings are copied here.
  UserAccount account{found->pw_name ? found->pw_name : "", found->pw_dir ? found->pw_dir : "",
                      found->pw_shell ? found->pw_shell : ""};
  if (!is_utf8(account.name) || !is_utf8(account.home) || !is_utf8(account.shell)) {
    return base::make_error("pw entry is not UTF-8");
  }
  return account;
}

std::string fallback_shell_path(std::string_view zsh_path) {
  std::string zsh(zsh_path);
  if (access(zsh.c_str(), X_OK) == 0) {
    return zsh;
  }
  return "/bin/bash";
}

}  // namespace vorn::terminal::tty
