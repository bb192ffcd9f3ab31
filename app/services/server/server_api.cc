/*
 * Keeps the session with the service: the current user, the HTTP client and a cached server time.
 * The user sits behind a reader-writer lock, and `graphql_request` works on a copy of it; the
 * server time has its own mutex and is fetched until one attempt succeeds. Both kinds of request
 * sort failures the same way: first no answer at all, then a status other than 200 with the
 * service's error text, then a body that cannot be read.
 */
#include "app/services/server/server_api.h"

#include <fmt/format.h>

#include <array>

#include "app/services/server/answer_limit.h"
#include "app/services/server/quoted_literal.h"
#include "app/services/server/service_url.h"
#include "base/json_text.h"
#include "base/logging.h"
#include "base/random_bytes.h"
#include "base/strict_json.h"
#include "base/strict_json_convert.h"

namespace vorn::server {
namespace {

namespace sj = base::strict_json;

auto server_api_log() {
  static auto logger = base::logger("vorn::server::server_api");
  return logger;
}

// A random version-4 UUID in its 36-character lower-case form.
std::string random_uuid() {
  const std::array<unsigned char, 16> bytes = base::random_uuid_v4();
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits: 32 digits and 4
    // dashes.
    if (i == 4 || i == 6 || i == 8 || i == 10) {
      out += '-';
    }
    out += fmt::format("{:02x}", bytes[i]);
  }
  return out;
}

// The "error" text of a non-200 answer.
base::Result<std::string> read_client_error(std::string_view body) {
  // When the body is not the expected JSON, such as an HTML error page, the caller gets the
  // reading error in place of the service's text.
  return sj::read_text(body, [](const sj::Value& value) {
    sj::RecordReader r(value);
    std::string error;
    r.required("error", error, sj::read_string);
    return r.finish(std::move(error));
  });
}

// Every answer this client reads is bounded, whatever else the caller chose.
base::http::Client::Options with_answer_limit(base::http::Client::Options options) {
  options.max_body_bytes = kMaxGraphqlAnswerBytes;
  return options;
}

}  // namespace

WriterFairLock::WriterFairLock() {
  pthread_rwlockattr_t attr;
  pthread_rwlockattr_init(&attr);
  // glibc's default kind prefers readers, so a steady flow of them could keep a writer waiting.
  // With this kind a waiting writer holds back new readers, so a thread that has the read lock
  // must not take it again: calling `user()` inside a locked section could deadlock.
  pthread_rwlockattr_setkind_np(&attr, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
  pthread_rwlock_init(&lock_, &attr);
  // The lock does not depend on the attributes once it is initialised.
  pthread_rwlockattr_destroy(&attr);
}

WriterFairLock::~WriterFairLock() { pthread_rwlock_destroy(&lock_); }

// Moves the fetched time on by the steady clock: fetched as 12:00:00 and asked 90 seconds later,
// it gives 12:01:30. Changes to the computer's own date do not affect it.
OffsetDateTime ServerTime::current_time() const {
  const auto now = std::chrono::steady_clock::now();
  const auto elapsed = now > fetched_at ? now - fetched_at : std::chrono::steady_clock::duration{};
  return {time.instant + std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed),
          time.offset};
}

ServerApi::ServerApi() : ServerApi(base::http::Client::Options{}) {}

// The anonymous id is drawn once per object, so `user_id()` gives the same one whenever nobody is
// signed in.
ServerApi::ServerApi(base::http::Client::Options options)
    : client_(with_answer_limit(options)), anonymous_id_(random_uuid()) {}

std::optional<User> ServerApi::login(AuthResult auth) {
  std::optional<User> result;
  if (auto user = User::authenticate(std::move(auth))) {
    result = std::move(*user);
  } else {
    server_api_log()->error("Failed to authenticate user {}", user.error().debug_string());
  }
  // Runs after a failure too, so a failed login also clears the user who was signed in before.
  set_user(result);
  return result;
}

FetchResult<User> ServerApi::refresh_user() {
  // Starts out as the failure that is returned unchanged when nobody is signed in.
  FetchResult<User> result =
      tl::unexpected(FetchUserError::other(base::Error("failed to retrieve current user")));
  std::string refreshed_id;
  {
    std::shared_lock lock(user_lock_);
    if (!current_user_) {
      return result;
    }
    refreshed_id = current_user_->local_id;
    // Signs in again with the stored refresh token and carries the onboarded flag over.
    result = User::authenticate(
        AuthResult{current_user_->refresh_token, current_user_->is_onboarded, std::nullopt});
  }
  if (result) {
    // The shared lock ended with the block above; taking this one while still holding it would
    // deadlock. The user can change in that gap, hence the stored id. When the refresh fails, the
    // current user is left as it was.
    std::unique_lock lock(user_lock_);
    // A sign-out, or another account's sign-in, while the request ran wins over its answer.
    if (!current_user_ || current_user_->local_id != refreshed_id) {
      return tl::unexpected(
          FetchUserError::other(base::Error("the user changed while it was refreshed")));
    }
    current_user_ = *result;
  }
  return result;
}

std::optional<User> ServerApi::user() const {
  std::shared_lock lock(user_lock_);
  return current_user_;
}

void ServerApi::set_user(std::optional<User> user) {
  std::unique_lock lock(user_lock_);
  current_user_ = std::move(user);
}

std::optional<std::string> ServerApi::username_for_display() const {
  std::shared_lock lock(user_lock_);
  if (!current_user_) {
    return std::nullopt;
  }
  const auto& m = current_user_->metadata;
  // The first name present wins: screen name, then display name, then email.
  return m.screen_name ? *m.screen_name : m.display_name ? *m.display_name : m.email;
}

std::optional<std::string> ServerApi::user_photo_url() const {
  std::shared_lock lock(user_lock_);
  return current_user_ ? current_user_->metadata.photo_url : std::nullopt;
}

std::string ServerApi::user_id() const {
  std::shared_lock lock(user_lock_);
  // Signed out, the anonymous id stands in, so telemetry has an id to send in both states.
  return current_user_ ? current_user_->local_id : anonymous_id_;
}

base::Result<void> ServerApi::send_telemetry_sync(telemetry::TelemetryEvent event) const {
  auto sent = telemetry_api_.track_event_sync(user_id(), std::move(event));
  // Without a connection the event waits in the queue for the next flush (logged there).
  if (!sent && !sent.error().could_not_connect) {
    return base::make_error(sent.error().message);
  }
  return {};
}

base::Result<ServerTime> ServerApi::server_time() const {
  // Held across the request, so callers arriving together wait for one fetch and share its result.
  // Only a success is cached; after a failure the next call asks again.
  std::lock_guard lock(server_time_mutex_);
  if (server_time_cache_) {
    return *server_time_cache_;
  }
  auto url = service_url("/current_time");
  if (!url) {
    return tl::unexpected(std::move(url.error()));
  }
  server_api_log()->info("Sending server time request to {}", *url);
  auto response =
      client_.send(base::http::Request{.method = "GET", .url = *url, .headers = {}, .body = {}});
  if (!response) {
    return base::make_error(
        request_failure_text(response.error(), "the time request", kMaxGraphqlAnswerBytes));
  }
  if (response->status != 200) {
    auto error = read_client_error(response->body);
    if (!error) {
      return tl::unexpected(std::move(error.error()));
    }
    return base::make_error("fetching time from server failed: " + *error);
  }
  auto time =
      sj::read_text(response->body, [](const sj::Value& value) -> base::Result<OffsetDateTime> {
        sj::RecordReader r(value);
        std::string text;
        r.required("current_time", text, sj::read_string);
        // The 0 is a filler value: `finish` is called for the errors gathered while reading, and
        // the text is parsed only once there are none.
        auto read = r.finish(0);
        if (!read) {
          return tl::unexpected(std::move(read.error()));
        }
        return parse_rfc3339(text);
      });
  if (!time) {
    return tl::unexpected(std::move(time.error()));
  }
  server_api_log()->info("Received current time from server: {}", to_rfc3339(*time));
  // The steady clock is read with the answer in hand, and `current_time` counts from this moment.
  server_time_cache_ = ServerTime{std::chrono::steady_clock::now(), *time};
  return *server_time_cache_;
}

base::Result<nlohmann::json> ServerApi::graphql_request(const GraphqlOperation& operation) const {
  // A copy shares the token holder; the lock is not held across the request, so a sign-out or
  // a render never waits behind the network.
  const std::optional<User> user = this->user();
  if (!user) {
    return base::make_error("Cannot make graphql request when logged out");
  }
  // May renew the token first. The copy shares its holder with the stored user, so later calls
  // find the renewed token.
  auto token = user->id_token.get_id_token();
  if (!token) {
    return tl::unexpected(std::move(token.error()));
  }
  auto url = service_url("/graphql");
  if (!url) {
    return tl::unexpected(std::move(url.error()));
  }
  // The ordered type keeps members as inserted, giving a stable body text that tests compare. Null
  // variables are sent as null, not left out.
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["variables"] = operation.variables;
  body["query"] = operation.query;
  body["operationName"] = operation.operation_name;
  auto response = client_.send(base::http::Request{
      .method = "POST",
      .url = std::move(*url),
      .headers = {{"Content-Type", "application/json"},
                  {"Authorization", fmt::format("Bearer {}", token->expose())}},
      .body = base::json_text(body),
  });
  if (!response) {
    return base::make_error(
        request_failure_text(response.error(), operation.operation_name, kMaxGraphqlAnswerBytes));
  }
  if (response->status != 200) {
    auto error = read_client_error(response->body);
    if (!error) {
      return tl::unexpected(std::move(error.error()));
    }
    // With a prefix the service's text follows it unquoted, as in "sending invite from server
    // failed: T"; without one it is quoted after the operation's name.
    if (operation.failure_prefix) {
      return base::make_error(*operation.failure_prefix + *error);
    }
    return base::make_error(fmt::format("posting to server failed for {}, error: {}",
                                        operation.operation_name, quoted_literal(*error)));
  }
  // Checked first so that the text is not formatted when debug logging is off.
  if (server_api_log()->should_log(spdlog::level::debug)) {
    server_api_log()->debug(
        "{}", operation.success_text.empty()
                  ? fmt::format("{} request to /graphql succeeded.", operation.operation_name)
                  : operation.success_text);
  }
  // An operation that ignores the data ends here with a null value; its body is not parsed, so a
  // malformed one does not fail it.
  if (!operation.reads_data) {
    return nlohmann::json();
  }
  auto parsed = sj::parse(response->body);
  if (!parsed) {
    return tl::unexpected(std::move(parsed.error()));
  }
  if (parsed->object() == nullptr) {
    return base::make_error(
        fmt::format("invalid type: {}, expected a GraphQL response", parsed->kind()));
  }
  for (const auto& member : *parsed->object()) {
    // Null data counts as missing. An "errors" member is not looked at, so data that came with
    // errors is still returned.
    if (member.key == "data" && !member.value.is_null()) {
      return sj::to_nlohmann<nlohmann::json>(member.value);
    }
  }
  return base::make_error("missing response data");
}

}  // namespace vorn::server
