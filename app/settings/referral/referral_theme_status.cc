/*
 * Keeps the two referral statuses in step between memory, the stored preferences and the server.
 * `create` restores them from stored text, `query_referral_status` starts a request for each one
 * that is not settled, and the two handlers turn the answers into a status, a stored text and an
 * event. The callbacks carry the generation they were started in, and `forget` raises it, so an
 * answer for an earlier user is not applied.
 */
#include "app/settings/referral/referral_theme_status.h"

#include "app/config/channel_state.h"
#include "base/enum_names.h"
#include "base/logging.h"
#include "base/strict_json.h"
#include "ui/core/spawn.h"

namespace vorn::referral {
namespace {

namespace sj = base::strict_json;

// The logger is made on the first call and then shared by later ones.
auto referral_theme_status_log() {
  static auto logger = base::logger("vorn::referral_theme_status");
  return logger;
}

// Used for writing as well as for parsing, so changing a name makes values stored under the old
// one unreadable; they then count as NotFetched.
constexpr std::array<base::EnumName<ReferralThemeFetchStatus>, 3> kFetchStatusNames = {{
    {ReferralThemeFetchStatus::NotFetched, "NotFetched"},
    {ReferralThemeFetchStatus::Inactive, "Inactive"},
    {ReferralThemeFetchStatus::Active, "Active"},
}};

// The error text follows only on the internal channels.
void log_failure(std::string_view text, const base::Error& error) {
  const auto channel = channel::ChannelState::channel();
  if (channel == channel::Channel::Integration || channel == channel::Channel::Local) {
    referral_theme_status_log()->info("{}: {}", text, error.to_string());
  } else {
    referral_theme_status_log()->info("{}", text);
  }
}

}  // namespace

// The name is put between quotes without escaping, so the names in the table must stay free of
// quotes and backslashes.
std::string referral_fetch_status_json(ReferralThemeFetchStatus status) {
  return fmt::format("\"{}\"", base::name_of(status, kFetchStatusNames));
}

// Both "Active" in quotes and {"Active":null} give Active. A bare Active is not JSON, and an
// object with a second member or a value other than null is refused.
std::optional<ReferralThemeFetchStatus> parse_referral_fetch_status(std::string_view json) {
  auto value = sj::parse(json);
  if (!value) {
    return std::nullopt;
  }
  std::string name;
  if (const auto* text = std::get_if<std::string>(&value->data())) {
    name = *text;
  } else if (const auto* object = value->object();
             object != nullptr && object->size() == 1 && object->front().value.is_null()) {
    name = object->front().key;
  } else {
    return std::nullopt;
  }
  return base::value_named(name, kFetchStatusNames);
}

// Without a store both statuses stay NotFetched.
ReferralThemeStatus ReferralThemeStatus::create(
    std::shared_ptr<settings::UserDefaultsStore> user_defaults) {
  ReferralThemeStatus status(user_defaults);
  if (user_defaults) {
    const auto sent = user_defaults->read_from_user_defaults(kSentReferralThemeKey);
    // The sent theme is stored as a plain true or false and compared exactly: a missing key,
    // "True" or "true " with a space matches neither and leaves NotFetched.
    if (sent == "true") {
      status.sent_referral_theme_status = ReferralThemeFetchStatus::Active;
    } else if (sent == "false") {
      status.sent_referral_theme_status = ReferralThemeFetchStatus::Inactive;
    }
    if (const auto received = user_defaults->read_from_user_defaults(kReceivedReferralThemeKey)) {
      status.received_referral_theme_status =
          parse_referral_fetch_status(*received).value_or(ReferralThemeFetchStatus::NotFetched);
    }
  }
  return status;
}

// The two conditions differ on purpose of the states: an Inactive sent theme is asked about again,
// as a claim can still come, while Inactive is final for the received one until `forget`.
void ReferralThemeStatus::query_referral_status(std::shared_ptr<const server::ServerApi> api,
                                                Cx& cx) {
  // Copied so that each callback holds the number from the time of the request and can compare it
  // with the current one.
  const std::uint64_t generation = generation_;
  if (sent_referral_theme_status != ReferralThemeFetchStatus::Active) {
    cx.spawn(
        [api] { return server::get_referral_status(*api); },
        [generation](ReferralThemeStatus& self, base::Result<server::ReferralInfo> result, Cx& cx) {
          if (generation == self.generation_) {
            self.handle_referral_status_response(std::move(result), cx);
          }
        });
  }
  if (received_referral_theme_status == ReferralThemeFetchStatus::NotFetched) {
    cx.spawn([api] { return server::check_if_user_is_referred(*api); },
             [generation](ReferralThemeStatus& self, base::Result<bool> result, Cx& cx) {
               if (generation == self.generation_) {
                 self.handle_user_is_referred_response(std::move(result), cx);
               }
             });
  }
}

// A failure or a count of zero returns early and leaves both the status and its stored text as
// they were.
void ReferralThemeStatus::handle_referral_status_response(base::Result<server::ReferralInfo> result,
                                                          Cx& cx) {
  if (!result) {
    log_failure("Unable to retrieve user referral info", result.error());
    return;
  }
  if (result->number_claimed == 0) {
    return;
  }
  sent_referral_theme_status = ReferralThemeFetchStatus::Active;
  write(kSentReferralThemeKey, "true");
  cx.emit(ReferralThemeStatusEvent::SentReferralThemeActivated);
}

void ReferralThemeStatus::handle_user_is_referred_response(base::Result<bool> result, Cx& cx) {
  if (!result) {
    log_failure("Unable to retrieve if the user was referred", result.error());
  } else if (*result) {
    received_referral_theme_status = ReferralThemeFetchStatus::Active;
    cx.emit(ReferralThemeStatusEvent::ReceivedReferralThemeActivated);
  } else {
    received_referral_theme_status = ReferralThemeFetchStatus::Inactive;
  }
  // Reached after a failure too. The unchanged status is then written, and a stored NotFetched
  // reads back as such, so the question is asked again later.
  write(kReceivedReferralThemeKey, referral_fetch_status_json(received_referral_theme_status));
}

void ReferralThemeStatus::forget(Cx& cx) {
  // A request started at generation 0 finds 1 when its answer arrives and does nothing.
  ++generation_;
  sent_referral_theme_status = ReferralThemeFetchStatus::NotFetched;
  received_referral_theme_status = ReferralThemeFetchStatus::NotFetched;
  // Neither stored text reads as a settled status.
  write(kSentReferralThemeKey, "null");
  // JSON null is neither a string nor an object, so parsing gives nothing and `create` falls back
  // to NotFetched.
  write(kReceivedReferralThemeKey, "null");
  // Observers are notified without an event, since the events only announce activations.
  cx.notify();
}

void ReferralThemeStatus::write(std::string_view key, std::string json) {
  if (user_defaults_) {
    user_defaults_->write_to_user_defaults(key, std::move(json));
  }
}

}  // namespace vorn::referral
