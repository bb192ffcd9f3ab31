#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/http_client.h"

namespace vorn::server {

// The most of an answer each kind of service request reads; past it the request fails instead
// of holding an endless or runaway answer in memory. Each is many times its largest real answer.
inline constexpr std::size_t kMaxGraphqlAnswerBytes = 8u << 20;
inline constexpr std::size_t kMaxIdentityAnswerBytes = 1u << 20;
inline constexpr std::size_t kMaxNaturalLanguageAnswerBytes = 1u << 20;

// The text of a failed request: for an answer past its bound, "The answer to <request> is larger
// than <n> MiB; it was not read", otherwise the client's own text.
std::string request_failure_text(const base::http::Error& error, std::string_view request,
                                 std::size_t limit);

// What a page says of a failed request: for an answer refused past its bound, which no retry
// mends, that refusal; otherwise `generic`.
std::string shown_failure_text(const base::Error& error, std::string_view generic);

}  // namespace vorn::server
