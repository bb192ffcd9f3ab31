#include "app/services/server/answer_limit.h"

#include <fmt/format.h>

namespace vorn::server {

std::string request_failure_text(const base::http::Error& error, std::string_view request,
                                 std::size_t limit) {
  if (error.kind != base::http::Error::Kind::TooLarge) return error.message;
  return fmt::format("The answer to {} is larger than {} MiB; it was not read", request,
                     limit >> 20);
}

}  // namespace vorn::server
