#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/services/server/referral_operations.h"
#include "app/services/server/server_api.h"
#include "app/settings/user_defaults_store.h"
#include "base/error.h"
#include "ui/core/model_context.h"

namespace vorn::referral {

enum class ReferralThemeFetchStatus { NotFetched, Inactive, Active };

// "\"Active\"": the stored form.
std::string referral_fetch_status_json(ReferralThemeFetchStatus status);
// The stored form, or the object form {"Active":null}; nullopt for anything else.
std::optional<ReferralThemeFetchStatus> parse_referral_fetch_status(std::string_view json);

enum class ReferralThemeStatusEvent { SentReferralThemeActivated, ReceivedReferralThemeActivated };

inline constexpr std::string_view kSentReferralThemeKey = "ReferralThemeActive";
inline constexpr std::string_view kReceivedReferralThemeKey = "ReceivedReferralTheme";

// Whether the two referral themes are unlocked for the signed-in user: kept in user defaults, and
// asked of the service only while not settled.
class ReferralThemeStatus {
 public:
  using Event = ReferralThemeStatusEvent;
  using Cx = vuvodo::ModelContext<ReferralThemeStatus>;

  static ReferralThemeStatus create(std::shared_ptr<settings::UserDefaultsStore> user_defaults);

  // Starts the requests for what is not known yet.
  void query_referral_status(std::shared_ptr<const server::ServerApi> api, Cx& cx);
  void handle_referral_status_response(base::Result<server::ReferralInfo> result, Cx& cx);
  void handle_user_is_referred_response(base::Result<bool> result, Cx& cx);
  // Sign-out: both themes are unknown again, so the next account is asked afresh.
  void forget(Cx& cx);

  ReferralThemeFetchStatus sent_referral_theme_status = ReferralThemeFetchStatus::NotFetched;
  ReferralThemeFetchStatus received_referral_theme_status = ReferralThemeFetchStatus::NotFetched;

 private:
  explicit ReferralThemeStatus(std::shared_ptr<settings::UserDefaultsStore> user_defaults)
      : user_defaults_(std::move(user_defaults)) {}
  void write(std::string_view key, std::string json);

  std::shared_ptr<settings::UserDefaultsStore> user_defaults_;
  // Answers of requests started before a sign-out are dropped.
  std::uint64_t generation_ = 0;
};

}  // namespace vorn::referral
