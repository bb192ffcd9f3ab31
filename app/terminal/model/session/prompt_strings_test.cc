#include "app/terminal/model/session/prompt_strings.h"

#include <gtest/gtest.h>

#include <string>

#include "base/path.h"

namespace vorn::terminal {
namespace {

HostInfo remote(std::optional<std::string> home_dir) {
  return HostInfo{SSHSession{"/tmp/s.sock", "ana", "box", std::move(home_dir)}};
}
HostInfo local() { return HostInfo{LocalSession{"local:user", "local:machine"}}; }

TEST(PromptStringsTest, UserAndMachineLabelOnlyForRemoteHosts) {
  EXPECT_EQ(user_and_machine_name_string(remote(std::nullopt)), "ana@box:");
  EXPECT_EQ(user_and_machine_name_string(local()), std::nullopt);
  EXPECT_EQ(user_and_machine_name_string(std::nullopt), std::nullopt);
}

TEST(PromptStringsTest, DisplayPath) {
  const std::string home = base::HOME_DIR().value_or("/nonexistent-home");
  struct Case {
    std::optional<HostInfo> host;
    std::optional<std::string> directory;
    std::string expected;
  };
  const Case cases[] = {
      {remote("/home/ana"), std::nullopt, ">"},
      {std::nullopt, std::nullopt, ">"},
      {remote("/home/ana"), "/home/ana/src", "~/src"},
      {remote("/home/ana"), "/home/anabel", "/home/anabel"},
      {remote(std::nullopt), "/home/ana/src", "/home/ana/src"},
      // A remote path is never shortened with the local home.
      {remote(std::nullopt), home + "/src", home + "/src"},
      {local(), home, "~"},
      {std::nullopt, home + "/src", "~/src"},
      {local(), "/tmp", "/tmp"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(display_path_string(c.host, c.directory), c.expected)
        << c.directory.value_or("(none)");
  }
}

}  // namespace
}  // namespace vorn::terminal
