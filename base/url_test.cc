/*
 * Checks how URLs are split into parts and turned into local paths, in three tests. Two run
 * tables, tracing each case by its text so that a failure names its input; the other follows
 * single URLs field by field.
 */
#include "base/url.h"

#include <gtest/gtest.h>

namespace base {
namespace {

struct LocalPathCase {
  std::string_view text;
  // Without a value, the URL must still parse but name no local path.
  std::optional<std::string> path;
};

TEST(UrlTest, FileUrlsNameLocalPathsOnlyOnThisMachine) {
  // Dot segments are resolved even when percent-encoded, so "/tmp/%2e%2E/etc" ends as "/etc", and
  // climbing above the root stays at the root.
  const LocalPathCase cases[] = {
      {"file:///tmp", "/tmp"},
      {"file://localhost/tmp/x", "/tmp/x"},
      {"file:/tmp", "/tmp"},
      {"FILE://LOCALHOST/tmp", "/tmp"},
      {"file:///tmp/a%20b/%C3%A9", "/tmp/a b/\xC3\xA9"},
      {"file:///tmp/a b", "/tmp/a b"},
      {"file:///tmp/./x/../y", "/tmp/y"},
      {"file:///tmp/%2e%2E/etc", "/etc"},
      {"file:///../../etc", "/etc"},
      {"file://example.com/tmp", std::nullopt},
      {"file:///tmp/a%2Fb", std::nullopt},
      {"file:///tmp/a%00", std::nullopt},
      {"file:///tmp/%zz", std::nullopt},
      {"vorn://localhost/tmp", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Parsing has to succeed for the refused rows too: a foreign host, an encoded slash or a bad
    // escape such as "%zz" is turned down by `to_local_path`, not by the parser.
    auto url = parse_url(c.text);
    ASSERT_TRUE(url) << url.error().to_string();
    auto path = to_local_path(*url);
    if (c.path) {
      ASSERT_TRUE(path);
      EXPECT_EQ(path->string(), *c.path);
    } else {
      EXPECT_FALSE(path) << path->string();
    }
  }
}

TEST(UrlTest, ApplicationUrlsComeApart) {
  // The surrounding blanks and the newline are dropped, and the host is lower-cased along with the
  // scheme.
  auto url = parse_url("  VornDev://Auth/desktop_redirect?refresh_token=abc#top\n");
  ASSERT_TRUE(url) << url.error().to_string();
  EXPECT_EQ(url->scheme, "vorndev");
  EXPECT_EQ(url->host, "auth");
  EXPECT_EQ(url->path, "/desktop_redirect");
  EXPECT_EQ(url->query, "refresh_token=abc");
  EXPECT_EQ(url->fragment, "top");
  EXPECT_EQ(url->to_string(), "vorndev://auth/desktop_redirect?refresh_token=abc#top");
  // The query carries a token here, so its absence from the loggable form matters.
  EXPECT_EQ(url->loggable(), "vorndev://auth/desktop_redirect");

  // A single slash after the scheme starts a path, not a host.
  auto no_host = parse_url("vorn:/desktop_redirect");
  ASSERT_TRUE(no_host);
  EXPECT_FALSE(no_host->host);
  EXPECT_EQ(no_host->path, "/desktop_redirect");

  auto credentials = parse_url("https://user:pw@example.com:8080/p");
  ASSERT_TRUE(credentials);
  EXPECT_EQ(credentials->host, "example.com");
  EXPECT_EQ(credentials->port, 8080);
  EXPECT_EQ(credentials->to_string(), "https://example.com:8080/p");
}

TEST(UrlTest, MalformedTextIsRefusedWithItsReason) {
  // A scheme may not start with a digit, and 99999 is past the largest 16-bit port, 65535.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "relative URL without a base"},
      {"/tmp", "relative URL without a base"},
      {"not a url", "relative URL without a base"},
      {"1vorn://auth", "relative URL without a base"},
      {"http://example.com:99999/", "invalid port number"},
      {"http://example.com:8a/", "invalid port number"},
      {"vorn://a b/desktop_redirect", "invalid domain character"},
      {"vorn://a%2fb/", "invalid domain character"},
      {"http:///x", "empty host"},
      {"http://[zz]/", "invalid IPv6 address"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    auto url = parse_url(text);
    // Stops the test at a URL that parses, since the next line needs an error to read.
    ASSERT_FALSE(url);
    EXPECT_EQ(url.error().to_string(), reason);
  }
}

}  // namespace
}  // namespace base
