/*
 * Sends a prompt to the command service and returns the trimmed text of its answer. The prompt
 * length, the signed-in user, the token and the URL are checked in that order, so a failure there
 * sends no command request. Later failures come from the exchange itself or from reading the
 * answer. The helpers above the entry point work on UTF-8 bytes directly, to count characters and
 * to trim Unicode blanks.
 */
#include "app/services/server/natural_language_request.h"

#include <nlohmann/json.hpp>

#include "app/services/server/answer_limit.h"
#include "app/services/server/service_url.h"
#include "base/json_text.h"
#include "base/strict_json.h"
#include "base/utf8.h"

namespace vorn::server {
namespace {

namespace sj = base::strict_json;

tl::unexpected<NaturalLanguageRequestError> natural_language_other(std::string message) {
  return tl::unexpected(
      NaturalLanguageRequestError{NaturalLanguageRequestError::Other{std::move(message)}});
}

size_t count_chars(std::string_view text) {
  size_t count = 0;
  for (unsigned char c : text) {
    // Continuation bytes have the form 10xxxxxx and are left out, so each character counts once:
    // "é" is the bytes C3 A9, and only C3 is counted.
    count += (c & 0xC0) != 0x80 ? 1 : 0;
  }
  return count;
}

bool is_unicode_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The code point that starts at `at` and its length; a broken sequence counts as no space.
std::pair<char32_t, size_t> decode_at(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A sequence cut off by the end of the text reads as U+FFFD, which is not a space, so trimming
  // stops there and no byte past the end is read.
  if (at + length > text.size()) {
    return {0xFFFD, 1};
  }
  // The mask keeps the payload bits of the lead byte, and the loop adds six bits from each byte
  // after it. For C2 A0, C2 & 1F gives 2, and 2 << 6 | 20 gives U+00A0, a space.
  char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (size_t i = 1; i < length; ++i) {
    c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  }
  return {c, length};
}

std::string trim_unicode_space(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size()) {
    auto [c, length] = decode_at(text, begin);
    if (!is_unicode_space(c)) {
      break;
    }
    begin += length;
  }
  // Text made only of blanks has moved begin to the end already, so this loop does not run and the
  // result is empty.
  size_t end = text.size();
  while (end > begin) {
    size_t start = end - 1;
    // Steps back over continuation bytes to the start of the last character.
    while (start > begin && base::is_utf8_continuation(text[start])) {
      --start;
    }
    auto [c, length] = decode_at(text, start);
    // The length check makes sure the decoded character ends exactly at end; stray bytes after it
    // stop the trimming.
    if (!is_unicode_space(c) || start + length != end) {
      break;
    }
    end = start;
  }
  return std::string(text.substr(begin, end - begin));
}

}  // namespace

tl::expected<std::string, NaturalLanguageRequestError> generate_command_with_natural_language(
    const ServerApi& api, std::string prompt) {
  // The limit is in characters, not bytes, and a prompt of exactly that length is accepted.
  if (count_chars(prompt) > kMaxNaturalLanguagePromptChars) {
    return tl::unexpected(NaturalLanguageRequestError{NaturalLanguageRequestError::InputTooLong{}});
  }
  const std::optional<User> user = api.user();
  if (!user) {
    return natural_language_other("Cannot send command generation requests when logged out");
  }
  auto token = user->id_token.get_id_token();
  if (!token) {
    return natural_language_other(token.error().message());
  }
  auto url = service_url("/generate_command_with_natural_language");
  if (!url) {
    return natural_language_other(url.error().message());
  }
  // Its own client: these calls share no connections with each other or with GraphQL.
  const base::http::Client client({.max_body_bytes = kMaxNaturalLanguageAnswerBytes});
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["prompt"] = std::move(prompt);
  auto response = client.send(base::http::Request{
      .method = "POST",
      .url = std::move(*url),
      .headers = {{"Content-Type", "application/json"},
                  {"Authorization", "Bearer " + std::string(token->expose())}},
      .body = base::json_text(body),
  });
  if (!response) {
    // Only the message is rewritten; the rest of the client's error, its kind included, reaches
    // the caller.
    base::http::Error error = std::move(response.error());
    error.message =
        request_failure_text(error, "the command request", kMaxNaturalLanguageAnswerBytes);
    return tl::unexpected(
        NaturalLanguageRequestError{NaturalLanguageRequestError::Http{std::move(error)}});
  }
  // The status is not looked at: an error page is still read for a "response" member.
  auto parsed = sj::parse(response->body);
  if (!parsed) {
    return natural_language_other(parsed.error().message());
  }
  // Stands in when the body is no object or has no "response", so those cases fail or pass in
  // read_string like any other value. It is static, so the pointer to it stays valid.
  static const sj::Value kNull;
  const sj::Value* member = &kNull;
  if (const auto* object = parsed->object()) {
    // The loop does not stop at the first match, so the last of several "response" members counts.
    for (const auto& entry : *object) {
      if (entry.key == "response") {
        member = &entry.value;
      }
    }
  }
  auto command = sj::read_string(*member);
  if (!command) {
    return natural_language_other(command.error().message());
  }
  return trim_unicode_space(*command);
}

}  // namespace vorn::server
