#pragma once

#include <string>
#include <tl/expected.hpp>
#include <variant>

#include "app/services/server/server_api.h"
#include "base/http_client.h"

namespace vorn::server {

// Why the service could not turn a sentence into a command.
struct NaturalLanguageRequestError {
  // Building, sending or reading the request failed; the kind tells a time-out from the rest.
  struct Http {
    base::http::Error error;
  };
  // Signed out, no id token, or an answer that is not the expected JSON; for the log.
  struct Other {
    std::string message;
  };
  // More than 500 characters; nothing was sent.
  struct InputTooLong {};

  std::variant<Http, Other, InputTooLong> kind;
};

inline constexpr size_t kMaxNaturalLanguagePromptChars = 500;

// Asks the service for the shell command a sentence describes; returns it trimmed. Blocks for
// the request: never call it on the main thread.
tl::expected<std::string, NaturalLanguageRequestError> generate_command_with_natural_language(
    const ServerApi& api, std::string prompt);

}  // namespace vorn::server
