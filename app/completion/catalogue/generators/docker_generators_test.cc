/*
 * Checks the docker generators without running docker: captured or inline output goes straight to
 * each post-process, and the resulting suggestions are compared. A table covers ordinary output
 * for the generators, and the later tests cover members that are missing or of the wrong type,
 * what gets logged, and the file filter. Generators are looked up by name, so a renamed one fails
 * here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/completion/catalogue/generators/generator_test_support.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "base/test_log_capture.h"

namespace vorn::completion {
namespace {

using namespace generator_tests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace p = program_generators;

// The docker CLI's own JSON lines: "ID" in capitals, "Names" for containers.
TEST(DockerGeneratorsTest, RealJsonLines) {
  // Each row names a generator, its input and the expected "value: description" texts. The last
  // member is false throughout, as none of these results asks to keep its order. In the final row
  // "busybox 4MB 1" has only three columns, so just the nginx line survives.
  const std::vector<GeneratorCase> cases = {
      {p::docker,
       "running_docker_containers",
       fixture("docker_ps.jsonl"),
       {"3f4e5d6c7b8a: nginx:latest", "9a8b7c6d5e4f: redis:7"},
       false},
      {p::docker,
       "all_docker_containers",
       fixture("docker_ps.jsonl"),
       {"3f4e5d6c7b8a: nginx:latest", "9a8b7c6d5e4f: redis:7"},
       false},
      {p::docker, "paused_docker_containers", "", {}, false},
      {p::docker, "all_local_images", fixture("docker_images.jsonl"), {"nginx", "<none>"}, false},
      {p::docker, "docker_images", fixture("docker_images.jsonl"), {"nginx", "<none>"}, false},
      {p::docker, "remove_images", fixture("docker_images.jsonl"), {"nginx", "<none>"}, false},
      {p::docker,
       "run_images",
       fixture("docker_images.jsonl"),
       {"nginx: a1b2c3d4e5f6@latest -192MB", "<none>: 0f9e8d7c6b5a@<none> -75MB"},
       false},
      {p::docker,
       "all_docker_contexts",
       fixture("docker_context_list.jsonl"),
       {"default: Current DOCKER_HOST based configuration"},
       false},
      {p::docker,
       "list_docker_networks",
       fixture("docker_networks.jsonl"),
       {"bridge: 0a1b2c3d4e5f", "host: 6f5e4d3c2b1a"},
       false},
      {p::docker,
       "list_docker_plugins",
       fixture("docker_plugins.jsonl"),
       {"vieux/sshfs:latest: 69553ca1d456"},
       false},
      {p::docker,
       "list_docker_secrets",
       fixture("docker_secrets.jsonl"),
       {"db_password: s3cr3t1d0001"},
       false},
      {p::docker,
       "list_docker_swarm_nodes",
       fixture("docker_nodes.jsonl"),
       {"abc123def456: Ready"},
       false},
      {p::docker,
       "list_docker_services",
       fixture("docker_services.jsonl"),
       {"api: nginx:latest"},
       false},
      {p::docker,
       "list_docker_service_replicas",
       fixture("docker_services.jsonl"),
       {"api=: nginx:latest"},
       false},
      {p::docker, "list_docker_stacks", fixture("docker_stacks.jsonl"), {"shop"}, false},
      {p::docker, "list_docker_volumes", fixture("docker_volumes.jsonl"), {"data"}, false},
      {p::docker, "docker_volumes", fixture("docker_volumes.jsonl"), {"data"}, false},
      {p::docker,
       "docker_image_with_tag_and_size",
       "nginx 192MB latest a1b2c3d4e5f6\nbusybox 4MB 1\n",
       {"nginx: 192MB@latest - a1b2c3d4e5f6"},
       false},
  };
  // Comparing the described form pins both the value and its description; a suggestion without a
  // description shows as its value alone, like "data".
  expect_generator_cases(cases, described);
}

// Sets out which members each generator can do without, and how far the damage from a bad one
// reaches.
TEST(DockerGeneratorsTest, FieldsThatDoNotRead) {
  const CommandGenerators docker = program_generators::docker();
  // A key in another letter case is a different key.
  EXPECT_THAT(values(run(docker, "running_docker_containers", R"({"Id":"c1","Image":"x"})")),
              IsEmpty());
  // A missing image leaves an empty description rather than none, hence the space after the colon.
  EXPECT_THAT(described(run(docker, "running_docker_containers", R"({"ID":"c1"})")),
              ElementsAre("c1: "));
  // Networks need an ID too, for the description, so a name alone gives nothing.
  EXPECT_THAT(values(run(docker, "list_docker_networks", R"({"Name":"bridge"})")), IsEmpty());
  EXPECT_THAT(
      values(run(docker, "run_images", R"({"ID":"i1","Repository":"nginx","Tag":"latest"})")),
      IsEmpty());
  // Other members may hold anything; a known member that is no string spoils its line only.
  EXPECT_THAT(values(run(docker, "list_docker_volumes",
                         "{\"Name\":\"a\",\"Size\":{\"x\":[1]}}\n{\"Name\":5}\n{\"Name\":\"b\"}")),
              ElementsAre("a", "b"));
  // A repeated key fails the line; neither the first value nor the last one wins.
  EXPECT_THAT(values(run(docker, "list_docker_volumes", R"({"Name":"a","Name":"b"})")), IsEmpty());
}

// Covers the level, the message and the content of the log for output that cannot be read.
TEST(DockerGeneratorsTest, LogsLinesThatAreNoJson) {
  base::LogCapture log("vorn_command_signatures::generators::docker");
  const CommandGenerators docker = program_generators::docker();
  // Empty output is itself a line that does not read: this call accounts for the first of the two
  // log lines expected below.
  EXPECT_THAT(values(run(docker, "docker_images", "")), IsEmpty());
  // The trailing line feed adds no failure of its own, since this generator trims its output
  // before reading it.
  EXPECT_THAT(values(run(docker, "running_docker_containers", "token=abc not json\n")), IsEmpty());
  const std::vector<std::string> lines = log.lines();
  // Stops the test on a wrong count, because the checks that follow index into the lines.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0],
              ::testing::StartsWith("error: Unable to deserialize docker image output with err "));
  EXPECT_THAT(lines[1], ::testing::StartsWith("info: unable to parse docker output: "));
  // Program output may hold secrets, so the log must describe the failure without quoting the text
  // that caused it.
  EXPECT_THAT(log.text(), ::testing::Not(::testing::HasSubstr("token=abc")));
}

TEST(DockerGeneratorsTest, ComposeFilesFilter) {
  const CommandGenerators docker = program_generators::docker();
  // at() throws when no filter has this name, so a renamed filter fails the test here.
  const TemplateFilter filter =
      docker.filter_templates.at(FilterTemplateSuggestion{"filter-docker-files"});
  // The filter hands back the suggestion to keep it and an empty optional to drop it; only that
  // choice is checked.
  const auto passes = [&](std::string name, bool folder) {
    return filter(CatalogueSuggestion::make(name), folder).has_value();
  };
  // A folder passes on being a folder, with no YAML suffix in its name.
  EXPECT_TRUE(passes("conf", true));
  EXPECT_TRUE(passes("stack.yml", false));
  EXPECT_TRUE(passes("compose.yaml", false));
  EXPECT_FALSE(passes("compose.json", false));
  // The suffix is matched in lower case only.
  EXPECT_FALSE(passes("STACK.YML", false));
}

}  // namespace
}  // namespace vorn::completion
