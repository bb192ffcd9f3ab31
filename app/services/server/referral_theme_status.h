#pragma once

namespace vorn::referral {

// The referral-reward status. Its event says whether the reward came from being referred; it
// emits none until the cloud service's referral query is in the application.
struct ReferralThemeStatus {
  using Event = bool;
  void query_referral_status() {}
};

}  // namespace vorn::referral
