// The version the build stamps, as the updater orders it: the tags of this very build, and the
// stamps of two commits made one after the other in a repository of the test's own.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/config/channel_state.h"
#include "app/config/release_tag.h"
#include "app/config/service_endpoints.h"
#include "app/services/autoupdate/release_version.h"
#include "base/read_file.h"
#include "base/subprocess.h"
#include "base/test_temp_dir.h"

namespace vorn::autoupdate {
namespace {

using channel::Channel;

TEST(BuildVersion, EveryChannelsTagOfThisBuildIsAReleaseTagNamingItsChannel) {
  struct ChannelTagCase {
    Channel channel;
    const char* name;
  };
  const ChannelTagCase cases[] = {{Channel::Stable, "stable"},
                                  {Channel::Dev, "dev"},
                                  {Channel::Local, "local"},
                                  {Channel::Integration, "integration"}};
  for (const ChannelTagCase& c : cases) {
    const std::string tag = channel::release_tag_of_build(c.channel);
    EXPECT_TRUE(release_version_key(tag)) << tag;
    EXPECT_NE(tag.find(std::string(".") + c.name + "_"), std::string::npos) << tag;
    EXPECT_NE(tag, "v0.2022.09.07.14.56.stable_00");
  }
  // The program's own record says the channel it runs on.
  const auto record = channel::build_channel_state(
      Channel::Local, [](const char*) { return static_cast<const char*>(nullptr); });
  EXPECT_EQ(record.release_tag, channel::release_tag_of_build(Channel::Local));
}

class CommitVersionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(git({"init", "-q"})); }

  bool git(std::vector<std::string> arguments, const std::string& date = "") const {
    arguments.insert(arguments.begin(), {"git", "-C", dir.path().string()});
    base::ProcessOptions options;
    options.environment = {{"GIT_AUTHOR_NAME", "T"},     {"GIT_AUTHOR_EMAIL", "t@example.com"},
                           {"GIT_COMMITTER_NAME", "T"},  {"GIT_COMMITTER_EMAIL", "t@example.com"},
                           {"GIT_COMMITTER_DATE", date}, {"GIT_AUTHOR_DATE", date},
                           {"GIT_CONFIG_NOSYSTEM", "1"}, {"HOME", dir.path().string()}};
    auto ran = base::run_process(arguments, options);
    return ran && ran->succeeded();
  }

  bool commit(const std::string& date) const {
    return git({"commit", "-q", "--allow-empty", "-m", "change"}, date);
  }

  // The tag of a Dev build of the checked-out commit, as the build script stamps it.
  std::string dev_tag() const {
    const std::string header = (dir.path() / "build_version.h").string();
    auto ran =
        base::run_process({VORN_CMAKE_COMMAND, "-DSOURCE_DIR=" + dir.path().string(), "-DMAJOR=0",
                           "-DOUTPUT=" + header, "-P", VORN_BUILD_VERSION_SCRIPT});
    if (!ran || !ran->succeeded()) return "script failed";
    auto text = base::read_file(header, 4096);
    std::smatch stamp;
    std::smatch build;
    if (!text || !std::regex_search(*text, stamp, std::regex("kVersionStamp = \"([^\"]+)\"")) ||
        !std::regex_search(*text, build, std::regex("kBuildNumber = \"([^\"]+)\""))) {
      return "no stamp";
    }
    return stamp[1].str() + ".dev_" + build[1].str();
  }

  base::TempDir dir;
};

TEST_F(CommitVersionTest, EachLaterCommitIsANewerRelease) {
  ASSERT_TRUE(commit("2026-03-04T05:06:30Z"));
  const std::string first = dev_tag();
  EXPECT_EQ(first, "v0.2026.03.04.05.06.dev_00");
  // In the same minute: the build number tells them apart.
  ASSERT_TRUE(commit("2026-03-04T05:06:50Z"));
  const std::string second = dev_tag();
  EXPECT_EQ(second, "v0.2026.03.04.05.06.dev_01");
  ASSERT_TRUE(commit("2026-03-04T05:07:00Z"));
  const std::string third = dev_tag();
  EXPECT_EQ(third, "v0.2026.03.04.05.07.dev_00");
  EXPECT_TRUE(is_newer_release(second, first));
  EXPECT_TRUE(is_newer_release(third, second));
  EXPECT_FALSE(is_newer_release(first, third));
}

}  // namespace
}  // namespace vorn::autoupdate
