#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace base {

// An absolute URL taken apart the way browsers read one: the scheme and host lower-cased, the
// path's dot segments resolved, spaces and control characters percent-encoded. Only what the
// application needs of received URLs; it never resolves relative references.
struct Url {
  std::string scheme;
  // Absent for a URL without an authority ("mailto:x") and for an empty one outside file URLs;
  // a file URL's "localhost" reads as the empty host.
  std::optional<std::string> host;
  std::optional<std::uint16_t> port;
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;

  // The whole URL again, credentials left out.
  std::string to_string() const;
  // Scheme, host and path alone: what a log record may hold of a URL.
  std::string loggable() const;

  friend bool operator==(const Url&, const Url&) = default;
};

// Fails with the reason as text ("relative URL without a base", "invalid port number", ...).
base::Result<Url> parse_url(std::string_view text);

// The local path a file URL names: its host empty (or "localhost") and every percent-decoded
// segment a plain name. None for anything else, and for segments that decode to a slash or NUL.
std::optional<std::filesystem::path> to_local_path(const Url& url);

}  // namespace base
