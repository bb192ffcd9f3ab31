/*
 * Turns the URL of a sign-in redirect into an AuthResult. The host is checked first, then the
 * query is split into decoded pairs, from which the refresh token is required and the other two
 * values are optional. Errors show the URL only through loggable().
 */
#include <map>
#include <string>

#include "app/services/server/user.h"
#include "base/percent_decoding.h"

namespace vorn::server {
namespace {

// application/x-www-form-urlencoded: "+" is a space; a later name wins; pairs that do not decode
// are skipped.
std::map<std::string, std::string> form_pairs(std::string_view query) {
  std::map<std::string, std::string> pairs;
  // "+" is replaced before percent decoding, so that an encoded plus survives: "a%2Bb+c" becomes
  // "a+b c". In the other order both would end as spaces.
  auto decode = [](std::string_view text) {
    std::string plus(text);
    for (char& c : plus) {
      if (c == '+') c = ' ';
    }
    return base::percent_decoded(plus);
  };
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    // Without a further "&" the rest is emptied, which ends the loop after this pair.
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    const auto eq = pair.find('=');
    auto name = decode(pair.substr(0, eq));
    // A name without "=" gets an empty value rather than being skipped.
    auto value = decode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
    if (name && value) pairs[*name] = std::move(*value);
  }
  return pairs;
}

}  // namespace

base::Result<AuthResult> AuthResult::parse(const base::Url& url) {
  if (!url.host || *url.host != "auth") {
    return base::make_error("Received url with unexpected host: " + url.loggable() + " ");
  }
  auto pairs = form_pairs(url.query.value_or(""));
  auto token = pairs.find("refresh_token");
  if (token == pairs.end()) {
    return base::make_error("Received url without refresh token query param: " + url.loggable());
  }
  auto onboarded = pairs.find("is_onboarded");
  auto state = pairs.find("state");
  // Only the exact text "false" means not onboarded; a missing or different value, such as "no",
  // reads as true.
  return AuthResult{base::Secret(std::move(token->second)),
                    onboarded == pairs.end() || onboarded->second != "false",
                    state == pairs.end() ? std::nullopt : std::optional(std::move(state->second))};
}

}  // namespace vorn::server
