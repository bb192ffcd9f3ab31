/*
 * Builds addresses below the configured service root. service_url checks the root at each call and
 * appends the path unchanged; service_link first checks the path text and then goes through
 * service_url, so a link has passed both checks.
 */
#include "app/services/server/service_url.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "app/config/channel_state.h"
#include "app/config/service_endpoints.h"
#include "base/logging.h"

namespace vorn::server {

base::Result<std::string> service_url(std::string_view path) {
  const std::string_view root = channel::ChannelState::server_root_url();
  if (root.empty()) {
    return base::make_error("the service is not configured");
  }
  if (!channel::is_allowed_service_url(root)) {
    return base::make_error("the service root is neither https nor on this machine");
  }
  return fmt::format("{}{}", root, path);
}

// An empty path fails at the first test. "/block/b1" passes, while "/a?b" and "/a.b" do not. The
// character is taken as unsigned because isalnum is undefined for negative values.
bool is_plain_link_path(std::string_view path) {
  // Without the leading slash the text would run on into the root's host or port.
  return path.starts_with('/') && std::all_of(path.begin(), path.end(), [](unsigned char c) {
           return std::isalnum(c) != 0 || c == '/' || c == '_' || c == '-';
         });
}

base::Result<std::string> service_link(std::string_view path) {
  if (!is_plain_link_path(path)) {
    static auto logger = base::logger("vorn::server::server_api");
    logger->warn("The service sent a link that is not a plain path; it is not used");
    return base::make_error("the service sent a link that is not a plain path");
  }
  return service_url(path);
}

}  // namespace vorn::server
