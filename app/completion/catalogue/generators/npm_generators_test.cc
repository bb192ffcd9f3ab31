/*
 * Tests the npm and yarn generators. Most cases hand fixture or literal output straight to a
 * generator's post-process function and compare the suggestions, so neither npm nor yarn has to be
 * installed. The last test instead runs the shared package.json script in real shells, over a
 * temporary directory tree, and passes what it prints to the post-process function.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/completion/catalogue/generators/generator_test_support.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "base/subprocess.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::completion {
namespace {

using namespace generator_tests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace p = program_generators;

// One fixture serves npm and yarn alike, so the expectations below have to change together when it
// does.
TEST(NpmGeneratorsTest, PackageJsonOfAProject) {
  const std::string package = fixture("package.json");
  EXPECT_THAT(described(run(p::npm(), "get_scripts_generator", package)),
              ElementsAre("build: tsc -p .", "test: jest --runInBand"));
  EXPECT_EQ(described(run(p::yarn(), "get_scripts_generator", package)),
            described(run(p::npm(), "get_scripts_generator", package)));
  EXPECT_THAT(described(run(p::npm(), "workspace_generator", package)),
              ElementsAre("packages/*: Workspaces", "apps/*: Workspaces"));
  // left-pad stands in two sections of the fixture and is expected twice, in section order:
  // duplicates are kept, not merged.
  EXPECT_THAT(described(run(p::yarn(), "dependencies_generator", package)),
              ElementsAre("left-pad: dependency", "typescript: devDependency",
                          "left-pad: devDependency", "fsevents: optionalDependency"));
  // The global list leaves out fsevents, which is only an optional dependency.
  EXPECT_THAT(values(run(p::yarn(), "get_global_packages_generator", package)),
              ElementsAre("left-pad", "typescript", "left-pad"));
}

// The final flag tells two kinds of empty result apart. It is false where package.json reads well
// but lacks the key, and true where the post-process gives up with nothing(). The "nover" case
// reads well too, but its generator sets the flag itself. Trailing text and a repeated key both
// count as failed reads.
TEST(NpmGeneratorsTest, OutputThatDoesNotRead) {
  const std::vector<GeneratorCase> cases = {
      {p::npm, "get_scripts_generator", R"({"name":"x"})", {}, false},
      {p::npm, "get_scripts_generator", R"({"scripts":{"a":1}})", {}, true},
      {p::npm, "get_scripts_generator", R"({"scripts":{}} trailing)", {}, true},
      {p::npm, "get_scripts_generator", R"({"scripts":{"a":"x"},"scripts":{}})", {}, true},
      {p::npm, "get_scripts_generator", " \n\t", {}, true},
      {p::npm, "workspace_generator", R"({"workspaces":{"packages":["a"]}})", {}, true},
      {p::npm, "workspace_generator", R"({"name":"x"})", {}, false},
      {p::yarn,
       "dependencies_generator",
       R"({"dependencies":{"a":"1"},"other":[1,{"b":null}]})",
       {"a"},
       false},
      {p::yarn, "config_list", "no braces here", {}, true},
      {p::yarn, "config_list", "} before {", {}, true},
      {p::yarn, "all_dependencies_generator", R"({"data":{"trees":[{"name":"nover"}]}})", {}, true},
      {p::yarn, "all_dependencies_generator", R"({"data":{}})", {}, true},
  };
  expect_generator_cases(cases, values);
}

// `yarn config list` prints object literals, which the post-process mends into JSON.
TEST(NpmGeneratorsTest, YarnConfigurationKeys) {
  const GeneratorResults keys = run(p::yarn(), "config_list", fixture("yarn_config_list.txt"));
  EXPECT_THAT(values(keys), ::testing::Contains("registry"));
  EXPECT_THAT(values(keys), ::testing::Contains("version-tag-prefix"));
  EXPECT_THAT(values(keys), ::testing::Not(::testing::Contains("cafile")))
      << "the npm settings come in a second object";
  // Literal input pins the whole list and its order: one quoted key, the two bare keys that need
  // mending, and a second object whose key must not appear.
  EXPECT_THAT(values(run(p::yarn(), "config_list",
                         "{\n  'version-tag-prefix': 'v',\n  registry: 'https://r',\n"
                         "  lastUpdateCheck: 1700000000000\n}\n{\n  cafile: 'x'\n}\n")),
              ElementsAre("version-tag-prefix", "registry", "lastUpdateCheck"));
}

TEST(NpmGeneratorsTest, YarnTopLevelPackagesInOrder) {
  const GeneratorResults packages =
      run(p::yarn(), "all_dependencies_generator", fixture("yarn_list.json"));
  // The scoped name keeps its leading "@" and loses only its version.
  EXPECT_THAT(values(packages), ElementsAre("left-pad", "@isaacs/string-locale-compare"));
  EXPECT_TRUE(packages.preserve_order);
  // Capture begins after the good read, so the single line expected below comes from the truncated
  // "{" alone.
  base::LogCapture log("vorn_command_signatures::generators::npm");
  run(p::yarn(), "all_dependencies_generator", "{");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0],
              ::testing::StartsWith(
                  "warning: Failed to deserialize all_dependencies_generator yarn output "));
}

// The climb to the nearest package.json stops at the root under dash as under bash.
TEST(NpmGeneratorsTest, ScriptFindsTheNearestPackageJson) {
  base::TempDir dir;
  dir.write("project/package.json", R"({"scripts":{"dev":"vite"}})");
  // The script starts two levels below package.json, so it has to climb twice, from deep to src to
  // project.
  std::filesystem::create_directories(dir.path() / "project/src/deep");
  const CommandGenerators npm = p::npm();
  const Generator& scripts = generator(npm, "get_scripts_generator");
  for (const char* shell : {"sh", "bash"}) {
    base::ProcessOptions options;
    options.working_directory = (dir.path() / "project/src/deep").string();
    auto found = base::run_process({shell, "-c", scripts.script.text_for({})}, options);
    ASSERT_TRUE(found && found->succeeded()) << shell;
    // Feeding the real shell output to the post-process checks that script and parser fit
    // together.
    EXPECT_THAT(described(scripts.post_process(found->stdout_bytes)), ElementsAre("dev: vite"));
    // From here no package.json is found on the way up, provided the directories above the
    // temporary one hold none, so the climb goes on to "/".
    options.working_directory = dir.path().string();
    // Turns a climb that never stops into a failed test instead of a hung one.
    options.timeout = std::chrono::seconds(5);
    auto missing = base::run_process({shell, "-c", scripts.script.text_for({})}, options);
    ASSERT_TRUE(missing) << shell << ": the climb must end";
    // At the root the loop ends, and cat then fails for want of a file, which makes the shell's
    // exit status a failure.
    EXPECT_FALSE(missing->succeeded()) << shell;
  }
}

}  // namespace
}  // namespace vorn::completion
