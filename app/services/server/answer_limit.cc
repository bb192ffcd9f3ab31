/*
 * Writes the text for an answer past its size bound and later recognises that text by its fixed
 * start and end. Both functions share the two constants, so a change of wording keeps them in
 * step.
 */
#include "app/services/server/answer_limit.h"

#include <fmt/format.h>

namespace vorn::server {

namespace {

constexpr std::string_view kOversizedAnswerStart = "The answer to ";
constexpr std::string_view kOversizedAnswerEnd = " MiB; it was not read";

}  // namespace

std::string request_failure_text(const base::http::Error& error, std::string_view request,
                                 std::size_t limit) {
  if (error.kind != base::http::Error::Kind::TooLarge) return error.message;
  // The shift turns bytes into whole MiB, rounding down: 8u << 20 is shown as 8.
  return fmt::format("{}{} is larger than {}{}", kOversizedAnswerStart, request, limit >> 20,
                     kOversizedAnswerEnd);
}

std::string shown_failure_text(const base::Error& error, std::string_view generic) {
  const std::string& message = error.message();
  if (message.starts_with(kOversizedAnswerStart) && message.ends_with(kOversizedAnswerEnd)) {
    return message + ".";
  }
  return std::string(generic);
}

}  // namespace vorn::server
