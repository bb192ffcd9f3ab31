#include "app/config/service_endpoints.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vorn::channel {
namespace {

TEST(ServiceEndpointsTest, OnlyThisMachineMayBeReachedOverPlainHttp) {
  struct EndpointUrlCase {
    const char* url;
    bool loopback;
    bool allowed;
  };
  const EndpointUrlCase cases[] = {
      {"http://127.0.0.1:8080", true, true},
      {"http://127.0.0.1", true, true},
      {"https://localhost/base", true, true},
      {"http://[::1]:9", true, true},
      {"https://service.example.com", false, true},
      {"http://service.example.com", false, false},
      {"http://127.0.0.1.example.com", false, false},
      {"http://user@127.0.0.1:80", false, false},
      {"http://127.0.0.1:80x", false, false},
      {"ftp://127.0.0.1", false, false},
      {"127.0.0.1:8080", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_loopback_url(c.url), c.loopback) << c.url;
    EXPECT_EQ(is_allowed_service_url(c.url), c.allowed) << c.url;
  }
}

TEST(ServiceEndpointsTest, LoopbackVariablesCountOnlyOnLocalAndIntegration) {
  struct LoopbackVariableCase {
    Channel channel;
    const char* root;
    const char* identity;
    const char* want_root;
    const char* want_identity;
  };
  const LoopbackVariableCase cases[] = {
      {Channel::Local, "http://127.0.0.1:4000/", "http://127.0.0.1:4001", "http://127.0.0.1:4000",
       "http://127.0.0.1:4001"},
      {Channel::Integration, "http://localhost:4000", nullptr, "http://localhost:4000", ""},
      {Channel::Stable, "http://127.0.0.1:4000", "http://127.0.0.1:4001", "", ""},
      {Channel::Dev, "http://127.0.0.1:4000", "http://127.0.0.1:4001", "", ""},
      {Channel::Local, "https://service.example.com", "http://10.0.0.1:80", "", ""},
  };
  for (const auto& c : cases) {
    // The analytics variable holds the identity's value and follows the same rules.
    std::map<std::string, const char*> environment{{kLoopbackServerRootVariable, c.root},
                                                   {kLoopbackIdentityVariable, c.identity},
                                                   {kLoopbackAnalyticsVariable, c.identity}};
    const auto record = build_channel_state(c.channel, [&](const char* name) {
      auto it = environment.find(name);
      return it == environment.end() ? nullptr : it->second;
    });
    EXPECT_EQ(record.channel, c.channel);
    // The test build is configured with no service at all.
    EXPECT_EQ(record.server_root_url, c.want_root) << fmt::format("{}", c.channel);
    EXPECT_EQ(record.firebase_auth_url, c.want_identity) << fmt::format("{}", c.channel);
    EXPECT_EQ(record.segment_url, c.want_identity) << fmt::format("{}", c.channel);
    // Developers' builds sign out from the menu; the released ones do not.
    EXPECT_EQ(record.show_signout_menu_item,
              c.channel == Channel::Local || c.channel == Channel::Integration)
        << fmt::format("{}", c.channel);
  }
}

TEST(ServiceEndpointsTest, OnlyTheUpdateTestsCopiesTakeTheReleaseBucketFromTheLoopback) {
  struct LoopbackReleasesCase {
    const char* releases;
    const char* want_base;
    const char* want_versions;
  };
  const LoopbackReleasesCase cases[] = {
      {"http://127.0.0.1:4000/releases/", "http://127.0.0.1:4000/releases",
       "http://127.0.0.1:4000/releases/channel_versions.json"},
      {"https://releases.example.com", "", ""},
      {nullptr, "", ""},
  };
  for (const auto& c : cases) {
    const std::map<std::string, const char*> environment{
        {kLoopbackServerRootVariable, "http://127.0.0.1:4000"},
        {kLoopbackReleasesVariable, c.releases}};
    const auto getenv = [&](const char* name) {
      auto it = environment.find(name);
      return it == environment.end() ? nullptr : it->second;
    };
    // No build reads the bucket from its environment, whatever its channel.
    for (Channel channel : {Channel::Local, Channel::Dev, Channel::Stable}) {
      const auto record = build_channel_state(channel, getenv);
      EXPECT_EQ(record.release_base_url, "") << fmt::format("{}", channel);
      EXPECT_EQ(record.channel_versions_url, "") << fmt::format("{}", channel);
    }
    auto record = build_channel_state(Channel::Dev, getenv);
    use_loopback_releases(record, getenv);
    const std::string what = c.releases ? c.releases : "unset";
    EXPECT_EQ(record.server_root_url, "http://127.0.0.1:4000") << what;
    EXPECT_EQ(record.release_base_url, c.want_base) << what;
    EXPECT_EQ(record.channel_versions_url, c.want_versions) << what;
  }
}

}  // namespace
}  // namespace vorn::channel
