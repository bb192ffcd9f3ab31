/*
 * Signs a user in against the identity service, keeps the id token fresh and converts the user to
 * and from its stored JSON. User::authenticate trades the refresh token for an id token, then uses
 * that id token to look up the account. Both requests go through post_identity_form, which tries
 * the service directly and then the proxy. Later, get_id_token repeats the token exchange when the
 * expiry is near and writes the result into the state shared by the copies of that UserToken.
 * Answers are read with strict JSON readers whose errors surface in finish().
 */
#include "app/services/server/user.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "app/config/channel_state.h"
#include "app/config/service_endpoints.h"
#include "app/services/server/answer_limit.h"
#include "app/services/server/quoted_literal.h"
#include "app/services/server/service_url.h"
#include "base/http_client.h"
#include "base/json_text.h"
#include "base/logging.h"
#include "base/strict_json.h"
#include "base/strict_json_list.h"

namespace vorn::server {
namespace {

namespace sj = base::strict_json;
using std::chrono::seconds;

auto user_log() {
  static auto logger = base::logger("vorn::server::user");
  return logger;
}

// Compared whole with the service's error message; a match becomes InvalidUser, any other text
// becomes Other and keeps the message.
constexpr std::string_view kInvalidUserMessages[] = {"INVALID_REFRESH_TOKEN", "USER_NOT_FOUND",
                                                     "TOKEN_EXPIRED", "USER_DISABLED"};

// Token lifetimes beyond this cannot be a real answer and would overflow the clock.
constexpr long long kMaxLifetimeSeconds = 100LL * 365 * 24 * 3600;

const base::http::Client& identity_client() {
  // Built on first use and shared. The limit holds for one request, so a direct try followed by
  // the proxy can take about ten seconds.
  static const base::http::Client client({.send_timeout = seconds(5),
                                          .body_timeout = seconds(5),
                                          .total_timeout = seconds(5),
                                          .max_body_bytes = kMaxIdentityAnswerBytes});
  return client;
}

std::string with_key(std::string_view base, std::string_view path, const base::Secret& key) {
  return fmt::format("{}{}{}", base, path, key.expose());
}

// POSTs the form to the identity service, or through the proxy when that gets no answer.
FetchResult<base::http::Response> post_identity_form(std::string_view path,
                                                     std::string_view proxy_path,
                                                     std::string_view fallback_log,
                                                     const base::Secret& api_key,
                                                     std::string form) {
  // One request serves both tries; only the URL changes between them.
  base::http::Request request{.method = "POST",
                              .url = "",
                              .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                              .body = std::move(form)};
  const std::string_view identity = channel::ChannelState::firebase_auth_url();
  // The key rides in the query: only over https, or to this machine.
  if (!identity.empty() && channel::is_allowed_service_url(identity)) {
    request.url = with_key(identity, path, api_key);
    // The HTTP status is not looked at: a refusal that arrives is an answer too, and the caller
    // reads it from the body. Once this try is made, only a failed send leads on to the proxy.
    if (auto response = identity_client().send(request)) {
      return std::move(*response);
    }
    user_log()->info("{}", fallback_log);
  }
  auto proxy = service_url(proxy_path);
  if (!proxy) {
    return tl::unexpected(FetchUserError::other(std::move(proxy.error())));
  }
  request.url = *proxy + std::string(api_key.expose());
  auto response = identity_client().send(request);
  if (!response) {
    return tl::unexpected(FetchUserError::other(base::Error(
        request_failure_text(response.error(), "the identity request", kMaxIdentityAnswerBytes))));
  }
  return std::move(*response);
}

FetchUserError decode_error(base::Error error) { return FetchUserError::other(std::move(error)); }

// The whole text must be one number. from_chars takes no leading plus, so one is skipped first:
// "+3600" gives 3600, while "", "+" and "3600s" are invalid and "9223372036854775808" is too
// large.
base::Result<long long> parse_i64(std::string_view text) {
  long long value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') {
    ++begin;
  }
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (begin == end || ec != std::errc() || ptr != end) {
    return base::make_error(ec == std::errc::result_out_of_range
                                ? "number too large to fit in target type"
                                : "invalid digit found in string");
  }
  return value;
}

// Both fields may be absent; authenticate searches these entries for what the account itself
// lacks.
struct ProviderUserInfo {
  std::optional<std::string> display_name;
  std::optional<std::string> email;
};

struct UserData {
  std::string local_id;
  std::optional<std::string> display_name;
  std::optional<std::string> email;
  std::vector<ProviderUserInfo> provider_user_info;
  std::optional<std::string> photo_url;
  std::optional<std::string> screen_name;
};

base::Result<ProviderUserInfo> read_provider(const sj::Value& value) {
  sj::RecordReader r(value);
  ProviderUserInfo info;
  r.optional("displayName", info.display_name, sj::read_string);
  r.optional("email", info.email, sj::read_string);
  return r.finish(std::move(info));
}

base::Result<UserData> read_user_data(const sj::Value& value) {
  sj::RecordReader r(value);
  UserData data;
  r.required("localId", data.local_id, sj::read_string);
  r.optional("displayName", data.display_name, sj::read_string);
  r.optional("email", data.email, sj::read_string);
  r.required("providerUserInfo", data.provider_user_info,
             [](const sj::Value& v) { return sj::read_list(v, read_provider); });
  r.optional("photoUrl", data.photo_url, sj::read_string);
  r.optional("screenName", data.screen_name, sj::read_string);
  return r.finish(std::move(data));
}

base::Result<std::vector<UserData>> read_lookup(const sj::Value& value) {
  sj::RecordReader r(value);
  std::vector<UserData> users;
  r.required("users", users, [](const sj::Value& v) { return sj::read_list(v, read_user_data); });
  return r.finish(std::move(users));
}

// Reads the nested `metadata` object or, for the flat form, the whole user object, so the key
// names must match those to_json writes.
base::Result<UserMetadata> read_metadata(const sj::Value& value) {
  sj::RecordReader r(value);
  UserMetadata m;
  r.required("email", m.email, sj::read_string);
  r.optional("display_name", m.display_name, sj::read_string);
  r.optional("photo_url", m.photo_url, sj::read_string);
  r.optional("screen_name", m.screen_name, sj::read_string);
  return r.finish(std::move(m));
}

base::Result<UserTokenInner> read_token(const sj::Value& value) {
  sj::RecordReader r(value);
  std::string id_token, refresh_token, expiration;
  r.required("id_token", id_token, sj::read_string);
  r.required("refresh_token", refresh_token, sj::read_string);
  r.required("expiration_time", expiration, sj::read_string);
  auto read = r.finish(0);
  if (!read) {
    return tl::unexpected(std::move(read.error()));
  }
  auto time = parse_rfc3339(expiration);
  if (!time) {
    return tl::unexpected(std::move(time.error()));
  }
  return UserTokenInner{base::Secret(std::move(id_token)), base::Secret(std::move(refresh_token)),
                        *time};
}

// Looks for the key alone, so a null value counts as present; a value that is no object has no
// members.
bool has_member(const sj::Value& value, std::string_view key) {
  if (const auto* object = value.object()) {
    for (const auto& member : *object) {
      if (member.key == key) {
        return true;
      }
    }
  }
  return false;
}

nlohmann::ordered_json optional_text(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

}  // namespace

std::string FetchUserError::to_string() const {
  return kind_ == Kind::InvalidUser ? "Invalid user" : error_.to_string();
}

std::string FetchUserError::debug_string() const {
  return kind_ == Kind::InvalidUser ? "InvalidUser"
                                    : fmt::format("Other({})", quoted_literal(error_.to_string()));
}

UserToken::UserToken(UserTokenInner inner) : state_(std::make_shared<State>()) {
  state_->inner = std::move(inner);
}

// Copied under one lock, so the id token and expiry belong together and the caller holds no lock
// afterwards.
UserTokenInner UserToken::snapshot() const {
  std::shared_lock lock(state_->mutex);
  return state_->inner;
}

base::Result<base::Secret> UserToken::get_id_token() const {
  // A token expiring at 12:04 is due at 12:00, because 12:05 is past it; one expiring at 12:06 is
  // returned as it is.
  const auto soon = std::chrono::system_clock::now() + std::chrono::seconds(300);
  base::Secret refresh;
  bool due = false;
  {
    // The refresh token is copied out so that the lock is free during the network exchange, and
    // other threads can go on reading the state. Two callers that find the token due together each
    // run an exchange, and the last one to store wins.
    std::shared_lock lock(state_->mutex);
    due = soon >= state_->inner.expiration_time.instant;
    refresh = state_->inner.refresh_token;
  }
  if (due) {
    user_log()->info("regenerating access token");
    auto renewed = generate_access_token(channel::ChannelState::firebase_api_key(), refresh);
    if (!renewed) {
      // The shared state is unchanged here, so a later call tries again. The error's kind is
      // reduced to its text.
      return tl::unexpected(renewed.error().to_error());
    }
    // Token and expiry change under one exclusive lock, so no reader sees a new token with the old
    // expiry. The refresh token is left alone: the exchange hands back the one it was given.
    std::unique_lock lock(state_->mutex);
    state_->inner.id_token = std::move(renewed->id_token);
    state_->inner.expiration_time = renewed->expiration_time;
  }
  // Taken after the exclusive lock's block has ended; a thread must not lock a shared_mutex it
  // already owns.
  std::shared_lock lock(state_->mutex);
  return state_->inner.id_token;
}

FetchResult<UserTokenInner> generate_access_token(const base::Secret& api_key,
                                                  const base::Secret& refresh_token) {
  auto response = post_identity_form(
      "/v1/token?key=", "/proxy/token?key=", "Initial auth request failed; attempting fallback...",
      api_key,
      base::http::form_urlencode({{"grant_type", "refresh_token"},
                                  {"refresh_token", std::string(refresh_token.expose())}}));
  if (!response) {
    return tl::unexpected(std::move(response.error()));
  }
  auto parsed = sj::parse(response->body);
  if (!parsed) {
    return tl::unexpected(decode_error(std::move(parsed.error())));
  }
  {
    // The success form is tried first and its error dropped; a body that lacks either member falls
    // through to the error form below.
    sj::RecordReader success(*parsed);
    std::string expires_in, id_token;
    success.required("expires_in", expires_in, sj::read_string);
    success.required("id_token", id_token, sj::read_string);
    if (success.finish(0)) {
      auto lifetime = parse_i64(expires_in);
      if (!lifetime) {
        return tl::unexpected(decode_error(std::move(lifetime.error())));
      }
      // The largest lifetime is 36500 * 86400 = 3153600000 seconds. A negative one within the
      // bound passes and gives an expiry in the past, which get_id_token treats as due.
      if (*lifetime > kMaxLifetimeSeconds || *lifetime < -kMaxLifetimeSeconds) {
        return tl::unexpected(decode_error(base::Error("token lifetime out of range")));
      }
      OffsetDateTime expiry = OffsetDateTime::now_local();
      expiry.instant += std::chrono::seconds(*lifetime);
      return UserTokenInner{base::Secret(std::move(id_token)), refresh_token, expiry};
    }
  }
  sj::RecordReader failure(*parsed);
  std::string message;
  // The text sits one level down, as in {"error": {"message": "USER_DISABLED"}}.
  failure.required("error", message, [](const sj::Value& error) {
    sj::RecordReader r(error);
    std::string text;
    r.required("message", text, sj::read_string);
    return r.finish(std::move(text));
  });
  if (!failure.finish(0)) {
    return tl::unexpected(decode_error(base::Error(
        "data did not match any variant of untagged enum GenerateAccessTokenResponse")));
  }
  for (std::string_view invalid : kInvalidUserMessages) {
    if (message == invalid) {
      return tl::unexpected(FetchUserError::invalid_user());
    }
  }
  return tl::unexpected(FetchUserError::other(base::Error(
      "Failed to exchange refresh token with access token " + quoted_literal(message))));
}

FetchResult<User> User::authenticate(AuthResult auth) {
  const auto& api_key = channel::ChannelState::firebase_api_key();
  auto token = generate_access_token(api_key, auth.refresh_token);
  if (!token) {
    // Passed on with its kind, so the caller can tell a rejected user from a failed request.
    return tl::unexpected(std::move(token.error()));
  }
  auto response = post_identity_form(
      "/v1/accounts:lookup?key=", "/proxy/identity?key=",
      "Initial identity request failed; attempting fallback...", api_key,
      base::http::form_urlencode({{"id_token", std::string(token->id_token.expose())}}));
  if (!response) {
    return tl::unexpected(std::move(response.error()));
  }
  auto users = sj::read_text(response->body, read_lookup);
  if (!users) {
    return tl::unexpected(decode_error(std::move(users.error())));
  }
  if (users->empty()) {
    return tl::unexpected(
        decode_error(base::Error("field `users` was unexpectedly empty in GetUserDataResponse")));
  }
  UserData& data = users->front();
  // Gives the first provider entry that has the member: with no email in the first and one in the
  // second, the second's is used. A present but empty string counts as found.
  auto from_providers = [&](auto member) -> std::optional<std::string> {
    for (const auto& provider : data.provider_user_info) {
      if (provider.*member) {
        return provider.*member;
      }
    }
    return std::nullopt;
  };
  auto display_name =
      data.display_name ? data.display_name : from_providers(&ProviderUserInfo::display_name);
  auto email = data.email ? data.email : from_providers(&ProviderUserInfo::email);
  // The email has no optional form in UserMetadata, so a user without one is refused; a missing
  // display name is kept as absent.
  if (!email) {
    return tl::unexpected(
        FetchUserError::other(base::Error("Email address missing from user information")));
  }
  // The exchange copied the refresh token, so moving auth's own away leaves the one inside the
  // token intact.
  return User{.id_token = UserToken(std::move(*token)),
              .refresh_token = std::move(auth.refresh_token),
              .local_id = std::move(data.local_id),
              .metadata = {std::move(*email), std::move(display_name), std::move(data.photo_url),
                           std::move(data.screen_name)},
              .is_onboarded = auth.is_onboarded};
}

std::string User::to_json() const {
  // One snapshot supplies all three token fields, so a renewal on another thread cannot mix old
  // and new ones in the output.
  const UserTokenInner token = id_token.snapshot();
  nlohmann::ordered_json token_json = nlohmann::ordered_json::object();
  token_json["id_token"] = token.id_token.expose();
  token_json["refresh_token"] = token.refresh_token.expose();
  token_json["expiration_time"] = to_rfc3339(token.expiration_time);
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["id_token"] = std::move(token_json);
  out["refresh_token"] = refresh_token.expose();
  out["local_id"] = local_id;
  // The metadata goes out flat, beside the tokens; from_json recognises this form by its `email`
  // key.
  out["email"] = metadata.email;
  out["display_name"] = optional_text(metadata.display_name);
  out["photo_url"] = optional_text(metadata.photo_url);
  out["screen_name"] = optional_text(metadata.screen_name);
  out["is_onboarded"] = is_onboarded;
  return base::json_text(out);
}

base::Result<User> User::from_json(std::string_view text) {
  auto parsed = sj::parse(text);
  if (!parsed) {
    return tl::unexpected(std::move(parsed.error()));
  }
  sj::RecordReader r(*parsed);
  UserTokenInner token;
  std::string refresh_token, local_id;
  // Optional so that absence can be told from false: a stored user without the member counts as
  // onboarded.
  std::optional<bool> is_onboarded;
  r.required("id_token", token, read_token);
  r.required("refresh_token", refresh_token, sj::read_string);
  r.required("local_id", local_id, sj::read_string);
  r.optional("is_onboarded", is_onboarded, sj::read_bool);
  std::optional<UserMetadata> nested;
  r.if_present("metadata", nested, read_metadata);
  auto read = r.finish(0);
  if (!read) {
    return tl::unexpected(std::move(read.error()));
  }
  const bool flattened = has_member(*parsed, "email");
  // With both forms there is no telling which one holds, so the text is refused rather than one
  // form preferred.
  if (nested && flattened) {
    return base::make_error("`metadata` is both flattened and not");
  }
  UserMetadata metadata;
  if (nested) {
    metadata = std::move(*nested);
  } else if (flattened) {
    auto top = read_metadata(*parsed);
    if (!top) {
      return tl::unexpected(std::move(top.error()));
    }
    metadata = std::move(*top);
  } else {
    return base::make_error("missing field `metadata`");
  }
  // This starts a token state of its own, so renewals are not shared with the user the text was
  // written from.
  return User{.id_token = UserToken(std::move(token)),
              .refresh_token = base::Secret(std::move(refresh_token)),
              .local_id = std::move(local_id),
              .metadata = std::move(metadata),
              .is_onboarded = is_onboarded.value_or(true)};
}

}  // namespace vorn::server
