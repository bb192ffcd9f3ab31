#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"

namespace vorn::auth {

// The sign-in pages this process opened in the browser. Each carries a random state that its
// redirect must bring back: a redirect is taken only with a state issued here in the last ten
// minutes, and each state only once. Any web page can open the URL scheme; a redirect with a
// wrong or missing state is refused and uses nothing up. Main thread only.
class SignInRequests {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::minutes kLifetime{10};
  // A user who opens the page again and again keeps only the latest few.
  static constexpr std::size_t kMaxPending = 8;

  // The state for a sign-in page about to be opened: 32 hex digits.
  std::string issue(Clock::time_point now = Clock::now());
  // Takes the state a redirect brought back; an error says why it is refused.
  base::Result<void> take(std::optional<std::string_view> state,
                          Clock::time_point now = Clock::now());

 private:
  void drop_expired(Clock::time_point now);

  std::vector<std::pair<std::string, Clock::time_point>> pending_;
};

// The process's one record of its sign-in pages.
SignInRequests& sign_in_requests();

}  // namespace vorn::auth
