/*
 * Feeds sample command output to the generators for app frameworks, build tools and gh, and checks
 * the suggestions they make of it. One table covers the plain pairs of input text and expected
 * suggestions. The tests after it cover what such a row cannot state: the core count of the
 * running machine, priorities, file filters and logged lines. The worker count is compared with
 * this process's own CPU mask, so its expected value changes with where the test runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>

#include "app/completion/catalogue/generators/generator_test_support.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "base/test_log_capture.h"

namespace vorn::completion {
namespace {

using namespace generator_tests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace p = program_generators;

// A row ends in true where the generator rejects its input outright, such as "-4" or JSON without
// the expected key. Input that reads well but offers nothing, such as a worker count of "0" or a
// Firebase table with only its heading, ends in false. A change that swaps the two fails here even
// though both lists are empty.
TEST(AppFrameworkGeneratorsTest, OutputShapes) {
  // Several inputs mix good lines with near misses that must be dropped: a Gradle line without " -
  // ", an emulator line with three parts rather than four. In the bazel row, "early" comes before
  // any marker and gets no package. The pattern's single dot then eats the "." of "./app/BUILD",
  // leaving "/app" as the prefix of "server", while ".//lib/net/BUILD" leaves "//lib/net".
  const std::vector<GeneratorCase> cases = {
      {p::react_native, "worker_generator", "4\n", {"0", "1", "2", "3"}, false},
      {p::react_native, "worker_generator", "0", {}, false},
      {p::react_native, "worker_generator", "+2", {"0", "1"}, false},
      {p::react_native, "worker_generator", "-4", {}, true},
      {p::react_native, "worker_generator", "8 cores", {}, true},
      {p::react_native, "worker_generator", "99999999999999999999", {}, true},
      {p::react_native,
       "xcode_config_generator",
       R"({"project":{"configurations":["Debug","Release"],"schemes":["App"]}})",
       {"Debug", "Release"},
       false},
      {p::react_native,
       "xcode_scheme_generator",
       R"({"project":{"configurations":["Debug"],"schemes":["App","AppTests"]}})",
       {"App", "AppTests"},
       false},
      {p::react_native, "xcode_scheme_generator", R"({"workspace":{}})", {}, true},
      {p::react_native,
       "android_get_devices_generator",
       "List of devices attached\nemulator-5554\tdevice\nR58M\tunauthorized\n"
       "* daemon started successfully device\n",
       {"emulator-5554"},
       false},
      {p::react_native,
       "ios_get_devices_simulator_generator",
       R"({"devices":{"iOS 17":[{"name":"iPhone 15"},{"name":"iPad"}],"iOS 16":[{"name":"iPhone 15"}]}})",
       {"iPhone 15", "iPad", "iPhone 15"},
       false},
      {p::react_native,
       "ios_get_devices_generator",
       "== Devices ==\nMy iPhone (17.2) (00008110-001A2B3C)\n\n",
       {"My iPhone (17.2)"},
       false},
      {p::react_native,
       "ios_get_devices_udid_generator",
       "== Devices ==\nMy iPhone (17.2) (00008110-001A2B3C)\n",
       {"00008110-001A2B3C"},
       false},
      {p::react_native,
       "gradle_tasks_generator",
       "Build tasks\n-----------\nassemble - Assembles all variants - of all\nclean\n",
       {"assemble: Assembles all variants"},
       false},
      {p::nx, "apps", fixture("workspace.json"), {"web"}, false},
      {p::nx, "e2e_apps", fixture("workspace.json"), {"web-e2e"}, false},
      {p::nx, "apps_and_libs", fixture("workspace.json"), {"web", "web-e2e", "ui"}, false},
      {p::nx, "apps", R"({"projects":{"web":{}}})", {}, true},
      {p::nx, "local_schematics", "a\nb extra\n", {"a", "b"}, false},
      {p::nx,
       "installed_plugins",
       ">  NX   Installed plugins:\n\n  @nrwl/js (executors,generators)\n  @nx/web (generators)\n\n"
       ">  NX   Also available:\n  @nx/angular\n",
       {"@nrwl/js", "@nx/web"},
       false},
      {p::nx, "installed_plugins", "@nx/js (generators)\n", {}, true},
      {p::flutter,
       "emulators",
       "2 available emulators:\n\npixel \u2022 Pixel 7 \u2022 Google \u2022 android\n"
       "short \u2022 two \u2022 parts\n",
       {"pixel: Pixel 7 \u2022 Google \u2022 android"},
       false},
      {p::flutter,
       "channels",
       "Flutter channels:\n  master\n  beta\n* stable\n",
       {"master: Available Channels", "beta: Available Channels", "stable: Active Channel"},
       false},
      {p::bazel,
       "build_file",
       "name = \"early\"\n----./app/BUILD\ncc_binary(\n    name = \"server\",\n)\n"
       "----.//lib/net/BUILD\n    name = \"net\"\n",
       {"early: Bazel target", "/app:server: Bazel target", "//lib/net:net: Bazel target"},
       false},
      {p::firebase,
       "project_aliases",
       "\u2502 Project Display Name \u2502 Project ID \u2502\n"
       "\u2502 shop-prod     \u2502 shop-prod-1 \u2502\n\u2502 shop-dev \u2502 shop-dev-2 \u2502\n",
       {"shop-prod: ProjectAlias", "shop-dev: ProjectAlias"},
       false},
      {p::firebase, "project_aliases", "\u2502 Project Display Name \u2502\n", {}, false},
      {p::ng,
       "list_projects",
       R"({"shop":{"projectType":"application","root":""},"ui":{"projectType":"library"}})",
       {"shop: application", "ui: library"},
       false},
      {p::ng, "list_projects", R"({"shop":{"root":""}})", {}, true},
  };
  // `described` renders each suggestion as "value: description", or as the bare value when it has
  // no description, which is the form the rows expect.
  expect_generator_cases(cases, described);
}

// One worker value per core this process may run on, as nproc counts them; a count read from
// output is held to 1,024 values.
TEST(AppFrameworkGeneratorsTest, WorkerCountsOfThisMachineAndTheirBound) {
  const CommandGenerators react_native = p::react_native();
  const Generator& workers = generator(react_native, "worker_generator");
  cpu_set_t cores;
  // Process id 0 means the caller. The mask counts the cores this process may use, which can be
  // fewer than the machine has, for example under taskset.
  ASSERT_EQ(sched_getaffinity(0, sizeof(cores), &cores), 0);
  const std::vector<std::string> here = values(workers.post_process(output_of(workers)));
  // An ASSERT, since front() and back() below need a list that is not empty; the mask holds at
  // least one core.
  ASSERT_EQ(here.size(), static_cast<size_t>(CPU_COUNT(&cores)));
  EXPECT_EQ(here.front(), "0");
  EXPECT_EQ(here.back(), std::to_string(here.size() - 1));

  // 1024 is exactly the bound, 1025 is one past it, and the last is the largest unsigned 64-bit
  // number. All three give 0 to 1023: a count that fits in 64 bits is cut down, while the longer
  // row of nines in the table above is rejected.
  for (const char* count : {"1024", "1025", "18446744073709551615"}) {
    const std::vector<std::string> bounded = values(workers.post_process(count));
    ASSERT_EQ(bounded.size(), 1024u) << count;
    EXPECT_EQ(bounded.back(), "1023") << count;
  }
  // One below the bound passes through uncut.
  EXPECT_EQ(values(workers.post_process("1023")).size(), 1023u);
}

// The table's expected strings carry no priority, so it is checked here on a single target.
TEST(AppFrameworkGeneratorsTest, BazelTargetsRankHigh) {
  const GeneratorResults targets =
      run(p::bazel(), "build_file", "----./app/BUILD\n    name = \"server\",\n");
  ASSERT_EQ(targets.suggestions.size(), 1u);
  EXPECT_EQ(targets.suggestions[0].priority, Priority::top(80));
  // The walk for BUILD files is bounded in depth.
  EXPECT_THAT(generator(p::bazel(), "build_file").script.text_for({}),
              ::testing::HasSubstr("find ./ -maxdepth "));
}

TEST(AppFrameworkGeneratorsTest, FileFilters) {
  const auto filter = [](CommandGenerators table, std::string name) {
    // The lambda's deduced return type copies the filter out, so it stays valid after the by-value
    // table is destroyed.
    return table.filter_templates.at(FilterTemplateSuggestion{name});
  };
  const TemplateFilter js = filter(p::react_native(), "filter-js-files");
  const TemplateFilter dart = filter(p::flutter(), "filter-dart-files");
  // A filter answers with an optional suggestion; an empty one means the entry is not offered.
  const auto passes = [](TemplateFilter f, std::string name, bool folder) {
    return f(CatalogueSuggestion::make(name), folder).has_value();
  };
  // Folders pass without the extension, so files beneath them can still be reached. Files need the
  // exact suffix, with its dot and in lower case: "index.jsx", "index.JS" and a file named just
  // "dart" all fail.
  EXPECT_TRUE(passes(js, "lib", true));
  EXPECT_TRUE(passes(js, "index.js", false));
  EXPECT_FALSE(passes(js, "index.jsx", false));
  EXPECT_FALSE(passes(js, "index.JS", false));
  EXPECT_TRUE(passes(dart, "main.dart", false));
  EXPECT_FALSE(passes(dart, "main.DART", false));
  EXPECT_FALSE(passes(dart, "dart", false));
  EXPECT_TRUE(passes(dart, "lib", true));
}

TEST(AppFrameworkGeneratorsTest, UnreadableJsonIsLoggedOnce) {
  // The captures have to exist before the generators run, and each listens to one logger name, so
  // a line sent to another generator's logger would fail the test.
  base::LogCapture nx("vorn_command_signatures::generators::nx");
  base::LogCapture ng("vorn_command_signatures::generators::ng");
  base::LogCapture react_native("vorn_command_signatures::generators::react_native");
  run(p::nx(), "apps", "{");
  run(p::ng(), "list_projects", "[");
  // Unlike the two inputs above, "{}" is valid JSON; it fails because it has no "devices".
  run(p::react_native(), "ios_get_devices_simulator_generator", "{}");
  // ElementsAre with a single matcher also demands that there is exactly one line.
  EXPECT_THAT(nx.lines(),
              ElementsAre(::testing::StartsWith("info: Unable to deserialize nx output: ")));
  EXPECT_THAT(ng.lines(),
              ElementsAre(::testing::StartsWith("info: Unable to deserialize angular output ")));
  EXPECT_THAT(react_native.lines(),
              ElementsAre(::testing::StartsWith("info: Unable to deserialize xcrun output: ")));
}

// Pull requests are tab-separated fields of number, title, branch and state. Number 13 shows that
// a draft with an empty branch is kept. Dropped are 14 for its merged state, 15 because the
// carriage return makes its state differ from "OPEN", and 16 because a space after the number
// leaves it a field short.
TEST(GhGeneratorsTest, PullRequestsAndAliases) {
  const CommandGenerators gh = p::gh();
  EXPECT_THAT(described(run(gh, "list_pr",
                            "12\tFix login\tfix/login\tOPEN\n13\tDraft\t\tDRAFT\n"
                            "14\tDone\tx\tMERGED\n15\tCR\tx\tOPEN\r\n16 Space\tx\tOPEN\n")),
              ElementsAre("12: #Fix login | fix/login", "13: #Draft | "));
  // An alias is split at ": ". A line without one is skipped, and text after a second one is lost,
  // so "q" ends at "title".
  EXPECT_THAT(described(run(gh, "list_alias",
                            "co: pr checkout\nnocolon\nq: !gh pr list --json title: ok\n")),
              ElementsAre("co: pr checkout", "q: !gh pr list --json title"));
  EXPECT_THAT(values(run(gh, "list_alias", "")), IsEmpty());
}

}  // namespace
}  // namespace vorn::completion
