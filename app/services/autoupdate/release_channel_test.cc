/*
 * Covers three small parts of the updater: the names and URLs derived from a channel, the ordering
 * of release tags, and the form of update ids. The first two are driven by tables of cases, so a
 * new channel or tag form is tested by adding a row.
 */
#include "app/services/autoupdate/release_channel.h"

#include <gtest/gtest.h>

#include <set>

#include "app/services/autoupdate/release_version.h"
#include "app/services/autoupdate/update_id.h"

namespace vorn::autoupdate {
namespace {

using channel::Channel;

TEST(ReleaseChannel, NamesAndUrlsFollowTheChannel) {
  struct ChannelNamesCase {
    Channel channel;
    std::string url;
    std::string versioned;
    std::string executable;
    std::string log_name;
  };
  const ChannelNamesCase cases[] = {
      {Channel::Stable, "https://r.test/stable/v9/Vorn.tar.zst", "Vorn(v9)", "bin/stable",
       "stable_release"},
      {Channel::Beta, "https://r.test/beta/v9/VornBeta.tar.zst", "VornBeta(v9)", "bin/beta",
       "beta_release"},
      {Channel::Canary, "https://r.test/canary/v9/VornCanary.tar.zst", "VornCanary(v9)",
       "bin/canary", "canary_release"},
      {Channel::Preview, "https://r.test/preview/v9/VornPreview.tar.zst", "VornPreview(v9)",
       "bin/preview", "preview_release"},
      {Channel::Dev, "https://r.test/dev/v9/VornDev.tar.zst", "VornDev(v9)", "bin/dev",
       "dev_release"},
  };
  for (const ChannelNamesCase& c : cases) {
    SCOPED_TRACE(c.log_name);
    EXPECT_EQ(update_url("https://r.test", c.channel, "v9"), c.url);
    EXPECT_EQ(versioned_app_name(c.channel, "v9"), c.versioned);
    EXPECT_EQ(executable_path(c.channel), c.executable);
    EXPECT_EQ(release_channel_names(c.channel).name_in_logs, c.log_name);
  }
  // Local has no release directory, yet its other names exist, so only the URL functions refuse
  // it.
  EXPECT_EQ(executable_path(Channel::Local), "bin/vorn");
  EXPECT_EQ(release_channel_names(Channel::Integration).name_in_logs, "integration_test");
}

TEST(ReleaseChannelDeathTest, ChannelsWithoutReleasesHaveNoReleaseDirectory) {
  // The fatal call ends the process, so gtest runs the statement in a child and matches the
  // message on its stderr.
  EXPECT_DEATH(release_assets_directory_url("https://r.test", Channel::Local, "v1"),
               "local/integration autoupdate not supported");
  EXPECT_DEATH(release_assets_directory_url("https://r.test", Channel::Integration, "v1"),
               "local/integration autoupdate not supported");
}

TEST(ReleaseVersion, LaterTagsAreNewerAndOtherTextIsNoVersion) {
  struct NewerCase {
    const char* candidate;
    const char* installed;
    bool newer;
  };
  // Parts compare as numbers from left to right. Year 2023 with build 00 beats 2022 with build 99,
  // and month 10 beats month 9 although "9" sorts after "10" as text. Candidates with path pieces,
  // a one-digit build or no text have no key, so they are never newer.
  const NewerCase cases[] = {
      {"v0.2022.09.07.14.57.stable_00", "v0.2022.09.07.14.56.stable_00", true},
      {"v0.2022.09.07.14.56.stable_01", "v0.2022.09.07.14.56.stable_00", true},
      {"v0.2023.01.01.00.00.stable_00", "v0.2022.12.31.23.59.stable_99", true},
      {"v0.2022.10.01.00.00.stable_00", "v0.2022.9.30.00.00.stable_00", true},
      {"v0.2022.09.07.14.56.stable_00", "v0.2022.09.07.14.56.stable_00", false},
      {"v0.2022.09.06.14.56.stable_00", "v0.2022.09.07.14.56.stable_00", false},
      {"v0.2022.09.08.14.56.stable_00/../x", "v0.2022.09.07.14.56.stable_00", false},
      {"../../v0.2022.09.08", "v0.2022.09.07.14.56.stable_00", false},
      {"v0.2022.09.08.14.56.stable_0", "v0.2022.09.07.14.56.stable_00", false},
      {"", "v0.2022.09.07.14.56.stable_00", false},
  };
  for (const NewerCase& c : cases) {
    EXPECT_EQ(is_newer_release(c.candidate, c.installed), c.newer) << c.candidate;
  }
  // The tag has 29 characters; the explicit length of 30 keeps the trailing NUL, which makes three
  // characters after the underscore instead of two.
  EXPECT_FALSE(release_version_key(std::string("v0.2022.09.07.14.56.stable_00\0", 30)));
}

TEST(UpdateId, IsSevenCharactersFromTheAlphabetAndFreshEachTime) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const std::string id = make_update_id();
    ASSERT_EQ(id.size(), 7u);
    // The cast matters because isalnum is undefined for negative char values.
    for (char c : id) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << id;
    seen.insert(id);
  }
  // Ids may repeat by chance, so up to four repeats among the 50 are accepted.
  EXPECT_GT(seen.size(), 45u);
}

}  // namespace
}  // namespace vorn::autoupdate
