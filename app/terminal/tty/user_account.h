#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/error.h"

namespace vorn::terminal::tty {

// What a shell needs to know of the user it runs for.
struct UserAccount {
  std::string name;
  std::string home;
  std::string shell;  // the login shell, as the account lists it
};

// Where the user's account comes from; tests provide a throwaway home instead of the real one.
class UserAccountProvider {
 public:
  virtual ~UserAccountProvider() = default;
  virtual base::Result<UserAccount> current_user() const = 0;
};

// The password-database entry of the real user id.
class PasswordDatabase final : public UserAccountProvider {
 public:
  // The entry buffer starts at this size and doubles while the entry does not fit.
  explicit PasswordDatabase(std::size_t initial_buffer_size = 1024)
      : initial_buffer_size_(initial_buffer_size) {}

  base::Result<UserAccount> current_user() const override;

 private:
  std::size_t initial_buffer_size_;
};

// The shell started when the login shell is not one we support: zsh when it is installed at
// `zsh_path`, else bash.
std::string fallback_shell_path(std::string_view zsh_path = "/bin/zsh");

}  // namespace vorn::terminal::tty
