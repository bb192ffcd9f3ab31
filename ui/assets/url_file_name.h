#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vuvodo::assets {

// The local file name for a picture at an http or https `url`: its last path segment without
// query or fragment. Nothing when that is empty, "." or "..", or holds a backslash, a control
// character or bytes that are not UTF-8, so the name can never leave its directory.
std::optional<std::string> url_file_name(std::string_view url);

}  // namespace vuvodo::assets
