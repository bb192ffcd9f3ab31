/*
 * Splits a uri-list into lines and keeps those that name a local file, in their order. Each line
 * is cut out as a view of the input; local_path() checks it and makes the decoded copy.
 */
#include "ui/platform/linux/clipboard/uri_list.h"

#include <optional>

#include "base/percent_decoding.h"

namespace vuvodo::linux_platform {
namespace {

// "file:///p" and "file://localhost/p" name a local file; another host does not.
std::optional<std::string> local_path(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (uri.substr(0, kScheme.size()) != kScheme) {
    return std::nullopt;
  }
  uri.remove_prefix(kScheme.size());
  // After the scheme, "/p" has its slash at 0 and an empty host, while "localhost/p" has it at 9.
  size_t slash = uri.find('/');
  if (slash == std::string_view::npos) {
    return std::nullopt;
  }
  std::string_view host = uri.substr(0, slash);
  if (!host.empty() && host != "localhost") {
    return std::nullopt;
  }
  return base::percent_decoded(uri.substr(slash));
}

}  // namespace

std::vector<std::string> paths_from_uri_list(std::string_view list) {
  std::vector<std::string> paths;
  while (!list.empty()) {
    size_t end = list.find('\n');
    // On a last line without a newline `end` is npos, so this takes the rest and the next
    // statement empties the list.
    std::string_view line = list.substr(0, end);
    list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    if (line.empty() || line.front() == '#') {
      continue;
    }
    if (auto path = local_path(line)) {
      paths.push_back(std::move(*path));
    }
  }
  return paths;
}

}  // namespace vuvodo::linux_platform
