#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vuvodo::linux_platform {

// The local file paths of a `text/uri-list`: comment lines and URIs that are not local files
// are skipped, escapes are decoded, and a path that would decode to a NUL is dropped.
std::vector<std::string> paths_from_uri_list(std::string_view list);

}  // namespace vuvodo::linux_platform
