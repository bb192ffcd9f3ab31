/*
 * Pins down how text typed by the user becomes a launch configuration file name, and which inputs
 * are refused for leaving no name.
 */
#include "app/settings/launch_config/launch_config_file_name.h"

#include <gtest/gtest.h>

namespace vorn::launch_config {
namespace {

TEST(LaunchConfigFileNameTest, ExtensionsAndBlanks) {
  // Leading blanks go only when an extension was typed; otherwise the text is kept whole and gains
  // .yaml.
  const std::pair<std::string, std::string> names[] = {
      {"work", "work.yaml"},       {"work.yml", "work.yml"},
      {"  work.yml", "work.yml"},  {"\twork.yaml", "work.yaml"},
      {"  work ", "  work .yaml"}, {"nested/work", "nested/work.yaml"},
  };
  for (const auto& [typed, file] : names) {
    EXPECT_EQ(launch_config_file_name(typed), file) << typed;
  }
  for (const char* typed : {"", "   ", ".yaml", ".yml", "  .yml", " \t "}) {
    auto file = launch_config_file_name(typed);
    ASSERT_FALSE(file) << typed;
    EXPECT_EQ(file.error().message(), "File name is empty");
  }
}

}  // namespace
}  // namespace vorn::launch_config
