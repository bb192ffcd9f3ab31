/*
 * Issues random states for sign-in pages and takes each back once. New entries go at the end of
 * one list, so the oldest is at the front, and both issuing and taking first drop what has
 * expired.
 */
#include "app/startup/auth/sign_in_requests.h"

#include <sodium.h>

#include <algorithm>
#include <array>

#include "base/hex.h"
#include "base/random_bytes.h"

namespace vorn::auth {

std::string SignInRequests::issue(Clock::time_point now) {
  drop_expired(now);
  std::array<unsigned char, 16> bytes{};
  base::fill_random_bytes(bytes);
  std::string state =
      base::hex_encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // Expired entries are gone by now, so a live state is given up only when eight are still
  // pending.
  if (pending_.size() == kMaxPending) pending_.erase(pending_.begin());
  pending_.emplace_back(state, now);
  return state;
}

base::Result<void> SignInRequests::take(std::optional<std::string_view> state,
                                        Clock::time_point now) {
  drop_expired(now);
  if (!state) return base::make_error("the sign-in redirect carries no state");
  // Lengths are compared first because sodium_memcmp reads the same number of bytes from both
  // sides; its timing does not depend on where they differ.
  const auto found = std::find_if(pending_.begin(), pending_.end(), [&](const auto& pending) {
    return pending.first.size() == state->size() &&
           sodium_memcmp(pending.first.data(), state->data(), state->size()) == 0;
  });
  if (found == pending_.end()) {
    return base::make_error(
        "the sign-in redirect answers no sign-in started here in the last ten minutes");
  }
  pending_.erase(found);
  return {};
}

void SignInRequests::drop_expired(Clock::time_point now) {
  // An entry exactly ten minutes old is already expired.
  std::erase_if(pending_, [&](const auto& pending) { return now - pending.second >= kLifetime; });
}

SignInRequests& sign_in_requests() {
  static SignInRequests requests;
  return requests;
}

}  // namespace vorn::auth
