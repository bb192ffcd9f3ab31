#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace vorn::server {

// The service's root URL followed by the path. Fails without a configured root, and for a root
// that is neither https nor on this machine, so no request (and no token) goes anywhere else.
base::Result<std::string> service_url(std::string_view path);

// Whether text the service sent may become the path of a link: it starts with "/" and holds only
// letters, digits, "/", "_" and "-".
bool is_plain_link_path(std::string_view path);

// A web link of the service made from text the service sent: the root URL followed by the path,
// which must start with "/" and may hold only letters, digits, "/", "_" and "-". Anything else is
// refused (and logged without the text), so an answer cannot turn the link into another address or
// a query.
base::Result<std::string> service_link(std::string_view path);

}  // namespace vorn::server
