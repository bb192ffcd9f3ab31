#pragma once

#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <tl/expected.hpp>

#include "app/services/server/offset_date_time.h"
#include "base/error.h"
#include "base/secret.h"
#include "base/url.h"

namespace vorn::server {

struct UserMetadata {
  std::string email;
  std::optional<std::string> display_name;
  std::optional<std::string> photo_url;
  std::optional<std::string> screen_name;
  friend bool operator==(const UserMetadata&, const UserMetadata&) = default;
};

// The credentials a user is authenticated with.
struct AuthResult {
  base::Secret refresh_token;
  bool is_onboarded = true;
  // The redirect's "state": what the sign-in page was opened with, if the redirect brought it.
  std::optional<std::string> state;

  // The sign-in redirect: host "auth", the query's "refresh_token", "is_onboarded" and "state".
  // Errors name the URL without its query, which carries the token.
  static base::Result<AuthResult> parse(const base::Url& url);
};

struct UserTokenInner {
  base::Secret id_token;
  base::Secret refresh_token;
  OffsetDateTime expiration_time;
  friend bool operator==(const UserTokenInner&, const UserTokenInner&) = default;
};

class FetchUserError {
 public:
  enum class Kind { InvalidUser, Other };

  static FetchUserError invalid_user() {
    return FetchUserError(Kind::InvalidUser, base::Error(""));
  }
  static FetchUserError other(base::Error error) {
    return FetchUserError(Kind::Other, std::move(error));
  }

  Kind kind() const { return kind_; }
  // "Invalid user", or the carried error's message.
  std::string to_string() const;
  // "InvalidUser", or "Other(…)" with the carried error.
  std::string debug_string() const;
  base::Error to_error() const { return base::Error(to_string()); }

 private:
  FetchUserError(Kind kind, base::Error error) : kind_(kind), error_(std::move(error)) {}
  Kind kind_;
  base::Error error_;
};

template <typename T>
using FetchResult = tl::expected<T, FetchUserError>;

// The shared holder of a user's id token: every copy of one user sees one token state, so a
// renewal through any copy serves all of them.
class UserToken {
 public:
  explicit UserToken(UserTokenInner inner);

  // A valid id token, renewed first when it expires within five minutes.
  base::Result<base::Secret> get_id_token() const;
  UserTokenInner snapshot() const;

 private:
  struct State {
    mutable std::shared_mutex mutex;
    UserTokenInner inner;
  };
  std::shared_ptr<State> state_;
};

// One refresh-token exchange with the identity service (or, when that gets no answer, through
// the service's proxy).
FetchResult<UserTokenInner> generate_access_token(const base::Secret& api_key,
                                                  const base::Secret& refresh_token);

struct User {
  UserToken id_token;
  base::Secret refresh_token;
  std::string local_id;
  UserMetadata metadata;
  bool is_onboarded = true;

  // Token exchange, then the account lookup.
  static FetchResult<User> authenticate(AuthResult auth);

  // The stored form: compact JSON, tokens included (it goes to secure storage only).
  std::string to_json() const;
  static base::Result<User> from_json(std::string_view text);
};

}  // namespace vorn::server
