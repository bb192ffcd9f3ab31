/*
 * Feeds small JSON documents to the release record parsers and checks both the accepted values and
 * the error texts. version_list supplies four valid channels, so a case spells out only the stable
 * member and whatever follows it. The changelog tests also pin the exact printed form, blank lines
 * included.
 */
#include "app/services/autoupdate/release_records.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn::autoupdate {
namespace {

// The fixed part ends in a comma, so `stable_member` must hold a member, and `extra` must bring
// its own leading comma. A document without "stable" cannot be built this way, which is why that
// case is written out in full.
std::string version_list(std::string_view stable_member, std::string_view extra = "") {
  return "{\"dev\": {\"version\": \"v0.2022.09.07.14.56.dev_00\"},"
         " \"preview\": {\"version\": \"v0.2022.09.07.14.56.preview_00\"},"
         " \"canary\": {\"version\": \"v0.2022.09.07.14.56.canary_00\"},"
         " \"beta\": {\"version\": \"v0.2022.09.07.14.56.beta_00\"}," +
         std::string(stable_member) + std::string(extra) + "}";
}

// One document and its expected outcome; `error` is a piece of the message, not the whole of it.
struct VersionListCase {
  std::string name;
  std::string text;
  // Empty when it parses.
  std::string error;
  // Compared in each case that parses, so leaving it out asserts that no date was read.
  std::optional<std::string> update_by = std::nullopt;
};

TEST(ParseChannelVersions, IsStrictAboutKeysAndDates) {
  const std::string plain = "\"stable\": {\"version\": \"v1\"}";
  const VersionListCase cases[] = {
      {"plain", version_list(plain), ""},
      {"update_by absent", version_list("\"stable\": {\"version\": \"v1\"}"), ""},
      {"update_by null", version_list("\"stable\": {\"version\": \"v1\", \"update_by\": null}"),
       ""},
      {"update_by date",
       version_list(
           "\"stable\": {\"version\": \"v1\", \"update_by\": \"2022-09-07T14:56:00+02:00\"}"),
       "", "2022-09-07T14:56:00+02:00"},
      {"update_by not a date",
       version_list("\"stable\": {\"version\": \"v1\", \"update_by\": \"next week\"}"),
       "invalid date-time `next week`"},
      {"unknown keys skipped", version_list(plain, ", \"extra\": [1, {\"a\": null}]"), ""},
      {"changelogs null", version_list(plain, ", \"changelogs\": null"), ""},
      {"a channel missing",
       "{\"dev\": {\"version\": \"a\"}, \"preview\": {\"version\": \"a\"},"
       " \"canary\": {\"version\": \"a\"}, \"beta\": {\"version\": \"a\"}}",
       "missing field `stable`"},
      {"repeated key", version_list(plain, ", \"stable\": {\"version\": \"v2\"}"), "duplicate"},
      {"version missing", version_list("\"stable\": {}"), "missing field `version`"},
      {"version not a string", version_list("\"stable\": {\"version\": 3}"), "expected a string"},
      {"changelogs missing a channel",
       version_list(
           plain, ", \"changelogs\": {\"dev\": {}, \"beta\": {}, \"canary\": {}, \"preview\": {}}"),
       "missing field `stable`"},
      {"an error page", "<html>404</html>", "syntax error"},
  };
  for (const VersionListCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto parsed = parse_channel_versions(c.text);
    if (c.error.empty()) {
      ASSERT_TRUE(parsed) << parsed.error().to_string();
      // The value is compared as text, which shows that the +02:00 offset was not converted.
      EXPECT_EQ(parsed->stable.update_by, c.update_by);
      EXPECT_EQ(parsed->dev.version, "v0.2022.09.07.14.56.dev_00");
    } else {
      ASSERT_FALSE(parsed);
      // Searching for a fragment lets the message carry more detail, such as the name of the
      // repeated key.
      EXPECT_NE(parsed.error().to_string().find(c.error), std::string::npos)
          << parsed.error().to_string();
    }
  }
}

TEST(ParseChannelVersions, ReadsChangelogsByChannelAndTag) {
  // The other four channels are given as empty maps because leaving one out would fail the
  // document.
  const std::string text = version_list(
      "\"stable\": {\"version\": \"v1\"}",
      ", \"changelogs\": {\"dev\": {}, \"beta\": {}, \"canary\": {}, \"preview\": {}, \"stable\": "
      "{\"v1\": {\"date\": \"2022-09-07T10:00:00-07:00\", \"sections\": [{\"title\": \"New\", "
      "\"items\": [\"a\", \"b\"]}]}}}");
  auto parsed = parse_channel_versions(text);
  ASSERT_TRUE(parsed) << parsed.error().to_string();
  ASSERT_TRUE(parsed->changelogs);
  ASSERT_EQ(parsed->changelogs->stable.count("v1"), 1u);
  const Changelog& changelog = parsed->changelogs->stable.at("v1");
  // The offset written in the document is kept and not normalised to UTC.
  EXPECT_EQ(changelog.date.offset, std::chrono::hours(-7));
  EXPECT_EQ(changelog.sections, (std::vector<Section>{{"New", {"a", "b"}}}));
  EXPECT_TRUE(parsed->changelogs->dev.empty());
  // The first 78 characters are exactly the dev entry, up to its closing brace.
  EXPECT_EQ(channel_versions_text(*parsed).substr(0, 78),
            "dev: ChannelVersion { version: \"v0.2022.09.07.14.56.dev_00\", update_by: None }");
}

TEST(Changelog, ParsesStrictlyAndPrintsSectionsWithBlankLines) {
  auto changelog = parse_changelog(
      "{\"date\": \"2022-09-07T14:56:00Z\", \"sections\": [{\"title\": \"New features\", "
      "\"items\": [\"Tabs\", \"Panes\"]}, {\"title\": \"Fixes\", \"items\": []}]}");
  ASSERT_TRUE(changelog) << changelog.error().to_string();
  // "Fixes" has no items, so its title line is followed directly by the two added newlines.
  EXPECT_EQ(changelog_text(*changelog), "New features:\n- Tabs\n- Panes\n\n\nFixes:\n\n\n");
  EXPECT_EQ(changelog_text(Changelog{}), "");
  // Each document breaks one rule: no date, a date that does not parse, a section without items,
  // an item that is a number, and a repeated key.
  for (const char* bad : {
           "{\"sections\": []}",
           "{\"date\": \"yesterday\", \"sections\": []}",
           "{\"date\": \"2022-09-07T14:56:00Z\", \"sections\": [{\"title\": \"x\"}]}",
           "{\"date\": \"2022-09-07T14:56:00Z\", \"sections\": [{\"title\": \"x\", \"items\": "
           "[1]}]}",
           "{\"date\": \"2022-09-07T14:56:00Z\", \"date\": \"2022-09-07T14:56:00Z\", \"sections\": "
           "[]}",
       }) {
    EXPECT_FALSE(parse_changelog(bad)) << bad;
  }
}

}  // namespace
}  // namespace vorn::autoupdate
