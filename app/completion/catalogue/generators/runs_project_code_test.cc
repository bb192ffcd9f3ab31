#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/completion/catalogue/all_generators.h"

namespace vorn::completion {
namespace {

// Whether a script plainly starts code that a project provides: a build tool, a test runner, a
// package manager that hands over to the project's copy, or a program by a relative path.
bool starts_project_code(std::string_view script) {
  static const std::set<std::string_view> kProjectTools = {
      "gradle", "gradlew", "mvn",  "mvnw", "phpunit", "pytest", "tox",      "rake",     "bundle",
      "nx",     "ng",      "yarn", "npx",  "pnpm",    "bazel",  "composer", "terraform"};
  static constexpr std::string_view kSeparators = " \t\n;&|()`$\"'{}";
  size_t at = 0;
  while (at < script.size()) {
    const size_t start = script.find_first_not_of(kSeparators, at);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(script.find_first_of(kSeparators, start), script.size());
    const std::string_view word = script.substr(start, end - start);
    const bool relative_program =
        (word.starts_with("./") && word.size() > 2) || word.starts_with("../");
    if (kProjectTools.contains(word) || relative_program ||
        word.find("node_modules/") != std::string_view::npos ||
        word.find("vendor/bin/") != std::string_view::npos) {
      return true;
    }
    at = end;
  }
  return false;
}

// Every generator of the catalogue: those named here run the project's own code and say so next
// to their script; no other does, and no other script starts a project's tool.
TEST(RunsProjectCodeTest, EveryGeneratorThatRunsTheProjectsCodeSaysSo) {
  const std::map<std::string, std::set<std::string>> runs_project_code = {
      // The global ng and nx hand over to the workspace's own installation and its plugins.
      {"ng", {"list_projects"}},
      {"nx", {"installed_plugins"}},
      // phpunit runs the bootstrap file of the project's configuration.
      {"phpunit-watcher", {"tests"}},
      // terraform starts the folder's backend, which runs what its config names.
      {"terraform", {"address_list"}},
      // The project's own Gradle wrapper; xcodebuild resolves the project's Swift packages,
      // whose manifests it builds and runs.
      {"react-native",
       {"gradle_tasks_generator", "xcode_config_generator", "xcode_scheme_generator"}},
      // yarn runs the release that the project's .yarnrc or .yarnrc.yml names.
      {"yarn", {"get_global_packages_generator", "config_list", "all_dependencies_generator"}},
  };
  size_t marked = 0;
  size_t listed = 0;
  for (const auto& [program, tables] : generators()) {
    const auto named = runs_project_code.find(program);
    for (const auto& [name, generator] : tables.first) {
      const bool expected = named != runs_project_code.end() && named->second.contains(name.text);
      const bool declared = generator.runs_project_code == RunsProjectCode::Yes;
      EXPECT_EQ(declared, expected) << program << " " << name.text;
      const std::string script = generator.script.text_for({program});
      if (starts_project_code(script)) {
        EXPECT_TRUE(declared) << program << " " << name.text << " starts " << script;
      }
      marked += declared;
      listed += expected;
    }
  }
  size_t in_table = 0;
  for (const auto& [program, names] : runs_project_code) in_table += names.size();
  EXPECT_EQ(listed, in_table) << "a generator named above is not in the catalogue";
  EXPECT_EQ(marked, in_table);
}

}  // namespace
}  // namespace vorn::completion
