/*
 * Turns command-line arguments and forwarded texts into the URLs the running instance accepts. The
 * sending side uses forwarded_instance_url, which reads paths as well; accepted_instance_url takes
 * URLs only. Paths and file URLs meet in existing_directory_url, which checks the disk and writes
 * the result through directory_url, so both give the same form for the same directory.
 */
#include "ui/platform/linux/instance/instance_arguments.h"

#include <fmt/format.h>

#include <system_error>

#include "base/lower_case.h"
#include "base/percent_decoding.h"
#include "base/percent_encoding.h"
#include "base/utf8.h"

namespace vuvodo::linux_platform {
namespace {

constexpr std::string_view kFileScheme = "file";

// The scheme of a text that starts like a URL ("scheme:"), lower-cased; empty for anything else.
std::string scheme_of(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) {
    return {};
  }
  const auto is_alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // A digit, "+", "-" or "." may not come first, and a slash never passes, so "./a:b" and
  // "dir/a:b" have no scheme and remain paths.
  for (size_t i = 0; i < colon; ++i) {
    const char c = text[i];
    const bool allowed =
        is_alpha(c) || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!allowed) {
      return {};
    }
  }
  return base::lower_case(text.substr(0, colon));
}

// The directory an absolute path names, its dot segments and trailing slash gone.
base::Result<std::string> existing_directory_url(const std::filesystem::path& path) {
  std::filesystem::path normal = path.lexically_normal();
  // "/home/a/../b/" normalises to "/home/b/", whose file name is empty, and the parent is
  // "/home/b". The root has no relative part and stays "/".
  if (!normal.has_filename() && normal.has_relative_path()) {
    normal = normal.parent_path();
  }
  // With an error code the checks below return false for a missing or unreadable path instead of
  // throwing.
  std::error_code error;
  // A file opens a session where it lies, as its folder would.
  if (std::filesystem::is_regular_file(normal, error)) normal = normal.parent_path();
  if (!std::filesystem::is_directory(normal, error)) {
    return base::make_error("not an existing directory");
  }
  return directory_url(normal);
}

base::Result<std::string> directory_of_file_url(std::string_view url) {
  // Relies on the caller having matched the scheme; the length is the same in either case, so
  // "FILE:" is cut correctly too.
  std::string_view rest = url.substr(kFileScheme.size() + 1);
  if (!rest.starts_with("//")) {
    return base::make_error("not a local file URL");
  }
  rest.remove_prefix(2);
  // No check for a longer host name is needed here: "localhostx/a" leaves "x/a", which the test
  // for a leading slash refuses, like any other host.
  if (base::lower_case(rest.substr(0, 9)) == "localhost") {
    rest.remove_prefix(9);
  }
  // A query or fragment has no place in a path: `directory_url` encodes "?" and "#".
  if (!rest.starts_with('/') || rest.find_first_of("?#") != std::string_view::npos) {
    return base::make_error("not a local file URL");
  }
  // Decoded after the search for "?" and "#", so a directory whose name contains "?" still gets
  // through as "%3F".
  auto path = base::percent_decoded(rest);
  if (!path) {
    return base::make_error("malformed percent-encoding");
  }
  return existing_directory_url(*path);
}

}  // namespace

std::string directory_url(const std::filesystem::path& absolute_directory) {
  return "file://" + base::percent_encoded(absolute_directory.string(), "/");
}

base::Result<std::string> accepted_instance_url(std::string_view text, std::string_view scheme) {
  if (!base::is_valid_utf8(text)) {
    return base::make_error("not UTF-8");
  }
  const std::string text_scheme = scheme_of(text);
  if (!text_scheme.empty() && text_scheme == base::lower_case(scheme)) {
    return std::string(text);
  }
  if (text_scheme == kFileScheme) {
    return directory_of_file_url(text);
  }
  return base::make_error(fmt::format("neither a file, a directory nor a {}: URL", scheme));
}

base::Result<std::string> forwarded_instance_url(std::string_view argument, std::string_view scheme,
                                                 const std::filesystem::path& working_directory) {
  if (!base::is_valid_utf8(argument)) {
    return base::make_error("not UTF-8");
  }
  const std::string argument_scheme = scheme_of(argument);
  // Any other scheme falls through to the path branch, so a directory named "notes:old" can still
  // be given by name.
  if (argument_scheme == kFileScheme ||
      (!argument_scheme.empty() && argument_scheme == base::lower_case(scheme))) {
    return accepted_instance_url(argument, scheme);
  }
  std::filesystem::path path(argument);
  if (path.empty()) {
    return base::make_error("not an existing directory");
  }
  if (path.is_relative()) {
    if (working_directory.empty()) {
      return base::make_error("relative path without a working directory");
    }
    // "../b" launched from "/home/a" becomes "/home/a/../b" here and "/home/b" once normalised.
    path = working_directory / path;
  }
  auto url = existing_directory_url(path);
  if (!url) {
    return base::make_error(fmt::format("neither a file, a directory nor a {}: URL", scheme));
  }
  return url;
}

}  // namespace vuvodo::linux_platform
