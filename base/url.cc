/*
 * Splits an absolute URL into its parts and turns file URLs into local paths. The input is cleaned
 * first, then cut from the outside in: scheme, fragment, query, authority, and what remains is the
 * path. Parts are normalized as they are stored (lowercase scheme and host; percent-encoded path,
 * query and fragment), so `to_string` only has to join them. Parsing reports failure as an error
 * result, while `to_local_path` returns an empty optional.
 */
#include "base/url.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "base/percent_decoding.h"

namespace base {
namespace {

// For these schemes the path always starts with a slash, and an authority with an empty host is an
// error except for "file".
constexpr std::array<std::string_view, 6> kSpecialSchemes = {"file", "ftp",  "http",
                                                             "https", "ws", "wss"};

bool is_special(std::string_view scheme) {
  return std::find(kSpecialSchemes.begin(), kSpecialSchemes.end(), scheme) !=
         kSpecialSchemes.end();
}

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

// Leading and trailing blanks and controls go, tabs and newlines anywhere go, as browsers do.
std::string cleaned(std::string_view text) {
  // The cast matters where char is signed: bytes of non-ASCII text would be negative and count as
  // blank.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string out;
  for (char c : text) {
    if (c != '\t' && c != '\n' && c != '\r') out.push_back(c);
  }
  return out;
}

// Percent signs and bytes above 0x7f pass unchanged, so a space becomes %20 but an existing %20 is
// not encoded twice.
std::string encoded(std::string_view text) {
  std::string out;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f || c == '"' || c == '<' || c == '>' || c == '`') {
      out += fmt::format("%{:02X}", byte);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// The encoded spelling counts as a dot too, since `encoded` leaves "%2e" as it is.
bool is_single_dot(std::string_view segment) {
  return segment == "." || ascii_lower(segment) == "%2e";
}
bool is_double_dot(std::string_view segment) {
  std::string lower = ascii_lower(segment);
  return lower == ".." || lower == ".%2e" || lower == "%2e." || lower == "%2e%2e";
}

// "/a/./b/../c" -> "/a/c"; ".." never climbs above the root.
std::string without_dot_segments(std::string_view path) {
  std::vector<std::string_view> kept;
  bool trailing_slash = false;
  // Skips the leading slash, which the caller guarantees.
  size_t start = 1;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    bool last = end == path.size();
    if (is_double_dot(segment)) {
      if (!kept.empty()) kept.pop_back();
      // A dot segment at the end names a folder, so a slash stays: "/a/b/.." gives "/a/".
      trailing_slash = last;
    } else if (is_single_dot(segment)) {
      trailing_slash = last;
    } else {
      // An empty segment is kept as well, which preserves the final slash of "/a/".
      kept.push_back(segment);
      trailing_slash = false;
    }
    start = end + 1;
  }
  std::string out;
  for (std::string_view segment : kept) {
    out += '/';
    out += segment;
  }
  if (out.empty() || trailing_slash) out += '/';
  return out;
}

bool is_forbidden_host_char(char c) {
  auto byte = static_cast<unsigned char>(c);
  if (byte <= 0x20 || byte == 0x7f) return true;
  constexpr std::string_view kForbidden = "#%/:<>?@[\\]^|";
  return kForbidden.find(c) != std::string_view::npos;
}

base::Result<std::string> parse_host(std::string_view host) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    std::string_view inside = host.substr(1, host.size() - 2);
    bool valid = !inside.empty() && std::all_of(inside.begin(), inside.end(), [](char c) {
      return is_digit(c) || c == ':' || c == '.' || (c >= 'a' && c <= 'f') ||
             (c >= 'A' && c <= 'F');
    });
    if (!valid) return base::make_error("invalid IPv6 address");
    // The brackets stay on, so the colons of the address cannot be confused with the one before a
    // port.
    return ascii_lower(host);
  }
  auto decoded = base::percent_decoded(host);
  if (!decoded) return base::make_error("invalid domain character");
  // Checked after decoding, so "a%2Fb" is refused just like a plain slash in the host.
  if (std::any_of(decoded->begin(), decoded->end(), is_forbidden_host_char)) {
    return base::make_error("invalid domain character");
  }
  return ascii_lower(*decoded);
}

}  // namespace

base::Result<Url> parse_url(std::string_view raw) {
  const std::string text = cleaned(raw);
  const size_t colon = text.find(':');
  if (text.empty() || !is_alpha(text[0]) || colon == std::string::npos) {
    return base::make_error("relative URL without a base");
  }
  // A colon alone does not make a scheme: "docs/a:b" fails here at its slash.
  for (size_t i = 1; i < colon; ++i) {
    char c = text[i];
    if (!is_alpha(c) && !is_digit(c) && c != '+' && c != '-' && c != '.') {
      return base::make_error("relative URL without a base");
    }
  }
  Url url;
  url.scheme = ascii_lower(std::string_view(text).substr(0, colon));
  std::string_view rest = std::string_view(text).substr(colon + 1);

  // The fragment is cut off before the query because it may hold a "?" itself: "p?a#b?c" has the
  // query "a" and the fragment "b?c".
  if (size_t hash = rest.find('#'); hash != std::string_view::npos) {
    url.fragment = encoded(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  if (size_t question = rest.find('?'); question != std::string_view::npos) {
    url.query = encoded(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }
  const bool special = is_special(url.scheme);
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    // Credentials are never kept: nothing here needs them, and they must not reach a log.
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) {
      // The last "@" ends the credentials, as they may contain one: "u:p@q@h" leaves "h".
      authority.remove_prefix(at + 1);
    }
    size_t port_colon = authority.rfind(':');
    // A "]" after the last colon means the colon belongs to an IPv6 address: "[::1]" has no port,
    // "[::1]:80" has port 80.
    if (port_colon != std::string_view::npos && authority.find(']', port_colon) == std::string_view::npos) {
      std::string_view port = authority.substr(port_colon + 1);
      authority = authority.substr(0, port_colon);
      // A bare colon, as in "host:", means no port.
      if (!port.empty()) {
        // The length and digit checks come first, so stoul sees at most 99999 and cannot throw.
        if (port.size() > 5 || !std::all_of(port.begin(), port.end(), is_digit) ||
            std::stoul(std::string(port)) > 65535) {
          return base::make_error("invalid port number");
        }
        url.port = static_cast<std::uint16_t>(std::stoul(std::string(port)));
      }
    }
    auto host = parse_host(authority);
    if (!host) return tl::unexpected(std::move(host.error()));
    if (url.scheme == "file") {
      // An empty but present host marks a local file, which is what `to_local_path` looks for.
      url.host = *host == "localhost" ? std::string() : std::move(*host);
    } else if (host->empty()) {
      if (special) return base::make_error("empty host");
    } else {
      url.host = std::move(*host);
    }
  }
  if (url.scheme == "file" && !url.host) {
    // "file:/tmp" is a local file too.
    url.host = std::string();
  }
  if (special || (!rest.empty() && rest.front() == '/')) {
    std::string path = rest.empty() || rest.front() != '/' ? "/" + std::string(rest)
                                                           : std::string(rest);
    url.path = without_dot_segments(encoded(path));
  } else {
    url.path = encoded(rest);
  }
  return url;
}

std::string Url::to_string() const {
  std::string out = scheme + ":";
  if (host) {
    out += "//" + *host;
    // Written only along with a host, since a port has no place without one.
    if (port) out += fmt::format(":{}", *port);
  }
  out += path;
  if (query) out += "?" + *query;
  if (fragment) out += "#" + *fragment;
  return out;
}

std::string Url::loggable() const {
  return scheme + ":" + (host ? "//" + *host : std::string()) + path;
}

std::optional<std::filesystem::path> to_local_path(const Url& url) {
  if (url.scheme != "file" || !url.host || !url.host->empty() || url.path.empty() ||
      url.path.front() != '/') {
    return std::nullopt;
  }
  std::string path;
  std::string_view rest = std::string_view(url.path).substr(1);
  while (true) {
    size_t slash = rest.find('/');
    // Splitting comes before decoding, so that a "%2F" inside a segment is noticed and refused
    // instead of turning into a separator.
    auto segment = base::percent_decoded(rest.substr(0, slash));
    if (!segment || segment->find('/') != std::string::npos) {
      return std::nullopt;
    }
    path += '/';
    path += *segment;
    // Tested after appending, so the last segment is included even when empty: "/a/" keeps its
    // final slash.
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return std::filesystem::path(path);
}

}  // namespace base
